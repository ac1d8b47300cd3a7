#pragma once
// Finds the controls of a window that are too narrow for what they must
// show, as a person looking at the window would: a label cut off, a
// drop-down list narrower than its longest choice, a spin field narrower
// than the widest value of its range, an edit field narrower than the text
// it holds.
#include <QString>
#include <QStringList>

class QWidget;

namespace kvaux::gallery {

// One line per cramped control of `window` (visible controls only):
// what it is, its text, and the width it needs against the width it has.
QStringList crampedControls(const QWidget* window);

}  // namespace kvaux::gallery
