#pragma once
// The preview's scene, drawn in software: a lit sphere over a checker
// background, the same in both display modules.
#include <QImage>

namespace displaykit {

struct SceneValues {
  double ambient = 0.2;
  double diffusion = 0.5;
  double reflectance = 0.5;
  double translucency = 0;
  double light[3] = {1, 1, 1};
  bool blend = true;
};

// The scene at `width` x `height`; a null image for a size of 0 or less.
QImage drawScene(const SceneValues& values, int width, int height);

}  // namespace displaykit
