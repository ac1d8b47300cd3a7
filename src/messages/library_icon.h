#pragma once
#include <QIcon>

namespace kvaux::messages {

// The library's own icon (the small icon of its message windows): a blue
// speech balloon with three text lines, drawn rather than loaded.
QIcon libraryIcon();

}  // namespace kvaux::messages
