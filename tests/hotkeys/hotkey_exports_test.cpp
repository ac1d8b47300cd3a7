// The host's view: the exported calls fill the binding list it owns.
#include <kvaux/kvaux.hpp>

#include <gtest/gtest.h>

#include <filesystem>

#include "host_bindings.h"
#include "platform/paths.h"

namespace {

using kvaux::test::Binding;
using kvaux::test::plain;
using kvaux::test::TempFolder;
using kvaux::test::writeFile;

TEST(HotkeyExports, InitFromPathHandsTheHostTheCurrentBindings) {
  TempFolder dir;
  std::filesystem::create_directory(dir.path() / "Keys");
  // The file's own spelling is found whatever case the host's folder uses.
  writeFile(dir.file("Keys/hotkeys.ini"),
            "[KELVANEDefault]\nnew=Ctrl+N\n[KELVANE]\nzoom=Alt+Z,Ctrl+Z\nnew=Ctrl+N,NOHOTKEY\n"
            "rotup=Ctrl+Alt+Shift+A\nzoomout=Shift+Mouse Wheel Away\nshade=Alt+F5\n");
  // The host passes a backslash-separated folder; the library must still find Keys/hotkeys.ini and
  // fill the list from KELVANE, the current scheme, not from the factory copy.
  const std::string windowsStyle = dir.path().string() + "\\Keys";

  // The seeded entry must be replaced, not kept.
  std::list<HotkeyBinding> bindings = {{1, 2, 3}};
  EXPECT_EQ(KVAux_HotkeysInitFromPath(windowsStyle.c_str(), &bindings), 1);
  // Ordered by command index, not by file order: zoom comes first in the file, yet new (0) leads.
  // NOHOTKEY adds no binding, and Alt+F5 is kept with key code 0. The flags add up as Shift 1, Alt
  // 2 and Ctrl 4, so Ctrl+Alt+Shift+A gives 7.
  const std::vector<Binding> expected = {{0, 78, 4}, {12, 90, 2}, {12, 90, 4}, {15, 34, 1}, {17, 65, 7}, {37, 0, 2}};
  EXPECT_EQ(plain(bindings), expected);

  // A folder without the file has no schemes: the current one stays.
  bindings.clear();
  EXPECT_EQ(KVAux_HotkeysInitFromPath(dir.path().c_str(), &bindings), 1);
  EXPECT_EQ(plain(bindings), expected);

  // Final empties the list and may be called again on an empty one.
  EXPECT_EQ(KVAux_HotkeysFinal(&bindings), 1);
  EXPECT_TRUE(bindings.empty());
  EXPECT_EQ(KVAux_HotkeysFinal(&bindings), 1);
}

TEST(HotkeyExports, NullArgumentsAreHarmless) {
  TempFolder dir;
  std::list<HotkeyBinding> bindings;
  EXPECT_EQ(KVAux_HotkeysInitFromPath(nullptr, &bindings), 1);
  EXPECT_EQ(KVAux_HotkeysInitFromPath(dir.path().c_str(), nullptr), 1);
  EXPECT_EQ(KVAux_HotkeysInit(nullptr), 1);
  EXPECT_EQ(KVAux_HotkeysFinal(nullptr), 1);
}

TEST(HotkeyExports, InitReadsTheFileBesideTheExecutable) {
  // The file name is appended directly, so executableFolder() must end with a separator. The
  // assertion keeps the test from overwriting a file that is already there.
  const std::string file = kvaux::paths::executableFolder() + "HOTKEYS.INI";
  ASSERT_FALSE(std::filesystem::exists(file));
  writeFile(file, "[KELVANE]\nmask=M\n");
  std::list<HotkeyBinding> bindings;
  EXPECT_EQ(KVAux_HotkeysInit(&bindings), 1);
  // The file is removed before the checks, so a failing expectation still leaves nothing behind.
  std::filesystem::remove(file);
  EXPECT_EQ(plain(bindings), (std::vector<Binding>{{52, 77, 0}}));
}

}  // namespace
