// Build step of the sample program folder: draws one PNG per image name of
// the library's toolbar tables into the folder given, small images 16 x 16
// and large ones 32 x 32, each a coloured shape whose edges fade out in
// alpha, so that converted toolbar images show their blending.
//   toolbar_images_gen <images folder>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QString>

#include <cstdio>
#include <functional>
#include <string>

#include "toolbars/image_names.h"

namespace {

QImage drawImage(const std::string& name, int size) {
  const std::size_t hash = std::hash<std::string>{}(name);
  const QColor colour = QColor::fromHsv(static_cast<int>(hash % 360), 170, 200);
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient fade(QPointF(size / 2.0, size / 2.0), size / 2.0);
  fade.setColorAt(0.0, colour.lighter(130));
  fade.setColorAt(0.7, colour);
  QColor clear = colour;
  clear.setAlpha(0);
  fade.setColorAt(1.0, clear);
  p.setPen(Qt::NoPen);
  p.setBrush(fade);
  if (hash / 360 % 2)
    p.drawEllipse(QRectF(0, 0, size, size));
  else
    p.drawRoundedRect(QRectF(0, 0, size, size), size / 4.0, size / 4.0);
  p.setPen(QPen(QColor(255, 255, 255, 220), size / 8.0, Qt::SolidLine, Qt::RoundCap));
  const double a = size * 0.3, b = size * 0.7;
  p.drawLine(QPointF(a, b), QPointF(b, hash / 720 % 2 ? a : b));
  return image;
}

bool drawTable(const std::vector<kvaux::toolbars::ImagePair>& pairs, int size, const QDir& folder) {
  for (const auto& pair : pairs) {
    if (!pair.name) continue;
    const QString file = folder.filePath(QString::fromUtf8(pair.name) + QStringLiteral(".png"));
    if (!drawImage(pair.name, size).save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", file.toLocal8Bit().constData());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: toolbar_images_gen <images folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(folder.path())) return 1;
  return drawTable(kvaux::toolbars::smallImagePairs(), 16, folder) &&
                 drawTable(kvaux::toolbars::largeImagePairs(), 32, folder)
             ? 0
             : 1;
}
