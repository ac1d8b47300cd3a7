// Paints a 300 x 300 shading preview off screen and says whether anything
// was drawn: "drawn" or "blank". With a file name it also saves the picture.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "simulation/shading_preview.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  kvaux::simulation::ShadingPreview preview;
  preview.resize(300, 300);
  const QImage image = preview.grab().toImage();
  const QRgb first = image.pixel(0, 0);
  bool drawn = false;
  for (int y = 0; y < image.height() && !drawn; y += 5)
    for (int x = 0; x < image.width() && !drawn; x += 5) drawn = image.pixel(x, y) != first;
  std::puts(drawn ? "drawn" : "blank");
  if (argc > 1) image.save(QString::fromLocal8Bit(argv[1]));
  return 0;
}
