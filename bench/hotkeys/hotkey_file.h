#pragma once
// A HOTKEYS.INI of 10 schemes that bind every command (a quarter of them
// twice), in a folder of its own.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "hotkeys/hotkey_commands.h"

namespace kvaux::bench {

class HotkeyFile {
 public:
  HotkeyFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvaux-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    rewrite(0);
  }
  ~HotkeyFile() { std::filesystem::remove_all(folder_); }

  // A different size each generation, so the profile cache parses it again.
  void rewrite(int generation) {
    std::ofstream out(folder_ / "HOTKEYS.INI", std::ios::binary);
    out << "; generation " << std::string(generation % 2 + 1, '*') << "\r\n";
    for (int s = 0; s < 10; ++s) {
      out << "[" << (s == 0 ? std::string("KELVANEDefault") : s == 1 ? "KELVANE" : "Scheme" + std::to_string(s))
          << "]\r\n";
      for (uint32_t c = 0; c < kvaux::kHotkeyCommandCount; ++c) {
        out << kvaux::kHotkeyCommands[c].name << "=Ctrl+Alt+" << char('A' + (c + s) % 26);
        if (c % 4 == 0) out << ",Shift+Mouse Wheel Away";
        out << "\r\n";
      }
    }
  }
  std::string folder() const { return folder_.string(); }

 private:
  std::filesystem::path folder_;
};

}  // namespace kvaux::bench
