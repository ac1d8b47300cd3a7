/*
 * Keeps the bar's state for the progress thread, draws through the surface, and mirrors what the
 * window shows into the shared observation.
 */
#include "messages/progress_window.h"

#include <algorithm>

namespace kvaux::progress {

Rect centredFrame(const Rect& host) {
  // A host at {100, 50, 800, 600} gives x = 100 + 400 - 200 = 300 and y = 50 + 300 - 25 = 325.
  return {host.x + host.width / 2 - kWindowWidth / 2, host.y + host.height / 2 - kWindowHeight / 2, kWindowWidth,
          kWindowHeight};
}

ProgressWindow::ProgressWindow(ProgressSurface& surface, std::string title, Observation& observed)
    : surface_(surface), title_(std::move(title)), observed_(observed) {}

void ProgressWindow::paint() {
  surface_.fillBackground();
  if (!title_.empty()) {
    surface_.drawTitle(title_, 2, 5);
    observed_.titlePainted = true;
  }
  if (bar_) surface_.drawBar(barRect(), position_, kBarMinimum, kBarMaximum);
  surface_.flush();
  // A full paint includes the bar, so no separate bar draw is left pending.
  barChanged_ = false;
}

// 4 pixels in from each side and 4 from the bottom: {4, 30, 392, 16}.
Rect ProgressWindow::barRect() const { return {4, kWindowHeight - 20, kWindowWidth - 8, 16}; }

void ProgressWindow::drawBar() {
  surface_.drawBar(barRect(), position_, kBarMinimum, kBarMaximum);
  surface_.flush();
  barChanged_ = false;
}

void ProgressWindow::setPosition(int position) {
  bar_ = true;
  observed_.barExists = true;
  position_ = std::clamp(position, kBarMinimum, kBarMaximum);
  observed_.position = position_;
  barChanged_ = true;
}

void ProgressWindow::stepIt() { setPosition(position_ + step_); }

}  // namespace kvaux::progress
