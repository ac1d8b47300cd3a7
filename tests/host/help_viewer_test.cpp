// The library's help window over the sample help file compiled from help/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "frame/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/help.h"
#include "platform/ui/help_viewer.h"
#include "ui_driver.h"

namespace kvaux::ui {
namespace {

// KVAUX_SAMPLE_HELP is given by the build as a macro, and each test here reads that one compiled
// file.
const std::string kHelpFile = KVAUX_SAMPLE_HELP;
const std::string kOkTopic = "kvaux-_popupsj_r_hidc_ok_button.htm";

// Looks for a visible top-level widget named kvauxHelpWindow and returns null otherwise, so a
// closed viewer counts the same as one that never opened.
QWidget* helpWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("kvauxHelpWindow") && w->isVisible()) return w;
  return nullptr;
}

// The viewer's text browser, or null when no help window is shown; links and resources are driven
// through it.
QTextBrowser* helpBrowser() {
  QWidget* w = helpWindow();
  return w ? w->findChild<QTextBrowser*>() : nullptr;
}

class HelpViewerTest : public ::testing::Test {
 protected:
  // Closing the viewer after each test keeps AMissingTopicOrFileShowsNothing from finding a window
  // left open by an earlier test.
  void TearDown() override {
    if (QWidget* w = helpWindow()) w->close();
  }
};

TEST_F(HelpViewerTest, ShowsATopicWithItsImageAndFollowsItsLink) {
  ASSERT_TRUE(openHelpTopic(kHelpFile, kOkTopic));
  QTextBrowser* browser = helpBrowser();
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(helpWindow()->windowTitle(), "OK button");
  EXPECT_TRUE(browser->toPlainText().contains("Accepts what the dialog shows"));
  // The image is fetched through the browser's own resource lookup, so the 32 by 32 check covers
  // how the viewer resolves a name given in the topic.
  const QVariant image = browser->loadResource(QTextDocument::ImageResource, QUrl("kvaux_help.png"));
  EXPECT_EQ(QImage::fromData(image.toByteArray()).size(), QSize(32, 32));

  browser->setFocus();
  // Tab moves focus to the topic's link and Return follows it, which must load /index.htm.
  QTest::keyClick(browser, Qt::Key_Tab);
  QTest::keyClick(browser, Qt::Key_Return);
  EXPECT_EQ(browser->source().path(), "/index.htm");
  EXPECT_TRUE(browser->toPlainText().contains("help topics"));
}

TEST_F(HelpViewerTest, AMissingTopicOrFileShowsNothing) {
  // An unknown topic, an absent file and an empty topic name each make openHelpTopic return false
  // and leave no window behind.
  EXPECT_FALSE(openHelpTopic(kHelpFile, "kvaux-_dialogboxes_hidd_no_such_dialog.htm"));
  EXPECT_FALSE(openHelpTopic("/no/such/folder/KELVANE.chm", kOkTopic));
  EXPECT_FALSE(openHelpTopic(kHelpFile, ""));
  EXPECT_EQ(helpWindow(), nullptr);
}

TEST_F(HelpViewerTest, F1InADialogOpensItsTopicThroughTheLibrarysViewer) {
  const std::string previous = theApp().helpFilePath;
  // The dialog's F1 reads the help file from theApp().helpFilePath, so the test sets it here and
  // puts the old value back at the end.
  theApp().helpFilePath = kHelpFile;
  int value = 1;
  Dialog dialog("Counter");
  dialog.integer(1001, "&Count:", value, {1, 10});
  dialog.setHelp({kOkTopic, {}});
  test::UiDriver ui;
  ui.expect("Counter", [](test::Window& w) {
    w.key(Qt::Key_F1);
    QWidget* help = helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "OK button");
    // The viewer is closed before Cancel is pressed, so the dialog's modal run ends with IDCANCEL.
    help->close();
    w.press("Cancel");
  });
  EXPECT_EQ(dialog.runModal(), IDCANCEL);
  theApp().helpFilePath = previous;
}

}  // namespace
}  // namespace kvaux::ui
