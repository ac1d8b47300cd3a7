// "Save Template" and "Open Template" from the mask selection sheet, over a
// copy of the template database through the SQLite ODBC driver.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <QTabWidget>

#include <cstring>
#include <fstream>
#include <vector>

#include "mask/mask_panels.h"
#include "mask/mask_sheet.h"
#include "mask/mask_template_dialog.h"
#include "mask/mask_template_library.h"
#include "odbc_sandbox.h"
#include "platform/paths.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

using P = mask::BaseMaskSettings;
// The window title that UiDriver waits for.
const QString kSheet = "KELVANE Mask Selection Settings";
// Control id of the template list, used in both the save and the open dialog.
constexpr int kList = 1001;

MaskRecord record(const char* name) {
  MaskRecord r;
  // Zeroing first leaves every field not set below at zero and keeps the name NUL-terminated; each
  // name must fit in r.name.
  std::memset(&r, 0, sizeof r);
  r.availableTypes = 0x27FF;
  r.elementFlags = 1 | 8;
  r.colorFlags = 0xF0;
  r.lineFontFlags = 3;
  r.arcMin = 4;
  r.arcMax = 8;
  r.circleMin = r.circleMax = -1;
  std::strcpy(r.name, name);
  return r;
}

// The process's masking configuration is the sandbox's KELVANE.ini, named
// by the core file beside the test program before the library first looks.
const std::string& configFolder() {
  // The static lambda runs once per process, so every test shares one folder and the core file is
  // written before the first open().
  static const std::string folder = [] {
    const std::string f = makeTempFolder("template-dialog");
    std::ofstream(paths::executableFolder() + "KELVANECore.INI") << "[DefaultPath]\nKelvaneIniPath=" << f << "\n";
    return f;
  }();
  return folder;
}

class TemplateDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    odbcSandbox();
    // Each test writes the configuration again over a fresh copy of the database, so templates
    // saved in one test do not show in the next.
    writeSqliteConfig(configFolder(), copyFixtureDatabase(configFolder()));
    for (MaskRecord& m : masks_) m = record("Drill");
    // Cleared so the recent-names check sees only the current test's loads.
    mask::recentTemplateNames().clear();
  }
  // Runs the sheet; the expect callbacks registered beforehand drive it. The tests take 1 to mean
  // OK and 0 to mean Cancel.
  int open() { return KVAux_GetMaskSettings(masks_.data(), nullptr, 0, nullptr, 0, nullptr); }

  std::vector<MaskRecord> masks_ = std::vector<MaskRecord>(KVAUX_MASK_COUNT);
  UiDriver ui;
};

TEST_F(TemplateDialog, SavedTemplateLoadsIntoAnotherMask) {
  // Each window's handler is registered before the press that opens that window.
  ui.expect(kSheet, [this](Window& w) {
    ui.expect("Save Template", [](Window& d) {
      EXPECT_EQ(d.text("&Template Name:"), "Drill");
      d.type("&Template Name:", "Arcs 4-8");
      d.press("Save");
    });
    w.press(P::kSaveTemplate);
    // Switches to the second tab, and the assertions below read the loaded template from
    // masks_[1].
    w.widget()->findChild<QTabWidget*>()->setCurrentIndex(1);
    // Clears the elements first, so a checked Arc afterwards must come from the loaded template.
    w.press(P::kElementsNone);
    ui.expect("Open Template", [](Window& d) {
      EXPECT_EQ(d.column(kList, 0), (QStringList{"Arcs 4-8", "NONE"}));
      d.clickRow(kList, "Arcs 4-8");
      EXPECT_EQ(d.text("&Template Name:"), "Arcs 4-8");
      d.press("&Open");
    });
    w.press(P::kOpenTemplate);
    EXPECT_EQ(w.text(mask::CMaskSettingsPage::kName), "Arcs 4-8");
    EXPECT_TRUE(w.isChecked("A&rc"));
    w.press("OK");
  });
  ASSERT_EQ(open(), 1);
  const MaskRecord& m = masks_[1];
  EXPECT_STREQ(m.name, "Arcs 4-8");
  EXPECT_EQ(m.elementFlags, 1u | 8u);
  EXPECT_EQ(m.colorFlags, 0xF0u);
  EXPECT_EQ(m.arcMin, 4);
  EXPECT_EQ(m.arcMax, 8);
  EXPECT_EQ(m.optionFlags, 2u);  // limit modes derived from the loaded sizes
  EXPECT_EQ(mask::recentTemplateNames(), (QStringList{"Arcs 4-8"}));
}

TEST_F(TemplateDialog, ReservedAndExistingNamesAreAskedAboutAndDeleteActsOnlyInTheList) {
  {
    // The block closes this library before the sheet opens its own connection.
    mask::MaskTemplateLibrary library(configFolder() + "/KELVANE.ini");
    ASSERT_TRUE(library.open());
    mask::MaskState drill;
    drill.name = "Drill";
    ASSERT_EQ(library.save(drill), mask::SaveOutcome::Saved);
  }
  // The expected message boxes are queued in the order they appear, each with the button to press.
  ui.expectMessage("WARNING", "The name NONE(DEFAULT) is reserved: choose another name for the template.");
  ui.expectMessage("KELVANE", "A template named NONE exists already. Do you want to replace it?", "&No");
  ui.expectMessage("KELVANE", "Delete the template Drill?", "&Yes");
  ui.expect(kSheet, [this](Window& w) {
    ui.expect("Save Template", [](Window& d) {
      d.type("&Template Name:", "NONE(DEFAULT)");
      d.press("Save");
      // After a refused or declined save the dialog stays open for another name.
      EXPECT_TRUE(d.isOpen());
      d.type("&Template Name:", "NONE");
      d.press("Save");
      EXPECT_TRUE(d.isOpen());
      d.key(Qt::Key_Delete);  // in the name field: deletes text, not a template
      EXPECT_EQ(d.column(kList, 0), (QStringList{"Drill", "NONE"}));
      d.clickRow(kList, "NONE");
      d.key(Qt::Key_Delete);  // "NONE" is never deleted
      d.clickRow(kList, "Drill");
      d.key(Qt::Key_Delete);
      EXPECT_EQ(d.column(kList, 0), QStringList{"NONE"});
      d.press("&Cancel");
    });
    w.press(P::kSaveTemplate);
    w.press("Cancel");
  });
  EXPECT_EQ(open(), 0);
}

}  // namespace
}  // namespace kvaux::test
