/*
 * Shows a model's configuration names in a one-column list where each row carries a check picture
 * painted by the dialog, not by the item model. The constructor sets up the checked flags, the
 * caption and the custom cell painter, and rows are added when the dialog initializes. A click on
 * a row flips its flag in checked_ and repaints the list. chosen() reads the flags back by
 * position, so checked_ and names_ must stay the same length and in the same order.
 */
#include "solids/config_list_dlg.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QTreeWidget>

#include <algorithm>

#include "platform/ui/list_controls.h"

namespace kvaux::solids {
namespace {

constexpr int kPicture = 16;
constexpr int kGap = 3;

// A check box of the current style, 16 by 16.
QPixmap checkPicture(bool on) {
  QPixmap picture(kPicture, kPicture);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  QStyleOptionButton option;
  option.rect = QRect(0, 0, kPicture, kPicture);
  option.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
  QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
  return picture;
}

}  // namespace

// names_ keeps a reference to the caller's vector, so that vector must outlive the dialog.
CConfigListDlg::CConfigListDlg(const std::vector<std::u16string>& names, const std::u16string& active)
    : ParamDialog("Select Configuration", "select_configuration"),
      names_(names),
      checkedPicture_(checkPicture(true)),
      uncheckedPicture_(checkPicture(false)) {
  checked_.reserve(names.size());
  // One flag per name, in name order; every name equal to active starts checked, duplicates
  // included.
  for (const std::u16string& name : names) checked_.push_back(name == active ? 1 : 0);

  // The label stands above the list, as the list's own caption.
  auto* caption = static_cast<QLabel*>(text("&Select Configuraiton to Open:").widget());
  const int id = nextId("configuration_list");
  list_ = static_cast<QTreeWidget*>(reportList(id, {}, {QString()}).widget());
  caption->setBuddy(list_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setMinimumSize(260, 180);
  ui::setCellPainter(list_, [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) {
    // Selected rows take the highlight colours while the list has the focus
    // and the button face otherwise; the focused row gets a focus frame.
    const bool selected = o.state & QStyle::State_Selected;
    QPalette::ColorRole back = QPalette::Base;
    QPalette::ColorRole text = QPalette::ButtonText;
    if (selected && list_->hasFocus()) {
      back = QPalette::Highlight;
      text = QPalette::HighlightedText;
    } else if (selected) {
      back = QPalette::Button;
    }
    p->fillRect(o.rect, o.palette.color(back));
    // The check picture sits kGap from the left edge and is centred vertically: in a 22-pixel row
    // it starts 3 pixels down.
    const QRect picture(o.rect.left() + kGap, o.rect.top() + (o.rect.height() - kPicture) / 2, kPicture, kPicture);
    p->drawPixmap(picture, checked_[static_cast<size_t>(index.row())] ? checkedPicture_ : uncheckedPicture_);
    p->setPen(o.palette.color(text));
    // The text starts after a gap, the picture and another gap (22 pixels in) and stops kGap short
    // of the right edge.
    p->drawText(o.rect.adjusted(kPicture + 2 * kGap, 0, -kGap, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                index.data().toString());
    if (o.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(o);
      focus.backgroundColor = o.palette.color(back);
      list_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, list_);
    }
    return true;
  });
  onNotify(id, [this](ui::Notify what, int row, int) {
    if (what == ui::Notify::ItemClicked) toggle(row);
  });
  onInit([this] { fill(); });
}

void CConfigListDlg::fill() {
  list_->clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(names_.size()));
  const QFontMetrics metrics(list_->font());
  // Each row is as tall as the text or the picture, whichever is taller, plus a gap above and
  // below: a 16-pixel font gives 22.
  const QSize row(0, std::max(metrics.height(), kPicture) + 2 * kGap);
  int widest = 0;
  for (const std::u16string& name : names_) {
    const QString text = QString::fromStdU16String(name);
    widest = std::max(widest, metrics.horizontalAdvance(text));
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setSizeHint(0, row);
    items.push_back(item);
  }
  list_->addTopLevelItems(items);
  // Widest text plus the picture plus four gaps: a widest text of 100 gives 128, room for the
  // 22-pixel text offset and the right gap.
  list_->setColumnWidth(0, widest + kPicture + 4 * kGap);
}

void CConfigListDlg::toggle(int row) {
  // Rows outside the list, such as -1, are ignored.
  if (row < 0 || static_cast<size_t>(row) >= checked_.size()) return;
  // The flags hold only 0 or 1, so XOR with 1 flips them.
  checked_[static_cast<size_t>(row)] ^= 1;
  // The flags live outside the item model, so the viewport is repainted by hand for the new
  // picture to show.
  list_->viewport()->update();
}

std::vector<int32_t> CConfigListDlg::chosen() const {
  std::vector<int32_t> out;
  for (size_t i = 0; i < checked_.size(); ++i)
    if (checked_[i]) out.push_back(static_cast<int32_t>(i));
  return out;
}

}  // namespace kvaux::solids
