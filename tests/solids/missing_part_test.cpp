// "Missing Part/Component": the host's choice and the exact bytes of its
// path buffer after every ending, texts that do not fit the buffer, and a
// prompt raised while the host's window is disabled.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/path_buffer.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

const QString kCaption = "Missing Part/Component";
// Fill byte for the bytes past the host's buffer; any write beyond KVAUX_MAX_PATH changes at least
// one of them.
constexpr char kCanary = '\x5a';
constexpr size_t kCanaryBytes = 64;

// The text written back for every ending except a file picked through Browse.
std::string messageFor(const std::string& path) {
  return "Original File: \n" + path + "\nis not found in its original location!";
}

// The host's buffer, with canary bytes after its KVAUX_MAX_PATH bytes.
struct PathBuffer {
  // The path and its terminator are copied to the front, so the path must be shorter than the
  // whole vector.
  explicit PathBuffer(const std::string& path) : bytes(KVAUX_MAX_PATH + kCanaryBytes, kCanary) {
    std::memcpy(bytes.data(), path.c_str(), path.size() + 1);
  }
  char* data() { return bytes.data(); }
  // Reads up to the first zero byte, or KVAUX_MAX_PATH bytes when there is none, so the canary is
  // never read as text.
  std::string text() const { return std::string(bytes.data(), ::strnlen(bytes.data(), KVAUX_MAX_PATH)); }
  bool canaryIntact() const {
    for (size_t i = KVAUX_MAX_PATH; i < bytes.size(); ++i)
      if (bytes[i] != kCanary) return false;
    return true;
  }
  std::vector<char> bytes;
};

