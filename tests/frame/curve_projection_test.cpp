/*
 * Writes INI text to temporary files and checks how CurveProjectionParams reads and writes its
 * three keys. ScopedActiveTranslatorState decides which flag ShouldUseMaxNumPoints answers: the
 * host flag normally, and the translators flag while a scope is alive.
 */
#include <gtest/gtest.h>

#include <kvaux/kvaux.hpp>

#include <cstdio>
#include <fstream>

namespace {

// Returns the full path under gtest's temporary folder, replacing any file of that name.
std::string writeIni(const std::string& name, const std::string& body) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path) << body;
  return path;
}

TEST(CurveProjection, ReadsKeysWithIntegerRules) {
  struct Case {
    const char* body;
    uint32_t max;
    bool byHost;
    bool byTranslators;
  };
  // An empty file keeps the defaults: 16384 points, host flag off, translators flag on. A maximum
  // that is not a number reads as 0. Section and key names match in any case, spaces around "="
  // are allowed, and CRLF line ends are accepted.
  const Case cases[] = {
      {"", 16384, false, true},
      {"[DefaultSystemParameter]\nCurveProjectionMaxNumPoints=abc\n", 0, false, true},
      {"[defaultsystemparameter]\r\ncurveprojectionmaxnumpoints = 500\r\nCurveProjectionMaxUsedByKelvane=1\r\n"
       "CurveProjectionMaxUsedByTranslators=0\r\n",
       500, true, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    CurveProjectionParams p;
    // Each case uses its own file, so no case reads what an earlier one wrote.
    p.ReadFromIni(writeIni("curve" + std::to_string(n++) + ".ini", c.body));
    EXPECT_EQ(p.GetMaxNumPoints(), c.max);
    EXPECT_EQ(p.ShouldUseMaxNumPoints(), c.byHost);
    ScopedActiveTranslatorState translating;
    EXPECT_EQ(p.ShouldUseMaxNumPoints(), c.byTranslators);
  }
}

TEST(CurveProjection, WritesWhatItReadsBack) {
  const std::string path = writeIni("curve_round.ini", "[DefaultSystemParameter]\nCurveProjectionMaxNumPoints=77\n");
  CurveProjectionParams p;
  p.ReadFromIni(path);
  p.WriteToIni(path);
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // Writing emits all three keys in a fixed order, with the two flags the file did not set at
  // their defaults.
  EXPECT_EQ(text,
            "[DefaultSystemParameter]\nCurveProjectionMaxNumPoints=77\nCurveProjectionMaxUsedByKelvane=0\n"
            "CurveProjectionMaxUsedByTranslators=1\n");
}

// Nesting is not counted: the inner scope's destructor clears the flag while the outer scope still
// lives.
TEST(TranslatorState, IsAFlagNotACount) {
  EXPECT_FALSE(ScopedActiveTranslatorState::IsTranslatorStateActive());
  {
    ScopedActiveTranslatorState outer;
    {
      ScopedActiveTranslatorState inner;
      EXPECT_TRUE(ScopedActiveTranslatorState::IsTranslatorStateActive());
    }
    EXPECT_FALSE(ScopedActiveTranslatorState::IsTranslatorStateActive());
  }
  EXPECT_FALSE(ScopedActiveTranslatorState::IsTranslatorStateActive());
}

}  // namespace
