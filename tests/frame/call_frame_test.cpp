/*
 * Checks exported(), the wrapper around each export. It turns an exception of any type into the
 * failure result, 0 or the value given. The library's module state is current only while a wrapped
 * call runs, through nested calls and calls that throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/call_frame.h"

namespace kvaux {
namespace {

TEST(CallFrame, ExceptionsBecomeTheFailureResult) {
  EXPECT_EQ(exported([]() -> int { throw std::runtime_error("boom"); }), 0);
  EXPECT_EQ(exported([]() -> int { throw 5; }, -1), -1);
  EXPECT_EQ(exported([] { return 1; }), 1);
}

TEST(CallFrame, ModuleStateIsCurrentOnlyDuringTheCall) {
  EXPECT_EQ(currentModuleState(), nullptr);
  ModuleState* during = nullptr;
  exported([&] {
    during = currentModuleState();
    // A nested call (a host callback calling back in) keeps it current.
    exported([] { return 0; });
    EXPECT_EQ(currentModuleState(), during);
    // Leaving by an exception must still clear the state, as 191 checks.
    throw std::runtime_error("leave");
    return 0;
  });
  EXPECT_EQ(during, &libraryModuleState());
  EXPECT_EQ(currentModuleState(), nullptr);
}

}  // namespace
}  // namespace kvaux
