#pragma once
#include <QString>
#include <QStringList>

namespace kvaux {

// The library's string table. Ids are the ones the host and the stored
// help contexts know; an unknown id gives the empty string.
QString loadString(int id);

namespace str {
inline constexpr int kNo = 1;
inline constexpr int kYes = 2;
inline constexpr int kSelectLayer = 41;
inline constexpr int kLayerName = 122;
inline constexpr int kViewName = 135;
inline constexpr int kStyleName = 140;
inline constexpr int kNumber = 141;
inline constexpr int kStyleMissing = 142;
inline constexpr int kDelete = 143;
inline constexpr int kKeep = 144;
inline constexpr int kTitleKelvane = 169;
inline constexpr int kTitleStopError = 170;
inline constexpr int kTitleWarning = 171;
inline constexpr int kSelectOneLayer = 174;
inline constexpr int kViewNumberRange = 176;
inline constexpr int kStandardViewNumber = 177;
inline constexpr int kLayerNumberRange = 178;
inline constexpr int kLayerNumberInUse = 179;
inline constexpr int kSaveChangesQuestion = 181;
inline constexpr int kCreateOnInvisibleLayer = 187;
inline constexpr int kDeleteOnInvisibleLayer = 197;
}  // namespace str

// ---- Parameter dialogs: choice lists and texts (no host-known ids) ------------

// Each list in index order: position i is the value i the host receives.
enum class Choices {
  AboveTolerancePoints,  // None, Maximum, Minimum, > Tolerance
  AngleFormat,
  BelowRadiusPoints,     // None, Maximum, Minimum, < Radius
  BlendType,
  CapSurface,
  CcwCw,
  CenterMark,
  CoordinateFrames,  // point-entry captions by frame code
  CrossSectionOrientation,
  DimensionLinePosition,
  EdgeTangency,
  ExtendType,  // the fifth, "Parameter", only where the caller allows it
  ExtensionLinePosition,
  FilletCreate,
  FlowDirection,
  FlowType,
  KnotsBezier,
  KnotsUniform,
  LinearBlended,
  MajorMinor,
  NoYes,
  NurbCurveMethod,
  NurbSurfaceMethod,
  OffsetSide,
  OriginalCurrent,
  OriginalCurrentOther,
  PointLabels,  // X, Y, Z
  PointVector,
  PolarLabels,  // the first two point labels in polar mode
  PrimitiveOrientation,
  ProjectDirection,
  ProjectMethod,
  SurfaceDirection,
  SyncElements,
  SyncNodes,
  SyncNodesElements,
  TangencyMethod,
  TextAlignment,
  Tolerances,
  TowardsAwayFrom,
  TrimClassification,
  TrimSurface,
  VerticalJustification,
};
QStringList loadChoices(Choices list);

}  // namespace kvaux
