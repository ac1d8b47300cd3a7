#pragma once
// A button that shows a palette colour by index and opens the colour picker
// when clicked; the swatch follows palette changes.
#include <QPushButton>

#include <cstdint>

#include "colorkit/export.h"

class COLORKIT_API PickColorButton : public QPushButton {
  Q_OBJECT
 public:
  // Called after the user picked a colour, with the button's control id.
  using Notify = void (*)(int controlId, void* context);

  explicit PickColorButton(QWidget* parent = nullptr);

  // Binds the button to a dialog's colour index: it shows that colour, and a
  // pick writes the chosen index through `index` and then calls `notify`
  // (when given) with `context`. `parentDialog` becomes the parent of a
  // button that has none yet. Returns 1, or 0 for a null index.
  int SubclassButton(uint16_t* index, int controlId, QWidget* parentDialog, Notify notify = nullptr,
                     void* context = nullptr);
  void SetColorIndex(uint16_t index);

  uint16_t colorIndex() const { return shown_; }
  int controlId() const { return controlId_; }
  QSize sizeHint() const override;

 Q_SIGNALS:
  void colorPicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void pick();

  uint16_t* bound_ = nullptr;
  uint16_t shown_ = 0;
  int controlId_ = 0;
  Notify notify_ = nullptr;
  void* context_ = nullptr;
};
