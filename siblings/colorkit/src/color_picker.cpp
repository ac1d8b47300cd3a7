/*
 * A modal popup grid of the pickable palette colours, kColumns wide, that returns the index the
 * user picks. VezezUze_PickColor builds the popup around the caller's index, places it on screen
 * near (x, y), runs it, and writes cursor_ back when it is accepted. Inside the popup, the mouse
 * and the arrow keys move cursor_ through moveCursor, which repaints only the old and the new
 * cell. A left release on a cell, Enter, Return or Space accepts, and Escape rejects.
 */
#include "color_picker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "colorkit/colorkit.h"
#include "colorkit/palette.h"
#include "swatch.h"

namespace colorkit {
namespace {

constexpr int kColumns = 8;
// With the 64 colours the picker header names, this gives 8 rows.
constexpr int kRows = COLORKIT_PICK_COLORS / kColumns;
constexpr int kCell = 20;
constexpr int kGap = 2;
constexpr int kMargin = 4;

bool isPickable(int index) { return index >= 0 && index < COLORKIT_PICK_COLORS; }

// Keeps the popup on the screen that holds `topLeft`.
QPoint onScreen(const QPoint& topLeft, const QSize& size) {
  QScreen* screen = QGuiApplication::screenAt(topLeft);
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return topLeft;
  const QRect area = screen->availableGeometry();
  // The right-edge limit is applied first and the left edge wins last, so a popup wider than the
  // area sticks to the left. For example, with area 0..1919, width 180 and x 1850, x becomes 1919
  // - 180 + 1 = 1740.
  const int x = std::max(area.left(), std::min(topLeft.x(), area.right() - size.width() + 1));
  const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() - size.height() + 1));
  return {x, y};
}

}  // namespace

ColorPickerPopup::ColorPickerPopup(int current, QWidget* parent)
    : QDialog(parent, Qt::Popup), current_(current), cursor_(isPickable(current) ? current : 0) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(sizeHint());
  connect(&paletteNotifier(), &PaletteNotifier::paletteChanged, this, qOverload<>(&QWidget::update));
}

QSize ColorPickerPopup::sizeHint() const {
  // With 8 columns: 2*4 + 8*20 + 7*2 = 182 pixels wide, and the same height for 8 rows.
  return {2 * kMargin + kColumns * kCell + (kColumns - 1) * kGap, 2 * kMargin + kRows * kCell + (kRows - 1) * kGap};
}

QRect ColorPickerPopup::cellRect(int index) const {
  const int column = index % kColumns, row = index / kColumns;
  return {kMargin + column * (kCell + kGap), kMargin + row * (kCell + kGap), kCell, kCell};
}

int ColorPickerPopup::cellAt(const QPoint& pos) const {
  for (int i = 0; i < COLORKIT_PICK_COLORS; ++i)
    if (cellRect(i).contains(pos)) return i;
  // Margins and gaps belong to no cell, so positions there give -1.
  return -1;
}

void ColorPickerPopup::moveCursor(int index) {
  // This also rejects the -1 from cellAt, so the cursor stays put over a gap or outside the grid.
  if (index == cursor_ || !isPickable(index)) return;
  update(cellRect(cursor_));
  cursor_ = index;
  update(cellRect(cursor_));
}

void ColorPickerPopup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  for (int i = 0; i < COLORKIT_PICK_COLORS; ++i) {
    const bool isCurrent = i == current_, isCursor = i == cursor_;
    const SwatchMark mark = isCurrent && isCursor ? SwatchMark::CurrentAndCursor
                            : isCurrent           ? SwatchMark::Current
                            : isCursor            ? SwatchMark::Cursor
                                                  : SwatchMark::None;
    paintSwatch(painter, cellRect(i), toQColor(paletteColor(i)), mark);
  }
}

void ColorPickerPopup::keyPressEvent(QKeyEvent* event) {
  // The arrow keys stop at the grid's edges instead of wrapping to another row.
  const int column = cursor_ % kColumns, row = cursor_ / kColumns;
  switch (event->key()) {
    case Qt::Key_Left:
      if (column > 0) moveCursor(cursor_ - 1);
      break;
    case Qt::Key_Right:
      if (column < kColumns - 1) moveCursor(cursor_ + 1);
      break;
    case Qt::Key_Up:
      if (row > 0) moveCursor(cursor_ - kColumns);
      break;
    case Qt::Key_Down:
      if (row < kRows - 1) moveCursor(cursor_ + kColumns);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      accept();
      break;
    case Qt::Key_Escape:
      reject();
      break;
    default:
      QDialog::keyPressEvent(event);
  }
}

void ColorPickerPopup::mouseMoveEvent(QMouseEvent* event) { moveCursor(cellAt(event->position().toPoint())); }

void ColorPickerPopup::mouseReleaseEvent(QMouseEvent* event) {
  const int cell = cellAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || cell < 0) return;
  moveCursor(cell);
  accept();
}

}  // namespace colorkit

extern "C" COLORKIT_API int VezezUze_PickColor(uint16_t* index, int x, int y, int, int, int) {
  // Returns 0 for a null index or when no QApplication runs, since the popup is a widget.
  if (!index || !qobject_cast<QApplication*>(QCoreApplication::instance())) return 0;
  colorkit::ColorPickerPopup popup(*index);
  // size() is already the fixed size set in the constructor.
  popup.move(colorkit::onScreen({x, y}, popup.size()));
  // On a rejected popup *index stays unchanged. The three trailing parameters are unused.
  if (popup.exec() != QDialog::Accepted) return 0;
  *index = static_cast<uint16_t>(popup.chosen());
  return 1;
}
