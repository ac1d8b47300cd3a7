#pragma once
// A button that shows a colour of its own (not a palette entry) and lets the
// user change it in the colour dialog.
#include <QPushButton>

#include <cstdint>

#include "colorkit/export.h"

class COLORKIT_API CColorButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CColorButton(QWidget* parent = nullptr);

  void SetColor(uint32_t packed);
  void GetColor(uint32_t& packed) const;
  QSize sizeHint() const override;

 Q_SIGNALS:
  // The user chose a different colour.
  void colorChanged(uint32_t packed);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void chooseColor();

  uint32_t color_ = 0;
};
