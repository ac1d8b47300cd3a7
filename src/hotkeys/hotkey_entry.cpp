/*
 * Builds a table entry, cutting the key text to its longest length before parsing, so the stored
 * text and the parsed codes agree.
 */
#include "hotkeys/hotkey_entry.h"

#include "hotkeys/key_text.h"

namespace kvaux {

HotkeyEntry makeHotkeyEntry(std::string_view keyText, uint32_t command) {
  keyText = keyText.substr(0, kMaxKeyTextLength);
  const VirtualKey key = parseKeyText(keyText);
  return {std::string(keyText), command, key.code, key.flags};
}

}  // namespace kvaux
