// KVAux's exported C++ classes. Every member is defined in the library (none
// inline), so a host built against an older header still links to them.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "kvaux.h"

// The curve projection limits shared by the host and its file translators,
// kept in section "DefaultSystemParameter" of a settings file.
class KVAUX_API CurveProjectionParams {
 public:
  static const uint32_t DEFAULT_MAX_SIZE;

  CurveProjectionParams();
  CurveProjectionParams& operator=(const CurveProjectionParams& other);

  uint32_t GetMaxNumPoints() const;
  bool ShouldUseMaxNumPoints() const;
  void ReadFromIni(const std::string& iniPath);
  void WriteToIni(const std::string& iniPath) const;

 private:
  uint32_t m_maxNumPoints;
  int32_t m_useMaxByKelvane;
  int32_t m_useMaxByTranslators;
};

// Marks the code between its construction and destruction as running inside
// a file translator. The state is a flag, not a count: when two guards nest,
// the inner one's destruction already clears it.
class KVAUX_API ScopedActiveTranslatorState {
 public:
  ScopedActiveTranslatorState();
  ~ScopedActiveTranslatorState();
  static bool IsTranslatorStateActive();

 private:
  static bool s_TranslatorState;
};

// ---- Hotkeys ----------------------------------------------------------------

// The host's bindings of the current keyboard scheme: each call empties the
// list the host owns and, for the init calls, fills it with one record per
// binding. The init calls read HOTKEYS.INI beside the host's executable or
// in `folder`. Each returns 1.
//
// KVAux_GetOptionsHotkeys shows "Customize Keyboard" over the schemes of the
// file the last init call read. `menuTitles` are the titles of the host's
// KVAUX_MENU_TITLE_COUNT main menus with their "&" marks, each a
// NUL-terminated text in a buffer of KVAUX_MENU_TITLE_SIZE characters (null:
// no menu mnemonics). Ended with "Close": the list holds the current
// scheme's bindings and the result is 1. Otherwise, and for a null list
// (no window is shown), the result is 0 and the list is untouched.
#define KVAUX_MENU_TITLE_COUNT 8
#define KVAUX_MENU_TITLE_SIZE 260

extern "C" {
KVAUX_API int KVAux_HotkeysInit(std::list<HotkeyBinding>* bindings);
KVAUX_API int KVAux_HotkeysInitFromPath(const char* folder, std::list<HotkeyBinding>* bindings);
KVAUX_API int KVAux_HotkeysFinal(std::list<HotkeyBinding>* bindings);
KVAUX_API int KVAux_GetOptionsHotkeys(std::list<HotkeyBinding>* bindings,
                                      const char (*menuTitles)[KVAUX_MENU_TITLE_SIZE]);
}

// ---- Solid-model import -------------------------------------------------------

// "Select Configuration": the configurations of a model, those whose name
// equals `active` exactly (every 16-bit code unit) checked at first. OK
// replaces `chosen` with the positions of the checked ones, ascending (empty
// when none is checked); Cancel leaves it. Returns 1, or 0 without a window
// shown for a null container.
extern "C" {
KVAUX_API int KVAux_GetConfigList(const std::vector<std::u16string>* names, std::vector<int32_t>* chosen,
                                  std::u16string active);
}
