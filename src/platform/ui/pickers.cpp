/*
 * Wraps QFileDialog for opening a file, saving one and choosing a folder. Each dialog is parented
 * to the active window, uses Qt's non-native dialog, and returns the first selected path, or
 * nullopt when it is cancelled or nothing was selected. nameFilters turns the desktop filter
 * string into Qt's list of name filters, and setClipboardText writes to the application clipboard.
 */
#include "platform/ui/pickers.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>

namespace kvaux::ui {

QStringList nameFilters(const QString& filter) {
  QStringList out;
  const QStringList parts = filter.split(QLatin1Char('|'));
  // The string is read as description/patterns pairs. "Text|*.txt;*.log|All|*.*||" splits into
  // "Text", "*.txt;*.log", "All", "*.*", "", "" and yields "Text (*.txt *.log)" and "All (*)". An
  // empty description ends the list, and a trailing part without a partner is ignored.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    out << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return out;
}

std::optional<QString> pickOpenFile(const QString& title, const QString& filter, const QString& start) {
  QFileDialog dialog(QApplication::activeWindow(), title, start);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Qt's own dialog: the same on every desktop and reachable by tests.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(nameFilters(filter));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> pickSaveFile(const QString& title, const QString& filter, const QString& extension,
                                    const QString& start) {
  QFileDialog dialog(QApplication::activeWindow(), title, start);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(nameFilters(filter));
  // Qt appends the default suffix only to a name typed without one.
  dialog.setDefaultSuffix(extension);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> pickFolder(const QString& title, const QString& start) {
  QFileDialog dialog(QApplication::activeWindow(), title, start);
  dialog.setFileMode(QFileDialog::Directory);
  // setOptions replaces all options at once, so both flags are given together.
  dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

bool setClipboardText(const QString& text) {
  QClipboard* clipboard = QApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(text);
  return true;
}

}  // namespace kvaux::ui
