/*
 * Keeps the option pages in list order and makes each page and its holder widget the first time it
 * is asked for, stacking the holder in the shared page area. show() makes a page current. On a
 * page's first show it runs the created callback and then widens the window to fit. created()
 * later lists exactly the pages shown at least once. removeAll() drops the pages and holders
 * together and clears the current page.
 */
#include "options/dialog_array.h"

#include <QLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "options/page_tree.h"

namespace kvaux::options {

CDialogArray::CDialogArray(QStackedWidget& area, std::function<void(OptionPage&)> created)
    : area_(area), created_(std::move(created)) {}

void CDialogArray::add(unsigned templateId) { entries_.push_back({templateId, nullptr, true, nullptr}); }

void CDialogArray::removeAll() {
  // Cleared first, so current() never points at a page deleted below.
  current_ = nullptr;
  currentPosition_ = -1;
  for (Entry& e : entries_) {
    // Each page is released before its holder, whose layout holds the page's body.
    e.page.reset();
    delete e.holder;
  }
  entries_.clear();
}

OptionPage& CDialogArray::page(int position) {
  Entry& e = entries_[static_cast<size_t>(position)];
  if (!e.page) {
    e.page = makePage(e.templateId);
    e.holder = new QWidget;
    // Zero margins and a stretch under the body keep the page at the top of the area instead of
    // stretched over it.
    auto* column = new QVBoxLayout(e.holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(e.page->body());
    column->addStretch(1);
    area_.addWidget(e.holder);
  }
  return *e.page;
}

bool CDialogArray::show(int position) {
  if (position < 0 || position >= size()) return false;
  Entry& e = entries_[static_cast<size_t>(position)];
  // Showing the page that is already current does nothing more. A page that was never made has a
  // null page and cannot match.
  if (current_ && current_ == e.page.get()) return true;
  OptionPage& p = page(position);
  current_ = &p;
  currentPosition_ = position;
  area_.setCurrentWidget(e.holder);
  if (e.firstShow) {
    e.firstShow = false;
    // The callback runs after the holder is current, and the fit runs after the callback, so the
    // size includes what the callback loaded.
    created_(p);
    fitWindow();
  }
  return true;
}

// A page larger than the window widens it; the window never shrinks, so
// it does not jump as the user goes from page to page.
void CDialogArray::fitWindow() {
  QWidget* top = area_.window();
  // Activating the layout first makes sizeHint include the page just added.
  if (QLayout* layout = top->layout()) layout->activate();
  // Each dimension takes the larger value. For example, a 600x400 window with a 650x380 hint
  // becomes 650x400.
  top->resize(top->size().expandedTo(top->sizeHint()));
}

bool CDialogArray::showTemplate(unsigned templateId) {
  for (int i = 0; i < size(); ++i)
    if (entries_[static_cast<size_t>(i)].templateId == templateId) return show(i);
  return false;
}

std::vector<OptionPage*> CDialogArray::created() const {
  std::vector<OptionPage*> pages;
  for (const Entry& e : entries_)
    if (e.page && !e.firstShow) pages.push_back(e.page.get());
  return pages;
}

}  // namespace kvaux::options
