/*
 * Tests reading from a settings file laid out as Windows programs leave it: single lookups,
 * copying into a bounded buffer, parsing integers, listing sections and their entries, and reading
 * files that are missing or not regular files. The cases fix the reader's rules. Names match
 * ignoring case and surrounding blanks, the first of duplicate keys or sections wins, and only a
 * value wrapped in a matching pair of quotes is unquoted. ProfileRead writes kWindowsFile into a
 * fresh KELVANE.INI before each case.
 */
#include "platform/profile.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kvaux::profile {
namespace {

using test::TempFolder;
using test::writeFile;

// A file as Windows programs and editors leave it: CRLF, names in any case,
// blanks, quotes, comments, duplicates.
constexpr const char* kWindowsFile =
    "; Kelvane settings\r\n"
    "[DefaultSystemParameter]\r\n"
    "Units = Metric \r\n"
    "  CurveProjectionMaxNumPoints=4096\r\n"
    "Title=\"  quoted value  \"\r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    ";Commented=1\r\n"
    "Units=Inch\r\n"
    "Empty=\r\n"
    "\r\n"
    "[ defaultpath ]\r\n"
    "NCDefaultPath=C:\\Kelvane\\NCDEFAULT\r\n"
    "[DEFAULTSYSTEMPARAMETER]\r\n"
    "Hidden=1\r\n";

class ProfileRead : public ::testing::Test {
 protected:
  void SetUp() override { writeFile(file, kWindowsFile); }
  TempFolder folder;
  // The initializer calls folder.file, so folder has to stay declared before file.
  std::string file = folder.file("KELVANE.INI");
};

TEST_F(ProfileRead, FindsValuesAsWindowsDoes) {
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"DefaultSystemParameter", "Units", "Metric"},  // first duplicate wins
      {"defaultsystemparameter", "UNITS", "Metric"},
      {"  DefaultSystemParameter ", " Units ", "Metric"},
      {"DefaultSystemParameter", "CurveProjectionMaxNumPoints", "4096"},
      {"DefaultSystemParameter", "Title", "  quoted value  "},
      {"DefaultSystemParameter", "Single", "x"},
      {"DefaultSystemParameter", "Half", "\"open"},
      {"DefaultSystemParameter", "Empty", ""},
      {"DefaultSystemParameter", "Commented", "dflt"},
      {"DefaultSystemParameter", "Hidden", "dflt"},  // in a shadowed duplicate section
      {"DefaultPath", "NCDefaultPath", "C:\\Kelvane\\NCDEFAULT"},
      {"DefaultPath", "Missing", "dflt"},
      {"NoSuchSection", "Units", "dflt"},
  };
  // Units resolves to "Metric" even though "Units=Inch" comes later. Hidden exists only in the
  // second, shadowed [DEFAULTSYSTEMPARAMETER] section, so it reads as the default. Title keeps the
  // blanks inside its quotes, and Half's unmatched quote is left in place.
  for (const auto& c : cases)
    EXPECT_EQ(readString(file, c.section, c.key, "dflt"), c.expected) << c.section << "/" << c.key;
}

TEST_F(ProfileRead, CopiesIntoBoundedBuffer) {
  char buf[5] = {'#', '#', '#', '#', '#'};
  // A 5-byte buffer holds 4 characters and the NUL, so "Metric" is cut to "Metr" and the call
  // returns 4.
  EXPECT_EQ(readString(file, "DefaultSystemParameter", "Units", "", buf, 5), 4u);
  EXPECT_STREQ(buf, "Metr");
  EXPECT_EQ(readString(file, "DefaultSystemParameter", "Units", "", buf, 1), 0u);
  EXPECT_STREQ(buf, "");
  // The default loses its trailing blanks, so "ab  " is copied as "ab" and the call returns 2.
  EXPECT_EQ(readString(file, "DefaultSystemParameter", "Missing", "ab  ", buf, 5), 2u);
  EXPECT_STREQ(buf, "ab");
  // With size 0 the call returns 0, and the buffer's contents are not checked.
  EXPECT_EQ(readString(file, "DefaultSystemParameter", "Units", "", buf, 0), 0u);
}

TEST_F(ProfileRead, ReadsIntegersLikeAtoi) {
  writeFile(file,
            "[S]\nplain=42\nsigned=-17\nplus=+8\ntrailing=12abc\nreal=2.9\nword=abc\nempty=\n"
            "quoted=\"5\"\nspaced=  7  \nhex=0x10\nhuge=4294967297\n");
  struct Case {
    const char* key;
    int expected;
  } cases[] = {
      {"plain", 42}, {"signed", -17}, {"plus", 8},   {"trailing", 12}, {"real", 2},   {"word", 0},
      {"empty", 99}, {"quoted", 5},   {"spaced", 7}, {"hex", 0},       {"huge", 1},   {"missing", 99},
  };
  // Only leading digits count: 2.9 gives 2, and hex and words give 0. An empty value falls back to
  // the default of 99, unlike "abc". The value 4294967297 wraps to 1 in 32 bits, and quotes and
  // blanks are stripped before parsing.
  for (const auto& c : cases) EXPECT_EQ(readInt(file, "S", c.key, 99), c.expected) << c.key;
}

TEST_F(ProfileRead, ListsSectionsAndTheirKeys) {
  // The duplicate section is listed once, under its first spelling, and "defaultpath" loses its
  // surrounding blanks.
  EXPECT_EQ(sectionNames(file), (std::vector<std::string>{"DefaultSystemParameter", "defaultpath"}));
  auto keys = readSection(file, "DEFAULTSYSTEMPARAMETER");
  // Entries are raw. Quotes stay, both Units lines appear in file order, the commented line is
  // left out, and only the first section of that name is read.
  std::vector<Entry> expected = {{"Units", "Metric"}, {"CurveProjectionMaxNumPoints", "4096"},
                                 {"Title", "\"  quoted value  \""}, {"Single", "'x'"},
                                 {"Half", "\"open"}, {"Units", "Inch"}, {"Empty", ""}};
  EXPECT_EQ(keys, expected);
  EXPECT_TRUE(readSection(file, "Nothing").empty());
}

// A FIFO, a device or a folder in place of the file reads as defaults at
// once (a FIFO without a writer must not block) and is never written.
TEST(ProfileReadDefaults, MissingUnnamedOrSpecialFileReadsDefaults) {
  TempFolder folder;
  const std::string fifo = folder.file("fifo.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  // The cases are an empty name, an absent file, a missing folder, a folder, a FIFO with no
  // writer, and a device.
  for (std::string file : {std::string(), folder.file("absent.ini"), folder.file("no/such/folder.ini"),
                           folder.path().string(), fifo, std::string("/dev/zero")}) {
    EXPECT_EQ(readString(file, "S", "k", "def"), "def") << file;
    EXPECT_EQ(readInt(file, "S", "k", 7), 7) << file;
    EXPECT_TRUE(sectionNames(file).empty()) << file;
    EXPECT_TRUE(readSection(file, "S").empty()) << file;
  }
  // Writing to the FIFO fails rather than opening it.
  EXPECT_FALSE(writeString(fifo, "S", "k", "1"));
  EXPECT_FALSE(writeSection(fifo, "S", {{"k", "1"}}));
}

}  // namespace
}  // namespace kvaux::profile
