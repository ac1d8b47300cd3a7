#pragma once
// The panels of a mask page: child dialogs over the page's MaskState. A
// general mask has a basic panel (colours and element types) and an
// advanced one (also arc and circle sizes, layers and line fonts); a hole
// mask has a basic panel (colours, points, centrelines and circle sizes)
// and an advanced one (also arc sizes and layers). Both panels of a page
// edit the same state; one of them is shown at a time.
#include <kvaux/records.h>

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

#include "mask/mask_state.h"
#include "mask/mask_template_dialog.h"
#include "platform/ui/dialog.h"

class CColorCell;

namespace kvaux::mask {

// Modes of the host's screen pick.
enum class PickMode : int32_t { Element = 0, Colour = 1, LineFont = 2, Size = 3 };

// The four size fields, in the order of their controls.
enum class SizeField { ArcMin, ArcMax, CircleMin, CircleMax };

// What a panel asks of its page: a screen pick (for a size, which field).
struct PickRequest {
  PickMode mode = PickMode::Colour;
  SizeField field = SizeField::ArcMin;
};

struct PanelContext {
  MaskState& state;
  const uint32_t& availableTypes;
  bool picksEnabled = true;
  int decimals = 8;
  std::function<void(PickRequest)> pick;  // ends the sheet's loop for the pick
  std::function<void()> modified;         // the page is marked modified
  std::function<bool(LayerSet&)> selectLayers;  // "Select Layer"; false on Cancel
  std::function<void(TemplateMode)> templateFile;  // the page loads or saves a template
};

class BaseMaskSettings : public ui::Dialog {
 public:
  // Control ids.
  enum Id {
    kFirstColour = 3000,  // 64 cells
    kColoursAll = 3100,
    kColoursNone,
    kColourPick,
    kPoint,
    kLine,
    kPolyline,
    kArc,
    kSurface,
    kSpline,
    kText,
    kDimension,
    kVector,
    kToolPath,
    kLineMesh,
    kCentreline,
    kElementsAll,
    kElementsNone,
    kElementPick,
    kArcRadius,
    kArcMin,
    kArcMinPick,
    kArcMax,
    kArcMaxPick,
    kCircleRadius,
    kCircleMin,
    kCircleMinPick,
    kCircleMax,
    kCircleMaxPick,
    kLayers,
    kLayersBrowse,
    kFirstLineFont,  // 7 check boxes
    kLineFontPick = kFirstLineFont + 7,
    kClearFields,
    kOpenTemplate,
    kSaveTemplate,
  };

  // The panel's fields back from the state (after the other panel, a
  // template, Reset or a pick changed it).
  void refresh();
  void refreshColourCells();
  // Stores every field into the state; false when a size is refused, then
  // with a message and the focus in the field when `report` is set.
  bool validateAndStore(bool report = true);
  // A picked colour, element, line font or size; values the host should not
  // have sent are ignored.
  void applyPick(const PickRequest& request, int32_t index, double value);

  void invertColours();
  void selectAllElements(bool on);

 protected:
  explicit BaseMaskSettings(PanelContext context);

  void declareToolbar();
  void declareColours();
  void declareElements();
  void declareHoleElements();
  void declareSizes(bool arcs, const QString& circleLabel);
  void declareLayers();
  void declareLineFonts();
  void declareClearFields();

 private:
  struct Size {
    SizeField field;
    int id;
    double MaskState::*value;
    int32_t MaskState::*asRadius;
    int32_t MaskState::*selectable;
  };
  const Size& size(SizeField field) const;
  const Size* sizeOf(int id) const;
  void sizeRow(const QString& label, int radiusId, SizeField min, SizeField max);
  // Checks and re-shows a size field; false when its text is refused.
  bool sizeLeft(int id, bool report);
  void fillSize(SizeField field, double value);
  void showSize(SizeField field);
  void flipRadius(int id);
  void showRadiusButtons();
  void clearFields();
  void browseLayers();
  void pickButton(int id, PickRequest request);
  bool hasControl(int id) const { return control(id) != nullptr; }

  PanelContext context_;
  MaskState& state_;
  std::array<CColorCell*, kColourCount> cells_{};
  std::array<QString, 4> sizeTexts_;
  QString layers_;
  // After "Clear Fields": the next arc (circle) value fills both fields.
  bool fillBothArcs_ = false;
  bool fillBothCircles_ = false;
};

class CLessMaskSettings : public BaseMaskSettings {
 public:
  explicit CLessMaskSettings(PanelContext context);
};

class CMoreMaskSettings : public BaseMaskSettings {
 public:
  explicit CMoreMaskSettings(PanelContext context);
};

class BaseHoleMaskSettings : public BaseMaskSettings {
 protected:
  explicit BaseHoleMaskSettings(PanelContext context);
};

class CLessHoleMaskSettings : public BaseHoleMaskSettings {
 public:
  explicit CLessHoleMaskSettings(PanelContext context);
};

class CMoreHoleMaskSettings : public BaseHoleMaskSettings {
 public:
  explicit CMoreHoleMaskSettings(PanelContext context);
};

}  // namespace kvaux::mask
