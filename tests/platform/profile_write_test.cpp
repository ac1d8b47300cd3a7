/*
 * Checks writeString, writeSection and readString against real files in a fresh temporary folder
 * for each test. Each test seeds the file with writeFile, calls a writer, then compares the whole
 * file with readFile, so any formatting the writer fails to keep shows up as a byte mismatch. A
 * nullptr key or value means deletion. The tests also cover text that must be refused, file mode
 * and symbolic links, paths that cannot be written, and stray temporary files left by interrupted
 * writes.
 */
#include "platform/profile.h"
#include "temp_folder.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <vector>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvaux::profile {
namespace {

using test::readFile;
using test::TempFolder;
using test::writeFile;

class ProfileWrite : public ::testing::Test {
 protected:
  TempFolder folder;
  // Members initialise in declaration order, so folder must stay above file; the file itself does
  // not exist until a test writes it.
  std::string file = folder.file("settings.ini");
};

// Each write changes only its own line; the rest of the file, comments,
// blanks, odd spacing and line endings included, stays byte for byte.
TEST_F(ProfileWrite, ChangesOnlyTheLinesItMust) {
  const std::string before =
      "; top comment\r\n"
      "[Display]\r\n"
      "  Gnome = 1 \r\n"
      "FlashTime=0.1\r\n"
      "; trailing comment\r\n"
      "\r\n"
      "[Path]\r\n"
      "Dir=C:\\x\r\n";
  // The expectations show the rules: section and key match case-insensitively but keep their
  // stored spelling ("Gnome=0"), a replaced line loses its spacing, a new key goes after the last
  // key and before trailing comments, and deleting a section also removes the comments and blank
  // lines up to the next section.
  struct Case {
    const char* name;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  } cases[] = {
      {"replace value keeps key spelling", "display", "GNOME", "0",
       "; top comment\r\n[Display]\r\nGnome=0\r\nFlashTime=0.1\r\n; trailing comment\r\n\r\n[Path]\r\nDir=C:\\x\r\n"},
      {"new key after the last key", "Display", "New", "5",
       "; top comment\r\n[Display]\r\n  Gnome = 1 \r\nFlashTime=0.1\r\nNew=5\r\n; trailing comment\r\n\r\n"
       "[Path]\r\nDir=C:\\x\r\n"},
      {"new section at the end", "Grid", "Step", "2.5", before + "[Grid]\r\nStep=2.5\r\n"},
      {"delete key", "Display", "FlashTime", nullptr,
       "; top comment\r\n[Display]\r\n  Gnome = 1 \r\n; trailing comment\r\n\r\n[Path]\r\nDir=C:\\x\r\n"},
      {"delete section", "Display", nullptr, nullptr, "; top comment\r\n[Path]\r\nDir=C:\\x\r\n"},
      {"delete missing key", "Display", "Nope", nullptr, before},
      {"same value again", "Display", "Gnome", "1", before},
  };
  for (const auto& c : cases) {
    // Each case starts again from the same text, so the cases stay independent of each other.
    writeFile(file, before);
    // Deleting a missing key, or writing a value the file already holds, still counts as success
    // and leaves the bytes unchanged.
    EXPECT_TRUE(writeString(file, c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(readFile(file), c.after) << c.name;
  }
}

TEST_F(ProfileWrite, RoundTripsValuesThroughReads) {
  EXPECT_TRUE(writeString(file, "S", "k", "1.500000 2.000000"));
  EXPECT_TRUE(writeString(file, "S", "q", "\"quoted\""));
  // Overwriting k keeps it on its first line, ahead of q.
  EXPECT_TRUE(writeString(file, "S", "k", "3"));
  EXPECT_EQ(readString(file, "S", "k"), "3");
  // The stored quotes are read back without their surrounding pair, and "s"/"Q" still find
  // "S"/"q".
  EXPECT_EQ(readString(file, "s", "Q"), "quoted");
  EXPECT_EQ(readFile(file), "[S]\nk=3\nq=\"quoted\"\n");  // a new file uses LF
}

TEST_F(ProfileWrite, EndsLinesThatGainAFollower) {
  // The last line has no terminator, so appending b must first end it with the CRLF the file
  // already uses.
  writeFile(file, "[S]\r\na=1");
  EXPECT_TRUE(writeString(file, "S", "b", "2"));
  EXPECT_EQ(readFile(file), "[S]\r\na=1\r\nb=2\r\n");
}

TEST_F(ProfileWrite, DeletesEveryDuplicate) {
  writeFile(file, "[A]\nk=1\nk=2\nx=0\n[B]\nk=3\n[a]\nk=4\n");
  EXPECT_TRUE(writeString(file, "A", "K", nullptr));
  EXPECT_EQ(readString(file, "A", "k", "gone"), "gone");
  EXPECT_EQ(readFile(file), "[A]\nx=0\n[B]\nk=3\n[a]\nk=4\n");
  // Deleting a section removes every block with that name, whatever its case.
  EXPECT_TRUE(writeString(file, "a", nullptr, nullptr));
  EXPECT_EQ(readString(file, "A", "k", "gone"), "gone");
  EXPECT_EQ(readFile(file), "[B]\nk=3\n");
}

TEST_F(ProfileWrite, ReplacesWholeSection) {
  writeFile(file, "[A]\r\nold=1\r\n; between\r\nother=2\r\n; after\r\n\r\n[B]\r\nb=1\r\n");
  EXPECT_TRUE(writeSection(file, "a", {{"n1", "x"}, {"n2", "y"}}));
  // "; between" sat among the old keys and goes with them, while "; after" and the blank line
  // after the last key stay; the header keeps its stored spelling "[A]".
  EXPECT_EQ(readFile(file), "[A]\r\nn1=x\r\nn2=y\r\n; after\r\n\r\n[B]\r\nb=1\r\n");
  EXPECT_EQ(readString(file, "A", "old", "none"), "none");

  EXPECT_TRUE(writeSection(file, "C", {{"c", "1"}}));
  // An empty list leaves the header with no keys, and the missing section C is added at the end.
  EXPECT_TRUE(writeSection(file, "B", {}));
  EXPECT_EQ(readFile(file), "[A]\r\nn1=x\r\nn2=y\r\n; after\r\n\r\n[B]\r\n[C]\r\nc=1\r\n");
}

TEST_F(ProfileWrite, RefusesTextThatWouldNotReadBack) {
  writeFile(file, "[S]\nk=1\n");
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"S", "k", "1\n[Evil]\nx=1"}, {"S", "k", "a\rb"}, {"S", "a=b", "1"}, {"S", "  ", "1"},
      {"S", ";k", "1"},              {"S", "[k", "1"},  {"S]", "k", "1"},  {"S\n", "k", "1"},
      {nullptr, "k", "1"},
  };
  for (const auto& c : cases) EXPECT_FALSE(writeString(file, c.section, c.key, c.value)) << c.key;
  // One bad key fails the whole call: "ok" is not written either.
  EXPECT_FALSE(writeSection(file, "S", {{"ok", "1"}, {"bad\nkey", "2"}}));
  EXPECT_EQ(readFile(file), "[S]\nk=1\n");
}

TEST_F(ProfileWrite, KeepsPermissions) {
  writeFile(file, "[S]\nk=1\n");
  ::chmod(file.c_str(), 0640);
  EXPECT_TRUE(writeString(file, "S", "k", "2"));
  struct stat st;
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The 07777 mask drops the file-type bits and compares only permission and special bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(ProfileWrite, KeepsSymbolicLinks) {
  std::string target = folder.file("real.ini");
  writeFile(target, "[S]\nk=1\n");
  std::filesystem::create_symlink(target, file);
  EXPECT_TRUE(writeString(file, "S", "k", "2"));
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  // Replacing the path by renaming a new file over it would turn the link into a regular file; the
  // write has to land in the target.
  EXPECT_EQ(readFile(target), "[S]\nk=2\n");
}

TEST_F(ProfileWrite, LeavesUnwritableFilesAlone) {
  writeFile(file, "[S]\nk=1\n");
  ::chmod(file.c_str(), 0444);
  EXPECT_FALSE(writeString(file, "S", "k", "2"));
  EXPECT_FALSE(writeString(file, "S", nullptr, nullptr));
  EXPECT_FALSE(writeSection(file, "S", {}));
  EXPECT_EQ(readFile(file), "[S]\nk=1\n");
  // A refused write leaves the old content readable.
  EXPECT_EQ(readString(file, "S", "k"), "1");

  std::string nowhere = folder.file("missing/settings.ini");
  EXPECT_FALSE(writeString(nowhere, "S", "k", "2"));
  // A missing parent folder fails the write without creating anything.
  EXPECT_FALSE(std::filesystem::exists(nowhere));
  EXPECT_FALSE(writeString("", "S", "k", "2"));
  EXPECT_FALSE(writeSection("", "S", {{"k", "2"}}));
}

// Writers killed after creating their temporary file but before renaming
// it leave stray files beside the settings: the settings stay whole, later
// writes still succeed, and the next write into the folder removes the
// strays of its own file (its lock shows nobody uses them) and those of
// other files once they are a minute old and their file is not locked.
TEST_F(ProfileWrite, RemovesLeftoversOfInterruptedWrites) {
  writeFile(file, "[S]\nk=1\n");
  // The strays hold an incomplete section, which must not disturb reads or writes of the real
  // file.
  for (int n = 0; n < 64; ++n) writeFile(folder.file(".settings.ini.kvaux-tmp-99999-" + std::to_string(n)), "[S]\nk=ha");
  const std::string youngOther = folder.file(".other.ini.kvaux-tmp-99999-0");
  const std::string oldOther = folder.file(".other.ini.kvaux-tmp-99999-1");
  writeFile(youngOther, "x");
  writeFile(oldOther, "x");
  // Sets both access and modification time two minutes back, past the one-minute age limit for
  // strays of other files.
  const timespec longAgo[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, oldOther.c_str(), longAgo, 0), 0);
  writeFile(folder.file("settings.ini~"), "garbage");

  EXPECT_EQ(readString(file, "S", "k"), "1");
  EXPECT_TRUE(writeString(file, "S", "k", "2"));
  EXPECT_EQ(readFile(file), "[S]\nk=2\n");
  EXPECT_EQ(readString(file, "S", "k"), "2");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  // Left behind: the young stray of the other file, the settings' lock file, the settings
  // themselves, and "settings.ini~", whose name does not match the temporary pattern.
  EXPECT_EQ(left, (std::vector<std::string>{".other.ini.kvaux-tmp-99999-0", ".settings.ini.kvaux-lock", "settings.ini",
                                            "settings.ini~"}));
}

}  // namespace
}  // namespace kvaux::profile
