/*
 * Builds a toolbar helper from the host record and appends its buttons to the record's result
 * list, optionally after a modal customising dialog.
 */
#include "toolbars/toolbars.h"

#include "platform/ui/ids.h"
#include "toolbars/cust_toolbar_helper.h"
#include "toolbars/customize_toolbar_dlg.h"

namespace kvaux::toolbars {

int customizeToolbar(const KVAuxToolbarRecord& record) {
  CCustToolbarHelperDlg toolbar(record);
  CCustomizeToolbarDlg dialog(toolbar, record);
  // Cancel returns 0 before anything is appended or saved. On OK the buttons reach the host first,
  // then the helper saves.
  if (dialog.runModal(record.hostWindow) != ui::IDOK) return 0;
  toolbar.appendTo(*record.result);
  toolbar.save();
  return 1;
}

int restoreToolbar(const KVAuxToolbarRecord& record) {
  CCustToolbarHelperDlg(record).appendTo(*record.result);
  return 1;
}

}  // namespace kvaux::toolbars
