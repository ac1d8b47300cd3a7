#pragma once
// The keyboard schemes of HOTKEYS.INI held in memory: every scheme's table in
// file order, the current scheme (a working copy the hotkeys dialog edits),
// the scheme the host last received, and the host's menu mnemonics.
#include <kvaux/records.h>

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "hotkeys/hotkey_entry.h"
#include "hotkeys/menu_mnemonics.h"

namespace kvaux {

inline constexpr std::string_view kFactoryScheme = "KELVANEDefault";  // source of Reset
inline constexpr std::string_view kStandardScheme = "KELVANE";

class HotkeyStore {
 public:
  struct Scheme {
    std::string name;
    HotkeyTable table;
  };

  // Start-up: loads every scheme of `file` and makes the first one that is
  // not the factory copy current and chosen.
  void startUp(std::string file);
  // Empties `bindings` and appends one record per current entry, in order.
  void fillBindings(std::list<HotkeyBinding>& bindings) const;

  // Reads every section of the file in order. Each one read becomes current
  // in turn, so the last stays current; a file without sections leaves the
  // current scheme as it was.
  void loadAll();

  // Copies the named scheme's table into the current table; false, and the
  // current table unchanged, when there is no such scheme.
  bool selectTable(std::string_view name);
  // Makes `name` the current scheme and selects its table.
  void makeCurrent(std::string_view name);

  // Writes the current table under the current name and reads every scheme
  // back, the current one selected again. When the file cannot be written
  // nothing is re-read, so the edits stay in memory; returns false.
  bool saveCurrent();
  // Saves the current table as a new scheme `name` (replacing one of that
  // name) and makes it current.
  bool saveCurrentAs(std::string_view name);
  // Removes the scheme from memory and its section from the file; false when
  // the file could not be written.
  bool deleteScheme(std::string_view name);
  // Replaces the current table by a copy of the factory scheme's; false, and
  // nothing changed, when the file has no factory scheme.
  bool resetToFactory();
  void setCurrentTable(HotkeyTable table) { current_ = std::move(table); }

  void addEntry(std::string_view keyText, uint32_t command);
  // Removes the first current entry with this key text, whatever its command.
  bool removeEntry(std::string_view keyText);
  // Removes the command's first entry with this key text.
  bool removeEntry(std::string_view keyText, uint32_t command);
  // The first current entry with this key text; null when there is none.
  const HotkeyEntry* findEntry(std::string_view keyText) const;

  const std::string& filePath() const { return file_; }
  const std::vector<Scheme>& schemes() const { return schemes_; }
  // Scheme names compare without regard to case, as INI sections do.
  const Scheme* scheme(std::string_view name) const;
  const std::string& currentName() const { return currentName_; }
  const HotkeyTable& currentTable() const { return current_; }
  const std::string& chosenName() const { return chosenName_; }
  void setChosenName(std::string name) { chosenName_ = std::move(name); }
  MenuMnemonics& menuMnemonics() { return mnemonics_; }
  const MenuMnemonics& menuMnemonics() const { return mnemonics_; }

 private:
  void forget(std::string_view name);

  std::string file_;
  std::vector<Scheme> schemes_;
  std::string currentName_;
  HotkeyTable current_;
  std::string chosenName_;
  MenuMnemonics mnemonics_;
};

// The library's store; lives until the library is unloaded.
HotkeyStore& hotkeyStore();

}  // namespace kvaux
