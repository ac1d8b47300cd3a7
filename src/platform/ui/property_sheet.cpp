/*
 * Builds a property sheet as a Dialog whose one custom control is a QTabWidget holding each page's
 * body. The tab widget's currentChanged signal and the init handler both lead to pageShown, which
 * loads a page the first time it is shown and activates it every time. onOk saves the pages that
 * were shown, in order, before the sheet's own controls. Signal blockers stop tab switches made by
 * the code itself from entering pageShown again.
 */
#include "platform/ui/property_sheet.h"

#include <QDialog>
#include <QGridLayout>
#include <QTabWidget>

namespace kvaux::ui {

PropertySheet::PropertySheet(QString caption, Options options)
    : Dialog(std::move(caption), options), tabs_(new QTabWidget) {
  // Every tab stays in sight: the sheet is as wide as its tab row.
  tabs_->setUsesScrollButtons(false);
  custom(IDSTATIC, {}, tabs_);
  QObject::connect(tabs_, &QTabWidget::currentChanged, window(), [this](int index) { pageShown(index); });
  // An initial page that is out of range falls back to the first tab.
  onInit([this] { pageShown(initialPage_ < tabs_->count() ? initialPage_ : 0); });
}

PropertySheet::~PropertySheet() {
  // The tab widget owns the bodies as its children; clearing their parents keeps them from being
  // deleted along with the sheet.
  for (Dialog* page : pages_) page->body()->setParent(nullptr);
}

void PropertySheet::addPage(Dialog& page, const QString& title) {
  pages_.push_back(&page);
  shown_.push_back(false);
  // A page's controls keep their spacing at the top of the page, inside a
  // margin from the tab's frame.
  page.body()->setContentsMargins(6, 6, 6, 6);
  // A stretch row below the last row keeps the controls packed at the top of the page.
  if (auto* grid = qobject_cast<QGridLayout*>(page.body()->layout())) grid->setRowStretch(grid->rowCount(), 1);
  // Adding the first tab makes it current and would emit currentChanged before the sheet is shown.
  const QSignalBlocker quiet(tabs_);
  tabs_->addTab(page.body(), title);
}

void PropertySheet::setActivePage(int index) {
  initialPage_ = index;
  // Before the sheet is visible, the index is only stored for the init handler.
  if (window()->isVisible()) tabs_->setCurrentIndex(index);
}

int PropertySheet::activePage() const { return tabs_->currentIndex(); }

void PropertySheet::pageShown(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size())) return;
  // When called from init, the tab may not show the page yet; the blocker keeps this switch from
  // calling pageShown again.
  if (tabs_->currentIndex() != index) {
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(index);
  }
  Dialog& page = *pages_[static_cast<size_t>(index)];
  setHelp(page.help());
  if (!shown_[static_cast<size_t>(index)]) {
    shown_[static_cast<size_t>(index)] = true;
    page.initializePage();
  }
  page.activate();
}

void PropertySheet::onOk() {
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (!shown_[i]) continue;
    // Blocked so that the switch to a failing page does not load or activate it again through
    // pageShown.
    const QSignalBlocker quiet(tabs_);
    if (!pages_[i]->saveControls()) {
      tabs_->setCurrentIndex(static_cast<int>(i));
      setHelp(pages_[i]->help());
      pages_[i]->refocusFailedField();
      return;
    }
  }
  // The sheet's own controls are saved only after every shown page has saved.
  if (saveControls()) endDialog(IDOK);
}

}  // namespace kvaux::ui
