#include "platform/ui/list_controls.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

#include "platform/ui/control_id.h"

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

class SpaceKeyWatcher : public QObject {
 public:
  SpaceKeyWatcher(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) handler_();
    }
    return false;
  }

 private:
  std::function<void()> handler_;
};

}  // namespace

void onSpaceKey(QAbstractItemView* list, std::function<void()> handler) {
  list->installEventFilter(new SpaceKeyWatcher(list, std::move(handler)));
}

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

void ListBox::acceptRowDrops(RowDropHandler handler) {
  rowDrop_ = std::move(handler);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDropIndicatorShown(true);
}

QMimeData* ListBox::mimeData(const QList<QListWidgetItem*>& items) const {
  auto* data = new QMimeData;
  if (!items.isEmpty())
    data->setData(kRowMimeType, QByteArray::number(controlId(this)) + ' ' + QByteArray::number(row(items.front())));
  return data;
}

void ListBox::dragEnterEvent(QDragEnterEvent* event) {
  if (rowDrop_ && event->mimeData()->hasFormat(kRowMimeType))
    event->acceptProposedAction();
  else
    event->ignore();
}

void ListBox::dragMoveEvent(QDragMoveEvent* event) {
  if (rowDrop_ && event->mimeData()->hasFormat(kRowMimeType))
    event->acceptProposedAction();
  else
    event->ignore();
}

int ListBox::dropRow(const QDropEvent& event) const {
  const QPoint pos = event.position().toPoint();  // in the viewport
  const QModelIndex at = indexAt(pos);
  if (!at.isValid()) return count();
  const QRect rect = visualRect(at);
  return pos.y() > rect.center().y() ? at.row() + 1 : at.row();
}

void ListBox::dropEvent(QDropEvent* event) {
  const QList<QByteArray> parts = event->mimeData()->data(kRowMimeType).split(' ');
  if (!rowDrop_ || parts.size() != 2) return event->ignore();
  // Copy: the handler moves the rows; a move would make the source drop them.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  rowDrop_(parts[0].toInt(), parts[1].toInt(), dropRow(*event));
}

}  // namespace kvaux::ui
