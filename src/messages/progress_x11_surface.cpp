// The progress window on X11: a window of the progress thread's own
// connection, override-redirect so no window manager frames it or gives it
// the focus, drawn with cairo.
#include <cairo-xcb.h>
#include <cairo.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "messages/progress_surface.h"

namespace kvaux::progress {
namespace {

constexpr uint32_t kMenuColour = 0xf0f0f0;
constexpr uint16_t kWatchGlyph = 150;  // the cursor font's watch: work going on
constexpr double kTitlePoints = 10.0;

// Finds the record of the screen's root visual among its allowed depths, which cairo needs to draw
// on the window; null when none matches.
xcb_visualtype_t* visualOf(xcb_screen_t* screen) {
  for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths))
    for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals))
      if (visuals.data->visual_id == screen->root_visual) return visuals.data;
  return nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  // only_if_exists is 0, so a missing atom is created; a failed request gives XCB_ATOM_NONE.
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return a;
}

class X11Surface : public ProgressSurface {
 public:
  X11Surface(xcb_connection_t* connection, xcb_screen_t* screen, xcb_visualtype_t* visual)
      : c_(connection), screen_(screen), visual_(visual) {}

  // cairo goes first, since it draws through the connection; then the window and cursor go, and
  // the flush sends those requests before the disconnect.
  ~X11Surface() override {
    std::free(queued_);
    if (cairo_) cairo_destroy(cairo_);
    if (surface_) {
      // cairo keeps what it knows of a connection by its address; a later
      // connection at the same address must not meet this one's leftovers.
      cairo_device_t* device = cairo_device_reference(cairo_surface_get_device(surface_));
      cairo_surface_destroy(surface_);
      cairo_device_finish(device);
      cairo_device_destroy(device);
    }
    if (window_) xcb_destroy_window(c_, window_);
    if (cursor_) xcb_free_cursor(c_, cursor_);
    xcb_flush(c_);
    xcb_disconnect(c_);
  }

