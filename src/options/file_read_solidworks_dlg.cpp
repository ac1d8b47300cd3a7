/*
 * Lays out the Solidworks/Parasolid read options as two columns of two groups, binding every
 * control directly to a field of the working record. Each of the three colour controls is enabled
 * only while its matching "use colours" check is off. Layers are limited to non-negative integers
 * and tolerances to between 0 and FLT_MAX.
 */
#include "options/file_read_solidworks_dlg.h"

#include <cfloat>
#include <climits>

namespace kvaux::options {
namespace {

using ui::RealRange;

// Non-negative, up to the largest float.
RealRange tolerance() { return RealRange::between(0, FLT_MAX); }
constexpr ui::IntRange kLayer{0, INT_MAX};

}  // namespace

COptFileReadSolidworksDlg::COptFileReadSolidworksDlg(const Values& initial)
    : ValuesDialog("Solidworks/Parasolid", "solidworks_parasolid", initial) {
  Values& v = values_;
  // The closure keeps a reference to the field, so each enable check reads its current value, not
  // the value at construction.
  const auto off = [](const int32_t& use) { return [&use] { return use == 0; }; };

  // Two columns of two groups, so the page fits the options dialog.
  beginRow();
  beginColumn();
  group({});
  check("Read &Solid Bodies", v.readSolidBodies);
  check("Use &Body Colors", v.useBodyColors);
  // The body colour is editable only while body colours are not used.
  color("Body C&olor:", v.bodyColor).enableIf(off(v.useBodyColors));
  check("Place Assembly &Components on Separate Layers", v.assemblyComponentsOnSeparateLayers);
  integer("Single &Part Layer:", v.singlePartLayer, kLayer);
  end();

  group({});
  check("Read &Wireframe Geometry", v.readWireframeGeometry);
  // This check can never be enabled. It still shows its stored field, and the wireframe colour
  // below follows that field.
  check("Use Wireframe Geometry Colors", v.useWireframeGeometryColors).enableIf([] { return false; });
  color("Wi&reframe Geometry Color:", v.wireframeColor).enableIf(off(v.useWireframeGeometryColors));
  check("Place Assembly &Geometry on Separate Layers", v.assemblyGeometryOnSeparateLayers);
  integer("Single Part Geometr&y Layer:", v.singlePartGeometryLayer, kLayer);
  end();
  // Closes the first column. The second column's end and the row's end follow after its two
  // groups.
  end();
  beginColumn();

  group({});
  check("Read S&ketch Geometry", v.readSketchGeometry);
  check("&Use Solidworks Colors", v.useSolidworksColors);
  color("Sk&etch Color:", v.sketchColor).enableIf(off(v.useSolidworksColors));
  check("Use Solidworks &Layers", v.useSolidworksLayers);
  integer("Sketch L&ayer:", v.sketchLayer, kLayer);
  end();

  group({});
  check("Add Ce&nterlines and Points to Cylinder", v.addCenterlinesAndPointsToCylinder);
  combo("Projection &Method:", {"UV", "XYZ"}, v.projectionMethod);
  // All three tolerances share the same non-negative range.
  real("Pro&jection Tolerance:", v.projectionTolerance, tolerance());
  check("Repa&ir Bodies", v.repairBodies);
  real("Repair &Tolerance:", v.repairTolerance, tolerance());
  real("Trim Bo&dy Edge:", v.trimBodyEdge, tolerance());
  check("Check &for Design Changes", v.checkForDesignChanges);
  end();
  end();
  end();
}

}  // namespace kvaux::options
