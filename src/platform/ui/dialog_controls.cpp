// The control declarations of Dialog: each builds its widget, places it in
// the current container and binds it to its member.
#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>
#include <QValidator>
#include <QVBoxLayout>

#include "frame/numeric_field.h"
#include "platform/c_format.h"
#include "platform/ui/control_id.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_window.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/spin_field.h"
#include "platform/ui/standard_exchange.h"
#include "platform/ui/widget_parts.h"

namespace kvaux::ui {
namespace {

// Refuses input that would make the UTF-8 text longer than the host's buffer.
class ByteLimitValidator : public QValidator {
 public:
  // The validator is parented to the line edit it guards, so it lives and is destroyed with that
  // edit.
  ByteLimitValidator(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
  // Counts the bytes of the UTF-8 encoding, not characters, and refuses the whole edit that would
  // pass the limit; with a limit of 4, "ab€" is 1 + 1 + 3 = 5 bytes and is refused.
  State validate(QString& text, int&) const override {
    return text.toUtf8().size() <= limit_ ? Acceptable : Invalid;
  }

 private:
  int limit_;
};

}  // namespace

// A plain label: no leading label, no load or save, and no change watching, so it never marks the
// dialog modified.
Control& Dialog::label(int id, const QString& text) { return add(id, new QLabel(text), {}); }

// Only a single-line edit gets the typing limits (maximum length and byte validator); a multi-line
// edit accepts any length while typing, and only the save below refuses it.
Control& Dialog::edit(int id, const QString& labelText, QString& value, EditOptions options) {
  QWidget* w;
  if (options.multiLine) {
    auto* e = new QPlainTextEdit;
    e->setReadOnly(options.readOnly);
    w = e;
  } else {
    auto* e = new QLineEdit;
    e->setReadOnly(options.readOnly);
    if (options.limit > 0) e->setMaxLength(options.limit);
    if (options.byteLimit > 0) e->setValidator(new ByteLimitValidator(options.byteLimit, e));
    w = e;
  }
  Control& c = add(id, w, labelText);
  // Writes the text only when it differs, so an unchanged field keeps its cursor and selection
  // across the reloads that follow handlers.
  c.load_ = [w, &value] {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (e->text() != value) e->setText(value);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w); p->toPlainText() != value) {
      p->setPlainText(value);
    }
  };
  // The character limit is checked against QString length (UTF-16 units) and the byte limit
  // against the UTF-8 size, both with the same message; on failure the member keeps its old text
  // and the false result stops the save.
  c.save_ = [w, &value, options] {
    auto* e = qobject_cast<QLineEdit*>(w);
    QString text = e ? e->text() : qobject_cast<QPlainTextEdit*>(w)->toPlainText();
    if (options.limit > 0 && text.size() > options.limit) {
      reportRangeFailure(msg::textTooLong(options.limit));
      return false;
    }
    if (options.byteLimit > 0 && text.toUtf8().size() > options.byteLimit) {
      reportRangeFailure(msg::textTooLong(options.byteLimit));
      return false;
    }
    value = text;
    return true;
  };
  watchChange(c);
  return c;
}

// The range functions are called on every load and save, so a bound that follows the working copy
// sees its current state, e.g. a maximum read from a minimum saved just before.
Control& Dialog::real(int id, const QString& labelText, double& value, RealRange range, int* hasValue) {
  auto* field = new CEqEdit;
  Control& c = add(id, field, labelText);
  c.load_ = [field, &value, hasValue, range] {
    exchangeRealLoad(field, value, hasValue);
    checkRealRange(field, value, range.low(), range.high(), false);
  };
  c.save_ = [field, &value, hasValue, range] {
    if (!exchangeRealSave(field, value, hasValue)) return false;
    // A field allowed to be empty that was left empty skips the range check.
    if (hasValue && *hasValue == 0) return true;
    return checkRealRange(field, value, range.low(), range.high(), true);
  };
  watchChange(c);
  return c;
}

