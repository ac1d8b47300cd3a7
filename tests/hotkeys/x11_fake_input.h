#pragma once
// Key presses and button clicks made by the X server's XTest extension, as
// a keyboard and mouse would make them. Kept apart from Qt and GoogleTest,
// whose names the X headers' macros would clash with.
#include <map>
#include <string>

namespace kvaux::test {

enum class XKey { ControlL, ShiftL, AltL, AltR, NumLock, BackSpace, Right, A, C, D, Z, Kp5, KpAdd, KpSubtract, F5 };

class X11FakeInput {
 public:
  explicit X11FakeInput(const std::string& display);
  ~X11FakeInput();
  X11FakeInput(const X11FakeInput&) = delete;
  X11FakeInput& operator=(const X11FakeInput&) = delete;

  // Each call returns once the server has taken the event.
  void key(XKey key, bool down);
  // Button 2 is the middle one; 4 and 5 turn the wheel away and back, 6 and
  // 7 tilt it. The pointer moves to the screen point first.
  void click(unsigned button, int x, int y);

 private:
  void* display_;
  // Key codes of the layout the server started with; they name key
  // positions and stay valid when the layout changes.
  std::map<XKey, unsigned> codes_;
};

}  // namespace kvaux::test
