#pragma once
// The progress window as its thread sees it: the title painted on exposure
// and the bar, made on the first position, that redraws itself.
#include <atomic>
#include <cstdint>
#include <string>

#include "messages/progress_surface.h"

namespace kvaux::progress {

inline constexpr int kWindowWidth = 400;
inline constexpr int kWindowHeight = 50;
inline constexpr int kBarMinimum = 0;
inline constexpr int kBarMaximum = 100;

// What the window shows, readable from any thread.
struct Observation {
  std::atomic<int> position{0};
  std::atomic<bool> barExists{false};
  std::atomic<bool> titlePainted{false};
  std::atomic<bool> autoAdvancing{false};
  std::atomic<uint32_t> windowId{0};
};

// A 400 x 50 frame centred on `host` (integer halves).
Rect centredFrame(const Rect& host);

class ProgressWindow {
 public:
  ProgressWindow(ProgressSurface& surface, std::string title, Observation& observed);

  void paint();
  // Makes the bar on the first call, then sets it (clamped to its range);
  // the bar is drawn by the next drawBar.
  void setPosition(int position);
  void setStep(int step) { step_ = step; }
  void stepIt();
  bool barChanged() const { return barChanged_; }
  void drawBar();

 private:
  Rect barRect() const;

  ProgressSurface& surface_;
  std::string title_;
  Observation& observed_;
  bool bar_ = false;
  bool barChanged_ = false;
  int position_ = kBarMinimum;
  int step_ = 10;
};

}  // namespace kvaux::progress
