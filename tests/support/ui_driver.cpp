/*
 * Drives the Qt dialogs that the tests open through the library's exports. A test queues
 * expectations on a UiDriver: a window caption with a script, or a message-box title and text with
 * the button to press. The Watcher filters every application event. When a dialog is shown, it
 * queues a handler that matches the window against the pending expectations in order, then runs
 * the script on a Window or clicks the message box's button. Window finds controls by label text
 * or control id and sends real key and mouse events through QTest, processing events after each
 * step so focus-leave and deferred updates land before text is read back. Expectations must be
 * queued before the call that opens the dialog, because scripts run inside the dialog's own loop.
 * The driver's destructor reports expectations that never matched and closes windows still open.
 */
#include "ui_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include "platform/ui/control_id.h"
#include "platform/ui/widget_parts.h"

namespace kvaux::test {
namespace {

using ui::lineEditOf;

// Every '&' is removed and the ends trimmed, so " Li&mit " and "&Limit" both become "Limit".
QString plain(QString text) {
  text.remove(QLatin1Char('&'));
  return text.trimmed();
}

// An exact match is tried first; otherwise both texts are compared after plain().
bool sameText(const QString& shown, const QString& wanted) {
  return shown == wanted || plain(shown) == plain(wanted);
}

// Exact texts first, then texts compared without their '&', so that
// "&Limit" and "Li&mit" name different controls when both exist; shown
// controls before hidden ones (the pages of a dialog that are not shown).
QWidget* findByText(QWidget* window, const QString& text, bool exact, bool shownOnly) {
  // With exact set, "&Limit" matches only "&Limit"; without it, "Li&mit" matches as well.
  auto same = [&](const QString& shown) { return exact ? shown == text : sameText(shown, text); };
  // skip is false for every widget when shownOnly is false, so hidden pages are searched only in
  // the later passes.
  auto skip = [&](QWidget* w) { return shownOnly && !w->isVisibleTo(window); };
  // A shown label with a buddy yields the buddy, the field it names, ahead of any button or group
  // box with the same text.
  for (QLabel* l : window->findChildren<QLabel*>())
    if (l->isVisibleTo(window) && l->buddy() && same(l->text())) return l->buddy();
  // A button on the page in front before one on a page behind it.
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (b->isVisibleTo(window) && same(b->text())) return b;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (!skip(b) && same(b->text())) return b;
  for (QGroupBox* g : window->findChildren<QGroupBox*>())
    if (!skip(g) && same(g->title())) return g;
  // A label without a buddy is returned itself, so its text can still be read.
  for (QLabel* l : window->findChildren<QLabel*>())
    if (!skip(l) && same(l->text())) return l->buddy() ? l->buddy() : l;
  return nullptr;
}

// There are four passes: shown and exact, shown and loose, all and exact, all and loose. A shown
// "Li&mit" is therefore found before a hidden "&Limit" when "&Limit" is asked for.
QWidget* findByText(QWidget* window, const QString& text) {
  for (bool shownOnly : {true, false})
    for (bool exact : {true, false})
      if (QWidget* w = findByText(window, text, exact, shownOnly)) return w;
  return nullptr;
}

// Only widgets carrying the kvauxControlId property are compared; the first shown one wins,
// otherwise the first hidden one.
QWidget* findById(QWidget* window, int id) {
  QWidget* hidden = nullptr;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->property("kvauxControlId").isValid() || ui::controlId(w) != id) continue;
    if (w->isVisibleTo(window)) return w;
    if (!hidden) hidden = w;
  }
  return hidden;
}

