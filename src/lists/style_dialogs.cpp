/*
 * The style dialogs all work on the fed styleList(). "Styles" takes a number typed in or taken
 * from the selected row, and accepts it only if it is 0 or listed. "Delete Styles" writes each
 * row's flag straight into its fed item as the user clicks; a click on the Delete header opens
 * "Range of Styles". The name dialogs go through askName.
 */
#include "lists/style_dialogs.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QDialog>
#include <QTreeWidget>

#include "frame/strings.h"
#include "lists/name_dialogs.h"
#include "lists/style_items.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/message_box.h"

namespace kvaux::lists {
namespace {

constexpr int kNumberField = 1000;
constexpr int kToField = 1001;
constexpr int kList = 1051;
constexpr int kSwapAll = 1089;
constexpr int kKeep = 1081;
constexpr int kDelete = 1082;

// Style numbers 0 to 9999.
constexpr ui::IntRange kStyleNumbers{0, kHighestStyle};

// A style list: the row image, the widths, centred number columns and, for
// the host's fixed layout, headers that only the delete list reacts to.
QTreeWidget* styleListWidget(ui::Dialog& d, const std::vector<int>& widths, bool headerClicks) {
  auto* list = d.widgetAs<QTreeWidget>(kList);
  ui::setColumnWidths(list, widths);
  // Only the delete list passes true; the "Styles" list ignores header clicks.
  list->header()->setSectionsClickable(headerClicks);
  return list;
}

QTreeWidgetItem* styleRow(QTreeWidget* list, QStringList texts) {
  // Built once, on the first call, and shared by every row.
  static const QIcon image = QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView);
  auto* row = new QTreeWidgetItem(list, texts);
  row->setIcon(0, image);
  // Column 0 holds the name with the icon; every other column is centred.
  for (int c = 1; c < list->columnCount(); ++c) row->setTextAlignment(c, Qt::AlignCenter);
  return row;
}

class CStyleCurrentDlg : public ui::Dialog {
 public:
  explicit CStyleCurrentDlg(int32_t& number) : ui::Dialog(QStringLiteral("Styles")), number_(number) {
    integer(kNumberField, QStringLiteral("Select &Style:"), number_, kStyleNumbers);
    reportList(kList, {}, {loadString(str::kStyleName), loadString(str::kNumber)});
    onInit([this] {
      QTreeWidget* list = styleListWidget(*this, {250, 60}, false);
      fillQuietly([&] {
        for (const CKVStyleItem& s : styleList())
          styleRow(list, {s.name, QString::number(s.number)})->setSelected(s.number == number_);
      });
    });
    // Selecting a row copies its number text (column 1) into the field; `number_` gets it when
    // onOk reads the fields.
    onSelectionChange(kList, [this] { takeSelectedNumber(); });
    onNotify(kList, [this](ui::Notify what, int, int) {
      // Activating a row behaves like OK, so the same listed-or-zero check applies.
      if (what == ui::Notify::ItemActivated && takeSelectedNumber()) onOk();
    });
    setHelp({"kvaux-_dialogboxes_hidd_styles.htm", {}});
  }

  void onOk() override {
    if (!saveControls()) return;
    // 0 is accepted even when no style has it. Example: with styles 5 and 12 listed, typing 7 is
    // refused and focus returns to the number.
    bool listed = number_ == 0;
    for (const CKVStyleItem& s : styleList()) listed = listed || s.number == number_;
    if (!listed) {
      ui::messageBoxTitled(caption(), loadString(str::kStyleMissing), ui::MB_ICONSTOP, str::kStyleMissing);
      focusControl(kNumberField);
      return;
    }
    endDialog(ui::IDOK);
  }

