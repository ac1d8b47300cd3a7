// "Customize Toolbar" worked as a person does: rows picked in the two
// lists, buttons pressed, double clicks and drags; then what the host gets
// back and what the layout file holds.
#include <gtest/gtest.h>

#include <QListWidget>


#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "toolbar_fixture.h"
#include "toolbars/layout_store.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

// The two lists are found by their label texts, ampersands included, in the same way as buttons
// are found by their captions.
const QString kAvailable = "A&vailable toolbar buttons:";
const QString kCurrent = "Current &toolbar buttons:";
// The section header line of the layout file. After a save, the file is expected to hold this line
// followed by one line for the saved toolbar.
const char* kSection = "[Software\\Kelvane\\Toolbars]\n";

// A list box's rows, joined with commas.
std::string rows(const Window& w, const QString& list) { return w.items(list).join(',').toStdString(); }

// Restores the toolbar in a new process and tells whether it got `ids`.
bool restoredElsewhere(const std::string& ids) {
  // The child restores only from what the layout file holds. It reports through its exit code: 0
  // means the call returned 1 and handed back exactly `ids`. `_exit` ends the child without
  // running the test framework's teardown or atexit handlers.
  const pid_t child = fork();
  if (child == 0) {
    HostToolbar host;
    _exit(KVAux_RestoreToolbar(&host.record) == 1 && host.receivedIds() == ids ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child that crashed or was killed counts as a failure, because WIFEXITED is then false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(CustomizeToolbar, EveryButtonThenCloseSavesTheToolbar) {
  ConfigFolder config;
  // The saved "101,-,103" opens as Line, Separator, Circle. Available then lists a Separator
  // first, followed by the host's other buttons in host order.
  ASSERT_TRUE(toolbars::saveLayout("Software\\Kelvane\\Toolbars", "Main", toolbars::parseLayout("101,-,103")));
  HostToolbar host;
  UiDriver ui;
  ui.expect("Customize Toolbar", [](Window& w) {
    EXPECT_EQ(rows(w, kAvailable), "Separator,Arc,Point,Spline,Text");
    EXPECT_EQ(rows(w, kCurrent), "Line,Separator,Circle");
    // No row of Current is selected when the dialog opens, so the buttons that act on a Current
    // row start disabled.
    EXPECT_FALSE(w.isEnabled("<- &Remove"));
    EXPECT_FALSE(w.isEnabled("Move &Up"));

    w.select(kCurrent, "Line");
    w.select(kAvailable, "Point");
    // Add inserts the Available selection just after the Current selection. Here Point lands after
    // Line, and it leaves Available.
    w.mnemonic("&Add ->");
    EXPECT_EQ(rows(w, kCurrent), "Line,Point,Separator,Circle");
    EXPECT_EQ(rows(w, kAvailable), "Separator,Arc,Spline,Text");

    w.select(kCurrent, "Circle");
    // Circle is the last row, so it cannot move down.
    EXPECT_FALSE(w.isEnabled("Move &Down"));
    w.press("Move &Up");
    EXPECT_EQ(rows(w, kCurrent), "Line,Point,Circle,Separator");
    w.press("Move &Down");
    EXPECT_EQ(rows(w, kCurrent), "Line,Point,Separator,Circle");

    w.select(kCurrent, "Line");
    EXPECT_FALSE(w.isEnabled("Move &Up"));
    w.press("<- &Remove");
    EXPECT_EQ(rows(w, kCurrent), "Point,Separator,Circle");
    // A removed button goes back to Available at its host-order place, after the Separator and
    // before Arc.
    EXPECT_EQ(rows(w, kAvailable), "Separator,Line,Arc,Spline,Text");

    w.select(kCurrent, "Circle");
    w.select(kAvailable, "Separator");
    w.press("&Add ->");
    EXPECT_EQ(rows(w, kCurrent), "Point,Separator,Circle,Separator");
    // Adding a Separator never takes it out of Available, so any number of separators can be
    // added.
    EXPECT_EQ(w.items(kAvailable).front(), "Separator");

    // Reset brings back the layout the dialog opened with. Defaults instead gives every host
    // button in the host's own order, which leaves only the Separator in Available.
    w.press("Re&set");
    EXPECT_EQ(rows(w, kCurrent), "Line,Separator,Circle");
    w.press("De&faults");
    EXPECT_EQ(rows(w, kCurrent), "Line,Arc,Separator,Circle,Point,Spline,Text");
    EXPECT_EQ(rows(w, kAvailable), "Separator");

    // Two moves up put Text before Point: 101,102,-,103,106,104,105.
    w.select(kCurrent, "Text");
    w.press("Move &Up");
    w.press("Move &Up");
    w.press("&Close");
  });
  // Close returns 1 and hands the host the Current rows, each one the host's own button record.
  EXPECT_EQ(KVAux_CustomizeToolbar(&host.record), 1);
  EXPECT_EQ(host.receivedIds(), "101,102,-,103,106,104,105");
  EXPECT_TRUE(host.receivedAreHostCopies());
  // The file holds only the section line and the new Main line; the earlier "101,-,103" value is
  // gone.
  EXPECT_EQ(readFile(config.layoutFile()), std::string(kSection) + "Main=101,102,-,103,106,104,105\n");
  EXPECT_TRUE(restoredElsewhere("101,102,-,103,106,104,105"));
}

TEST(CustomizeToolbar, DoubleClicksAndDrags) {
  ConfigFolder config;
  HostToolbar host;
  // One button (Line, 101) is already in the receiving list; the result is appended after it.
  host.received.push_back(host.buttons[0]);
  UiDriver ui;
  ui.expect("Customize Toolbar", [](Window& w) {
    // There is no saved layout in this fresh folder, so Current opens with the host's full list. A
    // double click on a Current row removes it, and Arc returns to Available after the Separator.
    w.doubleClick(kCurrent, "Arc");
    EXPECT_EQ(rows(w, kCurrent), "Line,Separator,Circle,Point,Spline,Text");
    EXPECT_EQ(rows(w, kAvailable), "Separator,Arc");

    // A drop row counts positions in the target list: row 0 inserts at the top.
    w.drag(kAvailable, "Arc", kCurrent, 0);
    EXPECT_EQ(rows(w, kCurrent), "Arc,Line,Separator,Circle,Point,Spline,Text");
    w.drag(kCurrent, "Text", kCurrent, 1);
    EXPECT_EQ(rows(w, kCurrent), "Arc,Text,Line,Separator,Circle,Point,Spline");
    // Row 7 is one past the last of the seven rows, so Arc moves to the end.
    w.drag(kCurrent, "Arc", kCurrent, 7);
    EXPECT_EQ(rows(w, kCurrent), "Text,Line,Separator,Circle,Point,Spline,Arc");
    // Dragging a row into Available removes it from Current.
    w.drag(kCurrent, "Line", kAvailable, 0);
    EXPECT_EQ(rows(w, kCurrent), "Text,Separator,Circle,Point,Spline,Arc");
    EXPECT_EQ(rows(w, kAvailable), "Separator,Line");
    // Row 6 is the end of the six Current rows, so a Separator is appended and Available keeps its
    // own.
    w.drag(kAvailable, "Separator", kCurrent, 6);
    EXPECT_EQ(rows(w, kAvailable), "Separator,Line");

    w.select(kCurrent, "Text");
    // A double click in Available adds the row after the Current selection, here after Text.
    w.doubleClick(kAvailable, "Line");
    EXPECT_EQ(rows(w, kCurrent), "Text,Line,Separator,Circle,Point,Spline,Arc,Separator");
    // Escape still returns 1, hands back the list after the button already there, and saves only
    // the dialog's list.
    w.key(Qt::Key_Escape);
  });
  EXPECT_EQ(KVAux_CustomizeToolbar(&host.record), 1);
  EXPECT_EQ(host.receivedIds(), "101,106,101,-,103,104,105,102,-");
  EXPECT_EQ(readFile(config.layoutFile()), std::string(kSection) + "Main=106,101,-,103,104,105,102,-\n");
}

TEST(CustomizeToolbar, CaptionAndImages) {
  // A null or empty caption gives the default title; any other caption is the window title.
  const std::pair<const char*, QString> captions[] = {
      {nullptr, "Customize Toolbar"}, {"", "Customize Toolbar"}, {"Drawing Toolbar", "Drawing Toolbar"}};
  // Image i of the strip is filled with grey level 40 * i.
  std::vector<uint32_t> pixels(6 * 16 * 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 6 * 16; ++x) pixels[y * 96 + x] = 0xFF000000u | 0x010101u * (40 * (x / 16));
  // The strip is six 16 x 16 images side by side: 96 pixels wide and 384 bytes per row.
  KVAuxBitmap strip{96, 16, 96 * 4, KVAUX_BITMAP_ARGB32, reinterpret_cast<uint8_t*>(pixels.data())};
  for (const auto& [caption, shown] : captions) {
    ConfigFolder config;
    HostToolbar host;
    host.record.caption = caption;
    host.record.images = &strip;
    // Only six images exist, so index 9 is expected to give a fully transparent icon, as the
    // separator's does.
    host.buttons[4].image = 9;  // "Point": beyond the strip
    UiDriver ui;
    ui.expect(shown, [](Window& w) {
      auto* list = qobject_cast<QListWidget*>(w.find(kCurrent));
      ASSERT_TRUE(list);
      auto centre = [list](int row) { return list->item(row)->icon().pixmap(16, 16).toImage().pixel(8, 8); };
      EXPECT_EQ(centre(1), 0xFF282828u);  // "Arc", image 1
      EXPECT_EQ(qAlpha(centre(2)), 0);    // "Separator"
      EXPECT_EQ(qAlpha(centre(4)), 0);    // "Point"
      w.key(Qt::Key_Escape);
    });
    EXPECT_EQ(KVAux_CustomizeToolbar(&host.record), 1);
    // Escape without changes, and with no saved layout, gives the host's order.
    EXPECT_EQ(host.receivedIds(), "101,102,-,103,104,105,106");
  }
}

TEST(CustomizeToolbar, NullListsShowNothing) {
  ConfigFolder config;
  UiDriver ui;
  // No dialog is expected here; each null input must be refused before one appears.
  expectNullListsRefused(KVAux_CustomizeToolbar);
}

// The host gets its toolbar even when the layout cannot be written; the
// failure is one line on standard error.
TEST(CustomizeToolbar, ReadOnlyLayoutFile) {
  ConfigFolder config;
  ASSERT_TRUE(toolbars::saveLayout("Software\\Kelvane\\Toolbars", "Main", toolbars::parseLayout("104")));
  const std::string before = readFile(config.layoutFile());
  // The layout file is made read-only so the save made on Close fails.
  ASSERT_EQ(chmod(config.layoutFile().c_str(), 0444), 0);
  HostToolbar host;
  UiDriver ui;
  ui.expect("Customize Toolbar", [](Window& w) {
    w.press("De&faults");
    w.press("&Close");
  });
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(KVAux_CustomizeToolbar(&host.record), 1);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(host.receivedIds(), "101,102,-,103,104,105,106");
  // The failed save leaves the file's earlier "104" layout untouched.
  EXPECT_EQ(readFile(config.layoutFile()), before);
  const std::string line = "kvaux: could not save the toolbar layout in " + config.layoutFile() + "\n";
  EXPECT_NE(errors.find(line), std::string::npos) << errors;
  // With the line already found, equal first and last positions of "kvaux:" mean exactly one
  // message was written.
  EXPECT_EQ(errors.find("kvaux:"), errors.rfind("kvaux:")) << errors;
}

}  // namespace
}  // namespace kvaux::test
