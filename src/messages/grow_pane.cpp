/*
 * Keeps a text field and an optional list below it following the window by the size of each
 * resize, not by a layout. The first resize only records the size and fits the children to it.
 * Each later one passes the difference from the last recorded size to follow(). follow() widens
 * both children and shares the height change through shareHeightChange, which keeps the pixel
 * alternation in nextPixelToList_.
 */
#include "messages/grow_pane.h"

#include <QResizeEvent>

namespace kvaux::messages {
namespace {
constexpr int kGap = 6;
}

HeightShare shareHeightChange(int change, bool& nextPixelToList) {
  // Change 5 gives {2, 3}; change -5 gives half -2 and {-2, -3}, so the list takes the larger
  // share either way.
  if (change >= 2 || change <= -2) {
    const int half = change / 2;
    return {half, change - half};
  }
  if (change == 0) return {0, 0};
  // A single pixel goes to the side the flag names, and the flag flips for the next one.
  const bool toList = nextPixelToList;
  nextPixelToList = !nextPixelToList;
  return toList ? HeightShare{0, change} : HeightShare{change, 0};
}

GrowPane::GrowPane(QWidget* field, QWidget* list, QSize fieldSize, QSize listSize)
    : field_(field), list_(list) {
  field_->setParent(this);
  field_->setGeometry(0, 0, fieldSize.width(), fieldSize.height());
  initial_ = fieldSize;
  if (list_) {
    list_->setParent(this);
    list_->setGeometry(0, fieldSize.height() + kGap, listSize.width(), listSize.height());
    initial_ = QSize(std::max(fieldSize.width(), listSize.width()), fieldSize.height() + kGap + listSize.height());
  }
}

QSize GrowPane::sizeHint() const { return initial_; }

// With a list the window cannot shrink below the first size, which keeps the deltas from driving
// either child negative.
QSize GrowPane::minimumSizeHint() const { return list_ ? initial_ : QSize(1, 1); }

void GrowPane::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize now = event->size();
  // An invalid last_ marks the first resize.
  if (!last_.isValid()) {
    last_ = now;
    fitFirstSize();
    return;
  }
  const QSize change = now - last_;
  last_ = now;
  follow(change.width(), change.height());
}

// The first size only places the fields over the pane as the window opens.
void GrowPane::fitFirstSize() {
  if (!list_) {
    field_->setGeometry(0, 0, last_.width(), last_.height());
    return;
  }
  // The field keeps its height; the list takes whatever height is left below it, at least 1.
  field_->resize(last_.width(), field_->height());
  const int listTop = field_->height() + kGap;
  list_->setGeometry(0, listTop, last_.width(), std::max(1, last_.height() - listTop));
}

void GrowPane::follow(int widthChange, int heightChange) {
  QRect field = field_->geometry();
  if (!list_) {
    // Each dimension changes only while it stays above 0; a refused change is lost and never
    // caught up later.
    if (field.width() + widthChange > 0) field.setWidth(field.width() + widthChange);
    if (field.height() + heightChange > 0) field.setHeight(field.height() + heightChange);
    field_->setGeometry(field);
    return;
  }
  const HeightShare share = shareHeightChange(heightChange, nextPixelToList_);
  field.setWidth(field.width() + widthChange);
  field.setHeight(field.height() + share.toText);
  QRect list = list_->geometry();
  // The list follows the field's new right edge, moves down by the field's growth and grows by its
  // own share.
  list.setRight(field.right());
  list.translate(0, share.toText);
  list.setHeight(list.height() + share.toList);
  field_->setGeometry(field);
  list_->setGeometry(list);
}

}  // namespace kvaux::messages
