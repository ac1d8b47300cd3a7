#pragma once
// Helpers for the list-like controls a dialog declares (report lists are
// QTreeWidgets without root decoration; check lists are QListWidgets with
// checkable items).
#include <QListWidget>

#include <functional>
#include <vector>

class QAbstractItemDelegate;
class QAbstractItemView;
class QDropEvent;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QTreeWidget;

namespace kvaux::ui {

// The delegate of a report list (created on first use): it limits in-place
// editing to the editable columns and draws custom cells.
QAbstractItemDelegate* reportDelegate(QTreeWidget* list);
// The cell of the editor opened last.
QModelIndex editedCell(QTreeWidget* list);

// Only the given columns of a report list can be edited in place (double
// click, F2 or typing on the current cell); items need Qt::ItemIsEditable.
void setEditableColumns(QTreeWidget* list, std::vector<int> columns);

// In-place editing of one column started as a list of names does it: F2 on
// the current row or a click on the row that is already the only selected
// one (a double click stays free for the dialog's own command). Items need
// Qt::ItemIsEditable.
void setLabelEditing(QTreeWidget* list, int column);

// Column widths in pixels, in column order; the list becomes wide enough to
// show them all.
void setColumnWidths(QTreeWidget* list, const std::vector<int>& widths);
std::vector<int> columnWidths(const QTreeWidget* list);

// Draws cells itself: the painter returns true when it drew the cell,
// false to let the list draw it.
// Space pressed in the list (with no modifier) also calls `handler`; the list
// still gets the key.
void onSpaceKey(QAbstractItemView* list, std::function<void()> handler);

using CellPainter = std::function<bool(QPainter*, const QStyleOptionViewItem&, const QModelIndex&)>;
void setCellPainter(QTreeWidget* list, CellPainter painter);

// The list box of a dialog. A row dragged from it carries its list's
// control id and its row; a list box that accepts row drops hands each drop
// to its handler, which makes the change (the source keeps its rows).
class ListBox : public QListWidget {
 public:
  static constexpr const char* kRowMimeType = "application/x-kvaux-list-row";
  using RowDropHandler = std::function<void(int sourceId, int sourceRow, int row)>;

  void acceptRowDrops(RowDropHandler handler);

 protected:
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The row a drop at `event`'s position goes before.
  int dropRow(const QDropEvent& event) const;
  RowDropHandler rowDrop_;
};

}  // namespace kvaux::ui
