// The desktop platform's private-profile behaviour, case by case, as an
// independent conformance suite of it records (expected values are what the
// platform does). Cases that do not apply to this API (null section or key
// pointers, buffer lists of names, share modes, the Windows folder for
// relative names) are left out. Where this layer deliberately differs, the
// case says so and checks what it does instead.
#include "platform/profile.h"
#include "temp_folder.h"

#include <filesystem>
#include <tuple>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvaux::profile {
namespace {

using test::readFile;
using test::TempFolder;
using test::writeFile;

constexpr unsigned kMaxPath = 260;

class PlatformProfile : public ::testing::Test {
 protected:
  TempFolder folder;
  std::string file = folder.file("winetest.ini");
};

TEST_F(PlatformProfile, IntegersFromWrittenValues) {
  struct Case {
    const char* value;  // written first unless null
    int def;
    int expected;
  } cases[] = {
      {nullptr, -1, -1},        {nullptr, 1, 1},          {"-1", -1, -1},          {"-1", 1, -1},
      {"1", -1, 1},             {"1", 1, 1},              {"+1", -1, 1},           {"+1", 1, 1},
      {"4294967296", -1, 0},    {"4294967296", 1, 0},     {"4294967297", -1, 1},   {"4294967297", 1, 1},
      {"-4294967297", -1, -1},  {"-4294967297", 1, -1},   {"42A94967297", -1, 42}, {"42A94967297", 1, 42},
      {"B4294967297", -1, 0},   {"B4294967297", 1, 0},
  };
  for (const Case& c : cases) {
    if (c.value) ASSERT_TRUE(writeString(file, "Test", "ProfileInt", c.value));
    EXPECT_EQ(readInt(file, "Test", "ProfileInt", c.def), c.expected) << (c.value ? c.value : "(none)") << " " << c.def;
  }
}

// Lines without "=" are no keys; an empty section or key name is a name.
TEST_F(PlatformProfile, KeysAndOddNames) {
  writeFile(file, "[s]\r\nname1=val1\r\nname2=\r\nname3\r\nname4=val4\r\n");
  auto names = [&] {
    std::vector<std::string> out;
    for (const Entry& e : readSection(file, "s")) out.push_back(e.first);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"name1", "name2", "name4"}));
  EXPECT_TRUE(writeString(file, "s", "name5", "val5"));
  EXPECT_EQ(names(), (std::vector<std::string>{"name1", "name2", "name4", "name5"}));

  writeFile(file, "\r\nkey=val_no_section\r\n[]\r\nkey=val_e_section\r\n[s]\r\n=val_no_key\r\n[t]\r\n");
  EXPECT_EQ(readString(file, "", "key"), "val_e_section");
  EXPECT_EQ(readString(file, "s", ""), "val_no_key");
}

// A whole section reads as the platform lists it, lines without "=" too, and
// writing it back keeps them.
TEST_F(PlatformProfile, WholeSections) {
  writeFile(file, "[section1]\r\nname1=val1\r\nname2=\r\nname3\r\nname4=val4\r\n[section2]\r\n[section3]\r\n=val5\r\n");
  const std::vector<std::string> section1 = readSectionLines(file, "section1");
  EXPECT_EQ(section1, (std::vector<std::string>{"name1=val1", "name2=", "name3", "name4=val4"}));
  EXPECT_TRUE(readSectionLines(file, "section2").empty());
  EXPECT_EQ(readSectionLines(file, "section3"), (std::vector<std::string>{"=val5"}));
  EXPECT_TRUE(readSectionLines(file, "missing").empty());
  EXPECT_EQ(sectionNames(file), (std::vector<std::string>{"section1", "section2", "section3"}));
  EXPECT_TRUE(sectionNames(folder.file("not_here.ini")).empty());

  EXPECT_TRUE(writeSectionLines(file, "section1", section1));
  EXPECT_TRUE(writeSectionLines(file, "section2", {"bare", "k=v"}));
  EXPECT_EQ(readFile(file),
            "[section1]\r\nname1=val1\r\nname2=\r\nname3\r\nname4=val4\r\n[section2]\r\nbare\r\nk=v\r\n[section3]\r\n"
            "=val5\r\n");
  EXPECT_FALSE(writeSectionLines(file, "section2", {"a\r\n[x]"}));
  EXPECT_FALSE(writeSectionLines(file, "section2", {"[x]"}));
}

