#pragma once
// "Display > System": view rotation, zoom, indicators, cursor, timings,
// screen size, point size, selection proximity, decimals, dialog style and
// the title bar.
#include "options/keyed_page.h"

namespace kvaux::options {

struct DisplaySystemValues {
  double popupTime = 0.5;
  double manualViewRotation = 0;
  int constructionViewIndicator = 1;
  int steps = 15;
  int maxSteps = 15;
  int sliderPosition = 1;
  int pointSizeType = 0;
  int dialogTabColor = 0;
  double pointSize = 1;
  int textDim = 1;
  int arcCenter = 0;
  int crossHair = 0;
  double screenWidth = 0;
  double screenHeight = 0;
  double highlightTime = 0.1;
  int smallIcons = 1;
  int viewIndicator = 1;
  double keyboardRotation = 5;
  double zoomFactor = 1.1;
  int stockDialog = 0;
  int decimals = 4;
  double viewIndicatorFactor = 0.05;
  double proximity = 1;
  int proximityType = 0;
  int enterScreenSize = 0;
  double measuredWidth = 0;
  double measuredHeight = 0;
  int showMarker = 0;
  // Kept in the Settings file only.
  double curveError = 0.2;
  int showVersion = 1;
  int showBuild = 1;
  // The value remembered for each point-size and proximity type.
  double pointPercent = 1.0, pointConst = 0.2, pointPixels = 20;
  double proximityPercent = 1.0, proximityConst = 0.2, proximityPixels = 20;
  double& pointSlot(int type) { return type == 0 ? pointPercent : type == 1 ? pointConst : pointPixels; }
  double& proximitySlot(int type) {
    return type == 0 ? proximityPercent : type == 1 ? proximityConst : proximityPixels;
  }
};

class COptDispSysDlg : public KeyedPage<DisplaySystemValues> {
  using V = DisplaySystemValues;

 public:
  COptDispSysDlg();
  bool validate() override;

 protected:
  KeyTable<DisplaySystemValues>::Filter writes() const override;
  KeyTable<DisplaySystemValues>::Filter resets() const override;
  void afterRead(Source source) override;
  void afterLoad(const OptionsRecord& record) override;

 private:
  // A type combo changed: the field's value goes to the old type's slot,
  // the new type's value into the field.
  void typeChanged(int field, int type, int& shownType, double& value, double& (V::*slot)(int));
  bool zoomIsValid();
  int shownPointType_ = 0;
  int shownProximityType_ = 0;
};

}  // namespace kvaux::options
