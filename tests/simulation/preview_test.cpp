// The shading preview through the real display modules, headless: what it
// draws, how the light is dragged, and which module is loaded.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>

#include "preview_fixture.h"
#include "simulation/display_module.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

using simulation::ShadingPreview;
using simulation::ShadingValues;

// Expected colours are these fractions times the light intensity times 255. For example, ambient
// 0.4 gives red 0.35 × 0.4 × 255 ≈ 35.7.
constexpr double kMaterial[3] = {0.35, 0.6, 0.95};  // the sphere's colour

// Each channel may differ by 2, which leaves room for rounding to whole channel values.
void expectNear(QColor pixel, double r, double g, double b) {
  EXPECT_NEAR(pixel.red(), r, 2);
  EXPECT_NEAR(pixel.green(), g, 2);
  EXPECT_NEAR(pixel.blue(), b, 2);
}

// The sum of the three channels, from 0 to 765, used to compare lighter and darker pixels.
int brightness(QColor c) { return c.red() + c.green() + c.blue(); }

// Must run first: nothing before it may have asked for the newer module.
TEST(ShadingPreviewModules, WithoutDirectX11TheNewerModuleIsNeverLoaded) {
  // With ActivateDirectX11 set to 0, the preview must still draw (centre pixel not background) and
  // only the DirectX 9 module may be loaded.
  DisplaySettings settings(0);
  ShadingPreview preview;
  const QImage image = previewImage(preview, {}, {300, 300});
  EXPECT_FALSE(isBackground(image.pixelColor(150, 150)));
  EXPECT_TRUE(moduleLoaded(simulation::kDx9ModuleFile));
  EXPECT_FALSE(moduleLoaded(simulation::kDx11ModuleFile));
}

TEST(ShadingPreviewModules, DirectX11AskedForWithoutADisplayWarnsAndDrawsThroughDirectX9) {
  DisplaySettings settings(1);
  UiDriver ui;
  // The warning is registered before the preview is created and painted, because either step may
  // raise it.
  ui.expectMessage("WARNING", "DirectX 11 not available. DirectX 9 will be used instead");
  ShadingPreview preview;
  const QImage image = previewImage(preview, {}, {300, 300});
  EXPECT_FALSE(isBackground(image.pixelColor(150, 150)));
  // Pending events run first, so a queued message has been shown before allMet is checked.
  QCoreApplication::processEvents();
  EXPECT_TRUE(ui.allMet());
}

class ShadingPreviewPixels : public ::testing::Test {
 protected:
  // Members are built in order, so the settings file is in place before the preview exists.
  DisplaySettings settings{0};
  ShadingPreview preview;
};

TEST_F(ShadingPreviewPixels, AmbientAloneLightsTheSideAwayFromTheLight) {
  ShadingValues v;
  v.ambient = 0.4;
  v.diffusion = 0.6;
  v.reflectance = 0;
  v.lightX = 0, v.lightY = 0, v.lightZ = -1;  // behind the sphere
  const QImage image = previewImage(preview, v, {300, 300});
  const QColor front = image.pixelColor(190, 150);  // beside the light's mark in the middle
  expectNear(front, kMaterial[0] * 0.4 * 255, kMaterial[1] * 0.4 * 255, kMaterial[2] * 0.4 * 255);
  EXPECT_TRUE(isBackground(image.pixelColor(2, 2)));
}