// Check boxes and radio buttons react to clicks on their box and text only.
QString shownText(QWidget* w) {
  // The line edit from lineEditOf is tried first, so a control that has one is read through it
  // before the combo-box case below.
  if (!w) return {};
  if (QLineEdit* e = lineEditOf(w)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
  // A button that shows only a picture is read by the picture's name.
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().isEmpty() ? b->accessibleName() : b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  // Sliders are read as their numeric value.
  if (auto* s = qobject_cast<QAbstractSlider*>(w)) return QString::number(s->value());
  return {};
}

// Key by key; characters beyond ASCII come as key events carrying their
// text, as an input method delivers them.
void typeText(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      // An ASCII character goes through keyClick, which maps it to its key code.
      QTest::keyClick(target, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

void clickCenter(QWidget* w) {
  QPoint at = w->rect().center();
  // For a check box or radio button the click lands half the height in from the left edge, on the
  // indicator. A 20-pixel-high box is clicked at x = 10 however wide the widget is.
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) at.setX(w->height() / 2);
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
}

// Lets queued work (focus-leave re-rendering, deferred updates) run.
void pump() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// The row of a report list with a cell showing `text`.
QTreeWidgetItem* rowOf(QTreeWidget* list, const QString& text) {
  // Only top-level rows are searched, and a cell must equal the text exactly. A miss is recorded
  // as a test failure and null is returned.
  for (int r = 0; r < list->topLevelItemCount(); ++r) {
    QTreeWidgetItem* item = list->topLevelItem(r);
    for (int c = 0; c < list->columnCount(); ++c)
      if (item->text(c) == text) return item;
  }
  ADD_FAILURE() << "no row \"" << text.toStdString() << "\"";
  return nullptr;
}

QPoint cellCenter(QTreeWidget* list, QTreeWidgetItem* item, int column) {
  // Scrolling first keeps the item's rectangle inside the viewport; the header's viewport position
  // follows any horizontal scroll.
  list->scrollToItem(item);
  const QRect row = list->visualItemRect(item);
  return {list->header()->sectionViewportPosition(column) + list->columnWidth(column) / 2, row.center().y()};
}

}  // namespace

// ---- Window ----------------------------------------------------------------

QString Window::caption() const { return window_ ? window_->windowTitle() : QString(); }
// A null window_ counts as closed, as does a hidden one.
bool Window::isOpen() const { return window_ && window_->isVisible(); }

// A miss is recorded as a failure, but null is returned so the caller can stop quietly; has()
// looks up without recording.
QWidget* Window::find(const QString& text) const {
  QWidget* w = window_ ? findByText(window_, text) : nullptr;
  if (!w) ADD_FAILURE() << "no control \"" << text.toStdString() << "\" in \"" << caption().toStdString() << "\"";
  return w;
}

QWidget* Window::find(int controlId) const {
  QWidget* w = window_ ? findById(window_, controlId) : nullptr;
  if (!w) ADD_FAILURE() << "no control " << controlId << " in \"" << caption().toStdString() << "\"";
  return w;
}

bool Window::has(const QString& text) const { return window_ && findByText(window_, text); }

void Window::type(const QString& label, const QString& text) { typeInto(find(label), text); }

void Window::type(int controlId, const QString& text) { typeInto(find(controlId), text); }

// Null from a failed find is ignored, because find has already recorded the failure.
void Window::typeInto(QWidget* w, const QString& text) {
  if (!w) return;
  if (!w->isEnabled() || !w->isVisible()) {
    ADD_FAILURE() << "cannot type into a disabled or hidden field";
    return;
  }
  // The field is focused by a real click, so its focus-in handling runs as it would for a person.
  clickCenter(w);
  QWidget* target = focus();
  // Focus may land on a child of w, such as the line edit inside an editable combo box.
  if (!target || (target != w && !w->isAncestorOf(target))) {
    ADD_FAILURE() << "the field did not take the focus";
    return;
  }
  // Ctrl+A selects the old text so that typing replaces it; an empty text deletes the selection
  // instead. Leaving the field is a separate step for the test.
  QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty())
    QTest::keyClick(target, Qt::Key_Delete);
  else
    typeText(target, text);
  pump();
}

void Window::key(int key, Qt::KeyboardModifiers modifiers) {
  // Keys go to the focused control of this window, or to the window itself when nothing inside it
  // has focus.
  QWidget* target = focus() ? focus() : window_.data();
  if (!target) return;
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  pump();
}

