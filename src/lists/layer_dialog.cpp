/*
 * Runs the layer dialog in two modes. runLayerDialog shows the full list for managing layers.
 * selectLayers shows a selection list that edits a LayerSet bitmask and hides the command buttons.
 * declare sets up the controls, opened fills rows from the shared layerLists, and each LayerRow
 * edits its shared CKVLayerSEItem in place. current_ is the dialog's own current layer:
 * call_.onCurrent hears every change, and finish copies it into the call. Preview and display-mode
 * requests go to host callbacks. layerMemory keeps the sort, column widths, window rectangle and
 * last new name across openings.
 */
#include "lists/layer_dialog.h"

#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>

#include <vector>

#include <utilkit/app_ui.h>

#include "frame/callbacks.h"
#include "frame/strings.h"
#include "lists/layer_items.h"
#include "lists/layer_prompts.h"
#include "platform/profile.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/message_box.h"

namespace kvaux::lists {
namespace {

enum Id {
  kCurrent = 1089,
  kNew = 1090,
  kDelete = 1091,
  kMoveGeom = 1092,
  kSwapVisible = 1093,
  kRename = 1094,
  kSwapSelectable = 1095,
  kCopyGeom = 1096,
  kApply = 1098,
  kVisible = 1112,
  kInvisible = 1113,
  kSelect = 1114,
  kUnselect = 1115,
  kSelectLabel = 1140,
  kHighlight = 1558,
  kList = 1051,
  kFilter = 1560,
};

// Column order matches the header labels in declare ("#", "C", name, "V", "S"); less, refresh and
// cellClicked index cells by these values.
enum Column { kNumberColumn, kMarkerColumn, kNameColumn, kVisibleColumn, kSelectableColumn };

constexpr char kPreviewSection[] = "DefaultShadeOptionsParameter";
constexpr char kPreviewKey[] = "LayerPreview";
constexpr char kPreviewViaSelectionKey[] = "LayerPreviewViaLayerSelection";

// These are written into call_.moveCopyCode for the host.
constexpr int kMoveCode = 1;
constexpr int kCopyCode = 2;
// The dialog's own ending code, beside IDOK and IDCANCEL.
constexpr int kMoveOrCopy = 100;

std::string settingsFile() { return util::IAppUI::GetInstance()->GetSettingsFilePath(); }

// Layer n lives in bit n % 64 of word n / 64, so layer 130 is bit 2 of word 2. Callers check that
// n is in the range 0 to kLayerNumbers before calling.
bool layerInSet(const LayerSet& set, int n) { return (set.words[n / 64] >> (n % 64)) & 1u; }
void setLayerBit(LayerSet& set, int n, bool on) {
  // Only that one bit changes; the other layers in the word keep their bits.
  const uint64_t bit = uint64_t{1} << (n % 64);
  set.words[n / 64] = on ? set.words[n / 64] | bit : set.words[n / 64] & ~bit;
}

class CLayerSEDlg;

// A row shares its layer with the list that owns it.
class LayerRow : public QTreeWidgetItem {
 public:
  // The editable flag lets the number cell be edited in place, and numberEdited handles the
  // result.
  LayerRow(LayerItemPtr item, const CLayerSEDlg& dialog) : layer(std::move(item)), dialog_(dialog) {
    setFlags(flags() | Qt::ItemIsEditable);
    for (int c : {kMarkerColumn, kVisibleColumn, kSelectableColumn}) setTextAlignment(c, Qt::AlignCenter);
  }
  // Comparison is delegated to the dialog, which holds the sort column and current_.
  bool operator<(const QTreeWidgetItem& other) const override;

  LayerItemPtr layer;

 private:
  const CLayerSEDlg& dialog_;
};

class CLayerSEDlg : public ui::Dialog {
 public:
  // A non-null selectSet_ means selection mode, which also sets the title. current_ starts from
  // the caller's current layer.
  CLayerSEDlg(LayerDialogCall& call, LayerSet* selectSet)
      : ui::Dialog(selectSet ? loadString(str::kSelectLayer) : QStringLiteral("Layers")),
        call_(call),
        selectSet_(selectSet),
        current_(call.current) {
    declare();
    // list_ and the stored preview settings are set up in opened, which runs when the dialog
    // initialises. Any handler that uses list_ depends on that having happened.
    onInit([this] { opened(); });
  }