template <typename T>
Control& Dialog::wholeNumber(int id, const QString& labelText, T& value, std::optional<T> (*parse)(const QString&),
                             QString (*parseMessage)(), IntBounds check, std::optional<IntRange> spin) {
  // With a spin range the field is a spin field whose buttons stay within that range; otherwise a
  // plain line edit. lineEditOf gives the text entry of either, which the load and save lambdas
  // share.
  QWidget* w = spin ? static_cast<QWidget*>(new SpinField(spin->low, spin->high)) : new QLineEdit;
  QLineEdit* edit = lineEditOf(w);
  Control& c = add(id, w, labelText);
  c.load_ = [edit, &value] {
    const QString text = QString::number(value);
    if (edit->text() != text) edit->setText(text);
  };
  // Parses first (failure shows the kind's own message), then reads the check range now from the
  // working copy, and only then writes the member.
  c.save_ = [edit, &value, parse, parseMessage, check] {
    std::optional<T> v = parse(edit->text());
    if (!v) {
      reportParseFailure(parseMessage());
      return false;
    }
    if (check) {
      const IntRange r = check();
      // Both sides are compared as 64-bit values, so an unsigned value is not converted against a
      // negative bound: with check {-5, 5} and 3u the test is 3 < -5, false, where a plain
      // unsigned comparison would turn -5 into a huge number.
      if (static_cast<qint64>(*v) < r.low || static_cast<qint64>(*v) > r.high) {
        reportRangeFailure(msg::integerRange(r.low, r.high));
        return false;
      }
    }
    value = *v;
    return true;
  };
  watchChange(c);
  return c;
}

namespace {
// No range gives an empty function, which wholeNumber's save treats as no check at all; a range is
// copied into a function that always returns it.
IntBounds fixedBounds(std::optional<IntRange> range) {
  if (!range) return {};
  return [r = *range] { return r; };
}
}  // namespace

// The fixed range is always present, so this field is always range-checked on OK.
Control& Dialog::integer(int id, const QString& labelText, int& value, IntRange check,
                         std::optional<IntRange> spin) {
  return wholeNumber(id, labelText, value, &parseInteger, &msg::enterInteger, fixedBounds(check), spin);
}

// For a range that depends on other members, e.g. a "To" number not below the "From" number saved
// before it in dialog order.
Control& Dialog::integer(int id, const QString& labelText, int& value, IntBounds check,
                         std::optional<IntRange> spin) {
  return wholeNumber(id, labelText, value, &parseInteger, &msg::enterInteger, std::move(check), spin);
}

// Values are refused by parseUnsigned before the optional range check; without `check`, any value
// it accepts is stored.
Control& Dialog::unsignedInteger(int id, const QString& labelText, unsigned& value, std::optional<IntRange> check,
                                 std::optional<IntRange> spin) {
  return wholeNumber(id, labelText, value, &parseUnsigned, &msg::enterPositiveInteger, fixedBounds(check), spin);
}

// The text must parse as a plain number before the standard exchange reads it, so an expression
// the exchange could evaluate is refused here.
Control& Dialog::plainReal(int id, const QString& labelText, double& value, double low, double high) {
  auto* field = new CEqEdit;
  Control& c = add(id, field, labelText);
  c.load_ = [field, &value] {
    exchangeRealLoad(field, value, nullptr);
    // The maximum length is set again after every load.
    field->setMaxLength(kRealFieldLimit);
  };
  c.save_ = [field, &value, low, high] {
    if (!parseReal(field->text())) {
      reportParseFailure(msg::enterNumber());
      return false;
    }
    if (!exchangeRealSave(field, value, nullptr)) return false;
    if (value < low || value > high) {
      // Bounds are shown with up to 15 significant digits and no trailing zeros, e.g. 0.1 becomes
      // "0.1" and 1e8 becomes "1e+08".
      const auto shown = [](double v) { return QString::fromStdString(platform::formatC("%.15g", v)); };
      reportRangeFailure(msg::numberRange(shown(low), shown(high)));
      return false;
    }
    return true;
  };
  watchChange(c);
  return c;
}

// The member is 0 or 1 after a save; any nonzero value loads as checked.
Control& Dialog::check(int id, const QString& text, int& value) {
  auto* box = new QCheckBox(text);
  Control& c = add(id, box, {});
  c.load_ = [box, &value] { box->setChecked(value != 0); };
  c.save_ = [box, &value] {
    value = box->isChecked() ? 1 : 0;
    return true;
  };
  // The live store writes the member as soon as the box toggles, so enable and show rules applied
  // after the change see the new state.
  c.live_ = [save = c.save_] { save(); };
  watchChange(c);
  return c;
}

