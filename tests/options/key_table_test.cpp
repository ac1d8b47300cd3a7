// The key table on its own: formats, unit pairs, defaults by the file read,
// scaling on reset, the restart snapshot, and one write per commit.
#include "frame/app.h"
#include "frame/settings.h"
#include "options/key_table.h"
#include "options_fixture.h"

namespace kvaux::test {
namespace {

using options::Key;
using options::KeyTable;
using options::Source;
using options::When;

struct Values {
  int count = 0;
  int flag = 0;
  int index = 0;
  double length = 0;
  double width = 0, height = 0;
  QString name;
};

const char* kSection = "DefaultTestParameter";

KeyTable<Values> table() {
  return {
      options::intKey(kSection, "Count", &Values::count, "5"),
      options::flagKey(kSection, "Flag", &Values::flag, "1"),
      options::intKey(kSection, "View", &Values::index, "1").plus(1),
      options::realKey(kSection, "LengthInch", &Values::length, "0.2").unitsPair("LengthMetric").metric("5.0")
          .scaledOnReset(),
      options::realPairKey(kSection, "Size", &Values::width, &Values::height, "10.0 7.5", "%f %f")
          .metric("260 195").scaledOnReset().written(When::Leave),
      options::textKey(kSection, "Name", &Values::name).written(When::Restart),
  };
}

using KeyTableTest = OptionsTest;

TEST_F(KeyTableTest, EachKeyIsWrittenInItsFormatAndReadBack) {
  Values v{7, 1, 2, 0.125, 12.5, 8, QStringLiteral("Ébauche")};
  const KeyTable<Values> keys = table();
  keys.write(v, When::Save);
  keys.write(v, When::Leave);
  keys.write(v, When::Restart);
  EXPECT_EQ(setting(kSection, "Count"), "7");
  EXPECT_EQ(setting(kSection, "Flag"), "1");
  EXPECT_EQ(setting(kSection, "View"), "3");
  EXPECT_EQ(setting(kSection, "LengthInch"), "0.125000");
  EXPECT_EQ(setting(kSection, "Size"), "12.500000 8.000000");
  EXPECT_EQ(setting(kSection, "Name"), "Ébauche");
  Values back;
  keys.read(back, Source::Settings);
  EXPECT_EQ(back.count, 7);
  EXPECT_EQ(back.flag, 1);
  EXPECT_EQ(back.index, 2);
  EXPECT_EQ(back.length, 0.125);
  EXPECT_EQ(back.width, 12.5);
  EXPECT_EQ(back.height, 8);
  EXPECT_EQ(back.name, v.name);
}

TEST_F(KeyTableTest, MetricUnitsUseTheMetricKeyAndDefault) {
  units(1, 1);
  Values v;
  table().read(v, Source::Settings);
  EXPECT_EQ(v.length, 5.0);
  EXPECT_EQ(v.width, 260);
  v.length = 3;
  table().write(v, When::Save);
  EXPECT_EQ(setting(kSection, "LengthMetric"), "3.000000");
  EXPECT_EQ(setting(kSection, "LengthInch"), "<missing>");
}

// Reset reads the Defaults file with the defaults of its own units and
// scales lengths by the Defaults unit factor.
TEST_F(KeyTableTest, ResetScalesFromTheDefaultsFileUnits) {
  units(1, 0);
  settings::state().defaultsUnitFactor = 25.4;
  Values v;
  table().read(v, Source::Defaults);
  EXPECT_DOUBLE_EQ(v.length, 0.2 * 25.4);  // the inch default, scaled
  EXPECT_DOUBLE_EQ(v.width, 254);
  EXPECT_EQ(v.count, 5);  // not a length
}

TEST_F(KeyTableTest, UnreadableValuesKeepTheMemberAndFlagsNeedExactlyOne) {
  writeSettings("[DefaultTestParameter]\nCount=abc\nFlag=2\nLengthInch=x\nSize=3\n");
  Values v{9, 1, 0, 4, 1, 2, {}};
  table().read(v, Source::Settings);
  EXPECT_EQ(v.count, 9);
  EXPECT_EQ(v.flag, 0);
  EXPECT_EQ(v.length, 4);
  EXPECT_EQ(v.width, 1);
}

TEST_F(KeyTableTest, TheRestartSnapshotCopiesOnlyRestartKeys) {
  Values start{1, 0, 0, 1, 1, 1, QStringLiteral("before")};
  Values now{2, 1, 0, 2, 2, 2, QStringLiteral("after")};
  const KeyTable<Values> keys = table();
  EXPECT_TRUE(keys.differ(now, start, When::Restart));
  keys.copy(start, now, When::Restart);
  EXPECT_EQ(now.name, "before");
  EXPECT_EQ(now.count, 2);
  EXPECT_FALSE(keys.differ(now, start, When::Restart));
}

// Keys written at one time go in table order; the others stay unwritten.
TEST_F(KeyTableTest, ACommitWritesItsKeysInTableOrder) {
  writeSettings("[Other]\nA=1\n");
  table().write(Values{}, When::Save);
  const std::string text = settingsText();
  EXPECT_NE(text.find("Count=0\nFlag=0\nView=1\nLengthInch=0.000000\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Size="), std::string::npos);
  EXPECT_EQ(text.rfind("[Other]\nA=1\n", 0), 0u);
}

// A list key keeps its first entries: written apart by one blank, read as
// far as the numbers scan, the entries after them left as they were.
TEST_F(KeyTableTest, AListKeyCoversItsFirstEntries) {
  struct List {
    std::vector<int> entries;
  };
  const KeyTable<List> keys{options::intListKey(kSection, "Offsets", &List::entries, 3, "1 2 3")};
  List v{{7, -8, 9, 10}};
  keys.write(v, When::Save);
  EXPECT_EQ(setting(kSection, "Offsets"), "7 -8 9");
  struct Case {
    const char* stored;
    std::vector<int> read;
  } cases[] = {{"4 5", {4, 5, 0, 0}}, {"4 x 6", {4, 0, 0, 0}}, {nullptr, {1, 2, 3, 0}}};
  for (const Case& c : cases) {
    writeSettings(c.stored ? std::string("[DefaultTestParameter]\nOffsets=") + c.stored + "\n" : "");
    List back{{0, 0, 0, 0}};
    keys.read(back, Source::Settings);
    EXPECT_EQ(back.entries, c.read) << (c.stored ? c.stored : "missing");
  }
  List shorter;  // fewer entries than the key covers
  keys.read(shorter, Source::Settings);
  EXPECT_EQ(shorter.entries, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace kvaux::test