  Rect hostRect(uintptr_t hostWindow) override {
    const Rect screen{0, 0, screen_->width_in_pixels, screen_->height_in_pixels};
    if (!hostWindow) return screen;
    const auto id = static_cast<xcb_window_t>(hostWindow);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, id), nullptr);
    xcb_translate_coordinates_reply_t* origin =
        xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, id, screen_->root, 0, 0), nullptr);
    Rect r = screen;
    if (geometry && origin) r = {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
    std::free(geometry);
    std::free(origin);
    return r;
  }

  bool create(const Rect& frame, const std::string& title) override {
    cursor_ = watchCursor();
    window_ = xcb_generate_id(c_);
    const uint32_t mask = XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK | XCB_CW_CURSOR;
    // The values follow the mask bits in ascending order: background, override-redirect, event
    // mask, cursor.
    const uint32_t values[] = {kMenuColour, 1, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY, cursor_};
    xcb_void_cookie_t made = xcb_create_window_checked(
        c_, XCB_COPY_FROM_PARENT, window_, screen_->root, static_cast<int16_t>(frame.x), static_cast<int16_t>(frame.y),
        static_cast<uint16_t>(frame.width), static_cast<uint16_t>(frame.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
        screen_->root_visual, mask, values);
    // The checked request shows a failure at once; window_ is reset to 0 so the destructor
    // destroys nothing.
    if (xcb_generic_error_t* error = xcb_request_check(c_, made)) {
      std::free(error);
      window_ = 0;
      return false;
    }
    setText(XCB_ATOM_WM_NAME, XCB_ATOM_STRING, title);
    // The title is set both as the Latin-1 WM_NAME and as the UTF-8 name that EWMH readers use.
    setText(atom(c_, "_NET_WM_NAME"), atom(c_, "UTF8_STRING"), title);
    static const char kClass[] = "CKvAuxGenProg\0CKvAuxGenProg";
    // sizeof counts the final null, so both null-terminated strings of WM_CLASS are sent.
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof kClass,
                        kClass);
    surface_ = cairo_xcb_surface_create(c_, window_, visual_, frame.width, frame.height);
    cairo_ = cairo_create(surface_);
    if (cairo_status(cairo_) != CAIRO_STATUS_SUCCESS) return false;
    cairo_select_font_face(cairo_, "Tahoma", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL);
    // Points are converted at 96 pixels per inch, so 10 points is about 13.3 pixels.
    cairo_set_font_size(cairo_, kTitlePoints * 96.0 / 72.0);
    return true;
  }

  void show() override {
    xcb_map_window(c_, window_);
    xcb_flush(c_);
  }

  uint32_t windowId() const override { return window_; }
  // This is the connection's socket; it does not signal events that xcb has already read into its
  // queue.
  int eventFd() const override { return xcb_get_file_descriptor(c_); }

  bool dispatchEvents() override {
    bool exposed = false;
    // An event held by eventsQueued is handled first; then the loop drains whatever xcb hands out
    // without blocking.
    for (xcb_generic_event_t* event = queued_ ? queued_ : xcb_poll_for_event(c_); event;
         event = xcb_poll_for_event(c_)) {
      // The top bit, set on events sent by other clients, is masked off; only the last expose of a
      // series (count 0) asks for a paint.
      if ((event->response_type & 0x7f) == XCB_EXPOSE && reinterpret_cast<xcb_expose_event_t*>(event)->count == 0)
        exposed = true;
      std::free(event);
    }
    queued_ = nullptr;
    return exposed;
  }

  bool eventsQueued() override {
    // Looking at the queue takes the event off it, so the event is kept in queued_ for the next
    // dispatchEvents instead of being lost.
    if (!queued_) queued_ = xcb_poll_for_queued_event(c_);
    return queued_ != nullptr;
  }

  void fillBackground() override {
    setColour(kMenuColour);
    cairo_paint(cairo_);
  }

  void drawTitle(const std::string& title, int x, int y) override {
    cairo_font_extents_t extents;
    cairo_font_extents(cairo_, &extents);
    setColour(0x000000);
    // cairo places text by its baseline, so adding the ascent puts the top of the text at y.
    cairo_move_to(cairo_, x, y + extents.ascent);
    cairo_show_text(cairo_, title.c_str());
  }

  void drawBar(const Rect& bar, int position, int minimum, int maximum) override {
    setColour(0xbcbcbc);
    cairo_rectangle(cairo_, bar.x, bar.y, bar.width, bar.height);
    cairo_fill(cairo_);
    setColour(0xe6e6e6);
    cairo_rectangle(cairo_, bar.x + 1, bar.y + 1, bar.width - 2, bar.height - 2);
    cairo_fill(cairo_);
    // The fill scales the inner width: on the 392-wide bar, position 50 of 0..100 fills 390 * 50 /
    // 100 = 195 pixels.
    const int filled = (bar.width - 2) * (position - minimum) / (maximum - minimum);
    setColour(0x06b025);
    cairo_rectangle(cairo_, bar.x + 1, bar.y + 1, filled, bar.height - 2);
    cairo_fill(cairo_);
  }

  void flush() override {
    cairo_surface_flush(surface_);
    xcb_flush(c_);
  }

 private:
  void setColour(uint32_t rgb) {
    cairo_set_source_rgb(cairo_, (rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0);
  }

  void setText(xcb_atom_t property, xcb_atom_t type, const std::string& text) {
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, property, type, 8, static_cast<uint32_t>(text.size()),
                        text.data());
  }

  xcb_cursor_t watchCursor() {
    const xcb_font_t font = xcb_generate_id(c_);
    xcb_open_font(c_, font, 6, "cursor");
    const xcb_cursor_t cursor = xcb_generate_id(c_);
    // The glyph after the watch is its mask; the foreground is black and the background white.
    xcb_create_glyph_cursor(c_, cursor, font, font, kWatchGlyph, kWatchGlyph + 1, 0, 0, 0, 0xffff, 0xffff, 0xffff);
    xcb_close_font(c_, font);
    return cursor;
  }

  xcb_connection_t* c_;
  xcb_screen_t* screen_;
  xcb_visualtype_t* visual_;
  xcb_window_t window_ = 0;
  xcb_cursor_t cursor_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cairo_ = nullptr;
  xcb_generic_event_t* queued_ = nullptr;  // taken from the queue, not yet handled
};

}  // namespace

std::unique_ptr<ProgressSurface> openX11Surface(const std::string& display) {
  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(display.c_str(), &screenNumber);
  if (xcb_connection_has_error(c)) {
    // xcb_connect returns a connection object even when it fails, and that object must still be
    // disconnected.
    xcb_disconnect(c);
    return nullptr;
  }
  auto screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  // Walks to the screen the display name chose; a number past the last screen leaves none, and the
  // surface is not made.
  for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
  xcb_visualtype_t* visual = screens.rem ? visualOf(screens.data) : nullptr;
  if (!visual) {
    xcb_disconnect(c);
    return nullptr;
  }
  return std::make_unique<X11Surface>(c, screens.data, visual);
}

}  // namespace kvaux::progress
