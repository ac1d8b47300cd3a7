// The Files pages of the options dialog: Print's restart question, Send
// To's file, the Paths page's format table and the Plot page's plotters and
// pen rows, each through KVAux_GetOptions on real files.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "options/pages/files_pages.h"
#include "options/pen_assign_btn.h"
#include "options_fixture.h"
#include "platform/profile.h"

namespace kvaux::test {
namespace {

using FilesPages = OptionsTest;
// The page title the dialog opens on when no earlier session has left it on another page.
const QString kFirstPage = "System > Startup";

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// ---- Print ------------------------------------------------------------------

TEST_F(FilesPages, PrintAsksBeforeItsKeysAreWrittenAndNoPutsTheStartBack) {
  // The Defaults file holds LineWidth 0.25 and DrawBorder 1, the values the page starts from.
  writeDefaults("[DefaultSystemParameter]\nUnits=Inch\n[DefaultPrinterParameter]\nLineWidth=0.25\nDrawBorder=1\n");
  // The dialog reopens on the page it was closed on, so the No pass opens on the first page and
  // the Yes pass on Files > Print.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    auto r = patternRecord(0);
    r->print = OptionsPrint{2, 0.5, 1, 0, 1, 0};
    // The restart question comes when leaving Print after the changes; No brings back the page's
    // start values, Yes keeps the edits and writes them.
    ui.expectMessage("WARNING", kRestartQuestion, yes ? "&Yes" : "&No");
    ui.expect(yes ? "Files > Print" : kFirstPage, [yes](Window& w) {
      w.selectTree("Files/Print");
      EXPECT_EQ(w.text("&Line Width:"), "0.5000");
      EXPECT_FALSE(w.isEnabled("&Image:"));
      w.type("&Line Width:", "2");
      w.press("&White Background");
      w.selectTree("Files/Send To");
      w.selectTree("Files/Print");
      // After No the field shows the start value 0.2500, not the record's 0.5 shown on entry;
      // after Yes the typed 2 stays.
      EXPECT_EQ(w.text("&Line Width:"), yes ? "2.0000" : "0.2500");
      EXPECT_TRUE(w.isChecked("&White Background"));  // pressed, or the Defaults file's
      w.press("OK");
    });
    // The queued expectations drive the dialog and its message boxes during this call.
    KVAux_GetOptions(r.get());
    if (yes) {
      // Yes writes the printer keys to the settings with six decimals; SwapWhitePen is written as
      // well, as 0.
      EXPECT_EQ(setting("DefaultPrinterParameter", "LineWidth"), "2.000000");
      EXPECT_EQ(setting("DefaultPrinterParameter", "WhiteBackground"), "1");
      EXPECT_EQ(setting("DefaultPrinterParameter", "SwapWhitePen"), "0");
      EXPECT_EQ(r->print.LineWidth, 2);
      EXPECT_EQ(r->print.WhiteBackground, 1);
    } else {
      // "<missing>" is what setting() returns for a key that is absent; after No nothing is
      // written.
      EXPECT_EQ(setting("DefaultPrinterParameter", "LineWidth"), "<missing>");
      // The page-start copy: the Defaults file's values.
      EXPECT_EQ(r->print.LineWidth, 0.25);
      EXPECT_EQ(r->print.DrawBorder, 1);
      EXPECT_EQ(r->print.ScaleToFitPaper, 1);
    }
  }
}

// ---- Send To ------------------------------------------------------------------

TEST_F(FilesPages, SendToReadsLongValuesWholeAndKeepsLineBreaks) {
  // A 2000-character subject checks that a long value is read and kept whole.
  const std::string subject(2000, 's');
  // "50% done" is read literally. On writing, '%' becomes %25, a line break %0A and '"' %22.
  std::ofstream(folder_ / "SendMailSettings.txt") << "[SendMail]\nEMAILTO=cam@example.com\nSUBJECT=" << subject
                                                   << "\nMSGTEXT=50% done\n";
  auto r = patternRecord(0);
  ui.expect(kFirstPage, [&](Window& w) {
    w.selectTree("Files/Send To");
    EXPECT_EQ(w.text("&Subject:").size(), 2000);
    EXPECT_EQ(w.text("&Message:"), "50% done");
    EXPECT_EQ(w.text("&Files:"), "current.dsn;current.icd;SystemInfo.txt");
    w.type("&Message:", "Line one");
    w.key(Qt::Key_Return);
    w.keys("\"Line\" two 100%");
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  const std::string file = (folder_ / "SendMailSettings.txt").string();
  // "Line one", Return, and "\"Line\" two 100%" are stored as "Line one%0A%22Line%22 two 100%25".
  EXPECT_EQ(profile::readString(file, "SendMail", "MSGTEXT"), "Line one%0A%22Line%22 two 100%25");
  EXPECT_EQ(profile::readString(file, "SendMail", "SUBJECT"), subject);
  // Reopening decodes the stored text back to the typed lines, including the quotes and the
  // percent sign.
  ui.expect("Files > Send To", [](Window& w) {
    EXPECT_EQ(w.text("&Message:"), "Line one\n\"Line\" two 100%");
    w.press("Cancel");
  });
  KVAux_GetOptions(r.get());
}

TEST_F(FilesPages, SendToWarnsWhenItsFileCannotBeWritten) {
  // A folder with the file's name in another case makes the write fail; the warning names that
  // path, so the file is found whatever its case.
  std::filesystem::create_directory(folder_ / "SENDMAILSETTINGS.TXT");
  auto r = patternRecord(0);
  const QString expected = QString("The Send To settings could not be written to\n%1")
                               .arg(QString::fromStdString((folder_ / "SENDMAILSETTINGS.TXT").string()));
  ui.expectMessage("WARNING", expected);
  ui.expect(kFirstPage, [](Window& w) {
    w.selectTree("Files/Send To");
    w.type("&Subject:", "Parts for Monday");
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
}

// ---- Paths --------------------------------------------------------------------

const char* kFormats =
    "[FileOpenSave]\n"
    "IGES=IGES Files(*.igs), \"*.igs;*.iges\",igsout.so,igsin.so,KelvaneDllEntryPoint,,/cam,APPEND_TRUE\n"
    "iges=Second IGES, \"*.igs\",,,,,,APPEND_NEVER\n"
    "KVPRTDSN=Parts, \"*.prt\",prt.so,,,,,APPEND_ALWAYS\n"
    "[DefaultSystemParameter]\nDefaultFileType=KVPRTDSN\n";

// Item texts of the file-type combo box, in the order they are listed.
QStringList fileTypes(Window& w) {
  QStringList out;
  auto* box = qobject_cast<QComboBox*>(w.find("File &Type:"));
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

// The duplicate "iges" is listed as iges_1 and deleted after a confirmation; IGES is edited and
// STL is added through the Add File Format dialog. Yes then writes the whole table.
TEST_F(FilesPages, PathsKeepsEveryFormatAndWritesTheTableAfterYes) {
  writeSettings(kFormats);
  auto r = patternRecord(0);
  ui.expectMessage("KELVANE", "You are about to delete the file key iges_1.\nAre you sure you wish to delete this key?",
                   "&Yes");
  ui.expectMessage("WARNING", kRestartQuestion, "&Yes");
  ui.expect(kFirstPage, [](Window& w) {
    w.selectTree("Files/Paths");
    EXPECT_EQ(fileTypes(w), (QStringList{"IGES", "iges_1", "KVPRTDSN"}));
    // DefaultFileType picks the starting entry; APPEND_ALWAYS is shown as "Always".
    EXPECT_EQ(w.text("File &Type:"), "KVPRTDSN");
    EXPECT_EQ(w.text("A&ppend File:"), "Always");
    w.choose("File &Type:", "IGES");
    EXPECT_EQ(w.text("E&xtension(s):"), "*.igs;*.iges");
    w.type("File &Description:", "IGES 5.3");
    w.press("&Add File Type");
    w.choose("File &Type:", "iges_1");
    w.press("De&lete File Type");
    EXPECT_EQ(w.text("File &Type:"), "KVPRTDSN");
    w.press("OK");
  });
  ui.expect("Add File Format", [](Window& w) {
    w.type("&New Key:", "stl");
    w.press("Add Format");
  });
  KVAux_GetOptions(r.get());
  const auto entries = profile::readSection(settingsFile_.string(), "FileOpenSave");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].first, "IGES");
  EXPECT_EQ(entries[0].second,
            "IGES 5.3, \"*.igs;*.iges\",igsout.so,igsin.so,KelvaneDllEntryPoint,,/cam,APPEND_TRUE");
  EXPECT_EQ(entries[1].first, "KVPRTDSN");
  // The key typed as "stl" is stored in upper case.
  EXPECT_EQ(entries[2].first, "STL");
  // A new format gets a description and extensions built from its key, a default entry point, the
  // settings folder with a trailing slash and APPEND_FALSE.
  EXPECT_EQ(entries[2].second, "stl Files(*.stl), \"*.stl\",,,KelvaneDllEntryPoint,," + folder_.string() +
                                   "/,APPEND_FALSE");
  EXPECT_EQ(setting("DefaultSystemParameter", "DefaultFileType"), "KVPRTDSN");
}

const QString kDescription = "File &Description:";

// A comma in the description is refused and the key "Stl" is refused as a clash with STL; the only
// format cannot be deleted, and nothing is written.
TEST_F(FilesPages, PathsRefusesCommasAndExistingKeysAndKeepsTheLastFormat) {
  writeSettings("[FileOpenSave]\nSTL=stl Files(*.stl), \"*.stl\",,,,,,APPEND_FALSE\n");
  auto r = patternRecord(0);
  ui.expectMessage("WARNING", "File Description: of the file type STL may not hold a comma, a double quote or a "
                              "line break.");
  ui.expectMessage("WARNING", kRestartQuestion, "&No");
  ui.expectMessage("WARNING", "Invalid file key: This key already exists.");
  ui.expectMessage("WARNING", kRestartQuestion, "&No");
  ui.expect(kFirstPage, [](Window& w) {
    w.selectTree("Files/Paths");
    EXPECT_FALSE(w.isEnabled("De&lete File Type"));
    w.type(kDescription, "STL, binary");
    w.selectTree("Files/Print");
    // After the comma warning, focus goes back to the field that was refused.
    EXPECT_EQ(w.focus(), w.find(kDescription));
    w.type(kDescription, "STL binary");
    w.selectTree("Files/Print");  // No: the changes stay on the page
    w.selectTree("Files/Paths");
    EXPECT_EQ(w.text(kDescription), "STL binary");
    w.press("&Add File Type");
    w.press("Cancel");
  });
  ui.expect("Add File Format", [](Window& w) {
    w.type("&New Key:", "Stl");
    w.press("Add Format");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(profile::readSection(settingsFile_.string(), "FileOpenSave").size(), 1u);
}

// Reset loads the Defaults file's table, duplicate renamed and default entry selected, and Yes
// writes all three entries.
TEST_F(FilesPages, PathsResetTakesTheDefaultsTable) {
  writeSettings("[FileOpenSave]\nSTL=stl Files(*.stl), \"*.stl\",,,,,,APPEND_FALSE\n");
  writeDefaults(std::string("[DefaultSystemParameter]\nUnits=Inch\n") + kFormats);
  auto r = patternRecord(0);
  ui.expectMessage("WARNING", kRestartQuestion, "&Yes");
  ui.expect(kFirstPage, [](Window& w) {
    w.selectTree("Files/Paths");
    w.press("&Reset Defaults");
    EXPECT_EQ(fileTypes(w), (QStringList{"IGES", "iges_1", "KVPRTDSN"}));
    EXPECT_EQ(w.text("File &Type:"), "KVPRTDSN");
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(profile::readSection(settingsFile_.string(), "FileOpenSave").size(), 3u);
}

// The library browse replaces old.so with the chosen path. The cancelled browse leaves its field
// empty, and the directory browse stores the folder without a trailing slash.
TEST_F(FilesPages, PathsBrowseButtonsFillTheirFieldsAndCancelKeepsThem) {
  writeSettings("[FileOpenSave]\nSTL=stl Files(*.stl), \"*.stl\",old.so,,,,,APPEND_FALSE\n");
  const std::filesystem::path library = folder_ / "libkvstl.so.2";
  std::ofstream(library) << "";
  const std::filesystem::path parts = folder_ / "parts";
  std::filesystem::create_directory(parts);
  using Page = options::COptFilesPathsDlg;
  auto r = patternRecord(0);
  ui.expectMessage("WARNING", kRestartQuestion, "&Yes");
  ui.expect(kFirstPage, [](Window& w) {
    w.selectTree("Files/Paths");
    w.press(Page::kToLibraryBrowse);
    w.press(Page::kFromLibraryBrowse);
    w.press(Page::kDirectoryBrowse);
    w.press("OK");
  });
  ui.expect("Select File-to-DSN DLL File", [&](Window& w) {
    // Shared objects, versioned ones too, besides the desktop's libraries.
    EXPECT_EQ(qobject_cast<QFileDialog*>(w.widget())->nameFilters().first(), "DLL Files (*.dll) (*.dll *.so *.so.*)");
    w.type("File name:", QString::fromStdString(library.string()));
    w.key(Qt::Key_Return);
  });
  ui.expect("Select DSN-to-file DLL File", [](Window& w) { w.press("Cancel"); });
  ui.expect("Select default directory", [&](Window& w) {
    w.type("Directory:", QString::fromStdString(parts.string()));
    w.key(Qt::Key_Return);
  });
  KVAux_GetOptions(r.get());
  const auto entries = profile::readSection(settingsFile_.string(), "FileOpenSave");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].second, "stl Files(*.stl), \"*.stl\"," + library.string() + ",,,," + parts.string() +
                                   ",APPEND_FALSE");
}

// ---- Plot ---------------------------------------------------------------------

void writePlotters(const std::filesystem::path& folder) {
  // Each line reads number|key|name with CRLF endings; the '#' line is a comment.
  std::ofstream(folder / "Plotter.CFG") << "# number|key|name\r\n1|HPGL|HP-GL Pen Plotter\r\n"
                                           "2|PLT2|Pen Plotter\r\n3|PLT1|Drafting Plotter\r\n";
}

// Clicks the visible button named "Color n". penTexts also reads pen buttons that are not visible,
// so visibility picks the row for the current pen count.
void pressPen(Window& w, int color) {
  for (auto* button : w.widget()->findChildren<QPushButton*>())
    if (button->accessibleName() == QString("Color %1").arg(color) && button->isVisible()) button->click();
}

QStringList penTexts(Window& w) {
  QStringList out;
  for (auto* button : w.widget()->findChildren<QPushButton*>())
    if (auto* pen = dynamic_cast<options::CPenAssignBtn*>(button)) out << QString::number(pen->pen());
  return out;
}

TEST_F(FilesPages, PlotSelectsTheStoredPlotterPaperAndPens) {
  writePlotters(folder_);
  // The plotter value holds key, paper, pen count and a trailing label that is kept on writing;
  // pen40 is a row the page does not edit.
  writeSettings("[DefaultPlotterParameter]\nplotter=PLT1 A 6         Name, paper size, pens\n"
                "pen40=7 7 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
  auto r = patternRecord(0);
  ui.expect(kFirstPage, [](Window& w) {
    w.selectTree("Files/Plot");
    EXPECT_EQ(w.text("Plotter &Name:"), "Drafting Plotter");
    EXPECT_EQ(w.text("Plotter &Key:"), "PLT1");
    EXPECT_EQ(w.text("&Paper Size:"), "A -     8.5\" x 11\"");
    EXPECT_EQ(w.text("Number of P&ens:"), "6");
    w.choose("Number of P&ens:", "4");
    // With no pen4 row stored, every pen of the 4-pen row reads 1.
    EXPECT_EQ(penTexts(w), QStringList(64, "1"));
    w.choose("Plotter &Name:", "Pen Plotter");
    EXPECT_EQ(w.text("Plotter &Key:"), "PLT2");
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  // Only the key and the pen count change; the paper and the label are written back as read.
  EXPECT_EQ(setting("DefaultPlotterParameter", "plotter"), "PLT2 A 4         Name, paper size, pens");
  // Filled with pen 1, the row of 4 pens is not defined until a pen is
  // assigned in it.
  EXPECT_EQ(setting("DefaultPlotterParameter", "pen4"), "<missing>");
  // A row the page does not edit is carried as read.
  EXPECT_EQ(setting("DefaultPlotterParameter", "pen40"),
            "7 7 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
}

TEST_F(FilesPages, PlotResetTakesTheDefaultsPlotterAndPens) {
  writePlotters(folder_);
  const std::string row = "1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4";
  writeSettings("[DefaultPlotterParameter]\nplotter=PLT1 A 6         Name, paper size, pens\n");
  writeDefaults("[DefaultSystemParameter]\nUnits=Inch\n[DefaultPlotterParameter]\n"
                "plotter=HPGL a4 4         Name, paper size, pens\npen4=" + row + "\n");
  auto r = patternRecord(0);
  ui.expect(kFirstPage, [](Window& w) {
    w.selectTree("Files/Plot");
    w.press("&Reset Defaults");
    EXPECT_EQ(w.text("Plotter &Name:"), "HP-GL Pen Plotter");
    EXPECT_EQ(w.text("Plotter &Key:"), "HPGL");
    EXPECT_EQ(w.text("&Paper Size:"), "a4 -   210 mm x 297 mm");
    EXPECT_EQ(w.text("Number of P&ens:"), "4");
    // The first five pens of the Defaults row 1 2 3 4 1 are shown after the reset.
    EXPECT_EQ(penTexts(w).mid(0, 5), (QStringList{"1", "2", "3", "4", "1"}));
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(setting("DefaultPlotterParameter", "plotter"), "HPGL a4 4         Name, paper size, pens");
  EXPECT_EQ(setting("DefaultPlotterParameter", "pen4"), row);
}

// With no plotter file the key is empty, so no plotter value is written. Color 5 is given pen 3,
// the sixth value of the pen3 row.
TEST_F(FilesPages, PlotAssignsAPenAndWritesNoPlotterWithoutAKey) {
  auto r = patternRecord(0);
  ui.expect(kFirstPage, [](Window& w) {
    w.selectTree("Files/Plot");
    EXPECT_EQ(w.text("Plotter &Key:"), "");
    w.choose("Number of P&ens:", "3");
    pressPen(w, 5);
    w.press("OK");
  });
  ui.expect("Pen Assignment", [](Window& w) {
    // With 3 pens, 4 is out of range: a warning appears, and the dialog stays open until 3 is
    // entered.
    w.type("&Pen:", "4");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.type("&Pen:", "3");
    w.press("OK");
  });
  ui.expectMessage("WARNING", "Enter an integer between 1 and 3.");
  KVAux_GetOptions(r.get());
  EXPECT_EQ(setting("DefaultPlotterParameter", "plotter"), "<missing>");
  EXPECT_EQ(setting("DefaultPlotterParameter", "pen3"),
            "1 1 1 1 1 3 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1");
}

}  // namespace
}  // namespace kvaux::test
