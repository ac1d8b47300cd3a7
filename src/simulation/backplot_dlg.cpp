/*
 * Implements the backplot settings dialog as a single kept instance. It copies a settings record
 * in, shows clear options, a trailing value in percent or length, and a checkable list of tools,
 * and it writes the record back only on OK. keptPercent_ and keptLength_ hold the trailing value
 * for each mode: switchMode swaps them after checking the typed text, and correctTypedValue clamps
 * what is typed. One tool row may cover several entries of the record, and its check is written to
 * each of them.
 */
#include "simulation/backplot_dlg.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "platform/c_format.h"
#include "platform/ui/host_window.h"
#include "platform/ui/standard_exchange.h"
#include "simulation/simulation.h"

namespace kvaux::simulation {
namespace {

QString formatted(const char* format, double value) {
  return QString::fromStdString(platform::formatC(format, value));
}

QString rowText(int order, int32_t toolNumber, const std::string& description) {
  // The fixed-width format keeps order, number and description under the column headings.
  return QString::fromStdString(platform::formatC("       %4d        %5d                    %s", order, toolNumber,
                                                  description.c_str()));
}

// One dialog lives for the rest of the process; it is made on the first call.
std::unique_ptr<CBackplotDialog>& keptDialog() {
  static std::unique_ptr<CBackplotDialog> dialog;
  return dialog;
}

// The dialog's widgets must go before the application that made them.
void dropKeptDialog() { keptDialog().reset(); }

}  // namespace

CBackplotDialog::CBackplotDialog() : ui::Dialog(QStringLiteral("Backplot Settings")) {
  setHelp({"hm_backplot_settings.htm", {}});
  beginGroup(QStringLiteral("Clear Tool Path Geometry"));
  check(IDC_CLEAR_OPERATION, QStringLiteral("After Each &Operation"), clearOperation_);
  check(IDC_CLEAR_TOOL_CHANGE, QStringLiteral("After Each Tool &Change"), clearToolChange_);
  check(IDC_CLEAR_DEPTH_CHANGE, QStringLiteral("After Each &Z-Depth Change (Roughing Only)"), clearDepthChange_);
  end();
  check(IDC_SHOW, QStringLiteral("&Show"), show_);
  radio({}, {{IDC_PERCENT, QStringLiteral("&Percent of Total Toolpath Length")},
             {IDC_TRAILING, QStringLiteral("Inches of &Trailing Path")}},
        mode_);
  custom(IDC_TRAILING_VALUE, {}, new QLineEdit);
  check(IDC_HIDDEN_TRANSLUCENT, QStringLiteral("Display &Hidden Toolpath as Translucent"), hiddenTranslucent_);
  beginGroup(QStringLiteral("Display by Tool"), IDC_TOOL_GROUP);
  // The tool group is hidden when the record yields no rows.
  control(IDC_TOOL_GROUP)->showIf([this] { return !rows_.empty(); });
  beginRow();
  for (const char* heading : {"Show", "Order", "Tool Num", "Tool Description"})
    label(ui::IDSTATIC, QString::fromLatin1(heading));
  end();
  checkList(IDC_TOOL_LIST, {});
  end();

  onClick(IDC_PERCENT, [this] { switchMode(); });
  onClick(IDC_TRAILING, [this] { switchMode(); });
  onTextChange(IDC_TRAILING_VALUE, [this] { correctTypedValue(); });
  onInit([this] { start(); });
}

int CBackplotDialog::run(BackplotSettingsRecord& record) {
  // The dialog works on a copy: the caller's record is written back, and 1 returned, only on IDOK.
  record_ = record;
  const int result = runModal(record.ownerWindow);
  // Between calls the dialog belongs to no window: the next call's owner
  // may be another one, and this one may be gone by then.
  ui::detachFromHostWindow(window());
  if (result != ui::IDOK) return 0;
  record = record_;
  return 1;
}

void CBackplotDialog::start() {
  setControlText(IDC_TRAILING, record_.metric ? QStringLiteral("mm of &Trailing Path")
                                              : QStringLiteral("Inches of &Trailing Path"));
  clearOperation_ = record_.clearAfterOperation != 0;
  clearToolChange_ = record_.clearAfterToolChange != 0;
  clearDepthChange_ = record_.clearAfterDepthChange != 0;
  show_ = record_.show != 0;
  hiddenTranslucent_ = record_.hiddenTranslucent != 0;
  keptPercent_ = record_.shownPercent;
  keptLength_ = record_.shownLength;
  // In percent mode the kept length is recomputed from the percent, so 25 percent of a total of 80
  // gives 20.
  if (record_.percentMode) keptLength_ = keptPercent_ * record_.totalLength / 100.0;
  // Mode 0 is percent and mode 1 is length; shownMode_ tracks which unit the field shows now.
  mode_ = shownMode_ = record_.percentMode ? 0 : 1;
  fillToolList();
  loadControls();
  // correcting_ keeps this programmatic text change from triggering correctTypedValue.
  correcting_ = true;
  setControlText(IDC_TRAILING_VALUE, formatted("  %.2f", keptValue(mode_)));
  correcting_ = false;
}

void CBackplotDialog::fillToolList() {
  rows_.clear();
  std::vector<int32_t> numbers(record_.toolNumbers.begin(), record_.toolNumbers.end());
  // Each entry gets the number at its position; any extra numbers go unused.
  if (numbers.size() >= record_.tools.size()) {
    // One row per entry, numbered in order.
    size_t i = 0;
    for (BackplotToolEntry& entry : record_.tools) rows_.push_back({numbers[i++], {&entry}});
  } else {
    // Fewer numbers than entries: the entries gathered by description, as
    // many as there are numbers; a row stands for every entry of its name.
    std::map<std::string, size_t> rowOf;
    for (BackplotToolEntry& entry : record_.tools) {
      auto found = rowOf.find(entry.description);
      if (found != rowOf.end()) {
        rows_[found->second].entries.push_back(&entry);
      } else if (rows_.size() < numbers.size()) {
        rowOf.emplace(entry.description, rows_.size());
        // The index is read before the push, so it is the new row's position.
        rows_.push_back({numbers[rows_.size()], {&entry}});
      }
    }
  }
  auto* list = widgetAs<QListWidget>(IDC_TOOL_LIST);
  const QSignalBlocker quiet(list);
  list->clear();
  for (size_t i = 0; i < rows_.size(); ++i) {
    // A row's description and check come from its first entry.
    const BackplotToolEntry& first = *rows_[i].entries.front();
    auto* item = new QListWidgetItem(rowText(static_cast<int>(i) + 1, rows_[i].toolNumber, first.description), list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(first.checked ? Qt::Checked : Qt::Unchecked);
  }
  // Wide enough for its longest row, so that no description is cut.
  const int widest =
      list->sizeHintForColumn(0) + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
  // The width is capped at 900 pixels.
  list->setMinimumWidth(std::min(widest, 900));
}

void CBackplotDialog::switchMode() {
  // A click on the radio that is already selected changes nothing.
  if (mode_ == shownMode_) return;
  const std::optional<double> typed = ui::parseReal(controlText(IDC_TRAILING_VALUE));
  if (!typed) {
    // If the text cannot be read, the radio goes back to the shown mode, so the field keeps its
    // unit.
    mode_ = shownMode_;
    loadControl(IDC_PERCENT);
    ui::reportParseFailure(ui::msg::enterNumber());
    focusControl(IDC_TRAILING_VALUE);
    return;
  }
  // The typed text is stored in the outgoing mode's slot, and the incoming mode shows its own kept
  // value, not a conversion of this one.
  keptValue(shownMode_) = *typed;
  shownMode_ = mode_;
  correcting_ = true;
  setControlText(IDC_TRAILING_VALUE, formatted("%.2f", keptValue(mode_)));
  correcting_ = false;
}

void CBackplotDialog::correctTypedValue() {
  if (correcting_) return;
  const std::optional<double> typed = ui::parseReal(controlText(IDC_TRAILING_VALUE));
  if (!typed) return;
  const char* corrected = nullptr;
  // A negative value becomes 0.0 in either mode; above 100 is corrected only in percent mode, so a
  // typed 150 becomes 100.0.
  if (*typed < 0) corrected = "0.0";
  else if (shownMode_ == 0 && *typed > 100) corrected = "100.0";
  if (!corrected) return;
  correcting_ = true;
  setControlText(IDC_TRAILING_VALUE, QString::fromLatin1(corrected));
  correcting_ = false;
}

void CBackplotDialog::onOk() {
  // saveControls reads the checks and the radio; the trailing field is read on its own below.
  if (!saveControls()) return;
  const std::optional<double> typed = ui::parseReal(controlText(IDC_TRAILING_VALUE));
  if (!typed) {
    ui::reportParseFailure(ui::msg::enterNumber());
    focusControl(IDC_TRAILING_VALUE);
    return;
  }
  record_.clearAfterOperation = static_cast<uint8_t>(clearOperation_);
  record_.clearAfterToolChange = static_cast<uint8_t>(clearToolChange_);
  record_.clearAfterDepthChange = static_cast<uint8_t>(clearDepthChange_);
  record_.show = static_cast<uint8_t>(show_);
  record_.hiddenTranslucent = static_cast<uint8_t>(hiddenTranslucent_);
  record_.percentMode = mode_ == 0 ? 1 : 0;
  if (record_.percentMode) {
    // With a total of 80, 25 percent stores a length of 20; in length mode shownPercent is left as
    // it was.
    record_.shownPercent = static_cast<float>(*typed);
    record_.shownLength = static_cast<float>(*typed * record_.totalLength / 100.0);
  } else {
    record_.shownLength = static_cast<float>(*typed);
  }
  auto* list = widgetAs<QListWidget>(IDC_TOOL_LIST);
  for (size_t i = 0; i < rows_.size(); ++i) {
    // The list rows follow rows_, so row i's check goes to every entry it covers.
    const uint8_t checked = list->item(static_cast<int>(i))->checkState() == Qt::Checked ? 1 : 0;
    for (BackplotToolEntry* entry : rows_[i].entries) entry->checked = checked;
  }
  endDialog(ui::IDOK);
}

int backplotSettings(BackplotSettingsRecord& record) {
  auto& dialog = keptDialog();
  if (!dialog) {
    dialog = std::make_unique<CBackplotDialog>();
    // Registered once, on creation; the dialog is destroyed while the application object is torn
    // down.
    qAddPostRoutine(dropKeptDialog);
  }
  return dialog->run(record);
}

}  // namespace kvaux::simulation
