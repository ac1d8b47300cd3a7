// Every label of the option pages has a mnemonic, and Alt with its letter
// reaches the field it names (letters a page uses twice take turns).
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include "options/options_dlg.h"
#include "options/options_state.h"
#include "options_fixture.h"

namespace kvaux::test {
namespace {

using Mnemonics = OptionsTest;

// A record every page shown here accepts as it is, so moving between its
// fields raises no message.
std::unique_ptr<OptionsRecord> acceptedRecord(std::unique_ptr<OptionsRecord> r) {
  char path[sizeof r->settingsPath];
  std::memcpy(path, r->settingsPath, sizeof path);
  std::memset(r.get(), 0, sizeof *r);
  std::memcpy(r->settingsPath, path, sizeof path);
  OptionsDisplaySystem& d = r->displaySystem;
  d.popupTime = 0.5;
  d.viewRotationSteps = d.maxViewRotationSteps = 15;
  d.pointSize = d.selectionProximity = 1;
  d.highlightTime = 0.1;
  d.keyboardRotation = 5;
  d.zoomFactor = 1.1;
  d.decimals = 4;
  d.viewIndicatorFactor = 0.05;
  r->tolerances = {0.001f, 0.00005, 0.1};
  return validRecord(std::move(r));
}

QChar mnemonicOf(const QString& text) {
  const qsizetype amp = text.indexOf(QLatin1Char('&'));
  return amp < 0 || amp + 1 >= text.size() ? QChar() : text[amp + 1].toUpper();
}

// The widgets of the shown page that name a control: labels with a buddy,
// check boxes and radio buttons.
struct Named {
  QString text;
  QWidget* target;
  bool button;
};
QList<Named> namedControls(QWidget* page) {
  QList<Named> out;
  for (QLabel* l : page->findChildren<QLabel*>())
    if (l->isVisible() && l->buddy()) out.append({l->text(), l->buddy(), false});
  for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
    if (b->isVisible() && !qobject_cast<QPushButton*>(b)) out.append({b->text(), b, true});
  return out;
}

TEST_F(Mnemonics, EveryLabelOfThePagesReachesItsField) {
  const char* const pages[] = {"System/Startup",   "System/Memory",       "System/Tolerances",
                               "System/Input Device", "System/Paths",     "Display/System",
                               "Display/Snap And Grid", "Create/Chamfer", "Create/Surfaces/Fillet"};
  for (const char* page : pages) {
    options::state().lastPage = -1;
    ui.expect("System > Startup", [page](Window& w) {
      w.selectTree(page);
      QWidget* area = w.find(options::COptionsDlg::kPageArea);
      for (const Named& n : namedControls(area)) {
        const QChar letter = mnemonicOf(n.text);
        EXPECT_FALSE(letter.isNull()) << page << ": \"" << n.text.toStdString() << "\" has no mnemonic";
        EXPECT_NE(letter, QChar(u'R')) << page << ": \"" << n.text.toStdString() << "\" takes Reset Defaults' letter";
        if (letter.isNull() || n.button || !n.target->isEnabled()) continue;
        // Letters used twice move the focus from one to the next.
        int sharing = 0;
        for (const Named& other : namedControls(area)) sharing += mnemonicOf(other.text) == letter;
        QWidget* target = n.target->focusProxy() ? n.target->focusProxy() : n.target;
        bool reached = false;
        for (int press = 0; press < sharing && !reached; ++press) {
          w.mnemonic(n.text);
          reached = w.focus() == target || target->isAncestorOf(w.focus());
        }
        EXPECT_TRUE(reached) << page << ": " << n.text.toStdString();
      }
      w.press("Cancel");
    });
    KVAux_GetOptions(acceptedRecord(patternRecord()).get());
  }
}

}  // namespace
}  // namespace kvaux::test
