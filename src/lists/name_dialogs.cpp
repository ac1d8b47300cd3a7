/*
 * Both askName overloads go through run, which edits copies of the name and number and writes them
 * back only on OK.
 */
#include "lists/name_dialogs.h"

#include <optional>

namespace kvaux::lists {
namespace {

constexpr int kNameField = 1000;
constexpr int kReferenceField = 1001;

bool run(const NameDialog& dialog, QString& name, std::optional<ReferenceNumber> number) {
  QString n = name;
  // Without a ReferenceNumber, `value` stays 0 and no number field is added.
  int value = number ? number->value : 0;
  ui::Dialog d(dialog.caption);
  d.edit(kNameField, dialog.nameLabel, n, {.byteLimit = dialog.byteLimit});
  if (number) d.integer(kReferenceField, QStringLiteral("&Reference Number:"), value, number->check, number->spin);
  d.setHelp({dialog.helpTopic, {}});
  if (d.runModal() != ui::IDOK) return false;
  name = n;
  // ReferenceNumber holds a reference, so this assignment reaches the caller's int32_t.
  if (number) number->value = value;
  return true;
}

}  // namespace

bool askName(const NameDialog& dialog, QString& name) { return run(dialog, name, std::nullopt); }

bool askName(const NameDialog& dialog, QString& name, ReferenceNumber number) { return run(dialog, name, number); }

}  // namespace kvaux::lists
