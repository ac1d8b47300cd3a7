#pragma once
// A dialog is a declaration: its controls (id, label, bound member, range,
// choices) in dialog order, its enable and show rules, and the few handlers
// that are its own. The engine builds the widgets, loads the bound members
// into the controls, re-applies the rules after every change, and on OK
// saves the controls back in order, stopping at the first field that fails
// with its message and the focus and selection back in that field.
//
// Bound members belong to the dialog's working copy; the caller's record is
// written only after a run that ended with OK.
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/ui/help.h"
#include "platform/ui/ids.h"

class QAbstractButton;
class QBoxLayout;
class QDialog;
class QGridLayout;
class QIcon;
class QPoint;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;

namespace kvaux::ui {

class Dialog;
class DialogWindow;

// Inclusive bounds checked when a field is saved; a bound may follow the
// working copy (e.g. a maximum that may not be below the current minimum).
struct RealRange {
  std::function<double()> low;
  std::function<double()> high;
  static RealRange any();  // the largest single-precision magnitude both ways
  static RealRange pos();  // [1e-8, 1e8]
  static RealRange between(double low, double high);
};

struct IntRange {
  int low;
  int high;
};
// An integer check range read from the working copy when the field is saved
// (e.g. a "To" number that may not be below the "From" number saved before it).
using IntBounds = std::function<IntRange()>;

enum class SelectionMode { Single, Extended };
enum class Orientation { Vertical, Horizontal };

// Notifications of list-like controls.
enum class Notify {
  HeaderClicked,  // column
  ItemActivated,  // row (double click or Enter); report lists and list boxes
  ItemChecked,    // row
  CellEdited,     // row, column
  HotItem,        // row under the mouse, or -1
  ItemClicked,    // row clicked, or the current row on Space (report lists)
  ContextMenu,    // row (or -1 off the rows), column; the handler shows its menu
};

struct EditOptions {
  int limit = 0;      // characters; 0 for none
  int byteLimit = 0;  // bytes of the UTF-8 text (a host buffer less its NUL); 0 for none
  bool multiLine = false;
  bool readOnly = false;
};

// One control of a dialog, as the engine keeps it.
class Control {
 public:
  int id() const { return id_; }
  QWidget* widget() const { return widget_; }
  QLabel* label() const { return label_; }
  QLabel* unit() const { return unit_; }
  QWidget* readout() const { return readout_; }

  // Enabled (shown) exactly while the rule holds; rules are functions of the
  // working copy, applied on open and after every change.
  Control& enableIf(std::function<bool()> rule);
  Control& showIf(std::function<bool()> rule);

 private:
  friend class Dialog;
  int id_ = IDSTATIC;
  QWidget* widget_ = nullptr;
  QLabel* label_ = nullptr;
  QLabel* unit_ = nullptr;  // after the field: "in", "mm", "°"
  QWidget* readout_ = nullptr;  // a percentage slider's typed value
  std::function<void()> load_;
  std::function<bool()> save_;  // false: reported and focused, stop
  std::function<void()> live_;  // quiet store of a choice as it changes
  std::function<bool()> enableRule_;
  std::function<bool()> showRule_;
};

class Dialog {
 public:
  enum class Buttons { OkCancelHelp, OkCancel, None };
  struct Options {
    Buttons buttons = Buttons::OkCancelHelp;
    bool contextHelp = true;            // "?" in the caption
    bool saveOnRealFocusLeave = false;  // re-render a real field from its value when the focus leaves it
    bool raisePriority = true;          // the modal runner raises the process priority
  };

  explicit Dialog(QString caption);
  Dialog(QString caption, Options options);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // ---- Declaration -------------------------------------------------------
  void setHelp(HelpTopics topics) { help_ = std::move(topics); }
  const HelpTopics& help() const { return help_; }

  // Layout: controls go, in declaration order, into the current container:
  // a grid of "label | field" rows. A group is a framed grid; a row puts the
  // following controls side by side after an optional leading label; a
  // column stacks them, each label above its field. A stretch takes the
  // spare room of a row or column.
  void beginGroup(const QString& title, int id = IDSTATIC);
  void beginRow(const QString& label = {});
  void beginColumn();
  void stretch();
  void end();

