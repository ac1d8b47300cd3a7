#pragma once
#include <QAbstractSpinBox>

namespace kvaux::ui {

// An integer edit with spin buttons. The spin range only bounds the steps;
// any text may be typed, and the dialog's exchange judges it on OK.
class SpinField : public QAbstractSpinBox {
 public:
  SpinField(int low, int high, QWidget* parent = nullptr);
  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  // Wide enough for the widest value of the range: the base class knows no
  // values and would size the field for none.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  StepEnabled stepEnabled() const override;

 private:
  int current() const;
  int low_;
  int high_;
};

}  // namespace kvaux::ui
