/*
 * Shows an OK message with an exclamation icon naming the file that could not be written; the path
 * bytes are read as UTF-8.
 */
#include "frame/file_warning.h"

#include <QString>

#include "platform/ui/ids.h"
#include "platform/ui/message_box.h"

namespace kvaux {

void warnFileNotWritten(std::string_view path) {
  const QString file = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
  ui::messageBox(QStringLiteral("The file \"%1\" could not be written. Your changes have not been saved.").arg(file),
                 ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

}  // namespace kvaux
