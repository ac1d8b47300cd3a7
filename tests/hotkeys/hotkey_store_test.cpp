/*
 * Drives HotkeyStore directly on a HOTKEYS.INI holding a factory copy, KELVANE and Mine. startUp
 * reads the file and picks the current scheme and its working table. selectTable, makeCurrent and
 * the entry calls change that table in memory. saveCurrent, saveCurrentAs and deleteScheme rewrite
 * the whole file and read every scheme back, while fillBindings turns the current table into the
 * host's list.
 */
#include "hotkeys/hotkey_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/temp_folder.h"

namespace kvaux {
namespace {

using test::readFile;
using test::TempFolder;
using test::writeFile;

// Scheme names in the store's order, which follows the file's sections.
std::vector<std::string> names(const HotkeyStore& store) {
  std::vector<std::string> out;
  for (const auto& s : store.schemes()) out.push_back(s.name);
  return out;
}

// The key text of each entry, in table order.
std::vector<std::string> keyTexts(const HotkeyTable& table) {
  std::vector<std::string> out;
  for (const HotkeyEntry& e : table) out.push_back(e.keyText);
  return out;
}

using Texts = std::vector<std::string>;

// Each test starts from a fresh file and a store that has run startUp on it, so KELVANE is
// current.
class HotkeyStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file = dir.file("HOTKEYS.INI");
    writeFile(file,
              "[KELVANEDefault]\nnew=Ctrl+N\n"
              "[KELVANE]\nnew=Ctrl+N\nzoom=Ctrl+Z\n"
              "[Mine]\nsave=Ctrl+S\nzoom=Z\n");
    store.startUp(file);
  }
  TempFolder dir;
  std::string file;
  HotkeyStore store;
};

// KELVANEDefault is skipped as the factory copy and KELVANE, the next section, wins over the later
// Mine.
TEST_F(HotkeyStoreTest, StartsWithTheFirstSchemeThatIsNotTheFactoryCopy) {
  EXPECT_EQ(names(store), (Texts{"KELVANEDefault", "KELVANE", "Mine"}));
  EXPECT_EQ(store.currentName(), "KELVANE");
  EXPECT_EQ(store.chosenName(), "KELVANE");
  EXPECT_EQ(keyTexts(store.currentTable()), (Texts{"Ctrl+N", "Ctrl+Z"}));

  // The list starts with three stray entries; fillBindings replaces them, leaving two. Ctrl+Z on
  // zoom gives command 12, key code 90 and flags 4.
  std::list<HotkeyBinding> bindings(3, HotkeyBinding{9, 9, 9});
  store.fillBindings(bindings);
  ASSERT_EQ(bindings.size(), 2u);
  EXPECT_EQ(bindings.front().commandIndex, 0u);
  EXPECT_EQ(bindings.back().commandIndex, 12u);
  EXPECT_EQ(bindings.back().keyCode, 90u);
  EXPECT_EQ(bindings.back().modifierFlags, 4u);
}

TEST_F(HotkeyStoreTest, StartUpKeepsTheLastSchemeOrThePreviousOne) {
  // With only the factory section left, startUp has no other scheme to choose and takes it.
  writeFile(file, "[KELVANEDefault]\nnew=Ctrl+N\n");
  store.startUp(file);
  EXPECT_EQ(store.currentName(), "KELVANEDefault");

  writeFile(file, "; no sections\n");
  // A file with no sections empties the scheme list, but the current name and table from the
  // previous startUp stay.
  store.startUp(file);
  EXPECT_TRUE(store.schemes().empty());
  EXPECT_EQ(store.currentName(), "KELVANEDefault");  // a file without sections changes nothing
  EXPECT_EQ(keyTexts(store.currentTable()), Texts{"Ctrl+N"});
}

// With no file and no earlier startUp there is no current scheme: the name is empty and the seeded
// entry is cleared.
TEST(HotkeyStore, FirstStartUpWithoutAFileGivesNoBindings) {
  TempFolder dir;
  HotkeyStore store;
  store.startUp(dir.file("HOTKEYS.INI"));
  std::list<HotkeyBinding> bindings = {{1, 2, 3}};
  store.fillBindings(bindings);
  EXPECT_TRUE(bindings.empty());
  EXPECT_EQ(store.currentName(), "");
}

// loadAll makes the last section, Mine, current, while chosenName still reports the scheme startUp
// picked.
TEST_F(HotkeyStoreTest, LoadingAllMakesTheLastSchemeCurrent) {
  store.loadAll();
  EXPECT_EQ(store.currentName(), "Mine");
  EXPECT_EQ(keyTexts(store.currentTable()), (Texts{"Ctrl+S", "Z"}));
  EXPECT_EQ(store.chosenName(), "KELVANE");
}

TEST_F(HotkeyStoreTest, SelectsTablesByName) {
  // selectTable copies the named table into the working one but keeps the current name. An unknown
  // name returns false and leaves the table as it was, whereas makeCurrent changes both the name
  // and the table.
  EXPECT_TRUE(store.selectTable("KELVANEDefault"));  // Reset: the table only
  EXPECT_EQ(store.currentName(), "KELVANE");
  EXPECT_EQ(keyTexts(store.currentTable()), Texts{"Ctrl+N"});
  EXPECT_FALSE(store.selectTable("Nope"));
  EXPECT_EQ(keyTexts(store.currentTable()), Texts{"Ctrl+N"});
  store.makeCurrent("Mine");
  EXPECT_EQ(store.currentName(), "Mine");
  EXPECT_EQ(keyTexts(store.currentTable()), (Texts{"Ctrl+S", "Z"}));
}

