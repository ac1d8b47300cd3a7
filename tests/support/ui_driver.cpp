#include "ui_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "platform/ui/control_id.h"
#include "platform/ui/widget_parts.h"

namespace kvaux::test {
namespace {

using ui::lineEditOf;

QString plain(QString text) {
  text.remove(QLatin1Char('&'));
  return text.trimmed();
}

bool sameText(const QString& shown, const QString& wanted) {
  return shown == wanted || plain(shown) == plain(wanted);
}

// Exact texts first, then texts compared without their '&', so that
// "&Limit" and "Li&mit" name different controls when both exist.
QWidget* findByText(QWidget* window, const QString& text, bool exact) {
  auto same = [&](const QString& shown) { return exact ? shown == text : sameText(shown, text); };
  for (QLabel* l : window->findChildren<QLabel*>())
    if (l->isVisibleTo(window) && l->buddy() && same(l->text())) return l->buddy();
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (same(b->text())) return b;
  for (QGroupBox* g : window->findChildren<QGroupBox*>())
    if (same(g->title())) return g;
  for (QLabel* l : window->findChildren<QLabel*>())
    if (same(l->text())) return l->buddy() ? l->buddy() : l;
  return nullptr;
}

QWidget* findByText(QWidget* window, const QString& text) {
  if (QWidget* w = findByText(window, text, true)) return w;
  return findByText(window, text, false);
}

QWidget* findById(QWidget* window, int id) {
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->property("kvauxControlId").isValid() && ui::controlId(w) == id) return w;
  return nullptr;
}

// Check boxes and radio buttons react to clicks on their box and text only.
QString shownText(QWidget* w) {
  if (!w) return {};
  if (QLineEdit* e = lineEditOf(w)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  return {};
}

void clickCenter(QWidget* w) {
  QPoint at = w->rect().center();
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) at.setX(w->height() / 2);
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
}

// Lets queued work (focus-leave re-rendering, deferred updates) run.
void pump() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace

// ---- Window ----------------------------------------------------------------

QString Window::caption() const { return window_ ? window_->windowTitle() : QString(); }
bool Window::isOpen() const { return window_ && window_->isVisible(); }

QWidget* Window::find(const QString& text) const {
  QWidget* w = window_ ? findByText(window_, text) : nullptr;
  if (!w) ADD_FAILURE() << "no control \"" << text.toStdString() << "\" in \"" << caption().toStdString() << "\"";
  return w;
}

QWidget* Window::find(int controlId) const {
  QWidget* w = window_ ? findById(window_, controlId) : nullptr;
  if (!w) ADD_FAILURE() << "no control " << controlId << " in \"" << caption().toStdString() << "\"";
  return w;
}

bool Window::has(const QString& text) const { return window_ && findByText(window_, text); }

void Window::type(const QString& label, const QString& text) { typeInto(find(label), text); }

void Window::type(int controlId, const QString& text) { typeInto(find(controlId), text); }

void Window::typeInto(QWidget* w, const QString& text) {
  if (!w) return;
  if (!w->isEnabled() || !w->isVisible()) {
    ADD_FAILURE() << "cannot type into a disabled or hidden field";
    return;
  }
  clickCenter(w);
  QWidget* target = focus();
  if (!target || (target != w && !w->isAncestorOf(target))) {
    ADD_FAILURE() << "the field did not take the focus";
    return;
  }
  QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty())
    QTest::keyClick(target, Qt::Key_Delete);
  else
    QTest::keyClicks(target, text);
  pump();
}

void Window::key(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = focus() ? focus() : window_.data();
  if (!target) return;
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  pump();
}

void Window::keys(const QString& text) {
  QWidget* target = focus() ? focus() : window_.data();
  if (!target) return;
  QTest::keyClicks(target, text);
  pump();
}

void Window::keyDown(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = focus() ? focus() : window_.data();
  if (!target) return;
  QTest::keyPress(target, static_cast<Qt::Key>(key), modifiers);
  pump();
}

void Window::keyUp(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = focus() ? focus() : window_.data();
  if (!target) return;
  QTest::keyRelease(target, static_cast<Qt::Key>(key), modifiers);
  pump();
}

