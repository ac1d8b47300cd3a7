// "Dimension Style Annotation": units, precision and tolerances of dimension
// text, with a sample number shown the way the current fields format it.
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "frame/numeric_field.h"
#include "frame/strings.h"
#include "params/dimension_parts.h"
#include "params/params.h"
#include "platform/ui/host_window.h"
#include "platform/ui/widget_parts.h"

namespace kvaux::params {
namespace {

using ui::RealRange;

// The precision fields accept 0 to 32767, far more digits than the sample shows.
constexpr ui::IntRange kPrecision{0, 32767};
// The sample shows at most this many digits, whatever the precision.
constexpr int kSampleDigits = 8;

// Formats with the precision clamped to 0..8. Precision 3 gives 12.346, precision 20 gives eight
// decimals, and a negative precision gives none.
QString fixed(double value, int precision) {
  return QString::number(value, 'f', std::clamp(precision, 0, kSampleDigits));
}

// What the sample follows, as the fields read now.
struct SampleFormat {
  // Seeded from the record, then updated only from fields that read. A half-typed field therefore
  // leaves the sample on its last good value.
  int precision = 0;
  double roundOff = 0;
  int tolerances = 0;
  double upper = 0;
  double lower = 0;
  int tolerancePrecision = 0;
};

// Rounds 12.3456 to the nearest multiple of roundOff when that is positive: roundOff 0.5 gives
// 12.5, shown as 12.50 at precision 2. Tolerance mode 1 appends ±upper, mode 2 appends
// +upper/-lower, and any other mode appends nothing.
QString sampleText(const SampleFormat& f) {
  constexpr double kSample = 12.3456;
  double value = kSample;
  if (f.roundOff > 0) value = std::round(value / f.roundOff) * f.roundOff;
  QString text = fixed(value, f.precision);
  if (f.tolerances == 1) text += QStringLiteral(" ±") + fixed(f.upper, f.tolerancePrecision);
  if (f.tolerances == 2)
    text += QStringLiteral(" +%1/-%2").arg(fixed(f.upper, f.tolerancePrecision), fixed(f.lower, f.tolerancePrecision));
  return text;
}

}  // namespace

int dimensionAnnotation(DimAnnotationRecord& r) {
  ParamDialog d("Dimension Style Annotation", "dimension_style_annotation", dimensionOptions());
  // The sample state is held by d.local and starts from the record's current values, so the first
  // refresh shows the stored format.
  SampleFormat& shown = d.local(SampleFormat{r.dimensionPrecision, r.closestRoundOff, r.tolerances,
                                             r.upperTolerance, r.lowerTolerance, r.tolerancePrecision});
  d.group("Dimension Units:");
  // The ids of the fields the sample follows are kept so refresh can read their text directly.
  const int precision = d.integer("&Dimension Precision:", d.work(r.dimensionPrecision), kPrecision).id();
  d.integer("&Angle Precision:", d.work(r.anglePrecision), kPrecision);
  const int roundOff = d.length("&Closest Round Off:", d.work(r.closestRoundOff), RealRange::any()).id();
  d.combo("Angle &Format:", loadChoices(Choices::AngleFormat), d.work(r.angleFormat));
  d.end();

  d.group("Dimension Tolerance:");
  int& tolerances = d.work(r.tolerances);
  const auto withTolerance = [&tolerances] { return tolerances != 0; };
  // The combo's id is kept for the selection hook. Lower tolerance is enabled only for mode 2,
  // while the other tolerance fields are enabled for any nonzero mode.
  const int mode = d.combo("&Tolerances:", loadChoices(Choices::Tolerances), tolerances).id();
  const int upper = d.length("&Upper Tolerance:", d.work(r.upperTolerance), RealRange::any())
                        .enableIf(withTolerance)
                        .id();
  const int lower = d.length("&Lower Tolerance:", d.work(r.lowerTolerance), RealRange::any())
                        .enableIf([&tolerances] { return tolerances == 2; })
                        .id();
  d.real("Text &Height Factor:", d.work(r.textHeightFactor), RealRange::any()).enableIf(withTolerance);
  const int tolerancePrecision =
      d.integer("Tolerance &Precision:", d.work(r.tolerancePrecision), kPrecision).enableIf(withTolerance).id();
  d.combo("Vertical &Justification:", loadChoices(Choices::VerticalJustification), d.work(r.verticalJustification))
      .enableIf(withTolerance);
  d.end();

  auto* sample = new QLabel;
  d.custom({"Sample:", "sample"}, sample);

  // A field that does not read (yet) keeps its last readable value.
  const auto readInt = [&d](int id, int& value) {
    bool ok = false;
    const int v = ui::lineEditOf(d.widget(id))->text().trimmed().toInt(&ok);
    if (ok) value = v;
  };
  const auto readReal = [&d](int id, double& value) {
    if (auto v = evaluateNumber(ui::lineEditOf(d.widget(id))->text())) value = *v;
  };
  // Reads the widgets' current text rather than stored values, so the sample follows typing. The
  // tolerance mode comes from the combo's working value.
  const auto refresh = [&, sample] {
    readInt(precision, shown.precision);
    readReal(roundOff, shown.roundOff);
    shown.tolerances = tolerances;
    readReal(upper, shown.upper);
    readReal(lower, shown.lower);
    readInt(tolerancePrecision, shown.tolerancePrecision);
    sample->setText(sampleText(shown));
  };
  // Hooks the five followed fields, the tolerance combo and dialog start-up, so the sample is
  // filled as soon as the dialog opens.
  for (int id : {precision, roundOff, upper, lower, tolerancePrecision}) d.onTextChange(id, refresh);
  d.onSelectionChange(mode, refresh);
  d.onInit(refresh);
  return d.run(ui::activeModalWindow());
}

}  // namespace kvaux::params
