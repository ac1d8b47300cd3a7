/* KVAux: the dialog library of the Kelvane host. C exports and host records.
 * Every export switches to the library's own state for the duration of the
 * call, never lets an exception escape, and returns its documented result. */
#ifndef KVAUX_KVAUX_H
#define KVAUX_KVAUX_H

#include <stdint.h>

#include "export.h"
#include "records.h"

KVAUX_EXTERN_C_BEGIN

/* ---- Frame -------------------------------------------------------------- */

/* One entry of the host callback table: called with one integer argument,
 * its result ignored. The table stays owned by the host and must outlive
 * the library; slot N is the N-th entry. */
typedef int (*KVAuxHostCallback)(int);
#define KVAUX_CALLBACK_LAYER_PREVIEW 117
#define KVAUX_CALLBACK_DISPLAY_MODE 120

KVAUX_API void KVAux_SetCallbacks(KVAuxHostCallback* table);

/* A message of the host's own event loop, offered to the library's modeless
 * windows for keyboard navigation. `window` is the native window id the
 * message is aimed at; key events carry an X11 keysym and modifiers. */
enum {
  KVAUX_MSG_OTHER = 0,
  KVAUX_MSG_KEYDOWN = 1,
  KVAUX_MSG_KEYUP = 2
};
enum {
  KVAUX_MOD_SHIFT = 1,
  KVAUX_MOD_CONTROL = 2,
  KVAUX_MOD_ALT = 4
};
typedef struct KVAuxHostMessage {
  uintptr_t window;
  uint32_t type;
  uint32_t keysym;
  uint32_t modifiers;
} KVAuxHostMessage;

/* 1 when one of the library's modeless windows consumed the message. */
KVAUX_API int KVAux_IsDialogMessage(const KVAuxHostMessage* message);

/* Component entry points. The library registers no component classes:
 * DllGetClassObject answers "class not available" (0x80040111) and clears
 * the out pointer, DllRegisterServer succeeds (0), DllCanUnloadNow answers
 * 0 when no window of the library is open and 1 otherwise. */
KVAUX_API int32_t DllGetClassObject(const void* classId, const void* interfaceId, void** object);
KVAUX_API int32_t DllCanUnloadNow(void);
KVAUX_API int32_t DllRegisterServer(void);

/* ---- Units and decimals ------------------------------------------------- */

/* 0 inch, 1 metric. */
KVAUX_API void KVAux_vSetUnits(int units);
KVAUX_API void KVAux_vSetDecimals(int decimals);
KVAUX_API int KVAux_GetDecimals(void);

KVAUX_EXTERN_C_END

#endif
