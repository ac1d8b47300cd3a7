// The behaviours of the parameter dialogs beyond the table: range messages,
// expressions, enable rules and the members' own rules.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>

#include <cfloat>

#include "frame/app.h"
#include "param_members.h"
#include "params/param_dialog.h"
#include "platform/ui/help.h"

namespace kvaux::test {
namespace {

// Fixture for the dialog tests. `ui` queues, by caption, the script that drives each dialog and
// the message boxes that must appear while it is open.
class Params : public ::testing::Test {
 protected:
  // Every test starts from eight decimals, so rendered values read like "5.00000000" and range
  // messages carry eight places. A test that changes the library setting, such as accepting the
  // tolerance dialog with 3, does not leak into the next one.
  void SetUp() override { theApp().decimals = 8; }
  // A script is queued here before the call that opens its dialog. A script can also queue a
  // further window, such as the colour picker, before pressing the button that opens it.
  UiDriver ui;
};

// Returns the entry count of the combo found under label. The found widget is cast to QComboBox
// and used directly, so label must name a combo.
int choiceCount(Window& w, const QString& label) { return qobject_cast<QComboBox*>(w.find(label))->count(); }

// ---- Ranges and exchange ------------------------------------------------------

struct Refusal {
  // One refused entry: the dialog caption, the call that opens it, the label of the field, the
  // text typed into it, and the title and text of the message box that must follow.
  const char* caption;
  std::function<int()> call;
  const char* label;
  const char* text;
  const char* title;
  const char* message;
};

TEST_F(Params, OutOfRangeAndUnreadableValuesKeepTheDialogOpen) {
  // All the calls below share these arrays and records. Every case cancels, so the closing checks
  // can read the starting values back unchanged.
  double d[3] = {3, 2, 1};
  uint32_t u[4] = {1, 4, 1, 1};
  SplarcRecord splarc{0.001, 5, 10, 5, 0};
  NurbCurveRecord curve{1, 0, 3, 4, 0.5, 0};
  SurfaceCheckRecord check{0, 1, 2, 3, 0, 0};
  SurfaceOptionsRecord options{1, 1, 0.001, 0, 0, 1, 0.01};
  LineAtAngleRecord line{0, 1};
  ToleranceRecord tolerance{0.001f, 0.00005, 0.1};
  // Bounds render with the fixture's eight decimals, except the similarity tolerance, whose bounds
  // show as 1e-08 and 100. Unreadable text draws a STOP/ERROR "Enter a number."; "1/4" counts as
  // unreadable in the similarity field, though the ellipse angle takes expressions. A negative
  // count draws "Enter a positive integer.", and the maximum-radius bound is the largest float
  // written out in full.
  const Refusal cases[] = {
      {"Ellipse", [&] { return KVAux_nGetEllipseCntr(d, d + 1, d + 2); }, "Ma&jor Diameter:", "0.000000001", "WARNING",
       "Enter a number between 0.00000001 and 100000000.00000000."},
      {"Ellipse", [&] { return KVAux_nGetEllipseCntr(d, d + 1, d + 2); }, "Mi&nor Diameter:", "100000000.1", "WARNING",
       "Enter a number between 0.00000001 and 100000000.00000000."},
      {"Ellipse", [&] { return KVAux_nGetEllipseCntr(d, d + 1, d + 2); }, "&Angle:", "1/0x", "STOP/ERROR",
       "Enter a number."},
      {"Create Line At Angle", [&] { return KVAux_nGetLineAtAngle(&line); }, "&Length:", "0.0000099", "WARNING",
       "Enter a number between 0.00001000 and 1000000.00000000."},
      {"NURB Curve", [&] { return KVAux_nGetCreateNCurve(&curve); }, "&Degree:", "21", "WARNING",
       "Enter an integer between 1 and 20."},
      {"Spline to Arcs", [&] { return KVAux_nGetSplarc(&splarc); }, "Ma&ximum Radius:", "3", "WARNING",
       "Enter a number between 5.00000000 and 340282346638528859811704183484516925440.00000000."},
      {"Surface Of Extrusion", [&] { return KVAux_nGetSurfExt(d, u, u + 2, d + 2); }, "Draft &Angle:", "91",
       "WARNING", "Enter a number between -90.00000000 and 90.00000000."},
      {"Surface check options", [&] { return KVAux_nGetSurfDgenDlg(&check); }, "Move Crossed &Normal Surfaces To Layer:",
       "1040", "WARNING", "Enter an integer between 0 and 1039."},
      {"Create Surface Options", [&] { return KVAux_nGetCrtSurfOptions(&options); }, "Tolerance to check similarity:",
       "100.5", "WARNING", "Enter a number between 1e-08 and 100."},
      {"Create Surface Options", [&] { return KVAux_nGetCrtSurfOptions(&options); }, "Tolerance to check similarity:",
       "1/4", "STOP/ERROR", "Enter a number."},
      {"Create Surface Options", [&] { return KVAux_nGetCrtSurfOptions(&options); }, "Display Curves In &U Direction:",
       "-1", "STOP/ERROR", "Enter a positive integer."},
      {"Edit Increment", [&] { return KVAux_nGetEdIncrement(u + 1, u, u + 2, u + 3); }, "&Number Of Sections:", "1",
       "WARNING", "Enter an integer between 2 and 32767."},
      {"", [&] { return KVAux_nGetToleranceOptions(&tolerance); }, "&Dialog Decimal Precision:", "9", "WARNING",
       "Enter an integer between 2 and 8."},
  };
  // For each case, the window script and the expected message are queued before the call that
  // opens the dialog.
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.message);
    ui.expect(c.caption, [&c](Window& w) {
      w.type(c.label, c.text);
      w.press("OK");
      // OK with a refused value must leave the dialog open and put focus back on the refused
      // field, or on its focus proxy where the field hands focus on.
      EXPECT_TRUE(w.isOpen());
      EXPECT_EQ(w.focus(), w.find(c.label)->focusProxy() ? w.find(c.label)->focusProxy() : w.find(c.label));
      // Cancelling after the refusal makes the call answer 0.
      w.press("Cancel");
    });
    ui.expectMessage(c.title, c.message);
    EXPECT_EQ(c.call(), 0);
  }
  // Cancelled dialogs write nothing back. The maximum radius keeps its 10, u[1] (the section count
  // passed first to the increment call) keeps 4, and the tolerance dialog leaves the library
  // decimals at 8.
  EXPECT_EQ(splarc.maxRadius, 10);
  EXPECT_EQ(u[1], 4u);
  EXPECT_EQ(theApp().decimals, 8);
}

