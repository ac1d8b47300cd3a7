/*
 * Builds a Qt dialog window from controls added in code, placing each widget in the innermost open
 * container: the body grid, a group's grid, a row or a column. Each Control holds its widget,
 * label, unit and readout, optional load, save and live callbacks, and enable and show rules.
 * watchChange connects widget signals to handlers filed by control id and kind, then re-evaluates
 * every rule. Opening loads the controls and runs init handlers before a modal loop or a modeless
 * show. OK ends the dialog only when every save succeeds, and handleHostKey turns Tab, Enter and
 * Escape into focus moves, button clicks and cancel.
 */
#include "platform/ui/dialog.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cfloat>
#include <utility>

#include "frame/numeric_field.h"
#include "platform/ui/control_id.h"
#include "platform/ui/dialog_window.h"
#include "platform/ui/host_window.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/modal_runner.h"
#include "platform/ui/modeless.h"
#include "platform/ui/standard_exchange.h"
#include "platform/ui/widget_parts.h"

namespace kvaux::ui {
namespace {

// Folds an id and a handler kind into one map key; pairs stay distinct while kind is below 8, e.g.
// id 5 and kind 2 give 42.
long long handlerKey(int id, int kind) { return static_cast<long long>(id) * 8 + kind; }

// X11 keysyms of the keys the host routes to the library's windows.
constexpr uint32_t kXkTab = 0xff09, kXkIsoLeftTab = 0xfe20, kXkReturn = 0xff0d, kXkKpEnter = 0xff8d,
                   kXkEscape = 0xff1b;
// Shift bit of the X11 modifier mask the host passes with a key.
constexpr uint32_t kModShift = 1;

}  // namespace

// Bounded by the largest float, so either bound still fits in a float.
RealRange RealRange::any() { return between(-FLT_MAX, FLT_MAX); }
RealRange RealRange::pos() { return between(1e-8, 1e8); }
// Fixed bounds are wrapped in functions returning them, the form RealRange keeps its bounds in.
RealRange RealRange::between(double low, double high) {
  return {[low] { return low; }, [high] { return high; }};
}

// Returns the control for chaining; applyRules evaluates the rule after each change, load and
// save.
Control& Control::enableIf(std::function<bool()> rule) {
  enableRule_ = std::move(rule);
  return *this;
}

Control& Control::showIf(std::function<bool()> rule) {
  showRule_ = std::move(rule);
  return *this;
}

// row holds a horizontal layout for a row and a vertical one for a column; grid is used only when
// row is null. In a grid, column 0 takes labels, column 1 fields and column 2 units or other
// trailing parts.
struct Dialog::Container {
  QGridLayout* grid = nullptr;
  QBoxLayout* row = nullptr;
  QLabel* lead = nullptr;  // a row's leading label, until its first field
  std::vector<QWidget*> tail;  // parts placed when the row ends
  int nextRow = 0;
};

Dialog::Dialog(QString caption) : Dialog(std::move(caption), Options{}) {}

Dialog::Dialog(QString caption, Options options)
    : caption_(std::move(caption)), options_(options), body_(new QWidget) {
  window_ = new DialogWindow(*this);
  window_->setWindowTitle(caption_);
  Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (options_.contextHelp) flags |= Qt::WindowContextHelpButtonHint;
  window_->setWindowFlags(flags);
  auto* outer = new QVBoxLayout(window_);
  outer->addWidget(body_);
  auto root = std::make_unique<Container>();
  root->grid = new QGridLayout(body_);
  root->grid->setContentsMargins(0, 0, 0, 0);
  // Column 1 takes the spare width, so fields grow and labels keep their size.
  root->grid->setColumnStretch(1, 1);
  containers_.push_back(std::move(root));
  window_->installEventFilter(window_);
  watchContextHelpRequests();

  if (options_.buttons == Buttons::None) return;
  auto* bar = new QHBoxLayout;
  bar->addStretch(1);
  outer->addLayout(bar);
  auto addButton = [&](int id, const QString& text) {
    auto* b = new QPushButton(text);
    bar->addWidget(b);
    // Buttons go into the button bar, not the body grid, yet are registered by id, so handlers and
    // setEnabled reach them like any control.
    Control& c = add(id, b, {}, false);
    watchChange(c);
    return b;
  };
  // Help has no mnemonic: F1 is its key, and "&Help" would take Alt+H from
  // fields such as "&Height:".
  addButton(IDOK, QStringLiteral("OK"))->setDefault(true);
  addButton(IDCANCEL, QStringLiteral("Cancel"));
  if (options_.buttons == Buttons::OkCancelHelp) addButton(IDHELP, QStringLiteral("Help"));
  onClick(IDOK, [this] { onOk(); });
  onClick(IDCANCEL, [this] { onCancel(); });
  // With Buttons::OkCancel there is no IDHELP control, so this handler can only run through an
  // explicit call for that id.
  onClick(IDHELP, [this] { showHelpTopic(helpFilePath(), help_.dialog); });
}

Dialog::~Dialog() {
  // Deleting window_ also deletes a body that is still its child, so body_ is deleted separately
  // only when it now sits in another window.
  windowClosed(this);
  // The body may have been moved into another window as a page.
  if (body_->window() != window_) delete body_;
  delete window_;
}

// ---- Layout ----------------------------------------------------------------

QLabel* Dialog::place(QWidget* field, QLabel* label) {
  // In a row, the label and field are appended side by side. In a grid, a labelled field takes
  // columns 0 and 1 of the next row, and an unlabelled one spans both.
  Container& c = *containers_.back();
  if (c.row) {
    if (label) c.row->addWidget(label);
    c.row->addWidget(field);
    // The row's leading label names the row: its mnemonic goes to the first
    // field (static texts such as "Slow" before a slider are not fields).
    if (c.lead && !qobject_cast<QLabel*>(field)) {
      QLabel* lead = std::exchange(c.lead, nullptr);
      lead->setBuddy(field);
      return lead;
    }
    return nullptr;
  }
  if (label) {
    c.grid->addWidget(label, c.nextRow, 0);
    c.grid->addWidget(field, c.nextRow, 1);
  } else {
    c.grid->addWidget(field, c.nextRow, 0, 1, 2);
  }
  ++c.nextRow;
  return nullptr;
}

Control& Dialog::addUnit(Control& field, const QString& unit) {
  field.unit_ = new QLabel(unit);
  placeAfter(field, field.unit_);
  return field;
}

// In a row, a unit follows its field at once, while other parts wait in tail until end(). In a
// grid, the part goes to column 2 of the row the field occupies, so the field must be in this
// container's grid.
void Dialog::placeAfter(Control& field, QWidget* part) {
  Container& c = *containers_.back();
  if (c.row) {
    if (part == field.unit_) c.row->addWidget(part);
    else c.tail.push_back(part);
    return;
  }
  int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
  c.grid->getItemPosition(c.grid->indexOf(field.widget_), &row, &column, &rowSpan, &columnSpan);
  c.grid->addWidget(part, row, 2);
}

// The group box is placed in the current container, and its own grid becomes the container for
// what follows until end().
void Dialog::beginGroup(const QString& title, int id) {
  auto* box = new QGroupBox(title);
  Control& c = add(id, box, {});
  (void)c;
  auto inner = std::make_unique<Container>();
  inner->grid = new QGridLayout(box);
  inner->grid->setColumnStretch(1, 1);
  containers_.push_back(std::move(inner));
}

void Dialog::beginRow(const QString& label) {
  auto* holder = new QWidget;
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  QLabel* lead = label.isEmpty() ? nullptr : new QLabel(label);
  place(holder, lead);
  // Until a field is placed in the row, the leading label's mnemonic focuses the row holder;
  // place() moves the buddy to the first field.
  if (lead) lead->setBuddy(holder);
  auto inner = std::make_unique<Container>();
  inner->row = row;
  inner->lead = lead;
  containers_.push_back(std::move(inner));
}

void Dialog::beginColumn() {
  auto* holder = new QWidget;
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  place(holder, nullptr);
  auto inner = std::make_unique<Container>();
  // A column reuses the row slot with a vertical layout and has no leading label.
  inner->row = column;
  containers_.push_back(std::move(inner));
}

void Dialog::stretch() {
  Container& c = *containers_.back();
  if (c.row)
    c.row->addStretch(1);
  else
    c.grid->setRowStretch(c.nextRow++, 1);
}

void Dialog::end() {
  // The body container is never closed, so an extra end() does nothing.
  if (containers_.size() <= 1) return;
  Container& c = *containers_.back();
  // Grid containers never fill tail, so only rows and columns append parts here.
  for (QWidget* part : c.tail) c.row->addWidget(part);
  containers_.pop_back();
}

Control& Dialog::add(int id, QWidget* widget, const QString& labelText, bool placeInBody) {
  controls_.emplace_back();
  Control& c = controls_.back();
  c.id_ = id;
  c.widget_ = widget;
  if (!labelText.isEmpty()) {
    c.label_ = new QLabel(labelText);
    c.label_->setBuddy(widget);
  }
  // IDSTATIC controls are not tagged or registered, so control(), widget() and handlers cannot
  // find them by id.
  if (id != IDSTATIC) {
    setControlId(widget, id);
    byId_[id] = &c;
  }
  widget->installEventFilter(window_);
  // A row's leading label is enabled and shown with the field it names.
  if (placeInBody)
    if (QLabel* lead = place(widget, c.label_); lead && !c.label_) c.label_ = lead;
  return c;
}

// ---- Changes and handlers --------------------------------------------------

std::vector<std::function<void()>>& Dialog::handlers(int id, int kind) { return handlers_[handlerKey(id, kind)]; }

void Dialog::onClick(int id, std::function<void()> h) { handlers(id, kClick).push_back(std::move(h)); }
void Dialog::onSelectionChange(int id, std::function<void()> h) {
  handlers(id, kSelectionChange).push_back(std::move(h));
}
void Dialog::onTextChange(int id, std::function<void()> h) { handlers(id, kTextChange).push_back(std::move(h)); }
void Dialog::onFocusLeave(int id, std::function<void()> h) {
  handlers(id, kFocusLeave).push_back(std::move(h));
}
void Dialog::onSliderRelease(int id, std::function<void()> h) {
  handlers(id, kSliderRelease).push_back(std::move(h));
}
void Dialog::onNotify(int id, std::function<void(Notify, int, int)> h) { notifyHandlers_[id] = std::move(h); }

void Dialog::watchChange(Control& c) {
  QWidget* w = c.widget_;
  auto fire = [this, &c](int kind) {
    // Changes made while controls are loaded or filled run no handlers and do not mark the dialog
    // modified. Only controls that save or apply live set modified_.
    if (loading_) return;
    if (c.live_ || c.save_) modified_ = true;
    if (c.live_) c.live_();
    // Copy: a handler may add handlers.
    const auto list = handlers(c.id_, kind);
    for (const auto& h : list) h();
    for (const auto& h : anyChangeHandlers_) h(c.id_);
    applyRules();
  };
  // The first matching widget type decides the signals. An editable combo box reports both
  // selection and text changes, and lineEditOf also finds the line edit inside composite fields.
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    QObject::connect(b, &QAbstractButton::clicked, window_, [fire] { fire(kClick); });
  } else if (auto* box = qobject_cast<QComboBox*>(w)) {
    QObject::connect(box, &QComboBox::currentIndexChanged, window_, [fire] { fire(kSelectionChange); });
    if (box->isEditable())
      QObject::connect(box, &QComboBox::editTextChanged, window_, [fire] { fire(kTextChange); });
  } else if (QLineEdit* e = lineEditOf(w)) {
    QObject::connect(e, &QLineEdit::textChanged, window_, [fire] { fire(kTextChange); });
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    QObject::connect(p, &QPlainTextEdit::textChanged, window_, [fire] { fire(kTextChange); });
  } else if (auto* l = qobject_cast<QListWidget*>(w)) {
    QObject::connect(l, &QListWidget::itemSelectionChanged, window_, [fire] { fire(kSelectionChange); });
  } else if (auto* t = qobject_cast<QTreeWidget*>(w)) {
    QObject::connect(t, &QTreeWidget::itemSelectionChanged, window_, [fire] { fire(kSelectionChange); });
  } else if (auto* s = qobject_cast<QSlider*>(w)) {
    QObject::connect(s, &QSlider::valueChanged, window_, [fire] { fire(kSelectionChange); });
  }
}