// Each button is its own control in dialog order, but only the first holds the label, load and
// save; `buttons` must not be empty, since the label buddy and the returned control both take the
// first one.
Control& Dialog::radio(const QString& labelText, std::vector<std::pair<int, QString>> buttons, int& value,
                       Orientation orientation) {
  auto* holder = new QWidget;
  QBoxLayout* box = orientation == Orientation::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(holder))
                                                           : new QVBoxLayout(holder);
  box->setContentsMargins(0, 0, 0, 0);
  std::vector<QRadioButton*> radios;
  for (const auto& [id, text] : buttons) radios.push_back(new QRadioButton(text));
  for (QRadioButton* r : radios) box->addWidget(r);
  if (orientation == Orientation::Horizontal) box->addStretch(1);
  QLabel* lead = labelText.isEmpty() ? nullptr : new QLabel(labelText);
  place(holder, lead);
  // The group's label leads to its first button.
  if (lead) lead->setBuddy(radios.front());
  Control* first = nullptr;
  for (size_t i = 0; i < radios.size(); ++i) {
    controls_.emplace_back();
    Control& c = controls_.back();
    c.id_ = buttons[i].first;
    c.widget_ = radios[i];
    if (c.id_ != IDSTATIC) {
      setControlId(radios[i], c.id_);
      byId_[c.id_] = &c;
    }
    // The window filters each button's events as it does for controls added through add.
    radios[i]->installEventFilter(window_);
    if (i == 0) {
      first = &c;
      c.label_ = lead;
      // Turning exclusivity off lets the loop uncheck every button, so a value of -1 or one past
      // the group loads with none checked.
      c.load_ = [radios, &value] {
        // An exclusive group refuses to uncheck its last checked button.
        for (QRadioButton* r : radios) r->setAutoExclusive(false);
        for (size_t k = 0; k < radios.size(); ++k) radios[k]->setChecked(static_cast<int>(k) == value);
        for (QRadioButton* r : radios) r->setAutoExclusive(true);
      };
      // Takes the position of the checked button; when none is checked the member keeps its value.
      c.save_ = [radios, &value] {
        for (size_t k = 0; k < radios.size(); ++k)
          if (radios[k]->isChecked()) value = static_cast<int>(k);
        return true;
      };
    }
    // `first` is set on the first pass, so every button's live store runs the group's save and a
    // click on any button updates the member at once.
    c.live_ = [save = first->save_] { save(); };
    watchChange(c);
  }
  // Radio buttons of one group exclude each other even when a load leaves
  // none checked (a value beyond the group).
  for (QRadioButton* r : radios) r->setAutoExclusive(true);
  return *first;
}

Control& Dialog::combo(int id, const QString& labelText, QStringList choices, int& value) {
  auto* box = new QComboBox;
  box->addItems(choices);
  Control& c = add(id, box, labelText);
  // An out-of-range value leaves no item selected rather than selecting the nearest item.
  c.load_ = [box, &value] { box->setCurrentIndex(value >= 0 && value < box->count() ? value : -1); };
  c.save_ = [box, &value] {
    // With nothing selected the member keeps its value, matching the load of an out-of-range
    // value.
    if (box->currentIndex() >= 0) value = box->currentIndex();
    return true;
  };
  c.live_ = [save = c.save_] { save(); };
  watchChange(c);
  return c;
}

// The member is the text, not an index, and NoInsert keeps typed text out of the choice list; with
// no live store the member changes only on save.
Control& Dialog::editableCombo(int id, const QString& labelText, QStringList choices, QString& value) {
  auto* box = new QComboBox;
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(choices);
  Control& c = add(id, box, labelText);
  c.load_ = [box, &value] {
    if (box->currentText() != value) box->setEditText(value);
  };
  c.save_ = [box, &value] {
    value = box->currentText();
    return true;
  };
  watchChange(c);
  return c;
}

// A list box is not bound to a member: its rows are filled and read by the dialog's handlers.
Control& Dialog::listBox(int id, const QString& labelText, SelectionMode mode) {
  auto* list = new ListBox;
  list->setSelectionMode(mode == SelectionMode::Extended ? QAbstractItemView::ExtendedSelection
                                                         : QAbstractItemView::SingleSelection);
  Control& c = add(id, list, labelText);
  QObject::connect(list, &QListWidget::itemActivated, window_, [this, id, list](QListWidgetItem* item) {
    // Activations caused while the controls are being loaded are not reported.
    if (loading_) return;
    if (auto it = notifyHandlers_.find(id); it != notifyHandlers_.end())
      it->second(Notify::ItemActivated, list->row(item), 0);
  });
  watchChange(c);
  return c;
}

