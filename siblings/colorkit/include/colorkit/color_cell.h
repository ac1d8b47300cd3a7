#pragma once
// A cell that shows one colour: a palette entry (following palette changes)
// or a fixed colour. A selectable cell toggles its selection when clicked or
// when Space is pressed on it.
#include <QWidget>

#include <cstdint>

#include "colorkit/export.h"

class COLORKIT_API CColorCell : public QWidget {
  Q_OBJECT
 public:
  explicit CColorCell(QWidget* parent = nullptr);

  void SetColorIndex(int index);
  void SetColor(int red, int green, int blue);
  // 0: the cell only shows its colour.
  void SetSelectable(int selectable);

  bool isSelected() const { return selected_; }
  void setSelected(bool selected);
  // The colour shown now, packed.
  uint32_t color() const;
  QSize sizeHint() const override;

 Q_SIGNALS:
  void selectionChanged(bool selected);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int index_ = -1;  // -1: the fixed colour is shown
  uint32_t fixed_ = 0;
  bool selectable_ = false;
  bool selected_ = false;
};
