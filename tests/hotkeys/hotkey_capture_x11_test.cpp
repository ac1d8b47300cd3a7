// The capture field under a real X server (Xvfb, started here) with key and
// button events made by the XTest extension: they come through Qt's X11
// path, where modifiers, shortcut overrides and layouts behave as on a
// desktop, which Qt's test events bypass.
#include <kvaux/kvaux.hpp>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cstdlib>
#include <map>

#include "host_bindings.h"
#include "ui_driver.h"
#include "x11_fake_input.h"
#include "xvfb_server.h"

namespace kvaux::test {
namespace {

std::string gDisplay;

const QString kCapture = "&Press new shortcut key:";

// The fake keyboard and mouse, waiting after each event for Qt to take it.
class FakeInput {
 public:
  FakeInput() : x_(gDisplay) {}
  void down(XKey key) { settle([&] { x_.key(key, true); }); }
  void up(XKey key) { settle([&] { x_.key(key, false); }); }
  void tap(XKey key) {
    down(key);
    up(key);
  }
  void button(unsigned number, QWidget* over) {
    const QPoint at = over->mapToGlobal(over->rect().center());
    settle([&] { x_.click(number, at.x(), at.y()); });
  }
  void layout(const std::string& arguments) {
    const std::string command = "setxkbmap -display " + gDisplay + " " + arguments;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    QTest::qWait(300);  // Qt reloads its keymap on the server's notice
  }

 private:
  template <class F>
  void settle(F&& send) {
    send();
    QTest::qWait(40);
  }
  X11FakeInput x_;
};

struct XStep {
  enum Kind { Down, Up, Tap, Button } kind;
  XKey key;
  unsigned button = 0;
};

struct XCase {
  const char* what;
  std::vector<XStep> steps;
  QString text;
};

const XCase kUsCases[] = {
    {"Ctrl pressed and released", {{XStep::Down, XKey::ControlL}, {XStep::Up, XKey::ControlL}}, ""},
    {"Ctrl held", {{XStep::Down, XKey::ControlL}}, "Ctrl+"},
    {"Ctrl, Shift and Z",
     {{XStep::Down, XKey::ControlL}, {XStep::Down, XKey::ShiftL}, {XStep::Tap, XKey::Z}, {XStep::Up, XKey::ShiftL},
      {XStep::Up, XKey::ControlL}},
     "Ctrl+Shift+Z"},
    {"Alt+D stays in the field", {{XStep::Down, XKey::AltL}, {XStep::Tap, XKey::D}, {XStep::Up, XKey::AltL}}, "Alt+D"},
    {"Shift, then Alt (reported as Meta)",
     {{XStep::Down, XKey::ShiftL}, {XStep::Down, XKey::AltL}, {XStep::Tap, XKey::A}, {XStep::Up, XKey::AltL},
      {XStep::Up, XKey::ShiftL}},
     "Alt+Shift+A"},
    {"Right", {{XStep::Tap, XKey::Right}}, "Right"},
    {"Backspace clears", {{XStep::Tap, XKey::A}, {XStep::Tap, XKey::BackSpace}}, ""},
    {"keypad 5 with Num Lock", {{XStep::Tap, XKey::NumLock}, {XStep::Tap, XKey::Kp5}, {XStep::Tap, XKey::NumLock}}, "5"},
    {"keypad plus", {{XStep::Tap, XKey::KpAdd}}, "Plus"},
    {"keypad minus with Ctrl", {{XStep::Down, XKey::ControlL}, {XStep::Tap, XKey::KpSubtract}, {XStep::Up, XKey::ControlL}},
     "Ctrl+Minus"},
    {"a function key", {{XStep::Tap, XKey::F5}}, ""},
    {"middle button", {{XStep::Button, XKey::A, 2}}, "Middle Button"},
    {"wheel away with Ctrl", {{XStep::Down, XKey::ControlL}, {XStep::Button, XKey::A, 4}, {XStep::Up, XKey::ControlL}},
     "Ctrl+Mouse Wheel Away"},
    {"wheel toward the user", {{XStep::Button, XKey::A, 5}}, "Mouse Wheel Forward"},
    {"wheel away with Alt", {{XStep::Down, XKey::AltL}, {XStep::Button, XKey::A, 4}, {XStep::Up, XKey::AltL}},
     "Alt+Mouse Wheel Away"},
    {"wheel tilted", {{XStep::Button, XKey::A, 6}}, ""},
};

// The C key of a Russian layout gives a Cyrillic letter; its position is C.
const XCase kRussianCases[] = {
    {"C key", {{XStep::Tap, XKey::C}}, "C"},
    {"Alt and the C key", {{XStep::Down, XKey::AltL}, {XStep::Tap, XKey::C}, {XStep::Up, XKey::AltL}}, "Alt+C"},
    {"Shift and the C key", {{XStep::Down, XKey::ShiftL}, {XStep::Tap, XKey::C}, {XStep::Up, XKey::ShiftL}}, "Shift+C"},
};

// Right Alt as AltGr (the third-level shift of many layouts).
const XCase kAltGrCases[] = {
    {"AltGr adds nothing", {{XStep::Down, XKey::AltR}}, ""},
};

void play(FakeInput& input, Window& w, const XCase& c) {
  input.tap(XKey::BackSpace);
  for (const XStep& s : c.steps) {
    switch (s.kind) {
      case XStep::Down: input.down(s.key); break;
      case XStep::Up: input.up(s.key); break;
      case XStep::Tap: input.tap(s.key); break;
      case XStep::Button: input.button(s.button, w.find(kCapture)); break;
    }
  }
  EXPECT_EQ(w.text(kCapture), c.text) << c.what;
  EXPECT_TRUE(w.isOpen()) << c.what;
  for (const XStep& s : c.steps)
    if (s.kind == XStep::Down) input.up(s.key);
}

TEST(HotkeyCaptureX11, RealKeyEventsGiveKeyTexts) {
  ASSERT_FALSE(gDisplay.empty()) << "Xvfb did not start";
  TempFolder dir;
  loadSchemes(dir, "[Capture]\n");
  std::list<HotkeyBinding> bindings;
  UiDriver ui;
  ui.expect("Customize Keyboard - Capture", [](Window& w) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.widget()));
    FakeInput input;
    w.click(kCapture, Qt::LeftButton);
    for (const XCase& c : kUsCases) play(input, w, c);
    input.layout("ru");
    for (const XCase& c : kRussianCases) play(input, w, c);
    input.layout("us -option lv3:ralt_switch");
    for (const XCase& c : kAltGrCases) play(input, w, c);
    input.layout("-option '' us");
    w.press("&Close");
  });
  EXPECT_EQ(KVAux_GetOptionsHotkeys(&bindings, nullptr), 1);
}

}  // namespace
}  // namespace kvaux::test

// The X server must be up before the application connects to it.
int main(int argc, char** argv) {
  kvaux::test::XvfbServer server;
  kvaux::test::gDisplay = server.display();
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", server.display().empty() ? "offscreen" : "xcb", 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
