#pragma once
// The options dialog: a filter box and the page tree on the left, the page
// chosen in the tree on the right, and OK, Cancel, "&Reset Defaults" and
// Help below. Pages load from their areas of the host's record when first
// shown; OK saves every page shown to the Settings file and stores it back
// into the record.
#include <kvaux/records.h>

#include <QPointer>
#include <QString>

#include <span>
#include <vector>

#include "options/dialog_array.h"
#include "options/page_tree.h"
#include "platform/ui/dialog.h"

class QLineEdit;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kvaux::options {

enum class OpenAt { LastPage, Shading, Solidworks };

class COptionsDlg : public ui::Dialog {
 public:
  // Control ids of the frame.
  static constexpr int kTree = 1287;
  static constexpr int kResetDefaults = 1288;
  static constexpr int kPageArea = 1289;
  static constexpr int kFilter = 1290;

  COptionsDlg(OptionsRecord& record, bool verifyOnly, OpenAt openAt);
  ~COptionsDlg() override;

  void onOk() override;
  void onCancel() override;

 private:
  void start();
  void buildTree(std::span<const TreeNode> nodes);
  void selectionChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
  void selectTemplate(unsigned templateId);
  // The leave step on the current page; false keeps the user on it.
  bool leaveCurrent();
  void pageCreated(OptionPage& page);
  void showHelp();
  void applyFilter(const QString& text);
  void highlightMatches();
  QTreeWidgetItem* findItem(int value) const;

  OptionsRecord& record_;
  bool verifyOnly_;
  OpenAt openAt_;
  unsigned branchCount_ = 0;
  QLineEdit* filter_;
  QTreeWidget* tree_;
  QStackedWidget* area_;
  CDialogArray pages_;
  bool reverting_ = false;
  std::vector<QPointer<QWidget>> highlighted_;
};

}  // namespace kvaux::options