TEST_F(PlatformProfile, SeesRewritesAndRemovals) {
  writeFile(file, "[Test]\nProfileInt=123\n");
  EXPECT_EQ(readInt(file, "Test", "ProfileInt", 0), 123);
  writeFile(file, "[Test]\nProfileInt=124\n");
  EXPECT_EQ(readInt(file, "Test", "ProfileInt", 0), 124);
  ::unlink(file.c_str());
  EXPECT_EQ(readInt(file, "Test", "ProfileInt", 421), 421);
}

// Reading strings from the same file with CR LF and with CR alone as line
// ends: the platform reads both alike.
TEST_F(PlatformProfile, StringsWithEitherLineEnd) {
  struct Read {
    const char* what;
    const char* section;
    const char* key;
    const char* def;
    unsigned size;
    unsigned expectedCount;
    const char* expected;
  } reads[] = {
      {"empty section name", "", "name1", "default", kMaxPath, 7, "default"},
      {"missing section", "notasection", "name1", "default", kMaxPath, 7, "default"},
      {"empty section, no default", "", "name1", "", kMaxPath, 0, ""},
      {"default loses trailing blanks", "", "name1", "default  ", kMaxPath, 7, "default"},
      {"default keeps inner blanks", "", "name1", "one two  ", kMaxPath, 7, "one two"},
      {"default as given", "", "name1", "one two", kMaxPath, 7, "one two"},
      {"empty key name", "section1", "", "default", kMaxPath, 7, "default"},
      {"missing key", "section1", "notakey", "default", kMaxPath, 7, "default"},
      {"empty key, no default", "section1", "", "", kMaxPath, 0, ""},
      {"empty key, default with blanks", "section1", "", "default  ", kMaxPath, 7, "default"},
      {"buffer one short", "section1", "name1", "default", 4, 3, "val"},
      {"buffer exact", "section1", "name1", "default", 5, 4, "val1"},
      {"one character", "section1", "name4", "default", kMaxPath, 1, "a"},
      {"one character, no room", "section1", "name4", "default", 1, 0, ""},
      {"quotes stripped", "section1", "name2", "default", kMaxPath, 4, "val2"},
      {"case ignored", "section1", "NaMe1", "default", kMaxPath, 4, "val1"},
      {"found", "section1", "name1", "default", kMaxPath, 4, "val1"},
      {"section without keys", "section2", "DoesntExist", "", kMaxPath, 0, ""},
  };
  const std::pair<const char*, const char*> contents[] = {
      {"CR+LF", "[section1]\r\nname1=val1\r\nname2=\"val2\"\r\nname3\r\nname4=a\r\n[section2]\r\n"},
      {"CR only", "[section1]\rname1=val1\rname2=\"val2\"\rname3\rname4=a\r[section2]\r"},
  };
  for (const auto& [ends, content] : contents) {
    writeFile(file, content);
    EXPECT_EQ(sectionNames(file), (std::vector<std::string>{"section1", "section2"})) << ends;
    std::vector<std::string> keys;
    for (const Entry& e : readSection(file, "section1")) keys.push_back(e.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"name1", "name2", "name4"})) << ends;
    for (const Read& r : reads) {
      char buf[kMaxPath] = "kumquat";
      EXPECT_EQ(readString(file, r.section, r.key, r.def, buf, r.size), r.expectedCount) << ends << ": " << r.what;
      EXPECT_STREQ(buf, r.expected) << ends << ": " << r.what;
    }
    char buf[8] = "kumquat";
    EXPECT_EQ(readString(file, "section1", "name1", "default", buf, 0), 0u) << ends;
    EXPECT_STREQ(buf, "kumquat") << ends << ": a zero-sized buffer is left alone";
    for (const std::string missing : {std::string(), folder.file("nonexistent")}) {
      EXPECT_EQ(readString(missing, "section1", "name1", "default", buf, sizeof buf), 7u) << ends;
      EXPECT_STREQ(buf, "default") << ends;
    }
  }
}

