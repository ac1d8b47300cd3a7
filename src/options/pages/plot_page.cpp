/*
 * Edits the plotter setting and the pen assignments in the DefaultPlotterParameter section of the
 * settings file. start reads the plotter list from plotter.cfg and then the keys; afterLoad fills
 * the plotter combo and the pen buttons. Each pen count from 1 to 16 has its own row of pens, one
 * per colour, stored in two halves under pen<n> and pen<n>_1. Choosing a plotter, paper or count
 * updates setting_; save writes the setting and the defined rows only when the page has changed.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalBlocker>

#include "frame/settings.h"
#include "options/pages/files_pages.h"
#include "options/pen_assign_btn.h"
#include "options/system_directories.h"
#include "params/param_dialog.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/ui/ids.h"

namespace kvaux::options {
namespace {

using V = PlotValues;
constexpr const char* kSection = "DefaultPlotterParameter";

// kFirstPen + color gives each colour's button its own id.
enum Id { kName = 1000, kKey, kPaper, kPens, kFirstPen };

const QStringList kPaperItems = {
    "A -     8.5\" x 11\"",      "B -     11\" x 17\"",      "C -     17\" x 22\"",
    "D -     22\" x 34\"",       "E -     34\" x 44\"",      "a6 -   105 mm x 148 mm",
    "a5 -   148 mm x 210 mm",    "a4 -   210 mm x 297 mm",  "a3 -   297 mm x 420 mm",
    "a2 -   420 mm x 584 mm",    "a1 -   584 mm x 841 mm",  "a0 -   841 mm x 1189 mm"};

// The code a paper item stands for: its text up to the first '-', trimmed.
std::string paperCode(int item) {
  // Items outside the list are clamped: item 7 gives "a4", while -1 gives "A".
  const QString& text = kPaperItems[std::clamp(item, 0, static_cast<int>(kPaperItems.size()) - 1)];
  return text.section(QLatin1Char('-'), 0, 0).trimmed().toStdString();
}

// The first item starting with the code wins, and the match is case-sensitive: "A" finds item 0,
// "a4" finds item 7.
int paperItemOf(const std::string& code) {
  if (code.empty()) return -1;
  for (int i = 0; i < kPaperItems.size(); ++i)
    if (kPaperItems[i].startsWith(QString::fromStdString(code))) return i;
  return -1;
}

// plotter.cfg in the Plotter folder of the System paths (the program folder
// while none is set), found whatever the case of its name.
std::vector<PlotterEntry> readPlotters() {
  // The folder comes from the published system paths, else from DefaultPath/PltPath, else the host
  // folder; an unreadable file gives an empty list.
  const auto published = publishedDirectories();
  std::string folder = published ? published->plotter
                                 : profile::readString(settings::state().settingsFile, "DefaultPath", "PltPath");
  if (folder.empty()) folder = settings::state().hostFolder;
  QFile file(QString::fromStdString(paths::resolveCase(paths::join(paths::normalize(folder), "plotter.cfg"))));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return parsePlotterFile(file.readAll().toStdString());
}

// penKey(3, true) is "pen3_1".
std::string penKey(int pens, bool secondHalf) {
  return "pen" + std::to_string(pens) + (secondHalf ? "_1" : "");
}

// "Pen Assignment": the pen of one colour, 1 to the number of pens.
std::optional<int> askPen(int pen, int pens) {
  // The dialog opens on the current pen and accepts 1 to the current number of pens.
  params::ParamDialog d("Pen Assignment", "pen_assignment");
  int& chosen = d.local(pen);
  d.integer("&Pen:", chosen, {1, pens});
  if (!d.run()) return std::nullopt;
  return chosen;
}

}  // namespace

COptFilesPlotDlg::COptFilesPlotDlg() : KeyedPage("files_plot", {}, {}) {
  Values& v = values_;
  combo(kName, "Plotter &Name:", {}, v.plotter);
  edit(kKey, "Plotter &Key:", v.key, {.readOnly = true});
  combo(kPaper, "&Paper Size:", kPaperItems, v.paper);
  QStringList counts;
  for (int n = 1; n <= 16; ++n) counts << QString::number(n);
  combo(kPens, "Number of P&ens:", counts, v.pens);
  label(ui::IDSTATIC, "Pen Assignments:");
  // Buttons come in rows of eight, each row closed at its eighth colour: the 48 basic colours make
  // six rows, the 16 custom ones two.
  const auto penGroup = [this](const QString& title, int first, int last) {
    beginGroup(title);
    for (int color = first; color <= last; ++color) {
      if ((color - first) % 8 == 0) beginRow();
      auto* b = new CPenAssignBtn(color);
      buttons_[static_cast<size_t>(color)] = b;
      custom(kFirstPen + color, {}, b);
      onClick(kFirstPen + color, [this, color] { assignPen(color); });
      quietControls({kFirstPen + color});  // a pen marks the page once it is assigned
      if ((color - first) % 8 == 7) end();
    }
    end();
  };
  penGroup("&Basic Colors:", 0, 47);
  penGroup("&Custom Colors:", 48, 63);
  onSelectionChange(kName, [this] { choosePlotter(); });
  onSelectionChange(kPens, [this] { choosePens(); });
  // A paper change updates setting_'s paper code at once.
  onAnyChange([this](int id) {
    if (id == kPaper) setting_.paper = paperCode(values_.paper);
  });
}

void COptFilesPlotDlg::afterLoad(const OptionsRecord&) {
  auto* names = widgetAs<QComboBox>(kName);
  // The blocker keeps refilling the combo from calling choosePlotter.
  const QSignalBlocker quiet(names);
  names->clear();
  for (const PlotterEntry& p : plotters_) names->addItem(QString::fromStdString(p.name));
  showRow();
}

void COptFilesPlotDlg::readKeys(const std::string& file) {
  profile::Batch batch;
  setting_ = parsePlotterSetting(profile::readString(file, kSection, "plotter"));
  // A row counts as defined when either half read back as anything other than an empty half.
  for (int n = 1; n <= kRows; ++n) {
    const auto i = static_cast<size_t>(n - 1);
    const PenHalf first = parsePenValue(profile::readString(file, kSection, penKey(n, false)));
    const PenHalf second = parsePenValue(profile::readString(file, kSection, penKey(n, true)));
    std::copy(first.begin(), first.end(), rows_[i].begin());
    std::copy(second.begin(), second.end(), rows_[i].begin() + kPenRowHalf);
    defined_[i] = first != PenHalf{} || second != PenHalf{};
  }
  values_.key = QString::fromStdString(setting_.key);
  values_.paper = paperItemOf(setting_.paper);
  // A count outside the page's 1 to 16 selects no row.
  values_.pens = setting_.pens >= 1 && setting_.pens <= 16 ? setting_.pens - 1 : -1;
  // The combo shows the plotter whose key matches the setting; -1 when none does.
  values_.plotter = -1;
  for (size_t i = 0; i < plotters_.size(); ++i)
    if (plotters_[i].key == setting_.key) values_.plotter = static_cast<int>(i);
}

void COptFilesPlotDlg::start() {
  plotters_ = readPlotters();
  readKeys(settings::state().settingsFile);
  startValues_ = values_;
}

void COptFilesPlotDlg::showRow() {
  // With no count chosen every button shows 0 and is disabled.
  const bool shown = values_.pens >= 0;
  for (int color = 0; color < kColors; ++color) {
    CPenAssignBtn* b = buttons_[static_cast<size_t>(color)];
    b->setPen(shown ? row(shownPens())[static_cast<size_t>(color)] : 0);
    b->setEnabled(shown);
  }
}

void COptFilesPlotDlg::choosePlotter() {
  // With no plotter chosen, the key stays as it was.
  if (values_.plotter < 0 || values_.plotter >= static_cast<int>(plotters_.size())) return;
  setting_.key = plotters_[static_cast<size_t>(values_.plotter)].key;
  values_.key = QString::fromStdString(setting_.key);
  loadControl(kKey);
}

void COptFilesPlotDlg::choosePens() {
  if (values_.pens < 0) return;
  const auto i = static_cast<size_t>(values_.pens);
  setting_.pens = shownPens();
  // The first time a row is picked without being defined, every colour is given pen 1.
  if (!defined_[i]) rows_[i].fill(1);
  showRow();
}

void COptFilesPlotDlg::assignPen(int color) {
  if (values_.pens < 0) return;
  const auto i = static_cast<size_t>(values_.pens);
  const std::optional<int> pen = askPen(rows_[i][static_cast<size_t>(color)], shownPens());
  if (!pen) return;
  rows_[i][static_cast<size_t>(color)] = *pen;
  defined_[i] = true;
  showRow();
  markChanged();
}

// "plotter" is written only with a key, and with the paper code of the
// shown item (the first item's when none is shown), so that it reads back.
void COptFilesPlotDlg::save() {
  if (changed()) {
    const std::string& file = settings::state().settingsFile;
    profile::Batch batch;
    // The key is trimmed; with no paper shown, item 0's code "A" is written.
    PlotterSetting s{QString(values_.key).trimmed().toStdString(), paperCode(std::max(values_.paper, 0)),
                     setting_.pens};
    if (!s.key.empty()) profile::writeString(file, kSection, "plotter", formatPlotterSetting(s).c_str());
    for (int n = 1; n <= kRows; ++n) {
      // Rows never defined are skipped, so their keys keep whatever the file already holds.
      if (!rowDefined(n)) continue;
      const PenRow& pens = row(n);
      PenHalf first, second;
      std::copy(pens.begin(), pens.begin() + kPenRowHalf, first.begin());
      std::copy(pens.begin() + kPenRowHalf, pens.end(), second.begin());
      profile::writeString(file, kSection, penKey(n, false).c_str(), formatPenValue(first).c_str());
      profile::writeString(file, kSection, penKey(n, true).c_str(), formatPenValue(second).c_str());
    }
  }
  // The base save runs whether or not the page changed.
  KeyedPage::save();
}

void COptFilesPlotDlg::resetDefaults() {
  // Only the keys are read again; the plotter list stays as start read it. The page is marked
  // changed so the next save writes them.
  readKeys(settings::state().defaultsFile);
  loadControls();
  showRow();
  markChanged();
}

}  // namespace kvaux::options
