// The "Verification" branch: each page's keys and its own fields of the
// verification area, the pause bits, the STL tolerance limits, and the
// rules that follow the method, the verify-only call and the lock.
#include <cmath>
#include <fstream>

#include "options/options_state.h"
#include "options_fixture.h"

namespace kvaux::test {
namespace {

const char* const kMethods[] = {"Pixel-Based Verification - All Operations", "Standard Verification - All Operations",
                                "True Solids Verification - 2/3 Axis Milling Operations",
                                "Samplecut Verification - All Milling Operations"};
const char* const kPauses[] = {"End of Operation", "Next Tool",   "Next Move",   "Start/End Rapid Move(s)",
                               "Next Crash",       "Next Z-Level", "Next Plunge"};
const char* const kHolderLabels[] = {"Default Milling Holder:",         "Default OD Turning Holder:",
                                     "Default OD Back-Turning Holder:", "Default ID Turning Holder:",
                                     "Default ID Back-Turning Holder:", "Default Wire-EDM Guides:"};

constexpr int kMovesField = 1001;  // beside "Display Tool Every:"

// Every field of the pages in range, the rest the host's pattern, no lock.
VerificationRecord verification() {
  VerificationRecord v;
  std::memset(&v, 0xA5, sizeof v);
  v.SaveStock = 1;
  v.BeepOnCrash = 0;
  v.AnimationSpeed = 20;
  v.EnableBackstep = 1;
  v.StockSel = 1;
  v.ToolSel = 2;
  v.PauseEvents = 5;
  v.VerifyMode = 1;
  v.ToolDisplaySelection = 0;
  v.ToolDisplayNumMoves = 12;
  v.ImageQuality = 4;
  v.ShowShadows = 1;
  v.VerificationLock = 0;
  v.ShowHolder = 0;
  v.CycleColors = 1;
  v.VerifySoftwareRender = 0;
  v.RenderingRefreshRate = 2;
  v.StlTolerance = 1.5;
  return v;
}

class Verify : public OptionsTest {
 protected:
  std::unique_ptr<OptionsRecord> record() const {
    auto r = validRecord(patternRecord());
    r->verification = verification();
    return r;
  }
  // Opens the verification pages over `v` with the verification-only call
  // or in the whole tree, runs `act` on the "Verification" page and cancels.
  void onVerification(const VerificationRecord& v, bool verifyOnly, const std::function<void(Window&)>& act) {
    options::state() = options::State{};
    ui.expect(verifyOnly ? "Verification" : "System > Startup", [&](Window& w) {
      w.selectTree("Verification");
      act(w);
      w.press("Cancel");
    });
    if (verifyOnly) {
      VerificationRecord copy = v;
      KVAux_GetVerifyOptions(&copy);
    } else {
      auto r = record();
      r->verification = v;
      KVAux_GetOptions(r.get());
    }
  }
};

// The 32-bit words of the verification area that differ, by offset.
std::vector<size_t> changed(const VerificationRecord& a, const VerificationRecord& b) {
  std::vector<size_t> words;
  for (size_t at : differingBytes(&a, &b, sizeof a))
    if (words.empty() || words.back() != at / 4 * 4) words.push_back(at / 4 * 4);
  return words;
}

// Each page changes only its own fields; a page left as it was changes no
// byte of the area.
TEST_F(Verify, EachPageStoresOnlyItsOwnFields) {
  struct Case {
    const char* page;
    std::function<void(Window&)> act;
    std::vector<size_t> words;
  } cases[] = {
      {"Verification", [](Window&) {}, {}},
      {"Verification/Tool Display", [](Window&) {}, {}},
      {"Verification/Stock/Fixture", [](Window&) {}, {}},
      {"Verification/Stock/Fixture", [](Window& w) { w.press("Wireframe"); }, {20}},
      {"Verification/Tool Display",
       [](Window& w) {
         w.choose("Display Tool Every:", "Tool Change");
         w.moveSlider("Animation Speed:", 33);
         w.press("Wireframe");
         w.press("Show Holder");
       },
       {8, 24, 36, 56}},
      {"Verification",
       [](Window& w) {
         w.press("Beep when Crash");
         w.press("Next Crash");
         w.moveSlider("Image Quality:", 9);
         w.press(kMethods[3]);  // clears shadows
         w.moveSlider("Samplecut Rendering:", 7);
         w.press("Use Software Rendering");
       },
       {4, 28, 32, 44, 48, 64, 88}},
  };
  for (const Case& c : cases) {
    auto r = record();
    const OptionsRecord before = *r;
    onPage(*r, c.page, c.act);
    EXPECT_EQ(changed(before.verification, r->verification), c.words) << c.page;
    r->verification = before.verification;
    EXPECT_TRUE(differingBytes(&before, r.get(), sizeof before).empty()) << c.page;
  }
}

// OK writes every key of each page shown, changed or not; Reset Defaults
// reads them back from the Defaults file, holder paths by the current units.
TEST_F(Verify, ResetReadsEveryKeyAndOkWritesThem) {
  units(1, 0);
  writeDefaults(
      "[DefaultSystemParameter]\nUnits=Inch\n[VerifyOptions]\nSaveStock=1\nBeepOnCrash=1\nVerifyMode=1\n"
      "EnableBackstep=1\nPauseEvents=21\nImageQuality=7\nRenderingRefreshRate=3\nShowShadows=1\nCycleColors=1\n"
      "VerifySoftwareRender=1\nStlTolerance=2.5\nAnimationSpeed=12\nToolSel=3\nToolDisplaySelection=1\n"
      "ToolDisplayNumMoves=77\nShowHolder=1\nDefaultMillHolderMetric=holders\\mill.KVCTL\n"
      "DefaultMillHolderInch=inch.KVCTL\nDefaultWireEDMGuideMetric=/g.KVCTL\nStockSel=2\n");
  auto r = record();
  options::state() = options::State{};
  ui.expect("System > Startup", [&](Window& w) {
    for (const char* page : {"Verification", "Verification/Tool Display", "Verification/Stock/Fixture"}) {
      w.selectTree(page);
      w.press("&Reset Defaults");
    }
    EXPECT_TRUE(w.isChecked("Translucent"));
    w.selectTree("Verification/Tool Display");
    EXPECT_EQ(w.text("Default Milling Holder:"), "holders/mill.KVCTL");
    EXPECT_TRUE(w.isEnabled("Default Milling Holder:"));
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  const char* const expected[][2] = {
      {"SaveStock", "1"}, {"BeepOnCrash", "1"}, {"VerifyMode", "1"}, {"EnableBackstep", "1"}, {"PauseEvents", "21"},
      {"ImageQuality", "7"}, {"RenderingRefreshRate", "3"}, {"ShowShadows", "1"}, {"CycleColors", "1"},
      {"VerifySoftwareRender", "1"}, {"StlTolerance", "2.500000"}, {"AnimationSpeed", "12"}, {"ToolSel", "3"},
      {"ToolDisplaySelection", "1"}, {"ToolDisplayNumMoves", "77"}, {"ShowHolder", "1"},
      {"DefaultMillHolderMetric", "holders/mill.KVCTL"}, {"DefaultODTurnHolderMetric", ""},
      {"DefaultODBackTurnHolderMetric", ""}, {"DefaultIDTurnHolderMetric", ""},
      {"DefaultIDBackTurnHolderMetric", ""}, {"DefaultWireEDMGuideMetric", "/g.KVCTL"}, {"StockSel", "2"},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(setting("VerifyOptions", key), value) << key;
  EXPECT_EQ(setting("VerifyOptions", "DefaultMillHolderInch"), "<missing>");
  const VerificationRecord& v = r->verification;
  EXPECT_EQ(v.PauseEvents, 21);
  EXPECT_EQ(v.ToolSel, 3);
  EXPECT_EQ(v.StockSel, 2);
  EXPECT_EQ(v.ToolDisplayNumMoves, 77);
  EXPECT_EQ(v.StlTolerance, 2.5);
}

// The seven pause boxes are the bits of PauseEvents, both ways.
TEST_F(Verify, PauseBoxesAreTheBitsOfPauseEvents) {
  auto r = record();
  onPage(*r, "Verification", [](Window& w) {
    for (int bit = 0; bit < 7; ++bit) EXPECT_EQ(w.isChecked(kPauses[bit]), bit == 0 || bit == 2) << kPauses[bit];
    w.press("Next Crash");
  });
  EXPECT_EQ(r->verification.PauseEvents, 21);
  EXPECT_EQ(setting("VerifyOptions", "PauseEvents"), "21");
}

// The factor is clamped to 0.1-10.0 when read from the Defaults file and
// when typed; what is no number becomes 1.0, in the record and the file.
TEST_F(Verify, StlToleranceIsClampedWhereverItComesFrom) {
  struct Case {
    const char* defaults;  // nullptr: typed instead
    const char* typed;
    double stored;
  } cases[] = {
      {"25", nullptr, 10.0}, {"0.01", nullptr, 0.1}, {"nan", nullptr, 1.0}, {"inf", nullptr, 1.0},
      {nullptr, "25", 10.0},  {nullptr, "0.05", 0.1}, {nullptr, "3.25", 3.25},
  };
  for (const Case& c : cases) {
    if (c.defaults) writeDefaults(std::string("[DefaultSystemParameter]\nUnits=Inch\n[VerifyOptions]\nStlTolerance=") +
                                  c.defaults + "\n");
    auto r = record();
    onPage(*r, "Verification", [&](Window& w) {
      if (c.defaults) w.press("&Reset Defaults");
      else w.type("STL Tolerance Factor:", c.typed);
    });
    EXPECT_EQ(r->verification.StlTolerance, c.stored) << (c.defaults ? c.defaults : c.typed);
    EXPECT_EQ(std::stod(setting("VerifyOptions", "StlTolerance")), c.stored);
  }
  // A record holding no number shows 1.0.
  auto r = record();
  r->verification.StlTolerance = std::nan("");
  onPage(*r, "Verification", [](Window& w) { EXPECT_EQ(w.text("STL Tolerance Factor:").toDouble(), 1.0); });
  EXPECT_EQ(r->verification.StlTolerance, 1.0);
}

// Which controls the method, the verify-only call and the lock leave on.
TEST_F(Verify, VerificationRulesFollowMethodCallAndLock) {
  struct Case {
    bool verifyOnly, lock;
    int method;
    bool pixel, others, backstep, pauses, shadows, quality, samplecut;
  } cases[] = {
      {false, false, 1, true, true, true, true, true, true, false},
      {false, false, 3, true, true, true, true, false, true, true},
      {false, true, 1, true, false, true, false, false, true, false},
      {true, false, 3, false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    VerificationRecord v = verification();
    v.VerifyMode = c.method;
    v.VerificationLock = c.lock;
    onVerification(v, c.verifyOnly, [&](Window& w) {
      EXPECT_EQ(w.isEnabled(kMethods[0]), c.pixel);
      for (int m = 1; m < 4; ++m) EXPECT_EQ(w.isEnabled(kMethods[m]), c.others);
      EXPECT_EQ(w.isEnabled("Enable Back Step"), c.backstep);
      for (const char* p : kPauses) EXPECT_EQ(w.isEnabled(p), c.pauses) << p;
      EXPECT_EQ(w.isEnabled("Show Shadows"), c.shadows);
      EXPECT_EQ(w.isEnabled("Image Quality:"), c.quality);
      EXPECT_EQ(w.isEnabled("Samplecut Rendering:"), c.samplecut);
      EXPECT_EQ(w.isChecked("Show Shadows"), c.method == 1);
    });
  }
}

// Choosing a method other than standard clears and disables the shadows;
// the samplecut slider follows the samplecut method.
TEST_F(Verify, ChoosingAMethodAppliesItsRules) {
  auto r = record();
  onPage(*r, "Verification", [](Window& w) {
    w.press(kMethods[2]);
    EXPECT_FALSE(w.isChecked("Show Shadows"));
    EXPECT_FALSE(w.isEnabled("Show Shadows"));
    w.press(kMethods[3]);
    EXPECT_TRUE(w.isEnabled("Samplecut Rendering:"));
    w.press(kMethods[1]);
    EXPECT_TRUE(w.isEnabled("Show Shadows"));
    EXPECT_FALSE(w.isEnabled("Samplecut Rendering:"));
  });
  EXPECT_EQ(r->verification.VerifyMode, 1);
  EXPECT_EQ(r->verification.ShowShadows, 0);
}

// The holder settings apply unless the method is true solids; the method
// chosen on the Verification page counts as soon as that page is left.
TEST_F(Verify, HoldersFollowTheMethodAndTheMillingHolderShowHolder) {
  auto r = record();
  onPage(*r, "Verification/Tool Display", [](Window& w) {
    EXPECT_TRUE(w.isEnabled("Show Holder"));
    EXPECT_FALSE(w.isEnabled("Default Milling Holder:"));
    for (int k = 1; k < 6; ++k) EXPECT_TRUE(w.isEnabled(kHolderLabels[k])) << kHolderLabels[k];
    w.press("Show Holder");
    EXPECT_TRUE(w.isEnabled("Default Milling Holder:"));
    EXPECT_TRUE(w.find(kMovesField)->isEnabled());
    w.choose("Display Tool Every:", "End of Operation");
    EXPECT_FALSE(w.find(kMovesField)->isEnabled());

    w.selectTree("Verification");
    w.press(kMethods[2]);
    w.selectTree("Verification/Tool Display");
    EXPECT_FALSE(w.isEnabled("Show Holder"));
    for (const char* label : kHolderLabels) EXPECT_FALSE(w.isEnabled(label)) << label;
  });
  EXPECT_EQ(r->verification.VerifyMode, 2);
  EXPECT_EQ(r->verification.ShowHolder, 1);
}

// Verify-only and the lock disable the drawing choices of both pages; the
// verify-only call also the animation slider.
TEST_F(Verify, DrawingChoicesFollowCallAndLock) {
  struct Case {
    bool verifyOnly, lock;
  } cases[] = {{false, false}, {false, true}, {true, false}};
  for (const Case& c : cases) {
    VerificationRecord v = verification();
    v.VerificationLock = c.lock;
    onVerification(v, c.verifyOnly, [&](Window& w) {
      const bool choosable = !c.verifyOnly && !c.lock;
      w.selectTree("Verification/Tool Display");
      for (const char* d : {"Solid", "Translucent", "Wireframe"}) EXPECT_EQ(w.isEnabled(d), choosable) << d;
      EXPECT_EQ(w.isEnabled("Animation Speed:"), !c.verifyOnly);
      w.selectTree("Verification/Stock/Fixture");
      for (const char* d : {"Solid", "Translucent", "Wireframe"}) EXPECT_EQ(w.isEnabled(d), choosable) << d;
    });
  }
}

// A holder file that does not exist is marked, not refused; relative paths
// are taken from the program folder.
TEST_F(Verify, MissingHolderFilesAreMarked) {
  std::ofstream(folder_ / "mill.KVCTL") << "holder";
  struct Case {
    const char* typed;
    bool missing;
  } cases[] = {{"", false}, {"mill.KVCTL", false}, {"gone.KVCTL", true}, {"/no/such/dir", true}};
  auto r = record();
  onPage(*r, "Verification/Tool Display", [&](Window& w) {
    for (const Case& c : cases) {
      w.type("Default OD Turning Holder:", c.typed);
      QWidget* field = w.find("Default OD Turning Holder:");
      EXPECT_EQ(field->property("kvauxMissingPath").toBool(), c.missing) << c.typed;
      EXPECT_EQ(field->toolTip(), c.missing ? "The file does not exist." : "") << c.typed;
    }
  });
  EXPECT_EQ(setting("VerifyOptions", "DefaultODTurnHolderInch"), "/no/such/dir");
}

// A number of moves outside 1-9999 keeps the user on the page.
TEST_F(Verify, MovesOutOfRangeAreRefused) {
  auto r = record();
  ui.expectMessage("WARNING", "Enter an integer between 1 and 9999.");
  onPage(*r, "Verification/Tool Display", [](Window& w) {
    w.type(kMovesField, "0");
    w.selectTree("Verification/Stock/Fixture");
    EXPECT_EQ(w.caption(), "Verification > Tool Display");
    w.type(kMovesField, "250");
  });
  EXPECT_EQ(r->verification.ToolDisplayNumMoves, 250);
}

}  // namespace
}  // namespace kvaux::test
