/*
 * Drives the scheme bar: a combo whose items carry either a scheme's position in the colour store
 * or -1 for the single untitled entry. The first edit of a non-custom working scheme turns it into
 * an untitled custom scheme. "&Save" writes the edit back at its position, and "Save &As" appends
 * it under a new name while keeping the from-file scheme last. Choosing, saving or deleting sets
 * listChanged_, and commit later writes the file once. Each programmatic change of the combo runs
 * under a QSignalBlocker, so chosen only reacts to the user.
 */
#include "colors/scheme_bar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalBlocker>

#include "colors/color_store.h"
#include "colors/scheme_name_dlg.h"
#include "frame/file_warning.h"
#include "platform/ui/control_id.h"
#include "platform/ui/ids.h"
#include "platform/ui/message_box.h"

namespace kvaux {
namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// Names are compared exactly and case-sensitively, so "Blue" and "blue" can both be in the list.
int findExact(const QComboBox& combo, const QString& name) {
  return combo.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// "<Untitled>" is proposed as "Untitled".
QString proposedName(const std::string& name) {
  // The size check keeps a lone "<" unchanged; "<>" becomes an empty name, which nameRefusal then
  // refuses.
  QString proposed = text(name);
  if (proposed.size() >= 2 && proposed.startsWith(QLatin1Char('<')) && proposed.endsWith(QLatin1Char('>')))
    proposed = proposed.mid(1, proposed.size() - 2);
  return proposed;
}

// An empty result means the name is accepted. The checks run in order: empty, then the reserved
// from-file name, then a name already in the combo.
QString nameRefusal(const QString& name, const QComboBox& combo) {
  if (name.isEmpty()) return QStringLiteral("Please enter a name for the color scheme.");
  if (name == text(std::string(kFromFileSchemeName)))
    return QStringLiteral("This name is a system specific name, please rename your scheme!");
  if (findExact(combo, name) >= 0)
    return QStringLiteral("Scheme name is already present in the list. Please select a different name.");
  return {};
}

QPushButton* barButton(const QString& label, int id, QHBoxLayout* row) {
  auto* b = new QPushButton(label);
  // Without auto-default, a focused bar button does not take the Enter key from the dialog's own
  // default button.
  b->setAutoDefault(false);
  ui::setControlId(b, id);
  row->addWidget(b);
  return b;
}

}  // namespace

void SchemeCombo::showPopup() {
  // The hook runs before the list opens, so the untitled item is already gone when the user sees
  // it.
  if (beforePopup) beforePopup();
  QComboBox::showPopup();
}

// Only a weak pointer is kept, so the bar lives while a page holds it; a call after every holder
// has released it builds a fresh bar.
std::shared_ptr<COptColorSchemeBox> COptColorSchemeBox::shared() {
  static std::weak_ptr<COptColorSchemeBox> bar;
  if (auto existing = bar.lock()) return existing;
  auto made = std::make_shared<COptColorSchemeBox>(colorStore());
  bar = made;
  return made;
}

// The combo over the whole width, the buttons below it on the right.
COptColorSchemeBox::COptColorSchemeBox(ColorStore& store) : store_(store), combo_(new SchemeCombo) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Sc&heme:"));
  label->setBuddy(combo_);
  top->addWidget(label);
  top->addWidget(combo_, 1);
  combo_->setMinimumContentsLength(24);
  ui::setControlId(combo_, kCombo);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  column->addLayout(top);
  column->addLayout(row);
  save_ = barButton(QStringLiteral("&Save"), kSave, row);
  saveAs_ = barButton(QStringLiteral("Save &As"), kSaveAs, row);
  delete_ = barButton(QStringLiteral("&Delete"), kDelete, row);
  // Both save buttons start disabled, and so does Delete, until start or a selection sets them.
  setModified(false);
  delete_->setEnabled(false);

  combo_->beforePopup = [this] {
    checkUnsaved();
    removeUntitledItem();
  };
  // activated fires only on user choice, never for the guarded setCurrentIndex calls in this file.
  connect(combo_, &QComboBox::activated, this, [this](int index) { chosen(index); });
  connect(save_, &QPushButton::clicked, this, [this] { save(); });
  connect(saveAs_, &QPushButton::clicked, this, [this] { saveAs(); });
  connect(delete_, &QPushButton::clicked, this, [this] { remove(); });
}

void COptColorSchemeBox::start() {
  started_ = true;
  fill();
  setModified(false);
}

// refresh is replaced even when the bar already sits in slot, so the page now shown is the one
// refreshed.
void COptColorSchemeBox::attach(QWidget* slot, std::function<void()> refresh) {
  refresh_ = std::move(refresh);
  if (parentWidget() == slot) return;
  setParent(slot);
  slot->layout()->addWidget(this);
  show();
}

