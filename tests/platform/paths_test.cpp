/*
 * Tests the path helpers: recognising the host's executable name, locating the running test
 * binary, joining and slash-normalising paths, matching each path component against the case used
 * on disk, choosing the per-user config folder, and creating owner-only folders. The file-system
 * cases build their own tree inside a TempFolder. The environment case sets XDG_CONFIG_HOME back
 * to the value it found afterwards, or to empty if it was unset.
 */
#include "platform/paths.h"
#include "temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace kvaux::paths {
namespace {

TEST(Paths, RecognisesHostExecutableNames) {
  // Matching ignores case and accepts the name with or without ".exe". Any other extension, a
  // trailing ".old" or a digit makes it a different name.
  for (const char* name : {"KELVANE.EXE", "kelvane.exe", "Kelvane", "kelvane"}) EXPECT_TRUE(isHostExecutableName(name));
  for (const char* name : {"kelvane.bin", "kelvane2", "KELVANE.EXE.old", "", "platform_tests"})
    EXPECT_FALSE(isHostExecutableName(name)) << name;
}

TEST(Paths, KnowsTheRunningExecutable) {
  std::string exe = executablePath();
  // The test binary itself must be named platform_tests for these checks to hold.
  EXPECT_EQ(std::filesystem::path(exe).filename(), "platform_tests");
  // executableFolder ends with a separator, since appending the bare file name rebuilds the full
  // path.
  EXPECT_EQ(executableFolder() + "platform_tests", exe);
  // hostFolder is empty whenever the running binary's name is not a host name.
  EXPECT_EQ(hostFolder(), "");  // this program is not the host
}

TEST(Paths, JoinsAndNormalises) {
  struct Case {
    const char* base;
    const char* name;
    const char* joined;
  } cases[] = {
      {"", "a.ini", "a.ini"},     {"/opt/k", "a.ini", "/opt/k/a.ini"}, {"/opt/k/", "a.ini", "/opt/k/a.ini"},
      {"/opt/k/", "/a", "/opt/k/a"}, {"/", "a", "/a"},                 {"rel", "Def/K.INI", "rel/Def/K.INI"},
  };
  // A slash is added only when the base lacks a trailing one, and a leading slash on the name is
  // absorbed: "/opt/k/" + "/a" gives "/opt/k/a". An empty base returns the name alone.
  for (const auto& c : cases) EXPECT_EQ(join(c.base, c.name), c.joined) << c.base << " + " << c.name;
  EXPECT_EQ(normalize("Def\\KELVANE.INI"), "Def/KELVANE.INI");
  // Each backslash becomes one slash; doubled separators are not collapsed.
  EXPECT_EQ(normalize(".\\NCDEFAULT\\\\x"), "./NCDEFAULT//x");
}

TEST(Paths, FindsFilesWhateverTheirCase) {
  test::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "Def");
  test::writeFile(folder.file("Def/kelvane.ini"), "");
  test::writeFile(folder.file("Colors.ini"), "");
  test::writeFile(folder.file("COLORS.INI.bak"), "");
  std::string root = folder.path().string() + "/";
  struct Case {
    std::string asked;
    std::string found;
  } cases[] = {
      {root + "DEF/KELVANE.INI", root + "Def/kelvane.ini"},
      {root + "Def/kelvane.ini", root + "Def/kelvane.ini"},
      {root + "COLORS.INI", root + "Colors.ini"},
      {root + "./def//KELVANE.ini", root + "./Def//kelvane.ini"},
      {root + "HOTKEYS.INI", root + "HOTKEYS.INI"},  // absent: unchanged
      {root + "NODIR/KELVANE.INI", root + "NODIR/KELVANE.INI"},
  };
  // Components are matched to on-disk entries whatever their case, while "." and doubled slashes
  // stay as written. A path with an unmatched component comes back unchanged, and "COLORS.INI.bak"
  // shows that a longer name is no match.
  for (const auto& c : cases) EXPECT_EQ(resolveCase(c.asked), c.found) << c.asked;
}

TEST(Paths, UserConfigFolderFollowsAnAbsoluteXdgConfigHome) {
  const std::string saved = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const std::pair<const char*, std::string> cases[] = {
      {"/srv/config", "/srv/config/Kelvane"},
      {"relative/config", home + "/.config/Kelvane"},
      {"", home + "/.config/Kelvane"},
  };
  for (const auto& [xdg, folder] : cases) {
    setenv("XDG_CONFIG_HOME", xdg, 1);
    EXPECT_EQ(paths::userConfigFolder(), folder) << xdg;
  }
  setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

TEST(Paths, CreatesPrivateFolders) {
  test::TempFolder temp;
  const std::string nested = temp.file("a/b/Kelvane");
  // Every missing parent is created, and calling again on an existing folder still succeeds.
  ASSERT_TRUE(paths::createPrivateFolder(nested));
  EXPECT_TRUE(paths::createPrivateFolder(nested));
  EXPECT_EQ(std::filesystem::status(nested).permissions(), std::filesystem::perms::owner_all);
  // The intermediate folders also get owner-only permissions, not just the last one.
  EXPECT_EQ(std::filesystem::status(temp.file("a")).permissions(), std::filesystem::perms::owner_all);
  test::writeFile(temp.file("file"), "");
  // An existing file in the way, or a path beneath a file, makes the call fail.
  EXPECT_FALSE(paths::createPrivateFolder(temp.file("file")));
  EXPECT_FALSE(paths::createPrivateFolder(temp.file("file/sub")));
}

}  // namespace
}  // namespace kvaux::paths
