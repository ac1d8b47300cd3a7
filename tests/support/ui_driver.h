#pragma once
// Drives the library's windows as a person would, from inside their modal
// loops: each window that appears is matched with the next expectation of
// its caption and handed to that expectation's script, which types into the
// field a label names, presses buttons by their text, answers message boxes
// and checks what is shown. A window nobody expected fails the test and is
// closed; every test ends with no window of the library left open.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QListWidgetItem;

namespace kvaux::test {

// A window on screen, as the script sees it.
class Window {
 public:
  explicit Window(QWidget* window) : window_(window) {}

  QString caption() const;
  bool isOpen() const;
  QWidget* widget() const { return window_; }

  // The control a text names: the field whose label (its buddy) has that
  // text, or the button, check box, radio button or group with that text.
  // Texts match with or without their '&'. Fails the test when absent.
  QWidget* find(const QString& text) const;
  QWidget* find(int controlId) const;
  bool has(const QString& text) const;

  // Clicks into the field, selects its text and types `text` key by key.
  void type(const QString& label, const QString& text);
  void type(int controlId, const QString& text);
  // Keys to the widget that has the focus.
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void keys(const QString& text);
  void tab() { key(Qt::Key_Tab); }
  // A key's press or release alone, to the widget that has the focus.
  void keyDown(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void keyUp(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Mouse buttons other than the left one, and wheel turns (positive:
  // away from the user; `horizontal` for a tilt), over the named control.
  void click(const QString& label, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void wheel(const QString& label, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool horizontal = false);
  // Clicks row `row` (at `column` for a report list) of the list a label
  // names, scrolled into view first.
  void clickRow(const QString& label, int row, int column = 0);
  // The rows of a list, or the choices of a drop-down list.
  QStringList rows(const QString& label) const;
  // Alt + the label's mnemonic letter.
  void mnemonic(const QString& label);
  // Clicks the button (or check box, radio button) with that text.
  void press(const QString& text);
  void press(int controlId);
  // Picks the choice of a drop-down list by its text.
  void choose(const QString& label, const QString& choice);

  // Clicks the tree item at `path` ("Display/System"), opening its parents.
  void selectTree(const QString& path);
  // The labels of the tree items shown, depth first.
  QStringList treeItems() const;
  // Moves the slider a label names to `position` with the keyboard.
  void moveSlider(const QString& label, int position);
  // Types a percentage into the readout beside the slider a label names and
  // commits it with Tab; the readout's shown text.
  void typePercent(const QString& sliderLabel, const QString& text);
  QString percentShown(const QString& sliderLabel) const;
  // List boxes: the rows' texts; a click on the row with that text; a
  // double click on it; a drag of it that drops it before row `toRow` of
  // another (or the same) list (`toRow` past the last row drops it last).
  QStringList items(const QString& label) const;
  void select(const QString& label, const QString& item);
  void doubleClick(const QString& label, const QString& item);
  void drag(const QString& fromLabel, const QString& item, const QString& toLabel, int toRow);
  // Report lists (by control id). A row is named by the text of any of its
  // cells; clicks go where a person clicks, with Ctrl or Shift as given.
  void clickCell(int listId, const QString& row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void clickRow(int listId, const QString& row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Clicks the row at `fraction` of the list's width without its scroll
  // bar (0 the left edge, 1 the right one), whatever the columns.
  void clickAt(int listId, const QString& row, double fraction);
  void doubleClickCell(int listId, const QString& row, int column = 0);
  // Starts an in-place edit of the cell with F2, types `text` and presses
  // Return.
  void editCell(int listId, const QString& row, int column, const QString& text);
  void clickHeader(int listId, int column);
  void hover(int listId, const QString& row);
  // Right-clicks the row and picks `action` in the menu that opens.
  void contextMenu(int listId, const QString& row, const QString& action);
  // The texts of one column, rows in the order shown; of the selected rows.
  QStringList column(int listId, int column) const;
  QStringList selectedRows(int listId, int column) const;
  QString cell(int listId, const QString& row, int column) const;

  QString text(const QString& label) const;
  QString text(int controlId) const;
  bool isEnabled(const QString& text) const;
  bool isVisible(const QString& text) const;
  bool isChecked(const QString& text) const;
  QWidget* focus() const;
  // Label, check box, radio button and button texts in dialog order.
  QStringList texts() const;

 private:
  void typeInto(QWidget* field, const QString& text);
  // The row with that text of the list box a label names; fails the test
  // and gives null when there is none.
  QListWidgetItem* row(const QString& label, const QString& item) const;
  void activate();
  QPointer<QWidget> window_;
};

using Script = std::function<void(Window&)>;

class UiDriver {
 public:
  UiDriver();
  ~UiDriver();
  UiDriver(const UiDriver&) = delete;
  UiDriver& operator=(const UiDriver&) = delete;

  // The next window with this caption (a message box too) runs `script`;
  // the script must close it (a window it leaves open fails the test and is
  // closed).
  void expect(const QString& caption, Script script);
  // The next message box with this title and text is answered with the
  // button `answer` (its default button when empty).
  void expectMessage(const QString& title, const QString& text, const QString& answer = {});
  // From now on a window that meets no expectation is cancelled (a message
  // box answered with its default button) and counted, not a failure.
  void cancelUnexpected();
  int cancelled() const;
  // Lets windows shown outside a modal loop (modeless ones) meet their
  // expectations.
  void settle();
  bool allMet() const;

  struct Expectation;

 private:
  class Watcher;
  std::unique_ptr<Watcher> watcher_;
};

// Closes every visible top-level window; returns how many there were.
int closeStrayWindows();

}  // namespace kvaux::test
