/*
 * Implements the snap and grid options, shown either as a dialog with OK, Cancel and Help or as a
 * page without buttons. Both uses work on record_, a copy of the SnapGridRecord, plus gridChoice_
 * for the radio. show() fills both from a record, and values() builds a record back from them. The
 * enable tests form a chain: the snap kinds, grid and display checks need snapping enabled, the
 * intervals also need grid snapping or grid display, and the multipliers need grid display. Every
 * path that copies values out, in store() and in snapGridOptions, restores the caller's snapLocked
 * field.
 */
#include "options/pages/snap_grid.h"

#include <QLineEdit>

#include "options/keyed_page.h"
#include "platform/ui/ids.h"
#include "platform/ui/standard_exchange.h"
#include "platform/ui/widget_parts.h"

namespace kvaux::options {
namespace {

// Ten ids are reserved for the snap kinds: kFirstKind is 1001 and kSnapGrid is 1011.
enum Id {
  kEnable = 1000,
  kFirstKind,
  kSnapGrid = kFirstKind + 10,
  kIntervalX,
  kIntervalY,
  kMultiplierX,
  kMultiplierY,
  kDisplayGrid,
  kPointGrid,
  kLineGrid,
};

ui::Dialog::Options optionsFor(CGridOption::Use use) {
  ui::Dialog::Options o;
  // Only the dialog use has buttons; the page has none.
  o.buttons = use == CGridOption::Use::Dialog ? ui::Dialog::Buttons::OkCancelHelp : ui::Dialog::Buttons::None;
  o.saveOnRealFocusLeave = true;
  return o;
}

}  // namespace

CGridOption::CGridOption(const SnapGridRecord& initial, Use use)
    : Dialog(use == Use::Dialog ? QStringLiteral("Snap & Grid Options") : QString(), optionsFor(use)) {
  setHelp({use == Use::Dialog ? "kvaux-_dialogboxes_hidd_snap_grid_options.htm" : pageTopic("display_snap_and_grid"),
           {}});
  SnapGridRecord& r = record_;
  const bool* locked = nullptr;
  (void)locked;
  // When the host has locked snapping, the Enable control is disabled.
  check(kEnable, QStringLiteral("&Enable snap"), r.enableSnap).enableIf([this] { return record_.snapLocked == 0; });
  const std::pair<const char*, int32_t SnapGridRecord::*> kinds[] = {
      {"Snap to e&nd point", &SnapGridRecord::snapEndPoint},
      {"Snap to &middle point", &SnapGridRecord::snapMiddlePoint},
      {"Snap to &intersection", &SnapGridRecord::snapIntersection},
      {"Snap to &center point", &SnapGridRecord::snapCenterPoint},
      {"Snap to &quadrant", &SnapGridRecord::snapQuadrant},
      {"Snap to &perpend", &SnapGridRecord::snapPerpendicular},
      {"Snap to &tangent point", &SnapGridRecord::snapTangentPoint},
      {"Snap to &vert or horiz", &SnapGridRecord::snapVertHoriz},
      {"Snap to &45 degree angle", &SnapGridRecord::snap45Degree},
      {"Snap to c&urve", &SnapGridRecord::snapCurve},
  };
  const auto snapping = [this] { return record_.enableSnap != 0; };
  int id = kFirstKind;
  // The ids follow the array order, starting at kFirstKind.
  for (const auto& [text, member] : kinds) check(id++, QString::fromLatin1(text), r.*member).enableIf(snapping);
  check(kSnapGrid, QStringLiteral("Snap to &grid"), r.snapGrid).enableIf(snapping);
  const auto intervals = [this] { return record_.enableSnap && (record_.snapGrid || record_.displayGrid); };
  const auto multipliers = [this] { return record_.enableSnap && record_.displayGrid; };
  real(kIntervalX, QStringLiteral("&X Interval"), r.gridIntervalX, ui::RealRange::between(1e-5, 1e8)).enableIf(intervals);
  real(kIntervalY, QStringLiteral("&Y Interval"), r.gridIntervalY, ui::RealRange::between(1e-5, 1e8)).enableIf(intervals);
  unsignedInteger(kMultiplierX, QStringLiteral("X &Disp Multiplier"), r.displayMultiplierX, ui::IntRange{1, 100000},
                  ui::IntRange{1, 1000000})
      .enableIf(multipliers);
  unsignedInteger(kMultiplierY, QStringLiteral("Y Di&sp Multiplier"), r.displayMultiplierY, ui::IntRange{1, 100000},
                  ui::IntRange{1, 1000000})
      .enableIf(multipliers);
  check(kDisplayGrid, QStringLiteral("Displ&ay Grid"), r.displayGrid).enableIf(snapping);
  // Exclusive buttons; a grid type of 0 checks neither.
  radio(QStringLiteral("Grid T&ype"), {{kPointGrid, QStringLiteral("P&oint Grid")}, {kLineGrid, QStringLiteral("&Line Grid")}},
        gridChoice_, ui::Orientation::Horizontal);
  show(initial);
}

void CGridOption::show(const SnapGridRecord& r) {
  record_ = r;
  // A gridType of 1 selects point grid and 2 selects line grid; any other value checks neither
  // (-1).
  gridChoice_ = r.gridType == 1 ? 0 : r.gridType == 2 ? 1 : -1;
}

SnapGridRecord CGridOption::values() const {
  SnapGridRecord r = record_;
  // Any choice other than point grid, including neither, writes 2.
  r.gridType = gridChoice_ == 0 ? 1 : 2;
  return r;
}

bool CGridOption::intervalsArePlainNumbers() {
  for (int id : {kIntervalX, kIntervalY}) {
    // Disabled intervals are skipped. The first enabled interval that is not a plain number is
    // reported and focused, and the check stops there.
    if (!widget(id)->isEnabled() || ui::parseReal(controlText(id))) continue;
    ui::reportParseFailure(ui::msg::enterNumber());
    focusControl(id);
    return false;
  }
  return true;
}

void CGridOption::onOk() {
  // The base OK runs only when the intervals pass this check.
  if (intervalsArePlainNumbers()) Dialog::onOk();
}

// The control values are saved only when both intervals are plain numbers.
bool CGridOption::validate() { return intervalsArePlainNumbers() && saveControls(); }

void CGridOption::load(OptionsRecord& record) {
  show(record.snapGrid);
  loadControls();
}

// The snap-locked field is the host's.
void CGridOption::store(OptionsRecord& record) {
  // The page never changes snapLocked, so the record's own value is put back over the copy.
  const int32_t locked = record.snapGrid.snapLocked;
  record.snapGrid = values();
  record.snapGrid.snapLocked = locked;
}

int snapGridOptions(SnapGridRecord& record) {
  CGridOption d(record, CGridOption::Use::Dialog);
  // Any result other than OK leaves the caller's record untouched.
  if (d.runModal() != ui::IDOK) return 0;
  const int32_t locked = record.snapLocked;
  record = d.values();
  record.snapLocked = locked;
  return 1;
}

}  // namespace kvaux::options
