#pragma once
class QDialog;

namespace kvaux::ui {

// Runs `window` modally and returns its result; with `raisePriority` the
// process runs at the high priority class for the length of the loop and
// gets back exactly the priority it had.
int runModalLoop(QDialog& window, bool raisePriority = true);

}  // namespace kvaux::ui
