// Display > Shading: sliders and their inverted and percentage forms, the
// logarithmic image quality, the translucency keys holding 1 - value, the
// tolerance key chosen by the record's metric flag, colour enable rules and
// the Layer Preview key in the host's own settings file.
#include <utilkit/app_ui.h>

#include <cmath>
#include <limits>

#include "options/pages/shading_page.h"
#include "options/options_state.h"
#include "options_fixture.h"
#include "platform/profile.h"

namespace kvaux::test {
namespace {

using options::qualityPosition;
using options::qualityText;
using options::qualityTolerance;
using options::toleranceRange;

// The image quality's text field is addressed by this control id in w.text and w.type, while its
// slider is addressed by the label Image Quality:.
constexpr int kQualityField = 1006;

// Fixture that points the host's settings file at host.ini in the test folder for each test and
// clears that path again before the base fixture tears down, so the Layer Preview key can be read
// back from a file apart from the options Settings file.
class Shading : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    hostSettings_ = (folder_ / "host.ini").string();
    util::IAppUI::SetSettingsFilePath(hostSettings_);
  }
  void TearDown() override {
    util::IAppUI::SetSettingsFilePath({});
    OptionsTest::TearDown();
  }

  // The shading values are chosen so their page forms can be checked: finish 0.25 shows
  // Reflectance 75, translucency 0.8 shows 20, stock translucency 0.4 shows 60, and tolerance
  // 0.0001 with metric 0 sits at the fine end of the inch range, Image Quality 1000.
  std::unique_ptr<OptionsRecord> record() const {
    auto r = validRecord(patternRecord());
    ShadeOptionsRecord& s = r->shading;
    // colorMode 1 is the over and under colour choice: Single Color: starts disabled, and pressing
    // Shade using single color turns it into 0.
    s.colorMode = 1;
    s.singleColor = 3;
    s.ambientLight = 0.3;
    s.materialFinish = 0.25;
    s.materialDiffusion = 0.6;
    s.lightX = 0.5, s.lightY = -0.5, s.lightZ = 1;
    s.surfaceTolerance = 0.0001;
    s.underColor = 4;
    s.overColor = 5;
    s.translucency = 0.8;
    // metric 0 makes OK write InchTolerance and leave MetricTolerance missing, and picks the inch
    // range for the quality slider.
    s.metric = 0;
    s.smoothEdge = 1;
    s.stockTranslucency = 0.4;
    return r;
  }

  // ui.expect only queues the script for the window titled System > Startup; it runs once
  // KVAux_GetOptions opens that window with the record, and the button press ends it, OK by
  // default.
  void onPage(OptionsRecord& r, const std::function<void(Window&)>& act, const char* button = "OK") {
    options::state() = options::State{};  // opens on the first page again
    ui.expect("System > Startup", [&](Window& w) {
      w.selectTree("Display/Shading");
      act(w);
      w.press(button);
    });
    KVAux_GetOptions(&r);
  }

  std::string hostSettings_;
};

// Slider positions run from 0 to 1000, from the coarse end of a range to the fine end, on a log
// scale: the inch range goes from 0.2 to 0.0001 and the metric one from 5.0 to 0.0025. Their
// geometric means, sqrt(0.0001 x 0.2) of about 0.00447 and sqrt(0.0025 x 5.0) of about 0.1118,
// land on 500. Finer, zero or negative tolerances clamp to 1000; coarser ones, NaN and infinity
// clamp to 0.
TEST(ShadingQuality, ToleranceAndSliderAreLogarithmic) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    int metric;
    double tolerance;
    int position;
  } cases[] = {
      {0, 0.0001, 1000}, {0, 0.00005, 1000}, {0, 0, 1000}, {0, -1, 1000}, {0, 0.2, 0},   {0, 0.5, 0},
      {0, nan, 0},       {0, inf, 0},        {0, std::sqrt(0.0001 * 0.2), 500},          {1, 0.0025, 1000},
      {1, 5.0, 0},       {1, std::sqrt(0.0025 * 5.0), 500},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qualityPosition(c.tolerance, toleranceRange(c.metric)), c.position) << c.metric << " " << c.tolerance;
    // Only midpoint cases are mapped back, since clamped tolerances such as 0.5 or -1 don't return
    // from their positions.
    if (c.position == 500) {
      EXPECT_NEAR(qualityTolerance(500, toleranceRange(c.metric)), c.tolerance, 1e-12);
    }
  }
  EXPECT_NEAR(qualityTolerance(1000, toleranceRange(0)), 0.0001, 1e-15);
  EXPECT_NEAR(qualityTolerance(0, toleranceRange(1)), 5.0, 1e-12);
  // 2 - the integer part of log10, at least 4 decimals.
  EXPECT_EQ(qualityText(0.125), "0.1250");
  EXPECT_EQ(qualityText(0.0025), "0.0025");
  // Worked: log10(0.0001) is -4, giving 2 + 4 = 6 decimals; log10(0.125) is about -0.9 with
  // integer part 0, giving 2 decimals raised to the minimum of 4.
  EXPECT_EQ(qualityText(0.0001), "0.000100");
  EXPECT_EQ(qualityText(0.00005), "0.000050");
  EXPECT_EQ(qualityText(5.0), "5.0000");
}

