/*
 * Builds the table of dialog members that the parameter tests walk. Each entry gives a caption and
 * the labels of its window, a call that opens the dialog on fields of a shared Args, an optional
 * seed run on those fields before the call, a script that edits the open window, and a check on
 * what comes back. Args starts zeroed, then gets distinct defaults in its first eight reals and
 * unsigned values, so a check can tell a written value from an untouched one. The helpers single,
 * oneChoice and primitive stamp out entries for common dialog shapes. members builds the table
 * once and then hands out the same vector, while shownLabels and fieldLabeled read what a window
 * shows.
 */
#include "param_members.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

namespace kvaux::test {

Args::Args() {
  // Zeroes every byte of the object first, so any field not set below, and every record a seed
  // does not fill, starts at zero.
  std::memset(static_cast<void*>(this), 0, sizeof *this);
  // The first eight reals get 1.5 through 8.5 and the first eight unsigned values 1. For example,
  // Create Circle opens on d[0] = 1.5 shown as a diameter of 3.00000000.
  for (int i = 0; i < 8; ++i) {
    d[i] = 1.5 + i;
    u[i] = 1;
  }
}

namespace {

// A dialog of one real field with a pos-free range.
Member single(const char* caption, const char* label, int (*exportFn)(double*)) {
  // Types 2.25 into the only label and expects it back in d[0], which the call hands to the export
  // function; the default 1.5 would remain if nothing were written.
  return {caption, {label}, [exportFn](Call& c) { return exportFn(c.p(&c.a.d[0])); }, nullptr,
          [label](Window& w) { w.type(label, "2.25"); }, [](const Args& a) { EXPECT_EQ(a.d[0], 2.25); }};
}

// A dialog of one combo over a uint32.
Member oneChoice(const char* caption, const char* label, const char* choice, uint32_t index,
                 int (*exportFn)(uint32_t*)) {
  // Picks choice by its text and expects index in u[0], which starts at 1; for example Vertical
  // Extension must come back as 2.
  return {caption, {label}, [exportFn](Call& c) { return exportFn(c.p(&c.a.u[0])); }, nullptr,
          [label, choice](Window& w) { w.choose(label, choice); },
          [index](const Args& a) { EXPECT_EQ(a.u[0], index); }};
}

template <typename R>
Member primitive(const char* caption, QStringList reals, int (*exportFn)(R*)) {
  // The orientation combo comes first, then the record's real fields in dialog order; only the
  // last of them is typed.
  QStringList labels{"&Orientation:"};
  labels += reals;
  const QString last = reals.back();
  // Seeds orientation 2, picks Specify and types -4 into the last real, then expects orientation 3
  // and -4 in the record's last double.
  return {caption, labels, [exportFn](Call& c) { return exportFn(c.record<R>()); },
          [](Args& a) { rec<R>(a).orientation = 2; },
          [last](Window& w) {
            w.choose("&Orientation:", "Specify");
            w.type(last, "-4");
          },
          [](const Args& a) {
            const R& r = rec<R>(a);
            EXPECT_EQ(r.orientation, 3);
            // Reads the reals as doubles starting 4 bytes into the record, which assumes a 4-byte
            // orientation followed at once by doubles. For a 28-byte record that gives (28 - 4) /
            // 8 - 1 = 2, the third double.
            const double* values = reinterpret_cast<const double*>(reinterpret_cast<const char*>(&r) + 4);
            EXPECT_EQ(values[(sizeof(R) - 4) / 8 - 1], -4);
          }};
}

// Entries are pushed in the order the mnemonic test opens them; several captions, such as NURB
// Curve, repeat for different calls.
std::vector<Member> build() {
  std::vector<Member> m;
  // ---- Curves, points and arrays ----
  m.push_back(single("Add Knot", "&Knot Value:", KVAux_nGetKnotValue));
  m.push_back({"Create Arc", {"Ra&dius", "&Start Angle:", "&End Angle:", "Di&rection:"},
               [](Call& c) {
                 // Size mode 0 labels the size Radius. Only d[0] and d[2] are checked, with 3 and
                 // 90, and CCW comes back as 0 in u[0] in place of the default 1.
                 return KVAux_nGetArcSize(c.p(&c.a.d[0]), 0, c.p(&c.a.d[1]), c.p(&c.a.d[2]), c.p(&c.a.u[0]));
               },
               nullptr,
               [](Window& w) {
                 w.type("Ra&dius", "3");
                 w.type("&End Angle:", "90");
                 w.choose("Di&rection:", "CCW");
               },
               [](const Args& a) {
                 EXPECT_EQ(a.d[0], 3);
                 EXPECT_EQ(a.d[2], 90);
                 EXPECT_EQ(a.u[0], 0u);
               }});
  m.push_back({"Create Circle", {"&Diameter"},
               [](Call& c) { return KVAux_nGetCircleSize(c.p(&c.a.d[0]), 1); }, nullptr,
               [](Window& w) {
                 // Size mode 1 shows d[0] = 1.5 doubled to 3. Typing 7 as the diameter comes back
                 // halved as 3.5.
                 EXPECT_EQ(w.text("&Diameter"), "3.00000000");
                 w.type("&Diameter", "7");
               },
               [](const Args& a) { EXPECT_EQ(a.d[0], 3.5); }});
  m.push_back({"Ellipse", {"Ma&jor Diameter:", "Mi&nor Diameter:", "&Angle:"},
               [](Call& c) { return KVAux_nGetEllipseCntr(c.p(&c.a.d[0]), c.p(&c.a.d[1]), c.p(&c.a.d[2])); },
               nullptr, [](Window& w) { w.type("Mi&nor Diameter:", "0.5"); },
               [](const Args& a) { EXPECT_EQ(a.d[1], 0.5); }});
  m.push_back({"Fillet", {"&Fillet Radius:", "&Create Element(s):"},
               [](Call& c) { return KVAux_nGetFillet(c.p(&c.a.d[0]), c.p(&c.a.u[0])); }, nullptr,
               [](Window& w) { w.choose("&Create Element(s):", "Both"); },
               [](const Args& a) { EXPECT_EQ(a.u[0], 2u); }});
  m.push_back({"Chamfer", {"&First Element Picked:", "&Second Element Picked:"},
               [](Call& c) { return KVAux_nGetChamfer(c.p(&c.a.d[0]), c.p(&c.a.d[1])); }, nullptr,
               [](Window& w) { w.type("&Second Element Picked:", "-0.25"); },
               [](const Args& a) { EXPECT_EQ(a.d[1], -0.25); }});
  m.push_back({"Create Line At Angle", {"&Angle:", "&Length:"},
               [](Call& c) { return KVAux_nGetLineAtAngle(c.record<LineAtAngleRecord>()); },
               [](Args& a) { rec<LineAtAngleRecord>(a) = {30, 2}; },
               [](Window& w) { w.type("&Length:", "1000000"); },
               [](const Args& a) { EXPECT_EQ(rec<LineAtAngleRecord>(a).length, 1e6); }});
  m.push_back({"Create Line String", {"Create &Line Elements", "Create A &Polyline"},
               [](Call& c) { return KVAux_nGetLineStringElems(c.p(&c.a.u[0])); }, nullptr,
               [](Window& w) { w.press("Create &Line Elements"); },
               [](const Args& a) { EXPECT_EQ(a.u[0], 0u); }});
  m.push_back({"Create Line Rectangle",
               {"&Select Two Corner Points", "&One Corner-Length-Width", "Length (&X):", "Width (&Y):",
                "Fillet Ra&dius:"},
               [](Call& c) {
                 return KVAux_nGetCrtLnRctOpts(c.p(&c.a.u[0]), c.p(&c.a.d[0]), c.p(&c.a.d[1]), c.p(&c.a.d[2]));
               },
               nullptr,
               [](Window& w) {
                 w.type("Length (&X):", "10");
                 w.type("Width (&Y):", "20");
               },
               [](const Args& a) {
                 EXPECT_EQ(a.d[0], 20);  // width comes first
                 EXPECT_EQ(a.d[1], 10);
               }});
  m.push_back({"Create Spline Blend", {"&First End Fullness:", "&Second End Fullness:"},
               [](Call& c) { return KVAux_nGetBlendSpline(c.p(&c.a.d[0]), c.p(&c.a.d[1])); }, nullptr,
               [](Window& w) { w.type("&First End Fullness:", "0"); },
               [](const Args& a) { EXPECT_EQ(a.d[0], 0); }});
  m.push_back({"Create Cross Section Splines", {"&Increment:", "&Spline Tolerance:"},
               [](Call& c) { return KVAux_nGetXSectSpline(c.p(&c.a.d[0]), c.p(&c.a.d[1])); }, nullptr,
               [](Window& w) { w.type("&Spline Tolerance:", "0.001"); },
               [](const Args& a) { EXPECT_EQ(a.d[1], 0.001); }});
  m.push_back(single("Offset", "Enter &Offset:", KVAux_nGetOffset));
  m.push_back({"Offset Spline",
               {"&Offset Corner Angle (Degrees):", "&Maximum Deviation Error From Spline:",
                "Extend Outside Corners Using:", "Arcs", "Lines"},
               [](Call& c) { return KVAux_nGetSplineOffset(c.record<SplineOffsetRecord>()); },
               [](Args& a) { rec<SplineOffsetRecord>(a) = {45, 0.1, 0}; },
               [](Window& w) {
                 w.type("&Offset Corner Angle (Degrees):", "180");
                 w.press("Lines");
               },
               [](const Args& a) {
                 EXPECT_EQ(rec<SplineOffsetRecord>(a).cornerAngle, 180);
                 EXPECT_EQ(rec<SplineOffsetRecord>(a).extendUsing, 1);
               }});
  m.push_back({"Spline to Arcs",
               {"&Tolerance:", "&Minimum Radius:", "Ma&ximum Radius:", "C&heck Points Per Span:",
                "&Fit Area Least Squares"},
               [](Call& c) { return KVAux_nGetSplarc(c.record<SplarcRecord>()); },
               [](Args& a) { rec<SplarcRecord>(a) = {0.001, 1, 10, 5, 0}; },
               [](Window& w) {
                 w.type("C&heck Points Per Span:", "1000");
                 w.press("&Fit Area Least Squares");
               },
               [](const Args& a) {
                 EXPECT_EQ(rec<SplarcRecord>(a).checkPointsPerSpan, 1000);
                 EXPECT_EQ(rec<SplarcRecord>(a).fitAreaLeastSquares, 1);
               }});
  m.push_back({"Spline Spiral/Helix",
               {"Type:", "&Both", "Spira&l", "Heli&x", "&Start Radius:", "Start &Angle:", "&End Radius:",
                "Radial &Pitch:", "&Helical Pitch:", "Helical Len&gth:", "Axial Direction:", "&Towards", "Awa&y",
                "Rotation Direction:", "&CCW", "C&W"},
               [](Call& c) { return KVAux_nGetSplineSpiralHelix(c.record<SpiralHelixRecord>()); }, nullptr,
               [](Window& w) {
                 w.type("Helical Len&gth:", "12");
                 w.press("Awa&y");
                 w.press("C&W");
               },
               [](const Args& a) {
                 const auto& r = rec<SpiralHelixRecord>(a);
                 EXPECT_EQ(r.helicalLength, 12);
                 EXPECT_EQ(r.axialDirection, 1);
                 EXPECT_EQ(r.rotation, 1);
               }});
  m.push_back({"NURB Curve",
               {"&Construction Method:", "&Knots:", "&Degree:", "C&heck Points Per Span:", "&Optimize Deviation:",
                "&Show Polygon"},
               [](Call& c) { return KVAux_nGetCreateNCurve(c.record<NurbCurveRecord>()); },
               [](Args& a) { rec<NurbCurveRecord>(a) = {1, 0, 3, 4, 0.5, 0}; },
               [](Window& w) {
                 w.type("&Degree:", "20");
                 w.press("&Show Polygon");
               },
               [](const Args& a) {
                 EXPECT_EQ(rec<NurbCurveRecord>(a).degree, 20);
                 EXPECT_EQ(rec<NurbCurveRecord>(a).showPolygon, 1);
               }});
  m.push_back({"NURB Curve", {"&Knots:", "&Degree:", "&Show Polygon"},
               [](Call& c) { return KVAux_nGetDigitizeNCurve(c.p(&c.a.u[0]), c.p(&c.a.u[1]), c.p(&c.a.u[2])); },
               nullptr,
               [](Window& w) {
                 w.choose("&Knots:", "Uniform");
                 w.type("&Degree:", "5");
               },
               [](const Args& a) {
                 EXPECT_EQ(a.u[0], 0u);
                 EXPECT_EQ(a.u[1], 5u);
               }});
  m.push_back({"NURB Curve", {"&Least Squares Optimize", "C&heck Points Per Span:", "&Optimize Deviation:"},
               [](Call& c) {
                 return KVAux_nGetDigitizeNCurve1(c.p(&c.a.u[0]), c.p(&c.a.u[1]), c.p(&c.a.d[0]));
               },
               [](Args& a) {
                 // Seeds u[1] with 4 check points and d[0] with 0.5 before the deviation of 10 is
                 // typed.
                 a.u[1] = 4;
                 a.d[0] = 0.5;
               },
               [](Window& w) { w.type("&Optimize Deviation:", "10"); },
               [](const Args& a) { EXPECT_EQ(a.d[0], 10); }});
  m.push_back({"Join Curve", {"&Tangent:", "&Edge Tangency:"},
               [](Call& c) { return KVAux_nGetJoinCurve(c.p(&c.a.u[0]), c.p(&c.a.u[1])); }, nullptr,
               [](Window& w) { w.choose("&Edge Tangency:", "First Element"); },
               [](const Args& a) { EXPECT_EQ(a.u[1], 0u); }});
  m.push_back(oneChoice("Edit Tangency", "&Edge Tangency:", "First Element", 0, KVAux_nGetEdCurveTangency));
  m.push_back({"Chain Options", {"&Chain Planar Elements:", "&Limit Tangent Angle:", "&Angle Tolerance:"},
               [](Call& c) { return KVAux_nGetChainOptions(c.record<ChainOptionsRecord>()); },
               [](Args& a) { rec<ChainOptionsRecord>(a) = {0, 1, 77, 5}; },
               [](Window& w) {
                 w.choose("&Chain Planar Elements:", "Yes");
                 w.type("&Angle Tolerance:", "2");
               },
               [](const Args& a) {
                 const auto& r = rec<ChainOptionsRecord>(a);
                 EXPECT_EQ(r.chainPlanar, 1);
                 EXPECT_EQ(r.angleTolerance, 2);
                 EXPECT_EQ(r.reserved, 77);
               }});
  m.push_back({"Circular Array",
               {"&Number Of Points:", "Ra&dius:", "&Total Angle:", "&Start Angle:", "&Make Circles Centered At Points",
                "&Circle Radius:"},
               [](Call& c) { return KVAux_nGetCircularArray(c.record<CircularArrayRecord>()); },
               [](Args& a) { rec<CircularArrayRecord>(a) = {6, 2, 360, 0, 0, 0.5}; },
               [](Window& w) {
                 w.type("&Number Of Points:", "32767");
                 w.press("&Make Circles Centered At Points");
                 w.type("&Circle Radius:", "0.25");
               },
               [](const Args& a) {
                 const auto& r = rec<CircularArrayRecord>(a);
                 EXPECT_EQ(r.count, 32767);
                 EXPECT_EQ(r.makeCircles, 1);
                 EXPECT_EQ(r.circleRadius, 0.25);
               }});
  m.push_back({"Rectangular Array",
               {"&Number Of Points:", "&Distance:", "&Angle:", "&Make Circles Centered At Points", "&Circle Radius:"},
               [](Call& c) { return KVAux_nGetRectangularArray(c.record<RectangularArrayRecord>()); },
               [](Args& a) { rec<RectangularArrayRecord>(a) = {2, 3, 1, 1, 0, 1, 0.5}; },
               [](Window& w) {
                 // Reaches the distance field by its mnemonic, selects its text with Ctrl+A and
                 // types 4, so only distanceX changes. distanceY keeps the seeded 1, and the press
                 // switches makeCircles off.
                 w.mnemonic("&Distance:");
                 w.key(Qt::Key_A, Qt::ControlModifier);
                 w.keys("4");
                 w.press("&Make Circles Centered At Points");
               },
               [](const Args& a) {
                 const auto& r = rec<RectangularArrayRecord>(a);
                 EXPECT_EQ(r.distanceX, 4);
                 EXPECT_EQ(r.distanceY, 1);
                 EXPECT_EQ(r.makeCircles, 0);
               }});
  m.push_back(single("Create Points Distance", "&Distance:", KVAux_nGetCreatePtsDistance));
  m.push_back(single("Create Vector Angle", "&Vector Angle:", KVAux_nGetCreateVectorAngle));
  m.push_back({"Project Spline", {"&Maximum Error:", "&Project Direction:"},
               [](Call& c) { return KVAux_nGetCrvProjSrf(c.p(&c.a.d[0]), c.p(&c.a.u[0])); }, nullptr,
               [](Window& w) { w.choose("&Project Direction:", "Construction View"); },
               [](const Args& a) { EXPECT_EQ(a.u[0], 0u); }});
  m.push_back({"Project On Curve",
               {"&Method:", "Project &Direction:", "Create &Normal Vector", "Create &Tangent", "Create Cur&vature",
                "Create &First Derivative", "Create &Second Derivative", "&Create Projected Point",
                "Create &Point at End of Line/Vector", "Vector &Length:"},
               [](Call& c) { return KVAux_nGetCrtPtsPrjCurve(c.record<ProjectOnCurveRecord>()); }, nullptr,
               [](Window& w) {
                 // Curvature and the end-point box each come back as 1, and a vector length of
                 // -1000000 is accepted.
                 w.press("Create Cur&vature");
                 w.press("Create &Point at End of Line/Vector");
                 w.type("Vector &Length:", "-1000000");
               },
               [](const Args& a) {
                 const auto& r = rec<ProjectOnCurveRecord>(a);
                 EXPECT_EQ(r.curvature, 1);
                 EXPECT_EQ(r.pointAtEnd, 1);
                 EXPECT_EQ(r.vectorLength, -1e6);
               }});
  m.push_back({"Project On Surface",
               {"&Method:", "Project &Direction:", "Create &Normal Vector", "Create &U Tangent", "Create &V Tangent",
                "Create U &Curvature", "Create V Cu&rvature", "Create U &First Derivative",
                "Create V F&irst Derivative", "Create U &Second Derivative ", "Create V S&econd Derivative",
                "Create U Cr&oss V", "Create Pro&jected Point", "Create Poin&t at End of Line/Vector",
                "Vector &Length:"},
               [](Call& c) { return KVAux_nGetCrtPtsPrjSurface(c.record<ProjectOnSurfaceRecord>()); }, nullptr,
               [](Window& w) {
                 // U cross V comes back as 1 and the Multiple method as 1, with the record
                 // otherwise zeroed.
                 w.press("Create U Cr&oss V");
                 w.choose("&Method:", "Multiple");
               },
               [](const Args& a) {
                 EXPECT_EQ(rec<ProjectOnSurfaceRecord>(a).uCrossV, 1);
                 EXPECT_EQ(rec<ProjectOnSurfaceRecord>(a).method, 1);
               }});
  m.push_back({"World", {"X value", "Y value", "Z value", "Coord System", "Cartesian", "Polar"},
               [](Call& c) {
                 // Opens the point window captioned World with the polar switch shown. Polar comes
                 // back as 1 in the flag, and -3 lands in the third coordinate.
                 return KVAux_nGetPoint(c.p(c.a.d), 0, 0, nullptr, nullptr, nullptr, 1, c.p(&c.a.polar));
               },
               nullptr,
               [](Window& w) {
                 w.type("Z value", "-3");
                 w.press("Polar");
               },
               [](const Args& a) {
                 EXPECT_EQ(a.d[2], -3);
                 EXPECT_EQ(a.polar, 1);
               }});

  // ---- Surfaces ----
  m.push_back({"Create Surface Blend",
               {"&Type:", "&Angle Tolerance:", "&First Edge Fullness:", "&Second Edge Fullness:"},
               [](Call& c) { return KVAux_nGetBlendSurface(c.record<BlendSurfaceRecord>()); }, nullptr,
               [](Window& w) { w.type("&Angle Tolerance:", "3"); },
               [](const Args& a) { EXPECT_EQ(rec<BlendSurfaceRecord>(a).angleTolerance, 3); }});
  m.push_back({"NURB Surface",
               {"&Construction Method:", "&Rows:", "C&olumns:", "&Knots U:", "&Degree U:", "K&nots V:", "D&egree V:"},
               [](Call& c) { return KVAux_nGetCreateNSurface(c.record<NurbSurfaceRecord>()); },
               [](Args& a) { rec<NurbSurfaceRecord>(a) = {1, 4, 5, 0, 3, 2, 3}; },
               [](Window& w) {
                 w.type("C&olumns:", "32767");
                 w.type("D&egree V:", "1");
               },
               [](const Args& a) {
                 EXPECT_EQ(rec<NurbSurfaceRecord>(a).columns, 32767);
                 EXPECT_EQ(rec<NurbSurfaceRecord>(a).degreeV, 1);
               }});
  m.push_back({"NURB Surface Line Mesh",
               {"&Construction Method:", "&Knots U:", "&Degree U:", "K&nots V:", "D&egree V:"},
               [](Call& c) { return KVAux_nGetCreateNSurfaceLMesh(c.record<NurbSurfaceRecord>()); },
               [](Args& a) { rec<NurbSurfaceRecord>(a) = {1, -7, 0, 0, 3, 0, 3}; },
               [](Window& w) { w.choose("K&nots V:", "Bezier"); },
               [](const Args& a) {
                 EXPECT_EQ(rec<NurbSurfaceRecord>(a).knotsV, 1);
                 EXPECT_EQ(rec<NurbSurfaceRecord>(a).rows, -7);
                 EXPECT_EQ(rec<NurbSurfaceRecord>(a).columns, 0);
               }});
  m.push_back({"NURB Surface", {"&Knots U:", "&Degree U:", "K&nots V:", "D&egree V:", "&Show Polygon"},
               [](Call& c) {
                 return KVAux_nGetDigitizeNSurface(c.p(&c.a.u[0]), c.p(&c.a.u[1]), c.p(&c.a.u[2]), c.p(&c.a.u[3]),
                                                   c.p(&c.a.u[4]));
               },
               nullptr, [](Window& w) { w.type("D&egree V:", "20"); },
               [](const Args& a) { EXPECT_EQ(a.u[3], 20u); }});
  m.push_back({"Create Surface Options",
               {"Display Curves In &U Direction:", "Display Curves In &V Direction:", "&Surface Parametric Tolerance:",
                "Cross Section &Orientation:", "&Directing Curve Selection:", "&Constant Between Similar Sections:",
                "Tolerance to check similarity:"},
               [](Call& c) { return KVAux_nGetCrtSurfOptions(c.record<SurfaceOptionsRecord>()); },
               [](Args& a) { rec<SurfaceOptionsRecord>(a) = {3, 3, 0.001, 0, 0, 1, 0.01}; },
               [](Window& w) {
                 w.type("Display Curves In &V Direction:", "40000");
                 w.type("Tolerance to check similarity:", "100");
               },
               [](const Args& a) {
                 EXPECT_EQ(rec<SurfaceOptionsRecord>(a).displayCurvesV, 40000u);
                 EXPECT_EQ(rec<SurfaceOptionsRecord>(a).similarityTolerance, 100);
               }});
  m.push_back({"Synchronize", {"&Synchronize:"},
               [](Call& c) { return KVAux_nGetSurfSyncOptions(c.p(&c.a.u[0]), c.p(&c.a.u[1])); },
               [](Args& a) { a.u[0] = 2; },
               [](Window& w) { w.choose("&Synchronize:", "Elements"); },
               [](const Args& a) {
                 EXPECT_EQ(a.u[1], 2u);
                 EXPECT_EQ(a.u[0], 2u);
               }});
  m.push_back({"Surface Of Extrusion", {"&Extrude Length:", "&Cap Surface:", "&Drafted Surface", "Draft &Angle:"},
               [](Call& c) {
                 return KVAux_nGetSurfExt(c.p(&c.a.d[0]), c.p(&c.a.u[0]), c.p(&c.a.u[1]), c.p(&c.a.d[1]));
               },
               [](Args& a) { a.d[1] = 10; },
               [](Window& w) { w.type("Draft &Angle:", "-90"); },
               [](const Args& a) { EXPECT_EQ(a.d[1], -90); }});
  m.push_back({"Surface Of Revolution", {"&Start Angle:", "&End Angle:"},
               [](Call& c) { return KVAux_nGetSurfRev(c.p(&c.a.d[0]), c.p(&c.a.d[1])); }, nullptr,
               [](Window& w) { w.type("&End Angle:", "270"); },
               [](const Args& a) { EXPECT_EQ(a.d[1], 270); }});
  m.push_back({"Drive Curve Surface", {"Tilt Of Cross Section Planes:", "&Normal", "&Directed"},
               [](Call& c) { return KVAux_nGetDCRotMode(c.p(&c.a.u[0])); }, nullptr,
               [](Window& w) { w.press("&Normal"); }, [](const Args& a) { EXPECT_EQ(a.u[0], 0u); }});
  m.push_back({"Ruled Surf Options", {"&Use Connecting Lines"},
               [](Call& c) { return KVAux_nUseCntLines(c.p(&c.a.u[0])); }, nullptr,
               [](Window& w) { w.press("&Use Connecting Lines"); },
               [](const Args& a) { EXPECT_EQ(a.u[0], 0u); }, 1});
  m.push_back({"Cross Section Options",
               {"&Constant Between Similar Cross Sections:", "Ma&ximum Gap Between Intersecting Splines:",
                "Chain &Planar Elements:", "&Limit Tangent Angle:", "&Angle Tolerance:", "Chain Pla&nar Elements:",
                "Li&mit Tangent Angle:", "An&gle Tolerance:"},
               [](Call& c) { return KVAux_nGetCrossSectOptions(c.record<CrossSectionRecord>()); },
               [](Args& a) { rec<CrossSectionRecord>(a) = {0, 1, {0, 1, 5, 2}, {0, 0, 6, 3}}; },
               [](Window& w) {
                 w.type("Ma&ximum Gap Between Intersecting Splines:", "-12345");
                 // The grid's labels differ from the sections' only in their mnemonics.
                 w.mnemonic("Li&mit Tangent Angle:");
                 // Down moves the grid's limit-tangent combo from its seeded 0 to 1.
                 w.key(Qt::Key_Down);
                 w.mnemonic("An&gle Tolerance:");
                 // Ctrl+A selects the grid's angle tolerance so the typed 9 replaces the seeded 3.
                 w.key(Qt::Key_A, Qt::ControlModifier);
                 w.keys("9");
               },
               [](const Args& a) {
                 const auto& r = rec<CrossSectionRecord>(a);
                 EXPECT_EQ(r.maximumGap, -12345);
                 EXPECT_EQ(r.grid.limitTangentAngle, 1);
                 EXPECT_EQ(r.grid.angleTolerance, 9);
                 EXPECT_EQ(r.sections.reserved, 5);
                 EXPECT_EQ(r.grid.reserved, 6);
               }});
  m.push_back({"Create Options",
               {"Surface &Intersect and Fillet Tolerance:", "Surface &Fillet Maximum Evaluation Step:",
                "&Create Rationals"},
               [](Call& c) { return KVAux_nGetCreateOptions(c.record<CreateOptionsRecord>()); },
               [](Args& a) { rec<CreateOptionsRecord>(a) = {0.001, 0.1, 0}; },
               [](Window& w) { w.type("Surface &Fillet Maximum Evaluation Step:", "1000000"); },
               [](const Args& a) { EXPECT_EQ(rec<CreateOptionsRecord>(a).filletMaximumStep, 1e6); }});
  m.push_back({"Fillet Options",
               {"Rolling &Ball Fillet", "&Variable Radius", "&Fillet Radius:", "&Trim Surface:", "Create &Edge Curves"},
               [](Call& c) {
                 return KVAux_nGetFilletSurface(c.p(&c.a.u[0]), c.p(&c.a.u[1]), c.p(&c.a.d[0]), c.p(&c.a.u[2]),
                                                c.p(&c.a.u[3]));
               },
               [](Args& a) {
                 // A seeded 7 in the first flag shows Rolling Ball unchecked and comes back as 0.
                 // The radius 0.75 comes back in d[0], and Second comes back as 3 in u[2].
                 a.u[0] = 7;
                 a.u[1] = 0;
               },
               [](Window& w) {
                 EXPECT_FALSE(w.isChecked("Rolling Ball Fillet"));
                 w.type("Fillet Radius:", "0.75");
                 w.choose("Trim Surface:", "Second");
               },
               [](const Args& a) {
                 EXPECT_EQ(a.u[0], 0u);
                 EXPECT_EQ(a.d[0], 0.75);
                 EXPECT_EQ(a.u[2], 3u);
               }});
  m.push_back({"Variable Fillet Information", {"&Start:", "&End:", "&Constant Between Same Radius"},
               [](Call& c) { return KVAux_nGetVariableFillet(c.p(&c.a.u[0]), c.p(&c.a.u[1]), c.p(&c.a.u[2])); },
               nullptr, [](Window& w) { w.choose("&Start:", "Linear"); },
               [](const Args& a) { EXPECT_EQ(a.u[0], 0u); }});
  m.push_back(single("Variable Fillet Radius", "&Radius At This Location:", KVAux_nGetVarFilletRadius));
  m.push_back({"Trim/Break Surface", {"&Trim/Break Direction:", "&Project Direction:"},
               [](Call& c) { return KVAux_nGetTrimBreakSurface(c.p(&c.a.u[0]), c.p(&c.a.u[1])); }, nullptr,
               [](Window& w) { w.choose("&Trim/Break Direction:", "Major"); },
               [](const Args& a) { EXPECT_EQ(a.u[0], 0u); }});
  m.push_back(oneChoice("Trimming Classification", "&Classification:", "Vertical Extension", 2,
                        KVAux_nGetSrfTrimClsOpts));
  m.push_back(oneChoice("Trim Options", "&Project Spline Direction:", "Construction View", 0, KVAux_nGetSrfTrimOpts));
  m.push_back({"Offset", {"Offset &Distance:", "Offset &Side:"},
               [](Call& c) { return KVAux_nGetSurfaceOffset(c.p(&c.a.d[0]), c.p(&c.a.u[0])); }, nullptr,
               [](Window& w) { w.choose("Offset &Side:", "Towards Arrow"); },
               [](const Args& a) { EXPECT_EQ(a.u[0], 0u); }});
  m.push_back({"Join Surface", {"&Tangent:", "&Edge Tangency:", "&Method:", "&Angle Tolerance:"},
               [](Call& c) {
                 return KVAux_nGetJoinSurface(c.p(&c.a.u[0]), c.p(&c.a.u[1]), c.p(&c.a.u[2]), c.p(&c.a.d[0]));
               },
               [](Args& a) { a.u[2] = 0; },
               [](Window& w) { w.type("&Angle Tolerance:", "0.5"); },
               [](const Args& a) { EXPECT_EQ(a.d[0], 0.5); }});
  m.push_back({"Edit Surface Tangency", {"&Align Edges:", "&Edge Tangency:", "&Method:", "Angle &Tolerance:"},
               [](Call& c) {
                 return KVAux_nGetEdSurfTangency(c.p(&c.a.u[0]), c.p(&c.a.u[1]), c.p(&c.a.u[2]), c.p(&c.a.d[0]));
               },
               nullptr,
               [](Window& w) {
                 // The "<= Tolerance" method comes back as 0, and the tolerance 0.125 in d[0].
                 w.choose("&Method:", "<= Tolerance");
                 w.type("Angle &Tolerance:", "0.125");
               },
               [](const Args& a) {
                 EXPECT_EQ(a.u[2], 0u);
                 EXPECT_EQ(a.d[0], 0.125);
               }});
  m.push_back({"Tangency", {"&Create Normals:", "&Angle Tolerance:", "Check &Points:"},
               [](Call& c) { return KVAux_nGetTangency(c.record<TangencyRecord>()); }, nullptr,
               [](Window& w) { w.type("Check &Points:", "4000000000"); },
               [](const Args& a) { EXPECT_EQ(rec<TangencyRecord>(a).checkPoints, 4000000000u); }});
  m.push_back({"Surface Twists", {"New Twist Type:", "&Splined", "&Ruled", "&Zero", "&Blended"},
               [](Call& c) { return KVAux_nGetSurfaceTwistType(c.p(&c.a.u[0])); }, nullptr,
               [](Window& w) { w.press("&Blended"); }, [](const Args& a) { EXPECT_EQ(a.u[0], 3u); }});
  m.push_back({"Surface Variables",
               {"Twist Vectors:", "&Splined", "&Ruled", "&Zero", "&Blended", "Basis Type:", "&Chord", "&Unit"},
               [](Call& c) { return KVAux_nGetInfoSurfSpline(c.p(&c.a.u[0]), c.p(&c.a.u[1])); }, nullptr,
               [](Window& w) { w.press("&Chord"); }, [](const Args& a) { EXPECT_EQ(a.u[1], 0u); }});
  m.push_back({"Edit Surface Display", {"Display Curves In &U Direction:", "Display Curves In &V Direction:"},
               [](Call& c) { return KVAux_nGetSurfDisplayCurves(c.p(&c.a.u[0]), c.p(&c.a.u[1])); }, nullptr,
               [](Window& w) { w.type("Display Curves In &U Direction:", "0"); },
               [](const Args& a) { EXPECT_EQ(a.u[0], 0u); }});
  m.push_back({"Surface check options",
               {"Check &Tolerance:", "&Surface Evaluation Error:", "Move &Degenerate Surfaces To Layer:",
                "Move Crossed &Normal Surfaces To Layer:", "Change &Colors To:"},
               [](Call& c) { return KVAux_nGetSurfDgenDlg(c.record<SurfaceCheckRecord>()); },
               [](Args& a) { rec<SurfaceCheckRecord>(a) = {99, 10, 20, 0x70005, 0.01, 0.001}; },
               [](Window& w) { w.type("Move &Degenerate Surfaces To Layer:", "1039"); },
               [](const Args& a) {
                 const auto& r = rec<SurfaceCheckRecord>(a);
                 EXPECT_EQ(r.degenerateLayer, 1039);
                 EXPECT_EQ(r.unused, 99);
                 EXPECT_EQ(r.color, 5);  // the 16-bit index, zero-extended
               }});
  m.push_back({"Analyze Surface Points",
               {"&Tolerance:", "Create Elements:", "&Points", "&Lines", "&Both", "&None", "&In Tolerance Color:",
                "&Above Color:", "Below &Color:", "&Direction:", "&Offset:"},
               [](Call& c) { return KVAux_nGetTolSurfPoints(c.record<SurfacePointsRecord>()); },
               [](Args& a) { rec<SurfacePointsRecord>(a) = {0.01, 0, 1, 2, 3, 0, 0.5}; },
               [](Window& w) {
                 // Both comes back as 2 and an offset of -2 is accepted; the below colour keeps
                 // its seeded 3.
                 w.press("&Both");
                 w.type("&Offset:", "-2");
               },
               [](const Args& a) {
                 EXPECT_EQ(rec<SurfacePointsRecord>(a).createElements, 2);
                 EXPECT_EQ(rec<SurfacePointsRecord>(a).offset, -2);
                 EXPECT_EQ(rec<SurfacePointsRecord>(a).belowColor, 3);
               }});

  // ---- Primitive solids ----
  m.push_back(primitive<PrimitiveConeRecord>(
      "Cone", {"&Height:", "Ma&jor Radius:", "Mi&nor Radius:", "&Start Angle:", "&End Angle:"},
      KVAux_nGetPrimitiveCone));
  // Each primitive entry types -4 into the last label listed and expects it in the record's last
  // double, so the labels must follow the record's order.
  m.push_back(primitive<PrimitiveCuboidRecord>("Cuboid", {"&Angle:", "&Length:", "&Width:", "&Height:"},
                                               KVAux_nGetPrimitiveCuboid));
  m.push_back(primitive<PrimitiveCylinderRecord>(
      "Cylinder", {"&Height:", "Ra&dius:", "&Start Angle:", "&End Angle:"}, KVAux_nGetPrimitiveCylinder));
  m.push_back(primitive<PrimitiveWedgeRecord>("Wedge", {"&Height:", "Ra&dius:", "&Start Angle:", "&End Angle:"},
                                              KVAux_nGetPrimitiveWedge));
  // Plane is the record that the orientation test also opens, where orientation 0 shows Specify
  // and stays 0 unless picked.
  m.push_back(primitive<PrimitivePlaneRecord>("Plane", {"&Angle:", "&Length:", "&Width:"}, KVAux_nGetPrimitivePlane));
  m.push_back(primitive<PrimitiveSphereRecord>(
      "Sphere",
      {"Ra&dius:", "&Start Angle In Major Direction:", "&End Angle In Major Direction:",
       "S&tart Angle In Minor Direction:", "E&nd Angle In Minor Direction:"},
      KVAux_nGetPrimitiveSphere));
  m.push_back(primitive<PrimitiveTorusRecord>(
      "Torus",
      {"Ma&jor Radius:", "Mi&nor Radius:", "&Start Angle In Major Direction:", "&End Angle In Major Direction:",
       "S&tart Angle In Minor Direction:", "En&d Angle In Minor Direction:"},
      KVAux_nGetPrimitiveTorus));

  // ---- Transforms and analysis ----
  m.push_back({"Transform Copy", {"&Number Of Copies:", "Copy To &Color:", "Copy To &Layer:", "&Other Layer:"},
               [](Call& c) { return KVAux_nGetXFormCopy(c.record<XFormCopyRecord>(), 1); },
               [](Args& a) { rec<XFormCopyRecord>(a) = {3, 0, 2, 7}; },
               [](Window& w) {
                 w.type("&Number Of Copies:", "5");
                 w.type("&Other Layer:", "1039");
               },
               [](const Args& a) {
                 EXPECT_EQ(rec<XFormCopyRecord>(a).count, 5);
                 EXPECT_EQ(rec<XFormCopyRecord>(a).otherLayer, 1039u);
               }});
  m.push_back(single("Scale", "&Enter Scale Factor:", KVAux_nGetScaleFactor));
  m.push_back(single("Display Scale", "&Scale:", KVAux_nGetDisplayScale));
  m.push_back(single("Rotation Angle", "&Enter Rotation Angle(ccw):", KVAux_nGetRotationAngle));
  // The note label has no mnemonic, and the mnemonic test passes over it; a magnitude of -1 is
  // accepted.
  m.push_back({"Change Magnitude", {"&Change magnitude:", "NOTE: Negative number reverses the vector."},
               [](Call& c) { return KVAux_nGetMagnitude(c.p(&c.a.d[0])); }, nullptr,
               [](Window& w) { w.type("&Change magnitude:", "-1"); },
               [](const Args& a) { EXPECT_EQ(a.d[0], -1); }});
  m.push_back({"Vector Keyin",
               {"X-Axis", "Y-Axis", "Z-Axis", "Define", "Vector &X Value:", "Vector &Y Value:", "Vector &Z Value:"},
               [](Call& c) {
                 return KVAux_nGetVectorKeyin(c.p(&c.a.u[0]), c.p(&c.a.d[0]), c.p(&c.a.d[1]), c.p(&c.a.d[2]));
               },
               [](Args& a) { a.u[0] = 3; },
               [](Window& w) { w.type("Vector &X Value:", "0.5"); },
               [](const Args& a) {
                 EXPECT_EQ(a.u[0], 3u);
                 EXPECT_EQ(a.d[0], 0.5);
                 EXPECT_EQ(a.d[1], 0);
                 EXPECT_EQ(a.d[2], 1);
               }});
  m.push_back({"Edit Increment",
               {"&Number Of Sections:", "&Break Original Element", "&Points At Breaks", "&Chords Between Breaks"},
               [](Call& c) {
                 return KVAux_nGetEdIncrement(c.p(&c.a.u[0]), c.p(&c.a.u[1]), c.p(&c.a.u[2]), c.p(&c.a.u[3]));
               },
               [](Args& a) { a.u[0] = 4; },
               [](Window& w) {
                 w.type("&Number Of Sections:", "2");
                 w.press("&Points At Breaks");
               },
               [](const Args& a) {
                 EXPECT_EQ(a.u[0], 2u);
                 EXPECT_EQ(a.u[2], 0u);
               }});
  m.push_back({"Explode", {"Convert To:", "&Spline", "&Polyline", "&Extra Segments:"},
               [](Call& c) { return KVAux_nGetEdExplode(c.p(&c.a.u[0]), c.p(&c.a.u[1])); }, nullptr,
               [](Window& w) {
                 // Spline comes back as 0, and 123456 extra segments are accepted.
                 w.press("&Spline");
                 w.type("&Extra Segments:", "123456");
               },
               [](const Args& a) {
                 EXPECT_EQ(a.u[0], 0u);
                 EXPECT_EQ(a.u[1], 123456u);
               }});
  m.push_back({"Edit Extend", {"&Extend", "&Trim", "&Length:", "T&ype:"},
               [](Call& c) { return KVAux_nGetEdExtendOptions(c.p(&c.a.u[0]), c.p(&c.a.d[0]), c.p(&c.a.u[1]), 1); },
               [](Args& a) { a.u[0] = 0; },
               [](Window& w) { w.choose("T&ype:", "Parameter"); },
               [](const Args& a) { EXPECT_EQ(a.u[1], 4u); }});
  m.push_back({"Align Options", {"A&lign", "&a"},
               [](Call& c) { return KVAux_nGetAlignOptions(c.p(&c.a.u[0]), c.p(&c.a.u[1])); }, nullptr,
               [](Window& w) {
                 // Towards and Point each come back as 0, replacing the defaults of 1.
                 w.choose("A&lign", "Towards");
                 w.choose("&a", "Point");
               },
               [](const Args& a) {
                 EXPECT_EQ(a.u[0], 0u);
                 EXPECT_EQ(a.u[1], 0u);
               }});
  m.push_back({"Min/Max", {"&Create Points:", "&Tolerance:", "Ma&jor Direction:", "Mi&nor Direction:"},
               [](Call& c) { return KVAux_nGetMinMaxDistance(c.record<CheckPointRecord>()); },
               [](Args& a) { rec<CheckPointRecord>(a) = {1, 3, 0.01, 5, 6}; },
               [](Window& w) {
                 w.type("&Tolerance:", "1000000");
                 w.type("Mi&nor Direction:", "9");
               },
               [](const Args& a) {
                 EXPECT_EQ(rec<CheckPointRecord>(a).tolerance, 1e6);
                 EXPECT_EQ(rec<CheckPointRecord>(a).minorCheckPoints, 9u);
               }});
  m.push_back({"Curvature", {"&Create Points:", "Ra&dius:", "Ma&jor Direction:", "Mi&nor Direction:"},
               [](Call& c) { return KVAux_nGetCurvature(c.record<CheckPointRecord>()); },
               [](Args& a) { rec<CheckPointRecord>(a) = {1, 0, 0.01, 5, 6}; },
               [](Window& w) {
                 // "< Radius" comes back as 3, and a radius of 0.00000001, the same lower bound as
                 // the ellipse diameters, is accepted.
                 w.choose("&Create Points:", "< Radius");
                 w.type("Ra&dius:", "0.00000001");
               },
               [](const Args& a) {
                 EXPECT_EQ(rec<CheckPointRecord>(a).createPoints, 3);
                 EXPECT_EQ(rec<CheckPointRecord>(a).tolerance, 1e-8);
               }});
  m.push_back(single("Maximum Deviation", "&Maximum Deviation Error From Spline:", KVAux_nGetMaxDeviation));
  m.push_back({"Depth", {"Depth From Selected &Location", "&Depth:"},
               [](Call& c) { return KVAux_nGetDepth(c.p(&c.a.u[0]), c.p(&c.a.d[0])); },
               [](Args& a) { a.u[0] = 0; },
               [](Window& w) {
                 w.type("&Depth:", "-5");
                 w.press("Depth From Selected &Location");
               },
               [](const Args& a) {
                 EXPECT_EQ(a.u[0], 1u);
                 EXPECT_EQ(a.d[0], -5);
               }});
  m.push_back({"Method", {"Method:", "&Linear", "&Bicubic"},
               [](Call& c) { return KVAux_nGetSBLMethod(c.p(&c.a.u[0])); }, nullptr,
               [](Window& w) { w.press("&Linear"); }, [](const Args& a) { EXPECT_EQ(a.u[0], 0u); }});
  m.push_back({"Delete Duplicate Tolerance Options",
               {"&DistanceTolerance:", "&Angle Tolerance:", "&Consider Opposite Orientation As Duplicate"},
               [](Call& c) { return KVAux_nGetDeldupTolerance(c.record<DeldupToleranceRecord>()); },
               [](Args& a) { rec<DeldupToleranceRecord>(a) = {0.5, 0.001, 0}; },
               [](Window& w) { w.type("&DistanceTolerance:", "1000"); },
               [](const Args& a) {
                 EXPECT_EQ(rec<DeldupToleranceRecord>(a).distanceTolerance, 1000);
                 EXPECT_EQ(rec<DeldupToleranceRecord>(a).angleTolerance, 0.5);
               }});
  m.push_back({"",
               {"&Chaining Tolerance:", "&System Tolerance:", "&View Tolerance:", "&Dialog Decimal Precision:"},
               [](Call& c) { return KVAux_nGetToleranceOptions(c.record<ToleranceRecord>()); },
               [](Args& a) { rec<ToleranceRecord>(a) = {0.001f, 0.00005, 0.1}; },
               [](Window& w) { w.type("&View Tolerance:", "0.25"); },
               [](const Args& a) {
                 EXPECT_EQ(rec<ToleranceRecord>(a).viewTolerance, 0.25);
                 EXPECT_EQ(rec<ToleranceRecord>(a).chainingTolerance, 0.001f);
               }});
  return m;
}

}  // namespace

QStringList shownLabels(const Window& w) {
  // Keeps the window's texts in their shown order and removes the three dialog buttons, so mid(0,
  // n) picks the leading field labels.
  QStringList texts = w.texts();
  for (const char* button : {"OK", "Cancel", "Help"}) texts.removeAll(QString::fromLatin1(button));
  return texts;
}

// Looks first for a QLabel whose text equals label exactly, ampersand included, and that has a
// buddy, returning the buddy. Next it looks for a button with that text. With neither, the result
// is nullptr.
QWidget* fieldLabeled(const Window& w, const QString& label) {
  for (QLabel* l : w.widget()->findChildren<QLabel*>())
    if (l->text() == label && l->buddy()) return l->buddy();
  for (QAbstractButton* b : w.widget()->findChildren<QAbstractButton*>())
    if (b->text() == label) return b;
  return nullptr;
}

const std::vector<Member>& members() {
  // Built on the first call only; every later call returns the same vector.
  static const std::vector<Member> all = build();
  return all;
}

}  // namespace kvaux::test
