// The library as a Qt host sees it: the host owns the QApplication, loads
// libkvaux.so with dlopen, calls exports, and a person works the dialogs
// through what is on screen: fields by the labels that name them, buttons
// by their texts, message boxes by their titles and texts.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <dlfcn.h>

#include "ui_driver.h"

namespace kvaux::test {
namespace {

class QtHost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { library_ = dlopen(KVAUX_LIBRARY, RTLD_NOW | RTLD_LOCAL); }

  template <typename Fn>
  Fn* resolve(const char* name) {
    return reinterpret_cast<Fn*>(dlsym(library_, name));
  }

  static void* library_;
};

void* QtHost::library_ = nullptr;

TEST_F(QtHost, EllipseRefusesATinyDiameterThenAcceptsExpressions) {
  ASSERT_NE(library_, nullptr) << dlerror();
  auto* setDecimals = resolve<decltype(KVAux_vSetDecimals)>("KVAux_vSetDecimals");
  auto* ellipse = resolve<decltype(KVAux_nGetEllipseCntr)>("KVAux_nGetEllipseCntr");
  ASSERT_TRUE(setDecimals && ellipse);
  setDecimals(4);

  double major = 3, minor = 2, angle = 0;
  UiDriver ui;
  ui.expect("Ellipse", [](Window& w) {
    EXPECT_EQ(w.text("Ma&jor Diameter:"), "3.0000");
    w.type("Ma&jor Diameter:", "0.000000001");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.type("Ma&jor Diameter:", "2*5");
    w.mnemonic("&Angle:");
    w.keys("45");
    w.press("OK");
  });
  ui.expectMessage("WARNING", "Enter a number between 0.0000 and 100000000.0000.");
  EXPECT_EQ(ellipse(&major, &minor, &angle), 1);
  EXPECT_EQ(major, 10);
  EXPECT_EQ(minor, 2);
  EXPECT_EQ(angle, 45);

  ui.expect("Ellipse", [](Window& w) {
    w.type("Mi&nor Diameter:", "7");
    w.press("Cancel");
  });
  EXPECT_EQ(ellipse(&major, &minor, &angle), 0);
  EXPECT_EQ(minor, 2);
  EXPECT_EQ(ellipse(nullptr, &minor, &angle), 0);
  setDecimals(8);
}

}  // namespace
}  // namespace kvaux::test
