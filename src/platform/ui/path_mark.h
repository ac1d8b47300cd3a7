#pragma once
// A path field marks a file or folder that does not exist (red text and a
// tool tip that says so) without refusing it: the path may be on a drive
// that is not there yet, and the user decides.
#include <QString>

class QLineEdit;

namespace kvaux::ui {

enum class PathKind { File, Folder };

// Marks `field` now and whenever its text changes; relative paths are taken
// from `base` (a folder, may be empty).
void markMissingPath(QLineEdit* field, PathKind kind, const QString& base = {});

}  // namespace kvaux::ui
