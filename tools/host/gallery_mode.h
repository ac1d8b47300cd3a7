#pragma once
// The host without a display: every dialog the library offers, opened with
// its sample, rendered to a PNG, and an index page of them all.
#include <QString>
#include <QStringList>

#include <vector>

#include "command.h"

namespace kvaux::host {

struct GalleryReport {
  int rendered = 0;
  QStringList failed;   // dialogs that made no picture
  QStringList missing;  // exports the library lacks
  QStringList cramped;  // "<export>: <control>" for controls too narrow for what they show
};

// Writes `folder`/<export>.png for each dialog command and
// `folder`/index.html, the pictures grouped by subsystem.
GalleryReport writeGallery(const KvauxLibrary& library, const std::vector<Command>& commands,
                           const QString& folder);

}  // namespace kvaux::host
