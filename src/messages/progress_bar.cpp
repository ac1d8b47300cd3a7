/*
 * Drives the progress thread from the host. open builds a fresh shared context and thread and
 * waits for the window. update posts a position without waiting. close posts a quit, then either
 * joins the thread or, past the close limit, detaches it and keeps the library mapped. The thread
 * holds its own share of the context, so a detached thread keeps it alive.
 */
#include "messages/progress_bar.h"

#include <dlfcn.h>

#include "platform/debug_output.h"

namespace kvaux::progress {
namespace {

// An abandoned thread may still run the library's code: the library must
// not be unmapped under it.
void keepLibraryLoaded() {
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(&keepLibraryLoaded), &info) && info.dli_fname)
    dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

int ProgressBar::open(uintptr_t hostWindow, const std::string& title, int16_t start, int32_t seconds) {
  centringWindow_ = hostWindow;
  // While a bar exists, a second open starts nothing and still returns 1.
  if (context_) return 1;
  SurfaceOpener opener = opener_;
  if (!opener) opener = [display = displayName()] { return openSurface(display); };
  auto context = std::make_shared<ProgressContext>(title, hostWindow, std::move(opener));
  thread_ = std::thread(runProgressThread, context);
  context_ = context;
  if (!context->started.waitFor(limits_.start)) {
    platform::debugOutput("Error starting SplashThread\n");
    return 1;
  }
  if (seconds > 0)
    context->mailbox.post(kAutoAdvance, static_cast<uint16_t>(start) | static_cast<uint64_t>(100) << 16, seconds);
  return 1;
}

int ProgressBar::update(int32_t position) {
  if (context_) context_->mailbox.postPosition(position);
  return 0;
}

int ProgressBar::close() {
  if (!context_) return 0;
  context_->mailbox.post(kQuit, 0, 0);
  if (context_->ended.waitFor(limits_.close)) {
    thread_.join();
    lastExitCode_ = 0;
  } else {
    keepLibraryLoaded();
    thread_.detach();
    lastExitCode_ = kAbandonedExitCode;
  }
  context_.reset();
  return 1;
}

std::shared_ptr<const Observation> ProgressBar::observed() const {
  if (!context_) return nullptr;
  return std::shared_ptr<const Observation>(context_, &context_->observed);
}

ProgressBar& progressBar() {
  // Never destroyed: a bar left open at exit keeps its thread running.
  static auto* bar = new ProgressBar;
  return *bar;
}

}  // namespace kvaux::progress
