#pragma once
// Snap and grid: a dialog of its own ("Snap & Grid Options") and the
// "Display > Snap And Grid" page, over the same record. It keeps no
// settings file; the snap-locked field is only read.
#include <kvaux/records.h>

#include "options/option_page.h"
#include "platform/ui/dialog.h"

namespace kvaux::options {

class CGridOption : public ui::Dialog, public OptionPage {
 public:
  enum class Use { Dialog, Page };
  CGridOption(const SnapGridRecord& initial, Use use);

  // The values as the record holds them, the snap-locked field as given.
  SnapGridRecord values() const;

  void onOk() override;
  QWidget* body() override { return Dialog::body(); }
  void load(OptionsRecord& record) override;
  void store(OptionsRecord& record) override;
  bool validate() override;
  void focusFailedField() override { refocusFailedField(); }
  ui::HelpTopics help() const override { return Dialog::help(); }

 private:
  // The intervals are plain numbers (no expressions) before their range
  // check.
  bool intervalsArePlainNumbers();
  void show(const SnapGridRecord& r);

  SnapGridRecord record_;
  int gridChoice_ = -1;  // 0 point grid, 1 line grid, -1 neither
};

// The dialog run for the host: 1 on OK with the record written, else 0.
int snapGridOptions(SnapGridRecord& record);

}  // namespace kvaux::options
