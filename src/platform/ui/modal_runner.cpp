/*
 * Runs a dialog's modal loop, optionally under a HighPriorityScope that lives exactly as long as
 * exec().
 */
#include "platform/ui/modal_runner.h"

#include <QDialog>

#include <optional>

#include "platform/process_priority.h"

namespace kvaux::ui {

int runModalLoop(QDialog& window, bool raisePriority) {
  std::optional<platform::HighPriorityScope> priority;
  if (raisePriority) priority.emplace();
  return window.exec();
}

}  // namespace kvaux::ui
