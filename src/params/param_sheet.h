#pragma once
// A property sheet of parameter pages: each page is a parameter dialog
// declared with the page options, whose working copy goes back to the
// caller when the sheet ends with OK (pages never shown go back unchanged).
#include <initializer_list>

#include "params/param_dialog.h"
#include "platform/ui/property_sheet.h"

namespace kvaux::params {

class ParamSheet : public ui::PropertySheet {
 public:
  ParamSheet(const QString& caption, bool raisePriority);

  // The page's caption is its tab's title.
  void addPages(std::initializer_list<ParamDialog*> pages);
  // 1 after OK with every page written back, otherwise 0.
  int run(uintptr_t parentWindow = 0);

 private:
  std::vector<ParamDialog*> pages_;
};

}  // namespace kvaux::params
