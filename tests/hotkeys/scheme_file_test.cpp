/*
 * Tests reading and writing a named section of a hotkey INI file as a table of entries, each entry
 * holding a key text, a command index, a key code and modifier flags. Reading lists entries in
 * command order and ignores unknown keys, NOHOTKEY and empty pieces. Writing replaces only the
 * named section's keys and leaves comments, blank lines and other sections in place. Because
 * writing emits each command's texts last entry first, saving a loaded multi-text value reverses
 * it.
 */
#include "hotkeys/scheme_file.h"

#include <gtest/gtest.h>

#include "platform/temp_folder.h"

namespace kvaux {
namespace {

using test::readFile;
using test::TempFolder;
using test::writeFile;

// Collects the key texts bound to one command, in table order, so tests can check both membership
// and order.
std::vector<std::string> keyTexts(const HotkeyTable& table, uint32_t command) {
  std::vector<std::string> out;
  for (const HotkeyEntry& e : table)
    if (e.commandIndex == command) out.push_back(e.keyText);
  return out;
}

using Texts = std::vector<std::string>;

TEST(SchemeFile, ReadsEachCommandsKeyTextsInCommandOrder) {
  TempFolder dir;
  const std::string file = dir.file("HOTKEYS.INI");
  writeFile(file,
            "[KELVANE]\n"
            "zoom=Alt+Z,Ctrl+Z\n"
            "new=Ctrl+N,NOHOTKEY\n"
            "open=NOHOTKEY\n"
            "SAVE=Ctrl+S\n"          // key names match in any case
            "exit=\"Alt+X\"\n"       // quoted values lose their quotes
            "delete=,Delete,,Ctrl+D,\n"  // empty pieces bind nothing
            "print=\n"
            "tangecy=Alt+T\n"
            "unknown=Ctrl+U\n"
            "zoom=Ctrl+Q\n");        // a repeated key is shadowed
  // The section is named "kelvane" here but written "[KELVANE]" in the file, so the section lookup
  // ignores case.
  const HotkeyTable t = readHotkeyScheme(file, "kelvane");
  // "new" keeps only Ctrl+N; its NOHOTKEY piece binds nothing.
  EXPECT_EQ(keyTexts(t, 0), Texts{"Ctrl+N"});
  EXPECT_EQ(keyTexts(t, 1), Texts{});
  EXPECT_EQ(keyTexts(t, 2), Texts{"Ctrl+S"});
  EXPECT_EQ(keyTexts(t, 5), Texts{});
  EXPECT_EQ(keyTexts(t, 7), Texts{"Alt+X"});
  EXPECT_EQ(keyTexts(t, 8), (Texts{"Delete", "Ctrl+D"}));
  EXPECT_EQ(keyTexts(t, 12), (Texts{"Alt+Z", "Ctrl+Z"}));
  EXPECT_EQ(keyTexts(t, 43), Texts{"Alt+T"});
  // The eight entries are Ctrl+N, Ctrl+S, Alt+X, Delete, Ctrl+D, Alt+Z, Ctrl+Z and Alt+T. The
  // "unknown" line and the second "zoom" line add none.
  ASSERT_EQ(t.size(), 8u);
  for (std::size_t i = 1; i < t.size(); ++i) EXPECT_LE(t[i - 1].commandIndex, t[i].commandIndex);
  // The entry carries the parsed key as well: code 78 with Ctrl flags 4, as parseKeyText gives for
  // "Ctrl+N".
  EXPECT_EQ(t[0], (HotkeyEntry{"Ctrl+N", 0, 78, 4}));
  // An absent section and an absent file both read as an empty table rather than failing.
  EXPECT_TRUE(readHotkeyScheme(file, "Missing").empty());
  EXPECT_TRUE(readHotkeyScheme(dir.file("none.ini"), "KELVANE").empty());
}

TEST(SchemeFile, WritesEachCommandsKeyTextsLastEntryFirst) {
  TempFolder dir;
  const std::string file = dir.file("HOTKEYS.INI");
  writeFile(file, "[Other]\nzoom=Ctrl+Z\n[Mine]\nzoom=F9\nold=1\n; note\n\n[Tail]\nnew=Ctrl+N\n");
  // The command 12 texts are spread through the table in the order Ctrl+Z, Alt+Z, Shift+Z, so the
  // written value shows the reversal.
  const HotkeyTable table = {makeHotkeyEntry("Ctrl+Z", 12), makeHotkeyEntry("Ctrl+N", 0),
                             makeHotkeyEntry("Alt+Z", 12), makeHotkeyEntry("Ctrl+Q", 53),
                             makeHotkeyEntry("Shift+Z", 12)};
  ASSERT_TRUE(writeHotkeyScheme(file, "Mine", table));
  // The old "zoom" and "old" lines in [Mine] are replaced. The "; note" and blank lines stay where
  // they were, and [Other] and [Tail] are untouched. Commands come out in the order they first
  // appear in the table, and no line is written for command 53.
  EXPECT_EQ(readFile(file),
            "[Other]\nzoom=Ctrl+Z\n[Mine]\nzoom=Shift+Z,Alt+Z,Ctrl+Z\nnew=Ctrl+N\n; note\n\n[Tail]\nnew=Ctrl+N\n");
  EXPECT_EQ(keyTexts(readHotkeyScheme(file, "Mine"), 12), (Texts{"Shift+Z", "Alt+Z", "Ctrl+Z"}));

  ASSERT_TRUE(writeHotkeyScheme(file, "Mine", {}));  // header stays, keys go
  EXPECT_EQ(readFile(file), "[Other]\nzoom=Ctrl+Z\n[Mine]\n; note\n\n[Tail]\nnew=Ctrl+N\n");
}

TEST(SchemeFile, SavingALoadedSchemeGivesTheSameBytes) {
  // Keys in command order, one key text each: written back exactly. A value
  // of several key texts comes back reversed, so two saves restore it.
  TempFolder dir;
  const std::string file = dir.file("HOTKEYS.INI");
  const std::string original =
      "; keyboard schemes\r\n[KELVANEDefault]\r\nnew=Ctrl+N\r\nzoom=Ctrl+Shift+Mouse Wheel Away\r\n"
      "[KELVANE]\r\nnew=Ctrl+N\r\nopen=Ctrl+O\r\nzoomfit=Alt+F\r\nfirstview=Shift+Middle Button\r\n"
      "tangecy=Alt+Minus\r\nmask=M,Ctrl+M,Alt+Shift+M\r\n";
  writeFile(file, original);
  for (const char* scheme : {"KELVANEDefault", "KELVANE"}) {
    // Each save reverses a multi-text value, so two saves per scheme bring "mask" back to its
    // first order. CRLF line endings and the leading comment survive.
    ASSERT_TRUE(writeHotkeyScheme(file, scheme, readHotkeyScheme(file, scheme)));
    ASSERT_TRUE(writeHotkeyScheme(file, scheme, readHotkeyScheme(file, scheme)));
  }
  EXPECT_EQ(readFile(file), original);
  ASSERT_TRUE(writeHotkeyScheme(file, "KELVANE", readHotkeyScheme(file, "KELVANE")));
  // A third, odd save leaves the "mask" value reversed.
  EXPECT_NE(readFile(file).find("mask=Alt+Shift+M,Ctrl+M,M\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kvaux
