// "KELVANE Dimension Style Geometry": five pages over the geometry record.
#include "params/dimension_parts.h"
#include "frame/strings.h"
#include "params/param_sheet.h"
#include "params/params.h"
#include "platform/ui/host_window.h"

namespace kvaux::params {
namespace {

using ui::RealRange;

// Holds the five pages as members, so their working values and the enable lambdas that refer to
// them stay in place while the sheet runs. The constructor fills every page from the one record.
struct GeometryPages {
  explicit GeometryPages(DimGeomRecord& r);
  ParamDialog scale{"Scale", "dimension_geometry_scale", ParamDialog::pageOptions()};
  ParamDialog dimensionLines{"Dimension Lines", "dimension_geometry_dimension_lines", ParamDialog::pageOptions()};
  ParamDialog extensionLines{"Extension Lines", "dimension_geometry_extension_lines", ParamDialog::pageOptions()};
  ParamDialog arrowHeads{"Arrow Heads", "dimension_geometry_arrow_heads", ParamDialog::pageOptions()};
  ParamDialog centerMark{"Center Mark", "dimension_geometry_center_mark", ParamDialog::pageOptions()};
};

GeometryPages::GeometryPages(DimGeomRecord& r) {
  scale.real("&Dimension Scale:", scale.work(r.dimensionScale), RealRange::any());

  // Short aliases for each page. Each field is bound through the work() of the page that shows it,
  // never another page's.
  ParamDialog& d = dimensionLines;
  d.check("Suppress &First Dimension Line", d.work(r.suppressFirstDimensionLine));
  d.check("Suppress &Second Dimension Line", d.work(r.suppressSecondDimensionLine));
  d.check("Force Line &Inside", d.work(r.forceLineInside));
  d.length("&Lead Length:", d.work(r.leadLength), RealRange::any());
  colorChoice(d, r.dimensionLineColorMode, r.dimensionLineColor, "Colo&r:");

  ParamDialog& e = extensionLines;
  e.check("Suppress &First Extension Line", e.work(r.suppressFirstExtensionLine));
  e.check("Suppress &Second Extension Line", e.work(r.suppressSecondExtensionLine));
  e.length("Origin &Gap:", e.work(r.originGap), RealRange::any());
  e.length("&Extension:", e.work(r.extension), RealRange::any());
  colorChoice(e, r.extensionLineColorMode, r.extensionLineColor, "Colo&r:");

  ParamDialog& a = arrowHeads;
  int& draw = a.work(r.drawArrowhead);
  // Arrow height and width are enabled only while Draw Arrowhead is checked.
  const auto drawing = [&draw] { return draw != 0; };
  a.check("&Draw Arrowhead", draw);
  a.length("Arrow &Height:", a.work(r.arrowHeight), RealRange::any()).enableIf(drawing);
  a.length("Arrow &Width:", a.work(r.arrowWidth), RealRange::any()).enableIf(drawing);

  ParamDialog& c = centerMark;
  int& mark = c.work(r.drawCenterMark);
  c.combo("&Draw Center Mark:", loadChoices(Choices::CenterMark), mark);
  // Mark length is enabled for every center mark choice except 0.
  c.length("&Mark Length:", c.work(r.markLength), RealRange::any()).enableIf([&mark] { return mark != 0; });
}

}  // namespace

int dimensionGeometry(DimGeomRecord& r) {
  // pages is declared before sheet, so it is destroyed after the sheet and outlives the run. The
  // sheet shows the pages in the order listed.
  GeometryPages pages(r);
  ParamSheet sheet("KELVANE Dimension Style Geometry", false);
  sheet.addPages({&pages.scale, &pages.dimensionLines, &pages.extensionLines, &pages.arrowHeads, &pages.centerMark});
  return sheet.run(ui::activeModalWindow());
}

}  // namespace kvaux::params