TEST_F(Params, ExpressionsAndTinyValuesAreReRenderedWhenTheFocusLeaves) {
  // With four decimals both rendered values and range messages shorten; the lower bound 0.00000001
  // then shows as 0.0000 in the warning queued below.
  theApp().decimals = 4;
  double value = 1;
  ui.expect("Add Knot", [](Window& w) {
    w.type("&Knot Value:", "1/4+1");
    w.press("Cancel");  // leaving for Cancel re-renders nothing and reports nothing
    EXPECT_FALSE(w.isOpen());
  });
  // The cancelled knot dialog answers 0 and no message was queued for it.
  EXPECT_EQ(KVAux_nGetKnotValue(&value), 0);
  double major = 3, minor = 2, angle = 0;
  ui.expect("Ellipse", [](Window& w) {
    w.type("&Angle:", "1/4+1");
    // Leaving the field evaluates the expression and re-renders it with the current decimals:
    // 1/4+1 becomes 1.2500.
    w.tab();
    EXPECT_EQ(w.text("&Angle:"), "1.2500");
    w.type("&Angle:", "0.000000001");
    // A value finer than four decimals re-renders as 0.0000, and the angle comes back as 0 rather
    // than the typed 1e-9.
    w.tab();
    EXPECT_EQ(w.text("&Angle:"), "0.0000");
    w.type("Ma&jor Diameter:", "0.000000001");
    // The too-small major diameter keeps the dialog open and raises the warning; the expression
    // 2*3 then passes, and 6 comes back after the call answers 1.
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.type("Ma&jor Diameter:", "2*3");
    w.press("OK");
  });
  ui.expectMessage("WARNING", "Enter a number between 0.0000 and 100000000.0000.");
  EXPECT_EQ(KVAux_nGetEllipseCntr(&major, &minor, &angle), 1);
  EXPECT_EQ(major, 6);
  EXPECT_EQ(angle, 0);
}

