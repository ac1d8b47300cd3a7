// The capture field of "Customize Keyboard": sequences of key, button and
// wheel events, as Qt delivers them, and the key text each leaves.
#include <kvaux/kvaux.hpp>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "host_bindings.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

// w.find, w.text, w.click and w.wheel all address the capture field by this label.
const QString kCapture = "&Press new shortcut key:";

// One input event. Down and Up press or release a key, and Click does both. Type types a string,
// Middle clicks the middle button over the field, and Wheel and Tilt turn the wheel over it.
struct Step {
  enum Kind { Down, Up, Click, Type, Middle, Wheel, Tilt } kind;
  int key = 0;  // the wheel's delta for Wheel and Tilt
  // The modifier state sent with the event, set by hand for each step. Most Down steps of a
  // modifier include its own flag; one case leaves it out to show that the press alone still
  // counts.
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// One named sequence and the text the field must hold after it; what is printed with any failing
// check.
struct Case {
  const char* what;
  std::vector<Step> steps;
  QString text;
};

constexpr auto Ctrl = Qt::ControlModifier, Shift = Qt::ShiftModifier, Alt = Qt::AltModifier,
               Keypad = Qt::KeypadModifier, Meta = Qt::MetaModifier;

// All cases run in this order in one open dialog, each after a Backspace, so a result depends only
// on that case's own steps. For example, Ctrl down then up leaves nothing and Ctrl held leaves
// Ctrl+. In Ctrl, Shift, Z, A the Z completes Ctrl+Shift+Z, so the A is ignored.
const Case kCases[] = {
    {"Ctrl pressed and released", {{Step::Down, Qt::Key_Control, Ctrl}, {Step::Up, Qt::Key_Control}}, ""},
    {"Ctrl held", {{Step::Down, Qt::Key_Control, Ctrl}}, "Ctrl+"},
    {"a modifier's press without its own flag", {{Step::Down, Qt::Key_Alt}}, "Alt+"},
    {"Shift, then Ctrl: prefixes in their order",
     {{Step::Down, Qt::Key_Shift, Shift}, {Step::Down, Qt::Key_Control, Ctrl | Shift}},
     "Ctrl+Shift+"},
    {"one key completes the text, later keys are ignored",
     {{Step::Down, Qt::Key_Control, Ctrl},
      {Step::Down, Qt::Key_Shift, Ctrl | Shift},
      {Step::Down, Qt::Key_Z, Ctrl | Shift},
      {Step::Down, Qt::Key_A, Ctrl | Shift},
      {Step::Up, Qt::Key_Z, Ctrl | Shift},
      {Step::Up, Qt::Key_Shift, Ctrl},
      {Step::Up, Qt::Key_Control}},
     "Ctrl+Shift+Z"},
    {"Backspace clears a complete text", {{Step::Click, Qt::Key_A}, {Step::Click, Qt::Key_Backspace}}, ""},
    {"keypad digit", {{Step::Click, Qt::Key_5, Keypad}}, "5"},
    {"keypad plus", {{Step::Click, Qt::Key_Plus, Keypad}}, "Plus"},
    {"main-keyboard plus key", {{Step::Click, Qt::Key_Equal}}, "Plus"},
    {"keypad minus", {{Step::Click, Qt::Key_Minus, Keypad}}, "Minus"},
    {"main-keyboard minus key", {{Step::Click, Qt::Key_Minus}}, "Minus"},
    {"space", {{Step::Click, Qt::Key_Space, Ctrl}}, "Ctrl+Spacebar"},
    {"Right stays in the field", {{Step::Click, Qt::Key_Right}}, "Right"},
    {"Down", {{Step::Click, Qt::Key_Down, Shift}}, "Shift+Down"},
    {"Shift and a digit key", {{Step::Click, Qt::Key_Exclam, Shift}}, "Shift+1"},
    {"Alt+D does not press \"&Delete\"", {{Step::Click, Qt::Key_D, Alt}}, "Alt+D"},
    {"Ctrl+V pastes nothing", {{Step::Click, Qt::Key_V, Ctrl}}, "Ctrl+V"},
    {"typed characters", {{Step::Type}}, "A"},
    {"function keys make no shortcut", {{Step::Click, Qt::Key_F5, Ctrl}}, ""},
    {"Ctrl+Alt+Delete does nothing", {{Step::Click, Qt::Key_Delete, Ctrl | Alt}}, ""},
    {"Meta adds nothing", {{Step::Down, Qt::Key_Meta, Meta}}, ""},
    {"nor after Ctrl", {{Step::Down, Qt::Key_Control, Ctrl}, {Step::Down, Qt::Key_Meta, Ctrl | Meta}}, "Ctrl+"},
    {"wheel away with Ctrl", {{Step::Down, Qt::Key_Control, Ctrl}, {Step::Wheel, 120, Ctrl}}, "Ctrl+Mouse Wheel Away"},
    {"wheel toward the user", {{Step::Wheel, -120}}, "Mouse Wheel Forward"},
    {"horizontal wheel", {{Step::Tilt, 120}}, ""},
    {"vertical turn with Alt, reported as horizontal", {{Step::Tilt, 120, Alt}}, "Alt+Mouse Wheel Away"},
    {"middle button", {{Step::Middle}}, "Middle Button"},
    {"middle button with Shift", {{Step::Middle, 0, Shift}}, "Shift+Middle Button"},
    {"a wheel turn after a complete text", {{Step::Middle}, {Step::Wheel, 120}}, "Middle Button"},
};

// Type sends "ab" and the expected text is A: the first character completes the text in capitals
// and the b is ignored. Tilt passes true for a horizontal turn, which alone gives no text but with
// Alt reads as a vertical wheel.
void play(Window& w, const Step& s) {
  switch (s.kind) {
    case Step::Down: return w.keyDown(s.key, s.modifiers);
    case Step::Up: return w.keyUp(s.key, s.modifiers);
    case Step::Click: return w.key(s.key, s.modifiers);
    case Step::Type: return w.keys("ab");
    case Step::Middle: return w.click(kCapture, Qt::MiddleButton, s.modifiers);
    case Step::Wheel: return w.wheel(kCapture, s.key, s.modifiers);
    case Step::Tilt: return w.wheel(kCapture, s.key, s.modifiers, true);
  }
}

TEST(HotkeyCapture, EventSequencesGiveKeyTexts) {
  TempFolder dir;
  // A file holding only a [Capture] section makes Capture the current scheme, so the dialog's
  // title ends in that name.
  loadSchemes(dir, "[Capture]\n");
  std::list<HotkeyBinding> bindings;
  UiDriver ui;
  ui.expect("Customize Keyboard - Capture", [](Window& w) {
    QWidget* field = w.find(kCapture);
    // The left click gives the field focus before any key. The focus check after each case then
    // shows that no key, such as Right or Alt+D, moved focus or pressed a button.
    w.click(kCapture, Qt::LeftButton);
    for (const Case& c : kCases) {
      w.key(Qt::Key_Backspace);
      for (const Step& s : c.steps) play(w, s);
      EXPECT_EQ(w.text(kCapture), c.text) << c.what;
      EXPECT_EQ(w.focus(), field) << c.what;
    }
    // Tab and Enter take their normal course: the next control, "&Close".
    w.key(Qt::Key_Tab);
    EXPECT_NE(w.focus(), field);
    w.click(kCapture, Qt::LeftButton);
    // With the field focused again, Return is handled by the dialog in the usual way and closes
    // it, so the call returns 1.
    w.key(Qt::Key_Return);
  });
  // A null menu title table is accepted.
  EXPECT_EQ(KVAux_GetOptionsHotkeys(&bindings, nullptr), 1);
}

}  // namespace
}  // namespace kvaux::test
