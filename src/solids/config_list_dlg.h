#pragma once
// "Select Configuration": a list of a model's configurations, each with a
// check picture that a click on its row (or Space on the focused row)
// toggles.
#include <QPixmap>

#include <cstdint>
#include <string>
#include <vector>

#include "params/param_dialog.h"

class QTreeWidget;

namespace kvaux::solids {

class CConfigListDlg : public params::ParamDialog {
 public:
  // A configuration starts checked iff its name equals `active` exactly.
  CConfigListDlg(const std::vector<std::u16string>& names, const std::u16string& active);

  // The positions of the checked configurations, ascending.
  std::vector<int32_t> chosen() const;

 private:
  void fill();
  void toggle(int row);

  const std::vector<std::u16string>& names_;
  std::vector<char> checked_;
  QTreeWidget* list_ = nullptr;
  QPixmap checkedPicture_;
  QPixmap uncheckedPicture_;
};

}  // namespace kvaux::solids