void Window::keys(const QString& text) {
  QWidget* target = focus() ? focus() : window_.data();
  if (!target) return;
  typeText(target, text);
  pump();
}

void Window::keyDown(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = focus() ? focus() : window_.data();
  if (!target) return;
  QTest::keyPress(target, static_cast<Qt::Key>(key), modifiers);
  pump();
}

void Window::keyUp(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = focus() ? focus() : window_.data();
  if (!target) return;
  QTest::keyRelease(target, static_cast<Qt::Key>(key), modifiers);
  pump();
}

void Window::click(const QString& label, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  if (QWidget* w = find(label)) {
    // The window is activated first so the click is not lost after a message box closed.
    activate();
    QTest::mouseClick(w, button, modifiers, w->rect().center());
    pump();
  }
}

void Window::wheel(const QString& label, int delta, Qt::KeyboardModifiers modifiers, bool horizontal) {
  QWidget* w = find(label);
  if (!w) return;
  const QPoint at = w->rect().center();
  const QPoint angle = horizontal ? QPoint(delta, 0) : QPoint(0, delta);
  // The wheel event is sent straight to the control with an angle delta only; for example, delta
  // 120 is one notch up, or right when horizontal.
  QWheelEvent event(at, w->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &event);
  pump();
}

// The list is found by its label. row and column index its model directly, so hidden or
// scrolled-away rows are reached after scrollTo.
void Window::clickRow(const QString& label, int row, int column) {
  QWidget* w = find(label);
  auto* view = qobject_cast<QAbstractItemView*>(w);
  if (!view) {
    ADD_FAILURE() << "\"" << label.toStdString() << "\" is not a list";
    return;
  }
  const QModelIndex index = view->model()->index(row, column);
  if (!index.isValid()) {
    ADD_FAILURE() << "\"" << label.toStdString() << "\" has no row " << row;
    return;
  }
  view->scrollTo(index);
  activate();
  // The click goes to the viewport at the cell's centre, as a mouse click would.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
  pump();
}

void Window::activate() {
  // A click on a window activates it, as the window manager does after a
  // window it opened has closed.
  if (window_ && !window_->isActiveWindow()) {
    window_->activateWindow();
    pump();
  }
}

// Combo boxes give their item texts; item views give column 0 of each model row. Any other control
// gives an empty list.
QStringList Window::rows(const QString& label) const {
  QStringList out;
  QWidget* w = find(label);
  if (auto* box = qobject_cast<QComboBox*>(w)) {
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
    for (int i = 0; i < view->model()->rowCount(); ++i) out << view->model()->index(i, 0).data().toString();
  }
  return out;
}

void Window::mnemonic(const QString& label) {
  const qsizetype amp = label.indexOf(QLatin1Char('&'));
  // A label with no '&', or with '&' as its last character, has no letter to press.
  if (amp < 0 || amp + 1 >= label.size()) {
    ADD_FAILURE() << "\"" << label.toStdString() << "\" has no mnemonic";
    return;
  }
  // The letter after the first '&' is pressed with Alt; "Li&mit" sends Alt+M.
  const QChar letter = label[amp + 1].toUpper();
  QWidget* target = focus() ? focus() : window_.data();
  QTest::keyClick(target, static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier);
  // A button's mnemonic clicks it after its pressed look has shown.
  if (qobject_cast<QAbstractButton*>(findByText(window_, label)))
    QTest::qWait(150);
  else
    pump();
}

void Window::press(const QString& text) {
  // Tabs of a property sheet are pressed like buttons.
  for (QTabBar* bar : window_ ? window_->findChildren<QTabBar*>() : QList<QTabBar*>()) {
    for (int i = 0; i < bar->count(); ++i) {
      if (!sameText(bar->tabText(i), text)) continue;
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
      pump();
      return;
    }
  }
  QWidget* w = find(text);
  if (!w) return;
  // A disabled control records a failure instead of being clicked.
  if (!w->isEnabled()) {
    ADD_FAILURE() << "\"" << text.toStdString() << "\" is disabled";
    return;
  }
  clickCenter(w);
  pump();
}

