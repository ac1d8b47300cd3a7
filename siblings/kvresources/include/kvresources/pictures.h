#pragma once
// Pictures of the host's resource library, drawn for the screen's pixel
// ratio, each with the name a screen reader says for it.
#include <QIcon>
#include <QString>

#include "kvresources/export.h"

namespace kvres {

struct Picture {
  QIcon icon;
  QString name;
};

// The host's seven line fonts, drawn as the host draws them: 0 "Solid",
// "Dashed", "Dotted", "Center", "Phantom", "Hidden", 6 "Dash dot".
inline constexpr int kLineFontCount = 7;
KVRES_API Picture lineFont(int font);

// A circle with its radius ("Radius") or its diameter ("Diameter") drawn
// across it: what a size stands for.
KVRES_API Picture radiusOrDiameter(bool radius);

}  // namespace kvres
