/*
 * Tests Batch, a per-thread scope over the profile functions. While a batch is open, each file is
 * read from disk once, and reads and writes go to a working copy. The file is written only when
 * the outermost batch ends, with the batch's edits merged over whatever another writer changed
 * meanwhile. Nested batches join the outermost, end() reports whether every file could be written,
 * and calls from other threads bypass the batch. Each case gets a fresh settings.ini in its own
 * TempFolder.
 */
#include "platform/profile.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace kvaux::profile {
namespace {

using test::readFile;
using test::TempFolder;
using test::writeFile;

class ProfileBatch : public ::testing::Test {
 protected:
  TempFolder folder;
  std::string file = folder.file("settings.ini");
};

// Inside a batch the file is checked once: what another program writes
// meanwhile is not seen, the batch's own writes are, and the file is written
// when the batch ends, with the other program's change kept.
TEST_F(ProfileBatch, ChecksOnceAndMergesItsWritesAtTheEnd) {
  writeFile(file, "[S]\nk=1\n");
  Batch batch;
  EXPECT_EQ(readString(file, "S", "k"), "1");
  // This rewrite lands after the batch's first read, so neither k=2 nor the new key is visible
  // until the batch ends.
  writeFile(file, "[S]\nk=2\nother=9\n");
  EXPECT_EQ(readString(file, "S", "k"), "1");
  EXPECT_EQ(readString(file, "S", "other", "none"), "none");

  EXPECT_TRUE(writeString(file, "S", "mine", "5"));
  EXPECT_TRUE(writeString(file, "T", "t", "6"));
  // A null value deletes the key within the working copy.
  EXPECT_TRUE(writeString(file, "S", "k", nullptr));
  EXPECT_EQ(readString(file, "S", "mine"), "5");
  EXPECT_EQ(readString(file, "S", "k", "gone"), "gone");
  // Nothing reaches the disk before end(), despite three writes.
  EXPECT_EQ(readFile(file), "[S]\nk=2\nother=9\n");

  EXPECT_TRUE(batch.end());
  // The merge applies only the batch's own edits. The deletion of k wins over the other program's
  // k=2, other=9 survives, new keys follow the existing ones in their section, and a new section
  // goes last.
  EXPECT_EQ(readFile(file), "[S]\nother=9\nmine=5\n[T]\nt=6\n");
  EXPECT_EQ(readString(file, "S", "other"), "9");
}

TEST_F(ProfileBatch, WritesItsWorkingCopyWhenNobodyElseWrote) {
  writeFile(file, "; kept\r\n[S]\r\nk=1\r\n");
  {
    // Leaving the scope without calling end() still writes the file.
    Batch batch;
    EXPECT_TRUE(writeSection(file, "A", {{"a", "1"}, {"b", "2"}}));
    EXPECT_TRUE(writeString(file, "A", "b", "3"));
    EXPECT_TRUE(writeString(file, "S", "k", "1"));
  }
  // Lines added to the file take its CR LF line ends. Writing k=1 again, its existing value,
  // leaves the line in place.
  EXPECT_EQ(readFile(file), "; kept\r\n[S]\r\nk=1\r\n[A]\r\na=1\r\nb=3\r\n");
}

TEST_F(ProfileBatch, NestedBatchesJoinTheOutermost) {
  Batch outer;
  {
    Batch inner;
    EXPECT_TRUE(writeString(file, "S", "k", "1"));
    // Ending the inner batch writes nothing; only the outermost end() reaches the disk.
    EXPECT_TRUE(inner.end());
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(outer.end());
  // A second end() on a batch that has already ended still returns true.
  EXPECT_TRUE(outer.end());
  EXPECT_EQ(readFile(file), "[S]\nk=1\n");
}

TEST_F(ProfileBatch, ReportsFilesItCouldNotWrite) {
  writeFile(file, "[S]\nk=1\n");
  ::chmod(file.c_str(), 0444);
  const std::string elsewhere = folder.file("other.ini");
  Batch batch;
  EXPECT_TRUE(writeString(file, "S", "k", "2"));
  EXPECT_TRUE(writeString(elsewhere, "S", "k", "2"));
  // A key containing "=" is refused at once, even inside a batch.
  EXPECT_FALSE(writeString(file, "S", "bad=key", "2"));
  // end() returns false because the read-only file could not be written, yet other.ini is written
  // all the same.
  EXPECT_FALSE(batch.end());
  EXPECT_EQ(readFile(file), "[S]\nk=1\n");
  EXPECT_EQ(readFile(elsewhere), "[S]\nk=2\n");

  Batch readOnly;
  EXPECT_EQ(readString(file, "S", "k"), "1");
  // A batch that only read from the unwritable file ends with true.
  EXPECT_TRUE(readOnly.end());
}

// A batch belongs to its thread: another thread keeps reading the disk and
// writing at once.
TEST_F(ProfileBatch, LeavesOtherThreadsAlone) {
  writeFile(file, "[S]\nk=1\n");
  Batch batch;
  EXPECT_TRUE(writeString(file, "S", "k", "2"));
  // The other thread reads the disk value 1, not the batch's 2, and its write goes straight to the
  // file.
  std::thread([&] {
    EXPECT_EQ(readString(file, "S", "k"), "1");
    EXPECT_TRUE(writeString(file, "S", "t", "3"));
  }).join();
  EXPECT_EQ(readFile(file), "[S]\nk=1\nt=3\n");
  EXPECT_TRUE(batch.end());
  // The batch's k=2 merges over the other thread's t=3.
  EXPECT_EQ(readFile(file), "[S]\nk=2\nt=3\n");
}

}  // namespace
}  // namespace kvaux::profile
