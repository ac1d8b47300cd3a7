// Message windows of the host: modal and modeless messages and lists, the
// pop message and the save/discard question.
#include <kvaux/kvaux.h>

#include "frame/call_frame.h"
#include "frame/strings.h"
#include "messages/message_window.h"
#include "messages/messages.h"

namespace msg = kvaux::messages;

namespace {
// The modal message and list calls pass this as exported's second argument; the modeless calls
// pass none.
constexpr int kNoWindow = -1;
}

extern "C" {

// The title and the text both come from the host, while the ID variant below reads the title from
// the string table with loadString.
KVAUX_API int KVAux_nDoModalMessage(uintptr_t parent, const char* title, const char* text, int buttonFlags) {
  return kvaux::exported(
      [&] { return msg::modalMessage(parent, msg::fromHostText(title), msg::fromHostText(text), buttonFlags); },
      kNoWindow);
}

KVAUX_API int KVAux_nDoModalMessageID(uintptr_t parent, int titleId, const char* text, int buttonFlags) {
  return kvaux::exported(
      [&] { return msg::modalMessage(parent, kvaux::loadString(titleId), msg::fromHostText(text), buttonFlags); },
      kNoWindow);
}

// The modeless window is given the host's onOk and onCancel completions to call later, instead of
// returning the user's choice.
KVAUX_API int KVAux_nDoModelessMessage(uintptr_t parent, const char* title, const char* text, int buttonFlags,
                                       KVAuxCompletion onOk, KVAuxCompletion onCancel) {
  return kvaux::exported([&] {
    return msg::modelessMessage(parent, msg::fromHostText(title), msg::fromHostText(text), buttonFlags, onOk,
                                onCancel);
  });
}

KVAUX_API int KVAux_nDoModelessMessageID(uintptr_t parent, int titleId, const char* text, int buttonFlags,
                                         KVAuxCompletion onOk, KVAuxCompletion onCancel) {
  return kvaux::exported([&] {
    return msg::modelessMessage(parent, kvaux::loadString(titleId), msg::fromHostText(text), buttonFlags, onOk,
                                onCancel);
  });
}

// The list variants take the same arguments as the single messages but go to the message list
// functions.
KVAUX_API int KVAux_nDoModalMessageList(uintptr_t parent, const char* title, const char* text, int buttonFlags) {
  return kvaux::exported(
      [&] { return msg::modalMessageList(parent, msg::fromHostText(title), msg::fromHostText(text), buttonFlags); },
      kNoWindow);
}

KVAUX_API int KVAux_nDoModalMessageListID(uintptr_t parent, int titleId, const char* text, int buttonFlags) {
  return kvaux::exported(
      [&] {
        return msg::modalMessageList(parent, kvaux::loadString(titleId), msg::fromHostText(text), buttonFlags);
      },
      kNoWindow);
}

KVAUX_API int KVAux_nDoModelessMessageList(uintptr_t parent, const char* title, const char* text, int buttonFlags,
                                           KVAuxCompletion onOk, KVAuxCompletion onCancel) {
  return kvaux::exported([&] {
    return msg::modelessMessageList(parent, msg::fromHostText(title), msg::fromHostText(text), buttonFlags, onOk,
                                    onCancel);
  });
}

KVAUX_API int KVAux_nDoModelessMessageListID(uintptr_t parent, int titleId, const char* text, int buttonFlags,
                                             KVAuxCompletion onOk, KVAuxCompletion onCancel) {
  return kvaux::exported([&] {
    return msg::modelessMessageList(parent, kvaux::loadString(titleId), msg::fromHostText(text), buttonFlags, onOk,
                                    onCancel);
  });
}

KVAUX_API int KVAux_nAddToMessageList(const char* line) {
  // A null line returns -1 without touching the message list.
  return kvaux::exported(
      [&] { return line ? msg::addToMessageList(msg::fromHostText(line)) : -1; }, -1);
}

// The window argument is not used.
KVAUX_API int KVAux_nPopMessage(uintptr_t, const char* text) {
  // A null text returns 0 and pops nothing.
  return kvaux::exported([&] { return text ? msg::popMessage(msg::fromHostText(text)) : 0; });
}

KVAUX_API void KVAux_vUnPopMessage(void) {
  kvaux::exportedVoid([] { msg::unPopMessage(); });
}

KVAUX_API int KVAux_nGetSaveDiscardChanges(const char* name) {
  // The host's name is converted before the question is asked, and exported is given 2 as its
  // second argument.
  return kvaux::exported([&] { return msg::saveDiscardChanges(msg::fromHostText(name)); }, 2);
}

}  // extern "C"
