/*
 * The view dialogs over ViewRecord data. runViewsDialog hands CViewSEDlg a copy of the call and
 * copies it back only on OK. Edits set `changed`, and deletions set `deleted` instead of erasing,
 * so record indexes stay fixed. Rows are ViewRow items that hold an index into the vector and
 * references to the current and construction marks, so sorting and redrawing read live values.
 * "Create View" keeps itself open while its refusal callback rejects the number. viewMemory()
 * keeps the sort and window rectangles between openings.
 */
#include "lists/view_dialogs.h"

#include <QDialog>
#include <QTreeWidget>

#include <cstring>
#include <optional>

#include "frame/strings.h"
#include "lists/host_names.h"
#include "lists/list_dialog_parts.h"
#include "lists/name_dialogs.h"
#include "platform/ui/dialog.h"
#include "platform/ui/help.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/message_box.h"

namespace kvaux::lists {
namespace {

// Each dialog uses its own set of these ids, so equal values in different dialogs (1000, 1001) do
// not clash.
enum Id {
  kCurrentField = 1000,
  kConstructionField = 1001,
  kViewButton = 1089,
  kCViewButton = 1090,
  kNewButton = 1091,
  kDeleteButton = 1092,
  kRenameButton = 1093,
  kList = 1051,
  kNameField = 1000,
  kReferenceField = 1001,
  kWorkOffsetField = 1002,
  kMakeCurrent = 1052,
  kMakeConstruction = 1053,
  kWorld = 1081,
  kViewCoord = 1082,
  kAngleField = 1000,
  kRotateList = 1559,
};

enum Column { kNumberColumn, kViewMark, kConstructionMark, kNameColumn };

constexpr ui::IntRange kViewNumbers{0, kHighestView};
constexpr ui::IntRange kReferenceNumbers{1, kHighestView};
// The spin range is wider than the accepted range of 1 to kHighestView; the check range decides.
constexpr ui::IntRange kReferenceSpin{0, 75535};
// Delete and Rename are enabled only while the list shows more than this many rows.
constexpr int kStandardViews = 8;

const QString kNumberInUse = QStringLiteral("View with reference number already exists.");

// What the view dialogs remember between openings.
struct ViewMemory {
  SortOrder sort;
  std::optional<QRect> viewsRect;
  std::optional<QRect> rotationRect;
  QString lastNewName;
};
ViewMemory& viewMemory() {
  static ViewMemory memory;
  return memory;
}

QString viewName(const ViewRecord& v) { return nameFromHost(v.name, sizeof v.name); }

// Deleted records are skipped, so their numbers can be given out again; `except` lets a view keep
// its own number.
bool numberInUse(const std::vector<ViewRecord>& views, int number, const ViewRecord* except = nullptr) {
  for (const ViewRecord& v : views)
    if (&v != except && !v.deleted && v.number == number) return true;
  return false;
}

// The refusal of a number for a view the user creates or renumbers, or 0.
QString refusedNumber(const std::vector<ViewRecord>& views, int number, const ViewRecord* except = nullptr) {
  if (number < 1 || number > kHighestView) return loadString(str::kViewNumberRange);
  if (number < kFirstUserView) return loadString(str::kStandardViewNumber);
  if (numberInUse(views, number, except)) return kNumberInUse;
  return {};
}

// "Create View"; `accept` may refuse the number, which keeps the dialog open.
class CCreateViewDlg : public ui::Dialog {
 public:
  CCreateViewDlg(NewView& v, std::function<QString(int)> refuse)
      : ui::Dialog(QStringLiteral("Create View"), {.buttons = Buttons::None}), view_(v), refuse_(std::move(refuse)) {
    edit(kNameField, QStringLiteral("&View Name:"), v.name, {.byteLimit = kViewNameBytes});
    integer(kReferenceField, QStringLiteral("&Reference Number:"), v.number, kReferenceNumbers, kReferenceSpin);
    // Any int32_t is accepted as a work offset.
    integer(kWorkOffsetField, QStringLiteral("Work &Offset:"), v.workOffset, ui::IntRange{INT32_MIN, INT32_MAX});
    check(kMakeCurrent, QStringLiteral("Change current view to this new view"), v.makeCurrent);
    check(kMakeConstruction, QStringLiteral("Change current CView to this new view"), v.makeConstruction);
    radio({}, {{kWorld, QStringLiteral("World Coord")}, {kViewCoord, QStringLiteral("View Coord")}}, v.coordinates,
          ui::Orientation::Horizontal);
    beginRow();
    button(ui::IDOK, QStringLiteral("&OK"), true);
    button(ui::IDCANCEL, QStringLiteral("&Cancel"));
    button(ui::IDHELP, QStringLiteral("&Help"));
    end();
    onClick(ui::IDOK, [this] { onOk(); });
    onClick(ui::IDCANCEL, [this] { onCancel(); });
    onClick(ui::IDHELP, [this] { ui::showHelpTopic(ui::helpFilePath(), help().dialog); });
    setHelp({"kvaux-_dialogboxes_hidd_create_view.htm", {}});
  }

