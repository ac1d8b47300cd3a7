/*
 * Sends synthetic key and pointer events to an X display through the XTest extension. The
 * constructor opens the display and resolves each XKey to a keycode once. key and click then send
 * events and flush with XSync. When the display fails to open, every call does nothing.
 */
#include "x11_fake_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace kvaux::test {
namespace {

// Maps each XKey to the X keysym of the key that produces it; letter keys use the lowercase
// keysyms.
KeySym keysymOf(XKey key) {
  switch (key) {
    case XKey::ControlL: return XK_Control_L;
    case XKey::ShiftL: return XK_Shift_L;
    case XKey::AltL: return XK_Alt_L;
    case XKey::AltR: return XK_Alt_R;
    case XKey::NumLock: return XK_Num_Lock;
    case XKey::BackSpace: return XK_BackSpace;
    case XKey::Right: return XK_Right;
    case XKey::A: return XK_a;
    case XKey::C: return XK_c;
    case XKey::D: return XK_d;
    case XKey::Z: return XK_z;
    case XKey::Kp5: return XK_KP_5;
    case XKey::KpAdd: return XK_KP_Add;
    case XKey::KpSubtract: return XK_KP_Subtract;
    case XKey::F5: return XK_F5;
  }
  // Reached only for a value outside the enumeration.
  return NoSymbol;
}

// The header stores the display as void* so that it need not include the X headers; this casts it
// back.
Display* dpy(void* d) { return static_cast<Display*>(d); }

}  // namespace

X11FakeInput::X11FakeInput(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
  if (!display_) return;
  // Walks the enumerators from 0 to F5, which relies on F5 being the last one.
  for (int k = 0; k <= static_cast<int>(XKey::F5); ++k)
    codes_[static_cast<XKey>(k)] = XKeysymToKeycode(dpy(display_), keysymOf(static_cast<XKey>(k)));
}

X11FakeInput::~X11FakeInput() {
  if (display_) XCloseDisplay(dpy(display_));
}

void X11FakeInput::key(XKey key, bool down) {
  if (!display_) return;
  // Keycodes come from the map filled in the constructor.
  XTestFakeKeyEvent(dpy(display_), codes_.at(key), down ? True : False, CurrentTime);
  XSync(dpy(display_), False);
}

void X11FakeInput::click(unsigned button, int x, int y) {
  if (!display_) return;
  // Screen -1 moves the pointer on the screen it is already on, before the press and release.
  XTestFakeMotionEvent(dpy(display_), -1, x, y, CurrentTime);
  XTestFakeButtonEvent(dpy(display_), button, True, CurrentTime);
  XTestFakeButtonEvent(dpy(display_), button, False, CurrentTime);
  XSync(dpy(display_), False);
}

}  // namespace kvaux::test