void Dialog::onRowDrop(int id, std::function<void(int sourceId, int sourceRow, int row)> handler) {
  // Does nothing when `id` is not a list box already declared, so the list must be declared before
  // its drop handler.
  auto* list = dynamic_cast<ListBox*>(widget(id));
  if (!list) return;
  list->acceptRowDrops([this, handler = std::move(handler)](int sourceId, int sourceRow, int row) {
    handler(sourceId, sourceRow, row);
    // The handler usually moves rows, so the rules are applied again afterwards.
    applyRules();
  });
}

Control& Dialog::checkList(int id, const QString& labelText) {
  Control& c = listBox(id, labelText, SelectionMode::Single);
  auto* list = static_cast<QListWidget*>(c.widget_);
  // itemChanged fires on any item change, text included, not only on a check; the rules are
  // applied after it even when no handler is registered.
  QObject::connect(list, &QListWidget::itemChanged, window_, [this, id, list](QListWidgetItem* item) {
    if (loading_) return;
    if (auto it = notifyHandlers_.find(id); it != notifyHandlers_.end())
      it->second(Notify::ItemChecked, list->row(item), 0);
    applyRules();
  });
  return c;
}

// Rows are top-level items only; every notification reports the row through indexOfTopLevelItem,
// and all are dropped while loading.
Control& Dialog::reportList(int id, const QString& labelText, QStringList columns, SelectionMode mode) {
  auto* list = new QTreeWidget;
  list->setSelectionMode(mode == SelectionMode::Extended ? QAbstractItemView::ExtendedSelection
                                                         : QAbstractItemView::SingleSelection);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setColumnCount(static_cast<int>(columns.size()));
  list->setHeaderLabels(columns);
  // Mouse tracking is needed for itemEntered, which drives the HotItem notification.
  list->setMouseTracking(true);
  list->header()->setSectionsClickable(true);
  Control& c = add(id, list, labelText);
  auto notify = [this, id](Notify what, int row, int column) {
    if (loading_) return;
    if (auto it = notifyHandlers_.find(id); it != notifyHandlers_.end()) it->second(what, row, column);
  };
  QObject::connect(list->header(), &QHeaderView::sectionClicked, window_,
                   [notify](int column) { notify(Notify::HeaderClicked, -1, column); });
  QObject::connect(list, &QTreeWidget::itemEntered, window_, [notify, list](QTreeWidgetItem* item, int column) {
    notify(Notify::HotItem, list->indexOfTopLevelItem(item), column);
  });
  // A cell edited in place by the user, not any change the dialog makes.
  // Told once the editor is gone, so that the handler may refuse the text
  // with a message box and the user may edit again.
  QObject::connect(reportDelegate(list), &QAbstractItemDelegate::closeEditor, window_,
                   [notify, list, window = window_](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                     // RevertModelCache ends an edit the user cancelled, so nothing is reported.
                     if (hint == QAbstractItemDelegate::RevertModelCache) return;
                     // The cell is taken now, while the edit is still known; only the report is
                     // queued until the editor has closed.
                     const QModelIndex at = editedCell(list);
                     QMetaObject::invokeMethod(
                         window, [notify, at] { notify(Notify::CellEdited, at.row(), at.column()); },
                         Qt::QueuedConnection);
                   });
  QObject::connect(list, &QTreeWidget::itemActivated, window_, [notify, list](QTreeWidgetItem* item, int column) {
    notify(Notify::ItemActivated, list->indexOfTopLevelItem(item), column);
  });
  QObject::connect(list, &QTreeWidget::itemClicked, window_, [notify, list](QTreeWidgetItem* item, int column) {
    notify(Notify::ItemClicked, list->indexOfTopLevelItem(item), column);
  });
  // Space reports the current row as a click on column 0, and nothing when there is no current
  // row.
  onSpaceKey(list, [notify, list] {
    if (list->currentItem()) notify(Notify::ItemClicked, list->indexOfTopLevelItem(list->currentItem()), 0);
  });
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(list, &QWidget::customContextMenuRequested, window_, [notify, list](const QPoint& at) {
    const QModelIndex index = list->indexAt(at);
    // A right click away from any row reports row -1 and column -1.
    notify(Notify::ContextMenu, index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1);
  });
  watchChange(c);
  return c;
}