// No enabled check is made here, unlike pressing by text.
void Window::press(int controlId) {
  if (QWidget* w = find(controlId)) {
    clickCenter(w);
    pump();
  }
}

void Window::choose(const QString& label, const QString& choice) {
  auto* box = qobject_cast<QComboBox*>(find(label));
  if (!box) return;
  // findText needs the whole choice text, in the same case.
  const int index = box->findText(choice);
  if (index < 0) {
    ADD_FAILURE() << "no choice \"" << choice.toStdString() << "\" in \"" << label.toStdString() << "\"";
    return;
  }
  box->setFocus(Qt::MouseFocusReason);
  // Walk with the arrow keys as a person would with the list closed.
  if (box->currentIndex() < 0) QTest::keyClick(box, Qt::Key_Home);
  // Arrow keys change the selection the way user input does. From index 1 to index 4 takes three
  // Down presses; from no selection, Home goes to 0 first.
  const int from = std::max(0, box->currentIndex());
  for (int i = from; i < index; ++i) QTest::keyClick(box, Qt::Key_Down);
  for (int i = from; i > index; --i) QTest::keyClick(box, Qt::Key_Up);
  pump();
}

namespace {

// The window's shown tree; report lists are tree widgets too, but without
// root decoration.
QTreeWidget* shownTree(QWidget* window) {
  QTreeWidget* tree = nullptr;
  for (QTreeWidget* t : window->findChildren<QTreeWidget*>())
    if (t->isVisibleTo(window) && t->rootIsDecorated()) tree = t;
  return tree;
}

}  // namespace

void Window::selectTree(const QString& path) {
  QTreeWidget* tree = shownTree(window_);
  if (!tree) {
    ADD_FAILURE() << "no tree in \"" << caption().toStdString() << "\"";
    return;
  }
  // An item's own label may hold a slash ("Solidworks/Parasolid"): the
  // longest run of parts that names a child is taken.
  QTreeWidgetItem* item = tree->invisibleRootItem();
  const QStringList parts = path.split(QLatin1Char('/'));
  for (qsizetype at = 0; at < parts.size();) {
    QTreeWidgetItem* next = nullptr;
    // Longer runs of parts are tried first. "Import/Solidworks/Parasolid" tries the whole text,
    // then "Import/Solidworks", then "Import"; once "Import" matches, it tries
    // "Solidworks/Parasolid".
    for (qsizetype n = parts.size() - at; n >= 1 && !next; --n) {
      const QString name = parts.mid(at, n).join(QLatin1Char('/'));
      for (int i = 0; i < item->childCount() && !next; ++i)
        if (item->child(i)->text(0) == name) next = item->child(i), at += n;
    }
    if (!next) {
      ADD_FAILURE() << "no tree item \"" << path.toStdString() << "\"";
      return;
    }
    // Each parent on the path is expanded so that its child gets a visible rectangle to click; the
    // invisible root needs no expanding.
    if (item != tree->invisibleRootItem()) item->setExpanded(true);
    item = next;
  }
  tree->scrollToItem(item);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
  pump();
}

// The iterator visits every item in pre-order, collapsed ones included; only items marked hidden
// are left out.
QStringList Window::treeItems() const {
  QStringList items;
  if (QTreeWidget* t = shownTree(window_))
    for (QTreeWidgetItemIterator it(t); *it; ++it)
      if (!(*it)->isHidden()) items << (*it)->text(0);
  return items;
}

void Window::moveSlider(const QString& label, int position) {
  auto* slider = qobject_cast<QSlider*>(find(label));
  if (!slider) return;
  slider->setFocus(Qt::MouseFocusReason);
  // Home goes to the minimum, then one Right press is made per unit up to position, stopping at
  // the maximum. With a step of 1, position 30 on a 0..100 slider takes 30 presses.
  QTest::keyClick(slider, Qt::Key_Home);
  for (int i = slider->minimum(); i < position && slider->value() < slider->maximum(); ++i)
    QTest::keyClick(slider, Qt::Key_Right);
  pump();
}

