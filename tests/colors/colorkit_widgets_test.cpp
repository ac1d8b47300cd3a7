// ColorKit's picker and swatches, driven through their widgets.
#include <colorkit/color_cell.h>
#include <colorkit/colorkit.h>
#include <colorkit/palette.h>
#include <colorkit/pick_color_button.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

// Ignores the result, since the widget tests only need the colour in place.
void setColor(uint16_t index, uint16_t r, uint16_t g, uint16_t b) { VezezUze_SetColorIndex(&index, &r, &g, &b); }

// Once the picker is open, acts on it; a picker left open is closed so a
// failing test cannot hang.
void whenPickerOpens(std::function<void(QWidget*)> act) {
  // A zero-delay timer fires once an event loop runs, which here is the loop inside the modal
  // pick.
  QTimer::singleShot(0, [act] {
    QWidget* popup = QApplication::activePopupWidget();
    // ADD_FAILURE is non-fatal and returns void, so the lambda simply returns.
    if (!popup) return ADD_FAILURE() << "the picker did not open";
    act(popup);
  });
  // A safety net: after five seconds any popup still open is closed, so the pick returns.
  QTimer::singleShot(5000, [] {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  });
}

void pressKeys(const std::vector<Qt::Key>& keys) {
  // Keys go to the popup, because the picker handles them there.
  whenPickerOpens([keys](QWidget* popup) {
    for (Qt::Key key : keys) QTest::keyClick(popup, key);
  });
}

TEST(ColorPicker, KeyboardChoosesAColour) {
  struct Case {
    uint16_t start;
    std::vector<Qt::Key> keys;
    int result;
    uint16_t chosen;
  } cases[] = {
      {10, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}, 1, 20},
      {0, {Qt::Key_Left, Qt::Key_Up, Qt::Key_Enter}, 1, 0},
      {63, {Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}, 1, 63},
      {7, {Qt::Key_Right, Qt::Key_Return}, 1, 7},      // rows do not wrap
      {15, {Qt::Key_Up, Qt::Key_Left, Qt::Key_Space}, 1, 6},
      {500, {Qt::Key_Right, Qt::Key_Return}, 1, 1},     // not a picker colour: the cursor starts at 0
      {10, {Qt::Key_Down, Qt::Key_Escape}, 0, 10},
  };
  for (const Case& c : cases) {
    uint16_t index = c.start;
    // The key handler is queued before the blocking pick call starts.
    pressKeys(c.keys);
    EXPECT_EQ(VezezUze_PickColor(&index, 100, 100, 1, 1, 3), c.result) << c.start;
    EXPECT_EQ(index, c.chosen) << c.start;
  }
}

TEST(ColorPicker, AClickOutsideCancels) {
  uint16_t index = 12;
  // The point lies outside the popup, above and to its left.
  whenPickerOpens([](QWidget* popup) { QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-20, -20)); });
  EXPECT_EQ(VezezUze_PickColor(&index, 100, 100, 1, 1, 3), 0);
  EXPECT_EQ(index, 12);
}

TEST(ColorPicker, AClickOnASwatchChoosesIt) {
  uint16_t index = 0;
  // The grid is eight swatches wide; the second row's third swatch.
  whenPickerOpens([](QWidget* popup) {
    const QSize cell(popup->width() / 8, popup->height() / 8);
    // x is 2.5 cells and y is 1.5 cells, i.e. row 1, column 2, so index 1 × 8 + 2 = 10. This
    // assumes the popup is eight cells high as well.
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(cell.width() * 2 + cell.width() / 2, cell.height() * 3 / 2));
  });
  EXPECT_EQ(VezezUze_PickColor(&index, 100, 100, 1, 1, 3), 1);
  EXPECT_EQ(index, 10);
}

TEST(PickColorButton, APickIsWrittenThroughTheBoundIndex) {
  uint16_t value = 3;
  int notifiedId = 0;
  PickColorButton button;
  ASSERT_EQ(button.SubclassButton(&value, 1234, nullptr,
                                  [](int id, void* context) { *static_cast<int*>(context) = id; }, &notifiedId),
            1);
  // From 3, one Right gives 4.
  pressKeys({Qt::Key_Right, Qt::Key_Return});
  button.click();
  EXPECT_EQ(value, 4);
  EXPECT_EQ(button.colorIndex(), 4);
  // The callback wrote the bound id into its context.
  EXPECT_EQ(notifiedId, 1234);
  // A null value pointer is refused with 0.
  EXPECT_EQ(button.SubclassButton(nullptr, 1, nullptr), 0);
}

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false lets the paint go through; the filter only counts.
    return false;
  }
};

TEST(Swatches, RepaintWhenThePaletteChanges) {
  setColor(5, 10, 10, 10);
  QWidget window;
  CColorCell cell(&window);
  cell.SetColorIndex(5);
  cell.setGeometry(0, 0, 20, 20);
  PickColorButton button(&window);
  button.SetColorIndex(5);
  button.setGeometry(30, 0, 40, 22);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();
  // Installed after the window has been exposed and events processed, so the first paints are not
  // counted.
  PaintCounter cellPaints(&cell), buttonPaints(&button);

  setColor(5, 200, 100, 0);
  // Changing palette entry 5 alone must make both widgets repaint within two seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return cellPaints.paints > 0 && buttonPaints.paints > 0; }, 2000));
  EXPECT_EQ(cell.grab().toImage().pixelColor(10, 10), QColor(200, 100, 0));
  // Both sample points lie inside the widget, where the swatch colour is drawn.
  EXPECT_EQ(button.grab().toImage().pixelColor(20, 11), QColor(200, 100, 0));
}

}  // namespace
