#pragma once
// The body of the message windows: its fields follow the window's size
// changes by the amount of each change rather than by a layout, so a window
// that has been resized keeps the proportions the user gave it.
#include <QSize>
#include <QWidget>

namespace kvaux::messages {

// How a change of height is shared between the text field and the list of a
// list window: changes of two pixels or more are split in half (toward
// zero) with the rest to the list; single pixels go alternately to the text
// field and to the list.
struct HeightShare {
  int toText;
  int toList;
};
HeightShare shareHeightChange(int change, bool& nextPixelToList);

class GrowPane : public QWidget {
 public:
  // `list` (optional) sits below `field`. With a list the pane cannot be made
  // smaller than its first size; without one the field shrinks with the
  // window while it keeps a size above 0.
  GrowPane(QWidget* field, QWidget* list, QSize fieldSize, QSize listSize);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitFirstSize();
  void follow(int widthChange, int heightChange);

  QWidget* field_;
  QWidget* list_;
  QSize initial_;
  QSize last_;
  bool nextPixelToList_ = false;
};

}  // namespace kvaux::messages
