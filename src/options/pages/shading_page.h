#pragma once
// Display > Shading: how shaded surfaces and stock look, with a live
// preview of a lit, shaded object.
#include "options/keyed_page.h"

class QLineEdit;

namespace kvaux::simulation {
class ShadingPreview;
}

namespace kvaux::options {

struct ShadingPageValues {
  int useSingleColor = 0;  // the radio: 0 surface colours, 1 single colour
  int singleColor = 45;
  int underColor = 8;
  int overColor = 18;
  double ambientLight = 0.2;
  double reflectance = 0.5;
  double diffusion = 0.5;
  double translucency = 1;
  double stockTranslucency = 0.25;
  // The Settings file keeps 1 - each translucency value.
  double translucencyKey = 0;
  double stockTranslucencyKey = 0.75;
  double lightX = 1, lightY = 1, lightZ = 1;
  double tolerance = 0.125;
  double inchTolerance = 0.125;
  double metricTolerance = 0.005;
  int metric = 0;  // the record's flag: chooses the tolerance range and key
  int smoothEdge = 0;
  int layerPreview = 1;
  // Slider positions (0-100; image quality 0-1000).
  int ambientSlider = 20;
  int reflectanceSlider = 50;
  int diffusionSlider = 50;
  int translucencySlider = 0;
  int stockTranslucencySlider = 75;
  int qualitySlider = 0;
};

// The image-quality slider and the tolerance it stands for: logarithmic,
// the highest position giving the smallest tolerance of the range
// (0.0001-0.2, or 0.0025-5.0 for a metric record).
struct ToleranceRange {
  double low;
  double high;
};
ToleranceRange toleranceRange(int metric);
int qualityPosition(double tolerance, ToleranceRange range);
double qualityTolerance(int position, ToleranceRange range);
// The tolerance as the field shows it: 2 - the integer part of log10 of it
// decimals, at least 4.
QString qualityText(double tolerance);

class COptDispShadingDlg : public KeyedPage<ShadingPageValues> {
 public:
  COptDispShadingDlg();
  void load(OptionsRecord& record) override;
  void resetDefaults() override;
  bool validate() override;
  void focusFailedField() override;
  void save() override;

 protected:
  KeyTable<ShadingPageValues>::Filter writes() const override;
  KeyTable<ShadingPageValues>::Filter resets() const override;
  void afterRead(Source source) override;
  void afterLoad(const OptionsRecord& record) override;

 private:
  void slidersFromValues();
  void valuesFromSliders();
  void showQuality();
  // Takes a tolerance typed into the field; false (with a message when
  // `report`) for a text that is not a number from 1e-8 to 1e8.
  bool takeTypedTolerance(bool report);
  void updatePreview();

  QLineEdit* qualityField_;
  simulation::ShadingPreview* preview_;
  bool qualityFailed_ = false;
};

}  // namespace kvaux::options
