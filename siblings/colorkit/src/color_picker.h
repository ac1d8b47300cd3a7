#pragma once
// The picker VezezUze_PickColor opens: a popup grid of the 64 palette colours,
// eight by eight, the current colour marked.
#include <QDialog>

namespace colorkit {

class ColorPickerPopup : public QDialog {
  Q_OBJECT
 public:
  // `current` is marked when it is one of the 64 colours; the keyboard
  // cursor starts on it (on the first colour otherwise).
  explicit ColorPickerPopup(int current, QWidget* parent = nullptr);

  int chosen() const { return cursor_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRect cellRect(int index) const;
  int cellAt(const QPoint& pos) const;
  void moveCursor(int index);

  int current_;
  int cursor_;
};

}  // namespace colorkit
