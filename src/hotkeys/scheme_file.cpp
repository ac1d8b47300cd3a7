#include "hotkeys/scheme_file.h"

#include <algorithm>

#include "hotkeys/hotkey_commands.h"
#include "platform/ini_document.h"
#include "platform/profile.h"
#include "platform/profile_cache.h"

namespace kvaux {
namespace {

using profile::Entry;

void appendEntries(HotkeyTable& table, std::string_view value, uint32_t command) {
  if (value == kNoHotkey) return;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = value.find(',', start);
    const std::string_view piece = value.substr(start, comma == std::string_view::npos ? comma : comma - start);
    if (!piece.empty() && piece != kNoHotkey) table.push_back(makeHotkeyEntry(piece, command));
    if (comma == std::string_view::npos) return;
    start = comma + 1;
  }
}

}  // namespace

HotkeyTable readHotkeyScheme(std::string_view file, std::string_view scheme) {
  HotkeyTable table;
  if (file.empty()) return table;
  profile::ProfileCache::instance().read(file, [&](const profile::IniDocument& doc) {
    const auto section = doc.findSection(scheme);
    if (!section) return 0;
    // Each command's first key, as the profile read functions find it.
    for (uint32_t command = 0; command < kHotkeyCommandCount; ++command) {
      const auto value = doc.find(*section, kHotkeyCommands[command].name);
      appendEntries(table, value ? profile::unquote(*value) : kNoHotkey, command);
    }
    // The store keeps every scheme's table: no room to spare in any.
    table.shrink_to_fit();
    return 0;
  });
  return table;
}

bool writeHotkeyScheme(std::string_view file, std::string_view scheme, const HotkeyTable& table) {
  // Built in memory as key-by-key writes into the emptied section would leave
  // it, then written at once.
  std::vector<Entry> section;
  for (const HotkeyEntry& entry : table) {
    if (entry.commandIndex >= kHotkeyCommandCount) continue;
    const std::string_view name = kHotkeyCommands[entry.commandIndex].name;
    auto present = std::find_if(section.begin(), section.end(), [&](const Entry& e) { return e.first == name; });
    if (present == section.end())
      section.emplace_back(std::string(name), entry.keyText);
    else if (present->second == kNoHotkey)
      present->second = entry.keyText;
    else
      present->second = entry.keyText + "," + present->second;
  }
  return profile::writeSection(file, scheme, section);
}

}  // namespace kvaux
