/*
 * Builds the Customize Toolbar dialog over a CCustToolbarHelperDlg, which owns the toolbar items;
 * the dialog keeps only icons and a snapshot of the items taken at opening. Every edit copies
 * items(), changes the copy, stores it with setItems and calls fill. fill rebuilds both lists from
 * the helper and restores a selection. The available list always has Separator at row 0 followed
 * by available(), and availableItem maps its rows back to items.
 */
#include "toolbars/customize_toolbar_dlg.h"

#include <QImage>
#include <QListWidget>
#include <QPixmap>

#include <algorithm>

#include "platform/ui/help.h"
#include "toolbars/host_bitmap.h"

namespace kvaux::toolbars {
namespace {

constexpr int kLargestIcon = 64;

// No standard button row; Close and the other buttons are laid out as ordinary buttons.
ui::Dialog::Options customizeOptions() {
  ui::Dialog::Options o;
  o.buttons = ui::Dialog::Buttons::None;
  return o;
}

QString captionOf(const KVAuxToolbarRecord& record) {
  return record.caption && *record.caption ? QString::fromUtf8(record.caption) : QStringLiteral("Customize Toolbar");
}

// Image `index` of the record's strip; a null icon when the strip does not
// hold it.
QIcon stripImage(const KVAuxToolbarRecord& r, int index) {
  const KVAuxBitmap* b = r.images;
  // The image must lie wholly inside the strip: index 3 of 16-pixel images needs a strip at least
  // 64 pixels wide, and that product is computed in 64 bits.
  if (!isUsable(b) || r.imageWidth <= 0 || r.imageHeight <= 0 || index < 0 || index >= r.imageCount ||
      int64_t{index + 1} * r.imageWidth > b->width || r.imageHeight > b->height)
    return {};
  // This QImage only wraps the host's pixels; copy() takes its own pixels before the icon is made.
  const QImage strip(b->pixels, b->width, b->height, b->stride, QImage::Format_ARGB32_Premultiplied);
  return QIcon(QPixmap::fromImage(strip.copy(index * r.imageWidth, 0, r.imageWidth, r.imageHeight)));
}

QString buttonText(const KVAuxToolbarButton& b) { return b.text ? QString::fromUtf8(b.text) : QString(); }

}  // namespace

CCustomizeToolbarDlg::CCustomizeToolbarDlg(CCustToolbarHelperDlg& toolbar, const KVAuxToolbarRecord& record)
    : ui::Dialog(captionOf(record), customizeOptions()), toolbar_(toolbar), opening_(toolbar.items()) {
  setHelp({"kvaux-_dialogboxes_hidd_customize_toolbar.htm", {}});

  beginRow();
  beginColumn();
  listBox(kAvailableId, QStringLiteral("A&vailable toolbar buttons:"));
  end();
  beginColumn();
  stretch();
  button(kAddId, QStringLiteral("&Add ->")).enableIf([this] { return selectedRow(kAvailableId) >= 0; });
  button(kRemoveId, QStringLiteral("<- &Remove")).enableIf([this] { return selectedRow(kCurrentId) >= 0; });
  stretch();
  end();
  beginColumn();
  listBox(kCurrentId, QStringLiteral("Current &toolbar buttons:"));
  end();
  beginColumn();
  button(kCloseId, QStringLiteral("&Close"));
  button(kResetId, QStringLiteral("Re&set"));
  button(kDefaultsId, QStringLiteral("De&faults"));
  button(ui::IDHELP, QStringLiteral("Help"));
  stretch();
  button(kMoveUpId, QStringLiteral("Move &Up")).enableIf([this] { return selectedRow(kCurrentId) > 0; });
  button(kMoveDownId, QStringLiteral("Move &Down")).enableIf([this] {
    const int row = selectedRow(kCurrentId);
    // This holds only when the selected row has another below it: with 5 items, row 4 gives false.
    return row >= 0 && row + 1 < static_cast<int>(toolbar_.items().size());
  });
  end();
  end();

  // Each side is clamped to 16..64: 24 stays 24, 8 becomes 16 and 100 becomes 64.
  const QSize iconSize(std::clamp(record.imageWidth, 16, kLargestIcon), std::clamp(record.imageHeight, 16, kLargestIcon));
  // Rows without an image get a blank one, so every text starts in line.
  QPixmap blank(iconSize);
  blank.fill(Qt::transparent);
  blank_ = QIcon(blank);
  for (const KVAuxToolbarButton& b : toolbar_.hostButtons()) {
    const QIcon image = stripImage(record, b.image);
    // icons_ is indexed like hostButtons(), so a toolbar item's index selects its icon.
    icons_.push_back(image.isNull() ? blank_ : image);
  }
  for (int id : {kAvailableId, kCurrentId}) {
    auto* list = widgetAs<QListWidget>(id);
    list->setIconSize(iconSize);
    list->setMinimumWidth(list->fontMetrics().averageCharWidth() * 28 + iconSize.width());
  }

  onClick(kAddId, [this] { add(); });
  onClick(kRemoveId, [this] { remove(selectedRow(kCurrentId)); });
  onClick(kMoveUpId, [this] {
    const int row = selectedRow(kCurrentId);
    move(row, row - 1);
  });
  onClick(kMoveDownId, [this] {
    const int row = selectedRow(kCurrentId);
    move(row, row + 1);
  });
  onClick(kResetId, [this] { replace(opening_); });
  onClick(kDefaultsId, [this] { replace(toolbar_.defaults()); });
  onClick(kCloseId, [this] { onOk(); });
  onClick(ui::IDHELP, [this] { ui::showHelpTopic(ui::helpFilePath(), help().dialog); });
  onNotify(kAvailableId, [this](ui::Notify what, int, int) {
    if (what == ui::Notify::ItemActivated) add();
  });
  onNotify(kCurrentId, [this](ui::Notify what, int row, int) {
    if (what == ui::Notify::ItemActivated) remove(row);
  });
  for (int id : {kAvailableId, kCurrentId})
    onRowDrop(id, [this, id](int sourceId, int sourceRow, int row) {
      if (id == kCurrentId) dropped(sourceId, sourceRow, row);
      else if (sourceId == kCurrentId) remove(sourceRow);
    });
  // The dialog opens with Separator selected in the available list and nothing selected on the
  // toolbar.
  onInit([this] { fill(0, -1); });
}

void CCustomizeToolbarDlg::onOk() { endDialog(ui::IDOK); }
// Cancel also ends with IDOK, so Escape ends like Close and the edits already stored in the helper
// stay.
void CCustomizeToolbarDlg::onCancel() { endDialog(ui::IDOK); }

int CCustomizeToolbarDlg::selectedRow(int listId) const {
  const auto* list = widgetAs<QListWidget>(listId);
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

int CCustomizeToolbarDlg::availableItem(int row) const {
  // Row 0 and rows past the end give kSeparator; with available() as [2, 5], row 1 gives 2 and row
  // 2 gives 5.
  if (row <= 0) return CCustToolbarHelperDlg::kSeparator;
  const Items available = toolbar_.available();
  return row - 1 < static_cast<int>(available.size()) ? available[row - 1] : CCustToolbarHelperDlg::kSeparator;
}

// Refills both lists from the toolbar and selects the given rows (clamped;
// -1 for none).
void CCustomizeToolbarDlg::fill(int availableRow, int currentRow) {
  const auto& host = toolbar_.hostButtons();
  auto rowFor = [&](int item) {
    return item == CCustToolbarHelperDlg::kSeparator ? new QListWidgetItem(blank_, QStringLiteral("Separator"))
                                                      : new QListWidgetItem(icons_[item], buttonText(host[item]));
  };
  auto refill = [&](int id, Items items, int selected) {
    auto* list = widgetAs<QListWidget>(id);
    // Keeps the list's signals from firing while it is cleared and refilled.
    const QSignalBlocker quiet(list);
    list->clear();
    for (int item : items) list->addItem(rowFor(item));
    // A row past the end falls back to the last one: after removing row 4 of 5, row 3 is selected,
    // and an empty list selects nothing.
    selected = std::min(selected, list->count() - 1);
    if (selected >= 0) {
      list->setCurrentRow(selected);
      list->scrollToItem(list->item(selected));
    }
  };
  Items available = toolbar_.available();
  available.insert(available.begin(), CCustToolbarHelperDlg::kSeparator);
  refill(kAvailableId, available, availableRow);
  refill(kCurrentId, toolbar_.items(), currentRow);
  applyRules();
}

void CCustomizeToolbarDlg::insert(int item, int at, int availableRow) {
  Items items = toolbar_.items();
  at = std::clamp(at, 0, static_cast<int>(items.size()));
  items.insert(items.begin() + at, item);
  toolbar_.setItems(std::move(items));
  // Keeping availableRow selects the next available button when a button was added, since the
  // added one has left the list.
  fill(availableRow, at);
}

// The chosen available button goes after the selected toolbar button, or
// last when none is selected; "Separator" stays available.
void CCustomizeToolbarDlg::add() {
  const int row = selectedRow(kAvailableId);
  if (row < 0) return;
  const int current = selectedRow(kCurrentId);
  // With toolbar row 2 selected, the new item goes in at 3.
  insert(availableItem(row), current < 0 ? static_cast<int>(toolbar_.items().size()) : current + 1, row);
}

void CCustomizeToolbarDlg::remove(int row) {
  Items items = toolbar_.items();
  if (row < 0 || row >= static_cast<int>(items.size())) return;
  items.erase(items.begin() + row);
  toolbar_.setItems(std::move(items));
  // The row now at the removed position, or the last row, becomes selected.
  fill(selectedRow(kAvailableId), row);
}

void CCustomizeToolbarDlg::move(int from, int to) {
  Items items = toolbar_.items();
  const int count = static_cast<int>(items.size());
  // Move Up on row 0 and Move Down on the last row are ignored here as well.
  if (from < 0 || from >= count || to < 0 || to >= count) return;
  const int item = items[from];
  items.erase(items.begin() + from);
  items.insert(items.begin() + to, item);
  toolbar_.setItems(std::move(items));
  fill(selectedRow(kAvailableId), to);
}

void CCustomizeToolbarDlg::replace(Items items) {
  toolbar_.setItems(std::move(items));
  fill(0, -1);
}

// A row dropped on the toolbar before `row`: an available button is added
// there, a toolbar button moves there.
void CCustomizeToolbarDlg::dropped(int sourceId, int sourceRow, int row) {
  if (sourceId == kAvailableId) return insert(availableItem(sourceRow), row, sourceRow);
  // row counts positions from before the source is erased: dragging row 1 before row 4 removes it
  // first, so it is inserted at 3.
  if (sourceId == kCurrentId) move(sourceRow, row > sourceRow ? row - 1 : row);
}

}  // namespace kvaux::toolbars
