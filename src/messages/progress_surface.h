#pragma once
// Where the progress window lives and draws: a native X11 window of the
// progress thread's own connection, or, without a display, a window that
// draws nowhere but goes through the same protocol.
#include <cstdint>
#include <memory>
#include <string>

namespace kvaux::progress {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class ProgressSurface {
 public:
  virtual ~ProgressSurface() = default;

  // The host window's rectangle on the screen; the screen's when the host
  // names no window or one that cannot be found.
  virtual Rect hostRect(uintptr_t hostWindow) = 0;
  // A borderless window that never takes the focus; false on failure.
  virtual bool create(const Rect& frame, const std::string& title) = 0;
  virtual void show() = 0;
  virtual uint32_t windowId() const = 0;

  // The descriptor that becomes readable with window events; -1 for none.
  virtual int eventFd() const = 0;
  // Handles the pending window events; true when the window was exposed
  // and must be painted.
  virtual bool dispatchEvents() = 0;
  // True when events already sit in the surface's queue (read from the
  // descriptor while a request waited for its reply), so the descriptor
  // will not signal them; the loop must not sleep on it then.
  virtual bool eventsQueued() { return false; }

  virtual void fillBackground() = 0;
  // The title in 10 point italic sans-serif, black, its top left at (x, y).
  virtual void drawTitle(const std::string& title, int x, int y) = 0;
  virtual void drawBar(const Rect& bar, int position, int minimum, int maximum) = 0;
  virtual void flush() = 0;
};

// The display the environment names (DISPLAY), or empty.
std::string displayName();
// The X11 surface on `display`, or without one the surface that draws
// nowhere. Null when the display cannot be reached.
std::unique_ptr<ProgressSurface> openSurface(const std::string& display);
std::unique_ptr<ProgressSurface> openX11Surface(const std::string& display);
std::unique_ptr<ProgressSurface> headlessSurface();

}  // namespace kvaux::progress