void Window::click(const QString& label, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  if (QWidget* w = find(label)) {
    activate();
    QTest::mouseClick(w, button, modifiers, w->rect().center());
    pump();
  }
}

void Window::wheel(const QString& label, int delta, Qt::KeyboardModifiers modifiers, bool horizontal) {
  QWidget* w = find(label);
  if (!w) return;
  const QPoint at = w->rect().center();
  const QPoint angle = horizontal ? QPoint(delta, 0) : QPoint(0, delta);
  QWheelEvent event(at, w->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &event);
  pump();
}

void Window::clickRow(const QString& label, int row, int column) {
  QWidget* w = find(label);
  auto* view = qobject_cast<QAbstractItemView*>(w);
  if (!view) {
    ADD_FAILURE() << "\"" << label.toStdString() << "\" is not a list";
    return;
  }
  const QModelIndex index = view->model()->index(row, column);
  if (!index.isValid()) {
    ADD_FAILURE() << "\"" << label.toStdString() << "\" has no row " << row;
    return;
  }
  view->scrollTo(index);
  activate();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
  pump();
}

void Window::activate() {
  // A click on a window activates it, as the window manager does after a
  // window it opened has closed.
  if (window_ && !window_->isActiveWindow()) {
    window_->activateWindow();
    pump();
  }
}

QStringList Window::rows(const QString& label) const {
  QStringList out;
  QWidget* w = find(label);
  if (auto* box = qobject_cast<QComboBox*>(w)) {
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
    for (int i = 0; i < view->model()->rowCount(); ++i) out << view->model()->index(i, 0).data().toString();
  }
  return out;
}

void Window::mnemonic(const QString& label) {
  const qsizetype amp = label.indexOf(QLatin1Char('&'));
  if (amp < 0 || amp + 1 >= label.size()) {
    ADD_FAILURE() << "\"" << label.toStdString() << "\" has no mnemonic";
    return;
  }
  const QChar letter = label[amp + 1].toUpper();
  QWidget* target = focus() ? focus() : window_.data();
  QTest::keyClick(target, static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier);
  // A button's mnemonic clicks it after its pressed look has shown.
  if (qobject_cast<QAbstractButton*>(findByText(window_, label)))
    QTest::qWait(150);
  else
    pump();
}

void Window::press(const QString& text) {
  // Tabs of a property sheet are pressed like buttons.
  for (QTabBar* bar : window_ ? window_->findChildren<QTabBar*>() : QList<QTabBar*>()) {
    for (int i = 0; i < bar->count(); ++i) {
      if (!sameText(bar->tabText(i), text)) continue;
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
      pump();
      return;
    }
  }
  QWidget* w = find(text);
  if (!w) return;
  if (!w->isEnabled()) {
    ADD_FAILURE() << "\"" << text.toStdString() << "\" is disabled";
    return;
  }
  clickCenter(w);
  pump();
}

void Window::press(int controlId) {
  if (QWidget* w = find(controlId)) {
    clickCenter(w);
    pump();
  }
}

void Window::choose(const QString& label, const QString& choice) {
  auto* box = qobject_cast<QComboBox*>(find(label));
  if (!box) return;
  const int index = box->findText(choice);
  if (index < 0) {
    ADD_FAILURE() << "no choice \"" << choice.toStdString() << "\" in \"" << label.toStdString() << "\"";
    return;
  }
  box->setFocus(Qt::MouseFocusReason);
  // Walk with the arrow keys as a person would with the list closed.
  if (box->currentIndex() < 0) QTest::keyClick(box, Qt::Key_Home);
  const int from = std::max(0, box->currentIndex());
  for (int i = from; i < index; ++i) QTest::keyClick(box, Qt::Key_Down);
  for (int i = from; i > index; --i) QTest::keyClick(box, Qt::Key_Up);
  pump();
}

void Window::clickRow(const QString& label, int row) {
  auto* view = qobject_cast<QAbstractItemView*>(find(label));
  if (!view) return;
  const QModelIndex index = view->model()->index(row, 0);
  if (!index.isValid()) {
    ADD_FAILURE() << "no row " << row << " in \"" << label.toStdString() << "\"";
    return;
  }
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
  pump();
}

QString Window::text(const QString& label) const { return shownText(find(label)); }

QString Window::text(int controlId) const { return shownText(find(controlId)); }

