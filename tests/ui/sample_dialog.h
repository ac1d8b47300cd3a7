/*
 * Declares a dialog titled "Sample" bound to a SampleValues record, with real, integer, drop-down,
 * check box and radio controls numbered from SampleIds, two of them enabled by other values, plus
 * a help table. Tests build it over a SampleValues and run it modally or modeless; its controls
 * read and write the referenced fields, so the record must outlive the dialog.
 */
#pragma once
// A small dialog declared on the toolkit the way the library's dialogs are,
// with one control of each kind the tests exercise.
#include "platform/ui/dialog.h"

namespace kvaux::test {

struct SampleValues {
  double major = 3;
  double minor = 2;
  double offset = 0;
  int hasOffset = 1;
  int degree = 3;
  int method = 0;
  int makeCircles = 0;
  double circleRadius = 1;
  int side = 0;
};

// IDs count up from 1001, so kMinor is 1002 and kRight is 1009.
enum SampleIds { kMajor = 1001, kMinor, kOffset, kDegree, kMethod, kMakeCircles, kCircleRadius, kLeft, kRight };

class SampleDialog : public ui::Dialog {
 public:
  explicit SampleDialog(SampleValues& v, Options options = {}) : ui::Dialog("Sample", options) {
    real(kMajor, "Ma&jor Diameter:", v.major, ui::RealRange::pos());
    real(kMinor, "Mi&nor Diameter:", v.minor, ui::RealRange::between(-5, 5));
    real(kOffset, "&Offset:", v.offset, ui::RealRange::any(), &v.hasOffset);
    integer(kDegree, "&Degree:", v.degree, {1, 20}, ui::IntRange{1, 20});
    combo(kMethod, "&Method:", {"Interpolate", "Control Points"}, v.method);
    // Degree is enabled only while the method is 1, the second choice "Control Points"; the lambda
    // holds v by reference.
    control(kDegree)->enableIf([&v] { return v.method == 1; });
    check(kMakeCircles, "Make &Circles", v.makeCircles);
    real(kCircleRadius, "Circle &Radius:", v.circleRadius, ui::RealRange::between(0, 1e8))
        .enableIf([&v] { return v.makeCircles != 0; });
    radio("Side:", {{kLeft, "&Left"}, {kRight, "Ri&ght"}}, v.side, ui::Orientation::Horizontal);
    // Only kMajor has its own topic, so every other control falls back to the dialog topic, as the
    // context-help test expects for kMinor.
    setHelp({"kvaux-_dialogboxes_hidd_sample.htm", {{kMajor, "kvaux-_popupsj_r_hidc_major.htm"}}});
  }
};

}  // namespace kvaux::test
