#include "hotkeys/hotkey_edit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <kvaux/records.h>

#include "hotkeys/key_text.h"
#include "hotkeys/latin_keys.h"
#include "hotkeys/virtual_keys.h"

namespace kvaux {
namespace {

uint32_t modifierFlagOfKey(int key) {
  switch (key) {
    case Qt::Key_Control: return KVAUX_HOTKEY_CTRL;
    case Qt::Key_Alt: return KVAUX_HOTKEY_ALT;
    case Qt::Key_Shift: return KVAUX_HOTKEY_SHIFT;
    default: return 0;
  }
}

// Keys that only modify others. Meta, AltGr and their kin add no prefix of
// their own (X11 also reports Shift+Alt as Meta).
bool isModifierKey(int key) {
  switch (key) {
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Shift:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
      return true;
    default:
      return false;
  }
}

// Native key codes are xkb key codes on X11 and Wayland only.
bool nativeKeyCodesAreXkb() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

// The virtual-key number of the pressed key. A layout without Latin letters
// (Cyrillic, Greek) or with other characters on the digit row (AZERTY)
// still names letters and digits by the key's position.
uint32_t virtualKeyCode(const QKeyEvent& e) {
  const int key = e.key();
  const bool keypad = e.modifiers().testFlag(Qt::KeypadModifier);
  const bool latinLetter = key >= Qt::Key_A && key <= Qt::Key_Z;
  if (!keypad && !latinLetter && nativeKeyCodesAreXkb())
    if (uint32_t code = latinKeyAt(e.nativeScanCode())) return code;
  return virtualKeyFromQt(e.keyCombination()).code;
}

QString prefixOf(Qt::KeyboardModifiers modifiers, uint32_t extraFlags = 0) {
  return QString::fromStdString(modifierPrefix(hotkeyFlagsFromQt(modifiers) | extraFlags));
}

}  // namespace

CHotKeyEdit::CHotKeyEdit(QWidget* parent) : QLineEdit(parent) {
  setAcceptDrops(false);
  setDragEnabled(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool CHotKeyEdit::accepting() const { return text().isEmpty() || text().endsWith(QLatin1Char('+')); }

void CHotKeyEdit::show(const QString& text) {
  setText(text);
  setCursorPosition(static_cast<int>(text.size()));
  update();
}

void CHotKeyEdit::completeWith(const QString& keyName, Qt::KeyboardModifiers modifiers) {
  if (accepting()) show(prefixOf(modifiers) + keyName);
}

bool CHotKeyEdit::event(QEvent* e) {
  // Alt-keys would otherwise press the button of their mnemonic, and the
  // dialog would take Backspace and Right for itself.
  if (e->type() == QEvent::ShortcutOverride) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers().testFlag(Qt::AltModifier) || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Right) {
      e->accept();
      return true;
    }
  }
  return QLineEdit::event(e);
}

void CHotKeyEdit::keyPressEvent(QKeyEvent* e) {
  const int key = e->key();
  const Qt::KeyboardModifiers modifiers = e->modifiers();
  if (key == Qt::Key_Backspace) return show({});
  if (isModifierKey(key)) {
    // A modifier's own press may or may not carry its flag yet.
    if (accepting()) show(prefixOf(modifiers, modifierFlagOfKey(key)));
    return;
  }
  const QString name = QString::fromStdString(keyNameForVirtualKey(virtualKeyCode(*e)));
  if (name.isEmpty()) {
    // Tab, Enter, Escape, function keys... take their normal course in the
    // dialog, unless Alt is held.
    if (!modifiers.testFlag(Qt::AltModifier)) e->ignore();
    return;
  }
  completeWith(name, modifiers);
}

void CHotKeyEdit::keyReleaseEvent(QKeyEvent*) {
  if (text().endsWith(QLatin1Char('+'))) show({});
}

void CHotKeyEdit::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::MiddleButton) return QLineEdit::mousePressEvent(e);
  completeWith(QString::fromUtf8(kMiddleButtonKeyName.data(), kMiddleButtonKeyName.size()), e->modifiers());
}

void CHotKeyEdit::mouseReleaseEvent(QMouseEvent* e) {
  // The middle button's release would paste the selection.
  if (e->button() != Qt::MiddleButton) QLineEdit::mouseReleaseEvent(e);
}

void CHotKeyEdit::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click arrives as this event alone.
  if (e->button() == Qt::MiddleButton) return mousePressEvent(e);
  QLineEdit::mouseDoubleClickEvent(e);
}

void CHotKeyEdit::wheelEvent(QWheelEvent* e) {
  const QPoint delta = e->angleDelta();
  int turn = delta.y();
  // Qt's X11 backend reports a vertical turn made with Alt held as horizontal.
  if (turn == 0 && e->modifiers().testFlag(Qt::AltModifier)) turn = delta.x();
  if (turn == 0) return e->ignore();
  const std::string_view name = turn > 0 ? kWheelAwayKeyName : kWheelForwardKeyName;
  completeWith(QString::fromUtf8(name.data(), name.size()), e->modifiers());
}

void CHotKeyEdit::inputMethodEvent(QInputMethodEvent*) {}

}  // namespace kvaux
