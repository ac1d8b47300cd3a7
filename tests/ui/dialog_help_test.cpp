// Context help: the Help button and F1 show the dialog's topic; context-help
// mode and a click on a control show that control's topic once.
#include <gtest/gtest.h>

#include <QTest>
#include <QWhatsThis>

#include "frame/app.h"
#include "sample_dialog.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

// Fixture that swaps in its own help viewer for each test, so every topic a dialog asks to show is
// appended to `shown` and its help file to `files` at the same index; TearDown puts the replaced
// viewer back so later tests see the process-wide viewer unchanged.
class DialogHelp : public ::testing::Test {
 protected:
  void SetUp() override {
    // setHelpViewer returns the viewer it replaces, which is kept in previous_ for TearDown.
    previous_ = ui::setHelpViewer([this](const std::string& file, const std::string& topic) {
      shown.push_back(topic);
      files.push_back(file);
    });
  }
  void TearDown() override { ui::setHelpViewer(previous_); }

  std::vector<std::string> shown;
  std::vector<std::string> files;
  SampleValues v;
  UiDriver ui;

 private:
  ui::HelpViewer previous_;
};

// The Help button and F1 each show the dialog's own topic, so the same topic is recorded twice;
// the file passed along is the application's help file.
TEST_F(DialogHelp, HelpButtonAndF1ShowTheDialogTopic) {
  // The script is registered before runModal, which blocks until the script presses Cancel once
  // the "Sample" window appears.
  ui.expect("Sample", [](Window& w) {
    w.press("Help");
    w.key(Qt::Key_F1);
    w.press("Cancel");
  });
  SampleDialog d(v);
  d.runModal();
  EXPECT_EQ(shown, (std::vector<std::string>{"kvaux-_dialogboxes_hidd_sample.htm",
                                             "kvaux-_dialogboxes_hidd_sample.htm"}));
  EXPECT_EQ(files.front(), theApp().helpFilePath);
}

TEST_F(DialogHelp, ContextHelpShowsTheControlTopicOnce) {
  ui.expect("Sample", [](Window& w) {
    // kMajor has its own topic, IDCANCEL takes the shared button topic and kMinor has none, so it
    // falls back to the dialog topic; with the final F1 that gives the four expected entries in
    // order.
    for (int id : {int(kMajor), ui::IDCANCEL, int(kMinor)}) {
      w.key(Qt::Key_F1, Qt::ShiftModifier);
      EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
      QWidget* control = w.find(id);
      QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
      EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
      // After the click the mode is over and nothing is left pending, so each control's topic is
      // shown once.
      EXPECT_FALSE(ui::contextHelpPending());
    }
    w.key(Qt::Key_F1);
    w.press("Cancel");
  });
  SampleDialog d(v);
  d.runModal();
  EXPECT_EQ(shown, (std::vector<std::string>{"kvaux-_popupsj_r_hidc_major.htm",
                                             "kvaux-_popupsa_i_hidc_cancel_button.htm",
                                             "kvaux-_dialogboxes_hidd_sample.htm",
                                             "kvaux-_dialogboxes_hidd_sample.htm"}));
}

// The OK, Cancel and Help IDs get shared topics whatever table is given; 1001 is in the table and
// returns its own topic; 1002 is not listed and falls back to the dialog topic "dialog.htm".
TEST(HelpTopics, SharedTopicsTableAndFallback) {
  const ui::HelpTopics topics{"dialog.htm", {{1001, "field.htm"}}};
  EXPECT_EQ(ui::topicForControl(topics, ui::IDOK), "kvaux-_popupsj_r_hidc_ok_button.htm");
  EXPECT_EQ(ui::topicForControl(topics, ui::IDCANCEL), "kvaux-_popupsa_i_hidc_cancel_button.htm");
  EXPECT_EQ(ui::topicForControl(topics, ui::IDHELP), "kvaux-_popupsa_i_hidc_help_button.htm");
  EXPECT_EQ(ui::topicForControl(topics, 1001), "field.htm");
  EXPECT_EQ(ui::topicForControl(topics, 1002), "dialog.htm");
}

}  // namespace
}  // namespace kvaux::test
