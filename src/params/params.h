/*
 * Declares one entry point per host command over the caller's own storage: records are passed
 * whole, loose values one by one by reference. Arguments taken by value, such as a size mode, a
 * synchronize mode or allowParameter, only steer the dialog and never come back changed. Flags and
 * choice indexes travel as uint32_t; the dialogs shown here edit them as int working copies and
 * cast them back after OK.
 */
#pragma once
// The geometry parameter dialogs, one function per host command. Each shows
// its dialog over the values passed and returns 1 after OK with the values
// written back, 0 otherwise with the values untouched.
#include <kvaux/records.h>

#include <cstdint>

namespace kvaux::params {

// ---- Curves, points and arrays ----------------------------------------------
int knotValue(double& value);
// sizeMode arrives by value, so only the size, the two angles and the direction can come back
// changed.
int arcSize(double& size, uint32_t sizeMode, double& startAngle, double& endAngle, uint32_t& direction);
// Only the size can come back changed; sizeMode steers the dialog.
int circleSize(double& size, uint32_t sizeMode);
int ellipse(double& major, double& minor, double& angle);
int fillet(double& radius, uint32_t& create);
int chamfer(double& first, double& second);
int lineAtAngle(LineAtAngleRecord& r);
int lineString(uint32_t& mode);
int lineRectangle(uint32_t& method, double& width, double& length, double& filletRadius);
int blendSpline(double& firstFullness, double& secondFullness);
int crossSectionSplines(double& increment, double& tolerance);
int offset(double& offset);
int splineOffset(SplineOffsetRecord& r);
int splineToArcs(SplarcRecord& r);
int spiralHelix(SpiralHelixRecord& r);
int nurbCurve(NurbCurveRecord& r);
int digitizeNurbCurve(uint32_t& knots, uint32_t& degree, uint32_t& showPolygon);
int digitizeNurbCurveLeastSquares(uint32_t& leastSquares, uint32_t& checkPoints, double& deviation);
int joinCurve(uint32_t& tangent, uint32_t& edgeTangency);
int curveTangency(uint32_t& edgeTangency);
int chainOptions(ChainOptionsRecord& r);
int circularArray(CircularArrayRecord& r);
int rectangularArray(RectangularArrayRecord& r);
int pointsDistance(double& distance);
int vectorAngle(double& angle);
int projectSpline(double& maximumError, uint32_t& direction);
int projectOnCurve(ProjectOnCurveRecord& r);
int projectOnSurface(ProjectOnSurfaceRecord& r);

// Point entry. `labels` (three texts) replaces the field labels and hides
// the Z field; `polar` (when given) is the starting and returned polar state.
int point(double* xyz, int32_t frame, const char* const* labels, int32_t* polar);

// ---- Surfaces -----------------------------------------------------------------
int blendSurface(BlendSurfaceRecord& r);
// All fields, rows and columns included, can come back changed.
int nurbSurface(NurbSurfaceRecord& r);
// The record's rows and columns come back exactly as passed; only the method, knots and degrees
// can change.
int nurbSurfaceLineMesh(NurbSurfaceRecord& r);
// Each value is edited as an int and cast back to uint32_t after OK.
int digitizeNurbSurface(uint32_t& knotsU, uint32_t& degreeU, uint32_t& knotsV, uint32_t& degreeV,
                        uint32_t& showPolygon);
int surfaceOptions(SurfaceOptionsRecord& r);
// Only synchronize can come back changed; mode picks which choices it indexes.
int synchronize(uint32_t mode, uint32_t& synchronize);
int extrusion(double& length, uint32_t& cap, uint32_t& drafted, double& draftAngle);
int revolution(double& startAngle, double& endAngle);
int driveCurveRotation(uint32_t& mode);
// Returns 1 after Cancel as well.
int connectingLines(uint32_t& flag);
int crossSectionOptions(CrossSectionRecord& r);
int createOptions(CreateOptionsRecord& r);
// After OK each flag comes back as 0 or 1. Only a flag passed as exactly 1 starts checked, so 2
// returns as 0 even if untouched.
int filletSurface(uint32_t& rollingBall, uint32_t& variableRadius, double& radius, uint32_t& trimSurface,
                  uint32_t& createEdgeCurves);
int variableFillet(uint32_t& start, uint32_t& end, uint32_t& constantBetweenSameRadius);
int variableFilletRadius(double& radius);
int trimBreakSurface(uint32_t& direction, uint32_t& projectDirection);
int trimClassification(uint32_t& classification);
int trimOptions(uint32_t& projectDirection);
int surfaceOffset(double& distance, uint32_t& side);
int joinSurface(uint32_t& tangent, uint32_t& edgeTangency, uint32_t& method, double& angleTolerance);
int surfaceTangency(uint32_t& alignEdges, uint32_t& edgeTangency, uint32_t& method, double& angleTolerance);
int tangency(TangencyRecord& r);
int surfaceTwists(uint32_t& type);
int surfaceVariables(uint32_t& twistVectors, uint32_t& basisType);
int surfaceDisplay(uint32_t& countU, uint32_t& countV);
// After OK the colour comes back with only its low 16 bits; layers are checked between 0 and 1039.
int surfaceCheck(SurfaceCheckRecord& r);
// After OK each colour comes back with only its low 16 bits.
int surfacePoints(SurfacePointsRecord& r);

// ---- Primitive solids -------------------------------------------------------
int cone(PrimitiveConeRecord& r);
int cuboid(PrimitiveCuboidRecord& r);
int cylinder(PrimitiveCylinderRecord& r);
int wedge(PrimitiveWedgeRecord& r);
int plane(PrimitivePlaneRecord& r);
int sphere(PrimitiveSphereRecord& r);
int torus(PrimitiveTorusRecord& r);

// ---- Transforms and analysis ------------------------------------------------
int transformCopy(XFormCopyRecord& r, bool showCount);
int scaleFactor(double& factor);
int displayScale(double& scale);
int rotationAngle(double& angle);
int magnitude(double& magnitude);
int vectorKeyin(uint32_t& mode, double& x, double& y, double& z);
int editIncrement(uint32_t& sections, uint32_t& breakOriginal, uint32_t& pointsAtBreaks, uint32_t& chords);
int explode(uint32_t& convertTo, uint32_t& extraSegments);
// allowParameter arrives by value and cannot come back changed.
int extendOptions(uint32_t& mode, double& length, uint32_t& type, bool allowParameter);
int alignOptions(uint32_t& align, uint32_t& to);
int minMaxDistance(CheckPointRecord& r);
int curvature(CheckPointRecord& r);
int maximumDeviation(double& deviation);
int depth(uint32_t& fromSelectedLocation, double& depth);
int interpolationMethod(uint32_t& method);
int duplicateTolerance(DeldupToleranceRecord& r);
int toleranceOptions(ToleranceRecord& r);

// ---- Dimension styles ---------------------------------------------------------
// The hub only calls the record's actions; it never writes the record.
int dimensionStyle(const DimStyleRecord& r);
int dimensionGeometry(DimGeomRecord& r);
int dimensionText(DimTextRecord& r);
int dimensionAnnotation(DimAnnotationRecord& r);

// ---- Curves from surfaces -----------------------------------------------------
int createIsoCurve(CreateIsoCurveRecord& r);

}  // namespace kvaux::params