  int currentLayer() const { return current_; }
  bool less(const LayerRow& a, const LayerRow& b) const;

  void onOk() override { finish(false); }
  // Cancel restores the display mode and saves the geometry. Unlike finish, it writes nothing into
  // call_, the layer set or the settings file, and it sends no preview reset.
  void onCancel() override {
    leavePreviewMode();
    closing();
    endDialog(ui::IDCANCEL);
  }

 private:
  void declare();
  void opened();
  void fill();
  void refresh(LayerRow* row);
  void refreshAll();
  void sortRows();

  std::vector<LayerRow*> rows(bool selectedOnly) const;
  LayerRow* rowAt(int index) const { return static_cast<LayerRow*>(list_->topLevelItem(index)); }

  bool makeCurrent(LayerRow* row);
  void setCurrent(int number);
  void preview(const LayerRow* row) const;
  void leavePreviewMode() const;

  void newLayer();
  void deleteLayers();
  void renameLayer();
  void setFlag(int32_t CKVLayerSEItem::*flag, bool on);
  void swapFlag(int32_t CKVLayerSEItem::*flag);
  void moveOrCopy(int code);
  void showOnlySelected();
  void numberEdited(LayerRow* row);
  void cellClicked(LayerRow* row, int column);
  void applyFilter();

  void finish(bool applied);
  void closing();

