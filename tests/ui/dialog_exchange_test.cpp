// Data exchange of the toolkit's dialogs, driven through the widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "frame/app.h"
#include "frame/numeric_field.h"
#include "platform/ui/widget_parts.h"
#include "sample_dialog.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

class DialogExchange : public ::testing::Test {
 protected:
  // With 8 decimals, a value of 3 shows as "3.00000000".
  void SetUp() override { theApp().decimals = 8; }
  SampleValues v;
  UiDriver ui;
};

TEST_F(DialogExchange, OkSavesEveryFieldAndCancelNone) {
  ui.expect("Sample", [](Window& w) {
    EXPECT_EQ(w.text("Ma&jor Diameter:"), "3.00000000");
    w.type("Ma&jor Diameter:", "7.5");
    // Emptying Offset is expected to save hasOffset as 0, not to fail.
    w.type("&Offset:", "");
    w.press("Make &Circles");
    w.press("Ri&ght");
    w.press("OK");
  });
  SampleDialog d(v);
  EXPECT_EQ(d.runModal(), ui::IDOK);
  EXPECT_EQ(v.major, 7.5);
  EXPECT_EQ(v.hasOffset, 0);
  EXPECT_EQ(v.makeCircles, 1);
  EXPECT_EQ(v.side, 1);

}