void Window::typePercent(const QString& sliderLabel, const QString& text) {
  // The readout paired with the slider comes from readoutOf. The text is typed and the field then
  // left, so the value takes effect.
  QWidget* readout = ui::readoutOf(find(sliderLabel));
  if (!readout) {
    ADD_FAILURE() << "\"" << sliderLabel.toStdString() << "\" has no percentage readout";
    return;
  }
  typeInto(readout, text);
  tab();
}

QString Window::percentShown(const QString& sliderLabel) const { return shownText(ui::readoutOf(find(sliderLabel))); }

QStringList Window::items(const QString& label) const {
  QStringList out;
  if (auto* list = qobject_cast<QListWidget*>(find(label)))
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Rows are matched with sameText, so an '&' in an item's text is ignored; the first match wins.
QListWidgetItem* Window::row(const QString& label, const QString& item) const {
  auto* list = qobject_cast<QListWidget*>(find(label));
  if (!list) {
    ADD_FAILURE() << "\"" << label.toStdString() << "\" is not a list box";
    return nullptr;
  }
  for (int i = 0; i < list->count(); ++i)
    if (sameText(list->item(i)->text(), item)) return list->item(i);
  ADD_FAILURE() << "no row \"" << item.toStdString() << "\" in \"" << label.toStdString() << "\"";
  return nullptr;
}

void Window::select(const QString& label, const QString& item) {
  if (QListWidgetItem* r = row(label, item)) clickRow(label, r->listWidget()->row(r));
}

void Window::doubleClick(const QString& label, const QString& item) {
  QListWidgetItem* r = row(label, item);
  if (!r) return;
  QListWidget* list = r->listWidget();
  list->scrollToItem(r);
  const QPoint at = list->visualItemRect(r).center();
  // As the window system delivers it: a click, then a press announced as a
  // double click, then its release.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  pump();
}

// The drag's data comes from the source list itself; the target gets the
// enter, move and drop events of a drop before its row `toRow`.
void Window::drag(const QString& fromLabel, const QString& item, const QString& toLabel, int toRow) {
  QListWidgetItem* r = row(fromLabel, item);
  auto* target = qobject_cast<QListWidget*>(find(toLabel));
  if (!r || !target) return;
  QListWidget* source = r->listWidget();
  const QModelIndex index = source->model()->index(source->row(r), 0);
  // The source model encodes the row, so the target receives the same format a real drag would
  // carry.
  std::unique_ptr<QMimeData> data(source->model()->mimeData({index}));
  QPoint at;
  // A point one pixel below a row's top edge drops before that row. Past the end, the drop point
  // is just above the last row's bottom edge; in an empty list it is the viewport's centre.
  if (toRow < target->count()) {
    target->scrollToItem(target->item(toRow));
    const QRect rect = target->visualItemRect(target->item(toRow));
    at = QPoint(rect.center().x(), rect.top() + 1);
  } else if (target->count() > 0) {
    const QRect rect = target->visualItemRect(target->item(target->count() - 1));
    at = QPoint(rect.center().x(), rect.bottom() - 1);
  } else {
    at = target->viewport()->rect().center();
  }
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(at, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target->viewport(), &enter);
  QDragMoveEvent move(at, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target->viewport(), &move);
  QDropEvent drop(at, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target->viewport(), &drop);
  // A drop the target does not accept counts as a failure.
  if (!drop.isAccepted()) ADD_FAILURE() << "\"" << toLabel.toStdString() << "\" refused the drop";
  pump();
}

void Window::clickCell(int listId, const QString& row, int column, Qt::KeyboardModifiers modifiers) {
  auto* list = qobject_cast<QTreeWidget*>(find(listId));
  QTreeWidgetItem* item = list ? rowOf(list, row) : nullptr;
  if (!item) return;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cellCenter(list, item, column));
  pump();
}

void Window::clickRow(int listId, const QString& row, Qt::KeyboardModifiers modifiers) {
  auto* list = qobject_cast<QTreeWidget*>(find(listId));
  QTreeWidgetItem* item = list ? rowOf(list, row) : nullptr;
  if (!item) return;
  // The click goes to the first column whose text equals row.
  for (int c = 0; c < list->columnCount(); ++c)
    if (item->text(c) == row) return clickCell(listId, row, c, modifiers);
}

