// The host's own message loop hands key messages to the library's modeless
// windows; modal runs restore the process priority.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <QDialog>

#include <sys/resource.h>

#include "platform/process_priority.h"
#include "platform/ui/modeless.h"
#include "sample_dialog.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

// Builds a host key-down message addressed to the window by its native id, with no modifiers by
// default.
KVAuxHostMessage keyDown(QWidget* window, uint32_t keysym, uint32_t modifiers = 0) {
  return {static_cast<uintptr_t>(window->winId()), KVAUX_MSG_KEYDOWN, keysym, modifiers};
}

// Neither a null message nor a message for an unknown window id is taken, so both answer 0.
TEST(HostMessages, NothingToRouteAnswersZero) {
  EXPECT_EQ(KVAux_IsDialogMessage(nullptr), 0);
  KVAuxHostMessage m{12345, KVAUX_MSG_KEYDOWN, 0xff1b, 0};
  EXPECT_EQ(KVAux_IsDialogMessage(&m), 0);
}

// For a modeless dialog, Tab moves focus from Major to Minor and is taken (1); a plain 'a' is left
// to the host (0); a message for window 0 is not taken; Escape is taken and closes the dialog.
TEST(HostMessages, ModelessWindowTakesTabAndEscape) {
  SampleValues v;
  SampleDialog d(v);
  ASSERT_TRUE(d.showModeless());
  UiDriver ui;
  ui.settle();
  d.window()->activateWindow();
  d.focusControl(kMajor);
  ui.settle();

  KVAuxHostMessage tab = keyDown(d.window(), 0xff09);
  EXPECT_EQ(KVAux_IsDialogMessage(&tab), 1);
  EXPECT_EQ(d.window()->focusWidget(), d.widget(kMinor));

  KVAuxHostMessage other = keyDown(d.window(), 'a');
  EXPECT_EQ(KVAux_IsDialogMessage(&other), 0);

  KVAuxHostMessage elsewhere{0, KVAUX_MSG_KEYDOWN, 0xff1b, 0};
  EXPECT_EQ(KVAux_IsDialogMessage(&elsewhere), 0);

  // DllCanUnloadNow answers 1 while the modeless window is open and 0 once Escape has closed it.
  EXPECT_EQ(DllCanUnloadNow(), 1);
  KVAuxHostMessage escape = keyDown(d.window(), 0xff1b);
  EXPECT_EQ(KVAux_IsDialogMessage(&escape), 1);
  EXPECT_FALSE(d.isOpen());
  EXPECT_EQ(DllCanUnloadNow(), 0);
}

// The nice value and scheduling policy are read before the run and compared after it, and
// runsAtHighPriority is sampled from inside the running dialog.
TEST(ModalRunner, RaisesPriorityForTheLoopAndRestoresIt) {
  const int niceBefore = getpriority(PRIO_PROCESS, 0);
  const int policyBefore = sched_getscheduler(0);
  bool during = false;
  UiDriver ui;
  ui.expect("Sample", [&](Window& w) {
    during = platform::runsAtHighPriority();
    w.press("Cancel");
  });
  SampleValues v;
  SampleDialog d(v);
  d.runModal();
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), niceBefore);
  EXPECT_EQ(sched_getscheduler(0), policyBefore);
  EXPECT_FALSE(platform::runsAtHighPriority());
  // The raised priority is only checked when running as root (effective uid 0); otherwise only the
  // restoring is checked.
  if (geteuid() == 0) EXPECT_TRUE(during);
}

}  // namespace
}  // namespace kvaux::test
