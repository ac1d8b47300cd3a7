/*
 * Builds the palette colour page: under the scheme bar's frame, a grid of basic colour cells and a
 * grid of custom colour buttons, eight per row. refresh copies the working scheme's palette into
 * both grids, the basic cells from the first entries and the custom buttons from entry 48 on. A
 * change to any custom button reads all of them back into the palette and tells the shared bar the
 * scheme was edited.
 */
#include <colorkit/color_button.h>
#include <colorkit/color_cell.h>

#include <QGridLayout>

#include "colors/color_pages.h"
#include "colors/color_store.h"
#include "platform/ui/control_id.h"

namespace kvaux {
namespace {

constexpr int kColumns = 8;
constexpr int kBasicColors = 1380;
constexpr int kCustomColors = 1381;
// The custom colour buttons carry ids from here, one per entry 48-63.
constexpr int kFirstCustomButton = 1400;
constexpr int kFirstCustomEntry = 48;

// Creates N cells of type Cell in a borderless grid of kColumns columns and stores each one in
// cells; with eight columns, cell 9 lands in row 1, column 1.
template <class Cell, std::size_t N>
QWidget* grid(std::array<Cell*, N>& cells) {
  auto* box = new QWidget;
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  for (std::size_t i = 0; i < N; ++i) {
    cells[i] = new Cell;
    layout->addWidget(cells[i], int(i) / kColumns, int(i) % kColumns);
  }
  return box;
}

}  // namespace

COptColorPaletteDlg::COptColorPaletteDlg() : ColorPage("colors_palette") {
  beginColumn();
  schemeFrame();
  custom(kBasicColors, QStringLiteral("Basic Colors:"), grid(basic_));
  QWidget* customGrid = grid(custom_);
  custom(kCustomColors, QStringLiteral("&Custom Colors:"), customGrid);
  end();
  // The basic cells are made unselectable; only the custom buttons write colours back into the
  // palette.
  for (CColorCell* cell : basic_) cell->SetSelectable(0);
  // Focus given to the custom grid goes to its first button.
  customGrid->setFocusProxy(custom_.front());
  for (std::size_t i = 0; i < custom_.size(); ++i) {
    // Button i gets id 1400 + i and the tooltip of the entry it edits, so button 0 reads "Color
    // 48" and button 15 reads "Color 63".
    ui::setControlId(custom_[i], kFirstCustomButton + int(i));
    custom_[i]->setToolTip(QStringLiteral("Color %1").arg(kFirstCustomEntry + int(i)));
    QObject::connect(custom_[i], &CColorButton::colorChanged, body(), [this] { customColorChanged(); });
  }
}

void COptColorPaletteDlg::refresh() {
  const SchemePalette& p = colorStore().workingScheme().palette;
  for (std::size_t i = 0; i < basic_.size(); ++i)
    basic_[i]->SetColor(redOf(p.colors[i]), greenOf(p.colors[i]), blueOf(p.colors[i]));
  for (std::size_t i = 0; i < custom_.size(); ++i) custom_[i]->SetColor(p.colors[kFirstCustomEntry + i]);
}

void COptColorPaletteDlg::customColorChanged() {
  SchemePalette& p = colorStore().workingScheme().palette;
  // Every custom button is read back, not only the one that changed, so entries 48 on match all
  // the buttons after each change.
  for (std::size_t i = 0; i < custom_.size(); ++i) custom_[i]->GetColor(p.colors[kFirstCustomEntry + i]);
  bar().schemeEdited();
}

}  // namespace kvaux
