// The real progress window on an X server: a photograph of it, taken while
// the test's own thread is busy and pumps nothing, shows the title and the
// bar at the posted position.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "messages/progress_bar.h"
#include "xvfb_server.h"

namespace kvaux::test {
namespace {

using namespace std::chrono_literals;

// Pixels are stored row by row, so at() indexes y * width + x and masks off the top byte.
struct Photo {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)] & 0xffffff; }
};

// A separate connection, so the test can inspect the bar's window without using the bar's own
// connection.
class X11Connection {
 public:
  explicit X11Connection(const std::string& display) : c_(xcb_connect(display.c_str(), nullptr)) {}
  ~X11Connection() { xcb_disconnect(c_); }
  bool ok() const { return !xcb_connection_has_error(c_); }
  xcb_connection_t* get() const { return c_; }

  // Reads the size first, then fetches all planes as a Z pixmap read as one 32-bit word per pixel;
  // on any failed reply it returns an empty or unfilled photo, which the size checks catch.
  Photo photograph(xcb_window_t window) const {
    Photo photo;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr);
    if (!g) return photo;
    photo.width = g->width;
    photo.height = g->height;
    free(g);
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, photo.width, photo.height, ~0u), nullptr);
    if (!image) return photo;
    const auto* data = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
    photo.pixels.assign(data, data + photo.width * photo.height);
    free(image);
    return photo;
  }

  struct Geometry {
    int x, y, width, height;
    bool overrideRedirect;
  };
  Geometry geometry(xcb_window_t window) const {
    Geometry out{};
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr);
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr);
    // Out stays all zeros unless both replies arrive; free of a null reply does nothing.
    if (g && a) out = {g->x, g->y, g->width, g->height, a->override_redirect != 0};
    free(g);
    free(a);
    return out;
  }

 private:
  xcb_connection_t* c_;
};

// Not black, not the background: the title's ink.
int darkPixels(const Photo& p, int x0, int y0, int x1, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t v = p.at(x, y);
      // Counts pixels whose red, green and blue are each below 0x80.
      if ((v >> 16 & 0xff) < 0x80 && (v >> 8 & 0xff) < 0x80 && (v & 0xff) < 0x80) ++count;
    }
  return count;
}

// The fill colour is told apart by strong green with little red.
bool isFill(uint32_t rgb) { return (rgb >> 8 & 0xff) > 0x90 && (rgb >> 16 & 0xff) < 0x40; }

class ProgressWindowOnX : public ::testing::Test {
 protected:
  // One Xvfb server serves the whole suite; a display that could not be started makes every test
  // skip.
  static void SetUpTestSuite() { server = new XvfbServer; }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }
  void SetUp() override {
    if (server->display().empty()) GTEST_SKIP() << "Xvfb could not be started";
    // The bar reads DISPLAY, so it connects to this server.
    setenv("DISPLAY", server->display().c_str(), 1);
  }
  void TearDown() override { KVAux_ProgressBar_Close(); }

  static XvfbServer* server;
};
XvfbServer* ProgressWindowOnX::server = nullptr;

TEST_F(ProgressWindowOnX, PhotographShowsTitleAndBarWhileTheCallerIsBusy) {
  X11Connection x(server->display());
  ASSERT_TRUE(x.ok());
  ASSERT_EQ(KVAux_ProgressBar_Open(0, "Calculating toolpath", 0, 0), 1);
  auto observed = progress::progressBar().observed();
  const xcb_window_t window = observed->windowId;
  ASSERT_NE(window, 0u);

  const auto g = x.geometry(window);
  EXPECT_EQ(g.width, 400);
  EXPECT_EQ(g.height, 50);
  // With no host window the 400×50 bar is centred on the 1024×768 screen: x = 312, y = 359.
  EXPECT_EQ(g.x, 1024 / 2 - 200);
  EXPECT_EQ(g.y, 768 / 2 - 25);
  EXPECT_TRUE(g.overrideRedirect);

  KVAux_ProgressBar_Update(40);
  // Busy: no event loop runs on this thread while the window draws.
  std::this_thread::sleep_for(400ms);
  const Photo photo = x.photograph(window);
  ASSERT_EQ(photo.pixels.size(), 400u * 50u);
  EXPECT_GT(darkPixels(photo, 2, 5, 200, 24), 20) << "no title";
  // Bar row 38; the fill spans 390 pixels from x = 5, so at 40% x = 141 (35%) is filled, x = 180
  // (45%) is not, and x = 2 lies left of the bar.
  const int barY = 50 - 20 + 8;
  const int barWidth = 392 - 2;
  EXPECT_TRUE(isFill(photo.at(5 + barWidth * 35 / 100, barY)));
  EXPECT_FALSE(isFill(photo.at(5 + barWidth * 45 / 100, barY)));
  EXPECT_FALSE(isFill(photo.at(2, barY)));

  KVAux_ProgressBar_Update(90);
  const auto spinUntil = std::chrono::steady_clock::now() + 300ms;
  // A busy spin rather than a sleep: this thread runs no event loop, yet the bar must still move
  // on its own.
  while (std::chrono::steady_clock::now() < spinUntil) {
  }
  // At 90% the 85% mark, x = 5 + 331 = 336, must be filled.
  EXPECT_TRUE(isFill(x.photograph(window).at(5 + barWidth * 85 / 100, barY)));
  EXPECT_EQ(KVAux_ProgressBar_Close(), 1);
}

TEST_F(ProgressWindowOnX, CentresOverTheHostWindow) {
  X11Connection x(server->display());
  ASSERT_TRUE(x.ok());
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data;
  const xcb_window_t host = xcb_generate_id(x.get());
  xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, host, screen->root, 100, 80, 600, 300, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  xcb_flush(x.get());
  ASSERT_EQ(KVAux_ProgressBar_Open(host, "Over the host", 0, 0), 1);
  const auto g = x.geometry(progress::progressBar().observed()->windowId);
  // The host at (100, 80), 600×300, has its centre at (400, 230), so the bar's corner is (200,
  // 205).
  EXPECT_EQ(g.x, 100 + 300 - 200);
  EXPECT_EQ(g.y, 80 + 150 - 25);
  EXPECT_EQ(KVAux_ProgressBar_Close(), 1);
}

// The title is on the screen in answer to the first exposure, without an
// update from the caller, on every open.
TEST_F(ProgressWindowOnX, EveryOpenShowsItsTitleWithoutAnUpdate) {
  constexpr int kOpens = 1'000;
  X11Connection x(server->display());
  ASSERT_TRUE(x.ok());
  int unpainted = 0;
  for (int i = 0; i < kOpens; ++i) {
    ASSERT_EQ(KVAux_ProgressBar_Open(0, "Reading part", 0, 0), 1);
    const xcb_window_t window = progress::progressBar().observed()->windowId;
    const auto limit = std::chrono::steady_clock::now() + 2s;
    bool shown = false;
    while (!shown && std::chrono::steady_clock::now() < limit) {
      const Photo photo = x.photograph(window);
      shown = photo.pixels.size() == 400u * 50u && darkPixels(photo, 2, 5, 200, 24) > 20;
      if (!shown) std::this_thread::sleep_for(1ms);
    }
    // Failures are counted rather than asserted one by one, so the run reports how many of the
    // thousand opens missed.
    unpainted += !shown;
    KVAux_ProgressBar_Close();
  }
  EXPECT_EQ(unpainted, 0) << "of " << kOpens << " opens";
}

}  // namespace
}  // namespace kvaux::test