  void onOk() override {
    if (!saveControls()) return;
    // With no callback (askNewView), the field ranges are the only limit on the number.
    if (const QString refusal = refuse_ ? refuse_(view_.number) : QString(); !refusal.isEmpty()) {
      ui::messageBox(refusal, ui::MB_ICONSTOP);
      focusControl(kReferenceField);
      return;
    }
    endDialog(ui::IDOK);
  }

 private:
  NewView& view_;
  std::function<QString(int)> refuse_;
};

bool runCreateView(NewView& view, std::function<QString(int)> refuse) {
  // A copy is edited, so a refused or cancelled dialog leaves `view` unchanged.
  NewView working = view;
  CCreateViewDlg d(working, std::move(refuse));
  if (d.runModal() != ui::IDOK) return false;
  view = working;
  return true;
}

// Rows hold an index rather than a pointer because newView's push_back can reallocate the vector.
class ViewRow : public QTreeWidgetItem {
 public:
  ViewRow(size_t index, const int32_t& current, const int32_t& construction, const std::vector<ViewRecord>& views)
      : index(index), current_(current), construction_(construction), views_(views) {}
  const ViewRecord& view() const { return views_[index]; }
  // Compares by the column viewMemory() sorts on; descending order comes from Qt reversing this
  // comparison.
  bool operator<(const QTreeWidgetItem& other) const override {
    const ViewRecord& a = view();
    const ViewRecord& b = static_cast<const ViewRow&>(other).view();
    switch (viewMemory().sort.column) {
      // Only the marked row is "less", so ascending puts it first and leaves the others equal to
      // one another.
      case kViewMark: return a.number == current_ && b.number != current_;
      case kConstructionMark: return a.number == construction_ && b.number != construction_;
      // Example: "front" sorts before "Top" because case is ignored.
      case kNameColumn: return viewName(a).compare(viewName(b), Qt::CaseInsensitive) < 0;
      default: return a.number < b.number;
    }
  }
  size_t index;

