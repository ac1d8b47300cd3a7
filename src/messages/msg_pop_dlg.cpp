/*
 * Builds the pop message: a buttonless dialog whose one label wraps its text inside a growing
 * pane. Enter arrives in two ways: through an event filter for Qt key presses on the window, and
 * through handleEnter for the host's own key symbols. Both go to onOk, which closes the window the
 * way Escape does through onCancel. Closing ends the dialog with cancel and then runs the closed
 * callback, if one was set.
 */
#include "messages/msg_pop_dlg.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>

#include "frame/strings.h"
#include "messages/grow_pane.h"
#include "messages/library_icon.h"
#include "messages/message_window.h"
#include "platform/ui/control_id.h"

namespace kvaux::messages {
namespace {

constexpr uint32_t kXkReturn = 0xff0d, kXkKpEnter = 0xff8d;

ui::Dialog::Options popOptions() {
  ui::Dialog::Options o;
  o.buttons = ui::Dialog::Buttons::None;
  o.contextHelp = false;
  o.raisePriority = false;
  return o;
}

}  // namespace

// Enter has no default button to press in this window: it closes it.
class CMsgPopDlg::EnterFilter : public QObject {
 public:
  explicit EnterFilter(CMsgPopDlg& owner) : owner_(owner) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // Returning true consumes the key, so the window does not handle it again after closing.
    owner_.onOk();
    return true;
  }

 private:
  CMsgPopDlg& owner_;
};

CMsgPopDlg::CMsgPopDlg(const QString& text)
    : ui::Dialog(loadString(str::kTitleKelvane), popOptions()), text_(new QLabel(text)), filter_(new EnterFilter(*this)) {
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ui::setControlId(text_, kBodyFieldId);
  custom(ui::IDSTATIC, {}, new GrowPane(text_, nullptr, QSize(260, 60), {}));
  window()->setWindowIcon(libraryIcon());
  window()->installEventFilter(filter_);
}

CMsgPopDlg::~CMsgPopDlg() {
  // The filter is removed before it is freed, so the window never calls a deleted filter.
  window()->removeEventFilter(filter_);
  delete filter_;
}

void CMsgPopDlg::setText(const QString& text) { text_->setText(text); }

QString CMsgPopDlg::text() const { return text_->text(); }

bool CMsgPopDlg::handleEnter(uint32_t keysym) {
  if (keysym != kXkReturn && keysym != kXkKpEnter) return false;
  onOk();
  return true;
}

void CMsgPopDlg::onOk() { onCancel(); }

void CMsgPopDlg::onCancel() {
  endDialog(ui::IDCANCEL);
  if (closed_) closed_();
}

}  // namespace kvaux::messages
