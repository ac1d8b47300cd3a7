#pragma once
// The host on a display: its commands listed by subsystem; activating one
// calls its export with a fresh sample, and the result and the record
// before and after the call are shown beside the list, changed fields
// marked. Calls the library makes into the host's callback table are
// logged below.
#include <QMainWindow>

#include "command.h"

class QLabel;
class QPlainTextEdit;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kvaux::host {

class HostSession;

class HostWindow : public QMainWindow {
 public:
  HostWindow(const HostSession& session, const std::vector<Command>& commands);
  ~HostWindow() override;

  void runCommand(std::size_t index);

 private:
  void fillCommandList();
  void showFields(const Fields& before, const Fields& after);
  void log(const QString& line);

  const HostSession& session_;
  const std::vector<Command>& commands_;
  QTreeWidget* list_;
  QLabel* heading_;
  QTableWidget* fields_;
  QPlainTextEdit* log_;
};

}  // namespace kvaux::host
