/*
 * Renders the dialogs of a command list as PNG files in a folder and writes an `index.html` that
 * groups them by subsystem. Call commands are skipped. Every other command gets a fresh run for
 * the dialog itself and one for each of its inner-window paths. Drawing commands save the picture
 * their run returns, while the rest go through `gallery::renderInnerWindow`, which may add page
 * pictures and report cramped controls. The returned report counts rendered pictures and lists
 * failed, missing and cramped entries, and the index is written from it last.
 */
#include "gallery_mode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTextStream>

#include "gallery/render.h"

namespace kvaux::host {
namespace {

// One figure of the index; `file` is a name inside the gallery folder, not a full path.
struct Picture {
  QString exportName;
  QString file;
  QString caption;
};

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

void writeIndex(const QString& folder, const QStringList& subsystems, const QMap<QString, QList<Picture>>& pictures,
                const GalleryReport& report) {
  QFile file(QDir(folder).filePath(QStringLiteral("index.html")));
  // If the index cannot be opened nothing is written, and the caller still gets its report.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  QTextStream html(&file);
  html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>KVAux dialog gallery</title>\n"
       << "<style>body{font-family:sans-serif}figure{display:inline-block;vertical-align:top;margin:8px}"
       << "figcaption{font-family:monospace}</style></head><body>\n"
       << "<h1>KVAux dialog gallery</h1>\n<p>" << report.rendered << " dialogs";
  if (!report.failed.isEmpty()) html << ", " << report.failed.size() << " without a picture";
  html << ".</p>\n";
  // Subsystems appear in the order they were first rendered, and each one's pictures in the order
  // they were added.
  for (const QString& subsystem : subsystems) {
    html << "<h2>" << escaped(subsystem) << "</h2>\n";
    for (const Picture& p : pictures.value(subsystem))
      html << "<figure><img src=\"" << escaped(p.file) << "\" alt=\"" << escaped(p.caption) << "\"><figcaption>"
           << escaped(p.exportName) << "<br>" << escaped(p.caption) << "</figcaption></figure>\n";
  }
  // Writes a heading and list only for a non-empty list.
  auto list = [&html](const char* title, const QStringList& names) {
    if (names.isEmpty()) return;
    html << "<h2>" << title << "</h2>\n<ul>\n";
    for (const QString& n : names) html << "<li><code>" << escaped(n) << "</code></li>\n";
    html << "</ul>\n";
  };
  list("Dialogs that made no picture", report.failed);
  list("Exports the library lacks", report.missing);
  list("Controls too narrow for what they show", report.cramped);
  html << "</body></html>\n";
}

}  // namespace

GalleryReport writeGallery(const KvauxLibrary& library, const std::vector<Command>& commands,
                           const QString& folder) {
  GalleryReport report;
  // Creates the folder and any missing parents.
  QDir().mkpath(folder);
  QStringList subsystems;
  QMap<QString, QList<Picture>> pictures;
  QSet<QString> files;
  for (const Command& command : commands) {
    if (command.kind == Kind::Call) continue;
    const QString name = QString::fromStdString(command.exportName);
    // The dialog itself, then the windows it opens.
    std::vector<std::vector<std::string>> paths = {{}};
    paths.insert(paths.end(), command.innerWindows.begin(), command.innerWindows.end());
    for (const std::vector<std::string>& path : paths) {
      // A new run for every path, so each picture starts from a freshly built argument set.
      auto run = command.start(library);
      if (!run) {
        report.missing << name;
        // A missing export is listed once, and its remaining paths are skipped.
        break;
      }
      QString file = name + QStringLiteral(".png");
      // Gives each picture a unique file name: a second picture of the same export becomes
      // `name_2.png`, then `name_3.png`.
      for (int n = 2; files.contains(file); ++n) file = name + QStringLiteral("_%1.png").arg(n);
      files.insert(file);
      const QString filePath = QDir(folder).filePath(file);
      QString caption;
      QList<gallery::PagePicture> pages;
      if (command.kind == Kind::Drawing) {
        run->call();
        const QImage picture = run->picture();
        // A failure moves on to the next path, so one export can appear in the failed list more
        // than once.
        if (picture.isNull() || !picture.save(filePath, "PNG")) {
          report.failed << name;
          continue;
        }
        caption = QStringLiteral("drawn by the library");
      } else {
        QStringList buttons;
        for (const std::string& b : path) buttons << QString::fromStdString(b);
        auto rendering = gallery::renderInnerWindow([&run] { run->call(); }, buttons, filePath);
        if (!rendering.pictureMade) {
          report.failed << name;
          continue;
        }
        caption = rendering.caption;
        // Each cramped control is listed as "export: control".
        for (const QString& control : rendering.cramped) report.cramped << name + QStringLiteral(": ") + control;
        pages = std::move(rendering.pages);
      }
      ++report.rendered;
      const QString subsystem = QString::fromStdString(command.subsystem);
      if (!subsystems.contains(subsystem)) subsystems << subsystem;
      pictures[subsystem].append({name, file, caption});
      // Each extra page becomes its own figure, using the file name only and a caption that adds
      // the page title.
      for (const gallery::PagePicture& page : pages)
        pictures[subsystem].append(
            {name, QFileInfo(page.file).fileName(), caption + QStringLiteral(": ") + page.title});
    }
  }
  // Written even when nothing rendered, so the page always shows the counts and lists.
  writeIndex(folder, subsystems, pictures, report);
  return report;
}

}  // namespace kvaux::host
