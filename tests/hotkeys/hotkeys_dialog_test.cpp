// "Customize Keyboard" as the host runs it: the schemes of a HOTKEYS.INI in
// a folder of the test's own, a user at the dialog, then the host's list and
// the file's bytes.
#include <kvaux/kvaux.hpp>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QListWidget>

#include "host_bindings.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

// A factory copy, KELVANE with Ctrl+Z shared by zoom and zoomfit, and Mine. Tests that must not
// save compare the file with these exact bytes.
constexpr char kFile[] =
    "[KELVANEDefault]\nnew=Ctrl+N\nzoom=Ctrl+Z\n"
    "[KELVANE]\nnew=Ctrl+N\nsave=Ctrl+S\nzoom=Ctrl+Z\nzoomfit=Ctrl+Z\n"
    "[Mine]\nzoomfit=F\n";

// Menu titles whose mnemonic letters are checked as notices: the key E names Edit and the key Z
// names Analyze, from the lower-case z.
constexpr char kTitles[KVAUX_MENU_TITLE_COUNT][KVAUX_MENU_TITLE_SIZE] = {"&File", "&Edit", "&View", "Analy&ze"};

const QString kCapture = "&Press new shortcut key:";
const QString kAssigned = "Currently assigned to:";
const QString kKeys = "Current &keys:";
const QString kCommands = "Co&mmand:";
const QString kUnsaved = "Current keyboard scheme is not saved and the changes will be lost. Do you want to save it?";
const QString kExists = "The scheme name you entered already exists. Do you want to overwrite this scheme?";

// Clicks into the capture field and presses the key (with its modifiers).
void capture(Window& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The click gives the field focus and Backspace clears the previous text, so the key pressed
  // next stands alone.
  w.click(kCapture, Qt::LeftButton);
  w.key(Qt::Key_Backspace);
  w.key(key, modifiers);
}

// Each test loads kFile through the host's own call. bindings starts with a stray entry so a test
// can tell whether a call replaced the list or left it alone.
class HotkeysDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    file = loadSchemes(dir, kFile);
  }
  int customize() { return KVAux_GetOptionsHotkeys(&bindings, kTitles); }

  TempFolder dir;
  std::string file;
  std::list<HotkeyBinding> bindings = {{99, 99, 99}};
  UiDriver ui;
};

