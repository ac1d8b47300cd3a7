/*
 * Shows the library's message box on Qt's QMessageBox, driven by Windows-style type flags that
 * pack a button set, an icon and a default button into one unsigned, and returns IDOK, IDCANCEL
 * and the like. messageBox takes its title from decoratedType and titleForType and passes on to
 * messageBoxTitled. messageBoxTitled adds a missing icon, turns the button set into QMessageBox
 * buttons and runs the box application-modal. It then maps the clicked button back through the
 * same spec list. HelpContextScope sets the module's help context while the box is up.
 */
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

#include "frame/module_state.h"
#include "frame/strings.h"
#include "platform/ui/ids.h"

namespace kvaux::ui {
namespace {

// One button of a set: the Qt button to add and the result code it stands for.
struct ButtonSpec {
  QMessageBox::StandardButton button;
  int result;
};

// The list order is the order the default-button index counts in; an unknown button set falls back
// to a lone OK.
std::vector<ButtonSpec> buttonsFor(unsigned type) {
  using B = QMessageBox;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{B::Ok, IDOK}, {B::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE: return {{B::Abort, IDABORT}, {B::Retry, IDRETRY}, {B::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{B::Yes, IDYES}, {B::No, IDNO}, {B::Cancel, IDCANCEL}};
    case MB_YESNO: return {{B::Yes, IDYES}, {B::No, IDNO}};
    case MB_RETRYCANCEL: return {{B::Retry, IDRETRY}, {B::Cancel, IDCANCEL}};
    default: return {{B::Ok, IDOK}};
  }
}

QMessageBox::Icon iconFor(unsigned type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// Puts the help context of the box in place for its lifetime.
class HelpContextScope {
 public:
  // The current context is saved before any change, and the destructor always restores it; a zero
  // helpId leaves it as it is, while helpId 5 makes it 0x30005.
  explicit HelpContextScope(unsigned helpId) : state_(libraryModuleState()), saved_(state_.helpContext) {
    if (helpId) state_.helpContext = helpId + 0x30000;
  }
  ~HelpContextScope() { state_.helpContext = saved_; }

 private:
  ModuleState& state_;
  uint32_t saved_;
};

}  // namespace

unsigned decoratedType(unsigned type) {
  // A type that already names an icon is kept as it is; a bare Yes/No gains the exclamation icon,
  // and unknown button sets stay undecorated.
  if (type & MB_ICONMASK) return type;
  switch (type & MB_TYPEMASK) {
    case MB_OK:
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_YESNO: return type | MB_ICONEXCLAMATION;
    case MB_ABORTRETRYIGNORE:
    case MB_RETRYCANCEL: return type | MB_ICONSTOP;
    default: return type;
  }
}

QString titleForType(unsigned decorated) {
  // The question and information icons fall to the default title.
  switch (decorated & MB_ICONMASK) {
    case MB_ICONSTOP: return loadString(str::kTitleStopError);
    case MB_ICONEXCLAMATION: return loadString(str::kTitleWarning);
    default: return loadString(str::kTitleKelvane);
  }
}

int messageBox(const QString& text, unsigned type, unsigned helpId) {
  return messageBoxTitled(titleForType(decoratedType(type)), text, type, helpId);
}

int messageBoxTitled(const QString& title, const QString& text, unsigned type, unsigned helpId) {
  const unsigned decorated = decoratedType(type);
  HelpContextScope help(helpId);
  // Application-modal over the active window: every other window of the
  // library, modeless ones included, is disabled while the box is up.
  QMessageBox box(iconFor(decorated), title, text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("kvauxMessageBox"));
  box.setWindowModality(Qt::ApplicationModal);
  const auto specs = buttonsFor(decorated);
  std::vector<QPushButton*> buttons;
  for (const ButtonSpec& s : specs) buttons.push_back(box.addButton(s.button));
  // The default-button bits start at bit 8, so 0x100 gives index 1, the No of a Yes/No box; an
  // index past the set leaves Qt's own default.
  const size_t defaultIndex = (decorated & MB_DEFMASK) >> 8;
  if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex]);
  box.exec();
  // Result by position: the clicked button's index in `buttons` is its index in `specs`.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return specs[i].result;
  // Closed without a button: the box's escape answer.
  return (decorated & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}

int messageBoxId(int stringId, unsigned type) {
  // The string id doubles as the help id, so the help context becomes the id plus 0x30000.
  return messageBox(loadString(stringId), type, static_cast<unsigned>(stringId));
}

}  // namespace kvaux::ui