TEST(MissingPart, EachEndingWritesItsChoiceAndText) {
  QTemporaryDir folder;
  const QString picked = folder.filePath("gear.sldprt");
  // Creates an empty file so the picker accepts its name.
  QFile(picked).open(QIODevice::WriteOnly);
  const std::string missing = "/parts/old/gear.sldprt";
  struct Case {
    const char* what;
    std::function<void(UiDriver&)> script;
    int32_t choice;
    std::string text;
  };
  // Postpone gives 1, Disable 2, closing or Escape 4, and a picked file 0 with the buffer replaced
  // by that file's path.
  const Case cases[] = {
      {"Postpone", [](UiDriver& ui) { ui.expect(kCaption, [](Window& w) { w.press("&Postpone"); }); }, 1,
       messageFor(missing)},
      {"Disable", [](UiDriver& ui) { ui.expect(kCaption, [](Window& w) { w.press("&Disable"); }); }, 2,
       messageFor(missing)},
      {"closing the window", [](UiDriver& ui) { ui.expect(kCaption, [](Window& w) { w.widget()->close(); }); }, 4,
       messageFor(missing)},
      {"Escape", [](UiDriver& ui) { ui.expect(kCaption, [](Window& w) { w.key(Qt::Key_Escape); }); }, 4,
       messageFor(missing)},
      {"Browse and a picked file",
       [&](UiDriver& ui) {
         ui.expect(kCaption, [](Window& w) { w.press("&Browse"); });
         // The picker opens from inside the prompt's Browse press, so this expectation is matched
         // while the prompt's script is still running.
         ui.expect("File -> Open", [&](Window& w) {
           w.type("File name:", picked);
           w.key(Qt::Key_Return);
         });
       },
       0, picked.toStdString()},
      {"Browse, the picker cancelled, then Postpone",
       [](UiDriver& ui) {
         ui.expect(kCaption, [](Window& w) {
           w.press("&Browse");
           // After the picker is cancelled the prompt is still open and can be answered again.
           EXPECT_TRUE(w.isOpen());
           w.press("&Postpone");
         });
         // Queued after the prompt's expectation, but the prompt's entry is gone by the time the
         // picker shows, so this one matches it.
         ui.expect("File -> Open", [](Window& w) { w.press("Cancel"); });
       },
       1, messageFor(missing)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiDriver ui;
    c.script(ui);
    PathBuffer path(missing);
    // -1 is none of the choices, so a missing write shows.
    int32_t choice = -1;
    kvAux_GetMissingPartDlgOpt(0, path.data(), &choice);
    EXPECT_EQ(choice, c.choice);
    EXPECT_EQ(path.text(), c.text);
    EXPECT_TRUE(path.canaryIntact());
  }
}

TEST(MissingPart, ATextThatDoesNotFitIsCutAtACharacterAndTerminated) {
  // The message adds 55 bytes: a 4,090-byte path makes 4,145.
  const std::string longPath = "/" + std::string(4089, 'p');
  // A two-byte character straddling the last byte that fits.
  const std::string prefix = "Original File: \n";
  // With KVAUX_MAX_PATH at 4096, the message holds 16 + 4078 = 4094 bytes before "é", whose two
  // bytes fall at 4094 and 4095. Only 4095 bytes fit before the terminator, so the cut drops the
  // whole character and keeps 4094.
  const std::string straddling = "/" + std::string(4095 - prefix.size() - 2, 'q') + "\xc3\xa9" + "tail";
  struct Case {
    std::string path;
    std::string expected;
  };
  const Case cases[] = {
      {longPath, messageFor(longPath).substr(0, KVAUX_MAX_PATH - 1)},
      {straddling, messageFor(straddling).substr(0, KVAUX_MAX_PATH - 2)},
  };
  for (const Case& c : cases) {
    UiDriver ui;
    ui.expect(kCaption, [](Window& w) { w.press("&Postpone"); });
    PathBuffer path(c.path);
    int32_t choice = -1;
    kvAux_GetMissingPartDlgOpt(0, path.data(), &choice);
    EXPECT_EQ(choice, 1);
    EXPECT_EQ(path.text(), c.expected);
    // The terminator sits right after the kept text.
    EXPECT_EQ(path.bytes[c.expected.size()], '\0');
    EXPECT_TRUE(path.canaryIntact());
  }
}

TEST(MissingPart, AnUnterminatedPathIsReadUpToTheBufferEnd) {
  std::vector<char> bytes(KVAUX_MAX_PATH + kCanaryBytes, 'u');
  // With no terminator, reading stops at the buffer's end.
  EXPECT_EQ(platform::readPathBuffer(bytes.data(), KVAUX_MAX_PATH).size(), KVAUX_MAX_PATH);
  // A text fits only with a byte left for its terminator: KVAUX_MAX_PATH - 1 single-byte
  // characters fit, KVAUX_MAX_PATH do not.
  EXPECT_TRUE(platform::fitsPathBuffer(QString(KVAUX_MAX_PATH - 1, 'a'), KVAUX_MAX_PATH));
  EXPECT_FALSE(platform::fitsPathBuffer(QString(KVAUX_MAX_PATH, 'a'), KVAUX_MAX_PATH));
  // Two bytes each: 2,048 characters need 4,096 bytes and do not fit.
  EXPECT_FALSE(platform::fitsPathBuffer(QString(KVAUX_MAX_PATH / 2, QChar(0xe9)), KVAUX_MAX_PATH));
}

TEST(MissingPart, NullArgumentsShowAndWriteNothing) {
  UiDriver ui;  // any window would fail the test
  PathBuffer path("/parts/gear.sldprt");
  int32_t choice = 9;
  // Each null argument returns before a window opens and writes nothing.
  kvAux_GetMissingPartDlgOpt(0, nullptr, &choice);
  kvAux_GetMissingPartDlgOpt(0, path.data(), nullptr);
  EXPECT_EQ(choice, 9);
  EXPECT_EQ(path.text(), "/parts/gear.sldprt");
}

TEST(MissingPart, BrowseOpensWhereTheLastPartWasFoundWithTheMissingNameSelected) {
  QTemporaryDir folder;
  const QString first = folder.filePath("gear.sldprt");
  QFile(first).open(QIODevice::WriteOnly);
  QFile(folder.filePath("shaft.sldprt")).open(QIODevice::WriteOnly);
  UiDriver ui;
  // The first browse picks gear.sldprt, so its folder becomes the one the next picker opens in.
  ui.expect(kCaption, [](Window& w) { w.press("&Browse"); });
  ui.expect("File -> Open", [&](Window& w) {
    w.type("File name:", first);
    w.key(Qt::Key_Return);
  });
  PathBuffer path("/parts/old/gear.sldprt");
  int32_t choice = -1;
  kvAux_GetMissingPartDlgOpt(0, path.data(), &choice);
  ASSERT_EQ(choice, 0);

  QString shownFolder, shownName;
  ui.expect(kCaption, [](Window& w) { w.press("&Browse"); });
  ui.expect("File -> Open", [&](Window& w) {
    // The picker's folder and file-name field are read as it opens, before Return accepts them.
    shownFolder = qobject_cast<QFileDialog*>(w.widget())->directory().absolutePath();
    shownName = w.text("File name:");
    w.key(Qt::Key_Return);
  });
  PathBuffer next("/parts/old/shaft.sldprt");
  // shaft.sldprt exists in the remembered folder, so Return accepts the preselected name.
  kvAux_GetMissingPartDlgOpt(0, next.data(), &choice);
  EXPECT_EQ(QDir(shownFolder), QDir(folder.path()));
  EXPECT_EQ(shownName, "shaft.sldprt");
  EXPECT_EQ(choice, 0);
  // cleanPath evens out separators before the paths are compared.
  EXPECT_EQ(QDir::cleanPath(QString::fromStdString(next.text())), QDir::cleanPath(folder.filePath("shaft.sldprt")));
}

TEST(MissingPart, ADisabledOwnerIsWaitedFor) {
  struct Case {
    const char* what;
    std::function<void(QWidget*)> release;
    bool owned;
  };
  const Case cases[] = {
      {"enabled again", [](QWidget* owner) { owner->setEnabled(true); }, true},
      {"destroyed", [](QWidget* owner) { delete owner; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The owner is shown and then disabled before the prompt is asked for.
    auto* owner = new QWidget;
    owner->show();
    owner->setEnabled(false);
    bool released = false;
    // After 100 ms the owner is either enabled again or destroyed; the prompt must not appear
    // before then.
    QTimer::singleShot(100, [&] {
      released = true;
      c.release(owner);
    });
    bool shownAfterRelease = false;
    bool ownedByHost = false;
    UiDriver ui;
    ui.expect(kCaption, [&](Window& w) {
      // Records whether the release happened before the prompt showed.
      shownAfterRelease = released;
      // The prompt gets a parent only when the owner still exists.
      ownedByHost = w.widget()->parentWidget() != nullptr;
      w.press("&Disable");
    });
    PathBuffer path("/parts/gear.sldprt");
    int32_t choice = -1;
    // The owner's native window id is the handle passed to the export.
    const uintptr_t id = owner->winId();
    kvAux_GetMissingPartDlgOpt(id, path.data(), &choice);
    EXPECT_TRUE(shownAfterRelease);
    EXPECT_EQ(ownedByHost, c.owned);
    EXPECT_EQ(choice, 2);
    // In the destroyed case the timer has already deleted the owner.
    if (c.owned) delete owner;
  }
}

}  // namespace
}  // namespace kvaux::test