void Dialog::focusLeft(QWidget* widget, Qt::FocusReason reason) {
  // The focus going to a message box or a menu is not the user leaving the
  // field, and a dialog that is ending has nothing to re-render.
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || endingResult_) return;
  const int id = controlId(widget);
  QPointer<DialogWindow> guard(window_);
  // Queued so the handlers run after the focus has moved. The QPointer skips the call when the
  // window was deleted in between, and the modal check skips it while another modal window is on
  // top.
  QMetaObject::invokeMethod(
      window_,
      [this, guard, id] {
        if (!guard || endingResult_ || QApplication::activeModalWidget() != topLevel()) return;
        for (auto& h : handlers(id, kFocusLeave)) h();
        Control* c = control(id);
        // Only a CEqEdit with a load callback, and only when the option is set. All controls are
        // saved, then that field alone is loaded again with change handlers suppressed, so it
        // shows the stored value.
        if (options_.saveOnRealFocusLeave && c && c->load_ && dynamic_cast<CEqEdit*>(c->widget_) && saveControls()) {
          loading_ = true;
          c->load_();
          loading_ = false;
        }
      },
      Qt::QueuedConnection);
}

// ---- Exchange and rules ----------------------------------------------------

void Dialog::loadControls() {
  // Loading suppresses change handlers; rules are applied once after every control has been
  // loaded.
  loading_ = true;
  for (Control& c : controls_)
    if (c.load_) c.load_();
  loading_ = false;
  applyRules();
}

