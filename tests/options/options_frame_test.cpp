// The options dialog's frame: the tree, captions, the page remembered
// between calls, the four ways in, OK and Cancel, the floating-point guard,
// the filter box and the NC-defaults library's pages.
#include <QLineEdit>
#include <QTest>

#include <cfenv>

#include "frame/settings.h"
#include "options/options_state.h"
#include "options_fixture.h"

namespace kvaux::test {
namespace {

using Frame = OptionsTest;

TEST_F(Frame, NullRecordsAreRefused) {
  EXPECT_EQ(KVAux_GetOptions(nullptr), 0);
  EXPECT_EQ(KVAux_nGetShadeOptionsNew(nullptr), 0);
  EXPECT_EQ(KVAux_nGetSolidOptions(nullptr), 0);
  EXPECT_EQ(KVAux_GetVerifyOptions(nullptr), 0);
}

TEST_F(Frame, FirstCallOpensStartupAndBranchesChangeNothing) {
  auto r = validRecord(patternRecord());
  ui.expect("System > Startup", [](Window& w) {
    const QStringList roots = {"System", "Files", "Colors", "Display", "NC Defaults", "Create", "Verification"};
    for (const QString& root : roots) EXPECT_TRUE(w.treeItems().contains(root)) << root.toStdString();
    EXPECT_EQ(w.treeItems().size(), 51);
    for (const char* branch : {"System", "Files", "Colors", "Display", "Create"}) {
      w.selectTree(branch);
      EXPECT_EQ(w.caption(), "System > Startup") << branch;
      EXPECT_TRUE(w.isVisible("Automatic Saves:"));
    }
    w.selectTree("Files/Read/IGES");
    EXPECT_EQ(w.caption(), "Read > IGES");
    w.selectTree("Verification");
    EXPECT_EQ(w.caption(), "Verification");
    w.press("Cancel");
  });
  EXPECT_EQ(KVAux_GetOptions(r.get()), 1);  // 1 after Cancel too
}

TEST_F(Frame, TheLastPageOpensNextTime) {
  auto r = validRecord(patternRecord());
  ui.expect("System > Startup", [](Window& w) {
    w.selectTree("Display/Snap And Grid");
    EXPECT_EQ(w.caption(), "Display > Snap And Grid");
    w.press("Cancel");
  });
  ui.expect("Display > Snap And Grid", [](Window& w) { w.press("OK"); });
  EXPECT_EQ(KVAux_GetOptions(r.get()), 1);
  EXPECT_EQ(KVAux_GetOptions(r.get()), 1);
  EXPECT_TRUE(ui.allMet());
}

TEST_F(Frame, ShadingAndSolidworksCallsOpenTheirPages) {
  auto r = validRecord(patternRecord());
  // These calls leave the page they open at once, so its fields must pass.
  r->solidworksRead = ReadOptionsRecord{1, 1, 1, 1, 1, 1, 0, 1, 1, 2, 0.01, 0.01, 0.01, 45, 45, 0, 0, 0, 1, 0, 0, 1, 45, 3};
  ui.expect("Display > Shading", [](Window& w) { w.press("Cancel"); });
  ui.expect("Read > Solidworks/Parasolid", [](Window& w) { w.press("Cancel"); });
  EXPECT_EQ(KVAux_nGetShadeOptionsNew(r.get()), 1);
  EXPECT_EQ(KVAux_nGetSolidOptions(r.get()), 1);
  EXPECT_TRUE(ui.allMet());
}

// The verification branch alone, over a copy: the caller's record stays as
// it was, and the page remembered for the whole tree is not touched.
TEST_F(Frame, VerifyOnlyShowsThreePagesAndKeepsTheLastPage) {
  options::state().lastPage = 7;
  VerificationRecord v;
  std::memset(&v, 0x5C, sizeof v);
  const VerificationRecord before = v;
  ui.expect("Verification", [](Window& w) {
    EXPECT_EQ(w.treeItems(), (QStringList{"Verification", "Tool Display", "Stock/Fixture"}));
    w.selectTree("Verification/Tool Display");
    EXPECT_EQ(w.caption(), "Verification > Tool Display");
    w.press("OK");
  });
  EXPECT_EQ(KVAux_GetVerifyOptions(&v), 1);
  EXPECT_EQ(std::memcmp(&v, &before, sizeof v), 0);
  EXPECT_EQ(options::state().lastPage, 7);
  EXPECT_TRUE(options::state().verificationLock);  // byte 52 of 0x5C...
}

// The lock flag follows byte 52 of the verification area on every call.
TEST_F(Frame, TheVerificationLockFollowsEachCall) {
  auto r = validRecord(patternRecord());
  ui.expect("System > Startup", [](Window& w) { w.press("Cancel"); });
  ui.expect("System > Startup", [](Window& w) { w.press("Cancel"); });
  reinterpret_cast<unsigned char*>(&r->verification)[52] = 1;
  KVAux_GetOptions(r.get());
  EXPECT_TRUE(options::state().verificationLock);
  reinterpret_cast<unsigned char*>(&r->verification)[52] = 0;
  KVAux_GetOptions(r.get());
  EXPECT_FALSE(options::state().verificationLock);
}

// A verification call carries no Settings path: it fixes none, and the
// next call with the host's record still can.
TEST_F(Frame, AnEmptySettingsPathFixesNothing) {
  settings::state() = settings::State{};
  VerificationRecord v{};
  ui.expect("Verification", [](Window& w) { w.press("Cancel"); });
  KVAux_GetVerifyOptions(&v);
  EXPECT_EQ(settings::state().settingsFile, "");
  EXPECT_EQ(settings::state().defaultsFile, "");

  auto r = validRecord(patternRecord());
  ui.expect("System > Startup", [](Window& w) { w.press("Cancel"); });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(settings::state().settingsFile, settingsFile_.string());
}

// OK with a field that does not pass stays open on that field; nothing of
// the record changes until OK passes.
TEST_F(Frame, OkIsRefusedWhileAFieldFails) {
  auto r = validRecord(patternRecord());
  ui.expectMessage("WARNING", "Enter an integer between 0 and 300.");
  ui.expect("System > Startup", [](Window& w) {
    w.type("Automatic Saves:", "301");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(w.focus(), w.find("Automatic Saves:"));
    w.type("Automatic Saves:", "30");
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(r->general.autosaveMinutes, 30);
}

// Leaving a page with a field that fails keeps the user on it.
TEST_F(Frame, AFailingFieldKeepsThePage) {
  auto r = validRecord(patternRecord());
  ui.expectMessage("WARNING", "Enter an integer between 0 and 255.");
  ui.expect("System > Startup", [](Window& w) {
    w.type("Default Layer Number:", "256");
    w.selectTree("Display/Shading");
    EXPECT_EQ(w.caption(), "System > Startup");
    w.press("Cancel");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(r->general.defaultLayer, 1);
}

// After OK every byte that no shown page owns is as the host left it (the
// colour pages own the palette area).
TEST_F(Frame, OkKeepsEveryByteThePagesDoNotOwn) {
  auto r = validRecord(patternRecord());
  const OptionsRecord before = *r;
  ui.expect("System > Startup", [](Window& w) {
    w.selectTree("Colors/System");
    w.selectTree("NC Defaults/Paths");
    w.selectTree("System/Input Device");
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  const size_t palette = offsetof(OptionsRecord, palette);
  for (size_t at : differingBytes(&before, r.get(), sizeof before))
    if (at < palette || at >= palette + sizeof(SchemePalette)) ADD_FAILURE() << "byte " << at << " changed";
}

TEST_F(Frame, TheRoundingModeIsRestored) {
  auto r = validRecord(patternRecord());
  ui.expect("System > Startup", [](Window& w) {
    std::fesetround(FE_UPWARD);
    w.press("Cancel");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

// The 2 Axis page of the NC-defaults library loads its two values with the
// units and hands them back on OK.
TEST_F(Frame, NcPagesLoadAndStoreTheirAreas) {
  auto r = validRecord(patternRecord());
  r->units = 1;
  r->twoAxis = {3, 4};
  ui.expect("System > Startup", [](Window& w) {
    w.selectTree("NC Defaults/2 Axis");
    EXPECT_EQ(w.caption(), "NC Defaults > 2 Axis");
    EXPECT_TRUE(w.has("Metric"));
    EXPECT_EQ(w.text("&First Value:"), "3");
    w.type("&Second Value:", "42");
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(r->twoAxis.first, 3);
  EXPECT_EQ(r->twoAxis.second, 42);
}

// Typing in the filter box keeps the pages whose label or field labels
// match; Escape clears it, Ctrl+F comes back to it.
TEST_F(Frame, TheFilterBoxNarrowsTheTree) {
  auto r = validRecord(patternRecord());
  ui.expect("System > Startup", [](Window& w) {
    auto* filter = qobject_cast<QLineEdit*>(w.find(1290));
    QTest::keyClick(w.widget(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(w.focus(), filter);
    w.keys("line font");
    EXPECT_EQ(w.treeItems(), (QStringList{"System", "Startup"}));
    w.keys(QString());
    filter->clear();
    w.keys("iges");
    EXPECT_EQ(w.treeItems(), (QStringList{"Files", "Read", "IGES"}));
    w.key(Qt::Key_Escape);
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(filter->text(), "");
    EXPECT_EQ(w.treeItems().size(), 51);
    w.press("Cancel");
  });
  KVAux_GetOptions(r.get());
}

}  // namespace
}  // namespace kvaux::test
