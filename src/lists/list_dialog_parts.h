#pragma once
// What the layer and view lists have in common: the sort order a header
// click toggles, the "#" cell read as "%d" reads it, and a window that keeps
// its initial size as its minimum and reopens where the user left it.
#include <QRect>
#include <QString>

#include <optional>

class QTreeWidget;
class QWidget;

namespace kvaux::lists {

struct SortOrder {
  int column = 0;
  bool reverse = false;
  // A click on the sorted column reverses the order; another column sorts
  // by that column.
  void clicked(int column);
  // Sorts the list's rows (their operator< knows the column) and shows it.
  void apply(QTreeWidget* list) const;
};

std::optional<int> readNumberCell(const QString& text);

void fitWindow(QWidget* window, const std::optional<QRect>& remembered);

}  // namespace kvaux::lists