 private:
  // References to the dialog's working marks, so a mark changed after the row was made still sorts
  // correctly.
  const int32_t& current_;
  const int32_t& construction_;
  const std::vector<ViewRecord>& views_;
};

class CViewSEDlg : public ui::Dialog {
 public:
  explicit CViewSEDlg(ViewsCall& call) : ui::Dialog(QStringLiteral("Views")), call_(call) {
    beginRow();
    integer(kCurrentField, QStringLiteral("Curren&t View:"), call.current, kViewNumbers);
    integer(kConstructionField, QStringLiteral("C&onstruction View:"), call.construction, kViewNumbers);
    end();
    beginRow();
    reportList(kList, {}, {QStringLiteral("#"), QStringLiteral("V"), QStringLiteral("C"), loadString(str::kViewName)},
               ui::SelectionMode::Extended);
    beginColumn();
    button(kViewButton, QStringLiteral("&View"));
    button(kCViewButton, QStringLiteral("&CView"));
    button(kNewButton, QStringLiteral("&New")).enableIf([this] {
      // views.size() counts deleted records too, so deleting does not free room for New.
      return call_.newAllowed && call_.views.size() < call_.capacity;
    });
    button(kDeleteButton, QStringLiteral("Delete")).enableIf([this] { return shownViews() > kStandardViews; });
    button(kRenameButton, QStringLiteral("&Rename")).enableIf([this] { return shownViews() > kStandardViews; });
    end();
    end();
    onInit([this] { opened(); });
    // Both buttons take the first selected row in display order.
    onClick(kViewButton, [this] { markFirstSelected(call_.current, kCurrentField); });
    onClick(kCViewButton, [this] { markFirstSelected(call_.construction, kConstructionField); });
    onClick(kNewButton, [this] { newView(); });
    onClick(kDeleteButton, [this] { deleteViews(); });
    onClick(kRenameButton, [this] { renameView(); });
    onNotify(kList, [this](ui::Notify what, int row, int column) {
      if (what == ui::Notify::HeaderClicked) {
        viewMemory().sort.clicked(column);
        viewMemory().sort.apply(list_);
      } else if (what == ui::Notify::CellEdited && row >= 0) {
        numberEdited(rowAt(row));
      } else if (what == ui::Notify::ItemActivated && row >= 0) {
        // Activation sets the mark the dialog opened for. loadControls puts it in the field before
        // onOk, whose saveControls would otherwise read the old field text back over it.
        int32_t& mark = call_.startInConstruction ? call_.construction : call_.current;
        mark = rowAt(row)->view().number;
        loadControls();
        onOk();
      }
    });
    setHelp({"kvaux-_dialogboxes_hidd_views.htm", {}});
  }

  void onOk() override {
    // Typed field values reach the working call before it is returned.
    if (!saveControls()) return;
    // The window rectangle is remembered on OK and on Cancel alike.
    closing();
    endDialog(ui::IDOK);
  }
  void onCancel() override {
    closing();
    endDialog(ui::IDCANCEL);
  }

 private:
  // Every row comes from addRow, so the cast holds.
  ViewRow* rowAt(int i) const { return static_cast<ViewRow*>(list_->topLevelItem(i)); }
  // Before onInit there is no list, which keeps Delete and Rename disabled.
  int shownViews() const { return list_ ? list_->topLevelItemCount() : 0; }

  void opened() {
    list_ = widgetAs<QTreeWidget>(kList);
    ui::setColumnWidths(list_, {40, 20, 20, 192});
    ui::setLabelEditing(list_, kNumberColumn);
    fillQuietly([this] {
      // Deleted records get no row but keep their index.
      for (size_t i = 0; i < call_.views.size(); ++i)
        if (!call_.views[i].deleted) addRow(i);
      viewMemory().sort.apply(list_);
      // Selects rows whose number matches the mark the dialog opened for; with several matches,
      // all are selected.
      const int32_t selected = call_.startInConstruction ? call_.construction : call_.current;
      for (int i = 0; i < list_->topLevelItemCount(); ++i)
        rowAt(i)->setSelected(rowAt(i)->view().number == selected);
    });
    fitWindow(window(), viewMemory().viewsRect);
    if (call_.startInConstruction) focusControl(kConstructionField);
  }

  ViewRow* addRow(size_t index) {
    auto* row = new ViewRow(index, call_.current, call_.construction, call_.views);
    // Whether the number cell is editable depends on the initial number, so renumbering never
    // changes it.
    if (call_.views[index].initialNumber >= kFirstUserView) row->setFlags(row->flags() | Qt::ItemIsEditable);
    for (int c : {kViewMark, kConstructionMark}) row->setTextAlignment(c, Qt::AlignCenter);
    list_->addTopLevelItem(row);
    refresh(row);
    return row;
  }

