/*
 * Adds behaviour to QTreeWidget report lists and to ListBox. Each list gets one ReportDelegate,
 * created lazily by delegateOf. It holds the editable columns, the last edited cell and an
 * optional painter, so the setters and editedCell share its state. Event filters add a Space-key
 * handler, and label editing started by F2 or a slow click. ListBox drags carry the source control
 * id and row as text, and a drop hands the source id, source row and target row to one handler.
 */
#include "platform/ui/list_controls.h"

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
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
    // Columns not listed get no editor, so edit triggers do nothing there.
    if (std::find(editable.begin(), editable.end(), index.column()) == editable.end()) return nullptr;
    // Stored as a persistent index so that editedCell still finds the cell after rows move.
    edited = index;
    return QStyledItemDelegate::createEditor(parent, option, index);
  }
  mutable QPersistentModelIndex edited;

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // A painter returns true when it drew the cell; false falls back to default painting.
    if (painter && painter(p, option, index)) return;
    QStyledItemDelegate::paint(p, option, index);
  }
};

ReportDelegate* delegateOf(QTreeWidget* list) {
  // Any other delegate fails the cast and is replaced; the new one is parented to the list and
  // dies with it.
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
      // Only an unmodified Space counts; Shift+Space and the like are ignored.
      if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) handler_();
    }
    // Returns false, so the list still handles the key itself.
    return false;
  }

 private:
  std::function<void()> handler_;
};

// Starts editing the label column on F2 or on a plain click into the row
// that was already the only selected one before the press.
class LabelEditStarter : public QObject {
 public:
  LabelEditStarter(QTreeWidget* list, int column)
      : QObject(list), list_(list), viewport_(list->viewport()), column_(column) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
      edit(list_->currentItem());
      return true;
    }
    // Compared with the viewport known at the start: while the list is being
    // destroyed its children still send events, and it is no scroll area then.
    if (watched != viewport_) return false;
    if (event->type() == QEvent::MouseButtonPress) {
      auto* e = static_cast<QMouseEvent*>(event);
      QTreeWidgetItem* item = list_->itemAt(e->position().toPoint());
      const auto selected = list_->selectedItems();
      // The viewport filter runs before the list handles the press, so the selection is the one
      // from before the click. A plain left click on the only selected row arms an edit. A click
      // on another row only selects it.
      pressedOnSelected_ = e->button() == Qt::LeftButton && e->modifiers() == Qt::NoModifier && item &&
                           selected.size() == 1 && selected.front() == item;
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      // A double click cancels an armed edit, including one whose timer is already running.
      pressedOnSelected_ = false;
      pendingEdit_ = false;
    } else if (event->type() == QEvent::MouseButtonRelease && pressedOnSelected_) {
      pressedOnSelected_ = false;
      // Waits out a double click, which is not an edit.
      pendingEdit_ = true;
      // The timer uses this as its context, so it does not fire once the starter is destroyed.
      QTimer::singleShot(QApplication::doubleClickInterval(), this, [this] {
        if (pendingEdit_) edit(list_->currentItem());
        pendingEdit_ = false;
      });
    }
    return false;
  }

 private:
  void edit(QTreeWidgetItem* item) {
    // Read-only items are skipped; column_ is editable because setLabelEditing listed it.
    if (item && (item->flags() & Qt::ItemIsEditable)) list_->editItem(item, column_);
  }
  QTreeWidget* list_;
  QWidget* viewport_;
  int column_;
  bool pressedOnSelected_ = false;
  bool pendingEdit_ = false;
};

}  // namespace

void onSpaceKey(QAbstractItemView* list, std::function<void()> handler) {
  list->installEventFilter(new SpaceKeyWatcher(list, std::move(handler)));
}

QAbstractItemDelegate* reportDelegate(QTreeWidget* list) { return delegateOf(list); }

QModelIndex editedCell(QTreeWidget* list) { return delegateOf(list)->edited; }

void setEditableColumns(QTreeWidget* list, std::vector<int> columns) {
  delegateOf(list)->editable = std::move(columns);
  // AnyKeyPressed lets typing start an edit in an editable column.
  list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
}

void setLabelEditing(QTreeWidget* list, int column) {
  delegateOf(list)->editable = {column};
  // With no built-in triggers, editing starts only through the starter, which watches the list for
  // F2 and the viewport for mouse events.
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* starter = new LabelEditStarter(list, column);
  list->installEventFilter(starter);
  list->viewport()->installEventFilter(starter);
}

void setColumnWidths(QTreeWidget* list, const std::vector<int>& widths) {
  // Widths beyond the column count are ignored; columns without a width keep theirs.
  for (size_t i = 0; i < widths.size() && static_cast<int>(i) < list->columnCount(); ++i)
    list->setColumnWidth(static_cast<int>(i), widths[i]);
  // Every column in sight without scrolling sideways; room to spare goes to
  // the widest column (the names), not to a one-letter last column.
  const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // Widths 100, 40 and 20 give a header of 160, plus both frames and a vertical scroll bar.
  list->setMinimumWidth(list->header()->length() + 2 * list->frameWidth() + scrollBar);
  if (widths.empty()) return;
  // On ties the first widest column is chosen.
  const auto widest = std::max_element(widths.begin(), widths.end()) - widths.begin();
  // Widths {120, 200, 30} make column 1 stretch. When the widest column is the last one, the
  // header's last-section stretch is left as it is.
  if (widest + 1 < list->columnCount()) {
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(static_cast<int>(widest), QHeaderView::Stretch);
  }
}

std::vector<int> columnWidths(const QTreeWidget* list) {
  std::vector<int> widths;
  for (int i = 0; i < list->columnCount(); ++i) widths.push_back(list->columnWidth(i));
  return widths;
}

void setCellPainter(QTreeWidget* list, CellPainter painter) {
  delegateOf(list)->painter = std::move(painter);
  // Repaints so that the new painter takes effect at once.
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
  // A drop below the last row or into an empty list appends: the target is count().
  if (!at.isValid()) return count();
  const QRect rect = visualRect(at);
  // If row 2's centre is at y 50, a drop at y 55 targets row 3 and one at y 45 targets row 2.
  return pos.y() > rect.center().y() ? at.row() + 1 : at.row();
}

void ListBox::dropEvent(QDropEvent* event) {
  const QList<QByteArray> parts = event->mimeData()->data(kRowMimeType).split(' ');
  // A payload that is not two space-separated parts is refused.
  if (!rowDrop_ || parts.size() != 2) return event->ignore();
  // Copy: the handler moves the rows; a move would make the source drop them.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // toInt yields 0 for a part that is not a number.
  rowDrop_(parts[0].toInt(), parts[1].toInt(), dropRow(*event));
}

}  // namespace kvaux::ui
