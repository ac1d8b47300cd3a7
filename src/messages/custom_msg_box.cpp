/*
 * A modal box with an icon, a read-only text body and three buttons, built on ui::Dialog with
 * absolutely placed children. The public class only forwards its setters into a private Dialog.
 * That Dialog sizes everything once at init, through fitBodySize and layOutCustomBox. The ending
 * is kept in result_: the buttons set it through end(), Escape or Ctrl+Break set it through a key
 * filter, and onCancel fills in kClosed only when nothing set it before.
 */
#include "messages/custom_msg_box.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

#include "messages/custom_box_layout.h"
#include "platform/ui/control_id.h"
#include "platform/ui/dialog.h"
#include "platform/ui/pickers.h"

namespace kvaux::messages {
namespace {

// Control ids for the icon and the body; the button ids are public in the header.
constexpr int kIconId = 3941;
constexpr int kBodyId = 3942;
constexpr int kButtonGap = 10;

ui::Dialog::Options boxOptions() {
  ui::Dialog::Options o;
  o.buttons = ui::Dialog::Buttons::None;
  o.raisePriority = false;
  return o;
}

int screenWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}

}  // namespace

// Setters on the public class only store values in the public fields here; layOut reads them when
// the window initialises.
class CCustomMsgBox::Dialog : public ui::Dialog {
 public:
  Dialog(const QString& caption, const Labels& labels)
      : ui::Dialog(caption, boxOptions()), pane_(new QWidget), icon_(new QLabel(pane_)), body_(new QTextEdit(pane_)) {
    ui::setControlId(icon_, kIconId);
    ui::setControlId(body_, kBodyId);
    body_->setReadOnly(true);
    body_->setFrameShape(QFrame::NoFrame);
    body_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body_->viewport()->setBackgroundRole(QPalette::Window);
    body_->viewport()->setAutoFillBackground(true);
    const std::pair<int, QString> buttons[] = {{kBrowseId, labels.browse}, {kSecondId, labels.second},
                                               {kThirdId, labels.third}};
    for (int i = 0; i < 3; ++i) {
      buttons_[i] = new QPushButton(buttons[i].second, pane_);
      ui::setControlId(buttons_[i], buttons[i].first);
    }
    // window() is the connection context, so the connections go away with the window.
    QObject::connect(buttons_[0], &QPushButton::clicked, window(), [this] { browse(); });
    QObject::connect(buttons_[1], &QPushButton::clicked, window(), [this] { end(kSecond); });
    QObject::connect(buttons_[2], &QPushButton::clicked, window(), [this] { end(kThird); });
    custom(ui::IDSTATIC, {}, pane_);
    // Zero margins make the pane's fixed size from layOut the client size.
    window()->layout()->setContentsMargins(0, 0, 0, 0);
    window()->installEventFilter(&keys_);
    // Sizing waits for init, so text and icon set after construction are already in place.
    onInit([this] { layOut(); });
  }

  ~Dialog() override { window()->removeEventFilter(&keys_); }

  int run(uintptr_t parentWindow) {
    // Reset for each run; onCancel relies on kNotRun to tell a plain close from one that Escape or
    // Ctrl+Break already recorded.
    result_ = kNotRun;
    runModal(parentWindow);
    return result_;
  }

  // OK requests from the base dialog are ignored; the box ends only through end() or onCancel().
  void onOk() override {}
  // Closing the window, unless Escape or Ctrl+Break already said how.
  void onCancel() override {
    if (result_ == kNotRun) result_ = kClosed;
    endDialog(ui::IDCANCEL);
  }

  QString text;
  QString browseStart;
  std::function<bool(const QString&)> pickCheck;
  QIcon icon;
  QSize iconSize;
  QSize requested{0, 0};
  int result_ = kNotRun;

