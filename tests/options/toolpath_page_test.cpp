// Display > Toolpath: the "CutDisplay" bit set, the animation slider (also
// from the keyboard), the trailing length and the keys that come from other
// sections and files on Reset Defaults.
#include "options_fixture.h"

namespace kvaux::test {
namespace {

const char* const kTools[] = {"No", "Yes", "2D Circles", "With Holder"};
const char* const kModes[] = {"During cutting", "Upon redraw", "Off"};

class Toolpath : public OptionsTest {
 protected:
  std::unique_ptr<OptionsRecord> record() const {
    auto r = validRecord(patternRecord());
    r->toolpath = OptionsToolpathDisplay{1, 0, 0, 0, 1, 3, 0, 1, 1, 55};
    return r;
  }

  void onPage(OptionsRecord& r, const std::function<void(Window&)>& act, const char* button = "OK") {
    OptionsTest::onPage(r, "Display/Toolpath", act, button);
  }
};

// Reset Defaults takes "CutDisplay" and "ToolWait" from the NC section of
// the Defaults file and the three switches from the NC defaults file.
TEST_F(Toolpath, CutDisplayBitsReadAsTheirChoices) {
  struct Case {
    int bits;
    const char* tool;
    const char* mode;
    bool normal, alternate, rapids;
  } cases[] = {
      {0, "No", "During cutting", false, false, true},
      {8, "Yes", "During cutting", false, false, true},
      {8 + 16 + 128, "2D Circles", "During cutting", false, false, true},  // 16 before 128
      {8 + 128 + 2, "With Holder", "Upon redraw", false, false, true},
      {4 + 1 + 32 + 64, "No", "Off", true, true, false},
  };
  writeNcDefaults("[Settings]\nCommitDontAsk=1\nPostAsk=0\nShowSlices=7\n");
  for (const Case& c : cases) {
    writeDefaults("[DefaultSystemParameter]\nUnits=Inch\n[DefaultNCParameter]\nToolWait=2\nCutDisplay=" +
                  std::to_string(c.bits) + "\n");
    auto r = record();
    onPage(*r, [&](Window& w) {
      w.press("&Reset Defaults");
      EXPECT_EQ(w.text("Display Tool:"), c.tool) << c.bits;
      EXPECT_EQ(w.text("Tool Display Mode:"), c.mode) << c.bits;
      EXPECT_EQ(w.isChecked("Normal Vector Display"), c.normal) << c.bits;
      EXPECT_EQ(w.isChecked("Alternate Toolpath Colors"), c.alternate) << c.bits;
      EXPECT_EQ(w.isChecked("Draw Rapid Moves"), c.rapids) << c.bits;
      EXPECT_TRUE(w.isChecked("Don't ask to accept or reject toolpaths. Keep all toolpaths."));
      EXPECT_FALSE(w.isChecked("During posting, display a warning if file already exists."));
      EXPECT_FALSE(w.isChecked("Show Slices During Toolpath Generation"));
    });
    EXPECT_EQ(r->toolpath.toolWait, 2);
    EXPECT_EQ(setting("DefaultNCParameter", "CutDisplay"), std::to_string(c.bits & ~(c.bits & 16 ? 128 : 0)))
        << c.bits;
    EXPECT_EQ(setting("DefaultDisplayParameter", "ToolWait"), "2");
  }
}

TEST_F(Toolpath, ChoicesAreWrittenAsBitsAndTheSliderFromTheKeyboard) {
  struct Case {
    int tool;
    int mode;
    const char* written;
  } cases[] = {{0, 0, "0"}, {1, 1, "10"}, {2, 2, "28"}, {3, 0, "136"}};
  for (const Case& c : cases) {
    auto r = record();
    onPage(*r, [&](Window& w) {
      EXPECT_EQ(w.text("Animation Speed:"), "6");  // 9 - tool wait 3
      w.choose("Display Tool:", kTools[c.tool]);
      w.choose("Tool Display Mode:", kModes[c.mode]);
      w.moveSlider("Animation Speed:", 8);
    });
    EXPECT_EQ(r->toolpath.displayTool, c.tool);
    EXPECT_EQ(r->toolpath.toolDisplayMode, c.mode);
    EXPECT_EQ(r->toolpath.toolWait, 1);
    EXPECT_EQ(setting("DefaultNCParameter", "CutDisplay"), c.written);
    EXPECT_EQ(setting("DefaultDisplayParameter", "ToolWait"), "1");
    EXPECT_EQ(setting("DefaultNCParameter", "ToolWait"), "<missing>");
  }
  // A page left as it was writes nothing.
  writeSettings("");
  auto r = record();
  onPage(*r, [](Window&) {});
  EXPECT_EQ(settingsText(), "");
  EXPECT_EQ(r->toolpath.trailingPercent, 10);  // the Settings file's default reaches the record
}

// The trailing length is written when it changed from its start and lies
// within 1-99; outside that range the page refuses it.
TEST_F(Toolpath, TrailingLengthIsWrittenOnlyWhenChangedAndInRange) {
  writeSettings("[DefaultNCParameter]\nTrailingPathPercent=40\n");
  auto r = record();
  ui.expectMessage("WARNING", "Enter an integer between 1 and 99.");
  onPage(*r, [](Window& w) {
    EXPECT_EQ(w.text("Trailing Path Length:"), "40");
    w.type("Trailing Path Length:", "100");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.type("Trailing Path Length:", "25");
  });
  EXPECT_EQ(r->toolpath.trailingPercent, 25);
  EXPECT_EQ(setting("DefaultNCParameter", "TrailingPathPercent"), "25");
  EXPECT_EQ(setting("DefaultNCParameter", "CutDisplay"), "<missing>");  // nothing else changed
}

TEST_F(Toolpath, CancelKeepsRecordAndFile) {
  auto r = record();
  auto before = *r;
  onPage(*r, [](Window& w) {
    w.choose("Display Tool:", "With Holder");
    w.moveSlider("Animation Speed:", 0);
  }, "Cancel");
  EXPECT_TRUE(differingBytes(&before, r.get(), sizeof before).empty());
  EXPECT_EQ(settingsText(), "");
}

}  // namespace
}  // namespace kvaux::test
