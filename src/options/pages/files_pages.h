#pragma once
// The pages of the "Files" branch.
#include <QString>

#include <array>
#include <vector>

#include "options/file_formats.h"
#include "options/keyed_page.h"
#include "options/plot_settings.h"

namespace kvaux::options {

struct PrintValues {
  int image = 0;
  double lineWidth = 0.001;
  int scaleToFitPaper = 1;
  int whiteBackground = 1;
  int drawBorder = 0;
  int swapWhitePen = 1;
};

// "Print": every setting needs a restart, so leaving a changed page asks;
// No puts back the values the page started with (the Defaults file's).
class COptFilesPrintDlg : public KeyedPage<PrintValues> {
 public:
  COptFilesPrintDlg();
  void start() override;
};

struct SendToValues {
  QString emailTo;
  QString subject;
  QString message;
  QString files;
};

// "Send To": the e-mail the host sends with its files, kept in
// "SENDMAILSETTINGS.TXT" in the program folder (not the Settings file).
class COptFilesSendtoDlg : public KeyedPage<SendToValues> {
 public:
  COptFilesSendtoDlg();
  void start() override;
  void save() override;
  void resetDefaults() override {}
};

// The fields of the format shown on the Paths page.
struct PathsValues {
  int fileType = 0;
  QString description;
  QString extensions;
  QString toLibrary;
  QString fromLibrary;
  QString toEntry;
  QString fromEntry;
  QString directory;
  int appendMode = 0;  // "Never", "True", "False", "Always"
};

// "Paths": the host's table of file formats ("FileOpenSave"). The page keeps
// the whole table; the shown format's fields are stored back into it before
// the table changes (another format chosen, one added or deleted) and
// before it is written. Leaving a changed page asks the restart question;
// Yes writes the table in one replacement of the section.
class COptFilesPathsDlg : public KeyedPage<PathsValues> {
 public:
  enum Id {
    kFileType = 1000,
    kDescription,
    kExtensions,
    kToLibrary,
    kToLibraryBrowse,
    kFromLibrary,
    kFromLibraryBrowse,
    kToEntry,
    kFromEntry,
    kDirectory,
    kDirectoryBrowse,
    kAppend,
    kAdd,
    kDelete,
  };

  COptFilesPathsDlg();
  void start() override;
  bool validate() override;
  void resetDefaults() override;

  const std::vector<FileFormat>& formats() const { return formats_; }

 protected:
  void afterLoad(const OptionsRecord&) override { refillFileTypes(shown_); }
  void afterRestartYes() override;
  void afterRestartNo() override { markRestartChanged(); }

 private:
  void show(int index);
  void storeShown();
  void refillFileTypes(int select);
  void addFileType();
  void deleteFileType();
  void browseLibrary(int field, const QString& title);
  void browseDirectory();
  void tableChanged();

  std::vector<FileFormat> formats_;
  int shown_ = -1;
  bool filling_ = false;
};

class CPenAssignBtn;

struct PlotValues {
  int plotter = -1;  // in the plotter list
  QString key;
  int paper = -1;
  int pens = -1;  // "1" to "16": the number of pens less one
};

// "Plot": the plotter (from plotter.cfg in the Plotter folder), its paper,
// and for each number of pens the pen of every palette colour. Pen rows
// are kept for 1 to 64 pens, as the settings file does; the page edits rows
// 1 to 16 and carries the others as read.
class COptFilesPlotDlg : public KeyedPage<PlotValues> {
 public:
  static constexpr int kRows = 64;
  static constexpr int kColors = 64;
  using PenRow = std::array<int, kColors>;

  COptFilesPlotDlg();
  void start() override;
  void save() override;
  void resetDefaults() override;

  const PenRow& row(int pens) const { return rows_[static_cast<size_t>(pens - 1)]; }
  bool rowDefined(int pens) const { return defined_[static_cast<size_t>(pens - 1)]; }

 protected:
  void afterLoad(const OptionsRecord&) override;

 private:
  void readKeys(const std::string& file);
  int shownPens() const { return values_.pens + 1; }
  void showRow();
  void choosePlotter();
  void choosePens();
  void assignPen(int color);

  std::vector<PlotterEntry> plotters_;
  PlotterSetting setting_;
  std::array<PenRow, kRows> rows_{};
  std::array<bool, kRows> defined_{};
  std::array<CPenAssignBtn*, kColors> buttons_{};
};

}  // namespace kvaux::options
