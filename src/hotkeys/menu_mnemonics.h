#pragma once
// The mnemonic characters of the host's main menus, so the hotkeys dialog can
// tell the user that a single letter already opens a menu.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvaux {

inline constexpr std::size_t kMenuTitleCount = 8;
inline constexpr std::size_t kMenuTitleSize = 260;

struct MenuMnemonic {
  std::string menuName;    // the title without its "&"
  int32_t character = 0;   // 0: empty slot
};

class MenuMnemonics {
 public:
  // One slot per title: the character after the first "&" and the title
  // without that "&"; a title without "&" gives an empty slot. Titles are
  // fixed-width buffers and are read no further than their width.
  void rebuild(const char (*titles)[kMenuTitleSize]);

  // The first menu whose mnemonic is the key text's single character, in
  // either case ("Analy&ze" is opened by Z).
  const MenuMnemonic* find(std::string_view keyText) const;

  const std::array<MenuMnemonic, kMenuTitleCount>& entries() const { return slots_; }

 private:
  std::array<MenuMnemonic, kMenuTitleCount> slots_;
};

}  // namespace kvaux
