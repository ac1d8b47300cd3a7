#pragma once
// A property sheet: pages (each a Dialog declared without buttons) on tabs
// over one OK / Cancel / Help row. A page is loaded the first time it is
// shown and runs its activation handlers every time it becomes the active
// page; OK saves every page that was shown, in page order, and a page that
// fails becomes the active page with the focus in its field. Help and F1
// follow the active page. Each page keeps its own modified flag; the sheet
// has no Apply button, so the flag only informs the caller.
#include <QString>

#include <cstdint>
#include <vector>

#include "platform/ui/dialog.h"

class QTabWidget;

namespace kvaux::ui {

class PropertySheet : public Dialog {
 public:
  explicit PropertySheet(QString caption, Options options = {});
  // Hands the pages' bodies back to them: pages may outlive the sheet.
  ~PropertySheet() override;

  // After the page's controls are declared.
  void addPage(Dialog& page, const QString& title);
  void setActivePage(int index);
  int activePage() const;
  // Pages shown so far (their values are in their working copies).
  bool wasShown(int index) const { return shown_[static_cast<size_t>(index)]; }
  bool isPageModified(int index) const { return pages_[static_cast<size_t>(index)]->isModified(); }

  void onOk() override;

 private:
  void pageShown(int index);
  QTabWidget* tabs_;
  std::vector<Dialog*> pages_;
  std::vector<bool> shown_;
  int initialPage_ = 0;
};

}  // namespace kvaux::ui
