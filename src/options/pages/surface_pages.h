#pragma once
// Create > Surfaces and its Grid: the defaults of surface creation.
#include "options/keyed_page.h"

namespace kvaux::options {

struct SurfacesValues {
  int gridU = 5;
  int gridV = 5;
  double parametricTolerance = 0.001;
  double intersectionTolerance = 0.0004;
  double maxStepover = 0.1;
  double arrowShaft = 0.25;
  double arrowHead = 0.15;
  int surfaceSelection = 0;  // 0 "Patch edges", 1 "Arrows only"
  int promptBoundaries = 0;
  int trimIndex = 3;  // the mode less 1: "TrimMode" and the record hold 1-4
};

class COptCrtSurfacesDlg : public KeyedPage<SurfacesValues> {
 public:
  COptCrtSurfacesDlg();

 protected:
  KeyTable<SurfacesValues>::Filter writes() const override;
  KeyTable<SurfacesValues>::Filter resets() const override;
};

struct SurfGridValues {
  int maintainShape = 1;
  double maxGap = 0.01;
  int chainFlatOnly = 0;
  int limitTangentAngle = 1;
  double angle = 15;
};

class COptCrtSurfGridDlg : public KeyedPage<SurfGridValues> {
 public:
  COptCrtSurfGridDlg();
};

}  // namespace kvaux::options
