#pragma once
// "Backplot Settings": when the replay clears the drawn toolpath, how much
// path stays visible behind the tool and which tools are shown. One dialog
// object serves the whole process; each call refreshes its copy of the
// caller's record and attaches it to that call's owner window.
#include <kvaux/kvaux.hpp>

#include <string>
#include <vector>

#include "platform/ui/dialog.h"

namespace kvaux::simulation {

class CBackplotDialog : public ui::Dialog {
 public:
  enum Id {
    IDC_CLEAR_OPERATION = 1000,
    IDC_CLEAR_TOOL_CHANGE,
    IDC_CLEAR_DEPTH_CHANGE,
    IDC_SHOW,
    IDC_PERCENT,
    IDC_TRAILING,
    IDC_TRAILING_VALUE,
    IDC_HIDDEN_TRANSLUCENT,
    IDC_TOOL_GROUP,
    IDC_TOOL_LIST,
  };

  CBackplotDialog();

  // Runs the dialog over `record`; after OK the record holds the dialog's
  // copy and 1 is returned, otherwise 0 with the record untouched.
  int run(BackplotSettingsRecord& record);

  void onOk() override;

 private:
  // A row of the tool list: its tool number and the entries it stands for.
  struct ToolRow {
    int32_t toolNumber;
    std::vector<BackplotToolEntry*> entries;
  };

  void start();
  void fillToolList();
  void switchMode();
  void correctTypedValue();
  double& keptValue(int mode) { return mode == 0 ? keptPercent_ : keptLength_; }

  BackplotSettingsRecord record_;
  std::vector<ToolRow> rows_;
  int clearOperation_ = 0, clearToolChange_ = 0, clearDepthChange_ = 0, show_ = 0, hiddenTranslucent_ = 0;
  int mode_ = 0;       // 0 percent, 1 trailing length: the radio
  int shownMode_ = 0;  // the mode whose value the field holds
  double keptPercent_ = 0;
  double keptLength_ = 0;
  bool correcting_ = false;
};

}  // namespace kvaux::simulation