TEST_F(HotkeysDialog, KeysMoveBetweenCommandsAndCloseHandsOverUnsavedBindings) {
  ui.expect("Customize Keyboard - KELVANE", [](Window& w) {
    EXPECT_EQ(w.text("Ca&tegory:"), "File");
    // The File category lists commands 0 to 7, and Assign and Remove stay disabled until a key is
    // captured or a key is selected.
    EXPECT_EQ(w.rows(kCommands).size(), 8);
    EXPECT_EQ(w.rows(kKeys), QStringList{"Ctrl+N"});
    EXPECT_FALSE(w.isEnabled("&Assign"));
    EXPECT_FALSE(w.isEnabled("&Remove"));
    EXPECT_TRUE(w.isEnabled("R&eset"));

    // Ctrl+N moves from "New" to "Save".
    w.clickRow(kCommands, 2);
    // Row 2 is Save. Capturing Ctrl+N names its current owner, New, and Assign moves the key to
    // Save and clears both fields.
    capture(w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w.text(kAssigned), "New");
    w.press("&Assign");
    EXPECT_EQ(w.rows(kKeys), (QStringList{"Ctrl+S", "Ctrl+N"}));
    EXPECT_EQ(w.text(kCapture), "");
    EXPECT_EQ(w.text(kAssigned), "");
    w.clickRow(kCommands, 0);
    EXPECT_EQ(w.rows(kKeys), QStringList{});

    // Notices: a menu's mnemonic in either case, the pan keys.
    const std::pair<int, QString> notices[] = {
        {Qt::Key_E, "MENU:Edit"}, {Qt::Key_Z, "MENU:Analyze"}, {Qt::Key_Left, "Pan function arrow keys"},
        {Qt::Key_Q, ""}};
    // A menu mnemonic or a pan key only shows a notice in the owner field; Q has no owner and no
    // notice.
    for (const auto& [key, notice] : notices) {
      capture(w, key);
      EXPECT_EQ(w.text(kAssigned), notice) << notice.toStdString();
    }
    // A notice binds the key without taking it from anyone.
    capture(w, Qt::Key_E);
    // Assigning a key that only has a notice takes it from no command, so New gets E.
    w.press("&Assign");
    EXPECT_EQ(w.rows(kKeys), QStringList{"E"});

    // Display: "Zoom Window" and "Zoom Fit" share Ctrl+Z; Remove takes it
    // from the selected command only.
    w.choose("Ca&tegory:", "Display");
    // Zoom Window is the first Display row, and its shared key's tooltip names the other owner.
    auto* keys = qobject_cast<QListWidget*>(w.find(kKeys));
    ASSERT_EQ(keys->count(), 1);
    EXPECT_EQ(keys->item(0)->toolTip(), "Also assigned to: Zoom Fit");
    w.clickRow(kCommands, 1);
    // Remove acts on Zoom Fit, the selected command, only. Zoom Window keeps Ctrl+Z, and its
    // tooltip empties once no one else holds the key.
    w.clickRow(kKeys, 0);
    w.press("&Remove");
    EXPECT_EQ(w.rows(kKeys), QStringList{});
    w.clickRow(kCommands, 0);
    EXPECT_EQ(w.rows(kKeys), QStringList{"Ctrl+Z"});
    EXPECT_EQ(keys->item(0)->toolTip(), "");
    w.press("&Close");
  });
  // Close with changes asks first. No closes without writing, yet the host still receives the
  // edited table: Save's Ctrl+S, zoom's Ctrl+Z, then the moved Ctrl+N and New's E.
  ui.expectMessage("WARNING", kUnsaved, "&No");
  EXPECT_EQ(customize(), 1);
  EXPECT_EQ(plain(bindings), (std::vector<Binding>{{2, 83, 4}, {12, 90, 4}, {2, 78, 4}, {0, 69, 0}}));
  EXPECT_EQ(readFile(file), kFile);

  // The next call starts from the file again.
  ui.expect("Customize Keyboard - KELVANE", [](Window& w) {
    EXPECT_EQ(w.rows(kKeys), QStringList{"Ctrl+N"});
    w.key(Qt::Key_Return);
  });
  EXPECT_EQ(customize(), 1);
}