TEST_F(ShadingPreviewPixels, TheLitSideIsBrighterAndTheHighlightFollowsTheReflectance) {
  ShadingValues v;
  v.ambient = 0.1;
  v.diffusion = 0.8;
  v.reflectance = 0;
  v.lightX = 1, v.lightY = 0, v.lightZ = 0;
  QImage image = previewImage(preview, v, {300, 300});
  // The sphere's radius is 0.42 of the side, 126 px here. Sampling at 70% of it reads x = 238 and
  // x = 62.
  const int radius = int(0.42 * 300);
  const QColor right = image.pixelColor(150 + radius * 7 / 10, 150);
  const QColor left = image.pixelColor(150 - radius * 7 / 10, 150);
  // The side facing the light along +x must be much brighter, while the far side gets only ambient
  // 0.1 of the material colour.
  EXPECT_GT(brightness(right), brightness(left) + 200);
  expectNear(left, kMaterial[0] * 0.1 * 255, kMaterial[1] * 0.1 * 255, kMaterial[2] * 0.1 * 255);

  // Towards the viewer: the highlight sits in the middle, under the marker;
  // just beside it the reflectance adds white.
  v.lightX = 0, v.lightZ = 1;
  // Sampled 10 px above the centre, just beside the marker.
  const QColor matte = previewImage(preview, v, {300, 300}).pixelColor(150, 140);
  v.reflectance = 1;
  const QColor shiny = previewImage(preview, v, {300, 300}).pixelColor(150, 140);
  EXPECT_GT(brightness(shiny), brightness(matte) + 150);
}

TEST_F(ShadingPreviewPixels, TranslucencyShowsTheCheckerThroughTheSphere) {
  ShadingValues v;
  v.ambient = 0.4;
  v.diffusion = 0;
  v.reflectance = 0;
  v.translucency = 0.5;
  v.lightX = 0, v.lightY = 0, v.lightZ = -1;
  const QImage image = previewImage(preview, v, {300, 300});
  // Here the checker square is the light grey (205).
  const QColor over = image.pixelColor(150, 110);
  // Translucency 0.5 mixes half of the ambient-lit colour with half of the grey. For red, (35.7 +
  // 205) / 2 ≈ 120.
  expectNear(over, (kMaterial[0] * 0.4 * 255 + 205) / 2, (kMaterial[1] * 0.4 * 255 + 205) / 2,
             (kMaterial[2] * 0.4 * 255 + 205) / 2);
  // The next square is the dark grey, and shows through as well.
  EXPECT_LT(brightness(image.pixelColor(150 + 30, 110)), brightness(over) - 100);
}

// The small preview's radius is 0.42 × 80 = 33.6 around (60, 40), so x = 5 lies 55 px out, on
// background. In the big one, (60, 150) is 90 px from the centre, inside the 126 px radius. A zero
// size must give a null grab.
TEST_F(ShadingPreviewPixels, EveryPaintUsesTheCurrentSizeAndNothingIsDrawnWithoutOne) {
  const QImage big = previewImage(preview, {}, {300, 300});
  const QImage small = previewImage(preview, {}, {120, 80});
  ASSERT_EQ(small.size(), QSize(120, 80));
  EXPECT_FALSE(isBackground(small.pixelColor(60, 40)));
  EXPECT_TRUE(isBackground(small.pixelColor(5, 40)));  // beside the sphere of radius 33.6
  EXPECT_FALSE(isBackground(big.pixelColor(60, 150)));
  EXPECT_TRUE(previewImage(preview, {}, {0, 0}).isNull());
}

TEST_F(ShadingPreviewPixels, AZeroLightVectorLightsLikeTheDefaultOne) {
  ShadingValues v;
  // A zero vector must give exactly the same image as (1, 1, 1).
  v.lightX = v.lightY = v.lightZ = 0;
  const QImage zero = previewImage(preview, v, {200, 200});
  v.lightX = v.lightY = v.lightZ = 1;
  const QImage standard = previewImage(preview, v, {200, 200});
  EXPECT_EQ(zero, standard);
}

TEST_F(ShadingPreviewPixels, TheLightIsMarkedWhereItPoints) {
  ShadingValues v;
  v.lightX = 0, v.lightY = 0, v.lightZ = 3;
  const QColor spot = previewImage(preview, v, {300, 300}).pixelColor(150, 150);
  // A light along +z puts its yellowish marker at the centre.
  expectNear(spot, 255, 220, 60);
}

