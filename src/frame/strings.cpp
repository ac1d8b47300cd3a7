/*
 * Maps host-known string ids to English texts through a constant table sorted by id. It also
 * builds the fixed option lists of the parameter dialogs. loadString binary-searches the table and
 * returns an empty QString for an id that is not present. loadChoices returns the list for one
 * Choices value; an entry's position is the value the host receives, so entries must keep their
 * order.
 */
#include "frame/strings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kvaux {
namespace {

using Entry = std::pair<int, const char*>;

// Sorted by id.
constexpr std::array kTable{
    Entry{str::kNo, "No"},
    Entry{str::kYes, "Yes"},
    Entry{str::kSelectLayer, "Select Layer"},
    Entry{str::kLayerName, "Layer Name"},
    Entry{str::kViewName, "View Name"},
    Entry{str::kStyleName, "Style Name"},
    Entry{str::kNumber, "Number"},
    Entry{str::kStyleMissing, "Style number does not exist.\nPlease select existing style."},
    Entry{str::kDelete, "Delete"},
    Entry{str::kKeep, "Keep"},
    Entry{str::kTitleKelvane, "KELVANE"},
    Entry{str::kTitleStopError, "STOP/ERROR"},
    Entry{str::kTitleWarning, "WARNING"},
    Entry{str::kSelectOneLayer, "Select One Layer For Move Geometry."},
    Entry{str::kViewNumberRange, "View reference number out of valid range (9-9999)."},
    Entry{str::kStandardViewNumber, "View reference number of a Standard View not allowed."},
    // The layer numbers run to 1039, which the text says.
    Entry{str::kLayerNumberRange, "Layer reference number out of valid range (0-1039)."},
    Entry{str::kLayerNumberInUse, "Layer with reference number already exists."},
    Entry{str::kSaveChangesQuestion, "Do you want to save the changes you made to %s? "},
    Entry{str::kCreateOnInvisibleLayer, "You are creating geometry on an invisible layer: %d."},
    Entry{str::kDeleteOnInvisibleLayer, "You are deleting geometry on an invisible layer: %d."},
};

// Checked at compile time: an entry added out of order stops the build instead of making the
// binary search miss ids. Equal ids still pass the check, and loadString would then return the
// first of them.
static_assert(std::is_sorted(kTable.begin(), kTable.end(),
                             [](const Entry& a, const Entry& b) { return a.first < b.first; }));

}  // namespace

QString loadString(int id) {
  // lower_bound finds the first entry whose id is not below `id`. For example, id 100 lands on
  // kLayerName (122); since 122 differs from 100, the empty string is returned.
  auto it = std::lower_bound(kTable.begin(), kTable.end(), id,
                             [](const Entry& e, int key) { return e.first < key; });
  // Covers both an id past the last entry (above 197) and an id that falls in a gap between
  // entries.
  if (it == kTable.end() || it->first != id) return {};
  return QString::fromUtf8(it->second);
}

// ---- Parameter dialogs: choice lists and texts ---------------------------------

QStringList loadChoices(Choices list) {
  // Every call builds a fresh list from UTF-8 literals; nothing is cached.
  switch (list) {
    case Choices::AboveTolerancePoints: return {"None", "Maximum", "Minimum", "> Tolerance"};
    case Choices::AngleFormat: return {"Decimal Degrees", "Minutes/Seconds"};
    case Choices::BelowRadiusPoints: return {"None", "Maximum", "Minimum", "< Radius"};
    case Choices::BlendType: return {"<= Tolerance", "Exact", "Ruled"};
    case Choices::CapSurface: return {"Start", "End", "Both", "None"};
    case Choices::CcwCw: return {"CCW", "CW"};
    case Choices::CenterMark: return {"None", "Mark", "Line"};
    case Choices::CoordinateFrames: return {"World", "View", "Construction View"};
    case Choices::CrossSectionOrientation: return {"3D", "2D"};
    case Choices::DimensionLinePosition:
      return {"Center Between Dimension Line", "Above Dimension Line", "Away From Defining Point"};
    case Choices::EdgeTangency: return {"First Element", "Average Both"};
    case Choices::ExtendType:
      // All five entries are always returned; keeping out the fifth, "Parameter", is up to the
      // caller.
      return {"Tangent (C1)", "Curvature (C2)", "Continuity (C3)", "Full", "Parameter"};
    case Choices::ExtensionLinePosition: return {"Chosen By User", "Outside Extension Line"};
    case Choices::FilletCreate: return {"Spline", "Arc", "Both"};
    case Choices::FlowDirection: return {"Major", "Minor", "Both"};
    case Choices::FlowType: return {"Single", "Increment Length", "Number Of Splines", "Edges", "knot Lines"};
    case Choices::KnotsBezier: return {"Uniform", "Bezier", "Non-Uniform"};
    case Choices::KnotsUniform: return {"Uniform", "Non-Uniform"};
    case Choices::LinearBlended: return {"Linear", "Blended"};
    case Choices::MajorMinor: return {"Major", "Minor"};
    // The only list drawn from the string table, so its texts follow loadString. No is value 0 and
    // Yes is value 1.
    case Choices::NoYes: return {loadString(str::kNo), loadString(str::kYes)};
    case Choices::NurbCurveMethod: return {"Interpolate", "Control Points", "Least Squares"};
    case Choices::NurbSurfaceMethod: return {"Interpolate", "Control Points"};
    case Choices::OffsetSide: return {"Towards Arrow", "Away From Arrow"};
    case Choices::OriginalCurrent: return {"Original", "Current"};
    case Choices::OriginalCurrentOther: return {"Original", "Current", "Other"};
    case Choices::PointLabels: return {"X value", "Y value", "Z value"};
    case Choices::PointVector: return {"Point", "Vector"};
    case Choices::PolarLabels: return {"Radius", "Angle"};
    case Choices::PrimitiveOrientation: return {"CView", "Specify"};
    case Choices::ProjectDirection: return {"Construction View", "Normal"};
    case Choices::ProjectMethod: return {"Individually", "Multiple"};
    case Choices::SurfaceDirection: return {"Normal", "Construction View"};
    case Choices::SyncElements: return {"None", "Elements"};
    case Choices::SyncNodes: return {"None", "Nodes"};
    case Choices::SyncNodesElements: return {"None", "Nodes", "Elements"};
    case Choices::TangencyMethod: return {"<= Tolerance", "Exact"};
    case Choices::TextAlignment: return {"Align With Dimension Line", "Horizontal"};
    case Choices::Tolerances: return {"None", "Symmetrical", "Deviation"};
    case Choices::TowardsAwayFrom: return {"Towards", "Away From"};
    case Choices::TrimClassification: return {"Close", "Linear Extension", "Vertical Extension"};
    case Choices::TrimSurface: return {"None", "Both", "First", "Second"};
    case Choices::VerticalJustification: return {"Bottom", "Middle", "Top"};
  }
  // Reached only for a value outside the enum's named cases, such as an integer cast to Choices;
  // it gives an empty list.
  return {};
}

}  // namespace kvaux
