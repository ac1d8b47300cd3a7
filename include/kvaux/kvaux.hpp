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

// ---- Toolbars ---------------------------------------------------------------

#pragma pack(push, 2)
// One host toolbar. `buttons` is every button the toolbar may show, in its
// default order; the calls append the buttons now on the toolbar, in order,
// to `result` (copies of the host's records, text and data pointers as the
// host gave them). The layout is kept under section `layoutKey`, key
// `layoutValue` of "<user configuration folder>/Kelvane/Toolbars.ini" as
// command ids in order, "-" for a separator: "Main=101,102,-,103".
struct KVAuxToolbarRecord {
  const char* caption;  // of the customisation dialog; null or empty: "Customize Toolbar"
  uintptr_t hostWindow;  // native window id the dialog is transient for; 0 for none
  const KVAuxBitmap* images;  // image strip, `imageCount` images of imageWidth x imageHeight; may be null
  const std::vector<KVAuxToolbarButton>* buttons;
  std::vector<KVAuxToolbarButton>* result;
  int32_t bitmapId;  // kept for the host; not used
  int32_t imageCount;
  int32_t imageWidth;
  int32_t imageHeight;
  const char* layoutKey;
  const char* layoutValue;
};
#pragma pack(pop)

static_assert(sizeof(KVAuxToolbarRecord) == 72, "KVAuxToolbarRecord size");
static_assert(offsetof(KVAuxToolbarRecord, hostWindow) == 8, "KVAuxToolbarRecord.hostWindow");
static_assert(offsetof(KVAuxToolbarRecord, images) == 16, "KVAuxToolbarRecord.images");
static_assert(offsetof(KVAuxToolbarRecord, buttons) == 24, "KVAuxToolbarRecord.buttons");
static_assert(offsetof(KVAuxToolbarRecord, result) == 32, "KVAuxToolbarRecord.result");
static_assert(offsetof(KVAuxToolbarRecord, bitmapId) == 40, "KVAuxToolbarRecord.bitmapId");
static_assert(offsetof(KVAuxToolbarRecord, imageCount) == 44, "KVAuxToolbarRecord.imageCount");
static_assert(offsetof(KVAuxToolbarRecord, imageWidth) == 48, "KVAuxToolbarRecord.imageWidth");
static_assert(offsetof(KVAuxToolbarRecord, imageHeight) == 52, "KVAuxToolbarRecord.imageHeight");
static_assert(offsetof(KVAuxToolbarRecord, layoutKey) == 56, "KVAuxToolbarRecord.layoutKey");
static_assert(offsetof(KVAuxToolbarRecord, layoutValue) == 64, "KVAuxToolbarRecord.layoutValue");

// Both return 1 and 0 only for a null record or list. Customize shows the
// "Customize Toolbar" dialog (0 without a display, the lists untouched);
// when it closes (Close or Escape) it appends the toolbar and saves the
// layout. Restore appends the saved layout (the host's list when none is
// saved), needs no display, and drops saved ids the host no longer has.
// A layout that cannot be saved is reported on standard error; the call
// still returns 1.
extern "C" {
KVAUX_API int KVAux_CustomizeToolbar(KVAuxToolbarRecord* record);
KVAUX_API int KVAux_RestoreToolbar(KVAuxToolbarRecord* record);
}

// ---- Backplot -----------------------------------------------------------------

// One tool of the toolpath being replayed: shown during the replay or not.
struct BackplotToolEntry {
  uint8_t checked = 1;
  std::string description;  // UTF-8
};

// What the backplot replay clears, how much path it keeps behind the tool
// and which tools it shows. The host owns it; the dialog works on a copy and
// writes the copy back on OK. Defaults are the dialog's own.
struct BackplotSettingsRecord {
  uint8_t clearAfterOperation = 0;
  uint8_t clearAfterToolChange = 0;
  uint8_t clearAfterDepthChange = 0;
  uint8_t show = 0;             // limit the visible path
  float shownLength = 0;        // trailing path, in the host's units
  float hostValue1 = 5.0f;      // the host's; carried unchanged
  float hostValue2 = 0.3f;      // the host's; carried unchanged
  int32_t metric = 0;           // non-zero: millimetres
  std::list<BackplotToolEntry> tools;
  std::list<int32_t> toolNumbers;  // of the entries, in the same order
  uint8_t hostFlag = 1;         // the host's; carried unchanged
  uint8_t hiddenTranslucent = 0;
  float totalLength = 0;        // of the whole toolpath, supplied by the host
  float shownPercent = 10.0f;
  uint8_t percentMode = 1;      // 1: the field holds a percentage, 0: a length
  uintptr_t ownerWindow = 0;    // native window id of the dialog's parent; 0 for none
};

// "Backplot Settings": 1 after OK (the whole record written back), 0 after
// Cancel or for a null record.
extern "C" {
KVAUX_API int KVAux_GetBackplotSettings(BackplotSettingsRecord* settings);
}