bool Window::isEnabled(const QString& text) const {
  QWidget* w = find(text);
  return w && w->isEnabled();
}

bool Window::isVisible(const QString& text) const {
  QWidget* w = window_ ? findByText(window_, text) : nullptr;
  return w && w->isVisibleTo(window_);
}

bool Window::isChecked(const QString& text) const {
  auto* b = qobject_cast<QAbstractButton*>(find(text));
  return b && b->isChecked();
}

QWidget* Window::focus() const {
  QWidget* f = QApplication::focusWidget();
  return f && window_ && (f == window_ || window_->isAncestorOf(f)) ? f : nullptr;
}

QStringList Window::texts() const {
  QStringList out;
  if (!window_) return out;
  for (QWidget* w : window_->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window_)) continue;
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) out << l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) out << b->text();
  }
  return out;
}

// ---- Driver ----------------------------------------------------------------

struct UiDriver::Expectation {
  QString caption;
  QString text;  // message boxes only
  bool message = false;
  QString answer;
  Script script;
};

class UiDriver::Watcher : public QObject {
 public:
  std::deque<Expectation> pending;

  Watcher() { qApp->installEventFilter(this); }
  ~Watcher() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* w = qobject_cast<QWidget*>(watched);
      if (w && w->isWindow() && qobject_cast<QDialog*>(w)) {
        QPointer<QWidget> guard(w);
        QMetaObject::invokeMethod(this, [this, guard] { if (guard && guard->isVisible()) handle(guard); },
                                  Qt::QueuedConnection);
      }
    }
    return false;
  }

  void handle(QWidget* w) {
    w->activateWindow();
    QCoreApplication::processEvents();
    auto* box = qobject_cast<QMessageBox*>(w);
    for (auto it = pending.begin(); it != pending.end(); ++it) {
      if (it->message && !box) continue;
      if (!sameText(w->windowTitle(), it->caption)) continue;
      if (it->message && box->text() != it->text) continue;
      Expectation e = std::move(*it);
      pending.erase(it);
      if (e.message)
        answer(box, e.answer);
      else
        run(w, e.script);
      return;
    }
    ADD_FAILURE() << "unexpected window \"" << w->windowTitle().toStdString() << "\""
                  << (box ? " saying \"" + box->text().toStdString() + "\"" : std::string());
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
  }

  static void answer(QMessageBox* box, const QString& text) {
    QAbstractButton* button = box->defaultButton();
    if (!text.isEmpty()) {
      button = nullptr;
      for (QAbstractButton* b : box->buttons())
        if (sameText(b->text(), text)) button = b;
    }
    if (!button && !box->buttons().isEmpty()) button = box->buttons().first();
    if (!button) {
      ADD_FAILURE() << "message box has no button \"" << text.toStdString() << "\"";
      box->reject();
      return;
    }
    clickCenter(button);
  }

  static void run(QWidget* w, const Script& script) {
    Window window(w);
    script(window);
    pump();
    if (window.isOpen() && qobject_cast<QDialog*>(w)->isModal()) {
      ADD_FAILURE() << "the script left \"" << window.caption().toStdString() << "\" open";
      qobject_cast<QDialog*>(w)->reject();
    }
  }
};

UiDriver::UiDriver() : watcher_(std::make_unique<Watcher>()) {}

UiDriver::~UiDriver() {
  settle();
  for (const Expectation& e : watcher_->pending)
    ADD_FAILURE() << "expected window \"" << e.caption.toStdString() << "\" never appeared";
  if (int stray = closeStrayWindows()) ADD_FAILURE() << stray << " window(s) left open";
}

void UiDriver::expect(const QString& caption, Script script) {
  watcher_->pending.push_back({caption, {}, false, {}, std::move(script)});
}

void UiDriver::expectMessage(const QString& title, const QString& text, const QString& answer) {
  watcher_->pending.push_back({title, text, true, answer, {}});
}

void UiDriver::settle() {
  for (int i = 0; i < 3; ++i) pump();
}

bool UiDriver::allMet() const { return watcher_->pending.empty(); }

int closeStrayWindows() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    ++count;
    if (auto* d = qobject_cast<QDialog*>(w))
      d->reject();
    else
      w->close();
  }
  pump();
  return count;
}

}  // namespace kvaux::test
