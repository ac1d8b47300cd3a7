// The library's message box: the icon and title it adds, the answers it
// gives, and the help context while it is up.
#include <gtest/gtest.h>

#include "frame/module_state.h"
#include "frame/strings.h"
#include "platform/ui/ids.h"
#include "platform/ui/message_box.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

using namespace kvaux::ui;

TEST(MessageBox, DecorationFollowsTypeAndIcon) {
  struct Case {
    unsigned type;
    unsigned icon;
    const char* title;
  };
  const Case cases[] = {
      {MB_OK, MB_ICONEXCLAMATION, "WARNING"},
      {MB_OKCANCEL, MB_ICONEXCLAMATION, "WARNING"},
      {MB_YESNOCANCEL, MB_ICONEXCLAMATION, "WARNING"},
      {MB_YESNO, MB_ICONEXCLAMATION, "WARNING"},
      {MB_ABORTRETRYIGNORE, MB_ICONSTOP, "STOP/ERROR"},
      {MB_RETRYCANCEL, MB_ICONSTOP, "STOP/ERROR"},
      {MB_OK | MB_ICONQUESTION, MB_ICONQUESTION, "KELVANE"},
      {MB_YESNO | MB_ICONINFORMATION, MB_ICONINFORMATION, "KELVANE"},
      {MB_OK | MB_ICONSTOP, MB_ICONSTOP, "STOP/ERROR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const unsigned decorated = decoratedType(c.type);
    EXPECT_EQ(decorated & MB_ICONMASK, c.icon);
    EXPECT_EQ(titleForType(decorated), c.title);
  }
}

TEST(MessageBox, AnswersAndHelpContext) {
  UiDriver ui;
  ui.expectMessage("KELVANE", "Replace it?", "&No");
  EXPECT_EQ(messageBox("Replace it?", MB_YESNO | MB_ICONQUESTION), IDNO);

  ui.expectMessage("WARNING", "Careful.");
  EXPECT_EQ(messageBox("Careful."), IDOK);

  uint32_t during = 0;
  ui.expect("WARNING", [&](Window& w) {
    during = libraryModuleState().helpContext;
    w.press("OK");
  });
  // The box is matched as a window here to read the state while it is up.
  libraryModuleState().helpContext = 7;
  ui::messageBoxId(str::kStyleMissing, MB_OK);
  EXPECT_EQ(during, 0x30000u + str::kStyleMissing);
  EXPECT_EQ(libraryModuleState().helpContext, 7u);
}

}  // namespace
}  // namespace kvaux::test