void Window::clickAt(int listId, const QString& row, double fraction) {
  auto* list = qobject_cast<QTreeWidget*>(find(listId));
  QTreeWidgetItem* item = list ? rowOf(list, row) : nullptr;
  if (!item) return;
  list->scrollToItem(item);
  // fraction is a share of the viewport's width: 0.5 clicks the middle of the row.
  const QPoint at(int(list->viewport()->width() * fraction), list->visualItemRect(item).center().y());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  pump();
}

void Window::doubleClickCell(int listId, const QString& row, int column) {
  auto* list = qobject_cast<QTreeWidget*>(find(listId));
  QTreeWidgetItem* item = list ? rowOf(list, row) : nullptr;
  if (!item) return;
  const QPoint at = cellCenter(list, item, column);
  // A double click is a press, a release and a second press seen as double.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  pump();
}

void Window::editCell(int listId, const QString& row, int column, const QString& text) {
  auto* list = qobject_cast<QTreeWidget*>(find(listId));
  QTreeWidgetItem* item = list ? rowOf(list, row) : nullptr;
  if (!item) return;
  // After a message box the dialog must be the active window again.
  window_->activateWindow();
  list->setFocus(Qt::MouseFocusReason);
  // The row is made current and selected before F2, so the editor opens on this item and column.
  list->setCurrentItem(item, column, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  pump();
  QTest::keyClick(list, Qt::Key_F2);
  QLineEdit* editor = nullptr;
  // The last visible line edit inside the viewport is taken as the open editor.
  for (QLineEdit* e : list->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  if (!editor) {
    ADD_FAILURE() << "no editor opened on \"" << row.toStdString() << "\"";
    return;
  }
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  typeText(editor, text);
  // Return commits the edit.
  QTest::keyClick(editor, Qt::Key_Return);
  // The list tells the dialog once the editor is gone.
  for (int i = 0; i < 3; ++i) pump();
}

void Window::clickHeader(int listId, int column) {
  auto* list = qobject_cast<QTreeWidget*>(find(listId));
  if (!list) return;
  QHeaderView* header = list->header();
  // The click lands at the middle of the column's header section.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                           header->height() / 2));
  pump();
}

void Window::hover(int listId, const QString& row) {
  auto* list = qobject_cast<QTreeWidget*>(find(listId));
  QTreeWidgetItem* item = list ? rowOf(list, row) : nullptr;
  if (!item) return;
  const QPoint at = cellCenter(list, item, 0);
  // The move is sent with no buttons held, so it reaches the list as hovering.
  QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &move);
  pump();
}

void Window::contextMenu(int listId, const QString& row, const QString& action) {
  auto* list = qobject_cast<QTreeWidget*>(find(listId));
  QTreeWidgetItem* item = list ? rowOf(list, row) : nullptr;
  if (!item) return;
  const QPoint at = cellCenter(list, item, 0);
  bool picked = false;
  bool shown = false;
  // The menu runs a loop of its own: pick the action from inside it.
  auto pick = std::make_shared<std::function<void(int)>>();
  *pick = [&picked, &shown, action, pick](int triesLeft) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
      // Retries every 10 ms until a popup menu is active or the tries run out.
      if (triesLeft > 0) QTimer::singleShot(10, [pick, triesLeft] { (*pick)(triesLeft - 1); });
      return;
    }
    shown = true;
    for (QAction* a : menu->actions())
      if (sameText(a->text(), action) && a->isEnabled()) {
        picked = true;
        // The menu is hidden before triggering, so its loop ends and the action runs as if chosen.
        menu->hide();
        a->trigger();
        return;
      }
    // A shown menu without a matching enabled action is still closed; picked stays false and the
    // failure is recorded below.
    menu->hide();
  };
  QTimer::singleShot(0, [pick] { (*pick)(20); });
  // The right button selects the row; the platform may open the menu itself.
  QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
  pump();
  // When the right click opened no menu, a context-menu event is sent directly, with more retries
  // allowed.
  if (!shown) {
    QTimer::singleShot(0, [pick] { (*pick)(100); });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    pump();
  }
  if (!picked) ADD_FAILURE() << "no menu item \"" << action.toStdString() << "\"";
}

