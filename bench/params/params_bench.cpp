// Open and OK of every parameter dialog through its export, warm: the
// application exists and each dialog has been shown once before timing.
#include <kvaux/kvaux.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "ok_driver.h"

namespace {

// Values every member accepts as they are.
struct Storage {
  // Doubles for members that take one to three double pointers. Several members share them;
  // ArcSize, for example, passes s.d, s.d + 1 and s.d + 2, so it starts from 1.5, 2.5 and 3.5.
  double d[3] = {1.5, 2.5, 3.5};
  // Unsigned values for members that take unsigned pointers. The highest offset passed is s.u + 4
  // (DigitizeNSurface, FilletSurface), which stays within the five elements.
  uint32_t u[5] = {1, 2, 1, 2, 1};
  // Out-parameter for the last argument of KVAux_nGetPoint.
  int32_t polar = 0;
  // Each call uses only one record, so all of them share this storage; the union is as large as
  // its largest member.
  union {
    LineAtAngleRecord lineAtAngle;
    SplineOffsetRecord splineOffset;
    SplarcRecord splarc;
    SpiralHelixRecord spiral;
    NurbCurveRecord nurbCurve;
    ChainOptionsRecord chain;
    CircularArrayRecord circular;
    RectangularArrayRecord rectangular;
    ProjectOnCurveRecord onCurve;
    ProjectOnSurfaceRecord onSurface;
    BlendSurfaceRecord blend;
    NurbSurfaceRecord nurbSurface;
    SurfaceOptionsRecord surfaceOptions;
    CrossSectionRecord crossSection;
    CreateOptionsRecord createOptions;
    TangencyRecord tangency;
    SurfaceCheckRecord surfaceCheck;
    SurfacePointsRecord surfacePoints;
    PrimitiveTorusRecord torus;
    XFormCopyRecord copy;
    CheckPointRecord checkPoints;
    DeldupToleranceRecord deldup;
    ToleranceRecord tolerance;
    DimStyleRecord dimStyle;
    DimGeomRecord dimGeom;
    DimTextRecord dimText;
    DimAnnotationRecord dimAnnotation;
    CreateIsoCurveRecord isoCurve;
    // Lets the constructor zero the union through a single member, so records that a lambda passes
    // without assigning them, such as chain, blend or tangency, start from the zeroed bytes.
    unsigned char bytes[192];
  } r;
  // The arrays and polar take their initializers above. Only the union, which has none, is zeroed
  // here by hand.
  Storage() { std::memset(r.bytes, 0, sizeof r.bytes); }
};

using Member = std::pair<const char*, std::function<int(Storage&)>>;

// Each lambda passes only what its export takes: pointers into s.d and s.u, or one union member.
// Some lambdas first assign a braced list, which sets fields in declaration order and
// value-initializes the rest; for example, {30, 2} for LineAtAngle sets its first two fields and
// zeroes any others. The cone, cuboid, cylinder, wedge, plane and sphere calls pass the torus
// member's address cast to their own record type. DimStyle and DimText point a string field at a
// literal, and XFormCopy and Point add integer arguments.
std::vector<Member> members() {
  return {
      {"KnotValue", [](Storage& s) { return KVAux_nGetKnotValue(s.d); }},
      {"ArcSize", [](Storage& s) { return KVAux_nGetArcSize(s.d, 1, s.d + 1, s.d + 2, s.u); }},
      {"CircleSize", [](Storage& s) { return KVAux_nGetCircleSize(s.d, 0); }},
      {"EllipseCntr", [](Storage& s) { return KVAux_nGetEllipseCntr(s.d, s.d + 1, s.d + 2); }},
      {"Fillet", [](Storage& s) { return KVAux_nGetFillet(s.d, s.u); }},
      {"Chamfer", [](Storage& s) { return KVAux_nGetChamfer(s.d, s.d + 1); }},
      {"LineAtAngle", [](Storage& s) { s.r.lineAtAngle = {30, 2}; return KVAux_nGetLineAtAngle(&s.r.lineAtAngle); }},
      {"LineStringElems", [](Storage& s) { return KVAux_nGetLineStringElems(s.u); }},
      {"CrtLnRctOpts", [](Storage& s) { return KVAux_nGetCrtLnRctOpts(s.u, s.d, s.d + 1, s.d + 2); }},
      {"BlendSpline", [](Storage& s) { return KVAux_nGetBlendSpline(s.d, s.d + 1); }},
      {"XSectSpline", [](Storage& s) { return KVAux_nGetXSectSpline(s.d, s.d + 1); }},
      {"Offset", [](Storage& s) { return KVAux_nGetOffset(s.d); }},
      {"SplineOffset", [](Storage& s) { s.r.splineOffset = {45, 0.1, 0}; return KVAux_nGetSplineOffset(&s.r.splineOffset); }},
      {"Splarc", [](Storage& s) { s.r.splarc = {0.001, 1, 10, 5, 0}; return KVAux_nGetSplarc(&s.r.splarc); }},
      {"SplineSpiralHelix", [](Storage& s) { return KVAux_nGetSplineSpiralHelix(&s.r.spiral); }},
      {"CreateNCurve", [](Storage& s) { s.r.nurbCurve = {1, 0, 3, 4, 0.5, 0}; return KVAux_nGetCreateNCurve(&s.r.nurbCurve); }},
      {"DigitizeNCurve", [](Storage& s) { return KVAux_nGetDigitizeNCurve(s.u, s.u + 1, s.u + 2); }},
      {"DigitizeNCurve1", [](Storage& s) { return KVAux_nGetDigitizeNCurve1(s.u, s.u + 1, s.d); }},
      {"JoinCurve", [](Storage& s) { return KVAux_nGetJoinCurve(s.u, s.u + 1); }},
      {"EdCurveTangency", [](Storage& s) { return KVAux_nGetEdCurveTangency(s.u); }},
      {"ChainOptions", [](Storage& s) { return KVAux_nGetChainOptions(&s.r.chain); }},
      {"CircularArray", [](Storage& s) { s.r.circular = {6, 2, 360, 0, 1, 0.5}; return KVAux_nGetCircularArray(&s.r.circular); }},
      {"RectangularArray", [](Storage& s) { s.r.rectangular = {2, 3, 1, 1, 0, 0, 0.5}; return KVAux_nGetRectangularArray(&s.r.rectangular); }},
      {"CreatePtsDistance", [](Storage& s) { return KVAux_nGetCreatePtsDistance(s.d); }},
      {"CreateVectorAngle", [](Storage& s) { return KVAux_nGetCreateVectorAngle(s.d); }},
      {"CrvProjSrf", [](Storage& s) { return KVAux_nGetCrvProjSrf(s.d, s.u); }},
      {"CrtPtsPrjCurve", [](Storage& s) { return KVAux_nGetCrtPtsPrjCurve(&s.r.onCurve); }},
      {"CrtPtsPrjSurface", [](Storage& s) { return KVAux_nGetCrtPtsPrjSurface(&s.r.onSurface); }},
      {"Point", [](Storage& s) { return KVAux_nGetPoint(s.d, 2, 0, nullptr, nullptr, nullptr, 1, &s.polar); }},
      {"BlendSurface", [](Storage& s) { return KVAux_nGetBlendSurface(&s.r.blend); }},
      {"CreateNSurface", [](Storage& s) { s.r.nurbSurface = {1, 4, 5, 0, 3, 2, 3}; return KVAux_nGetCreateNSurface(&s.r.nurbSurface); }},
      {"CreateNSurfaceLMesh", [](Storage& s) { s.r.nurbSurface = {1, 4, 5, 0, 3, 2, 3}; return KVAux_nGetCreateNSurfaceLMesh(&s.r.nurbSurface); }},
      {"DigitizeNSurface", [](Storage& s) { return KVAux_nGetDigitizeNSurface(s.u, s.u + 1, s.u + 2, s.u + 3, s.u + 4); }},
      {"CrtSurfOptions", [](Storage& s) { s.r.surfaceOptions = {3, 3, 0.001, 0, 0, 1, 0.01}; return KVAux_nGetCrtSurfOptions(&s.r.surfaceOptions); }},
      {"SurfSyncOptions", [](Storage& s) { return KVAux_nGetSurfSyncOptions(s.u + 1, s.u); }},
      {"SurfExt", [](Storage& s) { return KVAux_nGetSurfExt(s.d, s.u, s.u + 2, s.d + 1); }},
      {"SurfRev", [](Storage& s) { return KVAux_nGetSurfRev(s.d, s.d + 1); }},
      {"DCRotMode", [](Storage& s) { return KVAux_nGetDCRotMode(s.u); }},
      {"UseCntLines", [](Storage& s) { return KVAux_nUseCntLines(s.u); }},
      {"CrossSectOptions", [](Storage& s) { return KVAux_nGetCrossSectOptions(&s.r.crossSection); }},
      {"CreateOptions", [](Storage& s) { s.r.createOptions = {0.001, 0.1, 0}; return KVAux_nGetCreateOptions(&s.r.createOptions); }},
      {"FilletSurface", [](Storage& s) { return KVAux_nGetFilletSurface(s.u, s.u + 2, s.d, s.u + 1, s.u + 4); }},
      {"VariableFillet", [](Storage& s) { return KVAux_nGetVariableFillet(s.u, s.u + 2, s.u + 4); }},
      {"VarFilletRadius", [](Storage& s) { return KVAux_nGetVarFilletRadius(s.d); }},
      {"TrimBreakSurface", [](Storage& s) { return KVAux_nGetTrimBreakSurface(s.u, s.u + 2); }},
      {"SrfTrimClsOpts", [](Storage& s) { return KVAux_nGetSrfTrimClsOpts(s.u); }},
      {"SrfTrimOpts", [](Storage& s) { return KVAux_nGetSrfTrimOpts(s.u); }},
      {"SurfaceOffset", [](Storage& s) { return KVAux_nGetSurfaceOffset(s.d, s.u); }},
      {"JoinSurface", [](Storage& s) { return KVAux_nGetJoinSurface(s.u, s.u + 2, s.u + 4, s.d); }},
      {"EdSurfTangency", [](Storage& s) { return KVAux_nGetEdSurfTangency(s.u, s.u + 2, s.u + 4, s.d); }},
      {"Tangency", [](Storage& s) { return KVAux_nGetTangency(&s.r.tangency); }},
      {"SurfaceTwistType", [](Storage& s) { return KVAux_nGetSurfaceTwistType(s.u); }},
      {"InfoSurfSpline", [](Storage& s) { return KVAux_nGetInfoSurfSpline(s.u, s.u + 2); }},
      {"SurfDisplayCurves", [](Storage& s) { return KVAux_nGetSurfDisplayCurves(s.u, s.u + 1); }},
      {"SurfDgenDlg", [](Storage& s) { return KVAux_nGetSurfDgenDlg(&s.r.surfaceCheck); }},
      {"TolSurfPoints", [](Storage& s) { s.r.surfacePoints = {0.01, 0, 1, 2, 3, 0, 0.5}; return KVAux_nGetTolSurfPoints(&s.r.surfacePoints); }},
      {"PrimitiveCone", [](Storage& s) { return KVAux_nGetPrimitiveCone(reinterpret_cast<PrimitiveConeRecord*>(&s.r.torus)); }},
      {"PrimitiveCuboid", [](Storage& s) { return KVAux_nGetPrimitiveCuboid(reinterpret_cast<PrimitiveCuboidRecord*>(&s.r.torus)); }},
      {"PrimitiveCylinder", [](Storage& s) { return KVAux_nGetPrimitiveCylinder(reinterpret_cast<PrimitiveCylinderRecord*>(&s.r.torus)); }},
      {"PrimitiveWedge", [](Storage& s) { return KVAux_nGetPrimitiveWedge(reinterpret_cast<PrimitiveWedgeRecord*>(&s.r.torus)); }},
      {"PrimitivePlane", [](Storage& s) { return KVAux_nGetPrimitivePlane(reinterpret_cast<PrimitivePlaneRecord*>(&s.r.torus)); }},
      {"PrimitiveSphere", [](Storage& s) { return KVAux_nGetPrimitiveSphere(reinterpret_cast<PrimitiveSphereRecord*>(&s.r.torus)); }},
      {"PrimitiveTorus", [](Storage& s) { return KVAux_nGetPrimitiveTorus(&s.r.torus); }},
      {"XFormCopy", [](Storage& s) { s.r.copy = {3, 0, 2, 7}; return KVAux_nGetXFormCopy(&s.r.copy, 1); }},
      {"ScaleFactor", [](Storage& s) { return KVAux_nGetScaleFactor(s.d); }},
      {"DisplayScale", [](Storage& s) { return KVAux_nGetDisplayScale(s.d); }},
      {"RotationAngle", [](Storage& s) { return KVAux_nGetRotationAngle(s.d); }},
      {"Magnitude", [](Storage& s) { return KVAux_nGetMagnitude(s.d); }},
      {"VectorKeyin", [](Storage& s) { return KVAux_nGetVectorKeyin(s.u, s.d, s.d + 1, s.d + 2); }},
      {"EdIncrement", [](Storage& s) { return KVAux_nGetEdIncrement(s.u + 1, s.u, s.u + 2, s.u + 4); }},
      {"EdExplode", [](Storage& s) { return KVAux_nGetEdExplode(s.u, s.u + 1); }},
      {"EdExtendOptions", [](Storage& s) { return KVAux_nGetEdExtendOptions(s.u, s.d, s.u + 2, 1); }},
      {"AlignOptions", [](Storage& s) { return KVAux_nGetAlignOptions(s.u, s.u + 2); }},
      {"MinMaxDistance", [](Storage& s) { s.r.checkPoints = {1, 3, 0.01, 5, 6}; return KVAux_nGetMinMaxDistance(&s.r.checkPoints); }},
      {"Curvature", [](Storage& s) { s.r.checkPoints = {1, 3, 0.01, 5, 6}; return KVAux_nGetCurvature(&s.r.checkPoints); }},
      {"MaxDeviation", [](Storage& s) { return KVAux_nGetMaxDeviation(s.d); }},
      {"Depth", [](Storage& s) { return KVAux_nGetDepth(s.u, s.d); }},
      {"SBLMethod", [](Storage& s) { return KVAux_nGetSBLMethod(s.u); }},
      {"DeldupTolerance", [](Storage& s) { s.r.deldup = {0.5, 0.001, 0}; return KVAux_nGetDeldupTolerance(&s.r.deldup); }},
      {"ToleranceOptions", [](Storage& s) { s.r.tolerance = {0.001f, 0.00005, 0.1}; return KVAux_nGetToleranceOptions(&s.r.tolerance); }},
      {"DimStyle", [](Storage& s) { s.r.dimStyle.style.label = "Standard"; return KVAux_nDimStyle(&s.r.dimStyle); }},
      {"DimGeom", [](Storage& s) { return KVAux_nDimGeom(&s.r.dimGeom); }},
      {"DimText", [](Storage& s) { s.r.dimText.fontName = "DejaVu Sans"; return KVAux_nDimText(&s.r.dimText); }},
      {"DimAnnotation", [](Storage& s) { return KVAux_nDimAnnotation(&s.r.dimAnnotation); }},
      {"CreateIsoCurve", [](Storage& s) { s.r.isoCurve.curveType = 1; s.r.isoCurve.flowIncrement = 0.1; s.r.isoCurve.splineCount = 5; return KVAux_nGetCreateIsoCurve(&s.r.isoCurve); }},
  };
}

// Warms the dialog with one untimed call, then times one call per iteration. The timed results are
// not checked, only kept from being optimized away.
void openAndOk(benchmark::State& state, const std::function<int(Storage&)>& call) {
  // A Storage of its own, so the warm call leaves nothing behind in the timed ones.
  Storage warm;
  // Any result other than 1 reports an error and returns before the timed loop, so a dialog that
  // did not end with OK is never timed.
  if (call(warm) != 1) {
    state.SkipWithError("the dialog did not end with OK");
    return;
  }
  for (auto _ : state) {
    // Made inside the loop, so each call starts from the same values; its construction and zeroing
    // count toward the timed iteration.
    Storage s;
    // DoNotOptimize keeps the returned int observed, so the call cannot be dropped even though its
    // result is unused.
    benchmark::DoNotOptimize(call(s));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // runOkDrivenBenchmarks creates the application and installs the OK driver before calling this
  // lambda, so every dialog the benchmarks open is closed with OK. The lambda runs before
  // benchmark::Initialize.
  return kvaux::bench::runOkDrivenBenchmarks(argc, argv, [] {
    // Registers one benchmark per entry at run time, in the order of members(), each named
    // OpenAndOk/ followed by the entry's name, for example OpenAndOk/KnotValue.
    for (const auto& [name, call] : members())
      benchmark::RegisterBenchmark((std::string("OpenAndOk/") + name).c_str(), [call](benchmark::State& s) {
        // call was captured by value, so each benchmark keeps its callable after the vector
        // returned by members() is destroyed at the end of the loop.
        openAndOk(s, call);
      })->Unit(benchmark::kMillisecond);
  });
}