TEST_F(Params, MnemonicsReachTheirFields) {
  // Walks every table member with its seeded Args. Each label that carries a mnemonic must, when
  // its letter is pressed, put focus on the labelled field, its focus proxy or a child of that
  // proxy.
  for (const Member& m : members()) {
    Args a;
    if (m.seed) m.seed(a);
    ui.expect(m.caption, [&m](Window& w) {
      for (const QString& label : m.labels) {
        const qsizetype amp = label.indexOf(QLatin1Char('&'));
        if (amp < 0) continue;
        const QChar letter = label[amp + 1].toLower();
        // Counts the labels whose mnemonic letter matches this one, ignoring case; the label
        // itself counts once, so more than one means the letter is shared and the label is
        // skipped.
        int sharing = 0;
        QStringList all = m.labels;
        all << "Help";
        for (const QString& other : all)
          if (const qsizetype at = other.indexOf(QLatin1Char('&')); at >= 0 && other[at + 1].toLower() == letter)
            ++sharing;
        QWidget* field = fieldLabeled(w, label);
        // Also skipped: labels with no field found, disabled fields, and buttons, whose mnemonic
        // presses them instead of moving focus.
        if (sharing > 1 || !field || !field->isEnabled() || qobject_cast<QAbstractButton*>(field)) continue;
        w.mnemonic(label);
        // Combo boxes and similar widgets may hand focus to an inner editor, so a focused child of
        // the target also passes.
        QWidget* target = field->focusProxy() ? field->focusProxy() : field;
        EXPECT_TRUE(w.focus() == target || target->isAncestorOf(w.focus())) << m.caption << ": " << label.toStdString();
      }
      w.press("Cancel");
    });
    // The member's call runs on a Call built over the seeded Args; its answer is not checked in
    // this test.
    Call c{a};
    m.call(c);
  }
}

// ---- Enable rules -------------------------------------------------------------

TEST_F(Params, NurbCurveFieldsFollowMethodAndKnots) {
  // Construction method 0 is the starting state, in which the first check expects all four fields
  // disabled.
  NurbCurveRecord r{0, 0, 3, 4, 0.5, 0};
  ui.expect("NURB Curve", [](Window& w) {
    // Enable state of knots, degree, check points per span and optimize deviation, in that order.
    const auto enabled = [&w] {
      return QList<bool>{w.isEnabled("&Knots:"), w.isEnabled("&Degree:"), w.isEnabled("C&heck Points Per Span:"),
                         w.isEnabled("&Optimize Deviation:")};
    };
    EXPECT_EQ(enabled(), (QList<bool>{false, false, false, false}));
    w.choose("&Construction Method:", "Control Points");
    // Control Points enables knots and degree; Bezier knots then disable the degree again; Least
    // Squares swaps to the two fitting fields only.
    EXPECT_EQ(enabled(), (QList<bool>{true, true, false, false}));
    w.choose("&Knots:", "Bezier");
    EXPECT_EQ(enabled(), (QList<bool>{true, false, false, false}));
    w.choose("&Construction Method:", "Least Squares");
    EXPECT_EQ(enabled(), (QList<bool>{false, false, true, true}));
    w.press("Cancel");
  });
  KVAux_nGetCreateNCurve(&r);
}