// An edit of a CR-only file lands in its section and keeps the file's line
// ends.
TEST_F(PlatformProfile, EditsKeepCarriageReturnLineEnds) {
  writeFile(file, "[section1]\rname1=val1\r[section2]\rother=1\r");
  EXPECT_TRUE(writeString(file, "section1", "name5", "val5"));
  EXPECT_TRUE(writeString(file, "section3", "k", "v"));
  EXPECT_EQ(readFile(file), "[section1]\rname1=val1\rname5=val5\r[section2]\rother=1\r[section3]\rk=v\r");
}

// Building up and taking apart a file. The platform writes CR LF into a new
// file; this layer writes LF (the Linux form), and an existing file keeps
// its own line ends.
TEST_F(PlatformProfile, WritesBuildUpAndTakeApart) {
  EXPECT_FALSE(writeString(file, nullptr, "key", "string"));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(writeString("", "App", "key", "string"));
  EXPECT_TRUE(writeString(file, "App", "key", ""));
  EXPECT_EQ(readFile(file), "[App]\nkey=\n");
  ::unlink(file.c_str());
  // The platform creates an empty file here; this layer writes no file for
  // an edit that changes nothing.
  EXPECT_TRUE(writeString(file, "App", nullptr, "string"));
  EXPECT_TRUE(writeString(file, "App", "key", nullptr));
  EXPECT_FALSE(std::filesystem::exists(file));

  writeFile(file, "");
  for (auto [section, key, value] : {std::tuple{"App1", "key1", "string1"}, {"App1", "key2", "string2"},
                                     {"App1", "key3", "string3"}, {"App2", "key4", "string4"}})
    ASSERT_TRUE(writeString(file, section, key, value));
  struct Step {
    const char* what;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
  } steps[] = {
      {"new section", "App3", "key5", "string5",
       "[App1]\nkey1=string1\nkey2=string2\nkey3=string3\n[App2]\nkey4=string4\n[App3]\nkey5=string5\n"},
      {"key deleted", "App1", "key2", nullptr, "[App1]\nkey1=string1\nkey3=string3\n[App2]\nkey4=string4\n[App3]\nkey5=string5\n"},
      {"deleted again", "App1", "key2", nullptr,
       "[App1]\nkey1=string1\nkey3=string3\n[App2]\nkey4=string4\n[App3]\nkey5=string5\n"},
      {"section deleted", "App1", nullptr, "string1", "[App2]\nkey4=string4\n[App3]\nkey5=string5\n"},
      {"section deleted without value", "App2", nullptr, nullptr, "[App3]\nkey5=string5\n"},
      {"only the section left", "App3", "key5", nullptr, "[App3]\n"},
  };
  for (const Step& s : steps) {
    EXPECT_TRUE(writeString(file, s.section, s.key, s.value)) << s.what;
    EXPECT_EQ(readFile(file), s.after) << s.what;
  }

  // NUL bytes before the first section are kept. The file has no line end
  // yet, so the new lines get LF (the platform: CR LF).
  const std::string data("Data \0 before \0 first \0 section\n[section1]\nkey1=string1\n", 56);
  writeFile(file, data.substr(0, 31));
  EXPECT_TRUE(writeString(file, "section1", "key1", "string1"));
  EXPECT_EQ(readFile(file), data);
}

// A folder the user may not write into takes no file. The superuser may
// write anywhere, so this runs only without that right.
TEST_F(PlatformProfile, ReadOnlyFolderTakesNoFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  const std::string locked = folder.file("locked");
  ASSERT_EQ(::mkdir(locked.c_str(), 0555), 0);
  EXPECT_FALSE(writeString(locked + "/tmp.ini", "App", "key", "string"));
  EXPECT_FALSE(writeSectionLines(locked + "/tmp.ini", "App", {"key=string"}));
}

}  // namespace
}  // namespace kvaux::profile
