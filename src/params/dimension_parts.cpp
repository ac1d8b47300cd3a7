/*
 * Shared pieces of the dimension style dialogs. They provide the family options with priority
 * raising turned off, and an inherit/colour radio pair whose colour button is enabled only for
 * mode 1. They also double each '&' so a button shows the name literally instead of taking a
 * mnemonic.
 */
#include "params/dimension_parts.h"

namespace kvaux::params {

ui::Dialog::Options dimensionOptions() {
  ui::Dialog::Options o = ParamDialog::familyOptions();
  o.raisePriority = false;
  return o;
}

void colorChoice(ParamDialog& d, int32_t& mode, int32_t& slot, Field button) {
  int& m = d.work(mode);
  d.radio({}, {"I&nherit", "C&olor"}, m);
  d.color(std::move(button), d.work(slot)).enableIf([&m] { return m == 1; });
}

QString nameOnButton(const char* name) { return nameOnButton(QString::fromUtf8(name ? name : "")); }

QString nameOnButton(const QString& name) {
  QString text = name;
  return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace kvaux::params