TEST_F(Shading, SlidersShowTheRecordAndMovesReachRecordAndKeys) {
  auto r = record();
  onPage(*r, [](Window& w) {
    EXPECT_EQ(w.text("Ambient Light:"), "30");
    EXPECT_EQ(w.text("Reflectance:"), "75");  // 100 - value x 100
    EXPECT_EQ(w.text("Diffusion:"), "60");
    EXPECT_EQ(w.text("Translucency:"), "20");
    EXPECT_EQ(w.text("Stock Translucency:"), "60");
    EXPECT_EQ(w.percentShown("Reflectance:"), "75 %");
    EXPECT_EQ(w.text("Image Quality:"), "1000");
    w.moveSlider("Ambient Light:", 45);
    // Typing 10 per cent into Reflectance stores 1 - 0.10 = 0.9 as materialFinish; moving
    // Translucency to 30 stores 0.7.
    w.typePercent("Reflectance:", "10");
    w.moveSlider("Translucency:", 30);
  });
  EXPECT_DOUBLE_EQ(r->shading.ambientLight, 0.45);
  EXPECT_DOUBLE_EQ(r->shading.materialFinish, 0.9);
  EXPECT_DOUBLE_EQ(r->shading.translucency, 0.7);
  // The light direction is not touched by the script and keeps its value through OK.
  EXPECT_EQ(r->shading.lightY, -0.5);
  const char* S = "DefaultShadeOptionsParameter";
  EXPECT_EQ(setting(S, "AmbientLight"), "0.450000");
  EXPECT_EQ(setting(S, "MaterialReflectance"), "0.900000");
  // MaterialDiffusion and StockTranslucency are written although their sliders did not move, so
  // the unmoved sliders' keys go out with the moved ones.
  EXPECT_EQ(setting(S, "MaterialDiffusion"), "0.600000");
  EXPECT_EQ(setting(S, "Translucency"), "0.300000");  // 1 - value
  EXPECT_EQ(setting(S, "StockTranslucency"), "0.600000");
  EXPECT_EQ(setting(S, "InchTolerance"), "0.000100");
  EXPECT_EQ(setting(S, "MetricTolerance"), "<missing>");
  EXPECT_EQ(setting(S, "UseSingleColor"), "0");
  // LayerPreview goes to the host's own settings file set in SetUp, not into the options Settings
  // file.
  EXPECT_EQ(setting(S, "LayerPreview"), "<missing>");
  EXPECT_EQ(profile::readString(hostSettings_, S, "LayerPreview", ""), "1");
}

// Only the fields of the page move; the rest of the area, the host's byte
// and the other areas keep every byte.
TEST_F(Shading, OpenAndOkKeepsEveryByte) {
  auto r = record();
  const auto before = *r;
  onPage(*r, [](Window&) {});
  // Each differing byte is also reported relative to the shading area; the cast to long turns
  // bytes before that area into negative offsets instead of huge unsigned ones.
  const size_t area = offsetof(OptionsRecord, shading);
  for (size_t at : differingBytes(&before, r.get(), sizeof before))
    ADD_FAILURE() << "byte " << at << " (shading " << static_cast<long>(at - area) << ")";
  // With nothing changed, OK writes no key at all.
  EXPECT_EQ(settingsText(), "");
}