TEST_F(ShadingPreviewPixels, ALeftDragPutsTheLightUnderTheCursorKeepingItsLength) {
  ShadingValues v;
  v.lightX = 0, v.lightY = 0, v.lightZ = 2;
  previewImage(preview, v, {300, 300});
  QSignalSpy moved(&preview, &ShadingPreview::lightMoved);
  const double radius = 0.42 * 300;
  // Pressing at 0.6 of the radius to the right gives unit x 0.6 and z = √(1 − 0.36) = 0.8. Scaled
  // by the kept length 2, that is (1.2, 0, 1.6).
  QTest::mousePress(&preview, Qt::LeftButton, {}, QPoint(150 + int(std::lround(radius * 0.6)), 150));
  ASSERT_EQ(moved.size(), 1);
  EXPECT_NEAR(preview.values().lightX, 1.2, 0.02);
  EXPECT_NEAR(preview.values().lightY, 0, 0.02);
  EXPECT_NEAR(preview.values().lightZ, 1.6, 0.02);
  // Beyond the sphere: on its rim, still of length 2.
  QTest::mouseMove(&preview, QPoint(150, 0));
  QTest::mouseRelease(&preview, Qt::LeftButton, {}, QPoint(150, 0));
  EXPECT_NEAR(preview.values().lightX, 0, 1e-9);
  EXPECT_NEAR(preview.values().lightY, 2, 1e-9);
  EXPECT_NEAR(preview.values().lightZ, 0, 1e-9);
  // The signal's second argument carries the new lightY.
  EXPECT_EQ(moved.last().at(1).toDouble(), preview.values().lightY);
  // A right button does nothing.
  QTest::mousePress(&preview, Qt::RightButton, {}, QPoint(150, 150));
  EXPECT_NEAR(preview.values().lightY, 2, 1e-9);
}

TEST_F(ShadingPreviewPixels, PaintingLeavesTheLightExactlyAsGiven) {
  ShadingValues v;
  // memcmp checks the three doubles bit for bit, so painting must not normalise or round the
  // stored light. It reads lightX, lightY and lightZ as contiguous doubles.
  v.lightX = 0.1, v.lightY = -0.2, v.lightZ = 0.30000000000000004;
  previewImage(preview, v, {300, 300});
  preview.setAmbience(0.7);
  previewImage(preview, preview.values(), {200, 150});
  EXPECT_EQ(std::memcmp(&preview.values().lightX, &v.lightX, 3 * sizeof(double)), 0);
  EXPECT_EQ(preview.values().ambient, 0.7);
}

TEST_F(ShadingPreviewPixels, DrawingDoesNotAskForAnotherPaint) {
  struct PaintCounter : QObject {
    int paints = 0;
    // Returning false lets every paint event through; the filter only counts.
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  preview.resize(200, 200);
  preview.installEventFilter(&counter);
  preview.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
  // The first wait lets the first paints finish; no further paint in the next 100 ms means drawing
  // does not schedule another paint.
  QTest::qWait(50);
  const int settled = counter.paints;
  EXPECT_GE(settled, 1);
  QTest::qWait(100);
  EXPECT_EQ(counter.paints, settled);
}

// A program with the library's code, run in a folder of its own: without
// the modules beside it nothing is drawn and nothing fails, even with the
// modules' build folder on the library search path.
TEST(ShadingPreviewModules, WithoutTheModulesBesideTheLibraryNothingIsDrawn) {
  // The probe is built beside this test. The search path lists the sibling libraries and the
  // source build folder.
  const QString here = QCoreApplication::applicationDirPath();
  const QString probe = here + "/preview_probe";
  QStringList searchPath;
  for (const char* sibling : {"utilkit", "ncdefaults", "colorkit"}) searchPath << here + "/../../siblings/" + sibling;
  searchPath << here + "/../../src";
  auto run = [&searchPath](const QString& program) {
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_LIBRARY_PATH", searchPath.join(':'));
    p.setProcessEnvironment(environment);
    p.start(program, {});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  };
  // Run in place, with the modules beside it, the probe draws; a copy alone in a temporary folder
  // must exit normally with 0 and print "blank".
  EXPECT_EQ(run(probe), "drawn");
  QTemporaryDir alone;
  const QString copy = alone.filePath("preview_probe");
  ASSERT_TRUE(QFile::copy(probe, copy));
  EXPECT_EQ(run(copy), "blank");
}

}  // namespace
}  // namespace kvaux::test
