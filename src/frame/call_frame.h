#pragma once
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "frame/module_state.h"
#include "platform/debug_output.h"
#include "platform/qt_application.h"

namespace kvaux {

// The frame of every exported entry point: the library's module state is
// current for the call and the caller's is restored on every way out, and no
// exception crosses into the host; a call that throws returns `failure`, as a
// dialog that could not run does.
template <typename Fn, typename R = std::invoke_result_t<Fn>>
R exported(Fn&& body, R failure = R{}) noexcept {
  ModuleStateScope scope;
  try {
    return std::forward<Fn>(body)();
  } catch (const std::exception& e) {
    platform::debugOutput(std::string("call failed: ") + e.what() + "\n");
  } catch (...) {
    platform::debugOutput("call failed\n");
  }
  return failure;
}

// The frame of an export that shows a window: as `exported`, and a call
// made where no window can be shown (no display, no QApplication of
// widgets) returns `failure` at once, the record untouched.
template <typename Fn, typename R = std::invoke_result_t<Fn>>
R exportedDialog(Fn&& body, R failure = R{}) noexcept {
  return exported(
      [&]() -> R {
        if (!platform::ensureApplication()) return failure;
        return std::forward<Fn>(body)();
      },
      failure);
}

template <typename Fn>
void exportedVoid(Fn&& body) noexcept {
  exported([&] {
    std::forward<Fn>(body)();
    return 0;
  });
}

}  // namespace kvaux