TEST_F(Params, SpiralHelixTypeDisablesWhatItDoesNotUse) {
  // The zeroed record opens with every helical and radial field enabled, as the first two checks
  // expect.
  SpiralHelixRecord r{};
  ui.expect("Spline Spiral/Helix", [](Window& w) {
    const QStringList helical = {"&Helical Pitch:", "Helical Len&gth:", "&Towards", "Awa&y"};
    const QStringList radial = {"&End Radius:", "Radial &Pitch:"};
    const auto all = [&w](const QStringList& labels, bool on) {
      for (const QString& l : labels) EXPECT_EQ(w.isEnabled(l), on) << l.toStdString();
    };
    all(helical, true);
    all(radial, true);
    // Spiral disables the four helical fields, Helix the two radial ones; the other group stays
    // enabled each time.
    w.press("Spira&l");
    all(helical, false);
    all(radial, true);
    w.press("Heli&x");
    all(helical, true);
    all(radial, false);
    w.press("Cancel");
  });
  KVAux_nGetSplineSpiralHelix(&r);
}

TEST_F(Params, ChoicesAndChecksSwitchTheirFields) {
  struct Rule {
    const char* caption;
    std::function<int()> call;
    Script script;
  };
  // Zeroed flags and two reals shared by the rule calls; every rule cancels, so each call sees
  // these values.
  uint32_t u[4] = {0, 0, 0, 0};
  double d[2] = {1, 10};
  CircularArrayRecord circular{6, 2, 360, 0, 0, 0.5};
  ProjectOnSurfaceRecord onSurface{};
  CheckPointRecord minMax{0, 0, 0.01, 5, 6};
  XFormCopyRecord copy{1, 0, 0, 0};
  SurfacePointsRecord points{0.01, 0, 1, 2, 3, 0, 0.5};
  // Each rule names a dialog, the call that opens it and a script of enable checks run before
  // Cancel.
  const Rule rules[] = {
      {"Create Line Rectangle", [&] { return KVAux_nGetCrtLnRctOpts(u, d, d + 1, d + 1); },
       [](Window& w) {
         EXPECT_FALSE(w.isEnabled("Length (&X):"));
         w.press("&One Corner-Length-Width");
         EXPECT_TRUE(w.isEnabled("Length (&X):"));
         EXPECT_TRUE(w.isEnabled("Width (&Y):"));
       }},
      {"Join Surface", [&] { return KVAux_nGetJoinSurface(u, u + 1, u + 2, d + 1); },
       [](Window& w) {
         // With the zeroed tangent flag, method and angle tolerance start disabled; choosing Yes
         // for the tangent enables the tangency and tolerance, and the Exact method disables the
         // tolerance again.
         EXPECT_FALSE(w.isEnabled("&Method:"));
         EXPECT_FALSE(w.isEnabled("&Angle Tolerance:"));
         w.choose("&Tangent:", "Yes");
         EXPECT_TRUE(w.isEnabled("&Edge Tangency:"));
         EXPECT_TRUE(w.isEnabled("&Angle Tolerance:"));
         w.choose("&Method:", "Exact");
         EXPECT_FALSE(w.isEnabled("&Angle Tolerance:"));
       }},
      {"Surface Of Extrusion", [&] { return KVAux_nGetSurfExt(d, u, u + 1, d + 1); },
       [](Window& w) {
         EXPECT_TRUE(w.isEnabled("&Cap Surface:"));
         EXPECT_FALSE(w.isEnabled("Draft &Angle:"));
         w.press("&Drafted Surface");
         EXPECT_FALSE(w.isEnabled("&Cap Surface:"));
         EXPECT_TRUE(w.isEnabled("Draft &Angle:"));
       }},
      {"Circular Array", [&] { return KVAux_nGetCircularArray(&circular); },
       [](Window& w) {
         EXPECT_FALSE(w.isEnabled("&Circle Radius:"));
         w.press("&Make Circles Centered At Points");
         EXPECT_TRUE(w.isEnabled("&Circle Radius:"));
       }},
      {"Project On Surface", [&] { return KVAux_nGetCrtPtsPrjSurface(&onSurface); },
       [](Window& w) {
         // The end-point box depends on the V second derivative box: checking it enables the
         // end-point box, and a second press unchecks it and disables it again.
         EXPECT_FALSE(w.isEnabled("Create Poin&t at End of Line/Vector"));
         w.press("Create V S&econd Derivative");
         EXPECT_TRUE(w.isEnabled("Create Poin&t at End of Line/Vector"));
         w.press("Create V S&econd Derivative");
         EXPECT_FALSE(w.isEnabled("Create Poin&t at End of Line/Vector"));
       }},
      {"Min/Max", [&] { return KVAux_nGetMinMaxDistance(&minMax); },
       [](Window& w) {
         // With create-points 0, Min/Max starts with both the minor direction and the tolerance
         // disabled; the "> Tolerance" choice enables the tolerance.
         EXPECT_FALSE(w.isEnabled("Mi&nor Direction:"));
         EXPECT_FALSE(w.isEnabled("&Tolerance:"));
         w.choose("&Create Points:", "> Tolerance");
         EXPECT_TRUE(w.isEnabled("&Tolerance:"));
       }},
      {"Transform Copy", [&] { return KVAux_nGetXFormCopy(&copy, 1); },
       [](Window& w) {
         EXPECT_FALSE(w.isEnabled("&Other Layer:"));
         w.choose("Copy To &Layer:", "Other");
         EXPECT_TRUE(w.isEnabled("&Other Layer:"));
       }},
      {"Analyze Surface Points", [&] { return KVAux_nGetTolSurfPoints(&points); },
       [](Window& w) {
         const QStringList colors = {"&In Tolerance Color:", "&Above Color:", "Below &Color:"};
         w.press("&None");
         for (const QString& c : colors) EXPECT_FALSE(w.isEnabled(c));
         // The QLabel captions of the colour fields must be disabled along with the fields
         // themselves.
         for (QLabel* l : w.widget()->findChildren<QLabel*>()) {
           if (colors.contains(l->text())) {
             EXPECT_FALSE(l->isEnabled());
           }
         }
         w.press("&Lines");
         for (const QString& c : colors) EXPECT_TRUE(w.isEnabled(c));
         w.choose("&Direction:", "Construction View");
         // Choosing Construction View as the direction disables the offset.
         EXPECT_FALSE(w.isEnabled("&Offset:"));
       }},
  };
  for (const Rule& r : rules) {
    SCOPED_TRACE(r.caption);
    ui.expect(r.caption, [&r](Window& w) {
      r.script(w);
      w.press("Cancel");
    });
    // The calls' answers are not checked; only the enable rules matter here.
    r.call();
  }
}