  Control& label(int id, const QString& text);
  Control& edit(int id, const QString& label, QString& value, EditOptions options = {});
  // A numeric entry field. With `hasValue` the field may be left empty.
  Control& real(int id, const QString& label, double& value, RealRange range, int* hasValue = nullptr);
  // An integer field; with `spin` it has spin buttons over that range, which
  // does not limit what may be typed (the check range is what OK enforces).
  Control& integer(int id, const QString& label, int& value, IntRange check,
                   std::optional<IntRange> spin = std::nullopt);
  Control& integer(int id, const QString& label, int& value, IntBounds check,
                   std::optional<IntRange> spin = std::nullopt);
  // An unsigned field ("Enter a positive integer." for anything else); with
  // `check` OK also enforces that range, with `spin` it has spin buttons.
  Control& unsignedInteger(int id, const QString& label, unsigned& value,
                           std::optional<IntRange> check = std::nullopt,
                           std::optional<IntRange> spin = std::nullopt);
  // A numeric entry field whose text must first pass the platform's standard
  // real exchange (a plain number, no expression) and whose range is checked
  // by the platform's standard range check: bounds shown as "%.15g", without
  // the shared range adjuster.
  Control& plainReal(int id, const QString& label, double& value, double low, double high);
  Control& check(int id, const QString& text, int& value);
  // Radio buttons in order; `value` is the 0-based position of the checked
  // one, -1 (or any value beyond the group) for none, which a save with no
  // button checked leaves as it is. Returns the first button's control; each
  // button keeps its own id.
  Control& radio(const QString& label, std::vector<std::pair<int, QString>> buttons, int& value,
                 Orientation orientation = Orientation::Vertical);
  Control& combo(int id, const QString& label, QStringList choices, int& value);
  Control& editableCombo(int id, const QString& label, QStringList choices, QString& value);
  Control& listBox(int id, const QString& label, SelectionMode mode = SelectionMode::Single);
  Control& checkList(int id, const QString& label);
  Control& reportList(int id, const QString& label, QStringList columns,
                      SelectionMode mode = SelectionMode::Single);
  Control& tree(int id, const QString& label);
  // A 0-100 slider has a percentage readout beside it (at the end of its
  // row) that also takes a typed value, unless `readout` is false.
  Control& slider(int id, const QString& label, int& value, IntRange range, int tickInterval = 0,
                  bool readout = true);
  Control& button(int id, const QString& text, bool isDefault = false);
  Control& richText(int id, const QString& html);
  Control& icon(int id, const QIcon& icon);
  // A control built by the dialog itself; it joins layout, rules and help.
  Control& custom(int id, const QString& label, QWidget* widget);
  // The same, shown again from the working copy by `load` whenever the
  // controls are loaded.
  Control& custom(int id, const QString& label, QWidget* widget, std::function<void()> load);
  // The unit shown after the field just declared; it is enabled and shown
  // with the field.
  Control& addUnit(Control& field, const QString& unit);

  // ---- Handlers ----------------------------------------------------------
  void onClick(int id, std::function<void()> handler);
  void onSelectionChange(int id, std::function<void()> handler);
  void onTextChange(int id, std::function<void()> handler);
  void onFocusLeave(int id, std::function<void()> handler);
  void onSliderRelease(int id, std::function<void()> handler);
  void onNotify(int id, std::function<void(Notify, int row, int column)> handler);
  // After the handlers of any user change of any control, with its id.
  void onAnyChange(std::function<void(int id)> handler) { anyChangeHandlers_.push_back(std::move(handler)); }
  // Rows of the dialog's list boxes may be dragged onto list box `id`: the
  // handler gets the source list's id and row and the row dropped before.
  void onRowDrop(int id, std::function<void(int sourceId, int sourceRow, int row)> handler);
  // Runs once the window exists and the controls hold their values.
  void onInit(std::function<void()> handler) { initHandlers_.push_back(std::move(handler)); }
  // Runs every time the dialog becomes the active page of a property sheet,
  // after the load of its first showing; the rules are applied after it.
  void onActivate(std::function<void()> handler) { activateHandlers_.push_back(std::move(handler)); }
  void activate();

  // Set when the user changes a bound control (an edit, check, radio button,
  // combo or slider) and by handlers that change values themselves; a
  // property sheet keeps it per page.
  bool isModified() const { return modified_; }
  void setModified(bool modified) { modified_ = modified; }

