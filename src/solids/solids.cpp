/*
 * Each prompt runs its dialog modally; only a true run result copies the dialog's values out and
 * returns 1, otherwise the caller's data stays as it was.
 */
#include "solids/solids.h"

#include "options/file_read_solidworks_dlg.h"
#include "solids/config_list_dlg.h"

namespace kvaux::solids {

int configList(const std::vector<std::u16string>& names, std::vector<int32_t>& chosen, const std::u16string& active) {
  CConfigListDlg d(names, active);
  if (!d.run()) return 0;
  chosen = d.chosen();
  return 1;
}

int readOptions(ReadOptionsRecord& record) {
  options::COptFileReadSolidworksDlg d(record);
  if (!d.run()) return 0;
  record = d.values();
  return 1;
}

}  // namespace kvaux::solids
