// System > Input Device with the device module beside the library: the
// speeds are shown while the 3D mouse daemon is not running and hidden
// while a real spacenavd, started and stopped by this test, takes
// connections.
#include <devicekit/devicekit.h>
#include <signal.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <cstdlib>

#include "options/options_state.h"
#include "options_fixture.h"

namespace kvaux::test {
namespace {

class InputDevice : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    socket_ = QString::fromStdString((folder_ / "run" / "spnav.sock").string());
    setenv("SPNAV_SOCKET", socket_.toLocal8Bit().constData(), 1);
  }
  void TearDown() override {
    unsetenv("SPNAV_SOCKET");
    OptionsTest::TearDown();
  }

  void onDevicePage(const std::function<void(Window&)>& script) {
    options::state().lastPage = -1;
    ui.expect("System > Startup", [&](Window& w) {
      w.selectTree("System/Input Device");
      script(w);
    });
    KVAux_GetOptions(validRecord(patternRecord()).get());
  }

  QString socket_;
};

TEST_F(InputDevice, TheModuleIsBesideTheLibrary) {
  EXPECT_TRUE(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/" DEVICEKIT_MODULE_FILE));
}

// No daemon: the speeds are the page's, shown with six decimals; one of
// zero or less is put right in the Settings file at once.
TEST_F(InputDevice, WithoutTheDaemonTheSpeedsAreShownAndKept) {
  writeSettings("[Device3D]\nXTranslationSpeed=2.5\nYTranslationSpeed=0\nXAxisSpeed=-3\n");
  ui.expectMessage("WARNING", kRestartQuestion, "&Yes");
  onDevicePage([this](Window& w) {
    EXPECT_TRUE(w.isVisible("SpaceBall / SpaceMouse Device"));
    const std::pair<const char*, const char*> shown[] = {
        {"X Zoom/Pan Speed", "2.500000"}, {"Y Zoom/Pan Speed", "1.000000"}, {"Z Zoom/Pan Speed", "1.000000"},
        {"X Rotation Speed", "1.000000"}, {"Y Rotation Speed", "1.000000"}, {"Z Rotation Speed", "1.000000"}};
    for (auto [label, text] : shown) EXPECT_EQ(w.text(label), text) << label;
    EXPECT_EQ(setting("Device3D", "YTranslationSpeed"), "1.0");
    EXPECT_EQ(setting("Device3D", "XAxisSpeed"), "1.0");
    EXPECT_EQ(setting("Device3D", "ZAxisSpeed"), "<missing>");
    w.type("Z Rotation Speed", "1.0005");  // within 0.001: no change
    w.type("Y Rotation Speed", "4.25");
    w.press("OK");
  });
  EXPECT_EQ(setting("Device3D", "YAxisSpeed"), "4.25");
  EXPECT_EQ(setting("Device3D", "ZAxisSpeed"), "1.0005");  // the text as typed
  EXPECT_EQ(setting("SystemOptional", "Digitizer_exe"), "");
}

// A real spacenavd in the test's folder (it makes its socket under the
// folder it runs in), stopped by its process id.
class Spacenavd {
 public:
  explicit Spacenavd(const QString& folder) {
    QDir(folder).mkpath("run");
    QFile(folder + "/spnavrc").open(QIODevice::WriteOnly);
    process_.setWorkingDirectory(folder);
    process_.start("spacenavd", {"-d", "-c", folder + "/spnavrc", "-l", folder + "/spnavd.log"});
    started_ = process_.waitForStarted(10000);
  }
  ~Spacenavd() {
    if (!started_) return;
    ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
    process_.waitForFinished(10000);
  }
  bool started() const { return started_; }

 private:
  QProcess process_;
  bool started_ = false;
};

TEST_F(InputDevice, WhileTheDaemonRunsTheSpeedsAreHidden) {
  writeSettings("[Device3D]\nXTranslationSpeed=0\n");
  {
    Spacenavd daemon(QString::fromStdString(folder_.string()));
    ASSERT_TRUE(daemon.started()) << "spacenavd is not installed (scripts/deps.sh)";
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFileInfo::exists(socket_); }, 10000)) << "no socket " << socket_.toStdString();
    onDevicePage([](Window& w) {
      EXPECT_FALSE(w.isVisible("SpaceBall / SpaceMouse Device"));
      w.press("OK");
    });
    EXPECT_EQ(setting("Device3D", "XTranslationSpeed"), "0");  // not the page's to put right
  }
  // Stopped: the same page shows them again.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !QFileInfo::exists(socket_); }, 10000));
  onDevicePage([](Window& w) {
    EXPECT_TRUE(w.isVisible("SpaceBall / SpaceMouse Device"));
    w.press("Cancel");
  });
}

}  // namespace
}  // namespace kvaux::test
