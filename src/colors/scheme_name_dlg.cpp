/*
 * Asks for the name a colour scheme is saved under, starting from a proposed name; ask returns the
 * edited text trimmed, or nothing unless the dialog closes with OK.
 */
#include "colors/scheme_name_dlg.h"

#include <QWidget>

namespace kvaux {
namespace {

constexpr int kNameId = 1001;

}  // namespace

CColorSchemeNameDlg::CColorSchemeNameDlg(const QString& proposed)
    : ui::Dialog(QStringLiteral("Save Color Scheme"), Options{Buttons::OkCancel, true, false, true}),
      name_(proposed) {
  setHelp({"kvaux-_dialogboxes_hidd_save_color_scheme.htm", {}});
  edit(kNameId, QStringLiteral("&Name:"), name_, {.byteLimit = 259}).widget()->setMinimumWidth(240);
}

std::optional<QString> CColorSchemeNameDlg::ask() {
  if (runModal() != ui::IDOK) return std::nullopt;
  return name_.trimmed();
}

}  // namespace kvaux
