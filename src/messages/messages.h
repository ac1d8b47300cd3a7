#pragma once
// The message calls of the host: modal and modeless message and list
// windows, the pop message and the save/discard question.
#include <QString>

#include <cstdint>

struct KVAuxHostMessage;

namespace kvaux::messages {

// A completion callback of the host: no arguments, no result.
using Completion = void (*)();

// 1 (OK or Yes), 2 (Cancel, No, Escape, closing), -1 without a window.
int modalMessage(uintptr_t parent, const QString& title, const QString& text, int buttonFlags);
int modalMessageList(uintptr_t parent, const QString& title, const QString& text, int buttonFlags);

// 1 shown, updated or (warnings off) answered at once; 0 without a window.
int modelessMessage(uintptr_t parent, const QString& title, const QString& text, int buttonFlags,
                    Completion onOk, Completion onCancel);
int modelessMessageList(uintptr_t parent, const QString& title, const QString& text, int buttonFlags,
                        Completion onOk, Completion onCancel);
// Index of the new line, or -1 without a list window.
int addToMessageList(const QString& line);

int popMessage(const QString& text);
void unPopMessage();

// 0 save, 1 discard, 2 cancel.
int saveDiscardChanges(const QString& name);

// Offers a message of the host's loop to the modeless message window, the
// pop message and the modeless list window, in that order, then to any
// other modeless window of the library; true when one took it.
bool offerToModelessWindows(const KVAuxHostMessage& message);

}  // namespace kvaux::messages
