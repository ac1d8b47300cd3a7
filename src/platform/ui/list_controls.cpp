#include "platform/ui/list_controls.h"

#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace kvaux::ui {
namespace {

// One delegate per report list carries both the editable columns and the
// cell painter.
class ReportDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  std::vector<int> editable;
  CellPainter painter;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    if (std::find(editable.begin(), editable.end(), index.column()) == editable.end()) return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (painter && painter(p, option, index)) return;
    QStyledItemDelegate::paint(p, option, index);
  }
};

ReportDelegate* delegateOf(QTreeWidget* list) {
  if (auto* d = dynamic_cast<ReportDelegate*>(list->itemDelegate())) return d;
  auto* d = new ReportDelegate(list);
  list->setItemDelegate(d);
  return d;
}

}  // namespace

QAbstractItemDelegate* reportDelegate(QTreeWidget* list) { return delegateOf(list); }

void setEditableColumns(QTreeWidget* list, std::vector<int> columns) {
  delegateOf(list)->editable = std::move(columns);
  list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
}

void setCellPainter(QTreeWidget* list, CellPainter painter) {
  delegateOf(list)->painter = std::move(painter);
  list->viewport()->update();
}

}  // namespace kvaux::ui