// Clearing refresh_ stops a page that is going away from being called back.
void COptColorSchemeBox::detach(QWidget* slot) {
  if (parentWidget() != slot) return;
  hide();
  setParent(nullptr);
  refresh_ = {};
}

// ---- Editing ------------------------------------------------------------------

void COptColorSchemeBox::schemeEdited() {
  // Once the working key is the custom key, later edits only mark the scheme modified; the
  // untitled item is added just once.
  setModified(true);
  ColorScheme& working = store_.workingScheme();
  if (working.key == kCustomSchemeKey) return;
  working.name = store_.untitledName();
  working.key = kCustomSchemeKey;
  const QSignalBlocker quiet(combo_);
  // Data -1 marks the untitled item as having no place in the store, which selectedPosition and
  // chosen both rely on.
  combo_->addItem(text(working.name), -1);
  combo_->setCurrentIndex(combo_->count() - 1);
  updateDelete();
}

// ---- Choosing a scheme ----------------------------------------------------------

// A choice made with the list closed (arrow keys) meets unsaved edits too.
void COptColorSchemeBox::chosen(int index) {
  // Choosing the untitled item itself does nothing.
  if (combo_->itemData(index).toInt() < 0) return;
  const QString name = combo_->itemText(index);
  // checkUnsaved may refill or shorten the combo, so the chosen item is found again by its name
  // afterwards.
  if (modified_) checkUnsaved();
  const int at = findExact(*combo_, name);
  // The chosen name may no longer be present after the edits were dropped or saved.
  if (at < 0) return;
  {
    const QSignalBlocker quiet(combo_);
    combo_->setCurrentIndex(at);
  }
  // The item's data is the scheme's position in the store.
  select(combo_->itemData(at).toInt());
}

void COptColorSchemeBox::select(int position) {
  const std::optional<ColorScheme> scheme = store_.scheme(static_cast<std::size_t>(position));
  if (!scheme) return;
  store_.setWorkingScheme(*scheme);
  store_.setCurrentName(scheme->name);
  store_.pushWorkingColors();
  refreshPage();
  updateDelete();
  setModified(false);
  // Selecting changes the current name, which commit writes to the file.
  listChanged_ = true;
}

// ---- Saving and deleting ----------------------------------------------------------

bool COptColorSchemeBox::save() {
  const int position = selectedPosition();
  // An untitled scheme or a selection without a store position has nowhere to be saved, so the
  // user is asked for a name instead.
  if (store_.workingScheme().name == store_.untitledName() || position < 0) return saveAs();
  store_.replaceScheme(static_cast<std::size_t>(position), store_.workingScheme());
  setModified(false);
  updateDelete();
  listChanged_ = true;
  return true;
}