 private:
  class Keys : public QObject {
   public:
    explicit Keys(Dialog& owner) : owner_(owner) {}
    // Escape records kEscape but returns false, so the key still reaches the window; if the window
    // then cancels, onCancel keeps kEscape. Ctrl+Pause or Ctrl+Cancel ends the box at once and is
    // consumed.
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() != QEvent::KeyPress) return false;
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape) {
        owner_.result_ = kEscape;
      } else if ((key->key() == Qt::Key_Pause || key->key() == Qt::Key_Cancel) &&
                 (key->modifiers() & Qt::ControlModifier)) {
        owner_.result_ = kClosed;
        owner_.onCancel();
        return true;
      }
      return false;
    }

   private:
    Dialog& owner_;
  };

  void end(int code) {
    result_ = code;
    endDialog(ui::IDOK);
  }

  void browse() {
    const std::optional<QString> path = ui::pickOpenFile(QStringLiteral("File -> Open"),
                                                         QStringLiteral("All Files (*.*)|*.*||"), browseStart);
    // A cancelled picker, or a path the check refuses, leaves the box open and the text unchanged.
    if (!path || (pickCheck && !pickCheck(*path))) return;
    text = *path;
    end(kPicked);
  }

  // Measures on a throwaway document with the body's font and margin, so probing never touches the
  // visible field; ceil rounds a fractional height up.
  int textHeightAt(int width) const {
    QTextDocument probe;
    probe.setDefaultFont(body_->font());
    probe.setDocumentMargin(body_->document()->documentMargin());
    probe.setPlainText(text);
    probe.setTextWidth(width);
    return static_cast<int>(std::ceil(probe.size().height()));
  }

  void layOut() {
    // Without an icon from setIcon, the style's warning icon is used at the style's message-box
    // icon size.
    if (icon.isNull()) {
      const int side = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
      icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
      iconSize = QSize(side, side);
    }
    icon_->setPixmap(icon.pixmap(iconSize));
    body_->setPlainText(text);
    requested = fitBodySize([this](int width) { return textHeightAt(width); }, screenWidth());

    // All three buttons share one size: at least 75x23, grown to the largest size hint.
    QSize buttonSize(75, 23);
    for (QPushButton* b : buttons_) buttonSize = buttonSize.expandedTo(b->sizeHint());
    const CustomBoxGeometry g = layOutCustomBox(requested, iconSize, buttonSize, kButtonGap);
    icon_->setGeometry(g.icon);
    body_->setGeometry(g.body);
    for (int i = 0; i < 3; ++i) buttons_[i]->setGeometry(QRect(g.buttons[i], buttonSize));
    pane_->setFixedSize(g.client);
    // Fits the window around the pane's fixed size.
    window()->adjustSize();
  }

  QWidget* pane_;
  QLabel* icon_;
  QTextEdit* body_;
  QPushButton* buttons_[3];
  // Declared last because it needs *this; the constructor installs it as an event filter and the
  // destructor removes it.
  Keys keys_{*this};
};

CCustomMsgBox::CCustomMsgBox(const QString& caption, const Labels& labels)
    : dialog_(std::make_unique<Dialog>(caption, labels)) {}

CCustomMsgBox::~CCustomMsgBox() = default;

void CCustomMsgBox::setText(const QString& text) { dialog_->text = text; }

void CCustomMsgBox::setIcon(const QIcon& icon, QSize size) {
  dialog_->icon = icon;
  dialog_->iconSize = size;
}

void CCustomMsgBox::setBrowseStart(const QString& start) { dialog_->browseStart = start; }

void CCustomMsgBox::setPickCheck(std::function<bool(const QString&)> check) {
  dialog_->pickCheck = std::move(check);
}

int CCustomMsgBox::run(uintptr_t parentWindow) { return dialog_->run(parentWindow); }

int CCustomMsgBox::result() const { return dialog_->result_; }

const QString& CCustomMsgBox::text() const { return dialog_->text; }

// Only set once layOut has run; it stays 0x0 before the first run.
QSize CCustomMsgBox::requestedTextSize() const { return dialog_->requested; }

}  // namespace kvaux::messages
