// The geometry parameter dialogs: one entry point per host command.
#include <kvaux/kvaux.h>

#include <initializer_list>
#include <utility>

#include "frame/call_frame.h"
#include "params/params.h"

namespace {

namespace params = kvaux::params;

// Null required pointers return 0 before anything else, then the dialog runs
// in the frame of a window-showing export.
template <typename Fn>
int showDialog(std::initializer_list<const void*> required, Fn&& show) {
  // Every pointer in the list is tested before show runs, so the lambda may dereference any of
  // them. An empty list skips the test entirely.
  for (const void* p : required)
    if (!p) return 0;
  // Forwarding keeps the lambda's value category. Whatever exportedDialog returns goes back to the
  // host unchanged.
  return kvaux::exportedDialog(std::forward<Fn>(show));
}

}  // namespace

extern "C" {

// ---- Curves, points and arrays ------------------------------------------------

KVAUX_API int KVAux_nGetKnotValue(double* value) {
  // Only one pointer is required, and the dialog receives the dereferenced value.
  return showDialog({value}, [&] { return params::knotValue(*value); });
}

// sizeMode arrives by value and is not in the required list. The other four pointers must all be
// non-null before arcSize runs.
KVAUX_API int KVAux_nGetArcSize(double* size, uint32_t sizeMode, double* startAngle, double* endAngle,
                                uint32_t* direction) {
  return showDialog({size, startAngle, endAngle, direction},
                    [&] { return params::arcSize(*size, sizeMode, *startAngle, *endAngle, *direction); });
}

// As with the arc, only the size pointer is tested, and sizeMode is passed through as given.
KVAUX_API int KVAux_nGetCircleSize(double* size, uint32_t sizeMode) {
  return showDialog({size}, [&] { return params::circleSize(*size, sizeMode); });
}

// All three ellipse values must be present; a single null pointer returns 0.
KVAUX_API int KVAux_nGetEllipseCntr(double* major, double* minor, double* angle) {
  return showDialog({major, minor, angle}, [&] { return params::ellipse(*major, *minor, *angle); });
}

// The radius and the create flag are both required.
KVAUX_API int KVAux_nGetFillet(double* radius, uint32_t* create) {
  return showDialog({radius, create}, [&] { return params::fillet(*radius, *create); });
}

// Both chamfer distances are required.
KVAUX_API int KVAux_nGetChamfer(double* first, double* second) {
  return showDialog({first, second}, [&] { return params::chamfer(*first, *second); });
}

// Only the record pointer is tested here. Its fields are read only inside lineAtAngle.
KVAUX_API int KVAux_nGetLineAtAngle(LineAtAngleRecord* record) {
  return showDialog({record}, [&] { return params::lineAtAngle(*record); });
}

// The single mode pointer is required.
KVAUX_API int KVAux_nGetLineStringElems(uint32_t* mode) {
  return showDialog({mode}, [&] { return params::lineString(*mode); });
}

// The method and all three dimensions are required, including filletRadius.
KVAUX_API int KVAux_nGetCrtLnRctOpts(uint32_t* method, double* width, double* length, double* filletRadius) {
  return showDialog({method, width, length, filletRadius},
                    [&] { return params::lineRectangle(*method, *width, *length, *filletRadius); });
}

// Both fullness values must be non-null.
KVAUX_API int KVAux_nGetBlendSpline(double* firstFullness, double* secondFullness) {
  return showDialog({firstFullness, secondFullness},
                    [&] { return params::blendSpline(*firstFullness, *secondFullness); });
}

// Both the increment and the tolerance are required.
KVAUX_API int KVAux_nGetXSectSpline(double* increment, double* tolerance) {
  return showDialog({increment, tolerance}, [&] { return params::crossSectionSplines(*increment, *tolerance); });
}

// A single offset distance.
KVAUX_API int KVAux_nGetOffset(double* offset) {
  return showDialog({offset}, [&] { return params::offset(*offset); });
}

// This takes the record form; only the pointer itself is checked.
KVAUX_API int KVAux_nGetSplineOffset(SplineOffsetRecord* record) {
  return showDialog({record}, [&] { return params::splineOffset(*record); });
}

// Also a record form; splineToArcs receives the dereferenced record.
KVAUX_API int KVAux_nGetSplarc(SplarcRecord* record) {
  return showDialog({record}, [&] { return params::splineToArcs(*record); });
}

// Record form; the record is passed on as *record.
KVAUX_API int KVAux_nGetSplineSpiralHelix(SpiralHelixRecord* record) {
  return showDialog({record}, [&] { return params::spiralHelix(*record); });
}

// Record form for nurbCurve.
KVAUX_API int KVAux_nGetCreateNCurve(NurbCurveRecord* record) {
  return showDialog({record}, [&] { return params::nurbCurve(*record); });
}

// All three outputs must be present: knots, degree and the polygon flag.
KVAUX_API int KVAux_nGetDigitizeNCurve(uint32_t* knots, uint32_t* degree, uint32_t* showPolygon) {
  return showDialog({knots, degree, showPolygon},
                    [&] { return params::digitizeNurbCurve(*knots, *degree, *showPolygon); });
}

// This is the second digitize dialog. Its three pointers are separate from those of
// KVAux_nGetDigitizeNCurve and are checked together.
KVAUX_API int KVAux_nGetDigitizeNCurve1(uint32_t* leastSquares, uint32_t* checkPointsPerSpan, double* deviation) {
  return showDialog({leastSquares, checkPointsPerSpan, deviation}, [&] {
    return params::digitizeNurbCurveLeastSquares(*leastSquares, *checkPointsPerSpan, *deviation);
  });
}

// Both tangency flags are required.
KVAUX_API int KVAux_nGetJoinCurve(uint32_t* tangent, uint32_t* edgeTangency) {
  return showDialog({tangent, edgeTangency}, [&] { return params::joinCurve(*tangent, *edgeTangency); });
}

// The single edge tangency flag.
KVAUX_API int KVAux_nGetEdCurveTangency(uint32_t* edgeTangency) {
  return showDialog({edgeTangency}, [&] { return params::curveTangency(*edgeTangency); });
}

// Record form; only the pointer is checked.
KVAUX_API int KVAux_nGetChainOptions(ChainOptionsRecord* record) {
  return showDialog({record}, [&] { return params::chainOptions(*record); });
}

// Record form for circularArray.
KVAUX_API int KVAux_nGetCircularArray(CircularArrayRecord* record) {
  return showDialog({record}, [&] { return params::circularArray(*record); });
}

// Record form for rectangularArray.
KVAUX_API int KVAux_nGetRectangularArray(RectangularArrayRecord* record) {
  return showDialog({record}, [&] { return params::rectangularArray(*record); });
}

// A single distance value.
KVAUX_API int KVAux_nGetCreatePtsDistance(double* distance) {
  return showDialog({distance}, [&] { return params::pointsDistance(*distance); });
}

// A single angle value.
KVAUX_API int KVAux_nGetCreateVectorAngle(double* angle) {
  return showDialog({angle}, [&] { return params::vectorAngle(*angle); });
}

// Both the error bound and the direction are required.
KVAUX_API int KVAux_nGetCrvProjSrf(double* maximumError, uint32_t* direction) {
  return showDialog({maximumError, direction}, [&] { return params::projectSpline(*maximumError, *direction); });
}

// Record form for projecting points onto a curve.
KVAUX_API int KVAux_nGetCrtPtsPrjCurve(ProjectOnCurveRecord* record) {
  return showDialog({record}, [&] { return params::projectOnCurve(*record); });
}

// Record form for projecting points onto a surface.
KVAUX_API int KVAux_nGetCrtPtsPrjSurface(ProjectOnSurfaceRecord* record) {
  return showDialog({record}, [&] { return params::projectOnSurface(*record); });
}

// The labels are required only with customLabels, the polar state only with
// allowPolar.
KVAUX_API int KVAux_nGetPoint(double* xyz, int32_t frame, int32_t customLabels, const char* xLabel,
                              const char* yLabel, const char* zLabel, int32_t allowPolar, int32_t* polar) {
  // This array is handed to params::point only when customLabels is nonzero; otherwise point
  // receives nullptr instead.
  const char* const labels[] = {xLabel, yLabel, zLabel};
  // xyz is already first in the required list, so putting it in place of a disabled option's
  // pointer makes that entry pass whenever xyz does. For example, with customLabels 0 and xLabel
  // null, the second entry becomes xyz, and the call still goes on.
  const void* present = xyz;
  return showDialog({xyz, customLabels ? xLabel : present, customLabels ? yLabel : present,
                     customLabels ? zLabel : present, allowPolar ? polar : present}, [&] {
    // xyz is passed as a pointer rather than dereferenced, so point receives the whole coordinate
    // array.
    return params::point(xyz, frame, customLabels ? labels : nullptr, allowPolar ? polar : nullptr);
  });
}

// ---- Surfaces -------------------------------------------------------------------

KVAUX_API int KVAux_nGetBlendSurface(BlendSurfaceRecord* record) {
  // Record form; blendSurface receives *record.
  return showDialog({record}, [&] { return params::blendSurface(*record); });
}

KVAUX_API int KVAux_nGetCreateNSurface(NurbSurfaceRecord* record) {
  // Record form; nurbSurface and nurbSurfaceLineMesh both take this record type.
  return showDialog({record}, [&] { return params::nurbSurface(*record); });
}

KVAUX_API int KVAux_nGetCreateNSurfaceLMesh(NurbSurfaceRecord* record) {
  // This is the same record type as KVAux_nGetCreateNSurface, passed to the line mesh variant.
  return showDialog({record}, [&] { return params::nurbSurfaceLineMesh(*record); });
}

KVAUX_API int KVAux_nGetDigitizeNSurface(uint32_t* knotsU, uint32_t* degreeU, uint32_t* knotsV, uint32_t* degreeV,
                                         uint32_t* showPolygon) {
  // All five pointers, in U and V, must be non-null before the dialog runs.
  return showDialog({knotsU, degreeU, knotsV, degreeV, showPolygon}, [&] {
    return params::digitizeNurbSurface(*knotsU, *degreeU, *knotsV, *degreeV, *showPolygon);
  });
}

// Record form for surfaceOptions.
KVAUX_API int KVAux_nGetCrtSurfOptions(SurfaceOptionsRecord* record) {
  return showDialog({record}, [&] { return params::surfaceOptions(*record); });
}

// Both the mode and the synchronize flag are required.
KVAUX_API int KVAux_nGetSurfSyncOptions(uint32_t* mode, uint32_t* synchronize) {
  return showDialog({mode, synchronize}, [&] { return params::synchronize(*mode, *synchronize); });
}

KVAUX_API int KVAux_nGetSurfExt(double* length, uint32_t* cap, uint32_t* drafted, double* draftAngle) {
  // All four are required, including draftAngle when drafted is off.
  return showDialog({length, cap, drafted, draftAngle},
                    [&] { return params::extrusion(*length, *cap, *drafted, *draftAngle); });
}

// Both angles are required.
KVAUX_API int KVAux_nGetSurfRev(double* startAngle, double* endAngle) {
  return showDialog({startAngle, endAngle}, [&] { return params::revolution(*startAngle, *endAngle); });
}

// A single mode pointer.
KVAUX_API int KVAux_nGetDCRotMode(uint32_t* mode) {
  return showDialog({mode}, [&] { return params::driveCurveRotation(*mode); });
}

// 1 whether the user confirmed or not.
KVAUX_API int KVAux_nUseCntLines(uint32_t* flag) {
  // A null flag is the only case that returns 0.
  if (!flag) return 0;
  // The value from exportedDialog is discarded, so a 0 from the frame or the dialog never reaches
  // the host.
  kvaux::exportedDialog([&] { return params::connectingLines(*flag); });
  return 1;
}

// Record form for crossSectionOptions.
KVAUX_API int KVAux_nGetCrossSectOptions(CrossSectionRecord* record) {
  return showDialog({record}, [&] { return params::crossSectionOptions(*record); });
}

// Record form for createOptions.
KVAUX_API int KVAux_nGetCreateOptions(CreateOptionsRecord* record) {
  return showDialog({record}, [&] { return params::createOptions(*record); });
}

KVAUX_API int KVAux_nGetFilletSurface(uint32_t* rollingBall, uint32_t* variableRadius, double* radius,
                                      uint32_t* trimSurface, uint32_t* createEdgeCurves) {
  // All five pointers are required, even when variableRadius makes the radius unused.
  return showDialog({rollingBall, variableRadius, radius, trimSurface, createEdgeCurves}, [&] {
    return params::filletSurface(*rollingBall, *variableRadius, *radius, *trimSurface, *createEdgeCurves);
  });
}

KVAUX_API int KVAux_nGetVariableFillet(uint32_t* start, uint32_t* end, uint32_t* constantBetweenSameRadius) {
  // The start, end and constant flags are all required.
  return showDialog({start, end, constantBetweenSameRadius},
                    [&] { return params::variableFillet(*start, *end, *constantBetweenSameRadius); });
}

KVAUX_API int KVAux_nGetVarFilletRadius(double* radius) {
  // A single radius value.
  return showDialog({radius}, [&] { return params::variableFilletRadius(*radius); });
}

KVAUX_API int KVAux_nGetTrimBreakSurface(uint32_t* direction, uint32_t* projectDirection) {
  // Both directions are required.
  return showDialog({direction, projectDirection},
                    [&] { return params::trimBreakSurface(*direction, *projectDirection); });
}

// A single classification value.
KVAUX_API int KVAux_nGetSrfTrimClsOpts(uint32_t* classification) {
  return showDialog({classification}, [&] { return params::trimClassification(*classification); });
}

// A single projection direction.
KVAUX_API int KVAux_nGetSrfTrimOpts(uint32_t* projectDirection) {
  return showDialog({projectDirection}, [&] { return params::trimOptions(*projectDirection); });
}

KVAUX_API int KVAux_nGetSurfaceOffset(double* distance, uint32_t* side) {
  // Both the distance and the side are required.
  return showDialog({distance, side}, [&] { return params::surfaceOffset(*distance, *side); });
}

KVAUX_API int KVAux_nGetJoinSurface(uint32_t* tangent, uint32_t* edgeTangency, uint32_t* method,
                                    double* angleTolerance) {
  // All four are required, including angleTolerance.
  return showDialog({tangent, edgeTangency, method, angleTolerance},
                    [&] { return params::joinSurface(*tangent, *edgeTangency, *method, *angleTolerance); });
}

KVAUX_API int KVAux_nGetEdSurfTangency(uint32_t* alignEdges, uint32_t* edgeTangency, uint32_t* method,
                                       double* angleTolerance) {
  // This is laid out like KVAux_nGetJoinSurface, with alignEdges in place of tangent.
  return showDialog({alignEdges, edgeTangency, method, angleTolerance},
                    [&] { return params::surfaceTangency(*alignEdges, *edgeTangency, *method, *angleTolerance); });
}

KVAUX_API int KVAux_nGetTangency(TangencyRecord* record) {
  // Record form for tangency.
  return showDialog({record}, [&] { return params::tangency(*record); });
}

KVAUX_API int KVAux_nGetSurfaceTwistType(uint32_t* type) {
  // A single twist type.
  return showDialog({type}, [&] { return params::surfaceTwists(*type); });
}

KVAUX_API int KVAux_nGetInfoSurfSpline(uint32_t* twistVectors, uint32_t* basisType) {
  // Both the twist vector and basis values are required.
  return showDialog({twistVectors, basisType}, [&] { return params::surfaceVariables(*twistVectors, *basisType); });
}

KVAUX_API int KVAux_nGetSurfDisplayCurves(uint32_t* countU, uint32_t* countV) {
  // Both curve counts are required.
  return showDialog({countU, countV}, [&] { return params::surfaceDisplay(*countU, *countV); });
}

KVAUX_API int KVAux_nGetSurfDgenDlg(SurfaceCheckRecord* record) {
  // Record form for surfaceCheck.
  return showDialog({record}, [&] { return params::surfaceCheck(*record); });
}

KVAUX_API int KVAux_nGetTolSurfPoints(SurfacePointsRecord* record) {
  // Record form for surfacePoints.
  return showDialog({record}, [&] { return params::surfacePoints(*record); });
}

// ---- Primitive solids -----------------------------------------------------------

KVAUX_API int KVAux_nGetPrimitiveCone(PrimitiveConeRecord* record) {
  // Record form; each primitive solid has its own record type and function.
  return showDialog({record}, [&] { return params::cone(*record); });
}

KVAUX_API int KVAux_nGetPrimitiveCuboid(PrimitiveCuboidRecord* record) {
  // Record form for cuboid.
  return showDialog({record}, [&] { return params::cuboid(*record); });
}

KVAUX_API int KVAux_nGetPrimitiveCylinder(PrimitiveCylinderRecord* record) {
  // Record form for cylinder.
  return showDialog({record}, [&] { return params::cylinder(*record); });
}

KVAUX_API int KVAux_nGetPrimitiveWedge(PrimitiveWedgeRecord* record) {
  // Record form for wedge.
  return showDialog({record}, [&] { return params::wedge(*record); });
}

KVAUX_API int KVAux_nGetPrimitivePlane(PrimitivePlaneRecord* record) {
  // Record form for plane.
  return showDialog({record}, [&] { return params::plane(*record); });
}

KVAUX_API int KVAux_nGetPrimitiveSphere(PrimitiveSphereRecord* record) {
  // Record form for sphere.
  return showDialog({record}, [&] { return params::sphere(*record); });
}

KVAUX_API int KVAux_nGetPrimitiveTorus(PrimitiveTorusRecord* record) {
  // Record form for torus.
  return showDialog({record}, [&] { return params::torus(*record); });
}

// ---- Transforms and analysis ------------------------------------------------------

KVAUX_API int KVAux_nGetXFormCopy(XFormCopyRecord* record, int32_t showCount) {
  // showCount is not a pointer, so it is not checked. Any nonzero value becomes true, for example
  // 2.
  return showDialog({record}, [&] { return params::transformCopy(*record, showCount != 0); });
}

KVAUX_API int KVAux_nGetScaleFactor(double* factor) {
  // A single factor value.
  return showDialog({factor}, [&] { return params::scaleFactor(*factor); });
}

KVAUX_API int KVAux_nGetDisplayScale(double* scale) {
  // A single scale value.
  return showDialog({scale}, [&] { return params::displayScale(*scale); });
}

KVAUX_API int KVAux_nGetRotationAngle(double* angle) {
  // A single angle value.
  return showDialog({angle}, [&] { return params::rotationAngle(*angle); });
}

KVAUX_API int KVAux_nGetMagnitude(double* magnitude) {
  // A single magnitude value.
  return showDialog({magnitude}, [&] { return params::magnitude(*magnitude); });
}

KVAUX_API int KVAux_nGetVectorKeyin(uint32_t* mode, double* x, double* y, double* z) {
  // The mode and all three components are required.
  return showDialog({mode, x, y, z}, [&] { return params::vectorKeyin(*mode, *x, *y, *z); });
}

KVAUX_API int KVAux_nGetEdIncrement(uint32_t* sections, uint32_t* breakOriginal, uint32_t* pointsAtBreaks,
                                    uint32_t* chordsBetweenBreaks) {
  // All four increment settings must be non-null.
  return showDialog({sections, breakOriginal, pointsAtBreaks, chordsBetweenBreaks}, [&] {
    return params::editIncrement(*sections, *breakOriginal, *pointsAtBreaks, *chordsBetweenBreaks);
  });
}

KVAUX_API int KVAux_nGetEdExplode(uint32_t* convertTo, uint32_t* extraSegments) {
  // Both the target type and the extra segment count are required.
  return showDialog({convertTo, extraSegments}, [&] { return params::explode(*convertTo, *extraSegments); });
}

KVAUX_API int KVAux_nGetEdExtendOptions(uint32_t* mode, double* length, uint32_t* type, uint32_t allowParameter) {
  // allowParameter is tested for exactly 1, so 2 gives false here, unlike showCount above. It is
  // passed by value and is not checked.
  return showDialog({mode, length, type},
                    [&] { return params::extendOptions(*mode, *length, *type, allowParameter == 1); });
}

KVAUX_API int KVAux_nGetAlignOptions(uint32_t* align, uint32_t* to) {
  // Both alignment values are required.
  return showDialog({align, to}, [&] { return params::alignOptions(*align, *to); });
}

KVAUX_API int KVAux_nGetMinMaxDistance(CheckPointRecord* record) {
  // minMaxDistance and curvature both take a CheckPointRecord.
  return showDialog({record}, [&] { return params::minMaxDistance(*record); });
}

KVAUX_API int KVAux_nGetCurvature(CheckPointRecord* record) {
  // This uses the same record type as KVAux_nGetMinMaxDistance.
  return showDialog({record}, [&] { return params::curvature(*record); });
}

KVAUX_API int KVAux_nGetMaxDeviation(double* deviation) {
  // A single deviation value.
  return showDialog({deviation}, [&] { return params::maximumDeviation(*deviation); });
}

KVAUX_API int KVAux_nGetDepth(uint32_t* fromSelectedLocation, double* depth) {
  // Both the location flag and the depth are required.
  return showDialog({fromSelectedLocation, depth}, [&] { return params::depth(*fromSelectedLocation, *depth); });
}

KVAUX_API int KVAux_nGetSBLMethod(uint32_t* method) {
  // A single method value.
  return showDialog({method}, [&] { return params::interpolationMethod(*method); });
}

KVAUX_API int KVAux_nGetDeldupTolerance(DeldupToleranceRecord* record) {
  // Record form for duplicateTolerance.
  return showDialog({record}, [&] { return params::duplicateTolerance(*record); });
}

KVAUX_API int KVAux_nGetToleranceOptions(ToleranceRecord* record) {
  // Record form for toleranceOptions.
  return showDialog({record}, [&] { return params::toleranceOptions(*record); });
}

// ---- Dimension styles -------------------------------------------------------------

KVAUX_API int KVAux_nDimStyle(const DimStyleRecord* record) {
  // The record is const, so dimensionStyle receives it read-only. A non-null pointer is still
  // required.
  return showDialog({record}, [&] { return params::dimensionStyle(*record); });
}

KVAUX_API int KVAux_nDimGeom(DimGeomRecord* record) {
  // Record form for dimensionGeometry.
  return showDialog({record}, [&] { return params::dimensionGeometry(*record); });
}

KVAUX_API int KVAux_nDimText(DimTextRecord* record) {
  // Record form for dimensionText.
  return showDialog({record}, [&] { return params::dimensionText(*record); });
}

KVAUX_API int KVAux_nDimAnnotation(DimAnnotationRecord* record) {
  // Record form for dimensionAnnotation.
  return showDialog({record}, [&] { return params::dimensionAnnotation(*record); });
}

// ---- Curves from surfaces ---------------------------------------------------------

KVAUX_API int KVAux_nGetCreateIsoCurve(CreateIsoCurveRecord* record) {
  // Record form for createIsoCurve.
  return showDialog({record}, [&] { return params::createIsoCurve(*record); });
}

}  // extern "C"
