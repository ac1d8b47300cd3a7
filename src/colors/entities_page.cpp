/*
 * Builds "Colors > System". It has a two-column list of entity rows, where the colour cell is
 * painted as a rounded swatch of the working palette's colour for the row's slot. It also has
 * three check boxes: two are bound to store settings and one to DisplayKit's highlight override. A
 * left click on the right two thirds of a row, or Space, opens ColorKit's picker. The picked index
 * is written straight into the working scheme's entityColors and the bar is told of the edit.
 * refresh copies the switches back from the store and repaints.
 */
#include <colorkit/colorkit.h>
#include <colorkit/palette.h>
#include <displaykit/highlight.h>

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include "colors/color_pages.h"
#include "colors/color_store.h"
#include "colors/event_watcher.h"
#include "platform/ui/list_controls.h"

namespace kvaux {
namespace {

// The list's row number indexes kRows, because the items are created in kRows order, so the two
// orders must stay the same.
struct EntityRow {
  const char* label;
  SchemeEntityColor slot;
};

// In the order the list shows them.
constexpr EntityRow kRows[] = {
    {"Top Gradient", SchemeEntity_GradientTop},
    {"Bottom Gradient", SchemeEntity_GradientBottom},
    {"Blip", SchemeEntity_Blip},
    {"Rubber-band Box", SchemeEntity_RubberBandBox},
    {"Surface Arrow", SchemeEntity_SurfaceArrow},
    {"View XYZ", SchemeEntity_ViewAxisText},
    {"Crosshair Cursor", SchemeEntity_CrossHairCursor},
    {"Slice Preview > Part", SchemeEntity_SlicePreviewPart},
    {"Slice Preview > Slice", SchemeEntity_SlicePreviewSlice},
    {"Modified Lead In/Out Move", SchemeEntity_LeadMoveWarn},
    {"Remove Lead In/Out Move", SchemeEntity_LeadMoveError},
    {"Drawing Color", SchemeEntity_DrawColor},
    {"Wireframe Tools", SchemeEntity_ToolColor},
    {"Rapid Move", SchemeEntity_RapidMove},
    {"Feed Move", SchemeEntity_FeedMove},
    {"Verification > Tool", SchemeEntity_VerificationTool},
    {"Verification > Non-cutting", SchemeEntity_VerificationShank},
    {"Verification > Crash", SchemeEntity_VerificationCrash},
    {"Verification > Stock", SchemeEntity_VerificationStock},
    {"Verification > Fixture", SchemeEntity_VerificationFixture},
    {"Verification > Holder", SchemeEntity_VerificationHolder},
    {"Sketch Grid", SchemeEntity_SketchGrid},
    {"Surface Highlight", SchemeEntity_SurfaceHighlight},
    {"Alternate Surface Highlight", SchemeEntity_AlternateSurfaceHighlight},
    {"Wireframe Highlight", SchemeEntity_ChainHighlight},
    {"Alternate Wireframe Highlight", SchemeEntity_AlternateChainHighlight},
    {"Material Highlight", SchemeEntity_MaterialHighlight},
    {"Alternate Material Highlight", SchemeEntity_AlternateMaterialHighlight},
    {"Boundary\\Check Surface", SchemeEntity_BoundaryCheckSurface},
    {"Boundary\\Check Surface 2", SchemeEntity_BoundaryCheckSurface2},
    {"Boundary\\Check Surface 3", SchemeEntity_BoundaryCheckSurface3},
    {"Boundary\\Check Surface 4", SchemeEntity_BoundaryCheckSurface4},
    {"Alternate Boundary\\Check Surface", SchemeEntity_AltBoundaryCheckSurface},
    {"EDM Start Point", SchemeEntity_EdmStartPoint},
    {"EDM Thread Point", SchemeEntity_EdmThreadPoint},
};

// Painted behind a selected label, with the text in white.
const QColor kSelectedLabelBackground(0, 0, 100);
// Shown in the picker as no colour at all: the slot holds no palette index.
constexpr uint16_t kNoIndex = 0xFFFF;

// A slot outside 0..KVAUX_PALETTE_COLORS-1, such as the -1 for "same as surface", gets no swatch
// and opens the picker with kNoIndex.
bool isPaletteIndex(int32_t index) { return index >= 0 && index < KVAUX_PALETTE_COLORS; }

}  // namespace

COptColorEntitiesDlg::COptColorEntitiesDlg() : ColorPage("colors_system") {
  beginColumn();
  schemeFrame();
  reportList(kList, {}, {QStringLiteral("Item"), QStringLiteral("Color")});
  check(kSurfaceArrow, QStringLiteral("Surface Arrow &Color Same as Surface"), surfaceArrow_);
  check(kUseCurrentColor, QStringLiteral("&Use Current Color for Toolpath Display"), useCurrentColor_);
  check(kThicken, QStringLiteral("&Thicken Entity in Multi-Select"), thicken_);
  end();

  // The list is fetched by its id after end(), once the layout has made it.
  list_ = widgetAs<QTreeWidget>(kList);
  for (const EntityRow& row : kRows) new QTreeWidgetItem(list_, {QString::fromUtf8(row.label), QString()});
  // The initial widths only; the resize watcher below resets the colour column.
  ui::setColumnWidths(list_, {260, 130});
  list_->setMinimumHeight(260);
  // The painter returns true when it drew the cell itself and false to leave the default drawing,
  // which unselected labels get.
  ui::setCellPainter(list_, [this](QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (index.column() == 0) {
      if (!(option.state & QStyle::State_Selected)) return false;
      p->fillRect(option.rect, kSelectedLabelBackground);
      p->setPen(Qt::white);
      p->drawText(option.rect.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                  index.data().toString());
      return true;
    }
    // The background is filled first, so a slot without a palette index shows as an empty cell.
    p->fillRect(option.rect, option.palette.base());
    const int32_t entry = slotOf(index.row());
    if (!isPaletteIndex(entry)) return true;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::black);
    // The colour is read from the working scheme at paint time, so an edit only needs a viewport
    // update to show.
    p->setBrush(colorkit::toQColor(colorStore().workingScheme().palette.colors[entry]));
    p->drawRoundedRect(QRectF(option.rect.adjusted(4, 2, -4, -2)).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p->restore();
    return true;
  });
  // "Item" takes two thirds of the width, "Color" one third.
  new EventWatcher(list_->viewport(), QEvent::Resize,
                   [this](QEvent*) { list_->setColumnWidth(1, list_->viewport()->width() / 3); });
  // The picker opens for clicks beyond the first third of the list only;
  // Space opens it for the current row.
  new EventWatcher(list_->viewport(), QEvent::MouseButtonRelease, [this](QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    const QModelIndex index = list_->indexAt(at);
    // For example, with a 390-pixel viewport, clicks at x > 130 open the picker, while clicks on
    // the label side only select the row.
    if (mouse->button() == Qt::LeftButton && index.isValid() && at.x() > list_->viewport()->width() / 3)
      pick(index.row());
  });
  ui::onSpaceKey(list_, [this] {
    // Nothing happens when the list has no current row.
    if (list_->currentIndex().isValid()) pick(list_->currentIndex().row());
  });
  // All three check boxes go through applySwitch with their own id.
  for (int id : {kSurfaceArrow, kUseCurrentColor, kThicken}) onClick(id, [this, id] { applySwitch(id); });
}

int32_t& COptColorEntitiesDlg::slotOf(int row) {
  // Returns a reference into the working scheme, so pick writes the edit in place; row is not
  // checked against kRows.
  return colorStore().workingScheme().palette.entityColors[kRows[row].slot];
}

void COptColorEntitiesDlg::refresh() {
  const ColorStore& store = colorStore();
  // The store's values become 0 or 1 for the ints given to check() above, and loadControls then
  // sets the boxes from them.
  surfaceArrow_ = store.surfaceArrowSameAsElement() ? 1 : 0;
  useCurrentColor_ = store.useCurColorForToolpath() != 0 ? 1 : 0;
  // The box shows the inverse of DisplayKit's override flag, and applySwitch stores !checked to
  // match.
  thicken_ = DisplayKit_GetOverrideHighlightLinePattern() ? 0 : 1;
  loadControls();
  list_->viewport()->update();
}

void COptColorEntitiesDlg::pick(int row) {
  int32_t& slot = slotOf(row);
  uint16_t index = isPaletteIndex(slot) ? uint16_t(slot) : kNoIndex;
  const QRect rowRect = list_->visualRect(list_->model()->index(row, 0));
  const QPoint at = list_->viewport()->mapToGlobal(QPoint(list_->viewport()->width() / 3, rowRect.bottom() + 1));
  // Any result other than 1 leaves the slot as it was.
  if (VezezUze_PickColor(&index, at.x(), at.y(), 1, 1, 3) != 1) return;
  slot = index;
  // Marks the scheme as edited before the repaint.
  bar().schemeEdited();
  list_->viewport()->update();
}

void COptColorEntitiesDlg::applySwitch(int id) {
  const bool checked = widgetAs<QAbstractButton>(id)->isChecked();
  ColorStore& store = colorStore();
  if (id == kSurfaceArrow) {
    store.setSurfaceArrowSameAsElement(checked);
  } else if (id == kUseCurrentColor) {
    store.setUseCurColorForToolpath(checked ? 1 : 0);
  } else {
    // This switch is not kept in the scheme or the store; it goes to DisplayKit only.
    DisplayKit_SetOverrideHighlightLinePattern(!checked);
    DisplayKit_OverrideHighlightLinePattern(1);
  }
  // The bar hears of every switch, including the DisplayKit one.
  bar().switchChanged();
}

}  // namespace kvaux
