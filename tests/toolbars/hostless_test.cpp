// A host without Qt and without a display: it loads the library with
// dlopen, restores a toolbar, gets no customisation dialog, and has a
// new-style image drawn into a cairo surface.
#include <gtest/gtest.h>

#include <kvaux/kvaux.hpp>

#include <cairo.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/temp_folder.h"

namespace kvaux::test {
namespace {

// Each step that fails ends the host with its own code.
enum Failure { kLoad = 10, kRestore, kCustomize, kConvert, kPixels };

// This runs only in a forked child. Clearing the display variables leaves Qt no display. Pointing
// XDG_CONFIG_HOME at the folder makes the library read the folder's Kelvane/Toolbars.ini.
int host(const TempFolder& folder) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("QT_QPA_PLATFORM");
  setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);

  // RTLD_NOW resolves every symbol when the library loads, so a dependency that cannot be resolved
  // fails here with kLoad.
  void* library = dlopen(KVAUX_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!library) return kLoad;
  // Each pointer takes the type of the matching declaration in the header.
  auto* restore = reinterpret_cast<decltype(&KVAux_RestoreToolbar)>(dlsym(library, "KVAux_RestoreToolbar"));
  auto* customize = reinterpret_cast<decltype(&KVAux_CustomizeToolbar)>(dlsym(library, "KVAux_CustomizeToolbar"));
  auto* convert = reinterpret_cast<decltype(&KVAux_ConvertToolbar)>(dlsym(library, "KVAux_ConvertToolbar"));
  if (!restore || !customize || !convert) return kLoad;

  std::vector<KVAuxToolbarButton> buttons(3), received;
  for (int i = 0; i < 3; ++i) buttons[i].command = 101 + i;
  KVAuxToolbarRecord record{};
  record.buttons = &buttons;
  record.result = &received;
  record.layoutKey = "Toolbars";
  record.layoutValue = "Main";
  // The stored "103,-9,101" is expected back as 103 then 101. "-9" is read as an id, not a
  // separator, and no host button has it.
  if (restore(&record) != 1 || received.size() != 2 || received[0].command != 103 || received[1].command != 101)
    return kRestore;
  // Without a display, customising returns 0 and leaves the two restored buttons as they were.
  if (customize(&record) != 0 || received.size() != 2) return kCustomize;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
  // The surface is flushed before its memory is written directly, and marked dirty afterwards so
  // cairo rereads it.
  cairo_surface_flush(surface);
  KVAuxBitmap target{16, 16, cairo_image_surface_get_stride(surface), KVAUX_BITMAP_ARGB32,
                     cairo_image_surface_get_data(surface)};
  KVAuxConvertRecord convertRecord{};
  // The settings file names the Images folder and turns the new toolbar style on; the conversion
  // is expected to read it from this path.
  const std::string settings = folder.file("KELVANE.INI");
  std::strcpy(convertRecord.settingsPath, settings.c_str());
  convertRecord.bitmapId = 110;
  convertRecord.smallImages = 1;
  convertRecord.target = &target;
  convertRecord.width = 16;
  convertRecord.height = 16;
  if (convert(&convertRecord) != 1) return kConvert;
  cairo_surface_mark_dirty(surface);
  auto pixel = [&](int x, int y) {
    uint32_t p;
    std::memcpy(&p, target.pixels + y * target.stride + x * 4, 4);
    return p;
  };
  // The 8 x 8 red image is expected to cover (2,2); (12,12) lies outside it and is expected to be
  // opaque 0xFFF0F0F0.
  const bool drawn = pixel(2, 2) == 0xFFFF0000u && pixel(12, 12) == 0xFFF0F0F0u;
  cairo_surface_destroy(surface);
  return drawn ? 0 : kPixels;
}

TEST(HostlessToolbar, RestoresAndDrawsWithoutQtOrDisplay) {
  TempFolder folder;
  std::filesystem::create_directories(folder.file("Kelvane"));
  std::filesystem::create_directories(folder.file("Images"));
  // The layout that the child restores.
  writeFile(folder.file("Kelvane/Toolbars.ini"), "[Toolbars]\nMain=103,-9,101\n");
  writeFile(folder.file("KELVANE.INI"),
            "[DefaultPath]\nImagesPath=" + folder.file("Images") + "\n[Settings]\nUseNewToolbarStyle=1\n");
  // An opaque red square of 8 x 8, drawn with cairo.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* cr = cairo_create(image);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  // The image file that the conversion of bitmap 110 is expected to draw.
  ASSERT_EQ(cairo_surface_write_to_png(image, folder.file("Images/MAIN_TBAR.png").c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(image);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child's exit status is 0 or one of the Failure codes, so a failed step shows as its code.
  if (child == 0) _exit(host(folder));
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace kvaux::test
