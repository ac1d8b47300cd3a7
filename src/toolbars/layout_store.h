#pragma once
// Toolbar layouts of the user: "<user configuration folder>/Kelvane/
// Toolbars.ini", one section per host key text, one key per toolbar, the
// layout as its value. Saves go through the profile functions, whose writer
// lock keeps the toolbars that other processes save at the same time.
#include <optional>
#include <string>

#include "toolbars/toolbar_layout.h"

namespace kvaux::toolbars {

std::string layoutFilePath();

// True when the file can hold the section and key as given and read them
// back: both present, neither empty nor with blanks at its ends, no line
// break; no ']' in the section; the key without '=' and not starting with
// ';' or '['.
bool isStorableName(const char* section, const char* key);

// The saved layout, or nothing when none is saved (or the names cannot be
// stored).
std::optional<Layout> loadLayout(const char* section, const char* key);
// False when the names cannot be stored or the file could not be written.
bool saveLayout(const char* section, const char* key, const Layout& layout);

}  // namespace kvaux::toolbars
