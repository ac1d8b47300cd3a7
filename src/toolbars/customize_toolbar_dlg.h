#pragma once
// "Customize Toolbar": buttons move between the available ones and the
// toolbar with Add and Remove, double clicks or drag and drop, and take
// their place on the toolbar with Move Up and Move Down. Reset goes back to
// the toolbar as the dialog opened, Defaults to the host's whole list.
// Close (or Escape) keeps the toolbar as it is then.
#include <QIcon>

#include <vector>

#include "platform/ui/dialog.h"
#include "toolbars/cust_toolbar_helper.h"

namespace kvaux::toolbars {

class CCustomizeToolbarDlg : public ui::Dialog {
 public:
  static constexpr int kAvailableId = 1001;
  static constexpr int kCurrentId = 1002;
  static constexpr int kAddId = 1003;
  static constexpr int kRemoveId = 1004;
  static constexpr int kMoveUpId = 1005;
  static constexpr int kMoveDownId = 1006;
  static constexpr int kResetId = 1007;
  static constexpr int kDefaultsId = 1008;
  static constexpr int kCloseId = 1009;

  CCustomizeToolbarDlg(CCustToolbarHelperDlg& toolbar, const KVAuxToolbarRecord& record);

  void onOk() override;
  void onCancel() override;

 private:
  using Items = CCustToolbarHelperDlg::Items;

  void fill(int availableRow, int currentRow);
  int selectedRow(int listId) const;
  // The item a row of the available list stands for ("Separator" first).
  int availableItem(int row) const;
  void insert(int item, int at, int availableRow);
  void add();
  void remove(int row);
  void move(int from, int to);
  void replace(Items items);
  void dropped(int sourceId, int sourceRow, int row);

  CCustToolbarHelperDlg& toolbar_;
  const Items opening_;
  QIcon blank_;
  std::vector<QIcon> icons_;  // per host button
};

}  // namespace kvaux::toolbars
