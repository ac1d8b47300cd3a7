#pragma once
// The platform's file-open dialog, folder browser and clipboard.
#include <QString>
#include <QStringList>

#include <optional>

namespace kvaux::ui {

// `filter` in the desktop form "Description|*.ext;*.ext2|...||".
std::optional<QString> pickOpenFile(const QString& title, const QString& filter, const QString& start = {});
// The file-save dialog; a name typed without an extension gets `extension`.
std::optional<QString> pickSaveFile(const QString& title, const QString& filter, const QString& extension,
                                    const QString& start = {});
std::optional<QString> pickFolder(const QString& title, const QString& start = {});
// The Qt name filters of a desktop filter string ("*.*" matches any file).
QStringList nameFilters(const QString& filter);

// False when the clipboard cannot be had (no display, busy).
bool setClipboardText(const QString& text);

}  // namespace kvaux::ui