  LayerDialogCall& call_;
  LayerSet* selectSet_;
  int current_;
  int preview_ = 1;
  bool previewViaSelection_ = false;
  QString filter_;
  QTreeWidget* list_ = nullptr;
  int hotRow_ = -1;
};

bool LayerRow::operator<(const QTreeWidgetItem& other) const {
  return dialog_.less(*this, static_cast<const LayerRow&>(other));
}

bool CLayerSEDlg::less(const LayerRow& a, const LayerRow& b) const {
  const CKVLayerSEItem& x = *a.layer;
  const CKVLayerSEItem& y = *b.layer;
  switch (layerMemory().sort.column) {
    // Only the current layer compares as less than others, so it sorts first and all other rows
    // tie.
    case kMarkerColumn: return x.number == current_ && y.number != current_;
    // Names are compared case-insensitively, so "wall" and "Wall" tie.
    case kNameColumn: return x.name.compare(y.name, Qt::CaseInsensitive) < 0;
    // Flags compare as 0 before 1, so invisible or unselectable layers come first.
    case kVisibleColumn: return x.visible < y.visible;
    case kSelectableColumn: return x.selectable < y.selectable;
    default: return x.number < y.number;
  }
}

void CLayerSEDlg::declare() {
  // In selection mode, the label is shown and every command button is hidden.
  const bool select = selectSet_ != nullptr;
  beginRow();
  beginColumn();
  label(kSelectLabel, QStringLiteral("Select Layer(s):")).showIf([select] { return select; });
  edit(kFilter, QStringLiteral("&Filter:"), filter_);
  reportList(kList, {}, {QStringLiteral("#"), QStringLiteral("C"), loadString(str::kLayerName), QStringLiteral("V"),
                         QStringLiteral("S")},
             ui::SelectionMode::Extended);
  end();
  beginColumn();
  const bool restricted = call_.restricted;
  // Move and copy need an unrestricted call that also allows them.
  const bool moveCopy = !restricted && call_.moveCopyAllowed;
  struct Command {
    int id;
    const char* text;
    bool enabled;
    void (CLayerSEDlg::*run)();
  };
  // Entries with a null run get their handler from the onClick calls below; the loop binds only
  // the others.
  const Command commands[] = {
      {kCurrent, "&Current", true, nullptr},
      {kNew, "&New", !restricted, &CLayerSEDlg::newLayer},
      {kRename, "&Rename", true, &CLayerSEDlg::renameLayer},
      {kDelete, "Delete", !restricted, &CLayerSEDlg::deleteLayers},
      {kVisible, "&Visible", true, nullptr},
      {kInvisible, "&Invisible", true, nullptr},
      {kSwapVisible, "S&wap Vis", true, nullptr},
      {kSelect, "&Select", true, nullptr},
      {kUnselect, "&Unselect", true, nullptr},
      {kSwapSelectable, "Swap Se&l", true, nullptr},
      {kMoveGeom, "&Move Geom", moveCopy, nullptr},
      {kCopyGeom, "&Copy Geom", moveCopy, nullptr},
      {kApply, "&Apply", !restricted, nullptr},
  };
  for (const Command& c : commands) {
    // The enabled value is captured once, so a button's state is fixed for the life of the dialog.
    button(c.id, QString::fromUtf8(c.text)).enableIf([on = c.enabled] { return on; }).showIf([select] {
      return !select;
    });
    if (c.run) onClick(c.id, [this, run = c.run] { (this->*run)(); });
  }
  check(kHighlight, QStringLiteral("Highlight"), preview_);
  end();
  end();
  // The help button is hidden in selection mode.
  if (select) control(ui::IDHELP)->showIf([] { return false; });

  onClick(kCurrent, [this] {
    const auto selected = rows(true);
    // Only the first selected shown row, in list order, becomes current.
    if (!selected.empty()) makeCurrent(selected.front());
  });
  onClick(kVisible, [this] { setFlag(&CKVLayerSEItem::visible, true); });
  onClick(kInvisible, [this] { setFlag(&CKVLayerSEItem::visible, false); });
  onClick(kSelect, [this] { setFlag(&CKVLayerSEItem::selectable, true); });
  onClick(kUnselect, [this] { setFlag(&CKVLayerSEItem::selectable, false); });
  onClick(kSwapVisible, [this] { swapFlag(&CKVLayerSEItem::visible); });
  onClick(kSwapSelectable, [this] { swapFlag(&CKVLayerSEItem::selectable); });
  onClick(kMoveGeom, [this] { moveOrCopy(kMoveCode); });
  onClick(kCopyGeom, [this] { moveOrCopy(kCopyCode); });
  onClick(kApply, [this] { finish(true); });
  onClick(kHighlight, [this] {
    // When preview_ reads 0 after the click, the host preview is cleared with -1. Display mode 4
    // is re-sent whenever previews are allowed.
    if (!preview_) callbacks::call(KVAUX_CALLBACK_LAYER_PREVIEW, -1);
    if (call_.previewAllowed) callbacks::call(KVAUX_CALLBACK_DISPLAY_MODE, 4);
  });
  onTextChange(kFilter, [this] { applyFilter(); });
  onNotify(kList, [this](ui::Notify what, int row, int column) {
    switch (what) {
      case ui::Notify::HeaderClicked:
        // The stored sort state is updated first, then the rows are re-sorted by it.
        layerMemory().sort.clicked(column);
        sortRows();
        break;
      case ui::Notify::ItemClicked:
        if (row >= 0) cellClicked(rowAt(row), column);
        break;
      case ui::Notify::ItemActivated:
        // Activating a row makes it current and closes as OK, unless the user refuses to make an
        // invisible layer current.
        if (row >= 0 && makeCurrent(rowAt(row))) finish(false);
        break;
      case ui::Notify::CellEdited:
        if (row >= 0) numberEdited(rowAt(row));
        break;
      case ui::Notify::HotItem:
        // A preview is sent only when the hot row changes and preview does not follow selection.
        // hotRow_ also records -1, so moving back onto the same row previews it again.
        if (row != hotRow_ && row >= 0 && !previewViaSelection_) preview(rowAt(row));
        hotRow_ = row;
        break;
      case ui::Notify::ContextMenu: {
        if (row < 0) break;
        QMenu menu(list_);
        menu.addAction(QStringLiteral("Show Only Selected"), [this] { showOnlySelected(); });
        menu.exec(QCursor::pos());
        break;
      }
      default: break;
    }
  });
  setHelp({"kvaux-_dialogboxes_hidd_layers.htm", {}});
}

void CLayerSEDlg::opened() {
  list_ = widgetAs<QTreeWidget>(kList);
  ui::setLabelEditing(list_, kNumberColumn);
  const std::string settings = settingsFile();
  // Highlight defaults to on; preview via selection defaults to off.
  preview_ = profile::readInt(settings, kPreviewSection, kPreviewKey, 1) != 0;
  previewViaSelection_ = profile::readInt(settings, kPreviewSection, kPreviewViaSelectionKey, 0) != 0;
  // This runs after preview_ is read, so the check box shows the stored value.
  loadControl(kHighlight);
  if (call_.previewAllowed) callbacks::call(KVAUX_CALLBACK_DISPLAY_MODE, 4);
  fill();
  ui::setColumnWidths(list_, layerMemory().columnWidths);
  // Selection mode ignores the stored window rectangle.
  fitWindow(window(), selectSet_ ? std::nullopt : layerMemory().windowRect);
}

void CLayerSEDlg::fill() {
  fillQuietly([this] {
    const LayerLists& lists = layerLists();
    for (const auto* source : {&lists.layers, &lists.newLayers})
      for (const LayerItemPtr& item : *source) {
        // Both existing and newly made layers are listed. Layers flagged deleted, and those whose
        // initialNumber is kListedLayers or more, get no row.
        if (item->deleted || item->initialNumber >= kListedLayers) continue;
        auto* row = new LayerRow(item, *this);
        list_->addTopLevelItem(row);
        refresh(row);
        const int n = item->number;
        // In selection mode, a row is preselected only if it is in range, in the set, visible and
        // selectable. Otherwise, only the current layer's row is preselected.
        if (selectSet_)
          row->setSelected(n >= 0 && n < kLayerNumbers && layerInSet(*selectSet_, n) && item->visible &&
                           item->selectable);
        else if (n == current_)
          row->setSelected(true);
      }
    sortRows();
  });
  // This scrolls to the first selected row so the current or chosen layer is in view.
  if (!list_->selectedItems().isEmpty()) list_->scrollToItem(list_->selectedItems().front());
}

void CLayerSEDlg::refresh(LayerRow* row) {
  const CKVLayerSEItem& l = *row->layer;
  row->setText(kNumberColumn, QString::number(l.number));
  row->setText(kMarkerColumn, l.number == current_ ? QStringLiteral("C") : QString());
  row->setText(kNameColumn, l.name);
  row->setText(kVisibleColumn, l.visible ? QStringLiteral("V") : QStringLiteral("I"));
  row->setText(kSelectableColumn, l.selectable ? QStringLiteral("S") : QStringLiteral("U"));
}

void CLayerSEDlg::refreshAll() {
  for (int i = 0; i < list_->topLevelItemCount(); ++i) refresh(rowAt(i));
}

void CLayerSEDlg::sortRows() { layerMemory().sort.apply(list_); }

// The rows the commands act on: shown (not filtered out), in list order.
std::vector<LayerRow*> CLayerSEDlg::rows(bool selectedOnly) const {
  std::vector<LayerRow*> out;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    LayerRow* row = rowAt(i);
    // Rows hidden by the filter are skipped even if selected.
    if (!row->isHidden() && (!selectedOnly || row->isSelected())) out.push_back(row);
  }
  return out;
}

bool CLayerSEDlg::makeCurrent(LayerRow* row) {
  // Making an invisible layer current needs confirmation. A refusal returns false, so callers skip
  // finishing and previewing.
  if (!row->layer->visible && !confirmInvisibleCurrentLayer(row->layer->number)) return false;
  setCurrent(row->layer->number);
  return true;
}

void CLayerSEDlg::setCurrent(int number) {
  current_ = number;
  refreshAll();
  // Order depends on current_ only when sorting by the marker column.
  if (layerMemory().sort.column == kMarkerColumn) sortRows();
  // onCurrent is optional and hears every change, including the fallback to 0 after a delete.
  if (call_.onCurrent) call_.onCurrent(number);
}

void CLayerSEDlg::preview(const LayerRow* row) const {
  // The preview uses initialNumber, so it still works after the number cell has been edited.
  if (preview_) callbacks::call(KVAUX_CALLBACK_LAYER_PREVIEW, row->layer->initialNumber);
}

void CLayerSEDlg::leavePreviewMode() const {
  if (call_.previewAllowed) callbacks::call(KVAUX_CALLBACK_DISPLAY_MODE, 3);
}

void CLayerSEDlg::newLayer() {
  // The proposal starts from the last new name and a proposed number, with make-current off.
  auto made = askNewLayer(window(), {layerMemory().lastNewName, proposedLayerNumber(), false});
  if (!made) return;
  layerMemory().lastNewName = made->name;
  auto item = std::make_shared<CKVLayerSEItem>(
      CKVLayerSEItem{made->name, made->number, made->number, 1, 1, 0});
  // The item goes into the shared newLayers list as well as into its row, so fill lists it again
  // next time.
  layerLists().newLayers.push_back(item);
  auto* row = new LayerRow(item, *this);
  list_->addTopLevelItem(row);
  refresh(row);
  if (made->makeCurrent) makeCurrent(row);
  // The filter is re-applied so that a new layer whose name does not match starts hidden.
  applyFilter();
  sortRows();
  list_->scrollToItem(row);
}

void CLayerSEDlg::deleteLayers() {
  const auto selected = rows(true);
  if (selected.empty()) return;
  if (layerMemory().deleteWarning && !confirmDeleteLayers()) return;
  for (LayerRow* row : selected) {
    LayerItemPtr layer = row->layer;
    // The local pointer keeps the layer alive after its row is deleted. The layer stays in
    // layerLists flagged deleted, so fill skips it.
    delete row;
    layer->deleted = 1;
    // Deleting the current layer makes layer 0 current.
    if (layer->number == current_) setCurrent(0);
  }
}

void CLayerSEDlg::renameLayer() {
  const auto selected = rows(true);
  if (selected.empty()) return;
  LayerRow* row = selected.front();
  // Only the first selected row is renamed.
  if (auto name = askLayerName(row->layer->name)) {
    row->layer->name = *name;
    refresh(row);
    if (layerMemory().sort.column == kNameColumn) sortRows();
  }
}

void CLayerSEDlg::setFlag(int32_t CKVLayerSEItem::*flag, bool on) {
  const auto selected = rows(true);
  // Hiding asks for confirmation only when the visible current layer is among the selected rows. A
  // refusal cancels the whole command.
  if (flag == &CKVLayerSEItem::visible && !on) {
    for (LayerRow* row : selected)
      if (row->layer->number == current_ && row->layer->visible && !confirmInvisibleCurrentLayer(current_)) return;
  }
  for (LayerRow* row : selected) {
    (*row->layer).*flag = on ? 1 : 0;
    refresh(row);
  }
  sortRows();
}

void CLayerSEDlg::swapFlag(int32_t CKVLayerSEItem::*flag) {
  // Swapping acts on every shown row, selected or not.
  for (LayerRow* row : rows(false)) {
    CKVLayerSEItem& l = *row->layer;
    l.*flag = l.*flag ? 0 : 1;
    refresh(row);
  }
  sortRows();
}

// Visible exactly the selected rows of those shown.
void CLayerSEDlg::showOnlySelected() {
  // Confirmation comes before any change, so a refusal leaves every row untouched.
  for (LayerRow* row : rows(false)) {
    const bool on = row->isSelected();
    if (!on && row->layer->number == current_ && row->layer->visible && !confirmInvisibleCurrentLayer(current_))
      return;
  }
  for (LayerRow* row : rows(false)) {
    // Rows hidden by the filter keep their visibility.
    row->layer->visible = row->isSelected() ? 1 : 0;
    refresh(row);
  }
  sortRows();
}

void CLayerSEDlg::moveOrCopy(int code) {
  const auto selected = rows(true);
  // Exactly one selected shown row is needed.
  if (selected.size() != 1) {
    ui::messageBoxId(str::kSelectOneLayer);
    return;
  }
  // The target and code go back in the call, and runLayerDialog then returns 2.
  call_.target = selected.front()->layer->number;
  call_.moveCopyCode = code;
  leavePreviewMode();
  closing();
  endDialog(kMoveOrCopy);
}

// The "#" cell after an in-place edit: a free number from 0 to 1039, or the
// old number back.
void CLayerSEDlg::numberEdited(LayerRow* row) {
  CKVLayerSEItem& layer = *row->layer;
  // Its own number counts as in use, as the stored behaviour has it.
  const std::optional<int> n = readNumberCell(row->text(kNumberColumn));
  int refusal = 0;
  // Valid numbers run from 0 to kLayerNumbers - 1. On refusal, refresh puts the old number back
  // into the cell.
  if (!n || *n < 0 || *n >= kLayerNumbers)
    refusal = str::kLayerNumberRange;
  else if (layerNumberInUse(*n))
    refusal = str::kLayerNumberInUse;
  if (refusal) {
    refresh(row);
    ui::messageBoxId(refusal, ui::MB_ICONSTOP);
    return;
  }
  // This is read before the number changes, since the current layer is identified by number.
  const bool wasCurrent = layer.number == current_;
  // The new number is stored directly. Example: if current layer 5 is edited to 7, setCurrent(7)
  // keeps the "C" marker on that row.
  layer.number = *n;
  if (wasCurrent)
    setCurrent(*n);
  else
    refresh(row);
  sortRows();
}

void CLayerSEDlg::cellClicked(LayerRow* row, int column) {
  CKVLayerSEItem& layer = *row->layer;
  // Clicks preview only when highlight is on and preview does not follow selection.
  const bool previewClicks = preview_ && !previewViaSelection_;
  switch (column) {
    case kMarkerColumn:
      if (makeCurrent(row)) preview(row);
      break;
    case kVisibleColumn:
      // Only hiding the visible current layer needs confirmation; showing a layer never does.
      if (layer.visible && layer.number == current_ && !confirmInvisibleCurrentLayer(current_)) return;
      layer.visible = layer.visible ? 0 : 1;
      refresh(row);
      if (previewClicks) {
        preview(row);
        // With click previews on, toggling visibility previews the layer and then closes the
        // dialog as applied.
        finish(true);
      }
      break;
    case kSelectableColumn:
      layer.selectable = layer.selectable ? 0 : 1;
      refresh(row);
      if (previewClicks) preview(row);
      break;
    // Clicks in other columns only preview, which does nothing while highlight is off.
    default: preview(row);
  }
}

void CLayerSEDlg::applyFilter() {
  // The filter text is trimmed, and an empty filter shows every row.
  const QString wanted = controlText(kFilter).trimmed();
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    LayerRow* row = rowAt(i);
    const bool shown = wanted.isEmpty() || row->layer->name.contains(wanted, Qt::CaseInsensitive);
    row->setHidden(!shown);
    // Hidden rows lose their selection, so they come back unselected when the filter is cleared.
    if (!shown) row->setSelected(false);
  }
}

