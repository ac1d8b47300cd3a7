/*
 * Picks the surface from the environment: an unset or empty DISPLAY gives the headless surface,
 * and any other name gives the X11 one.
 */
#include "messages/progress_surface.h"

#include <cstdlib>

namespace kvaux::progress {

std::string displayName() {
  const char* display = std::getenv("DISPLAY");
  return display ? display : "";
}

std::unique_ptr<ProgressSurface> openSurface(const std::string& display) {
  return display.empty() ? headlessSurface() : openX11Surface(display);
}

}  // namespace kvaux::progress
