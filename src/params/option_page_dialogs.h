#pragma once
// Parameter dialogs that are also pages of the options dialog. Each keeps its
// values as its own working copy, so the options dialog can seed it from its
// record, show its body as a page and add the page's defaults and saving.
#include "params/param_dialog.h"

namespace kvaux::params {

// A parameter dialog whose working copy is one record of values.
template <typename V>
class ValuesDialog : public ParamDialog {
 public:
  using Values = V;
  const Values& values() const { return values_; }

 protected:
  ValuesDialog(const QString& caption, const std::string& topic, const Values& initial)
      : ParamDialog(caption, topic), values_(initial) {}
  Values values_;
};

struct ChamferValues {
  double first = 0;
  double second = 0;
};

class CChamferDlg : public ValuesDialog<ChamferValues> {
 public:
  explicit CChamferDlg(const Values& initial);
};

// The surface-fillet options.
struct SurfFilletValues {
  int rollingBall = 0;
  int variableRadius = 0;
  double radius = 0;
  int trimSurface = 0;
  int createEdgeCurves = 0;
};

class CSurfFilletDlg : public ValuesDialog<SurfFilletValues> {
 public:
  explicit CSurfFilletDlg(const Values& initial);
};

// The system tolerances and the library's number of decimals.
struct ToleranceValues {
  double chaining = 0;
  double system = 0;
  double view = 0;
  int decimals = 8;
};

class CToleranceDlg : public ValuesDialog<ToleranceValues> {
 public:
  explicit CToleranceDlg(const Values& initial);
};

}  // namespace kvaux::params