void Dialog::loadControl(int id) {
  if (Control* c = control(id); c && c->load_) {
    loading_ = true;
    c->load_();
    loading_ = false;
    applyRules();
  }
}

void Dialog::fillQuietly(const std::function<void()>& fill) {
  // The previous loading_ is restored, so a fill inside a load does not end that load's
  // suppression. Repainting stays off until the fill is done.
  const bool wasLoading = loading_;
  loading_ = true;
  QWidget* top = topLevel();
  const bool updates = top->updatesEnabled();
  top->setUpdatesEnabled(false);
  fill();
  top->setUpdatesEnabled(updates);
  loading_ = wasLoading;
  applyRules();
}

bool Dialog::saveControls() {
  // Controls are saved in the order they were added. The first enabled control that fails stops
  // the loop, is focused and is kept for refocusFailedField; those before it are already saved.
  for (Control& c : controls_) {
    if (!c.save_) continue;
    // A disabled field is carried unchecked: the user cannot correct it, so
    // a text it cannot take is neither reported nor a reason to stop.
    if (!c.widget_->isEnabledTo(body_)) {
      const QuietReports quiet;
      c.save_();
      continue;
    }
    if (!c.save_()) {
      failedField_ = c.widget_;
      focusWidget(c.widget_);
      return false;
    }
  }
  applyRules();
  return true;
}