// A header-less tree bound to no member; its items are managed by the dialog's handlers.
Control& Dialog::tree(int id, const QString& labelText) {
  auto* t = new QTreeWidget;
  t->setHeaderHidden(true);
  Control& c = add(id, t, labelText);
  watchChange(c);
  return c;
}

Control& Dialog::slider(int id, const QString& labelText, int& value, IntRange range, int tickInterval,
                        bool readout) {
  auto* s = new QSlider(Qt::Horizontal);
  s->setRange(range.low, range.high);
  if (tickInterval > 0) {
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(tickInterval);
  }
  Control& c = add(id, s, labelText);
  c.load_ = [s, &value] { s->setValue(value); };
  // The live store copies the position into the member as the slider moves, so rules follow a
  // drag.
  c.save_ = [s, &value] {
    value = s->value();
    return true;
  };
  c.live_ = [save = c.save_] { save(); };
  // A move is finished when the mouse lets go of the handle, or at once for a
  // move made without dragging (arrow, Page, Home and End keys, a click in
  // the groove, the wheel). The action is reported before the value changes,
  // so the handlers run once the event that moved the slider is done.
  auto released = [this, id] {
    for (auto& h : handlers(id, kSliderRelease)) h();
  };
  QObject::connect(s, &QSlider::sliderReleased, window_, released);
  QObject::connect(s, &QSlider::actionTriggered, window_, [s, released](int) {
    // While the handle is held the release signal reports the end of the move; any other action is
    // reported after the event loop has applied its new value.
    if (!s->isSliderDown()) QMetaObject::invokeMethod(s, released, Qt::QueuedConnection);
  });
  // Only a 0-100 range gets the readout; any other range has none even when `readout` is true.
  if (readout && range.low == 0 && range.high == 100) addPercentReadout(c, s, released);
  watchChange(c);
  return c;
}

// A typed percentage moves the slider when the user commits it (Enter, Tab
// or a step of its arrows), and that is a finished move as a release is.
void Dialog::addPercentReadout(Control& c, QSlider* s, const std::function<void()>& released) {
  auto* box = new QSpinBox;
  box->setRange(0, 100);
  box->setSuffix(QStringLiteral(" %"));
  // Without keyboard tracking the box reports a value only when the user commits it, not on every
  // keystroke.
  box->setKeyboardTracking(false);
  // The label's mnemonic marker is removed, so "&Opacity" is read out as "Opacity".
  box->setAccessibleName(c.label_ ? c.label_->text().remove(QLatin1Char('&')) : QString());
  box->setValue(s->value());
  c.readout_ = box;
  setReadoutOf(s, box);
  QObject::connect(s, &QSlider::valueChanged, box, [box](int v) {
    // Blocking the box's signals keeps a slider move from coming back through the box's handler
    // below.
    const QSignalBlocker quiet(box);
    box->setValue(v);
  });
  QObject::connect(box, &QSpinBox::valueChanged, window_, [s, released](int v) {
    // The equality test stops a value the slider already has; setValue triggers no slider action,
    // so the release handlers are called here directly.
    if (s->value() == v) return;
    s->setValue(v);
    released();
  });
  placeAfter(c, box);
}

Control& Dialog::button(int id, const QString& text, bool isDefault) {
  auto* b = new QPushButton(text);
  b->setDefault(isDefault);
  Control& c = add(id, b, {});
  watchChange(c);
  return c;
}

Control& Dialog::richText(int id, const QString& html) {
  auto* body = new QTextEdit;
  body->setReadOnly(true);
  body->setHtml(html);
  // Read-only rich text with no change watching; it takes no part in load or save.
  return add(id, body, {});
}

Control& Dialog::icon(int id, const QIcon& image) {
  auto* l = new QLabel;
  // The icon is rendered once at 32 by 32 pixels.
  l->setPixmap(image.pixmap(32, 32));
  return add(id, l, {});
}

Control& Dialog::custom(int id, const QString& labelText, QWidget* widget) {
  Control& c = add(id, widget, labelText);
  watchChange(c);
  return c;
}

// Without a save, such a control is only shown from the working copy; whatever it changes must be
// stored by the dialog's own handlers.
Control& Dialog::custom(int id, const QString& labelText, QWidget* widget, std::function<void()> load) {
  Control& c = custom(id, labelText, widget);
  c.load_ = std::move(load);
  return c;
}

}  // namespace kvaux::ui
