// The shading preview on an X server of the test's own (Xvfb with Mesa),
// where the newer display module can make its OpenGL context: the user is
// told that DirectX 9 is used, and the preview draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>

#include <cstdlib>
#include <memory>

#include "xvfb_server.h"
#include "preview_fixture.h"
#include "simulation/display_module.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

bool gHaveDisplay = false;

TEST(ShadingPreviewOnXvfb, DirectX11AvailableWarnsAndDrawsThroughDirectX9) {
  if (!gHaveDisplay) GTEST_SKIP() << "Xvfb could not be started";
  DisplaySettings settings(1);
  UiDriver ui;
  ui.expectMessage("WARNING", "DirectX 11 support not available yet. DirectX 9 will be used instead");
  simulation::ShadingPreview preview;
  const QImage image = previewImage(preview, {}, {300, 300});
  EXPECT_FALSE(isBackground(image.pixelColor(150, 150)));
  EXPECT_TRUE(isBackground(image.pixelColor(2, 2)));
  QCoreApplication::processEvents();
  EXPECT_TRUE(ui.allMet());
  EXPECT_TRUE(moduleLoaded(simulation::kDx11ModuleFile));
}

}  // namespace
}  // namespace kvaux::test

int main(int argc, char** argv) {
  auto server = std::make_unique<kvaux::test::XvfbServer>();
  kvaux::test::gHaveDisplay = !server->display().empty();
  if (kvaux::test::gHaveDisplay) {
    setenv("DISPLAY", server->display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  }
  int status;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
  }
  return status;
}
