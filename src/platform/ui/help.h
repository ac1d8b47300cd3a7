#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QPoint;
class QWidget;

namespace kvaux::ui {

// A dialog's help topics: the dialog's own page and one page per control.
struct HelpTopics {
  std::string dialog;
  std::vector<std::pair<int, std::string>> controls;
};

// The topic for control `id`: the shared pages of OK, Cancel and Help, the
// dialog's table entry, or the dialog topic when the table has none.
std::string topicForControl(const HelpTopics& topics, int id);

// Shows `topic` of the compiled help file `file`. Goes to the installed
// viewer; a missing file or topic does nothing and reports nothing.
void showHelpTopic(const std::string& file, const std::string& topic);
using HelpViewer = std::function<void(const std::string& file, const std::string& topic)>;
// Installs the viewer; returns the previous one.
HelpViewer setHelpViewer(HelpViewer viewer);

// The help file of the library (kept by the library object).
std::string helpFilePath();

// Set when the user asks for context help ("?" in the caption or Shift+F1);
// cleared by the next help display.
bool contextHelpPending();
void setContextHelpPending(bool pending);
// Starts watching the application for context-help mode (idempotent).
void watchContextHelpRequests();

// The help command of a dialog: the control under `globalPos` when context
// help is pending and a control with an id lies there, else the dialog topic.
void helpCommand(QWidget* window, const HelpTopics& topics, const QPoint& globalPos);

}  // namespace kvaux::ui