void Dialog::applyRules() {
  // A call reached while rules are being applied returns at once instead of recursing.
  if (applyingRules_) return;
  applyingRules_ = true;
  for (Control& c : controls_) {
    if (c.enableRule_) setEnabled(c, c.enableRule_());
    if (c.showRule_) setVisible(c, c.showRule_());
  }
  applyingRules_ = false;
}

// ---- Running ---------------------------------------------------------------

DialogWindow* Dialog::ensureWindow(uintptr_t parentWindow) {
  attachToHostWindow(window_, parentWindow);
  initializePage();
  return window_;
}

void Dialog::initializePage() {
  // Clearing the ending result lets a reopened dialog run its focus-leave handlers again.
  endingResult_ = 0;
  loadControls();
  for (auto& h : initHandlers_) h();
}

void Dialog::activate() {
  for (auto& h : activateHandlers_) h();
  applyRules();
}

// The body's window, which differs from window_ when the body is shown as a page in another
// window.
QWidget* Dialog::topLevel() const { return body_->window(); }

int Dialog::runModal(uintptr_t parentWindow) {
  ensureWindow(parentWindow);
  windowOpened(this, false);
  // The matching windowClosed is called after the loop returns; endDialog also calls it while the
  // loop is running.
  const int result = runModalLoop(*window_, options_.raisePriority);
  windowClosed(this);
  return result;
}

bool Dialog::showModeless(uintptr_t parentWindow) {
  ensureWindow(parentWindow);
  windowOpened(this, true);
  window_->setModal(false);
  window_->show();
  return true;
}

void Dialog::endDialog(int result) {
  // Set before the window closes, so queued focus-leave work and focus changes during the close
  // see that the dialog is ending.
  endingResult_ = result;
  windowClosed(this);
  window_->done(result);
}

bool Dialog::isOpen() const { return window_->isVisible(); }

void Dialog::onOk() {
  // A failed save leaves the dialog open with the failing field focused.
  if (saveControls()) endDialog(IDOK);
}

void Dialog::onCancel() { endDialog(IDCANCEL); }

// ---- Access ----------------------------------------------------------------

