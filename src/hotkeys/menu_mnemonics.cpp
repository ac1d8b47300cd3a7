/*
 * Keeps, for each host menu title, the character marked by "&" and the title with that "&"
 * removed. rebuild refills every slot from the host's fixed-width title buffers. find matches a
 * one-character key text against the slots in order.
 */
#include "hotkeys/menu_mnemonics.h"

#include <cctype>
#include <cstring>

namespace kvaux {

void MenuMnemonics::rebuild(const char (*titles)[kMenuTitleSize]) {
  for (std::size_t i = 0; i < kMenuTitleCount; ++i) {
    MenuMnemonic& slot = slots_[i];
    // Each slot is cleared first, so a null titles pointer, or a title without "&", leaves no
    // mnemonic from an earlier rebuild.
    slot = {};
    if (!titles) continue;
    const std::string_view title(titles[i], ::strnlen(titles[i], kMenuTitleSize));
    const std::size_t amp = title.find('&');
    if (amp == std::string_view::npos) continue;
    slot.menuName = std::string(title.substr(0, amp)).append(title.substr(amp + 1));
    // A trailing "&" still gives a name but leaves character 0, which find skips. For example,
    // "Analy&ze" gives "Analyze" and 'z'.
    if (amp + 1 < title.size()) slot.character = static_cast<unsigned char>(title[amp + 1]);
  }
}

const MenuMnemonic* MenuMnemonics::find(std::string_view keyText) const {
  // Longer texts such as "Ctrl+Z" never match.
  if (keyText.size() != 1) return nullptr;
  // Captured letters are upper case; a title may mark a lower-case one.
  const int wanted = std::toupper(static_cast<unsigned char>(keyText.front()));
  for (const MenuMnemonic& slot : slots_)
    if (slot.character != 0 && std::toupper(slot.character) == wanted) return &slot;
  return nullptr;
}

}  // namespace kvaux