  void refresh(ViewRow* row) const {
    const ViewRecord& v = row->view();
    QString number = QString::number(v.number);
    // The '*' marks a view whose initial number is below kFirstUserView; such rows are not
    // editable.
    if (v.initialNumber < kFirstUserView) number += QLatin1Char('*');
    row->setText(kNumberColumn, number);
    // Marks are taken from the working call on each refresh, so after a mark changes, every row
    // must be refreshed.
    row->setText(kViewMark, v.number == call_.current ? QStringLiteral("V") : QString());
    row->setText(kConstructionMark, v.number == call_.construction ? QStringLiteral("C") : QString());
    row->setText(kNameColumn, viewName(v));
  }

  void refreshAll() {
    for (int i = 0; i < list_->topLevelItemCount(); ++i) refresh(rowAt(i));
  }

  ViewRow* firstSelected() const {
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
      if (rowAt(i)->isSelected()) return rowAt(i);
    return nullptr;
  }

  void markFirstSelected(int32_t& mark, int field) {
    if (ViewRow* row = firstSelected()) {
      mark = row->view().number;
      // Puts the new mark in its field, so a later saveControls keeps it instead of the old text.
      loadControl(field);
      refreshAll();
    }
  }

  void newView() {
    // The working copy may have grown since the fields were typed into.
    if (!saveControls()) return;
    // Searches upward from kFirstUserView for a free number. It stops at kHighestView even if that
    // number is taken, and the refusal check then rejects it.
    int proposal = kFirstUserView;
    while (proposal < kHighestView && numberInUse(call_.views, proposal)) ++proposal;
    NewView v{viewMemory().lastNewName, proposal, 0, 0, 1, call_.coordinates};
    // No record is excepted, so any live view's number is refused.
    if (!runCreateView(v, [this](int n) { return refusedNumber(call_.views, n); })) return;
    viewMemory().lastNewName = v.name;
    ViewRecord record{};
    record.initialNumber = v.number;
    record.number = v.number;
    // The name is written into the record's fixed host buffer, which is kViewNameBytes + 1 bytes.
    nameToHost(v.name, record.name, kViewNameBytes + 1);
    record.changed = 1;
    record.isNew = 1;
    record.workOffset = v.workOffset;
    // May reallocate the vector; rows keep indexes, so they stay valid.
    call_.views.push_back(record);
    addRow(call_.views.size() - 1);
    call_.makeCurrent = v.makeCurrent;
    call_.makeConstruction = v.makeConstruction;
    call_.coordinates = v.coordinates;
    // Creating a view ends "Views" with OK straight away.
    onOk();
  }

  void deleteViews() {
    std::vector<ViewRow*> doomed;
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
      if (rowAt(i)->isSelected() && rowAt(i)->view().initialNumber >= kFirstUserView) doomed.push_back(rowAt(i));
    for (ViewRow* row : doomed) {
      ViewRecord& v = call_.views[row->index];
      // Marked deleted, not erased, so other rows' indexes still match; deleting the row takes it
      // out of the tree.
      v.deleted = 1;
      v.changed = 1;
      delete row;
    }
    applyRules();
  }

  void renameView() {
    ViewRow* row = firstSelected();
    if (!row) return;
    ViewRecord& v = call_.views[row->index];
    QString name = viewName(v);
    // Cancel leaves both the record and the row unchanged.
    if (!askViewName(name)) return;
    nameToHost(name, v.name, kViewNameBytes + 1);
    v.changed = 1;
    refresh(row);
  }

