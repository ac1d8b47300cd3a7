// "KELVANE Mask Selection Settings" through KVAux_GetMaskSettings: real
// records in, the sheet driven as a user drives it, the records, the
// result and the masking configuration checked.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <QApplication>
#include <QTabWidget>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <colorkit/color_cell.h>

#include "../platform/temp_folder.h"
#include "mask/mask_panels.h"
#include "mask/mask_sheet.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

using P = mask::BaseMaskSettings;
using Page = mask::CMaskSettingsPage;
// Window title of the sheet. Each script for the sheet is queued under it.
const QString kSheet = "KELVANE Mask Selection Settings";
constexpr uint32_t kAllTypes = 0x27FF;  // every element bit with circles

// The record is zeroed and offers every element type. Points and lines are selected, with colours
// 0 to 3 and the first line font. Circles have no size limits, and arcs have stored sizes 10 and
// 20, which the sheet shows as radii 5 and 10.
MaskRecord generalMask(const char* name) {
  MaskRecord r;
  std::memset(&r, 0, sizeof r);
  r.kind = 0;
  r.availableTypes = kAllTypes;
  r.elementFlags = 1 | 2;  // points and lines
  r.colorFlags = 0xF;
  r.lineFontFlags = 1;
  r.circleMin = r.circleMax = -1;
  r.arcMin = 10;
  r.arcMax = 20;
  std::strcpy(r.name, name);
  return r;
}

// The masking configuration of this process: a folder of its own, named
// by the core file beside the test program before the library first looks.
TempFolder& configFolder() {
  // A static local, so every test in the process shares one folder, created on first use.
  static TempFolder folder;
  return folder;
}

class MaskSheet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Written once, before any test of the suite opens the sheet, so the library finds its
    // configuration in the temporary folder.
    std::ofstream(paths::executableFolder() + "KELVANECore.INI")
        << "[DefaultPath]\nKelvaneIniPath=" << configFolder().path().string() << "\n";
  }
  // Removing KELVANE.ini means each test starts with no ShowAdvancedMasking entry, so the sheet
  // opens in basic mode. before_ keeps the fed records for byte comparisons, and gPick is cleared
  // so the pick answers 1.
  void SetUp() override {
    std::filesystem::remove(config());
    for (int i = 0; i < KVAUX_MASK_COUNT; ++i) masks_[i] = generalMask(("Mask " + std::to_string(i + 1)).c_str());
    before_ = masks_;
    gPick = nullptr;
  }

  static std::string config() { return configFolder().file("KELVANE.ini"); }

  // Queues the script and then calls the export, so the script runs while the sheet is shown.
  // pageIndex selects the page to open, and the export writes back the page that was active.
  int open(Script script, int32_t* pageIndex = nullptr, KVAuxMaskPickCallback pick = pickThroughTest,
           uint8_t noPicks = 0) {
    ui.expect(kSheet, std::move(script));
    return KVAux_GetMaskSettings(masks_.data(), pick, noPicks, nullptr, 0, pageIndex);
  }

  static bool cellSelected(Window& w, int colour) {
    // Colour cell ids are consecutive from kFirstColour, so colour n is at kFirstColour + n.
    return static_cast<CColorCell*>(w.find(P::kFirstColour + colour))->isSelected();
  }

  // The host's pick, answered by the test; it must find no window shown.
  static inline std::function<int32_t(int32_t*, double*, int32_t)> gPick;
  // Every top-level window must be hidden while the host picks. With no gPick set, the pick
  // returns 1.
  static int32_t pickThroughTest(int32_t* index, double* value, int32_t mode) {
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
    return gPick ? gPick(index, value, mode) : 1;
  }

  std::vector<MaskRecord> masks_ = std::vector<MaskRecord>(KVAUX_MASK_COUNT);
  std::vector<MaskRecord> before_;
  UiDriver ui;
};