// One entry per top-level row, in row order.
QStringList Window::column(int listId, int column) const {
  QStringList out;
  if (auto* list = qobject_cast<QTreeWidget*>(find(listId)))
    for (int r = 0; r < list->topLevelItemCount(); ++r) out << list->topLevelItem(r)->text(column);
  return out;
}

QStringList Window::selectedRows(int listId, int column) const {
  QStringList out;
  if (auto* list = qobject_cast<QTreeWidget*>(find(listId)))
    for (int r = 0; r < list->topLevelItemCount(); ++r)
      if (list->topLevelItem(r)->isSelected()) out << list->topLevelItem(r)->text(column);
  return out;
}

QString Window::cell(int listId, const QString& row, int column) const {
  auto* list = qobject_cast<QTreeWidget*>(find(listId));
  QTreeWidgetItem* item = list ? rowOf(list, row) : nullptr;
  return item ? item->text(column) : QString();
}

QString Window::text(const QString& label) const { return shownText(find(label)); }

QString Window::text(int controlId) const { return shownText(find(controlId)); }

bool Window::isEnabled(const QString& text) const {
  QWidget* w = find(text);
  return w && w->isEnabled();
}

// Uses findByText rather than find, so a missing control reads as not visible without failing the
// test.
bool Window::isVisible(const QString& text) const {
  QWidget* w = window_ ? findByText(window_, text) : nullptr;
  return w && w->isVisibleTo(window_);
}

bool Window::isChecked(const QString& text) const {
  auto* b = qobject_cast<QAbstractButton*>(find(text));
  return b && b->isChecked();
}

QWidget* Window::focus() const {
  QWidget* f = QApplication::focusWidget();
  // Focus held by another window reads as null.
  return f && window_ && (f == window_ || window_->isAncestorOf(f)) ? f : nullptr;
}

QStringList Window::texts() const {
  QStringList out;
  if (!window_) return out;
  // Shown labels and buttons with text, in findChildren order; other widgets are skipped.
  for (QWidget* w : window_->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window_)) continue;
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) out << l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) out << b->text();
  }
  return out;
}

// ---- Driver ----------------------------------------------------------------

struct UiDriver::Expectation {
  QString caption;
  // text is compared exactly against the message box's text, '&' and spaces included.
  QString text;  // message boxes only
  bool message = false;
  // The button to press; when empty, the default button is pressed.
  QString answer;
  Script script;
};

class UiDriver::Watcher : public QObject {
 public:
  // Expectations are matched in the order they were queued, each one at most once.
  std::deque<Expectation> pending;
  bool cancelUnexpected = false;
  // Counts the windows dismissed because cancelUnexpected was set.
  int cancelled = 0;

