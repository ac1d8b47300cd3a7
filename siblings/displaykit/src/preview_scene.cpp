/*
 * Renders the preview pixel by pixel into an RGB32 image: a checker background with a unit sphere
 * over it. The sphere is shaded with ambient light, Lambert diffusion and a half-vector specular
 * highlight. While blending is on, it is mixed with the background by the translucency. The inputs
 * are clamped to 0-1 and the light is normalised before the loop.
 */
#include "preview_scene.h"

#include "displaykit/displaykit.h"

#include <algorithm>
#include <cmath>

namespace displaykit {
namespace {

constexpr float kMaterial[3] = {0.35f, 0.6f, 0.95f};
constexpr float kShininess = 24;
constexpr QRgb kCheckLight = qRgb(205, 205, 205);
constexpr QRgb kCheckDark = qRgb(120, 120, 120);

struct Vec {
  float x, y, z;
};

Vec unitLight(const double (&light)[3]) {
  double len = std::sqrt(light[0] * light[0] + light[1] * light[1] + light[2] * light[2]);
  // A zero, NaN or infinite length falls back to (1, 1, 1) normalised, each part 1/sqrt(3).
  if (!(len > 0) || !std::isfinite(len)) return {0.57735027f, 0.57735027f, 0.57735027f};
  return {float(light[0] / len), float(light[1] / len), float(light[2] / len)};
}

// Non-finite values count as 0.
float clamp01(double v) { return std::isfinite(v) ? float(std::clamp(v, 0.0, 1.0)) : 0.f; }

int channel(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

QImage drawScene(const SceneValues& values, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  QImage image(width, height, QImage::Format_RGB32);
  const float ambient = clamp01(values.ambient), diffusion = clamp01(values.diffusion);
  const float reflectance = clamp01(values.reflectance);
  // With blending off the background never shows through, whatever the translucency.
  const float see = values.blend ? clamp01(values.translucency) : 0.f;
  const Vec l = unitLight(values.light);
  // The highlight's half vector between the light and the viewer (0, 0, 1).
  Vec h{l.x, l.y, l.z + 1};
  const float hl = std::sqrt(h.x * h.x + h.y * h.y + h.z * h.z);
  h = hl > 0 ? Vec{h.x / hl, h.y / hl, h.z / hl} : Vec{0, 0, 1};
  const float cx = width / 2.f, cy = height / 2.f;
  const float radius = float(DISPLAYKIT_PREVIEW_SPHERE_RADIUS) * std::min(width, height);
  // Checker squares are a tenth of the smaller side but at least 4 pixels; a 200 x 100 image gets
  // 10-pixel squares.
  const int square = std::max(4, std::min(width, height) / 10);

  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Pixel centres map to sphere coordinates with y flipped so that it runs up. Points where
    // nx²+ny² is 1 or more lie off the sphere.
    const float ny = (cy - (y + 0.5f)) / radius;
    for (int x = 0; x < width; ++x) {
      const QRgb back = ((x / square + y / square) % 2) ? kCheckDark : kCheckLight;
      const float nx = ((x + 0.5f) - cx) / radius;
      const float rr = nx * nx + ny * ny;
      if (rr >= 1.f) {
        line[x] = back;
        continue;
      }
      const float nz = std::sqrt(1.f - rr);
      const float lambert = std::max(0.f, nx * l.x + ny * l.y + nz * l.z);
      float spec = std::max(0.f, nx * h.x + ny * h.y + nz * h.z);
      // No highlight is drawn where the surface faces away from the light, so it cannot appear on
      // the dark side.
      spec = lambert > 0 ? std::pow(spec, kShininess) * reflectance : 0.f;
      const float light = ambient + diffusion * lambert;
      const float backRgb[3] = {qRed(back) / 255.f, qGreen(back) / 255.f, qBlue(back) / 255.f};
      int rgb[3];
      for (int c = 0; c < 3; ++c) {
        const float lit = kMaterial[c] * light + spec;
        // With translucency 0.25, a pixel is 75% shaded sphere and 25% checker.
        rgb[c] = channel((1.f - see) * lit + see * backRgb[c]);
      }
      line[x] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
  }
  return image;
}

}  // namespace displaykit