 private:
  bool takeSelectedNumber() {
    const auto selected = widgetAs<QTreeWidget>(kList)->selectedItems();
    if (selected.isEmpty()) return false;
    setControlText(kNumberField, selected.front()->text(1));
    return true;
  }
  int32_t& number_;
};

// "Range of Styles": a flag for every style from one number to another.
struct StyleRange {
  // The radio index, written as-is into each item's deleteFlag.
  int change = 1;  // 0 keep, 1 delete
  int from = 0;
  int to = kHighestStyle;
};

bool askStyleRange(StyleRange& range) {
  ui::Dialog d(QStringLiteral("Range of Styles"));
  d.radio(QStringLiteral("Change Styles To:"), {{kKeep, QStringLiteral("&Keep")}, {kDelete, QStringLiteral("&Delete")}},
          range.change, ui::Orientation::Horizontal);
  d.integer(kNumberField, QStringLiteral("&From Style Number:"), range.from, kStyleNumbers, kStyleNumbers);
  // The lower bound follows the From value, so To below From is refused; the spin still covers
  // every style number.
  d.integer(kToField, QStringLiteral("&To Style Number:"), range.to,
            [&range] { return ui::IntRange{range.from, kHighestStyle}; }, kStyleNumbers);
  d.setHelp({"kvaux-_dialogboxes_hidd_range_of_styles.htm", {}});
  return d.runModal() == ui::IDOK;
}

class CStyleDeleteDlg : public ui::Dialog {
 public:
  CStyleDeleteDlg() : ui::Dialog(QStringLiteral("Delete Styles")) {
    reportList(kList, {}, {loadString(str::kStyleName), loadString(str::kDelete), loadString(str::kNumber)});
    button(kSwapAll, QStringLiteral("S&wap All Delete"));
    onInit([this] {
      list_ = styleListWidget(*this, {250, 60, 60}, true);
      fillQuietly([this] {
        for (CKVStyleItem& s : styleList()) {
          // A Row points into std::list, whose elements keep their addresses. This list is never
          // sorted, so a row index from a notification is also the index into rows_.
          rows_.push_back({styleRow(list_, {s.name, {}, QString::number(s.number)}), &s});
          show(rows_.back());
        }
      });
    });
    onClick(kSwapAll, [this] {
      // Every row's flag is flipped on its own, so mixed flags stay mixed, inverted.
      for (Row& r : rows_) toggle(r);
    });
    onNotify(kList, [this](ui::Notify what, int row, int column) {
      if (what == ui::Notify::ItemClicked && column == kDeleteColumn && row >= 0) toggle(rows_[static_cast<size_t>(row)]);
      // Only the Delete column's header reacts; it applies a range instead of sorting.
      if (what == ui::Notify::HeaderClicked && column == kDeleteColumn) applyRange();
    });
    setHelp({"kvaux-_dialogboxes_hidd_delete_styles.htm", {}});
  }

 private:
  static constexpr int kDeleteColumn = 1;
  struct Row {
    QTreeWidgetItem* item;
    CKVStyleItem* style;
  };
  static void show(const Row& r) {
    r.item->setText(kDeleteColumn, loadString(r.style->deleteFlag ? str::kDelete : str::kKeep));
  }
  static void toggle(Row& r) {
    // Any nonzero flag becomes 0, and 0 becomes 1.
    r.style->deleteFlag = r.style->deleteFlag ? 0 : 1;
    show(r);
  }
  void applyRange() {
    StyleRange range;
    if (!askStyleRange(range)) return;
    for (Row& r : rows_)
      if (r.style->number >= range.from && r.style->number <= range.to) {
        r.style->deleteFlag = range.change;
        show(r);
      }
  }
  QTreeWidget* list_ = nullptr;
  std::vector<Row> rows_;
};

}  // namespace

bool pickCurrentStyle(int32_t& number) {
  // The dialog edits a copy, so Cancel leaves the caller's number unchanged.
  int32_t chosen = number;
  CStyleCurrentDlg d(chosen);
  if (d.runModal() != ui::IDOK) return false;
  number = chosen;
  return true;
}

bool askDeleteStyles() {
  CStyleDeleteDlg d;
  return d.runModal() == ui::IDOK;
}

bool askStyleNameAndNumber(QString& name, int32_t& number) {
  return askName({QStringLiteral("Style"), QStringLiteral("&Style Name:"), kStyleNameBytes,
                  "kvaux-_dialogboxes_hidd_style.htm"},
                 name, {number, {1, kHighestStyle}, {1, kHighestStyle}});
}

bool askStyleName(QString& name) {
  return askName({QStringLiteral("Change Style Name"), QStringLiteral("&Style Name:"), kStyleNameBytes,
                  "kvaux-_dialogboxes_hidd_change_style_name.htm"},
                 name);
}

}  // namespace kvaux::lists
