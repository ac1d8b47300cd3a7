#include "platform/profile.h"
#include "temp_folder.h"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvaux::profile {
namespace {

using test::TempFolder;
using test::writeFile;

void setMtime(const std::string& path, const timespec& mtime) {
  timespec times[2] = {mtime, mtime};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

timespec mtimeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mtim;
}

// Another program rewrites the file with the same size behind the cache and
// puts the old modification time back; the change must still be seen.
TEST(ProfileCache, SeesRewritesByOtherProcesses) {
  struct Case {
    const char* name;
    bool viaRename;  // new inode; otherwise rewritten in place
  } cases[] = {{"rewritten in place", false}, {"replaced by rename", true}};
  for (const auto& c : cases) {
    TempFolder folder;
    std::string file = folder.file("s.ini");
    writeFile(file, "[S]\nk=1\n");
    EXPECT_EQ(readString(file, "S", "k"), "1");
    timespec old = mtimeOf(file);
    if (c.viaRename) {
      std::string other = folder.file("other");
      writeFile(other, "[S]\nk=2\n");
      setMtime(other, old);
      ASSERT_EQ(std::rename(other.c_str(), file.c_str()), 0);
    } else {
      writeFile(file, "[S]\nk=2\n");
      setMtime(file, old);
    }
    EXPECT_EQ(readString(file, "S", "k"), "2") << c.name;
    EXPECT_EQ(readInt(file, "S", "k", 0), 2) << c.name;
  }
}

TEST(ProfileCache, KeepsOwnWritesAndForgetsDeletedFiles) {
  TempFolder folder;
  std::string file = folder.file("s.ini");
  writeFile(file, "[S]\nk=1\n");
  EXPECT_EQ(readString(file, "S", "k"), "1");
  EXPECT_TRUE(writeString(file, "S", "k", "22"));
  EXPECT_EQ(readString(file, "S", "k"), "22");
  // A second write builds on the first, not on the content read before it.
  EXPECT_TRUE(writeString(file, "S", "j", "3"));
  EXPECT_EQ(test::readFile(file), "[S]\nk=22\nj=3\n");

  ASSERT_EQ(::unlink(file.c_str()), 0);
  EXPECT_EQ(readString(file, "S", "k", "def"), "def");
  EXPECT_TRUE(writeString(file, "S", "n", "1"));
  EXPECT_EQ(test::readFile(file), "[S]\nn=1\n");
}

}  // namespace
}  // namespace kvaux::profile