bool COptColorSchemeBox::saveAs() {
  QString proposed = proposedName(store_.workingScheme().name);
  QString name;
  // The dialog reopens with the refused text until a name passes nameRefusal or the user cancels,
  // which returns false with nothing changed.
  for (;;) {
    const std::optional<QString> typed = CColorSchemeNameDlg(proposed).ask();
    if (!typed) return false;
    const QString refusal = nameRefusal(*typed, *combo_);
    if (refusal.isEmpty()) {
      name = *typed;
      break;
    }
    ui::messageBox(refusal, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    proposed = *typed;
  }

  ColorScheme& working = store_.workingScheme();
  // The untitled item is dropped here because the scheme gets a real item below.
  if (working.name == store_.untitledName()) removeUntitledItem();
  // The from-file scheme stays last: it is taken out while the new scheme
  // is appended and put back after it.
  std::optional<ColorScheme> fromFile;
  // Example: with five schemes and the from-file one at position 4, it is removed, the new scheme
  // is appended at 4, and the from-file scheme goes back at 5.
  if (const std::size_t count = store_.schemeCount(); count > 0) {
    fromFile = store_.scheme(count - 1);
    if (fromFile->key == kFromFileSchemeKey) {
      store_.removeScheme(count - 1);
      const QSignalBlocker quiet(combo_);
      combo_->removeItem(combo_->findData(int(count - 1)));
    } else {
      fromFile.reset();
    }
  }
  working.name = name.toStdString();
  working.key = kCustomSchemeKey;
  store_.appendScheme(working);
  store_.setCurrentName(working.name);
  {
    const QSignalBlocker quiet(combo_);
    // The new item's data is its store position, taken after the append.
    combo_->addItem(name, int(store_.schemeCount() - 1));
    combo_->setCurrentIndex(combo_->count() - 1);
    if (fromFile) {
      store_.appendScheme(*fromFile);
      combo_->addItem(text(fromFile->name), int(store_.schemeCount() - 1));
    }
  }
  setModified(false);
  updateDelete();
  listChanged_ = true;
  return true;
}

// Only custom schemes are deleted; fill then rebuilds the combo and reloads the working scheme.
void COptColorSchemeBox::remove() {
  const int position = selectedPosition();
  const std::optional<ColorScheme> scheme = store_.scheme(static_cast<std::size_t>(position));
  if (!scheme || scheme->key != kCustomSchemeKey) return;
  // When the deleted scheme is the current one, the current name falls back to the default name.
  if (scheme->name == store_.currentName()) store_.setCurrentName(store_.defaultName());
  store_.removeScheme(static_cast<std::size_t>(position));
  fill();
  setModified(false);
  refreshPage();
  listChanged_ = true;
}

// ---- Unsaved edits and the file --------------------------------------------------

bool COptColorSchemeBox::checkUnsaved() {
  // The working colours are pushed to ColorKit whether or not anything was modified.
  store_.pushWorkingColors();
  if (!modified_) return true;
  const bool listChangedBefore = listChanged_;
  const bool yes = ui::messageBox(QStringLiteral("Current color scheme not saved and the changes would be lost. "
                                                 "Do you want to save it?"),
                                  ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
  // save may open "Save &As", where a cancel leaves saved false, so a Yes can still end with the
  // edits dropped.
  const bool saved = yes && save();
  if (!saved) {
    // The edits are dropped: the current scheme is shown again, in ColorKit
    // too, and a change made before the edits still reaches the file.
    removeUntitledItem();
    fill();
    setModified(false);
    // Dropping the edits restores the flag as it was before the question, so an earlier selection
    // or save is still written by commit.
    listChanged_ = listChangedBefore;
    refreshPage();
  }
  // The result is the Yes answer itself, not whether the save went through.
  return yes;
}

void COptColorSchemeBox::commit() {
  // Any change of the list or of a switch is written: saving a scheme is
  // as much a change of the file as selecting or deleting one.
  if ((listChanged_ || switchesChanged_) && !store_.save()) warnFileNotWritten(store_.filePath());
  // Both flags are cleared after each commit, whether or not the write succeeded.
  listChanged_ = switchesChanged_ = false;
}

// ---- Combo and buttons -------------------------------------------------------------

void COptColorSchemeBox::fill() {
  const QSignalBlocker quiet(combo_);
  combo_->clear();
  int selected = -1;
  for (std::size_t i = 0; i < store_.schemeCount(); ++i) {
    const std::string name = store_.scheme(i)->name;
    combo_->addItem(text(name), int(i));
    // With duplicate names the first match is selected.
    if (selected < 0 && name == store_.currentName()) selected = int(i);
  }
  if (combo_->count() > 0) {
    // A current name the list does not hold (a hand-edited file, a deleted
    // default scheme) selects the first scheme, so every later "&Save" has
    // a place in the list.
    if (selected < 0) {
      selected = 0;
      store_.setCurrentName(store_.scheme(0)->name);
    }
    combo_->setCurrentIndex(selected);
    // The selected scheme also becomes the working scheme, so the page and ColorKit follow the
    // combo.
    store_.setWorkingScheme(*store_.scheme(static_cast<std::size_t>(selected)));
    store_.pushWorkingColors();
  }
  updateDelete();
}

void COptColorSchemeBox::removeUntitledItem() {
  // Finds the item with data -1, of which schemeEdited adds at most one.
  const int at = combo_->findData(-1);
  if (at < 0) return;
  const QSignalBlocker quiet(combo_);
  combo_->removeItem(at);
}

void COptColorSchemeBox::setModified(bool modified) {
  modified_ = modified;
  // The two save buttons are enabled only while the scheme holds unsaved edits.
  save_->setEnabled(modified);
  saveAs_->setEnabled(modified);
}

void COptColorSchemeBox::updateDelete() {
  const std::optional<ColorScheme> scheme = store_.scheme(static_cast<std::size_t>(selectedPosition()));
  // Delete is enabled only for a custom scheme with a store position, never for the untitled item.
  delete_->setEnabled(scheme && scheme->key == kCustomSchemeKey);
}

void COptColorSchemeBox::refreshPage() {
  if (refresh_) refresh_();
}

int COptColorSchemeBox::selectedPosition() const {
  const int index = combo_->currentIndex();
  // Returns -1 when nothing is selected or when the untitled item is selected.
  return index < 0 ? -1 : combo_->itemData(index).toInt();
}

}  // namespace kvaux
