/*
 * Defines the print options page. A key table ties each print value to a key of
 * DefaultPrinterParameter in the Settings file, with its default text. A matching list of record
 * fields copies the same values to and from the print area of the options record. The constructor
 * binds one control to each value, and every key carries When::Restart. start() reads the keys
 * from Source::Defaults and keeps a copy in startValues_.
 */
#include "options/pages/files_pages.h"

namespace kvaux::options {
namespace {

using V = PrintValues;
constexpr const char* kPrinter = "DefaultPrinterParameter";

// Control ids run on from 1000, one for each value the page shows.
enum Id { kImage = 1000, kLineWidth, kScaleToFit, kWhiteBackground, kDrawBorder, kSwapWhitePen };

KeyTable<V> printKeys() {
  return {
      intKey(kPrinter, "Image", &V::image, "0").written(When::Restart),
      realKey(kPrinter, "LineWidth", &V::lineWidth, "0.001", "%f").written(When::Restart),
      flagKey(kPrinter, "ScaleToFitPaper", &V::scaleToFitPaper, "1").written(When::Restart),
      flagKey(kPrinter, "WhiteBackground", &V::whiteBackground, "1").written(When::Restart),
      flagKey(kPrinter, "DrawBorder", &V::drawBorder, "0").written(When::Restart),
      flagKey(kPrinter, "SwapWhitePen", &V::swapWhitePen, "1").written(When::Restart),
  };
}

// A one-byte flag of the print area: 1 or 0 either way.
template <auto Field, auto Value>
RecordField<V> flagField() {
  // Both directions collapse the flag to 0 or 1, so a record byte of 5 shows as checked and is
  // written back as 1.
  return {[](const OptionsRecord& r, V& v) { v.*Value = r.print.*Field ? 1 : 0; },
          [](const V& v, OptionsRecord& r) { r.print.*Field = v.*Value ? 1 : 0; }};
}

RecordFields<V> printFields() {
  constexpr auto P = &OptionsRecord::print;
  return {
      field<P, &OptionsPrint::Image, &V::image>(),
      field<P, &OptionsPrint::LineWidth, &V::lineWidth>(),
      flagField<&OptionsPrint::ScaleToFitPaper, &V::scaleToFitPaper>(),
      flagField<&OptionsPrint::WhiteBackground, &V::whiteBackground>(),
      flagField<&OptionsPrint::DrawBorder, &V::drawBorder>(),
      flagField<&OptionsPrint::SwapWhitePen, &V::swapWhitePen>(),
  };
}

}  // namespace

COptFilesPrintDlg::COptFilesPrintDlg() : KeyedPage("files_print", printKeys(), printFields()) {
  // The image kind is the host's: shown, carried, not edited here.
  combo(kImage, "&Image:", {}, values_.image).enableIf([] { return false; });
  real(kLineWidth, "&Line Width:", values_.lineWidth, ui::RealRange::any());
  check(kScaleToFit, "&Scale to Fit Paper", values_.scaleToFitPaper);
  check(kWhiteBackground, "&White Background", values_.whiteBackground);
  check(kDrawBorder, "&Draw Border", values_.drawBorder);
  check(kSwapWhitePen, "Swa&p White Pen", values_.swapWhitePen);
  // The image combo is the only control left out of the restart list.
  restartControls({kLineWidth, kScaleToFit, kWhiteBackground, kDrawBorder, kSwapWhitePen});
}

void COptFilesPrintDlg::start() {
  // The keys are read with Source::Defaults, and the copy kept afterwards is the page's starting
  // point.
  keys_.read(values_, Source::Defaults);
  startValues_ = values_;
}

}  // namespace kvaux::options