  // ---- Exchange and rules ------------------------------------------------
  void loadControls();
  // Saves the controls; a disabled field is saved unchecked (a text it
  // cannot take leaves its member and stops nothing), as the user has no
  // way to correct it.
  bool saveControls();
  void applyRules();
  // Re-loads one control from its member (after a handler changed it).
  void loadControl(int id);
  // Runs `fill` (rows added to or taken from lists, many at a time) without
  // notifications or repaints, then applies the rules once.
  void fillQuietly(const std::function<void()>& fill);

  // ---- Running -----------------------------------------------------------
  // Modal through the modal runner; returns IDOK, IDCANCEL or the code given
  // to endDialog; -1 when no window can be created.
  int runModal(uintptr_t parentWindow = 0);
  // Shows the dialog without blocking; it lives until endDialog.
  bool showModeless(uintptr_t parentWindow = 0);
  // The body, for a page inside another window; initializePage loads it
  // and runs its init handlers once it is placed there.
  QWidget* body() const { return body_; }
  void initializePage();
  void endDialog(int result);
  bool isOpen() const;
  int endingResult() const { return endingResult_; }

  // OK: save the controls and end with IDOK when every field passes.
  virtual void onOk();
  virtual void onCancel();

  // ---- Access ------------------------------------------------------------
  QWidget* widget(int id) const;
  template <typename W>
  W* widgetAs(int id) const {
    return qobject_cast<W*>(widget(id));
  }
  Control* control(int id) const;
  QDialog* window() const;
  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);
  void setControlText(int id, const QString& text);
  QString controlText(int id) const;
  void setEnabled(int id, bool enabled);
  void setVisible(int id, bool visible);
  // Moves the focus into control `id` and selects its text.
  void focusControl(int id);
  // Again into the field whose save failed last (after the page holding it
  // has been brought to the front).
  void refocusFailedField();

  // Called by the window.
  void helpAt(const QPoint& globalPos);
  void focusLeft(QWidget* widget, Qt::FocusReason reason);
  // Dialog navigation for a key of the host's own event loop (Tab,
  // Shift+Tab, Enter, Escape); true when the key was taken.
  bool handleHostKey(uint32_t keysym, uint32_t modifiers);

 private:
  friend class DialogWindow;
  Control& add(int id, QWidget* widget, const QString& label, bool placeInBody = true);
  // An integer or unsigned field: parsed by `parse`, refused with
  // `parseMessage`, checked against `check` when given.
  template <typename T>
  Control& wholeNumber(int id, const QString& label, T& value, std::optional<T> (*parse)(const QString&),
                       QString (*parseMessage)(), IntBounds check, std::optional<IntRange> spin);
  // Returns a row's leading label when `field` is the first field it names.
  QLabel* place(QWidget* field, QLabel* label);
  // Places `part` after `field`: at the end of the current row, or in the
  // grid column after it.
  void placeAfter(Control& field, QWidget* part);
  // The control with its label, unit and readout.
  static void setEnabled(Control& c, bool enabled);
  static void setVisible(Control& c, bool visible);
  void addPercentReadout(Control& c, QSlider* slider, const std::function<void()>& released);
  void watchChange(Control& c);
  void focusWidget(QWidget* widget);
  void changed(Control& c);
  void realFocusLeft(Control& c);
  DialogWindow* ensureWindow(uintptr_t parentWindow);
  // The window the dialog is shown in: its own, or the one it is a page of.
  QWidget* topLevel() const;
  std::vector<std::function<void()>>& handlers(int id, int kind);

  enum HandlerKind { kClick, kSelectionChange, kTextChange, kFocusLeave, kSliderRelease };
  struct Container;
  QString caption_;
  Options options_;
  HelpTopics help_;
  QWidget* body_;
  std::vector<std::unique_ptr<Container>> containers_;
  std::deque<Control> controls_;
  std::unordered_map<int, Control*> byId_;
  std::unordered_map<long long, std::vector<std::function<void()>>> handlers_;
  std::unordered_map<int, std::function<void(Notify, int, int)>> notifyHandlers_;
  std::vector<std::function<void()>> initHandlers_;
  std::vector<std::function<void(int)>> anyChangeHandlers_;
  std::vector<std::function<void()>> activateHandlers_;
  DialogWindow* window_ = nullptr;
  QWidget* failedField_ = nullptr;
  int endingResult_ = 0;
  bool applyingRules_ = false;
  bool loading_ = false;
  bool modified_ = false;
};

}  // namespace kvaux::ui