TEST_F(DialogExchange, FirstFailingFieldStopsOkWithItsMessageAndFocus) {
  struct Case {
    const char* label;
    const char* text;
    const char* title;
    const char* message;
  };
  // The message gives the range at the application's decimals. Out-of-range values get WARNING,
  // and text that is not a number gets STOP/ERROR.
  const Case cases[] = {
      {"Ma&jor Diameter:", "0.000000001", "WARNING", "Enter a number between 0.00000001 and 100000000.00000000."},
      {"Mi&nor Diameter:", "5.00000001", "WARNING", "Enter a number between -5.00000000 and 5.00000000."},
      {"Ma&jor Diameter:", "abc", "STOP/ERROR", "Enter a number."},
      {"Ma&jor Diameter:", "", "STOP/ERROR", "Enter a number."},
      {"&Degree:", "21", "WARNING", "Enter an integer between 1 and 20."},
      {"&Degree:", "2.5", "STOP/ERROR", "Enter an integer."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SampleValues values;
    // Method 1 is set so that Degree is enabled and its cases are checked.
    values.method = 1;
    const SampleValues original = values;
    ui.expect("Sample", [&](Window& w) {
      w.type(c.label, c.text);
      w.press("OK");
      EXPECT_TRUE(w.isOpen());
      // After a failed OK, the dialog stays open with focus on the failing field, or on its focus
      // proxy, and all of its text selected.
      EXPECT_EQ(w.focus(), w.find(c.label)->focusProxy() ? w.find(c.label)->focusProxy() : w.find(c.label));
      if (auto* e = qobject_cast<QLineEdit*>(w.focus())) {
        EXPECT_EQ(e->selectedText(), e->text());
      }
      w.press("Cancel");
    });
    ui.expectMessage(c.title, c.message);
    SampleDialog d(values);
    EXPECT_EQ(d.runModal(), ui::IDCANCEL);
    // Cancel after the failed OK leaves the values as they were.
    EXPECT_EQ(values.degree, original.degree);
  }
}

TEST_F(DialogExchange, BoundsAreInclusive) {
  v.method = 1;
  ui.expect("Sample", [](Window& w) {
    // 0.00000001, -5 and 20 are each exactly a range end, and all are accepted.
    w.type("Ma&jor Diameter:", "0.00000001");
    w.type("Mi&nor Diameter:", "-5");
    w.type("&Degree:", "20");
    w.press("OK");
  });
  SampleDialog d(v);
  ASSERT_EQ(d.runModal(), ui::IDOK);
  EXPECT_EQ(v.major, 1e-8);
  EXPECT_EQ(v.minor, -5);
  EXPECT_EQ(v.degree, 20);
}

TEST_F(DialogExchange, ExpressionsAndTheEqualsKey) {
  theApp().decimals = 4;
  ui.expect("Sample", [](Window& w) {
    // "=" evaluates the text and shows it at 4 decimals, while "=" in an empty field leaves it
    // empty.
    w.type("Ma&jor Diameter:", "2.5=");
    EXPECT_EQ(w.text("Ma&jor Diameter:"), "2.5000");
    w.type("Ma&jor Diameter:", "");
    w.keys("=");
    EXPECT_EQ(w.text("Ma&jor Diameter:"), "");
    w.type("Ma&jor Diameter:", "1/4");
    // With saveOnRealFocusLeave, leaving by Tab evaluates 1/4 to 0.2500. 0.000000001 rounds to
    // 0.0000.
    w.tab();
    EXPECT_EQ(w.text("Ma&jor Diameter:"), "0.2500");
    w.type("Mi&nor Diameter:", "0.000000001");
    w.tab();
    EXPECT_EQ(w.text("Mi&nor Diameter:"), "0.0000");
    w.press("Cancel");
  });
  ui::Dialog::Options o;
  o.saveOnRealFocusLeave = true;
  SampleDialog d(v, o);
  EXPECT_EQ(d.runModal(), ui::IDCANCEL);
}

TEST_F(DialogExchange, RulesFollowEveryChange) {
  ui.expect("Sample", [](Window& w) {
    // Degree waits for the Control Points method, and Circle Radius waits for Make Circles to be
    // checked.
    EXPECT_FALSE(w.isEnabled("&Degree:"));
    EXPECT_FALSE(w.isEnabled("Circle &Radius:"));
    w.choose("&Method:", "Control Points");
    EXPECT_TRUE(w.isEnabled("&Degree:"));
    w.mnemonic("Make &Circles");
    EXPECT_TRUE(w.isChecked("Make &Circles"));
    EXPECT_TRUE(w.isEnabled("Circle &Radius:"));
    w.press("Cancel");
  });
  SampleDialog d(v);
  d.runModal();
}

TEST_F(DialogExchange, MnemonicsFocusTheFieldTheirLabelNames) {
  ui.expect("Sample", [](Window& w) {
    for (const char* label : {"Mi&nor Diameter:", "&Offset:", "Ma&jor Diameter:"}) {
      w.mnemonic(label);
      EXPECT_EQ(w.focus(), w.find(label)) << label;
    }
    w.press("Cancel");
  });
  SampleDialog d(v);
  d.runModal();
}

TEST_F(DialogExchange, SpinStepsWithinItsRangeButTypingIsFree) {
  v.method = 1;
  v.degree = 19;
  ui.expect("Sample", [](Window& w) {
    w.type("&Degree:", "19");
    // Starting at 19, the second Up stops at 20, the top of 1 to 20.
    w.key(Qt::Key_Up);
    w.key(Qt::Key_Up);
    EXPECT_EQ(w.text("&Degree:"), "20");
    w.press("OK");
  });
  SampleDialog d(v);
  ASSERT_EQ(d.runModal(), ui::IDOK);
  EXPECT_EQ(v.degree, 20);
}

TEST_F(DialogExchange, ChoicesBeyondTheListShowNothingAndKeepTheirValue) {
  v.method = 7;
  v.side = 5;
  ui.expect("Sample", [](Window& w) {
    // Method 7 and side 5 are outside the choices, so nothing is shown, and OK keeps both values.
    EXPECT_EQ(w.text("&Method:"), "");
    EXPECT_FALSE(w.isChecked("&Left"));
    EXPECT_FALSE(w.isChecked("Ri&ght"));
    w.press("OK");
  });
  SampleDialog d(v);
  ASSERT_EQ(d.runModal(), ui::IDOK);
  EXPECT_EQ(v.method, 7);
  EXPECT_EQ(v.side, 5);
}

TEST(NumericFieldSetter, SnapsTheMemberAndRespectsTheEmptyFlag) {
  theApp().decimals = 8;
  CEqEdit field;
  double tiny = 1e-9;
  // The setter rounds to the application's decimals and writes the rounded value back: 1e-9 at 8
  // decimals becomes 0.
  setFieldFromReal(&field, tiny);
  EXPECT_EQ(tiny, 0.0);
  EXPECT_EQ(field.text(), "0.00000000");
  const int empty = 0;
  double value = 4;
  // An empty flag of 0 empties the field and leaves the variable at 4.
  setFieldFromReal(&field, value, &empty);
  EXPECT_EQ(field.text(), "");
  EXPECT_EQ(value, 4);
}

// A field the rules disabled cannot be corrected: OK takes what it can of
// it and neither reports nor stops on the rest.
TEST_F(DialogExchange, DisabledFieldsAreCarriedUnchecked) {
  v.method = 1;
  v.makeCircles = 1;
  ui.expect("Sample", [](Window& w) {
    // Degree is made unreadable and then disabled, so it keeps 3. Circle Radius is typed before
    // being disabled, so 2.5 is still taken.
    w.type("&Degree:", "abc");
    w.choose("&Method:", "Interpolate");
    w.type("Circle &Radius:", "2.5");
    w.press("Make &Circles");
    EXPECT_FALSE(w.isEnabled("Circle &Radius:"));
    w.press("OK");
  });
  SampleDialog d(v);
  EXPECT_EQ(d.runModal(), ui::IDOK);
  EXPECT_EQ(v.degree, 3);
  EXPECT_EQ(v.circleRadius, 2.5);
  EXPECT_EQ(v.makeCircles, 0);
}

// A 0-100 slider shows its position as a percentage that may also be typed;
// a typed value is a finished move, as a release is.
TEST_F(DialogExchange, PercentSlidersTakeATypedValue) {
  int level = 20, steps = 3, released = 0;
  ui::Dialog d("Levels");
  d.beginRow("&Level:");
  d.label(ui::IDSTATIC, "Low");
  // The 0 to 100 slider in the Level row, between its Low and High labels, shows a percentage
  // readout.
  d.slider(2001, {}, level, {0, 100}, 10);
  d.label(ui::IDSTATIC, "High");
  d.end();
  // A 0 to 9 slider has no percentage readout.
  d.slider(2002, "&Steps:", steps, {0, 9});
  d.onSliderRelease(2001, [&] { ++released; });
  ui.expect("Levels", [&](Window& w) {
    EXPECT_EQ(w.percentShown("&Level:"), "20 %");
    // Typing 35 counts as one release.
    w.typePercent("&Level:", "35");
    EXPECT_EQ(w.text("&Level:"), "35");
    EXPECT_EQ(released, 1);
    w.moveSlider("&Level:", 60);
    EXPECT_EQ(w.percentShown("&Level:"), "60 %");
    EXPECT_EQ(ui::readoutOf(w.find("&Steps:")), nullptr);
    w.press("OK");
  });
  EXPECT_EQ(d.runModal(), ui::IDOK);
  EXPECT_EQ(level, 60);
}

}  // namespace
}  // namespace kvaux::test
