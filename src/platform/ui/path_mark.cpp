/*
 * Marks a line edit whose path names no existing file or folder, with red text, a tool tip and a
 * "kvauxMissingPath" property, and checks again on every text change.
 */
#include "platform/ui/path_mark.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPalette>

namespace kvaux::ui {
namespace {

void mark(QLineEdit* field, PathKind kind, const QString& base) {
  const QString text = field->text().trimmed();
  // Empty, absolute or baseless text is checked as typed; otherwise it is resolved against `base`,
  // so "a.txt" with base "/data" is checked as "/data/a.txt".
  const QFileInfo info(text.isEmpty() || QDir::isAbsolutePath(text) || base.isEmpty() ? text
                                                                                      : QDir(base).filePath(text));
  // Empty text is never marked missing.
  const bool missing = !text.isEmpty() && !(kind == PathKind::File ? info.isFile() : info.isDir());
  field->setProperty("kvauxMissingPath", missing);
  field->setToolTip(!missing                  ? QString()
                    : kind == PathKind::File ? QStringLiteral("The file does not exist.")
                                             : QStringLiteral("The folder does not exist."));
  QPalette palette = field->palette();
  // Going back to the application palette's text colour undoes an earlier red mark.
  palette.setColor(QPalette::Text, missing ? QColor(Qt::red) : QApplication::palette(field).color(QPalette::Text));
  field->setPalette(palette);
}

}  // namespace

void markMissingPath(QLineEdit* field, PathKind kind, const QString& base) {
  mark(field, kind, base);
  // The lambda holds copies of kind and base, and the field is its context object, so the
  // connection ends when the field is destroyed.
  QObject::connect(field, &QLineEdit::textChanged, field, [field, kind, base] { mark(field, kind, base); });
}

}  // namespace kvaux::ui
