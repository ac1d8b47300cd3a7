#pragma once
// A pen button of the Plot page: filled with its palette colour, showing
// the pen number that colour is plotted with, in white on dark colours and
// black otherwise.
#include <QPushButton>

namespace kvaux::options {

class CPenAssignBtn : public QPushButton {
 public:
  explicit CPenAssignBtn(int colorIndex, QWidget* parent = nullptr);
  void setPen(int pen);
  int pen() const { return pen_; }
  QSize sizeHint() const override { return {28, 22}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int colorIndex_;
  int pen_ = 1;
};

}  // namespace kvaux::options
