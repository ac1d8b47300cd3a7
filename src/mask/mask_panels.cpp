/*
 * Builds the mask-settings dialog panels and keeps their controls in step with a MaskState. Each
 * subclass constructor chooses which declare sections to add. The base class binds check boxes and
 * edits to state fields, size texts and layer text. Sizes are parsed when focus leaves a field,
 * and the whole panel is validated before a template save or a screen pick. Picks go out through
 * the context and come back through applyPick. Every user change ends in context_.modified().
 */
#include "mask/mask_panels.h"

#include <colorkit/color_cell.h>
#include <kvresources/pictures.h>

#include <QAbstractButton>
#include <QLocale>
#include <QPushButton>
#include <QStyle>

#include <bit>
#include <cmath>
#include <tuple>
#include <utility>

#include "mask/layer_text.h"
#include "mask/mask_flags.h"
#include "platform/c_format.h"
#include "platform/ui/message_box.h"

namespace kvaux::mask {
namespace {

using B = BaseMaskSettings;

// One element check box: dialog id, label, the record's type bit and the MaskState field the box
// edits.
struct Element {
  int id;
  const char* label;
  uint32_t bit;
  int32_t MaskState::*flag;
};

// The element check boxes of a general mask, in dialog order.
constexpr Element kElements[] = {
    {B::kPoint, "P&oint", kPointBit, &MaskState::point},
    {B::kLine, "Li&ne", kLineBit, &MaskState::line},
    {B::kPolyline, "Pol&y Line", kPolylineBit, &MaskState::polyline},
    {B::kArc, "A&rc", kArcBit, &MaskState::arc},
    {B::kSurface, "S&urface", kSurfaceBit, &MaskState::surface},
    {B::kSpline, "Splin&e", kSplineBit, &MaskState::spline},
    {B::kText, "Te&xt", kTextBit, &MaskState::text},
    {B::kDimension, "Di&mension", kDimensionBit, &MaskState::dimension},
    {B::kVector, "&Vector", kVectorBit, &MaskState::vector},
    {B::kToolPath, "&Tool Path", kToolPathBit, &MaskState::toolPath},
    {B::kLineMesh, "Line Mes&h", kLineMeshBit, &MaskState::lineMesh},
};

// Circle has no check box in kElements, so its bit is tested first. A bit with no field gives
// nullptr, which applyPick ignores.
int32_t* flagOfBit(MaskState& state, uint32_t bit) {
  if (bit == kCircleBit) return &state.circle;
  for (const Element& e : kElements)
    if (e.bit == bit) return &(state.*e.flag);
  return nullptr;
}

constexpr int kCellsPerRow = 16;
// After 48 cells, three rows of 16, the "Custom Colors:" label comes before the next cell.
constexpr int kBasicColours = 48;

QString sizeText(double value, int decimals) {
  // Negative sizes show as an empty field. Otherwise the value is printed with a fixed number of
  // decimals, e.g. 2.5 with 3 decimals gives "2.500".
  if (value < 0) return {};
  return QString::fromStdString(platform::formatC("%.*lf", decimals, value));
}

}  // namespace

// ---- Declaration ---------------------------------------------------------------

BaseMaskSettings::BaseMaskSettings(PanelContext context)
    : ui::Dialog(QString(), {.buttons = Buttons::None, .contextHelp = false}),
      context_(std::move(context)),
      state_(context_.state) {}

void BaseMaskSettings::declareToolbar() {
  beginRow();
  for (auto [id, name, icon, mode] : {std::tuple{kOpenTemplate, "Open template file", QStyle::SP_DialogOpenButton,
                                                 TemplateMode::Load},
                                      std::tuple{kSaveTemplate, "Save template file", QStyle::SP_DialogSaveButton,
                                                 TemplateMode::Save}}) {
    auto& b = static_cast<QPushButton&>(*button(id, {}).widget());
    b.setIcon(b.style()->standardIcon(icon));
    b.setToolTip(name);
    b.setAccessibleName(name);
    // The width is the button's height plus 8, so the icon buttons come out about square.
    b.setFixedWidth(b.sizeHint().height() + 8);
    onClick(id, [this, mode = mode] {
      // Saving validates first so the template gets the current sizes and layers; a bad size stops
      // the save. Loading needs no check.
      if (mode == TemplateMode::Save && !validateAndStore()) return;
      context_.templateFile(mode);
    });
  }
  stretch();
  end();
}

void BaseMaskSettings::declareColours() {
  beginGroup("Colors");
  for (int c = 0; c < static_cast<int>(kColourCount); ++c) {
    if (c == kBasicColours) label(ui::IDSTATIC, "Custom Colors:");
    if (c % kCellsPerRow == 0) beginRow();
    // Colour cells are custom widgets, not bound controls. So cells_ keeps them for
    // refreshColourCells, and their signal writes straight into state_.
    auto* cell = new CColorCell;
    cell->SetColorIndex(c);
    cell->SetSelectable(1);
    cell->setFixedSize(cell->sizeHint());
    cell->setAccessibleName(QStringLiteral("Color %1").arg(c));
    cells_[static_cast<size_t>(c)] = cell;
    custom(kFirstColour + c, {}, cell);
    QObject::connect(cell, &CColorCell::selectionChanged, cell, [this, c](bool selected) {
      state_.colours[static_cast<size_t>(c)] = selected ? 1 : 0;
      context_.modified();
    });
    if (c % kCellsPerRow == kCellsPerRow - 1) end();
  }
  beginRow();
  button(kColoursAll, "Select &All");
  button(kColoursNone, "&Deselect All");
  pickButton(kColourPick, {PickMode::Colour});
  stretch();
  end();
  end();
  // Filling the array does not touch the cells, so they are redrawn after it.
  const auto setAll = [this](int32_t on) {
    state_.colours.fill(on);
    refreshColourCells();
    context_.modified();
  };
  onClick(kColoursAll, [setAll] { setAll(1); });
  onClick(kColoursNone, [setAll] { setAll(0); });
}

void BaseMaskSettings::declareElements() {
  beginGroup("Elements");
  int placed = 0;
  for (const Element& e : kElements) {
    if (placed % 4 == 0) beginRow();
    const uint32_t bit = e.bit;
    // Boxes for types missing from availableTypes are hidden, though still bound to their fields.
    check(e.id, e.label, state_.*e.flag).showIf([this, bit] { return (context_.availableTypes & bit) != 0; });
    if (placed % 4 == 3) end();
    ++placed;
  }
  if (placed % 4 != 0) end();
  beginRow();
  button(kElementsAll, "S&elect All");
  button(kElementsNone, "Deselec&t All");
  pickButton(kElementPick, {PickMode::Element});
  stretch();
  end();
  end();
  onClick(kElementsAll, [this] { selectAllElements(true); });
  onClick(kElementsNone, [this] { selectAllElements(false); });
}

void BaseMaskSettings::declareHoleElements() {
  beginRow();
  check(kPoint, "P&oint", state_.point).showIf([this] { return (context_.availableTypes & kPointBit) != 0; });
  check(kCentreline, "with Ce&nterline", state_.centreline);
  stretch();
  end();
}

void BaseMaskSettings::declareSizes(bool arcs, const QString& circleLabel) {
  beginGroup("Sizes");
  if (arcs) sizeRow("Arc =", kArcRadius, SizeField::ArcMin, SizeField::ArcMax);
  sizeRow(circleLabel, kCircleRadius, SizeField::CircleMin, SizeField::CircleMax);
  end();
  // The arc radius button exists only when arcs was true, hence the hasControl check.
  for (int id : {kArcRadius, kCircleRadius})
    if (hasControl(id)) onClick(id, [this, id] { flipRadius(id); });
}

void BaseMaskSettings::sizeRow(const QString& rowLabel, int radiusId, SizeField min, SizeField max) {
  beginRow(rowLabel);
  button(radiusId, {});
  for (SizeField f : {min, max}) {
    const Size& s = size(f);
    edit(s.id, f == min ? "Min.:" : "Max.:", sizeTexts_[static_cast<size_t>(f)]);
    // Room for a size with all its decimals.
    QWidget* field = widget(s.id);
    // The pick button takes the next id after its edit, so size ids must leave that id free.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000.00000000  ")));
    pickButton(s.id + 1, {PickMode::Size, f});
    // Each size is parsed and checked as soon as focus leaves its field, with a message on error.
    onFocusLeave(s.id, [this, id = s.id] { sizeLeft(id, true); });
  }
  end();
}

void BaseMaskSettings::declareLayers() {
  beginRow("La&yer(s):");
  edit(kLayers, {}, layers_);
  button(kLayersBrowse, "...");
  end();
  label(ui::IDSTATIC, "Enter Layer numbers and/or layers\nseparated by commas.\nFor example: 1,3,5-12");
  onClick(kLayersBrowse, [this] { browseLayers(); });
}

void BaseMaskSettings::declareLineFonts() {
  beginGroup("Line Fonts");
  beginRow();
  for (int n = 0; n < static_cast<int>(kLineFontCount); ++n) {
    check(kFirstLineFont + n, QStringLiteral("&%1").arg(n + 1), state_.lineFonts[static_cast<size_t>(n)]);
    const kvres::Picture font = kvres::lineFont(n);
    auto* box = static_cast<QAbstractButton*>(widget(kFirstLineFont + n));
    box->setIcon(font.icon);
    // Falls back to 64x12 when the icon reports no sizes.
    box->setIconSize(font.icon.availableSizes().value(0, QSize(64, 12)));
    box->setAccessibleName(font.name);
    box->setToolTip(font.name);
  }
  pickButton(kLineFontPick, {PickMode::LineFont});
  stretch();
  end();
  end();
}

void BaseMaskSettings::declareClearFields() {
  beginRow();
  button(kClearFields, "C&lear Fields");
  stretch();
  end();
  onClick(kClearFields, [this] { clearFields(); });
}

void BaseMaskSettings::pickButton(int id, PickRequest request) {
  static const QString kTexts[] = {"Pic&k Element", "&Pick Color", "Pick &Font", "<"};
  // The text is picked by the mode's value, so this array must follow PickMode's order. Pick
  // buttons are enabled only while picksEnabled is set.
  button(id, kTexts[static_cast<int>(request.mode)]).enableIf([this] { return context_.picksEnabled; });
  if (request.mode == PickMode::Size) {
    widget(id)->setToolTip("Pick from screen");
    widget(id)->setFixedWidth(widget(id)->fontMetrics().horizontalAdvance(QStringLiteral("<")) + 24);
  }
  onClick(id, [this, request] {
    // A pick starts only after the panel validates, so a bad size blocks it.
    if (!validateAndStore()) return;
    context_.pick(request);
  });
}

CLessMaskSettings::CLessMaskSettings(PanelContext context) : BaseMaskSettings(std::move(context)) {
  declareToolbar();
  declareColours();
  declareElements();
}

CMoreMaskSettings::CMoreMaskSettings(PanelContext context) : BaseMaskSettings(std::move(context)) {
  declareToolbar();
  declareColours();
  declareElements();
  declareSizes(true, "Circle =");
  declareLayers();
  declareLineFonts();
  declareClearFields();
}

BaseHoleMaskSettings::BaseHoleMaskSettings(PanelContext context) : BaseMaskSettings(std::move(context)) {
  declareToolbar();
  declareColours();
  declareHoleElements();
}

CLessHoleMaskSettings::CLessHoleMaskSettings(PanelContext context) : BaseHoleMaskSettings(std::move(context)) {
  declareSizes(false, "Circle = ");
}

CMoreHoleMaskSettings::CMoreHoleMaskSettings(PanelContext context) : BaseHoleMaskSettings(std::move(context)) {
  declareSizes(true, "Circle = ");
  declareLayers();
  declareClearFields();
}

// ---- Sizes -----------------------------------------------------------------------

const BaseMaskSettings::Size& BaseMaskSettings::size(SizeField field) const {
  static const Size kSizes[] = {
      {SizeField::ArcMin, kArcMin, &MaskState::arcMin, &MaskState::arcAsRadius, &MaskState::arc},
      {SizeField::ArcMax, kArcMax, &MaskState::arcMax, &MaskState::arcAsRadius, &MaskState::arc},
      {SizeField::CircleMin, kCircleMin, &MaskState::circleMin, &MaskState::circleAsRadius, &MaskState::circle},
      {SizeField::CircleMax, kCircleMax, &MaskState::circleMax, &MaskState::circleAsRadius, &MaskState::circle},
  };
  // Indexed by the field's value, so the table rows must stay in SizeField order.
  return kSizes[static_cast<int>(field)];
}

const BaseMaskSettings::Size* BaseMaskSettings::sizeOf(int id) const {
  for (SizeField f : {SizeField::ArcMin, SizeField::ArcMax, SizeField::CircleMin, SizeField::CircleMax})
    if (size(f).id == id) return &size(f);
  return nullptr;
}

bool BaseMaskSettings::sizeLeft(int id, bool report) {
  const Size* s = sizeOf(id);
  // Ids that are not sizes, or sizes with no control in this panel, always pass.
  if (!s || !hasControl(id)) return true;
  const QString text = controlText(id).trimmed();
  // An empty field clears the size rather than failing.
  if (text.isEmpty()) {
    state_.*s->value = kNoSize;
    return true;
  }
  bool ok = false;
  // The C locale fixes "." as the decimal point whatever the user's locale.
  const double value = QLocale::c().toDouble(text, &ok);
  if (!ok || !std::isfinite(value) || value < 0) {
    if (report) {
      // A parsed, finite value can only fail here by being negative, which picks the first
      // message.
      ui::messageBox(ok && std::isfinite(value) ? "Please enter a number greater than 0.0." : "Please enter a number.",
                     ui::MB_ICONEXCLAMATION);
      focusControl(id);
    }
    return false;
  }
  fillSize(s->field, value);
  return true;
}

void BaseMaskSettings::fillSize(SizeField field, double value) {
  const bool arc = field == SizeField::ArcMin || field == SizeField::ArcMax;
  bool& both = arc ? fillBothArcs_ : fillBothCircles_;
  // After Clear Fields, the first value entered or picked for a pair fills both its minimum and
  // maximum, then the flag drops. Example: typing 5 in Arc Min sets arcMin and arcMax to 5.
  if (both) {
    both = false;
    for (SizeField f : arc ? std::array{SizeField::ArcMin, SizeField::ArcMax}
                           : std::array{SizeField::CircleMin, SizeField::CircleMax}) {
      state_.*size(f).value = value;
      showSize(f);
    }
    return;
  }
  state_.*size(field).value = value;
  showSize(field);
}

void BaseMaskSettings::showSize(SizeField field) {
  const Size& s = size(field);
  sizeTexts_[static_cast<size_t>(field)] = sizeText(state_.*s.value, context_.decimals);
  if (hasControl(s.id)) loadControl(s.id);
}

void BaseMaskSettings::flipRadius(int id) {
  int32_t& flag = id == kArcRadius ? state_.arcAsRadius : state_.circleAsRadius;
  flag = flag ? 0 : 1;
  showRadiusButtons();
  context_.modified();
}

void BaseMaskSettings::showRadiusButtons() {
  // The pairs hold copies of the flags, read at the time of the call.
  for (auto [id, flag] : {std::pair{kArcRadius, state_.arcAsRadius}, std::pair{kCircleRadius, state_.circleAsRadius}})
    if (hasControl(id)) {
      const kvres::Picture picture = kvres::radiusOrDiameter(flag != 0);
      auto* button = static_cast<QAbstractButton*>(widget(id));
      button->setIcon(picture.icon);
      button->setAccessibleName(picture.name);
      button->setToolTip(picture.name);
    }
}

// ---- Commands ------------------------------------------------------------------------

void BaseMaskSettings::refresh() {
  // Texts are rebuilt from state before loadControls, so the edits show the state's values.
  for (SizeField f : {SizeField::ArcMin, SizeField::ArcMax, SizeField::CircleMin, SizeField::CircleMax})
    sizeTexts_[static_cast<size_t>(f)] = sizeText(state_.*size(f).value, context_.decimals);
  layers_ = QString::fromStdString(state_.layers);
  loadControls();
  refreshColourCells();
  showRadiusButtons();
}

void BaseMaskSettings::refreshColourCells() {
  for (size_t c = 0; c < kColourCount; ++c) {
    // Blocking signals keeps setSelected from running the cell's selection handler, which would
    // write state_ and report a change.
    const QSignalBlocker quiet(cells_[c]);
    cells_[c]->setSelected(state_.colours[c] != 0);
  }
}

void BaseMaskSettings::invertColours() {
  for (int32_t& c : state_.colours) c = c ? 0 : 1;
  refreshColourCells();
}

void BaseMaskSettings::selectAllElements(bool on) {
  // Pending edits are saved first so that loadControls, which rewrites every control from state_,
  // does not lose them.
  saveControls();
  for (const Element& e : kElements) state_.*e.flag = on ? 1 : 0;
  // Circle has no box in kElements but is switched along with them.
  state_.circle = on ? 1 : 0;
  loadControls();
  context_.modified();
}

bool BaseMaskSettings::validateAndStore(bool report) {
  // Stops at the first size that fails to parse; with report false no message is shown.
  for (int id : {kArcMin, kArcMax, kCircleMin, kCircleMax})
    if (!sizeLeft(id, report)) return false;
  saveControls();
  for (auto [min, max] : {std::pair{SizeField::ArcMin, SizeField::ArcMax},
                          std::pair{SizeField::CircleMin, SizeField::CircleMax}}) {
    const Size& lo = size(min);
    const Size& hi = size(max);
    // The max-below-min check runs only when the max field exists and its arc or circle element is
    // selected. A max of 0 or less counts as no maximum.
    if (!hasControl(hi.id) || !(state_.*hi.selectable)) continue;
    if (state_.*hi.value > 0 && state_.*hi.value < state_.*lo.value) {
      if (!report) return false;
      ui::messageBox("Maximum diameter/radius can not be smaller than minimum diameter/radius!",
                     ui::MB_ICONEXCLAMATION);
      focusControl(hi.id);
      return false;
    }
  }
  // A size counts as given when it is 0 or more. Example: min 2 and max cleared give "minimum
  // only", as long as the cleared value is below 0.
  const auto mode = [](double min, double max) {
    if (min >= 0 && max >= 0) return kMinimumAndMaximum;
    if (min >= 0) return kMinimumOnly;
    if (max >= 0) return kMaximumOnly;
    return kNoLimit;
  };
  if (hasControl(kArcMin)) state_.arcLimitMode = mode(state_.arcMin, state_.arcMax);
  if (hasControl(kCircleMin)) state_.circleLimitMode = mode(state_.circleMin, state_.circleMax);
  if (hasControl(kLayers)) state_.layers = layers_.trimmed().toStdString();
  return true;
}

void BaseMaskSettings::applyPick(const PickRequest& request, int32_t index, double value) {
  switch (request.mode) {
    case PickMode::Colour:
      if (index < 0 || index >= static_cast<int32_t>(kColourCount)) return;
      state_.colours[static_cast<size_t>(index)] = 1;
      refreshColourCells();
      break;
    case PickMode::Element: {
      // The element index is a bit number, so 0 to 31 keeps the shift in range.
      if (index < 0 || index > 31) return;
      int32_t* flag = flagOfBit(state_, uint32_t{1} << index);
      if (!flag) return;
      *flag = 1;
      loadControls();
      break;
    }
    case PickMode::LineFont: {
      // The index must be a single bit from 1 to 64. Its bit position picks the font, e.g. 8 sets
      // lineFonts[3].
      if (index < 1 || index > 64 || (index & (index - 1)) != 0) return;
      state_.lineFonts[static_cast<size_t>(std::countr_zero(static_cast<uint32_t>(index)))] = 1;
      loadControls();
      break;
    }
    case PickMode::Size: {
      if (!std::isfinite(value) || value < 0) return;
      const Size& s = size(request.field);
      // The picked value is doubled when the field shows diameters, e.g. 2.5 becomes 5.
      fillSize(request.field, state_.*s.asRadius ? value : value * 2);
      break;
    }
  }
  // Reached only by a valid pick; each early return skips the change report.
  context_.modified();
}

void BaseMaskSettings::clearFields() {
  // Other edits are saved first so they survive the control reloads below.
  saveControls();
  bool filled = !layers_.trimmed().isEmpty();
  layers_.clear();
  loadControl(kLayers);
  for (auto [min, max] : {std::pair{SizeField::ArcMin, SizeField::ArcMax},
                          std::pair{SizeField::CircleMin, SizeField::CircleMax}}) {
    // Pairs whose fields are absent or whose element is not selected keep their sizes.
    if (!hasControl(size(min).id) || !(state_.*size(min).selectable)) continue;
    for (SizeField f : {min, max}) {
      filled = filled || !sizeTexts_[static_cast<size_t>(f)].trimmed().isEmpty();
      state_.*size(f).value = kNoSize;
      showSize(f);
    }
    (min == SizeField::ArcMin ? fillBothArcs_ : fillBothCircles_) = true;
  }
  // A change is reported only if some cleared field held text.
  if (filled) context_.modified();
}

void BaseMaskSettings::browseLayers() {
  // Parses what the field shows now, not the last stored layers_.
  LayerSet set = layerSetFromText(controlText(kLayers).toStdString());
  if (!context_.selectLayers(set)) return;
  // The text comes back in canonical form, e.g. "5,3,4" becomes "3-5".
  setControlText(kLayers, QString::fromStdString(layerTextFromSet(set)));
  context_.modified();
}

}  // namespace kvaux::mask
