#include "gallery/render.h"

#include "gallery/fit_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

namespace kvaux::gallery {
namespace {

// How often windows the call left open are looked for; a window asked to
// close once and still shown at the next look is hidden.
constexpr int kSweepMs = 100;
// Rounds of closing after the call returned: closing one window may open
// another (a question on the way out), but never without end.
constexpr int kFinishRounds = 20;

const QString kTreeStep = QStringLiteral("tree:");
const QString kPressStep = QStringLiteral("press:");

QString plain(QString text) { return text.remove(QLatin1Char('&')); }

// Selects the item of the window's tree named by `path` ("Files/Plot").
bool selectTreeItem(QWidget* w, const QString& path) {
  auto* tree = w->findChild<QTreeWidget*>();
  QTreeWidgetItem* item = tree ? treeItem(tree, path) : nullptr;
  if (!item) return false;
  tree->setCurrentItem(item);
  return true;
}

// Real windows: not the popups, tool tips and splash screens widgets open.
bool isWindowOfTheCall(const QWidget* w) {
  if (!w->isWindow()) return false;
  switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
      return true;
    default:
      return false;
  }
}

class Session : public QObject {
 public:
  Session(QString pngPath, QStringList path) : pngPath_(std::move(pngPath)), path_(std::move(path)) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) before_.insert(w);
    qApp->installEventFilter(this);
    connect(&sweep_, &QTimer::timeout, this, [this] { closeWindowsOfTheCall(); });
    sweep_.start(kSweepMs);
  }
  ~Session() override { qApp->removeEventFilter(this); }

  // After the call: windows it left open (modeless ones) are rendered and
  // closed too.
  void finish() {
    sweep_.stop();
    for (int round = 0; round < kFinishRounds; ++round) {
      QCoreApplication::processEvents();
      if (!closeWindowsOfTheCall()) break;
    }
  }

  Rendering result;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (isWindowOfTheCall(w) && !before_.contains(w)) {
        // Handled once the window is up and its modal loop (if any) runs.
        QPointer<QWidget> guard(w);
        QMetaObject::invokeMethod(
            this, [this, guard] { if (guard) handle(guard); }, Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  void handle(QWidget* w) {
    if (!w->isVisible()) return;
    const bool messageBox = qobject_cast<QMessageBox*>(w) != nullptr;
    // A window on the way to the one wanted waits, open, until it is rendered.
    if (openers_.contains(w) && !rendered_) return;
    if (!rendered_ && !messageBox && !path_.isEmpty() && open(w, path_.takeFirst())) return;
    // A message box stands for the call only until a dialog shows up.
    if (!rendered_ || (renderedMessageBox_ && !messageBox)) render(w, messageBox);
    close(w);
  }

  bool open(QWidget* w, const QString& step) {
    const bool staying = step.startsWith(kTreeStep) || step.startsWith(kPressStep);
    if (step.startsWith(kTreeStep)) {
      if (!selectTreeItem(w, step.mid(kTreeStep.size()))) return false;
    } else {
      QAbstractButton* b = findButton(w, staying ? step.mid(kPressStep.size()) : step);
      if (!b) return false;
      if (staying) {
        b->click();
      } else {
        openers_.insert(w);
        QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
      }
    }
    if (staying) {
      // The same window again: its next step, or its picture.
      QPointer<QWidget> guard(w);
      QMetaObject::invokeMethod(
          this, [this, guard] { if (guard) handle(guard); }, Qt::QueuedConnection);
    }
    return true;
  }

  static QAbstractButton* findButton(QWidget* w, const QString& name) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
      const bool named = plain(b->text()) == plain(name) || (b->text().isEmpty() && b->accessibleName() == name);
      if (named && b->isEnabled() && b->isVisible()) return b;
    }
    return nullptr;
  }

  void render(QWidget* w, bool messageBox) {
    rendered_ = true;
    renderedMessageBox_ = messageBox;
    const QPixmap picture = w->grab();
    result.caption = w->windowTitle();
    result.pictureMade = !picture.isNull() && picture.save(pngPath_, "PNG");
    result.cramped << crampedControls(w);
    if (result.pictureMade && !messageBox) renderOtherTabs(w);
  }

  void renderOtherTabs(QWidget* w) {
    auto* tabs = w->findChild<QTabWidget*>();
    if (!tabs) return;
    const int front = tabs->currentIndex();
    QString base = pngPath_;
    base.chop(4);  // ".png"
    for (int i = 0; i < tabs->count(); ++i) {
      if (i == front) continue;
      tabs->setCurrentIndex(i);
      const QString file = base + QStringLiteral("_page%1.png").arg(i + 1);
      if (w->grab().save(file, "PNG")) result.pages.append({file, tabs->tabText(i)});
      for (const QString& control : crampedControls(w)) result.cramped << tabs->tabText(i) + QStringLiteral(": ") + control;
    }
    tabs->setCurrentIndex(front);
  }

  void close(QWidget* w) {
    int& asked = closeRequests_[w];
    if (asked++ == 0) {
      ++result.windowsClosed;
      if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->reject();
      else
        w->close();
    } else {
      w->hide();  // ends a modal loop whatever the dialog thinks of rejecting
    }
  }

  // Returns whether a window of the call was still shown.
  bool closeWindowsOfTheCall() {
    bool found = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || !isWindowOfTheCall(w) || before_.contains(w)) continue;
      found = true;
      handle(w);
    }
    return found;
  }

  QString pngPath_;
  QStringList path_;
  QSet<QWidget*> openers_;
  QSet<QWidget*> before_;
  QHash<QWidget*, int> closeRequests_;
  QTimer sweep_;
  bool rendered_ = false;
  bool renderedMessageBox_ = false;
};

}  // namespace

QTreeWidgetItem* treeItem(QTreeWidget* tree, const QString& path) {
  QTreeWidgetItem* item = tree->invisibleRootItem();
  const QStringList parts = path.split(QLatin1Char('/'));
  QString label;
  for (qsizetype p = 0; p < parts.size(); ++p) {
    label = label.isEmpty() ? parts[p] : label + QLatin1Char('/') + parts[p];
    QTreeWidgetItem* next = nullptr;
    for (int i = 0; i < item->childCount() && !next; ++i)
      if (item->child(i)->text(0) == label) next = item->child(i);
    if (next) {
      item = next;
      label.clear();
    }
  }
  return label.isEmpty() && item != tree->invisibleRootItem() ? item : nullptr;
}

Rendering renderFirstWindow(const std::function<void()>& invoke, const QString& pngPath) {
  return renderInnerWindow(invoke, {}, pngPath);
}

Rendering renderInnerWindow(const std::function<void()>& invoke, const QStringList& path, const QString& pngPath) {
  Session session(pngPath, path);
  invoke();
  session.finish();
  return session.result;
}

}  // namespace kvaux::gallery
