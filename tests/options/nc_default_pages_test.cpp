// NC Defaults > "Operation Manager" and "Work Offset": their areas of the
// record, the NC defaults file's switches read on Reset Defaults only, and
// the offsets of the host's views.
#include "options_fixture.h"

namespace kvaux::test {
namespace {

const char* const kComments[] = {"Show Tool Number with Operation Name",
                                 "Show CView Number with Operation Name",
                                 "Show Machine Datum Number with Setup Section Name",
                                 "Show Tool Description with Operation Name",
                                 "Show Machine Datum Description with Setup Section Name",
                                 "Show CView Description with Operation Name"};

using NcDefaultPages = OptionsTest;

OptionsWorkOffsetView view(int number, const char* name, int offset) {
  OptionsWorkOffsetView v;
  std::memset(&v, 0x5A, sizeof v);
  v.viewNumber = number;
  std::memset(v.viewName, 0, sizeof v.viewName);
  std::strncpy(v.viewName, name, sizeof v.viewName);
  v.workOffset = offset;
  return v;
}

// The six values round trip untouched; the boxes are the record's values
// and the comment bits.
TEST_F(NcDefaultPages, OperationManagerLoadsAndStoresItsArea) {
  auto r = validRecord(patternRecord());
  r->operationsManager = {1, 0, 1, 5, 0, 1};
  const OptionsRecord before = *r;
  onPage(*r, "NC Defaults/Operation Manager", [](Window& w) {
    EXPECT_TRUE(w.isChecked("Close Operations Manager on Show Toolpath"));
    EXPECT_FALSE(w.isChecked("Close Operations Manager on Backplot Toolpath"));
    for (int bit = 0; bit < 6; ++bit) EXPECT_EQ(w.isChecked(kComments[bit]), bit == 0 || bit == 2) << kComments[bit];
  });
  EXPECT_TRUE(differingBytes(&before, r.get(), sizeof before).empty());

  onPage(*r, "NC Defaults/Operation Manager", [](Window& w) {
    w.press(kComments[5]);
    w.press(kComments[0]);
    w.press("Require Acknowledgement to Update Operations");
  });
  const OptionsOperationsManager expected{1, 0, 1, 36, 1, 1};
  EXPECT_EQ(std::memcmp(&r->operationsManager, &expected, sizeof expected), 0);
  EXPECT_EQ(settingsText(), "");  // its values go to the host only
}

// Reset Defaults reads the NC defaults file's "Settings"; a flag counts only
// as 1.
TEST_F(NcDefaultPages, OperationManagerResetReadsTheNcDefaultsFile) {
  struct Case {
    const char* file;
    OptionsOperationsManager expected;
  } cases[] = {
      {"", {1, 1, 0, 1, 1, 1}},
      {"[Settings]\nCloseOnShow=0\nCloseOnBackplot=2\nCloseOnHide=1\nCommentWithToolCViewRef=5\n"
       "RequireAckUpdate=0\nRequireAckRegen=1\n",
       {0, 0, 1, 5, 0, 1}},
  };
  for (const Case& c : cases) {
    writeNcDefaults(c.file);
    auto r = validRecord(patternRecord());
    r->operationsManager = {0, 0, 0, 0, 0, 0};
    onPage(*r, "NC Defaults/Operation Manager", [](Window& w) { w.press("&Reset Defaults"); });
    EXPECT_EQ(std::memcmp(&r->operationsManager, &c.expected, sizeof c.expected), 0) << c.file;
    EXPECT_EQ(settingsText(), "");
  }
}

// Three views: the combo lists them, each keeps its own offset, the host's
// list receives them and the Settings file the first eight, the entries
// past the views as the file held them.
TEST_F(NcDefaultPages, WorkOffsetEditsEachViewsOffset) {
  writeSettings("[DefaultSystemParameter]\nCViewWorkOffset=9 9 9 14 15 16 17 18\n");
  OptionsWorkOffsetView views[3] = {view(1, "Top", 54), view(2, "Front", 55), view(7, "Iso", 0)};
  const OptionsWorkOffsetView untouched[3] = {views[0], views[1], views[2]};
  auto r = validRecord(patternRecord());
  r->workOffset = {1, views, 3};
  onPage(*r, "NC Defaults/Work Offset", [](Window& w) {
    EXPECT_EQ(w.rows("View:"), (QStringList{"1   Top", "2   Front", "7   Iso"}));
    EXPECT_EQ(w.text("View:"), "1   Top");
    EXPECT_EQ(w.text("Work Offset:"), "54");
    EXPECT_TRUE(w.isChecked("Use Associated Work Offset When Changing Cviews"));
    w.choose("View:", "2   Front");
    EXPECT_EQ(w.text("Work Offset:"), "55");
    w.type("Work Offset:", "57");
    w.choose("View:", "7   Iso");
    w.type("Work Offset:", "59");
    w.choose("View:", "2   Front");
    EXPECT_EQ(w.text("Work Offset:"), "57");
    w.press("Use Associated Work Offset When Changing Cviews");
  });
  EXPECT_EQ(views[0].workOffset, 54);
  EXPECT_EQ(views[1].workOffset, 57);
  EXPECT_EQ(views[2].workOffset, 59);
  for (int i = 0; i < 3; ++i) {
    OptionsWorkOffsetView v = views[i];
    v.workOffset = untouched[i].workOffset;
    EXPECT_EQ(std::memcmp(&v, &untouched[i], sizeof v), 0) << "view " << i;
  }
  EXPECT_EQ(r->workOffset.useAssociatedWorkOffset, 0);
  EXPECT_EQ(setting("DefaultSystemParameter", "CViewWorkOffset"), "54 57 59 14 15 16 17 18");
}

// Reset takes the offsets from the Defaults file and the switch from the
// NC defaults file, shows the first view and counts as a change.
TEST_F(NcDefaultPages, WorkOffsetResetReadsBothFiles) {
  writeDefaults("[DefaultSystemParameter]\nUnits=Inch\nCViewWorkOffset=54 55 56 57 58 59 60 61\n");
  writeNcDefaults("[Settings]\nUseAssociatedWorkOffset=1\n");
  OptionsWorkOffsetView views[2] = {view(1, "Top", 3), view(2, "Front", 4)};
  auto r = validRecord(patternRecord());
  r->workOffset = {0, views, 2};
  onPage(*r, "NC Defaults/Work Offset", [](Window& w) {
    w.choose("View:", "2   Front");
    w.press("&Reset Defaults");
    EXPECT_EQ(w.text("View:"), "1   Top");
    EXPECT_EQ(w.text("Work Offset:"), "54");
  });
  EXPECT_EQ(views[0].workOffset, 54);
  EXPECT_EQ(views[1].workOffset, 55);
  EXPECT_EQ(r->workOffset.useAssociatedWorkOffset, 1);
  EXPECT_EQ(setting("DefaultSystemParameter", "CViewWorkOffset"), "54 55 56 57 58 59 60 61");
  EXPECT_EQ(setting("Settings", "UseAssociatedWorkOffset"), "<missing>");
}

// A null list or a count of 0 or less is no view at all; a name that fills
// its 32 bytes ends there.
TEST_F(NcDefaultPages, WorkOffsetViewListEdges) {
  OptionsWorkOffsetView one = view(3, "", 5);
  std::memset(one.viewName, 'N', sizeof one.viewName);  // no terminator
  struct Case {
    OptionsWorkOffsetView* views;
    int32_t count;
    QStringList rows;
  } cases[] = {
      {nullptr, 3, {}},
      {&one, 0, {}},
      {&one, -2, {}},
      {&one, 1, {QStringLiteral("3   ") + QString(32, QLatin1Char('N'))}},
  };
  for (const Case& c : cases) {
    auto r = validRecord(patternRecord());
    r->workOffset = {0, c.views, c.count};
    onPage(*r, "NC Defaults/Work Offset", [&](Window& w) {
      EXPECT_EQ(w.rows("View:"), c.rows);
      EXPECT_EQ(w.isEnabled("Work Offset:"), !c.rows.isEmpty());
    });
    EXPECT_EQ(r->workOffset.views, c.views);
    EXPECT_EQ(r->workOffset.viewCount, c.count);
    EXPECT_EQ(one.workOffset, 5);
  }
}

}  // namespace
}  // namespace kvaux::test
