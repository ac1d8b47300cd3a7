/*
 * Implements the template dialog over a MaskTemplateLibrary opened from the masking configuration.
 * In Load mode each list selection loads that template into the dialog's own copy of the state and
 * shows its name; OK then sets the limit modes from the copy's sizes and returns the copy. In Save
 * mode selection loads nothing; OK refuses the reserved name, asks before replacing a listed one,
 * and saves the copy under the typed name. Both kinds of successful OK move the name to the front
 * of the process-wide recent list and make it the last template name.
 */
#include "mask/mask_template_dialog.h"

#include <kvresources/notices.h>

#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTreeWidget>

#include <functional>

#include "mask/mask_template_library.h"
#include "mask/masking_config.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"

namespace kvaux::mask {
namespace {

constexpr int kRecentNames = 10;
// The reserved name is refused on save regardless of case; "NONE", compared exactly, is the one
// row the list will not delete.
const QString kReservedName = QStringLiteral("NONE(DEFAULT)");
const QString kUndeletable = QStringLiteral("NONE");

// The limit modes of loaded sizes: which of minimum and maximum are set.
int32_t limitMode(double min, double max) {
  // A size of 0 counts as set; only negative sizes are unset. For example, min 0.5 and max -1
  // gives kMinimumOnly.
  if (min >= 0 && max >= 0) return kMinimumAndMaximum;
  if (min >= 0) return kMinimumOnly;
  if (max >= 0) return kMaximumOnly;
  return kNoLimit;
}

// The Delete key in the template list: the list's own, not the name field's.
class DeleteKeyFilter : public QObject {
 public:
  DeleteKeyFilter(QObject* parent, std::function<void()> onDelete) : QObject(parent), onDelete_(std::move(onDelete)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Only Delete key presses are consumed, and every other event reaches the list. The filter
    // sits on the list alone, so Delete in the name field still edits text.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete) return false;
    onDelete_();
    return true;
  }

 private:
  std::function<void()> onDelete_;
};

class MaskingTemplateDlg : public ui::Dialog {
 public:
  enum Id { kName = 1000, kList };

  MaskingTemplateDlg(MaskTemplateLibrary& library, const MaskState& state, TemplateMode mode)
      : ui::Dialog(mode == TemplateMode::Load ? "Open Template" : "Save Template",
                   {.buttons = Buttons::OkCancel, .contextHelp = false}),
        library_(library),
        state_(state),
        mode_(mode),
        name_(mode == TemplateMode::Save ? QString::fromStdString(state.name) : lastTemplateName()) {
    editableCombo(kName, "&Template Name:", recentTemplateNames(), name_);
    reportList(kList, {}, {"Template"});
    setControlText(ui::IDOK, mode == TemplateMode::Load ? "&Open" : "Save");
    setControlText(ui::IDCANCEL, "&Cancel");
    onInit([this] {
      list()->header()->hide();
      list()->installEventFilter(new DeleteKeyFilter(list(), [this] { deleteSelected(); }));
      // fill selects the last template if it is still listed, and chosen loads it, so OK in Load
      // mode without a click still returns that template.
      fill(lastTemplateName());
      chosen();  // the template selected at the start is loaded as any other
    });
    onSelectionChange(kList, [this] { chosen(); });
    onNotify(kList, [this](ui::Notify what, int row, int) {
      // The menu appears only over a row.
      if (what != ui::Notify::ContextMenu || row < 0) return;
      QMenu menu(list());
      menu.addAction("Delete", [this] { deleteSelected(); });
      menu.exec(QCursor::pos());
    });
  }

  const MaskState& state() const { return state_; }

  void onOk() override {
    if (!saveControls()) return;
    const QString name = name_.trimmed();
    if (mode_ == TemplateMode::Load) {
      // These are set only on Load, from whatever sizes the copy holds at OK.
      state_.arcLimitMode = limitMode(state_.arcMin, state_.arcMax);
      state_.circleLimitMode = limitMode(state_.circleMin, state_.circleMax);
      remember(name);
      endDialog(ui::IDOK);
      return;
    }
    if (name.compare(kReservedName, Qt::CaseInsensitive) == 0) {
      ui::messageBox(kvres::notice(kvres::Notice::ReservedTemplateName).arg(name),
                     ui::MB_ICONEXCLAMATION);
      focusControl(kName);
      return;
    }
    // Replacing is confirmed only when the typed name exactly matches a listed name; answering No
    // puts the focus back in the name field.
    if (names_.contains(name) &&
        ui::messageBox(kvres::notice(kvres::Notice::ReplaceTemplate).arg(name),
                       ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES) {
      focusControl(kName);
      return;
    }
    state_.name = name.toStdString();
    // Only a refused save keeps the dialog open; an unchanged template and a saved one both close
    // with OK.
    if (library_.save(state_) == SaveOutcome::Refused) return;
    remember(name);
    endDialog(ui::IDOK);
  }

 private:
  QTreeWidget* list() const { return widgetAs<QTreeWidget>(kList); }

  void fill(const QString& select) {
    names_.clear();
    for (const std::string& n : library_.templateNames()) names_ << QString::fromStdString(n);
    fillQuietly([&] {
      list()->clear();
      for (const QString& n : names_) {
        auto* row = new QTreeWidgetItem(list(), QStringList{n});
        // Only an exact match is selected, so after fill({}) following a delete no row is
        // selected.
        if (n == select) list()->setCurrentItem(row);
      }
    });
  }

  void chosen() {
    QTreeWidgetItem* row = list()->currentItem();
    // Save mode ignores selection, so browsing the list never alters the copy being saved.
    if (!row || mode_ != TemplateMode::Load) return;
    // If the template fails to load, both the copy and the name field stay unchanged.
    if (!library_.load(row->text(0).toStdString(), state_)) return;
    name_ = row->text(0);
    loadControl(kName);
  }

  void deleteSelected() {
    QTreeWidgetItem* row = list()->currentItem();
    if (!row || row->text(0) == kUndeletable) return;
    const QString name = row->text(0);
    const bool yes =
        ui::messageBox(kvres::notice(kvres::Notice::DeleteTemplate).arg(name), ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
    if (yes) {
      library_.remove(name.toStdString());
      // The list is read again from the library, so the deleted row disappears.
      fill({});
    }
    focusControl(kList);
  }

  static void remember(const QString& name) {
    QStringList& recent = recentTemplateNames();
    // A name already in the list moves to the front instead of appearing twice. With ten names
    // listed, adding a new one drops the oldest.
    recent.removeAll(name);
    recent.prepend(name);
    while (recent.size() > kRecentNames) recent.removeLast();
    lastTemplateName() = name;
  }

  MaskTemplateLibrary& library_;
  MaskState state_;
  TemplateMode mode_;
  QString name_;
  QStringList names_;
};

}  // namespace

QStringList& recentTemplateNames() {
  // This function-local static is created on the first call and lasts for the rest of the process.
  static QStringList names;
  return names;
}

QString& lastTemplateName() {
  static QString name;
  return name;
}

std::optional<MaskState> runTemplateDialog(const MaskState& state, TemplateMode mode) {
  MaskTemplateLibrary library(maskingConfigFile());
  // If the library fails to open, the result is nullopt, the same as Cancel.
  if (!library.open()) return std::nullopt;
  MaskingTemplateDlg dialog(library, state, mode);
  if (dialog.runModal() != ui::IDOK) return std::nullopt;
  return dialog.state();
}

}  // namespace kvaux::mask
