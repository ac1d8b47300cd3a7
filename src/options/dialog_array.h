#pragma once
// The ordered list of page slots of the options dialog. A page is made from
// its template id the first time it is shown (or its labels are asked
// for); its first show tells the dialog, which loads it from the record.
#include <functional>
#include <memory>
#include <vector>

#include "options/option_page.h"

class QStackedWidget;
class QWidget;

namespace kvaux::options {

class CDialogArray {
 public:
  struct Entry {
    unsigned templateId;
    std::unique_ptr<OptionPage> page;
    bool firstShow = true;
    QWidget* holder = nullptr;  // the page at the top of the page area
  };

  // Pages are shown in `area`; `created` runs on each page's first show.
  CDialogArray(QStackedWidget& area, std::function<void(OptionPage&)> created);

  void add(unsigned templateId);
  void removeAll();
  int size() const { return static_cast<int>(entries_.size()); }

  // Shows the page at `position` (0-based) or of `templateId`; false when
  // there is no such entry.
  bool show(int position);
  bool showTemplate(unsigned templateId);
  OptionPage* current() const { return current_; }
  int currentPosition() const { return currentPosition_; }
  unsigned templateAt(int position) const { return entries_[static_cast<size_t>(position)].templateId; }

  // The page at `position`, made if needed but not shown.
  OptionPage& page(int position);
  // Pages shown at least once, in list order.
  std::vector<OptionPage*> created() const;

 private:
  void fitWindow();

  QStackedWidget& area_;
  std::function<void(OptionPage&)> created_;
  std::vector<Entry> entries_;
  OptionPage* current_ = nullptr;
  int currentPosition_ = -1;
};

}  // namespace kvaux::options
