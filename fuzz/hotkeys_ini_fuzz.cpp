// HOTKEYS.INI is edited by hand and by other programs: starts the hotkey
// store on a file of arbitrary bytes, hands the bindings over, saves the
// current scheme and reads it back.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "hotkeys/hotkey_commands.h"
#include "hotkeys/hotkey_store.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// The file lives in memory where the system offers it (/dev/shm): every save
// flushes the file to disk, which would otherwise set the pace.
class FuzzFile {
 public:
  FuzzFile() {
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "kvaux-fuzz-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    path_ = (folder_ / "HOTKEYS.INI").string();
  }
  ~FuzzFile() { std::filesystem::remove_all(folder_); }
  const std::string& path() const { return path_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

// Writes the input so the profile cache cannot take it for the file the last
// input left: its size always differs from that file's.
void writeInput(const std::string& path, std::string content) {
  std::error_code ec;
  if (std::filesystem::file_size(path, ec) == content.size() && !ec) content += '\n';
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// A key text the file keeps as it is: nothing the profile functions trim or
// unquote.
bool plainText(const std::string& t) {
  return t.find_first_of("\"' \t\r\v\f") == std::string::npos;
}

std::map<uint32_t, std::vector<std::string>> byCommand(const kvaux::HotkeyTable& table) {
  std::map<uint32_t, std::vector<std::string>> out;
  for (const kvaux::HotkeyEntry& e : table) out[e.commandIndex].push_back(e.keyText);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kvaux;
  static const FuzzFile file;
  const std::string& path = file.path();
  writeInput(path, std::string(reinterpret_cast<const char*>(data), size));

  HotkeyStore store;
  store.startUp(path);
  std::list<HotkeyBinding> bindings;
  store.fillBindings(bindings);
  check(bindings.size() == store.currentTable().size());
  bool plain = true;
  for (const HotkeyEntry& e : store.currentTable()) {
    check(e.commandIndex < kHotkeyCommandCount);
    check(e.modifierFlags <= 7 && e.keyCode <= 255);
    check(!e.keyText.empty() && e.keyText.size() <= 259);
    plain = plain && plainText(e.keyText);
  }

  const HotkeyTable before = store.currentTable();
  if (!store.saveCurrent()) return 0;  // a scheme name no section can carry
  // Saving lists each command's key texts last first.
  auto expected = byCommand(before);
  for (auto& [command, texts] : expected) std::reverse(texts.begin(), texts.end());
  if (plain) check(byCommand(store.currentTable()) == expected);
  return 0;
}
