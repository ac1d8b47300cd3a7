// The progress window without a display: it has a size and is exposed once
// shown, like a real one, and draws nowhere.
#include "messages/progress_surface.h"

namespace kvaux::progress {
namespace {

class HeadlessSurface : public ProgressSurface {
 public:
  Rect hostRect(uintptr_t) override { return {0, 0, 1024, 768}; }
  bool create(const Rect&, const std::string&) override { return true; }
  void show() override { exposed_ = true; }
  uint32_t windowId() const override { return 0; }
  int eventFd() const override { return -1; }
  bool dispatchEvents() override {
    const bool exposed = exposed_;
    exposed_ = false;
    return exposed;
  }
  void fillBackground() override {}
  void drawTitle(const std::string&, int, int) override {}
  void drawBar(const Rect&, int, int, int) override {}
  void flush() override {}

 private:
  bool exposed_ = false;
};

}  // namespace

std::unique_ptr<ProgressSurface> headlessSurface() { return std::make_unique<HeadlessSurface>(); }

}  // namespace kvaux::progress
