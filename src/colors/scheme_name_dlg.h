#pragma once
// "Save Color Scheme": the name a colour scheme is saved under.
#include <QString>

#include <optional>

#include "platform/ui/dialog.h"

namespace kvaux {

class CColorSchemeNameDlg : public ui::Dialog {
 public:
  explicit CColorSchemeNameDlg(const QString& proposed);
  // The name typed, without blanks at either end; nothing after Cancel.
  std::optional<QString> ask();

 private:
  QString name_;
};

}  // namespace kvaux