bool sameBytes(const MaskRecord& a, const MaskRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(MaskSheet, OkWritesThePagesShownAndTheActivePage) {
  // Page 2 opens the third mask. The arcs shown as radii 5 and 10 are left alone and stored again
  // as 10 and 20. Toggling colour 63 on and points off leaves lines only. The layer text sets bits
  // 1, 3 and 5 to 12.
  int32_t page = 2;
  ASSERT_EQ(open(
                [](Window& w) {
                  EXPECT_EQ(w.text(Page::kName), "Mask 3");
                  EXPECT_TRUE(w.isVisible("P&oint"));
                  EXPECT_FALSE(w.isVisible("Arc ="));  // basic mode
                  w.press(Page::kMode);
                  EXPECT_EQ(w.text(Page::kMode), "&Less <<");
                  EXPECT_EQ(w.text(P::kArcMin), "5.00000000");  // radii
                  EXPECT_EQ(w.text(P::kArcMax), "10.00000000");
                  EXPECT_EQ(w.text(P::kCircleMin), "");
                  EXPECT_EQ(w.text(P::kArcRadius), "Radius");
                  w.type(Page::kName, "Drilling");
                  w.type(P::kLayers, "1, 3,5-12");
                  w.press(P::kFirstColour + 63);
                  w.press(P::kPoint);
                  w.press("OK");
                },
                &page),
            1);
  EXPECT_EQ(page, 2);
  const MaskRecord& m = masks_[2];
  EXPECT_STREQ(m.name, "Drilling");
  EXPECT_EQ(m.arcMin, 10);
  EXPECT_EQ(m.arcMax, 20);
  EXPECT_EQ(m.colorFlags, 0xFull | (1ull << 63));
  EXPECT_EQ(m.elementFlags, 2u);
  EXPECT_EQ(m.layers.words[0], (1ull << 1) | (1ull << 3) | (0xFFull << 5));
  // With both arc limits set, bit 2 is set in the option word.
  EXPECT_EQ(m.optionFlags & 2u, 2u);  // arcs limited both ways
  // Pages other than the active one keep every byte.
  for (int i : {0, 1, 3, 4}) EXPECT_TRUE(sameBytes(masks_[i], before_[i])) << "page " << i;
  // Advanced mode was chosen on the active page: written once.
  EXPECT_EQ(profile::readString(config(), "DefaultSystemParameter", "ShowAdvancedMasking"), "1");
}

TEST_F(MaskSheet, CancelAndPickResultTwoLeaveTheRecordsAlone) {
  EXPECT_EQ(open([](Window& w) {
              w.type(Page::kName, "Changed");
              w.press("Cancel");
            }),
            0);
  // A pick result of 2 ends the sheet with 0 and leaves every record unchanged. No second script
  // is queued, because the sheet does not return.
  gPick = [](int32_t* index, double*, int32_t) {
    *index = 5;
    return 2;
  };
  EXPECT_EQ(open([](Window& w) {
              w.press(P::kFirstColour + 9);
              w.press(P::kColourPick);
            }),
            0);
  for (int i = 0; i < KVAUX_MASK_COUNT; ++i) EXPECT_TRUE(sameBytes(masks_[i], before_[i]));
  // Nothing was written, so the configuration file was never created.
  EXPECT_FALSE(std::filesystem::exists(config()));
}

TEST_F(MaskSheet, APageIndexOutsideTheSheetOpensTheFirstPage) {
  struct Case {
    std::unique_ptr<int32_t> index;
    const char* shown;
  };
  // A null index, -1 and 5 all open the first page, and 4 opens the fifth. unique_ptr gives the
  // null case a null pointer.
  Case cases[4];
  cases[0] = {nullptr, "Mask 1"};
  cases[1] = {std::make_unique<int32_t>(-1), "Mask 1"};
  cases[2] = {std::make_unique<int32_t>(5), "Mask 1"};
  cases[3] = {std::make_unique<int32_t>(4), "Mask 5"};
  for (Case& c : cases) {
    QString shown;
    open(
        [&](Window& w) {
          shown = w.text(Page::kName);
          w.press("OK");
        },
        c.index.get());
    EXPECT_EQ(shown, c.shown);
    if (c.index) {
      // The written index is the shown page, derived from the last digit of the name. For example,
      // "Mask 1" gives 0, so an index of 5 comes back as 0.
      EXPECT_EQ(*c.index, QString(c.shown).back().digitValue() - 1);
    }
  }
}

TEST_F(MaskSheet, AHoleMaskShowsPointsCentrelinesAndCircles) {
  // Page 0 is a hole mask offering points only, with centreline and circle sizes 6 to 12. Page 1
  // is a general mask offering lines and arcs only.
  masks_[0].kind = 1;
  masks_[0].availableTypes = 1;
  masks_[0].optionFlags = 1 | 16 | 4;
  masks_[0].arcMin = -1;
  masks_[0].circleMin = 6;
  masks_[0].circleMax = 12;
  masks_[1].availableTypes = 2 | 8;  // a general mask offering lines and arcs only
  open([](Window& w) {
    EXPECT_TRUE(w.isVisible("P&oint"));
    EXPECT_TRUE(w.isChecked("with Ce&nterline"));
    EXPECT_TRUE(w.isVisible("Circle = "));
    EXPECT_FALSE(w.isVisible("Li&ne"));
    EXPECT_FALSE(w.isVisible("Arc ="));
    // In advanced mode the hole page also shows the arc size but no "Pick Font". The second press
    // returns to basic mode before the tab switch.
    w.press(Page::kMode);
    EXPECT_TRUE(w.isVisible("Arc ="));
    EXPECT_FALSE(w.isVisible("Pick &Font"));
    w.press(Page::kMode);
    w.widget()->findChild<QTabWidget*>()->setCurrentIndex(1);
    EXPECT_FALSE(w.isVisible("P&oint"));
    EXPECT_TRUE(w.isVisible("Li&ne"));
    EXPECT_TRUE(w.isVisible("A&rc"));
    EXPECT_FALSE(w.isVisible("Te&xt"));
    w.press("OK");
  });
  // Nothing on the hole page changed, so its option word is stored as the 21 it was fed with.
  EXPECT_EQ(masks_[0].optionFlags, 21u);
}

TEST_F(MaskSheet, PicksComeBackIntoTheSheetAndBadValuesAreIgnored) {
  struct Case {
    const char* what;
    int button;
    int32_t index;
    double value;
    int32_t result;
    std::function<void(const MaskRecord&)> check;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Colour 40 is added, while colour 64 and a pick result of 1 change nothing. Element index 3
  // adds the arc bit 8, and index 12 is ignored. Line font 4 adds the bit value 4, while 3 and 128
  // are ignored. Picked sizes are radii stored as diameters, so 2.5 gives 5 and 12 gives 24.
  // Negative or NaN sizes leave -1.
  const Case cases[] = {
      {"colour 40", P::kColourPick, 40, 0, 0, [](const MaskRecord& m) { EXPECT_EQ(m.colorFlags, 0xFull | 1ull << 40); }},
      {"colour 64", P::kColourPick, 64, 0, 0, [](const MaskRecord& m) { EXPECT_EQ(m.colorFlags, 0xFull); }},
      {"colour cancelled", P::kColourPick, 40, 0, 1, [](const MaskRecord& m) { EXPECT_EQ(m.colorFlags, 0xFull); }},
      {"element arc", P::kElementPick, 3, 0, 0, [](const MaskRecord& m) { EXPECT_EQ(m.elementFlags, 1u | 2u | 8u); }},
      {"element 12", P::kElementPick, 12, 0, 0, [](const MaskRecord& m) { EXPECT_EQ(m.elementFlags, 3u); }},
      {"line font 4", P::kLineFontPick, 4, 0, 0, [](const MaskRecord& m) { EXPECT_EQ(m.lineFontFlags, 1u | 4u); }},
      {"line font 3", P::kLineFontPick, 3, 0, 0, [](const MaskRecord& m) { EXPECT_EQ(m.lineFontFlags, 1u); }},
      {"line font 128", P::kLineFontPick, 128, 0, 0, [](const MaskRecord& m) { EXPECT_EQ(m.lineFontFlags, 1u); }},
      {"circle radius", P::kCircleMinPick, 0, 2.5, 0, [](const MaskRecord& m) { EXPECT_EQ(m.circleMin, 5); }},
      {"arc radius", P::kArcMaxPick, 0, 12, 0, [](const MaskRecord& m) { EXPECT_EQ(m.arcMax, 24); }},
      {"negative size", P::kCircleMinPick, 0, -3, 0, [](const MaskRecord& m) { EXPECT_EQ(m.circleMin, -1); }},
      {"no number", P::kCircleMinPick, 0, nan, 0, [](const MaskRecord& m) { EXPECT_EQ(m.circleMin, -1); }},
  };
  // Stored before the sheet opens, so it opens in advanced mode.
  profile::writeString(config(), "DefaultSystemParameter", "ShowAdvancedMasking", "1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    masks_[0] = generalMask("Picked");
    masks_[0].lineFontFlags = 1;
    std::vector<int32_t> modes;
    gPick = [&](int32_t* index, double* value, int32_t mode) {
      modes.push_back(mode);
      *index = c.index;
      *value = c.value;
      return c.result;
    };
    ui.expect(kSheet, [&](Window& w) { w.press(c.button); });
    // The sheet is shown again after the pick, so a second script is needed to close it with OK.
    ui.expect(kSheet, [](Window& w) { w.press("OK"); });  // back after the pick
    EXPECT_EQ(KVAux_GetMaskSettings(masks_.data(), pickThroughTest, 0, nullptr, 0, nullptr), 1);
    // Each pick button calls the host exactly once.
    ASSERT_EQ(modes.size(), 1u);
    c.check(masks_[0]);
  }
}

TEST_F(MaskSheet, PickButtonsAreDisabledWithoutACallbackOrWhenTheHostSaysSo) {
  profile::writeString(config(), "DefaultSystemParameter", "ShowAdvancedMasking", "1");
  for (const bool nullCallback : {true, false}) {
    open(
        [](Window& w) {
          for (int id : {P::kColourPick, P::kElementPick, P::kLineFontPick, P::kArcMinPick, P::kCircleMaxPick})
            EXPECT_FALSE(w.find(id)->isEnabled()) << id;
          w.press("Cancel");
        },
        nullptr, nullCallback ? nullptr : pickThroughTest, nullCallback ? 0 : 1);
  }
}

TEST_F(MaskSheet, RefusedSizesKeepTheSheetOpenOnTheirPage) {
  profile::writeString(config(), "DefaultSystemParameter", "ShowAdvancedMasking", "1");
  masks_[0].elementFlags = 1 | 2 | 8;  // arcs selectable: their sizes are compared
  // Queued in the order the three refusals occur below.
  ui.expectMessage("WARNING", "Please enter a number.");
  ui.expectMessage("WARNING", "Please enter a number greater than 0.0.");
  ui.expectMessage("WARNING", "Maximum diameter/radius can not be smaller than minimum diameter/radius!");
  const int result = open([](Window& w) {
    for (const char* refused : {"abc", "-2"}) {
      w.type(P::kCircleMin, refused);
      w.press("OK");
      EXPECT_TRUE(w.isOpen());
      EXPECT_EQ(w.focus(), w.find(P::kCircleMin));
    }
    // 0 is accepted as a minimum, and leaving the field reformats it with eight decimals.
    w.type(P::kCircleMin, "0");
    w.tab();
    EXPECT_EQ(w.text(P::kCircleMin), "0.00000000");
    // An arc maximum of 2 is below the minimum radius of 5. Pressing OK on another page brings
    // back page 1 with the focus on the refused field. Emptying the field then means no maximum,
    // which is stored as -1.
    w.type(P::kArcMax, "2");
    w.widget()->findChild<QTabWidget*>()->setCurrentIndex(3);
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(w.text(Page::kName), "Mask 1");
    EXPECT_EQ(w.focus(), w.find(P::kArcMax));
    w.type(P::kArcMax, "");
    w.press("OK");
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(masks_[0].circleMin, 0);
  EXPECT_EQ(masks_[0].arcMax, -1);
  // Per the flags table, bits 8 and 32 set arc and circle modes to -1.
  EXPECT_EQ(masks_[0].optionFlags, 8u | 32u);  // minimum only, both
}

TEST_F(MaskSheet, ClearFieldsLetsTheNextValueFillBothAndRadiusButtonsConvertNothing) {
  profile::writeString(config(), "DefaultSystemParameter", "ShowAdvancedMasking", "1");
  masks_[0].elementFlags = 1 | 2 | 8;  // only selectable arcs are cleared
  open([](Window& w) {
    w.type(P::kLayers, "4-6");
    w.press(P::kClearFields);
    EXPECT_EQ(w.text(P::kLayers), "");
    EXPECT_EQ(w.text(P::kArcMin), "");
    EXPECT_EQ(w.text(P::kArcMax), "");
    // With the minimum empty, a maximum of 3 fills both fields.
    w.type(P::kArcMax, "3");
    w.tab();
    EXPECT_EQ(w.text(P::kArcMin), "3.00000000");
    EXPECT_EQ(w.text(P::kArcMax), "3.00000000");
    // The button only relabels the fields to "Diameter" and keeps the text 3, so both arc limits
    // are stored as diameters of 3, not 6.
    w.press(P::kArcRadius);
    EXPECT_EQ(w.text(P::kArcRadius), "Diameter");
    EXPECT_EQ(w.text(P::kArcMin), "3.00000000");
    w.press("OK");
  });
  EXPECT_EQ(masks_[0].arcMin, 3);
  EXPECT_EQ(masks_[0].arcMax, 3);
  EXPECT_EQ(masks_[0].layers.words[0], 0u);
}

TEST_F(MaskSheet, InvertTwiceGivesTheColoursBackAndResetSelectsEveryElement) {
  open([](Window& w) {
    // The mask starts with colours 0 to 3, so inverting deselects colour 0 and selects colour 4.
    // Inverting twice restores the original colours.
    w.press(Page::kInvert);
    EXPECT_FALSE(cellSelected(w, 0));
    EXPECT_TRUE(cellSelected(w, 4));
    w.press(Page::kInvert);
    EXPECT_TRUE(cellSelected(w, 0));
    EXPECT_FALSE(cellSelected(w, 4));
    w.press(P::kElementsNone);
    EXPECT_FALSE(w.isChecked("P&oint"));
    // Reset undoes "None" and selects every offered element, so elementFlags becomes kAllTypes.
    w.press(Page::kReset);
    for (const char* e : {"P&oint", "Li&ne", "A&rc", "Line Mes&h", "&Tool Path"}) EXPECT_TRUE(w.isChecked(e)) << e;
    w.press("OK");
  });
  EXPECT_EQ(masks_[0].elementFlags, kAllTypes);
  EXPECT_EQ(masks_[0].colorFlags, 0xFull);
  // Basic mode stayed: nothing written.
  EXPECT_FALSE(std::filesystem::exists(config()));
}

TEST_F(MaskSheet, LayersComeFromSelectLayerOverTheFedLayers) {
  profile::writeString(config(), "DefaultSystemParameter", "ShowAdvancedMasking", "1");
  // Each layer is fed with both of its flags set to 1.
  for (auto [name, number] : {std::pair{"Walls", 1}, std::pair{"Doors", 2}, std::pair{"Roof", 3}}) {
    const int32_t n = number, on = 1;
    KVAux_nAddSELayer(name, &n, &on, &on);
  }
  open([this](Window& w) {
    w.type(P::kLayers, "1");
    // Queued inside the sheet script before the browse press that opens it. The typed "1"
    // preselects Walls, and the control-click adds Roof, giving "1,3".
    ui.expect("Select Layer", [](Window& s) {
      EXPECT_EQ(s.selectedRows(1051, 2), QStringList{"Walls"});
      s.clickRow(1051, "Roof", Qt::ControlModifier);
      s.press("OK");
    });
    w.press(P::kLayersBrowse);
    EXPECT_EQ(w.text(P::kLayers), "1,3");
    w.press("OK");
  });
  KVAux_nSELayersFinal();
  EXPECT_EQ(masks_[0].layers.words[0], (1ull << 1) | (1ull << 3));
  // Advanced mode was already on: nothing to write.
  EXPECT_EQ(profile::readString(config(), "DefaultSystemParameter", "ShowAdvancedMasking"), "1");
}

}  // namespace
}  // namespace kvaux::test