  // The filter sees events for every object in the application for as long as the Watcher lives.
  Watcher() { qApp->installEventFilter(this); }
  ~Watcher() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* w = qobject_cast<QWidget*>(watched);
      // Only top-level dialogs are handled; other windows and child widgets pass through
      // untouched.
      if (w && w->isWindow() && qobject_cast<QDialog*>(w)) {
        // The handler is queued so it runs once the dialog's loop is running. The guard skips it
        // if the dialog was destroyed or hidden before then.
        QPointer<QWidget> guard(w);
        QMetaObject::invokeMethod(this, [this, guard] { if (guard && guard->isVisible()) handle(guard); },
                                  Qt::QueuedConnection);
      }
    }
    // Events are never consumed, so the dialog still shows normally.
    return false;
  }

  void handle(QWidget* w) {
    w->activateWindow();
    // Lets activation and initial focus settle before the script reads or types.
    QCoreApplication::processEvents();
    auto* box = qobject_cast<QMessageBox*>(w);
    for (auto it = pending.begin(); it != pending.end(); ++it) {
      // Message expectations need a message box with the same text; window expectations match any
      // dialog by caption, message boxes included.
      if (it->message && !box) continue;
      if (!sameText(w->windowTitle(), it->caption)) continue;
      if (it->message && box->text() != it->text) continue;
      // The expectation is moved out and erased before it runs. A dialog opened from inside the
      // script re-enters handle, so it sees the rest of the queue and cannot match this entry
      // again.
      Expectation e = std::move(*it);
      pending.erase(it);
      if (e.message)
        answer(box, e.answer);
      else
        run(w, e.script);
      return;
    }
    // Once cancelUnexpected is set, an unmatched window is dismissed without a failure: message
    // boxes with their default button, other dialogs by reject.
    if (cancelUnexpected) {
      ++cancelled;
      if (box)
        answer(box, {});
      else if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
      return;
    }
    ADD_FAILURE() << "unexpected window \"" << w->windowTitle().toStdString() << "\""
                  << (box ? " saying \"" + box->text().toStdString() + "\"" : std::string());
    // The unexpected dialog is rejected so the call that opened it returns and the test can go on.
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
  }

  static void answer(QMessageBox* box, const QString& text) {
    QAbstractButton* button = box->defaultButton();
    // A named answer replaces the default. If no button matches the name, the first button is
    // pressed instead.
    if (!text.isEmpty()) {
      button = nullptr;
      for (QAbstractButton* b : box->buttons())
        if (sameText(b->text(), text)) button = b;
    }
    if (!button && !box->buttons().isEmpty()) button = box->buttons().first();
    // A failure is reported only when the box has no buttons at all; it is then rejected.
    if (!button) {
      ADD_FAILURE() << "message box has no button \"" << text.toStdString() << "\"";
      box->reject();
      return;
    }
    clickCenter(button);
  }

  static void run(QWidget* w, const Script& script) {
    Window window(w);
    script(window);
    // Lets the results of the script's last step run before the open check.
    pump();
    // A modal dialog the script left open would block the export for good; it is rejected and
    // reported.
    if (window.isOpen() && qobject_cast<QDialog*>(w)->isModal()) {
      ADD_FAILURE() << "the script left \"" << window.caption().toStdString() << "\" open";
      qobject_cast<QDialog*>(w)->reject();
    }
  }
};

// One watcher per driver; it filters events only while the driver lives.
UiDriver::UiDriver() : watcher_(std::make_unique<Watcher>()) {}

UiDriver::~UiDriver() {
  // Pending events run first, so windows being shown get matched before the leftovers are
  // reported.
  settle();
  for (const Expectation& e : watcher_->pending)
    ADD_FAILURE() << "expected window \"" << e.caption.toStdString() << "\" never appeared";
  // Windows still visible are counted as a failure and closed.
  if (int stray = closeStrayWindows()) ADD_FAILURE() << stray << " window(s) left open";
}

void UiDriver::expect(const QString& caption, Script script) {
  // The expectation is appended and matched only after every earlier one in the queue that fits
  // the same window.
  watcher_->pending.push_back({caption, {}, false, {}, std::move(script)});
}

void UiDriver::expectMessage(const QString& title, const QString& text, const QString& answer) {
  watcher_->pending.push_back({title, text, true, answer, {}});
}

void UiDriver::settle() {
  // Three rounds let events queued by earlier rounds run as well.
  for (int i = 0; i < 3; ++i) pump();
}

void UiDriver::cancelUnexpected() { watcher_->cancelUnexpected = true; }

int UiDriver::cancelled() const { return watcher_->cancelled; }

bool UiDriver::allMet() const { return watcher_->pending.empty(); }

int closeStrayWindows() {
  int count = 0;
  // Every visible top-level widget counts. Dialogs are rejected so their loops end; other windows
  // are closed.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    ++count;
    if (auto* d = qobject_cast<QDialog*>(w))
      d->reject();
    else
      w->close();
  }
  pump();
  return count;
}

}  // namespace kvaux::test
