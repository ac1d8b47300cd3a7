/*
 * Gathers parameter dialogs as tabs of one property sheet: addPages installs each page's help
 * topics and remembers the page, and run writes every added page back, in the order added, only
 * after OK.
 */
#include "params/param_sheet.h"

namespace kvaux::params {
namespace {

ui::Dialog::Options sheetOptions(bool raisePriority) {
  ui::Dialog::Options o;
  o.raisePriority = raisePriority;
  return o;
}

}  // namespace

ParamSheet::ParamSheet(const QString& caption, bool raisePriority)
    : ui::PropertySheet(caption, sheetOptions(raisePriority)) {}

void ParamSheet::addPages(std::initializer_list<ParamDialog*> pages) {
  for (ParamDialog* page : pages) {
    page->setHelp(page->helpTopics());
    pages_.push_back(page);
    addPage(*page, page->caption());
  }
}

int ParamSheet::run(uintptr_t parentWindow) {
  if (runModal(parentWindow) != ui::IDOK) return 0;
  for (ParamDialog* page : pages_) page->copyBack();
  return 1;
}

}  // namespace kvaux::params
