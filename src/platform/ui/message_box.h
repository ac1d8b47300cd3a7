#pragma once
#include <QString>

class QWidget;

namespace kvaux::ui {

// The library's message box. A box without an icon gets the warning icon
// (OK, OK/Cancel, Yes/No/Cancel, Yes/No) or the stop icon (Abort/Retry/
// Ignore, Retry/Cancel); the title follows the icon: "STOP/ERROR",
// "WARNING", otherwise "KELVANE". With a string id the help context is
// id + 0x30000 while the box is up. Returns IDOK, IDCANCEL, IDYES... .
int messageBox(const QString& text, unsigned type = 0, unsigned helpId = 0);
// The same under a title of the caller's (a dialog's own caption).
int messageBoxTitled(const QString& title, const QString& text, unsigned type = 0, unsigned helpId = 0);
// The same for a string of the library's table.
int messageBoxId(int stringId, unsigned type = 0);

// The decoration alone: the type with its icon added, and the title.
unsigned decoratedType(unsigned type);
QString titleForType(unsigned decorated);

}  // namespace kvaux::ui
