// Drawing new-style toolbar images: which PNG a host bitmap id names, when
// nothing is drawn, and the exact pixels of the normal, hot and disabled
// thirds. These programs have no Qt application: the button face is the
// classic (240, 240, 240).
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <QImage>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/temp_folder.h"
#include "toolbars/image_names.h"

namespace kvaux::test {
namespace {

// kUntouched fills every host pixel before a call, so any other value shows a write. kFace is the
// opaque button face as ARGB32.
constexpr uint32_t kUntouched = 0x12345678;
constexpr uint32_t kFace = 0xFFF0F0F0;

// Packs an opaque ARGB32 pixel: alpha 0xFF in the top byte, then red, green and blue. For example,
// rgb(240, 240, 240) equals kFace.
uint32_t rgb(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// A bitmap of the host, every pixel marked untouched.
struct HostBitmap {
  std::vector<uint32_t> pixels;
  KVAuxBitmap bitmap{};
  HostBitmap(int width, int height) : pixels(std::size_t(width) * height, kUntouched) {
    // The stride is width * 4 because each ARGB32 pixel takes four bytes. The data points into
    // pixels, so what the library writes is read back through at().
    bitmap = {width, height, width * 4, KVAUX_BITMAP_ARGB32, reinterpret_cast<uint8_t*>(pixels.data())};
  }
  uint32_t at(int x, int y) const { return pixels[std::size_t(y) * bitmap.width + x]; }
  bool untouched() const {
    for (uint32_t p : pixels)
      if (p != kUntouched) return false;
    return true;
  }
};

class ConvertToolbar : public ::testing::Test {
 protected:
  // Each test starts with style "1" and the same three-pixel sample saved under three names. The
  // tables' ids are looked up under these names, including the lowercase one.
  ConvertToolbar() {
    std::filesystem::create_directories(images());
    settings("1");
    // Three pixels: opaque, half transparent, fully transparent.
    QImage sample(3, 1, QImage::Format_ARGB32);
    sample.setPixel(0, 0, qRgba(200, 100, 50, 255));
    sample.setPixel(1, 0, qRgba(200, 100, 50, 128));
    sample.setPixel(2, 0, qRgba(10, 20, 30, 0));
    savePng(sample, "MAIN_TBAR.png");
    savePng(sample, "CREATE_S - small.png");
    savePng(sample, "main_tbar_l.png");
  }

  std::string images() const { return folder_.file("Images"); }
  void savePng(const QImage& image, const std::string& name) const {
    ASSERT_TRUE(image.save(QString::fromStdString(images() + "/" + name), "PNG"));
  }
  // The settings file, with "UseNewToolbarStyle" set to `style` (absent for
  // null) and `imagesPath` (the images folder by default).
  void settings(const char* style, std::string imagesPath = {}) {
    // ImagesPath falls back to the fixture's Images folder. The [Settings] section is left out
    // entirely for a null style, which tests an absent key.
    std::string text = "[DefaultPath]\nImagesPath=" + (imagesPath.empty() ? images() : imagesPath) + "\n";
    if (style) text += std::string("[Settings]\nUseNewToolbarStyle=") + style + "\n";
    writeFile(folder_.file("KELVANE.INI"), text);
  }
  KVAuxConvertRecord record(int bitmapId, bool small, KVAuxBitmap* target, int width, int height) const {
    KVAuxConvertRecord r{};
    const std::string path = folder_.file("KELVANE.INI");
    // Copies the terminator too (size + 1). The fixture's path is short enough for settingsPath.
    std::memcpy(r.settingsPath, path.c_str(), path.size() + 1);
    r.bitmapId = bitmapId;
    r.smallImages = small;
    r.target = target;
    r.width = width;
    r.height = height;
    // Only the three-state grey uses the background. One-state results show the face instead.
    r.backgroundRed = 10;
    r.backgroundGreen = 20;
    r.backgroundBlue = 30;
    return r;
  }

  TempFolder folder_;
};

TEST_F(ConvertToolbar, FindsTheImageOrGivesZero) {
  struct Case {
    const char* name;
    const char* style;
    int bitmapId;
    bool small;
    int expected;
  };
  // "2 please" gives 1 and "yes" gives 0: only the number at the start of the value counts, and
  // any nonzero number turns the style on.
  const Case cases[] = {
      {"style 1", "1", 110, true, 1},
      {"style absent", nullptr, 110, true, 0},
      {"style 0", "0", 110, true, 0},
      {"style not a number", "yes", 110, true, 0},
      {"style with trailing text", "2 please", 110, true, 1},
      {"id of no table", "1", 12345, true, 0},
      {"large id in the small table", "1", 584, true, 0},
      {"661 has no small image", "1", 661, true, 0},
      {"663 has no small image", "1", 663, true, 0},
      {"name with a space", "1", 207, true, 1},
      {"name found in any case", "1", 584, false, 1},
      {"image file missing", "1", 662, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings(c.style);
    HostBitmap target(16, 16);
    KVAuxConvertRecord r = record(c.bitmapId, c.small, &target.bitmap, 16, 16);
    // Each case is checked three ways and must agree: drawing into a target, checkOnly with no
    // target, and checkOnly with rebuildTables. The target changes exactly when the result is
    // nonzero.
    EXPECT_EQ(KVAux_ConvertToolbar(&r), c.expected);
    EXPECT_EQ(target.untouched(), c.expected == 0);
    r.checkOnly = 1;
    r.target = nullptr;
    EXPECT_EQ(KVAux_ConvertToolbar(&r), c.expected);
    r.rebuildTables = 1;
    EXPECT_EQ(KVAux_ConvertToolbar(&r), c.expected);
  }
}

TEST_F(ConvertToolbar, SettingsFileAndImagesFolder) {
  HostBitmap target(4, 4);
  KVAuxConvertRecord r = record(110, true, &target.bitmap, 4, 4);
  EXPECT_EQ(KVAux_ConvertToolbar(nullptr), 0);

  r.settingsPath[0] = '\0';
  // An empty settings path gives 0 before any file is read.
  EXPECT_EQ(KVAux_ConvertToolbar(&r), 0);

  r = record(110, true, &target.bitmap, 4, 4);
  // No ImagesPath key means no folder to search, so the call fails even with the style on.
  writeFile(folder_.file("KELVANE.INI"), "[Settings]\nUseNewToolbarStyle=1\n");
  EXPECT_EQ(KVAux_ConvertToolbar(&r), 0);

  // Written on the desktop platform: backslashes in the folder.
  std::string windowsStyle = images();
  // Swaps the slash before "Images" for a backslash and adds a trailing one. The expected 1 shows
  // backslashes are read as separators.
  windowsStyle.replace(windowsStyle.rfind('/'), 1, "\\");
  settings("1", windowsStyle + "\\");
  EXPECT_EQ(KVAux_ConvertToolbar(&r), 1);
  EXPECT_FALSE(target.untouched());
}

// A settings path that fills all 512 bytes has no terminator: the library
// reads exactly those bytes and not the id after them.
TEST_F(ConvertToolbar, SettingsPathOfAllFiveHundredTwelveBytes) {
  const std::string leaf = "/KELVANE.INI";
  std::string folder = folder_.path().string();
  while (folder.size() + 201 + leaf.size() <= KVAUX_CONVERT_PATH_SIZE) folder += "/" + std::string(200, 'd');
  folder += "/" + std::string(KVAUX_CONVERT_PATH_SIZE - leaf.size() - folder.size() - 1, 'e');
  std::filesystem::create_directories(folder);
  const std::string path = folder + leaf;
  ASSERT_EQ(path.size(), std::size_t{KVAUX_CONVERT_PATH_SIZE});
  writeFile(path, "[DefaultPath]\nImagesPath=" + images() + "\n[Settings]\nUseNewToolbarStyle=1\n");

  KVAuxConvertRecord r = record(110, true, nullptr, 0, 0);
  // Copies exactly KVAUX_CONVERT_PATH_SIZE bytes and no terminator, so the library must stop at
  // the array's end.
  std::memcpy(r.settingsPath, path.data(), KVAUX_CONVERT_PATH_SIZE);
  r.checkOnly = 1;
  EXPECT_EQ(KVAux_ConvertToolbar(&r), 1);
}

TEST_F(ConvertToolbar, BlendsOverTheButtonFaceOneState) {
  HostBitmap target(5, 2);
  // The bitmap is one column wider than the drawn width, so column 4 checks that nothing outside
  // width × height is written.
  KVAuxConvertRecord r = record(110, true, &target.bitmap, 4, 2);
  ASSERT_EQ(KVAux_ConvertToolbar(&r), 1);
  EXPECT_EQ(target.at(0, 0), rgb(200, 100, 50));
  // Per channel with integer division, red is (200*128 + 240*127) / 255 = 56080 / 255 = 219. Green
  // gives 169 and blue 144.
  EXPECT_EQ(target.at(1, 0), rgb(219, 169, 144));  // (s * 128 + 240 * 127) / 255
  // Pixel 2 is fully transparent; pixel 3 and row 1 lie past the 3×1 image. All three get the
  // face.
  EXPECT_EQ(target.at(2, 0), kFace);
  EXPECT_EQ(target.at(3, 0), kFace);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(target.at(x, 1), kFace);
  EXPECT_EQ(target.at(4, 0), kUntouched);
  EXPECT_EQ(target.at(4, 1), kUntouched);

  r.drawAllPixels = 1;
  ASSERT_EQ(KVAux_ConvertToolbar(&r), 1);
  // Even with drawAllPixels set, pixel 2 gets the face.
  EXPECT_EQ(target.at(2, 0), kFace);  // alpha 0 blends to the face exactly
}

TEST_F(ConvertToolbar, ThreeStatesAtMultiplesOfAThird) {
  // Width 8: thirds of 2 pixels at 0, 2 and 4; the image's third pixel
  // falls outside its third and pixels 6 and 7 keep the face.
  HostBitmap target(9, 1);
  // 8 / 3 = 2 pixels per third. The hot third at 2–3 repeats the normal pixels, and the disabled
  // third starts at 4.
  KVAuxConvertRecord r = record(110, true, &target.bitmap, 8, 1);
  r.threeStates = 1;
  ASSERT_EQ(KVAux_ConvertToolbar(&r), 1);
  // 350 is 200 + 100 + 50 and 60 is 10 + 20 + 30. The half-transparent pixel 5 gets the same grey,
  // so alpha is not blended in the disabled third.
  const uint32_t grey = rgb(44, 44, 44);  // 350 * 0.25 / 3 + 60 * 0.75 / 3
  const uint32_t expected[] = {rgb(200, 100, 50), rgb(219, 169, 144), rgb(200, 100, 50), rgb(219, 169, 144),
                               grey, grey, kFace, kFace, kUntouched};
  for (int x = 0; x < 9; ++x) EXPECT_EQ(target.at(x, 0), expected[x]) << x;

  // Background components are clamped to 0-255 before the grey formula.
  r.backgroundRed = -5;
  r.backgroundGreen = 300;
  r.backgroundBlue = 100000;
  ASSERT_EQ(KVAux_ConvertToolbar(&r), 1);
  // Clamped, the background is 0, 255 and 255, which sum to 510. That gives 29.17 + 127.5,
  // truncated to 156.
  EXPECT_EQ(target.at(4, 0), rgb(156, 156, 156));  // 350 * 0.25 / 3 + 510 * 0.75 / 3
}

TEST_F(ConvertToolbar, GreyOfAnAlreadyGreyImage) {
  QImage grey(1, 1, QImage::Format_ARGB32);
  grey.setPixel(0, 0, qRgba(128, 128, 128, 255));
  savePng(grey, "MAIN_TBAR.png");
  HostBitmap target(3, 1);
  // Width 3 gives one pixel per third: normal at 0, hot at 1, disabled at 2.
  KVAuxConvertRecord r = record(110, true, &target.bitmap, 3, 1);
  r.threeStates = 1;
  r.backgroundRed = r.backgroundGreen = r.backgroundBlue = 255;
  ASSERT_EQ(KVAux_ConvertToolbar(&r), 1);
  EXPECT_EQ(target.at(0, 0), rgb(128, 128, 128));
  EXPECT_EQ(target.at(1, 0), rgb(128, 128, 128));
  EXPECT_EQ(target.at(2, 0), rgb(223, 223, 223));  // 384 * 0.25 / 3 + 765 * 0.75 / 3 = 223.25
}

TEST_F(ConvertToolbar, RefusesTargetsItCannotDrawInto) {
  struct Case {
    const char* name;
    int width, height;
    bool nullTarget;
    int format;
  };
  const Case cases[] = {
      {"null target", 4, 4, true, KVAUX_BITMAP_ARGB32},
      {"zero width", 0, 4, false, KVAUX_BITMAP_ARGB32},
      {"negative height", 4, -1, false, KVAUX_BITMAP_ARGB32},
      {"wider than the bitmap", 5, 4, false, KVAUX_BITMAP_ARGB32},
      {"taller than the bitmap", 4, 5, false, KVAUX_BITMAP_ARGB32},
      {"unknown format", 4, 4, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostBitmap target(4, 4);
    target.bitmap.format = c.format;
    KVAuxConvertRecord r = record(110, true, c.nullTarget ? nullptr : &target.bitmap, c.width, c.height);
    r.threeStates = 1;
    // Each case is refused with 0 even with threeStates set, and the target is left as it was.
    EXPECT_EQ(KVAux_ConvertToolbar(&r), 0);
    EXPECT_TRUE(target.untouched());
  }
}

TEST(ImageNames, ResourceTextsGiveFileNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"\"MAIN_TBAR*\"", "MAIN_TBAR"},
      {"\"CREATE_S - small*\"", "CREATE_S - small"},
      {"\"*\"", ""},
      {"NAME*", "NAME"},
      {"\"A\"B*", "A"},
      {"", ""},
  };
  // The name is what follows an opening quote, up to the closing quote or '*'. So "\"A\"B*" gives
  // "A", and a text without quotes ends at '*'.
  for (const auto& [text, name] : cases) EXPECT_EQ(toolbars::imageNameFromResource(text), name) << text;
  // Id 207 in the small table maps to the resource whose text names the file with a space.
  EXPECT_EQ(toolbars::imageResourceText(toolbars::imageResourceFor(207, true)), "\"CREATE_S - small*\"");
  // An id with no image in the table it is looked up in gives resource 0.
  EXPECT_EQ(toolbars::imageResourceFor(661, true), 0);
  EXPECT_EQ(toolbars::imageResourceFor(701, false), 0);
}

}  // namespace
}  // namespace kvaux::test