void CLayerSEDlg::finish(bool applied) {
  leavePreviewMode();
  // Only the highlight setting is saved; the via-selection setting is only ever read.
  profile::writeString(settingsFile(), kPreviewSection, kPreviewKey, preview_ ? "1" : "0");
  if (selectSet_) {
    // This starts from the incoming set, so layers without a shown row keep their bits. Shown rows
    // set their bit only when selected and selectable.
    LayerSet chosen = *selectSet_;
    for (LayerRow* row : rows(false)) {
      const int n = row->layer->number;
      if (n >= 0 && n < kLayerNumbers) setLayerBit(chosen, n, row->isSelected() && row->layer->selectable);
    }
    *selectSet_ = chosen;
  }
  // This clears any layer preview before closing.
  callbacks::call(KVAUX_CALLBACK_LAYER_PREVIEW, -1);
  call_.applied = applied;
  call_.current = current_;
  closing();
  endDialog(ui::IDOK);
}

void CLayerSEDlg::closing() {
  // Selection mode saves neither the window rectangle nor the column widths.
  if (selectSet_) return;
  layerMemory().windowRect = window()->geometry();
  layerMemory().columnWidths = ui::columnWidths(list_);
}

}  // namespace

int runLayerDialog(LayerDialogCall& call) {
  CLayerSEDlg d(call, nullptr);
  const int result = d.runModal();
  // Returns 1 for OK, 2 for move or copy, and 0 for anything else, such as cancel.
  if (result == ui::IDOK) return 1;
  return result == kMoveOrCopy ? 2 : 0;
}

bool selectLayers(LayerSet& set, int32_t current) {
  LayerDialogCall call;
  // Selection mode runs restricted and starts from the given current layer. It returns true only
  // on OK, and only then is the set changed.
  call.restricted = true;
  call.current = current;
  CLayerSEDlg d(call, &set);
  return d.runModal() == ui::IDOK;
}

}  // namespace kvaux::lists
