/*
 * Chooses and shows help topics for dialogs. helpCommand shows a control's topic when context help
 * is pending and a control with an id lies under the point, otherwise the dialog's topic. Either
 * way the topic goes to showHelpTopic, which hands it to the installed viewer and clears the
 * pending flag. The flag is set by an application-wide filter that watchContextHelpRequests
 * installs once a QApplication exists; without that call, context help is never pending.
 */
#include "platform/ui/help.h"

#include <QApplication>
#include <QEvent>
#include <QPoint>
#include <QWidget>

#include "platform/ui/control_id.h"
#include "platform/ui/ids.h"

namespace kvaux::ui {
namespace {

HelpViewer& viewer() {
  static HelpViewer v;
  return v;
}

bool gPending = false;

class ContextHelpWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnterWhatsThisMode) gPending = true;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

std::string topicForControl(const HelpTopics& topics, int id) {
  switch (id) {
    case IDOK: return "kvaux-_popupsj_r_hidc_ok_button.htm";
    case IDCANCEL: return "kvaux-_popupsa_i_hidc_cancel_button.htm";
    case IDHELP: return "kvaux-_popupsa_i_hidc_help_button.htm";
    default: break;
  }
  // On duplicate ids the first entry wins; an id with no entry falls through to the dialog topic.
  for (const auto& [controlId, topic] : topics.controls)
    if (controlId == id) return topic;
  return topics.dialog;
}

void showHelpTopic(const std::string& file, const std::string& topic) {
  // Topics longer than 255 characters are cut. With no viewer installed nothing is shown, but the
  // pending flag is still cleared.
  if (viewer()) viewer()(file, topic.substr(0, 255));
  gPending = false;
}

HelpViewer setHelpViewer(HelpViewer v) {
  std::swap(viewer(), v);
  return v;
}

bool contextHelpPending() { return gPending; }
void setContextHelpPending(bool pending) { gPending = pending; }

void watchContextHelpRequests() {
  static ContextHelpWatcher* watcher = nullptr;
  if (watcher || !qApp) return;
  watcher = new ContextHelpWatcher(qApp);
  qApp->installEventFilter(watcher);
}

void helpCommand(QWidget* window, const HelpTopics& topics, const QPoint& globalPos) {
  if (contextHelpPending() && window) {
    int id = controlIdAt(window, window->mapFromGlobal(globalPos));
    if (id != IDSTATIC) {
      showHelpTopic(helpFilePath(), topicForControl(topics, id));
      return;
    }
  }
  showHelpTopic(helpFilePath(), topics.dialog);
}

}  // namespace kvaux::ui
