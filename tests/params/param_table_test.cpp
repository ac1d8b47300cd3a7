// Every parameter dialog, through its export: caption and labels, null
// pointers, Cancel after editing, and OK with one edit.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "frame/app.h"
#include "param_members.h"

namespace kvaux::test {
namespace {

// Changes every control the user can reach without leaving a field, so no
// field is judged before Cancel.
void editEverything(Window& w) {
  // Controls are collected from the whole dialog window, including those inside tabs or group
  // boxes.
  QWidget* window = w.widget();
  // A control counts only when it is enabled and visible relative to the dialog window, so
  // greyed-out fields and fields on hidden pages keep their passed values.
  const auto reachable = [window](QWidget* c) { return c->isEnabled() && c->isVisibleTo(window); };
  for (auto* e : window->findChildren<QLineEdit*>())
    if (reachable(e)) e->setText(QStringLiteral("7"));
  for (auto* c : window->findChildren<QCheckBox*>())
    if (reachable(c)) c->click();
  // Advances each combo box by one entry and wraps: a two-entry box at index 1 goes to 0. Empty
  // boxes are skipped, so the modulo never divides by zero.
  for (auto* c : window->findChildren<QComboBox*>())
    if (reachable(c) && c->count() > 0) c->setCurrentIndex((c->currentIndex() + 1) % c->count());
  // Only an unchecked radio button is clicked, so each reachable group ends up on a choice other
  // than the one it started with.
  for (auto* r : window->findChildren<QRadioButton*>())
    if (reachable(r) && !r->isChecked()) r->click();
}

class ParamTable : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override { theApp().decimals = 8; }
  const Member& member() const { return members()[GetParam()]; }
  // Starts from the Args default constructor and applies the member's seed only when the member
  // has one.
  Args seeded() const {
    Args a;
    if (member().seed) member().seed(a);
    return a;
  }
};

// A first run cancels the dialog and counts the pointers the export asks for. Each rerun then
// nulls one of those pointers and must return 0, open no window, and leave the storage byte for
// byte as it was.
TEST_P(ParamTable, NullRequiredPointerShowsNothing) {
  Args a = seeded();
  int pointers = 0;
  {
    UiDriver ui;
    ui.expect(member().caption, [](Window& w) { w.press("Cancel"); });
    Call probe{a};
    member().call(probe);
    pointers = probe.pointers;
  }
  // A member that requests no pointers would leave the loop with nothing to check, so a count of
  // zero fails here.
  ASSERT_GT(pointers, 0);
  for (int i = 0; i < pointers; ++i) {
    UiDriver ui;  // fails on any window
    const Args before = a;
    Call c{a, i};
    EXPECT_EQ(member().call(c), 0) << "pointer " << i;
    // Args compares by memcmp over the whole struct, so any byte written into the loose values or
    // the record counts as a change.
    EXPECT_TRUE(a == before);
  }
}

TEST_P(ParamTable, CancelAfterEditingLeavesEveryValueAsPassed) {
  Args a = seeded();
  const Args before = a;
  UiDriver ui;
  ui.expect(member().caption, [this](Window& w) {
    EXPECT_EQ(w.caption(), member().caption);
    EXPECT_EQ(shownLabels(w), member().labels);
    editEverything(w);
    w.press("Cancel");
  });
  Call c{a};
  // The value returned on Cancel is set per member, through cancelResult, and is not fixed at 0.
  EXPECT_EQ(member().call(c), member().cancelResult);
  EXPECT_TRUE(a == before);
}

TEST_P(ParamTable, OkReturnsTheValuesShown) {
  Args a = seeded();
  UiDriver ui;
  ui.expect(member().caption, [this](Window& w) {
    member().edit(w);
    w.press("OK");
  });
  Call c{a};
  EXPECT_EQ(member().call(c), 1);
  // The member's own check decides whether the stored values match the edit its script made.
  member().afterOk(a);
}

// Builds the test name from the index and the letters and digits of the caption. A caption "Line
// Width..." at index 3 gives "3_LineWidth".
std::string memberName(const ::testing::TestParamInfo<size_t>& info) {
  std::string name = std::to_string(info.param) + "_";
  for (char ch : std::string(members()[info.param].caption))
    if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
  return name;
}

// The range is half-open, so there is one instance per member, from index 0 to size() - 1.
INSTANTIATE_TEST_SUITE_P(AllMembers, ParamTable, ::testing::Range<size_t>(0, members().size()), memberName);

}  // namespace
}  // namespace kvaux::test