TEST_F(Shading, QualitySliderShowsItsToleranceAndTypedOnesMoveIt) {
  auto r = record();
  r->shading.metric = 1;
  r->shading.surfaceTolerance = 0.05;
  onPage(*r, [](Window& w) {
    w.moveSlider("Image Quality:", 500);
    EXPECT_EQ(w.text(kQualityField), "0.1118");  // sqrt(0.0025 x 5)
    // 0.0025 is the fine end of the metric range, so leaving the field by tab moves the slider to
    // 1000.
    w.type(kQualityField, "0.0025");
    w.tab();
    EXPECT_EQ(w.text("Image Quality:"), "1000");
  });
  // Queued before the second dialog: OK with abc raises this message and keeps the dialog open,
  // and onPage's own OK then accepts 0.01.
  ui.expectMessage("STOP/ERROR", "Enter a number.");
  auto again = record();
  again->shading.metric = 1;
  onPage(*again, [](Window& w) {
    w.type(kQualityField, "abc");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.type(kQualityField, "0.01");
  });
  EXPECT_EQ(r->shading.surfaceTolerance, 0.0025);
  // Both runs used metric 1, so the key is MetricTolerance, and it holds the last run's 0.01.
  EXPECT_EQ(setting("DefaultShadeOptionsParameter", "MetricTolerance"), "0.010000");
  EXPECT_EQ(again->shading.surfaceTolerance, 0.01);
}

// Reset reads "MaterialDiffusion" as written, the translucency keys as
// 1 - value and the tolerance key of the current units; it marks the page
// changed, so OK writes what it shows (under the record's metric flag).
TEST_F(Shading, ResetReadsTheDefaultsAndMarksThePageChanged) {
  units(1, 0);
  // The Defaults file gives diffusion 0.3, a translucency key of 0.1 read as 0.9, and both
  // tolerance keys; the page shows MetricTolerance 0.25 for the current units, yet OK writes it as
  // InchTolerance because the record's metric flag is 0.
  writeDefaults(
      "[DefaultSystemParameter]\nUnits=Inch\n[DefaultShadeOptionsParameter]\nMaterialDiffusion=0.3\n"
      "Translucency=0.1\nInchTolerance=0.01\nMetricTolerance=0.25\nUseSingleColor=1\n");
  auto r = record();
  onPage(*r, [](Window& w) {
    w.press("&Reset Defaults");
    EXPECT_EQ(w.text("Diffusion:"), "30");
    EXPECT_EQ(w.text("Translucency:"), "10");
    // No StockTranslucency key is present, yet Reset gives 0.25, shown as 75; with no colour key
    // singleColor becomes 45.
    EXPECT_EQ(w.text("Stock Translucency:"), "75");
    EXPECT_EQ(w.text(kQualityField), "0.2500");
    EXPECT_TRUE(w.isChecked("Shade using single color"));
  });
  EXPECT_DOUBLE_EQ(r->shading.materialDiffusion, 0.3);
  EXPECT_DOUBLE_EQ(r->shading.translucency, 0.9);
  EXPECT_DOUBLE_EQ(r->shading.stockTranslucency, 0.25);
  // UseSingleColor=1 turns into colorMode 0.
  EXPECT_EQ(r->shading.colorMode, 0);
  EXPECT_EQ(r->shading.singleColor, 45);
  EXPECT_EQ(setting("DefaultShadeOptionsParameter", "MaterialDiffusion"), "0.300000");
  EXPECT_EQ(setting("DefaultShadeOptionsParameter", "InchTolerance"), "0.250000");
}

TEST_F(Shading, ColourButtonsFollowTheShadingChoice) {
  auto r = record();
  onPage(*r, [](Window& w) {
    // Over and under colours are enabled only while the single colour choice is off; pressing it
    // swaps all three and writes UseSingleColor=1.
    EXPECT_FALSE(w.isEnabled("Single Color:"));
    EXPECT_TRUE(w.isEnabled("Over Color:"));
    EXPECT_TRUE(w.isEnabled("Under Color:"));
    w.press("Shade using single color");
    EXPECT_TRUE(w.isEnabled("Single Color:"));
    EXPECT_FALSE(w.isEnabled("Over Color:"));
    EXPECT_FALSE(w.isEnabled("Under Color:"));
  });
  EXPECT_EQ(r->shading.colorMode, 0);
  EXPECT_EQ(setting("DefaultShadeOptionsParameter", "UseSingleColor"), "1");
}

}  // namespace
}  // namespace kvaux::test