// addEntry appends at the end and derives key code 65 and flags 7 from the text. Duplicate key
// texts may coexist: findEntry and removeEntry act on the first, so after removing 12's Ctrl+Z the
// later 13 is found.
TEST_F(HotkeyStoreTest, AddsFindsAndRemovesEntriesByKeyText) {
  store.addEntry("Ctrl+Alt+Shift+A", 51);
  EXPECT_EQ(store.currentTable().back(), (HotkeyEntry{"Ctrl+Alt+Shift+A", 51, 65, 7}));
  store.addEntry("Ctrl+Z", 13);
  EXPECT_EQ(store.findEntry("Ctrl+Z")->commandIndex, 12u);  // the first one
  EXPECT_TRUE(store.removeEntry("Ctrl+Z"));
  EXPECT_EQ(store.findEntry("Ctrl+Z")->commandIndex, 13u);
  EXPECT_FALSE(store.removeEntry("Ctrl+Q"));
  EXPECT_EQ(store.findEntry("Ctrl+Q"), nullptr);

  // A 300-character key text is cut to 259 characters.
  store.addEntry(std::string(300, 'A'), 0);
  EXPECT_EQ(store.currentTable().back().keyText.size(), 259u);
}

// The in-memory table held Ctrl+N, Ctrl+Z, Alt+Z. The file stores zoom=Alt+Z,Ctrl+Z, the newest
// key first, and reading it back puts Alt+Z before Ctrl+Z. The other sections are written back
// unchanged.
TEST_F(HotkeyStoreTest, SavingWritesTheCurrentSchemeAndReadsAllBack) {
  store.addEntry("Alt+Z", 12);
  ASSERT_TRUE(store.saveCurrent());
  EXPECT_EQ(store.currentName(), "KELVANE");
  EXPECT_EQ(keyTexts(store.currentTable()), (Texts{"Ctrl+N", "Alt+Z", "Ctrl+Z"}));
  EXPECT_EQ(keyTexts(store.scheme("KELVANE")->table), (Texts{"Ctrl+N", "Alt+Z", "Ctrl+Z"}));
  EXPECT_EQ(readFile(file),
            "[KELVANEDefault]\nnew=Ctrl+N\n[KELVANE]\nnew=Ctrl+N\nzoom=Alt+Z,Ctrl+Z\n[Mine]\nsave=Ctrl+S\nzoom=Z\n");
}

// Saving as an existing name replaces Mine in place, so the order of names is kept and KELVANE's
// stored table keeps its two keys.
TEST_F(HotkeyStoreTest, SaveAsReplacesASchemeOfThatName) {
  store.addEntry("Alt+Q", 7);
  ASSERT_TRUE(store.saveCurrentAs("Mine"));
  EXPECT_EQ(store.currentName(), "Mine");
  EXPECT_EQ(names(store), (Texts{"KELVANEDefault", "KELVANE", "Mine"}));
  EXPECT_EQ(keyTexts(store.currentTable()), (Texts{"Ctrl+N", "Alt+Q", "Ctrl+Z"}));
  EXPECT_EQ(keyTexts(store.scheme("KELVANE")->table), (Texts{"Ctrl+N", "Ctrl+Z"}));

  // A new name is appended as a last section. Its keys are written in command order: new (0), then
  // exit (7) for Alt+Q, then zoom (12).
  ASSERT_TRUE(store.saveCurrentAs("New One"));
  EXPECT_EQ(names(store), (Texts{"KELVANEDefault", "KELVANE", "Mine", "New One"}));
  EXPECT_NE(readFile(file).find("[New One]\nnew=Ctrl+N\nexit=Alt+Q\nzoom=Ctrl+Z\n"), std::string::npos);
}

// The scheme goes from both the list and the file, and the other sections keep their bytes.
TEST_F(HotkeyStoreTest, DeletingRemovesTheSchemeAndItsSection) {
  store.deleteScheme("Mine");
  EXPECT_EQ(names(store), (Texts{"KELVANEDefault", "KELVANE"}));
  EXPECT_EQ(readFile(file), "[KELVANEDefault]\nnew=Ctrl+N\n[KELVANE]\nnew=Ctrl+N\nzoom=Ctrl+Z\n");
}

TEST_F(HotkeyStoreTest, AFailedSaveKeepsTheEditsInMemory) {
  store.addEntry("Alt+Z", 12);
  std::filesystem::remove(file);
  // A directory at the file's path makes the write fail. saveCurrent returns false, nothing is
  // read back, and the table keeps its unsaved order with Alt+Z last.
  std::filesystem::create_directory(file);  // a path that cannot be written as a file
  EXPECT_FALSE(store.saveCurrent());
  EXPECT_EQ(keyTexts(store.currentTable()), (Texts{"Ctrl+N", "Ctrl+Z", "Alt+Z"}));
  EXPECT_EQ(store.schemes().size(), 3u);
}

}  // namespace
}  // namespace kvaux