Control* Dialog::control(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

QWidget* Dialog::widget(int id) const {
  Control* c = control(id);
  return c ? c->widget_ : nullptr;
}

QDialog* Dialog::window() const { return window_; }

void Dialog::setCaption(const QString& caption) {
  caption_ = caption;
  window_->setWindowTitle(caption);
}

// An unknown id is ignored. Widget types not listed, such as a non-editable combo box, keep their
// text.
void Dialog::setControlText(int id, const QString& text) {
  Control* c = control(id);
  if (!c) return;
  QWidget* w = c->widget_;
  if (auto* e = lineEditOf(w)) e->setText(text);
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(text);
  else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
}

QString Dialog::controlText(int id) const {
  Control* c = control(id);
  if (!c) return {};
  QWidget* w = c->widget_;
  if (auto* e = lineEditOf(w)) return e->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
  if (auto* box = qobject_cast<QComboBox*>(w)) return box->currentText();
  return {};
}

void Dialog::setEnabled(int id, bool enabled) {
  if (Control* c = control(id)) setEnabled(*c, enabled);
}

void Dialog::setVisible(int id, bool visible) {
  if (Control* c = control(id)) setVisible(*c, visible);
}

// Label, unit and readout follow the field, so a disabled field's caption and unit look disabled
// too.
void Dialog::setEnabled(Control& c, bool enabled) {
  for (QWidget* w : {c.widget_, static_cast<QWidget*>(c.label_), static_cast<QWidget*>(c.unit_), c.readout_})
    if (w) w->setEnabled(enabled);
}

void Dialog::setVisible(Control& c, bool visible) {
  for (QWidget* w : {c.widget_, static_cast<QWidget*>(c.label_), static_cast<QWidget*>(c.unit_), c.readout_})
    if (w) w->setVisible(visible);
}

void Dialog::focusControl(int id) {
  if (Control* c = control(id)) focusWidget(c->widget_);
}

void Dialog::refocusFailedField() {
  if (failedField_) focusWidget(failedField_);
}

void Dialog::focusWidget(QWidget* w) {
  // After a message box the dialog must be the active window again for the
  // focus to land in the field.
  if (topLevel()->isVisible()) topLevel()->activateWindow();
  w->setFocus(Qt::OtherFocusReason);
  // The text is selected so the user can type over the value that failed.
  if (QLineEdit* e = lineEditOf(w)) e->selectAll();
}

void Dialog::helpAt(const QPoint& globalPos) { helpCommand(topLevel(), help_, globalPos); }

// Returns true when the key was consumed; any key other than these goes back to the host.
bool Dialog::handleHostKey(uint32_t keysym, uint32_t modifiers) {
  switch (keysym) {
    case kXkTab:
    case kXkIsoLeftTab: {
      const bool back = keysym == kXkIsoLeftTab || (modifiers & kModShift);
      QWidget* from = window_->focusWidget() ? window_->focusWidget() : window_;
      QWidget* next = back ? from->previousInFocusChain() : from->nextInFocusChain();
      // Walks the focus chain, skipping widgets that are disabled, hidden, not tab-focusable or
      // outside this window. It stops on reaching another window, on coming back to the start, or
      // after 1000 steps.
      for (int guard = 0; next && next != from && guard < 1000; ++guard) {
        if (next->isWindow() || (next->isEnabled() && next->isVisibleTo(window_) &&
                                 (next->focusPolicy() & Qt::TabFocus) && window_->isAncestorOf(next)))
          break;
        next = back ? next->previousInFocusChain() : next->nextInFocusChain();
      }
      // Focus moves only to a widget inside this window, so a walk that stopped at another window
      // leaves it where it was.
      if (next && window_->isAncestorOf(next)) next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      return true;
    }
    case kXkReturn:
    case kXkKpEnter: {
      auto* focused = qobject_cast<QPushButton*>(window_->focusWidget());
      if (focused) {
        focused->click();
        return true;
      }
      // A hidden default button is not pressed, as in Qt's own key handling.
      for (QPushButton* b : window_->findChildren<QPushButton*>())
        if (b->isDefault() && b->isEnabled() && b->isVisibleTo(window_)) {
          b->click();
          return true;
        }
      // Enter is consumed even when no button can be pressed.
      return true;
    }
    case kXkEscape:
      // Escape cancels without saving, like the Cancel button.
      onCancel();
      return true;
    default:
      return false;
  }
}

}  // namespace kvaux::ui