  void numberEdited(ViewRow* row) {
    ViewRecord& v = call_.views[row->index];
    const std::optional<int> n = readNumberCell(row->text(kNumberColumn));
    // Text that holds no integer is refused with the range message.
    const QString refusal = n ? refusedNumber(call_.views, *n, &v) : loadString(str::kViewNumberRange);
    // Re-entering the same number only redraws the cell, so trailing text such as "12 x" for 12 is
    // dropped without a message.
    if (n && *n == v.number) return refresh(row);
    if (!refusal.isEmpty()) {
      refresh(row);
      ui::messageBox(refusal, ui::MB_ICONSTOP);
      return;
    }
    // The marks follow the renumbered view. Example: current 20, renumbered to 25, makes 25
    // current.
    if (call_.current == v.number) call_.current = *n;
    if (call_.construction == v.number) call_.construction = *n;
    v.number = *n;
    v.changed = 1;
    // Fields, V and C marks and the order can all change with the number, so all three are redone.
    loadControls();
    refreshAll();
    viewMemory().sort.apply(list_);
  }

  void closing() { viewMemory().viewsRect = window()->geometry(); }

  ViewsCall& call_;
  QTreeWidget* list_ = nullptr;
};

}  // namespace

bool runViewsDialog(ViewsCall& call) {
  // Copied back only on OK; New also ends here, with OK.
  ViewsCall working = call;
  CViewSEDlg d(working);
  if (d.runModal() != ui::IDOK) return false;
  call = working;
  return true;
}

// No refusal callback, so the number is checked against the field ranges only.
bool askNewView(NewView& view) { return runCreateView(view, nullptr); }

bool askViewNameAndNumber(QString& name, int32_t& number) {
  return askName({QStringLiteral("View"), QStringLiteral("&View Name:"), kViewNameBytes,
                  "kvaux-_dialogboxes_hidd_view.htm"},
                 name, {number, kReferenceNumbers, kReferenceSpin});
}

bool askViewName(QString& name) {
  return askName({QStringLiteral("Change View Name"), QStringLiteral("&View Name:"), kViewNameBytes,
                  "kvaux-_dialogboxes_hidd_change_view_name.htm"},
                 name);
}

bool askViewRotation(const std::vector<ViewRecord>& views, int32_t& number, double& angle) {
  double value = 0;
  ui::Dialog d(QStringLiteral("Create View Rotation"));
  // The bounds lie just outside plus and minus 360, so the values 360 and -360 themselves are
  // accepted.
  d.real(kAngleField, QStringLiteral("&Enter Rotation Angle(ccw):"), value,
         ui::RealRange::between(-360.00001, 360.00001));
  d.reportList(kRotateList, {}, {QStringLiteral("#"), loadString(str::kViewName)});
  d.label(ui::IDSTATIC, QStringLiteral("Select view to rotate in the current construction view"));
  // Taken before the dialog runs, so the enable test, the init code and the result below share it.
  auto* list = d.widgetAs<QTreeWidget>(kRotateList);
  // OK is enabled only while a row is selected, which the read of the selection after OK relies
  // on.
  d.control(ui::IDOK)->enableIf([list] { return !list->selectedItems().isEmpty(); });
  d.onInit([&] {
    ui::setColumnWidths(list, {40, 192});
    d.fillQuietly([&] {
      // Rows are added in the order of `views` and never sorted, so a row's index is its record's
      // index.
      for (const ViewRecord& v : views) new QTreeWidgetItem(list, {QString::number(v.number), viewName(v)});
      // The first row starts selected, so OK starts enabled whenever there are views.
      if (list->topLevelItemCount() > 0) list->topLevelItem(0)->setSelected(true);
    });
    fitWindow(d.window(), viewMemory().rotationRect);
  });
  d.setHelp({"kvaux-_dialogboxes_hidd_create_view_rotation.htm", {}});
  const int result = d.runModal();
  // The rectangle is remembered on OK and on Cancel.
  viewMemory().rotationRect = d.window()->geometry();
  if (result != ui::IDOK) return false;
  // Row index maps straight to `views` because of the unsorted fill; OK needed a selection, so
  // front() exists.
  number = views[static_cast<size_t>(list->indexOfTopLevelItem(list->selectedItems().front()))].number;
  angle = value;
  return true;
}

}  // namespace kvaux::lists