TEST_F(Params, DisabledFieldsAreStillWrittenBack) {
  BlendSurfaceRecord blend{0, 1, 2, 3};
  ui.expect("Create Surface Blend", [](Window& w) {
    // The fullness is typed before the Ruled type disables that field, and OK still writes the 7
    // back together with type 2.
    w.type("&First Edge Fullness:", "7");
    w.choose("&Type:", "Ruled");
    EXPECT_FALSE(w.isEnabled("&First Edge Fullness:"));
    EXPECT_FALSE(w.isEnabled("&Second Edge Fullness:"));
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetBlendSurface(&blend), 1);
  EXPECT_EQ(blend.type, 2);
  EXPECT_EQ(blend.firstFullness, 7);

  // With create-points 0 the minor direction is disabled, yet OK returns its 6 unchanged and
  // leaves the surface flag at 0.
  CheckPointRecord r{0, 0, 0.01, 5, 6};
  ui.expect("Min/Max", [](Window& w) { w.press("OK"); });
  ASSERT_EQ(KVAux_nGetMinMaxDistance(&r), 1);
  EXPECT_EQ(r.minorCheckPoints, 6u);
  EXPECT_EQ(r.surface, 0);
}

// ---- The members' own rules ---------------------------------------------------

TEST_F(Params, ArcAndCircleSizeFollowTheSizeMode) {
  // Size mode 1 shows the stored 2.5 doubled as a diameter of 5, and OK returns 2.5 unchanged.
  // Mode 2 shows the value as it is, so typing 4 returns 4.
  double size = 2.5, start = 0, end = 90;
  uint32_t direction = 0;
  ui.expect("Create Arc", [](Window& w) {
    EXPECT_EQ(w.text("&Diameter"), "5.00000000");
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetArcSize(&size, 1, &start, &end, &direction), 1);
  EXPECT_EQ(size, 2.5);
  ui.expect("Create Circle", [](Window& w) {
    EXPECT_EQ(w.text("&Diameter"), "2.50000000");
    w.type("&Diameter", "4");
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetCircleSize(&size, 2), 1);
  EXPECT_EQ(size, 4);
}

TEST_F(Params, PointEntryWithCustomLabelsAndPolarMode) {
  double xyz[3] = {1, 2, 3};
  int32_t polar = 1;
  ui.expect("Construction View", [](Window& w) {
    // This point dialog has no context-help button in its title bar.
    EXPECT_FALSE(w.widget()->windowFlags() & Qt::WindowContextHelpButtonHint);
    // A nonzero polar flag opens in polar mode with the caller's three labels; the third, Elev, is
    // hidden.
    EXPECT_TRUE(w.isChecked("Polar"));
    EXPECT_EQ(shownLabels(w).mid(0, 3), (QStringList{"Dist", "Ang", "Elev"}));  // custom labels stay on open
    EXPECT_FALSE(w.find("Elev")->isVisible());
    // Leaving polar mode and coming back replaces the custom labels with Radius and Angle;
    // Cartesian brings Dist and Ang back.
    w.press("Cartesian");
    w.press("Polar");
    EXPECT_EQ(shownLabels(w).mid(0, 2), (QStringList{"Radius", "Angle"}));
    w.press("Cartesian");
    EXPECT_EQ(shownLabels(w).mid(0, 2), (QStringList{"Dist", "Ang"}));
    w.type("Dist", "9");
    w.press("OK");
  });
  // OK writes the typed 9 into the first coordinate, keeps the third at 3 and sets the flag to 0,
  // since the dialog closed in Cartesian mode.
  ASSERT_EQ(KVAux_nGetPoint(xyz, 2, 1, "Dist", "Ang", "Elev", 1, &polar), 1);
  EXPECT_EQ(xyz[0], 9);
  EXPECT_EQ(xyz[2], 3);
  EXPECT_EQ(polar, 0);

  // Called with 0 and a null flag, the window shows neither the coordinate-system group nor the
  // polar switch.
  ui.expect("World", [](Window& w) {
    EXPECT_FALSE(w.isVisible("Coord System"));
    EXPECT_FALSE(w.isVisible("Polar"));
    w.press("OK");
  });
  EXPECT_EQ(KVAux_nGetPoint(xyz, 9, 0, nullptr, nullptr, nullptr, 0, nullptr), 1);
  // A flag of 5 also counts as polar and, without custom labels, shows Radius, Angle and Z value.
  polar = 5;
  ui.expect("View", [](Window& w) {
    EXPECT_EQ(shownLabels(w).mid(0, 3), (QStringList{"Radius", "Angle", "Z value"}));
    w.press("Cancel");
  });
  EXPECT_EQ(KVAux_nGetPoint(xyz, 1, 0, nullptr, nullptr, nullptr, 1, &polar), 0);
  // No window is queued for this call, and it answers 0.
  EXPECT_EQ(KVAux_nGetPoint(xyz, 0, 1, "X", nullptr, "Z", 0, nullptr), 0);
}

TEST_F(Params, VectorKeyinStartsAtTheModesAxis) {
  // Mode 7 opens on Z-Axis with X disabled and Z set to 1. OK rewrites the mode to 2 and the
  // vector to the Z axis, replacing the fives.
  uint32_t mode = 7;
  double x = 5, y = 5, z = 5;
  ui.expect("Vector Keyin", [](Window& w) {
    EXPECT_TRUE(w.isChecked("Z-Axis"));
    EXPECT_EQ(w.text("Vector &Z Value:"), "1.00000000");
    EXPECT_FALSE(w.isEnabled("Vector &X Value:"));
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetVectorKeyin(&mode, &x, &y, &z), 1);
  EXPECT_EQ(mode, 2u);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(z, 1);

  // Mode 3, the Define choice, also opens on the vector 0, 0, 1 instead of the passed fives.
  mode = 3;
  x = y = z = 5;
  ui.expect("Vector Keyin", [](Window& w) {
    EXPECT_EQ(w.text("Vector &X Value:"), "0.00000000");
    EXPECT_EQ(w.text("Vector &Z Value:"), "1.00000000");
    w.type("Vector &Y Value:", "2");
    // Picking X-Axis overwrites the typed Y with 0 and disables it. Define re-enables the fields
    // but keeps the X-axis values, so OK returns mode 3 with x 1 and z 0.
    w.press("X-Axis");
    EXPECT_EQ(w.text("Vector &X Value:"), "1.00000000");
    EXPECT_EQ(w.text("Vector &Y Value:"), "0.00000000");
    EXPECT_FALSE(w.isEnabled("Vector &Y Value:"));
    w.press("Define");
    EXPECT_TRUE(w.isEnabled("Vector &Y Value:"));
    EXPECT_EQ(w.text("Vector &X Value:"), "1.00000000");
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetVectorKeyin(&mode, &x, &y, &z), 1);
  EXPECT_EQ(mode, 3u);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(z, 0);
}

TEST_F(Params, PrimitiveOrientationChangesOnlyWhenPicked) {
  // Orientation 0 shows Specify, yet OK without picking leaves it 0. Only the later explicit CView
  // pick, after seeding 3, writes 2.
  PrimitivePlaneRecord plane{0, 10, 2, 3};
  ui.expect("Plane", [](Window& w) {
    EXPECT_EQ(w.text("&Orientation:"), "Specify");
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetPrimitivePlane(&plane), 1);
  EXPECT_EQ(plane.orientation, 0);
  plane.orientation = 3;
  ui.expect("Plane", [](Window& w) {
    w.choose("&Orientation:", "CView");
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetPrimitivePlane(&plane), 1);
  EXPECT_EQ(plane.orientation, 2);
}

TEST_F(Params, TransformCopyWithoutCountLeavesItAlone) {
  // With the count flag 0 the copies field is hidden and the count stays 0, while the Current
  // colour choice writes 1.
  XFormCopyRecord r{0, 0, 0, 0};
  ui.expect("Transform Copy", [](Window& w) {
    EXPECT_FALSE(w.isVisible("&Number Of Copies:"));
    w.choose("Copy To &Color:", "Current");
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetXFormCopy(&r, 0), 1);
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.copyToColor, 1);
}

TEST_F(Params, ChoiceListsFollowTheirArguments) {
  uint32_t mode = 0, sync = 2;
  // Mode 0 offers two sync choices. The stored 2 matches none of them, shows as blank text and
  // survives OK unchanged.
  ui.expect("Synchronize", [](Window& w) {
    EXPECT_EQ(w.text("&Synchronize:"), "");
    EXPECT_EQ(choiceCount(w, "&Synchronize:"), 2);
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetSurfSyncOptions(&mode, &sync), 1);
  EXPECT_EQ(sync, 2u);
  mode = 1;
  // With mode 1, Nodes writes 1 into the sync value and the mode itself is kept.
  ui.expect("Synchronize", [](Window& w) {
    w.choose("&Synchronize:", "Nodes");
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetSurfSyncOptions(&mode, &sync), 1);
  EXPECT_EQ(sync, 1u);
  EXPECT_EQ(mode, 1u);

  uint32_t extend = 0, type = 4;
  double length = 1;
  // With the last argument 0 the type list has four entries, so a stored 4 shows blank and comes
  // back unchanged.
  ui.expect("Edit Extend", [](Window& w) {
    EXPECT_EQ(choiceCount(w, "T&ype:"), 4);
    EXPECT_EQ(w.text("T&ype:"), "");
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetEdExtendOptions(&extend, &length, &type, 0), 1);
  EXPECT_EQ(type, 4u);
}

TEST_F(Params, ToleranceOptionsEditTheLibraryDecimalsOnOkOnly) {
  ToleranceRecord r{0.001f, 0.00005, 0.1};
  // The tolerance dialog has an empty caption. Cancel leaves the library decimals at 8 although 3
  // was typed; OK sets them to 3 and stores the chaining tolerance as a float.
  ui.expect("", [](Window& w) {
    EXPECT_EQ(w.text("&Dialog Decimal Precision:"), "8");
    w.type("&Dialog Decimal Precision:", "3");
    w.press("Cancel");
  });
  EXPECT_EQ(KVAux_nGetToleranceOptions(&r), 0);
  EXPECT_EQ(theApp().decimals, 8);
  ui.expect("", [](Window& w) {
    w.type("&Dialog Decimal Precision:", "3");
    w.type("&Chaining Tolerance:", "0.1");
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetToleranceOptions(&r), 1);
  EXPECT_EQ(theApp().decimals, 3);
  EXPECT_EQ(r.chainingTolerance, 0.1f);
}

TEST_F(Params, ColourButtonsWriteThePickedIndexBack) {
  SurfaceCheckRecord r{0, 1, 2, 0x30005, 0, 0};
  // The picker's script is queued inside the dialog's script, before the button that opens the
  // picker is pressed.
  ui.expect("Surface check options", [this](Window& w) {
    ui.expect("", [](Window& picker) {  // the colour library's picker grid
      picker.key(Qt::Key_Right);
      picker.key(Qt::Key_Return);
    });
    w.press("Change &Colors To:");
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetSurfDgenDlg(&r), 1);
  // The record starts with 0x30005, whose low 16 bits give index 5. One step right picks 6, and
  // the colour comes back as just that index.
  EXPECT_EQ(r.color, 6);
}

TEST_F(Params, ConnectingLinesAnswersOneEvenAfterCancel) {
  // Even after the box is toggled and the dialog cancelled, the call answers 1 and the flag stays
  // 1. A null flag makes it answer 0 with no window queued.
  uint32_t flag = 1;
  ui.expect("Ruled Surf Options", [](Window& w) {
    w.press("&Use Connecting Lines");
    w.press("Cancel");
  });
  EXPECT_EQ(KVAux_nUseCntLines(&flag), 1);
  EXPECT_EQ(flag, 1u);
  EXPECT_EQ(KVAux_nUseCntLines(nullptr), 0);
}

// ---- Help ---------------------------------------------------------------------

TEST(ParamHelp, TopicsAreFiledByName) {
  // The topic files file a control by the first letter of its name into a letter range: angle
  // under a_i, knot_value under j_r, start_angle under s_z.
  EXPECT_EQ(params::controlTopic("angle"), "kvaux-_popupsa_i_hidc_angle.htm");
  EXPECT_EQ(params::controlTopic("knot_value"), "kvaux-_popupsj_r_hidc_knot_value.htm");
  EXPECT_EQ(params::controlTopic("start_angle"), "kvaux-_popupss_z_hidc_start_angle.htm");
  // A field's name is its label lowercased with the ampersand dropped and spaces and punctuation
  // joined by single underscores: "Length (&X):" gives length_x.
  EXPECT_EQ(params::Field("Ma&jor Diameter:").name, "major_diameter");
  EXPECT_EQ(params::Field("Length (&X):").name, "length_x");
}

TEST_F(Params, HelpShowsTheDialogTopic) {
  std::vector<std::string> shown;
  // The recording viewer captures a vector local to this test, so the previous viewer is put back
  // before the vector goes out of scope.
  kvaux::ui::HelpViewer previous =
      kvaux::ui::setHelpViewer([&shown](const std::string&, const std::string& topic) { shown.push_back(topic); });
  double major = 3, minor = 2, angle = 0;
  ui.expect("Ellipse", [](Window& w) {
    w.press("Help");
    w.press("Cancel");
  });
  KVAux_nGetEllipseCntr(&major, &minor, &angle);
  kvaux::ui::setHelpViewer(previous);
  // The Help button shows one topic: the ellipse dialog's own file, not a control topic.
  EXPECT_EQ(shown, std::vector<std::string>{"kvaux-_dialogboxes_hidd_ellipse.htm"});
}

}  // namespace
}  // namespace kvaux::test
