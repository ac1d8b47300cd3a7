/*
 * Helpers shared by the list dialogs: a header-click sort toggle, a "%d" read of a number cell,
 * and a window sizing rule.
 */
#include "lists/list_dialog_parts.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <cstdio>

namespace kvaux::lists {

void SortOrder::clicked(int clickedColumn) {
  // Example: sorted ascending by column 2, a click on 2 gives descending; then a click on 3 gives
  // ascending by column 3.
  reverse = clickedColumn == column ? !reverse : false;
  column = clickedColumn;
}

void SortOrder::apply(QTreeWidget* list) const {
  const Qt::SortOrder order = reverse ? Qt::DescendingOrder : Qt::AscendingOrder;
  list->sortItems(column, order);
  list->header()->setSortIndicatorShown(true);
  list->header()->setSortIndicator(column, order);
}

std::optional<int> readNumberCell(const QString& text) {
  int n = 0;
  // sscanf reads a leading integer and ignores what follows, so " 12abc" gives 12 and "abc" gives
  // nothing.
  if (std::sscanf(text.toUtf8().constData(), "%d", &n) != 1) return std::nullopt;
  return n;
}

void fitWindow(QWidget* window, const std::optional<QRect>& remembered) {
  // The minimum is one pixel larger than the size hint. A remembered rectangle then replaces both
  // position and size.
  window->setMinimumSize(window->sizeHint() + QSize(1, 1));
  if (remembered) window->setGeometry(*remembered);
}

}  // namespace kvaux::lists