TEST_F(HotkeysDialog, TheCloseBoxAndEscapeCancel) {
  const std::list<HotkeyBinding> before = bindings;
  ui.expect("Customize Keyboard - KELVANE", [](Window& w) {
    // The close box asks and Cancel keeps the dialog open; Escape asks again, and No ends the call
    // with 0, leaving the host's list untouched.
    capture(w, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    w.press("&Assign");
    w.widget()->close();
    EXPECT_TRUE(w.isOpen());  // Cancel kept it open
    w.key(Qt::Key_Escape);
  });
  ui.expectMessage("WARNING", kUnsaved, "Cancel");
  ui.expectMessage("WARNING", kUnsaved, "&No");
  EXPECT_EQ(customize(), 0);
  EXPECT_EQ(plain(bindings), plain(before));
  std::list<HotkeyBinding>* none = nullptr;
  // With a null list the call returns 0.
  EXPECT_EQ(KVAux_GetOptionsHotkeys(none, kTitles), 0);
}

TEST_F(HotkeysDialog, SaveWritesEachCommandsKeysLastFirstAndSurvivesARestart) {
  ui.expect("Customize Keyboard - KELVANE", [](Window& w) {
    capture(w, Qt::Key_O, Qt::ControlModifier);
    w.press("&Assign");
    // F5 leaves Assign disabled, so only Ctrl+O is added to New.
    capture(w, Qt::Key_F5);  // a function key makes no shortcut
    EXPECT_FALSE(w.isEnabled("&Assign"));
    w.press("&Save");
    w.press("&Close");
  });
  EXPECT_EQ(customize(), 1);
  // Save writes new=Ctrl+O,Ctrl+N, the newest key first, and Close after the save asks nothing. On
  // restart the list is ordered by command: new (0) with both keys, then save (2), zoom (12) and
  // zoomfit (13).
  EXPECT_EQ(readFile(file),
            "[KELVANEDefault]\nnew=Ctrl+N\nzoom=Ctrl+Z\n"
            "[KELVANE]\nnew=Ctrl+O,Ctrl+N\nsave=Ctrl+S\nzoom=Ctrl+Z\nzoomfit=Ctrl+Z\n"
            "[Mine]\nzoomfit=F\n");
  std::list<HotkeyBinding> restarted;
  KVAux_HotkeysInitFromPath(dir.path().c_str(), &restarted);
  EXPECT_EQ(plain(restarted), (std::vector<Binding>{{0, 79, 4}, {0, 78, 4}, {2, 83, 4}, {12, 90, 4}, {13, 90, 4}}));
}

TEST_F(HotkeysDialog, SaveAsRefusesUnfitNamesAndAsksBeforeOverwriting) {
  ui.expect("Customize Keyboard - KELVANE", [this](Window& w) {
    // Each Save As handler is queued before the button that opens it is pressed. Every name here
    // is refused, so the window stays open and Cancel leaves it.
    for (const QString name : {"KELVANEDefault", "]x", " padded", ";x", ""}) {
      ui.expect("Keyboard Scheme Save As", [name](Window& s) {
        EXPECT_EQ(s.text("Scheme Name:"), "KELVANE");
        s.type("Scheme Name:", name);
        s.press("Save");
        EXPECT_TRUE(s.isOpen()) << name.toStdString();
        s.press("Cancel");
      });
      w.press("Sa&ve As");
    }
    // Names compare as the file's sections do: without regard to case.
    ui.expect("Keyboard Scheme Save As", [](Window& s) {
      // mine matches Mine regardless of case. Cancel at the overwrite question keeps KELVANE
      // current.
      s.type("Scheme Name:", "mine");
      s.press("Save");
    });
    ui.expectMessage("WARNING", kExists, "Cancel");
    w.press("Sa&ve As");
    EXPECT_EQ(w.caption(), "Customize Keyboard - KELVANE");

    capture(w, Qt::Key_Y, Qt::AltModifier);
    w.press("&Assign");
    ui.expect("Keyboard Scheme Save As", [](Window& s) {
      s.type("Scheme Name:", "Night Shift");
      s.press("Save");
    });
    w.press("Sa&ve As");
    // Night Shift becomes current, and Reset is disabled outside the standard scheme.
    EXPECT_EQ(w.caption(), "Customize Keyboard - Night Shift");
    EXPECT_FALSE(w.isEnabled("R&eset"));

    ui.expect("Keyboard Scheme Save As", [](Window& s) {
      s.type("Scheme Name:", "kelvane");
      s.press("Save");
    });
    ui.expectMessage("WARNING", kExists, "OK");
    w.press("Sa&ve As");
    // Overwriting through kelvane keeps the section's own spelling, so the caption reads KELVANE
    // and Reset is enabled again.
    EXPECT_EQ(w.caption(), "Customize Keyboard - KELVANE");
    EXPECT_TRUE(w.isEnabled("R&eset"));
    w.press("&Close");
  });
  // Refusals are answered in the order shown: first the factory name's own message, then the rule
  // message for each of the four other names.
  for (int i = 0; i < 5; ++i)
    ui.expectMessage("WARNING", i == 0 ? "\"KELVANEDefault\" is the factory keyboard scheme. Choose another name."
                                       : "A keyboard scheme name cannot be empty, begin or end with a blank, begin "
                                         "with \";\" or \"[\", or contain \"]\".");
  EXPECT_EQ(customize(), 1);
  EXPECT_EQ(readFile(file),
            "[KELVANEDefault]\nnew=Ctrl+N\nzoom=Ctrl+Z\n"
            // Saved from the table read back from Night Shift: each save
            // lists a command's keys last first.
            "[KELVANE]\nnew=Ctrl+N,Alt+Y\nsave=Ctrl+S\nzoom=Ctrl+Z\nzoomfit=Ctrl+Z\n"
            "[Mine]\nzoomfit=F\n"
            "[Night Shift]\nnew=Alt+Y,Ctrl+N\nsave=Ctrl+S\nzoom=Ctrl+Z\nzoomfit=Ctrl+Z\n");
}

TEST_F(HotkeysDialog, OpenAsksAboutUnsavedChangesAndResetBelongsToTheStandardScheme) {
  ui.expect("Customize Keyboard - KELVANE", [this](Window& w) {
    w.press("R&eset");
    // No Open Keyboard Scheme handler is queued for this press; the unsaved question is answered
    // Cancel, so no scheme list opens.
    w.press("&Open");  // Cancel: nothing happens
    ui.expect("Open Keyboard Scheme", [](Window& o) {
      // The factory copy is not offered, so row 1 is Mine. No at the second question drops the
      // reset.
      EXPECT_EQ(o.rows("Available Schemes:"), (QStringList{"KELVANE", "Mine"}));
      o.clickRow("Available Schemes:", 1);
      o.press("Open");
    });
    w.press("&Open");  // No: the reset is dropped
    EXPECT_EQ(w.caption(), "Customize Keyboard - Mine");
    EXPECT_FALSE(w.isEnabled("R&eset"));
    w.choose("Ca&tegory:", "All");
    // In All, row 13 is Zoom Fit, which Mine binds to F. Close asks nothing since Mine is
    // unmodified, and the host gets only {13, 70, 0}.
    w.clickRow(kCommands, 13);
    EXPECT_EQ(w.rows(kKeys), QStringList{"F"});
    w.press("&Close");
  });
  ui.expectMessage("WARNING", kUnsaved, "Cancel");
  ui.expectMessage("WARNING", kUnsaved, "&No");
  EXPECT_EQ(customize(), 1);
  EXPECT_EQ(plain(bindings), (std::vector<Binding>{{13, 70, 0}}));
  EXPECT_EQ(readFile(file), kFile);

  // Mine stays the chosen scheme for the next call; Yes saves the reset.
  ui.expect("Customize Keyboard - Mine", [this](Window& w) {
    ui.expect("Open Keyboard Scheme", [](Window& o) {
      o.clickRow("Available Schemes:", 0);
      o.press("Open");
    });
    w.press("&Open");
    w.press("R&eset");
    ui.expect("Open Keyboard Scheme", [](Window& o) { o.press("Cancel"); });
    w.press("&Open");
    w.press("&Close");
  });
  ui.expectMessage("WARNING", kUnsaved, "&Yes");
  EXPECT_EQ(customize(), 1);
  EXPECT_EQ(readFile(file),
            "[KELVANEDefault]\nnew=Ctrl+N\nzoom=Ctrl+Z\n[KELVANE]\nnew=Ctrl+N\nzoom=Ctrl+Z\n[Mine]\nzoomfit=F\n");
}

TEST_F(HotkeysDialog, DeletingTheCurrentSchemeSwitchesToTheStandardOneAtOnce) {
  ui.expect("Customize Keyboard - KELVANE", [this](Window& w) {
    ui.expect("Open Keyboard Scheme", [](Window& o) {
      o.clickRow("Available Schemes:", 1);
      o.press("Open");
    });
    w.press("&Open");
    capture(w, Qt::Key_K, Qt::ControlModifier);
    w.press("&Assign");
    ui.expect("Delete Keyboard Scheme", [](Window& d) {
      // Delete stays disabled until a scheme is picked, and also for row 0, KELVANE; only Mine can
      // go.
      EXPECT_FALSE(d.isEnabled("Delete"));
      d.clickRow("Available Schemes:", 0);
      EXPECT_FALSE(d.isEnabled("Delete"));
      d.clickRow("Available Schemes:", 1);
      d.press("Delete");
    });
    w.press("&Delete");
    // Deleting the open scheme switches to KELVANE at once and drops the unsaved Ctrl+K, so Escape
    // asks nothing and the call returns 0.
    EXPECT_EQ(w.caption(), "Customize Keyboard - KELVANE");
    EXPECT_TRUE(w.isEnabled("R&eset"));
    w.key(Qt::Key_Escape);  // nothing is modified: no question
  });
  EXPECT_EQ(customize(), 0);
  EXPECT_EQ(readFile(file),
            "[KELVANEDefault]\nnew=Ctrl+N\nzoom=Ctrl+Z\n"
            "[KELVANE]\nnew=Ctrl+N\nsave=Ctrl+S\nzoom=Ctrl+Z\nzoomfit=Ctrl+Z\n");
}

TEST_F(HotkeysDialog, AFileThatCannotBeWrittenKeepsTheChangesUnsaved) {
  ::chmod(file.c_str(), 0444);
  ui.expect("Customize Keyboard - KELVANE", [](Window& w) {
    capture(w, Qt::Key_K, Qt::ControlModifier);
    w.press("&Assign");
    w.press("&Save");
    w.press("&Close");  // Yes fails again: the dialog stays
    EXPECT_TRUE(w.isOpen());
    w.press("&Close");
  });
  const QString warning = QString("The file \"%1\" could not be written. Your changes have not been saved.")
                              .arg(QString::fromStdString(file));
  ui.expectMessage("WARNING", warning);
  ui.expectMessage("WARNING", kUnsaved, "&Yes");
  ui.expectMessage("WARNING", warning);
  ui.expectMessage("WARNING", kUnsaved, "&No");
  EXPECT_EQ(customize(), 1);
  EXPECT_EQ(readFile(file), kFile);
  EXPECT_EQ(plain(bindings).front(), (Binding{0, 78, 4}));
}

TEST_F(HotkeysDialog, ASchemeTravelsThroughAFileOfItsOwn) {
  const std::string exported = dir.file("night.ini");
  writeFile(exported, "[Old]\nnew=X\n");
  ui.expect("Customize Keyboard - KELVANE", [&](Window& w) {
    ui.expect("Export Keyboard Scheme", [&](Window& f) {
      f.type("File &name:", QString::fromStdString(exported));
      f.press("&Save");
    });
    // Export asks before replacing an existing file and writes only the current scheme's section,
    // so [Old] is gone.
    ui.expectMessage("Export Keyboard Scheme", "night.ini already exists.\nDo you want to replace it?", "&Yes");
    w.press("E&xport...");
    w.key(Qt::Key_Escape);
  });
  EXPECT_EQ(customize(), 0);
  EXPECT_EQ(readFile(exported), "[KELVANE]\nnew=Ctrl+N\nsave=Ctrl+S\nzoom=Ctrl+Z\nzoomfit=Ctrl+Z\n");

  const std::string incoming = dir.file("shared.ini");
  // Import skips the file's factory section and makes Shared current. It is added to HOTKEYS.INI
  // at once, so Close asks nothing, and Ctrl+Shift+H on shade (37) gives flags 5.
  writeFile(incoming, "[KELVANEDefault]\nnew=N\n[Shared]\nshade=Ctrl+Shift+H\n");
  ui.expect("Customize Keyboard - KELVANE", [&](Window& w) {
    ui.expect("Import Keyboard Scheme", [&](Window& f) {
      f.type("File &name:", QString::fromStdString(incoming));
      f.press("&Open");
    });
    w.press("&Import...");
    EXPECT_EQ(w.caption(), "Customize Keyboard - Shared");
    w.press("&Close");
  });
  EXPECT_EQ(customize(), 1);
  EXPECT_EQ(plain(bindings), (std::vector<Binding>{{37, 72, 5}}));
  EXPECT_EQ(readFile(file), std::string(kFile) + "[Shared]\nshade=Ctrl+Shift+H\n");
}

}  // namespace
}  // namespace kvaux::test
