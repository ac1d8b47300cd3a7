/*
 * Finds the PNG that stands for a host bitmap id through the settings file and the image tables,
 * then paints it into the host's ARGB bitmap. convertToolbar does its lookups and checks in order
 * and returns 0 at the first one that fails. draw fills the target area with the button face and
 * blends the image over it. In a three-state strip it also writes a hot copy in the second third
 * and a grey copy in the last third.
 */
#include "toolbars/convert_toolbar.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QString>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/paths.h"
#include "platform/profile.h"
#include "toolbars/host_bitmap.h"
#include "toolbars/image_names.h"

namespace kvaux::toolbars {
namespace {

struct Rgb {
  int red, green, blue;
};

// The Button colour of the application's palette; a host converting before
// it has a Qt application (at start-up) gets the classic light grey.
Rgb buttonFace() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {240, 240, 240};
  const QColor c = QGuiApplication::palette().color(QPalette::Button);
  return {c.red(), c.green(), c.blue()};
}

uint32_t opaque(int red, int green, int blue) {
  // Packs the colour as 0xAARRGGBB with full alpha: the face 240, 240, 240 gives 0xFFF0F0F0.
  return 0xFF000000u | uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
}

int clampComponent(int32_t value) { return std::clamp<int32_t>(value, 0, 255); }

// A target the drawing fits in: present, in the one format, and at least as
// large as the area to draw.
bool fits(const KVAuxConvertRecord& r) {
  return isUsable(r.target) && r.width > 0 && r.height > 0 && r.width <= r.target->width &&
         r.height <= r.target->height;
}

class Canvas {
 public:
  explicit Canvas(const KVAuxBitmap& b) : b_(b) {}
  void set(int x, int y, uint32_t argb) const {
    // Four bytes per pixel, with rows stride bytes apart; the caller keeps x and y inside the
    // bitmap.
    std::memcpy(b_.pixels + static_cast<std::size_t>(y) * b_.stride + static_cast<std::size_t>(x) * 4, &argb, 4);
  }

 private:
  const KVAuxBitmap& b_;
};

void draw(const KVAuxConvertRecord& r, const QImage& image) {
  const Canvas canvas(*r.target);
  const Rgb face = buttonFace();
  const uint32_t faceArgb = opaque(face.red, face.green, face.blue);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) canvas.set(x, y, faceArgb);

  const bool three = r.threeStates != 0;
  // A 48-pixel strip with three states has 16-pixel images starting at columns 0, 16 and 32.
  const int third = three ? r.width / 3 : r.width;
  const int background =
      clampComponent(r.backgroundRed) + clampComponent(r.backgroundGreen) + clampComponent(r.backgroundBlue);
  const int rows = std::min(image.height(), r.height);
  const int columns = std::min(image.width(), third);
  for (int y = 0; y < rows; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < columns; ++x) {
      const QRgb p = line[x];
      const int alpha = qAlpha(p);
      if (alpha != 0 || r.drawAllPixels) {
        // Integer blend: a source of 200 over a face of 240 at alpha 128 gives 219, and alpha 0
        // gives the face itself.
        auto blend = [&](int source, int faceValue) { return (source * alpha + faceValue * (255 - alpha)) / 255; };
        const uint32_t blended =
            opaque(blend(qRed(p), face.red), blend(qGreen(p), face.green), blend(qBlue(p), face.blue));
        canvas.set(x, y, blended);
        if (three) canvas.set(x + third, y, blended);
      }
      if (three && alpha != 0) {
        const int sum = qRed(p) + qGreen(p) + qBlue(p);
        // A quarter of the pixel's average plus three quarters of the background's average:
        // averages of 100 and 200 give 175.
        const int grey = std::clamp(static_cast<int>(sum * 0.25 / 3 + background * 0.75 / 3), 0, 255);
        canvas.set(x + 2 * third, y, opaque(grey, grey, grey));
      }
    }
  }
}

}  // namespace

int convertToolbar(const KVAuxConvertRecord& r) {
  // strnlen stops at the field's size when the path has no terminator inside it.
  const std::string settings(r.settingsPath, strnlen(r.settingsPath, KVAUX_CONVERT_PATH_SIZE));
  if (settings.empty()) return 0;
  const std::string folder = paths::normalize(profile::readString(settings, "DefaultPath", "ImagesPath"));
  if (folder.empty()) return 0;
  if (profile::readInt(settings, "Settings", "UseNewToolbarStyle", 0) == 0) return 0;

  if (r.rebuildTables) rebuildImageTables();
  const int resource = imageResourceFor(r.bitmapId, r.smallImages != 0);
  if (resource == 0) return 0;
  const std::string name = imageNameFromResource(imageResourceText(resource));
  if (name.empty()) return 0;
  const std::string file = paths::resolveCase(paths::join(folder, name + ".png"));
  QImage image(QString::fromStdString(file));
  if (image.isNull()) return 0;
  // checkOnly reports that the image exists without touching the target.
  if (r.checkOnly) return 1;

  if (!fits(r)) return 0;
  // ARGB32 makes each scan line readable as QRgb values in draw.
  draw(r, image.convertToFormat(QImage::Format_ARGB32));
  return 1;
}

}  // namespace kvaux::toolbars
