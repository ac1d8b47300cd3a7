/*
 * Collects the visible texts of a page's labels, buttons and group boxes, which the options
 * dialog's filter box matches against.
 */
#include "options/option_page.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace kvaux::options {

QStringList OptionPage::fieldLabels() const {
  QStringList texts;
  // body() is not const, hence the const_cast; a null body gives an empty list.
  QWidget* page = const_cast<OptionPage*>(this)->body();
  if (!page) return texts;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    QString text;
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
    // Mnemonic ampersands are dropped, so "&Reset" matches "Reset"; empty texts are skipped.
    if (!text.isEmpty()) texts << text.remove(QLatin1Char('&'));
  }
  return texts;
}

}  // namespace kvaux::options
