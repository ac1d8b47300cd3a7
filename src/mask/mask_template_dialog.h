#pragma once
// "Save Template" / "Open Template" (MaskingTemplateDlg): the templates of
// the mask template library in name order, with "Template Name:" offering
// the names used last. Opening loads the chosen template into the dialog's
// copy of the mask; saving stores the copy under the name typed.
#include <QString>
#include <QStringList>

#include <optional>

#include "mask/mask_state.h"

namespace kvaux::mask {

enum class TemplateMode { Load, Save };

// Runs the dialog over a copy of `state`; the copy after OK, nothing after
// Cancel or when the template library cannot be opened (its messages are
// shown).
std::optional<MaskState> runTemplateDialog(const MaskState& state, TemplateMode mode);

// The names used last, newest first (at most ten), and the template used
// last; both live for the process.
QStringList& recentTemplateNames();
QString& lastTemplateName();

}  // namespace kvaux::mask
