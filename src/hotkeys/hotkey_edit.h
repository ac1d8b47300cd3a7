#pragma once
// The shortcut capture field of the hotkeys dialog. It shows only the key
// text being built: the modifiers held ("Ctrl+", "Alt+", "Shift+", in that
// order) and then one key, mouse button or wheel turn, which completes the
// text; further keys are ignored until Backspace clears it. Releasing the
// modifiers before a key clears a text that holds only them. Nothing can be
// typed, pasted or dropped into it as text.
#include <QLineEdit>

namespace kvaux {

class CHotKeyEdit : public QLineEdit {
 public:
  explicit CHotKeyEdit(QWidget* parent = nullptr);

  // The field takes a key while its text is empty or holds only modifiers.
  bool accepting() const;
  void clearKey() { show({}); }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void show(const QString& text);
  void completeWith(const QString& keyName, Qt::KeyboardModifiers modifiers);
};

}  // namespace kvaux
