// "Select Configuration": which configurations start checked, how clicks and
// Space toggle them, and what OK and Cancel hand back.
#include <gtest/gtest.h>

#include <kvaux/kvaux.hpp>

#include <functional>

#include "ui_driver.h"

namespace kvaux::test {
namespace {

// The list's label, matched exactly as the dialog shows it.
const QString kList = "&Select Configuraiton to Open:";

// One scenario: the names and active name passed in, the script run in the dialog, and the
// positions expected back.
struct ConfigCase {
  const char* what;
  std::vector<std::u16string> names;
  std::u16string active;
  std::function<void(Window&)> act;
  std::vector<int32_t> chosen;
};

TEST(ConfigList, OkHandsBackTheCheckedPositions) {
  const std::vector<std::u16string> three{u"Default", u"Machined", u"Cast"};
  const auto none = [](Window&) {};
  // A row starts checked when its name equals the active name code unit for code unit. So
  // "machined" checks nothing, only the precomposed "Café" matches, and every duplicate of the
  // active name is checked.
  const ConfigCase cases[] = {
      {"the active one starts checked", three, u"Machined", none, {1}},
      {"letter case matters", three, u"machined", none, {}},
      {"code units matter, not how the text looks", {u"Caf\u00e9", u"Cafe\u0301"}, u"Caf\u00e9", none, {0}},
      {"every duplicate of the active name", {u"A", u"B", u"A"}, u"A", none, {0, 2}},
      {"an empty list", {}, u"Default", none, {}},
      {"a click checks a row", three, u"Machined", [](Window& w) { w.clickRow(kList, 2); }, {1, 2}},
      {"a click unchecks a row", three, u"Machined", [](Window& w) { w.clickRow(kList, 1); }, {}},
      {"two clicks leave a row as it was", three, u"Machined",
       [](Window& w) {
         w.clickRow(kList, 0);
         w.clickRow(kList, 0);
       },
       {1}},
      {"Space toggles the focused row", three, u"Machined",
       [](Window& w) {
         w.clickRow(kList, 0);  // checks row 0 and focuses it
         w.key(Qt::Key_Space);  // unchecks it again
         w.key(Qt::Key_Down);
         w.key(Qt::Key_Space);  // unchecks row 1
         w.key(Qt::Key_Down);
         w.key(Qt::Key_Space);  // checks row 2
       },
       {2}},
  };
  for (const ConfigCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The vector starts non-empty, so an empty result shows that OK replaces its contents rather
    // than appending.
    std::vector<int32_t> chosen{7, 8};
    // A driver per case, so each destructor checks that case's window appeared and closed.
    UiDriver ui;
    ui.expect("Select Configuration", [&](Window& w) {
      c.act(w);
      w.press("OK");
    });
    // The result lists the checked rows by position.
    EXPECT_EQ(KVAux_GetConfigList(&c.names, &chosen, c.active), 1);
    EXPECT_EQ(chosen, c.chosen);
  }
}

TEST(ConfigList, CancelLeavesTheOutputAsItWas) {
  const std::vector<std::u16string> names{u"Default", u"Machined"};
  std::vector<int32_t> chosen{5, 6};
  UiDriver ui;
  ui.expect("Select Configuration", [](Window& w) {
    w.clickRow(kList, 0);
    w.press("Cancel");
  });
  // Cancel still returns 1 but writes nothing into chosen.
  EXPECT_EQ(KVAux_GetConfigList(&names, &chosen, u"Default"), 1);
  EXPECT_EQ(chosen, (std::vector<int32_t>{5, 6}));
}

TEST(ConfigList, NullContainersShowNothing) {
  const std::vector<std::u16string> names{u"Default"};
  std::vector<int32_t> chosen{3};
  UiDriver ui;  // any window would fail the test
  // Either null container returns 0, opens no window and leaves chosen as it was.
  EXPECT_EQ(KVAux_GetConfigList(nullptr, &chosen, u"Default"), 0);
  EXPECT_EQ(KVAux_GetConfigList(&names, nullptr, u"Default"), 0);
  EXPECT_EQ(chosen, std::vector<int32_t>{3});
}

}  // namespace
}  // namespace kvaux::test
