// Create > Surfaces and Grid, Files > Read, its Solidworks/Parasolid and IGES
// pages: their keys, record areas (host bytes carried), load limits and
// enable rules.
#include <map>
#include <sstream>

#include "frame/app.h"
#include "options/options_state.h"
#include "options_fixture.h"

namespace kvaux::test {
namespace {

using Keys = std::map<std::string, std::string>;  // "Section/Key" -> value

// Fixture for the Create and Files/Read pages: builds a record with known surface, grid and
// Solidworks values over the pattern bytes, drives the dialog on one page, and reads the settings
// file back as "Section/Key" pairs.
class CreateReadPages : public OptionsTest {
 protected:
  // Starts from validRecord(patternRecord()), so every field not set below keeps the pattern and
  // byte comparisons can catch stray writes.
  std::unique_ptr<OptionsRecord> record() const {
    auto r = validRecord(patternRecord());
    r->createSurfaces = {0.001, 0.2, 7, 8, 0.002, 0.5, 0.3, 1, 2, 1};
    OptionsSurfGrid& g = r->surfaceGrid;
    g.maintainShape = 1;
    g.maxGap = 0.02;
    g.chainFlatOnly = 0;
    g.limitTangentAngle = 1;
    g.angle = 30;
    ReadOptionsRecord& s = r->solidworksRead;
    // The braced list names s.reserved72 and s.toolpathUpdateMode as their own values, so the
    // aggregate assignment keeps their pattern bytes; the mode then gets 2 on the next line.
    s = {1, 0, 1, 1, 1, 0, 0, 1, 10, 11, 0.001, 0.002, 0.003, 5, 6, s.reserved72, 1, s.toolpathUpdateMode, 1, 1, 0, 1, 7, 12};
    s.toolpathUpdateMode = 2;
    return r;
  }

  // Resets the options state so the dialog opens on "System > Startup" again, queues the script
  // that selects `page`, runs `act` and closes with `button`, then runs the dialog on `r`; the
  // script fires while KVAux_GetOptions is running, so the captured references are still live.
  void onPage(OptionsRecord& r, const char* page, const std::function<void(Window&)>& act,
              const char* button = "OK") {
    options::state() = options::State{};  // opens on the first page again
    ui.expect("System > Startup", [&](Window& w) {
      w.selectTree(page);
      act(w);
      w.press(button);
    });
    // The return value is not checked; tests read the outcome from the record and the settings
    // file.
    KVAux_GetOptions(&r);
  }

  // Parses settingsText() as an INI: a line starting with '[' sets the section, any other line
  // with '=' adds "Section/Key" mapped to the rest of the line verbatim, without trimming; e.g.
  // "[A]\nB=1 2" gives {"A/B": "1 2"}. Lines with neither are skipped, and keys before any section
  // get the form "/Key".
  Keys settingsKeys() const {
    Keys keys;
    std::istringstream in(settingsText());
    std::string line, section;
    while (std::getline(in, line)) {
      // The section name is what lies between '[' and the first ']'; "[DefaultGridParameter]"
      // gives "DefaultGridParameter".
      if (line.size() > 1 && line.front() == '[') section = line.substr(1, line.find(']') - 1);
      else if (auto eq = line.find('='); eq != std::string::npos)
        keys[section + "/" + line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
  }
};

// Reset Defaults from an inch Defaults file under metric units, then OK:
// each page writes exactly its keys, lengths scaled by 25.4 where they are
// lengths, the pairs of inch/metric keys under the metric name.
TEST_F(CreateReadPages, ResetThenOkWritesExactlyThePageKeys) {
  const char* DP = "DefaultDisplayParameter/";
  const char* ST = "DefaultSystemTolerance/";
  const char* GP = "DefaultGridParameter/";
  const char* SW = "SolidworksAssociativity/";
  // k joins a section prefix and a key, e.g. k(GP, "MaxGap") is "DefaultGridParameter/MaxGap", the
  // form settingsKeys() produces.
  auto k = [](const char* section, const char* key) { return std::string(section) + key; };
  // Each case holds the full key map its page must leave; the map is compared whole, so a missing
  // or extra key fails. Scaled lengths read as inch values times 25.4, e.g. 0.025400 is 0.001 ×
  // 25.4 and 6.350000 is 0.25 × 25.4.
  struct Case {
    const char* page;
    Keys written;
  } cases[] = {
      {"Create/Surfaces",
       {{k(DP, "SurfaceDisplay"), "5 5"},
        {k(ST, "SurfParamTol"), "0.025400"},
        {k(ST, "SurfIntTol"), "0.010200"},  // 0.01016 as shown with 4 decimals
        {k(ST, "SurfMaxStep"), "2.540000"},
        {k(DP, "SurfaceArrow"), "6.350000 3.810000"},
        {k(DP, "SurfSelect"), "0"},
        {k(DP, "TrimMode"), "4"},
        {"DefaultSystemParameter/CreateUntrimCurve", "0"}}},
      {"Create/Surfaces/Grid",
       {{k(GP, "MaxGap"), "0.010000"},
        {k(GP, "ConstSimilarSections"), "1"},
        {k(GP, "GridChainPlanar"), "0"},
        {k(GP, "GridLimitTangent"), "1"},
        {k(GP, "GridAngle"), "15.000000"}}},
      {"Files/Read", {{k(SW, "ToolpathUpdate"), "0"}}},
      {"Files/Read/IGES", {{"FileOpenSave_IGS/IgsCfgPath", ""}}},
      {"Files/Read/Solidworks/Parasolid",
       {{k(SW, "BodyColor"), "45"},          {k(SW, "GeomColor"), "45"},
        {k(SW, "ReadSolidBodies"), "1"},     {k(SW, "UseBodyColors"), "1"},
        {k(SW, "PlaceCompOnDiffLayer"), "1"}, {k(SW, "SinglePartLayer"), "223"},
        {k(SW, "ReadWireframeGeometry"), "1"}, {k(SW, "UseGeomColors"), "1"},
        {k(SW, "PlaceWireframeOnDiffLayer"), "1"}, {k(SW, "SinglePartGeomLayer"), "224"},
        {k(SW, "AddCenterLine"), "0"},       {k(SW, "ProjMethod"), "0"},
        {k(SW, "ProjectTolMetric"), "0.010000"}, {k(SW, "RepairBodies"), "1"},
        {k(SW, "RepairTolMetric"), "0.010000"}, {k(SW, "TrimEdgeTolMetric"), "0.010000"},
        {k(SW, "CheckForDesignChange"), "1"}, {k(SW, "ReadSketchGeometry"), "0"},
        {k(SW, "UseSketchColor"), "0"},      {k(SW, "UseSketchLayer"), "1"},
        {k(SW, "SketchLayer"), "225"},       {k(SW, "SketchColor"), "45"}}},
  };
  // Every case starts from an empty settings file, metric units and a fresh record, so what the
  // file holds afterwards comes from that page's Reset Defaults and OK alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    writeSettings("");
    units(1, 0);
    auto r = record();
    onPage(*r, c.page, [](Window& w) { w.press("&Reset Defaults"); });
    EXPECT_EQ(settingsKeys(), c.written);
  }
}

// Open and OK with nothing changed: no key is written and every byte of
// the record stays, the host's bytes of the grid area and the words at 72
// and 80 of the Solidworks area too.
TEST_F(CreateReadPages, OpenAndOkKeepsEveryByte) {
  // Files/Read/IGES is left out because its folder key is written on every OK, so the settings
  // file would not stay empty.
  for (const char* page : {"Create/Surfaces", "Create/Surfaces/Grid", "Files/Read", "Files/Read/Solidworks/Parasolid"}) {
    SCOPED_TRACE(page);
    auto r = record();
    // A full copy taken before the dialog; differingBytes then checks every byte, including fields
    // no page shows.
    const auto before = *r;
    onPage(*r, page, [](Window&) {});
    EXPECT_TRUE(differingBytes(&before, r.get(), sizeof before).empty());
    EXPECT_EQ(settingsText(), "");
  }
}

// Values beyond the page's limits are shown clamped, and the clamped values reach the record at
// OK: gridU 150 shows as 99, a zero tolerance as 1e-8, a 2e6 arrow head as 1e6, and trimming mode
// 9 as "Surface Edge". The untrim switch is written under DefaultSystemParameter only.
TEST_F(CreateReadPages, SurfacesLimitTheRecordAndEditsReachIt) {
  // Eight decimals let the 1e-8 floor show as "0.00000001" instead of rounding to zero.
  theApp().decimals = 8;
  auto r = record();
  r->createSurfaces.gridU = 150;
  r->createSurfaces.parametricTolerance = 0;
  r->createSurfaces.arrowHeadSize = 2e6;
  r->createSurfaces.trimmingMode = 9;
  onPage(*r, "Create/Surfaces", [](Window& w) {
    EXPECT_EQ(w.text("U Surfaces Grid:"), "99");
    EXPECT_EQ(w.text("Parametric Tolerance:"), "0.00000001");
    EXPECT_EQ(w.text("Arrow Head Size:"), "1000000.00000000");
    EXPECT_EQ(w.text("Default Trimming Mode:"), "Surface Edge");
    // "Element" is stored as trimming mode 1, and TrimMode in the file follows.
    w.choose("Default Trimming Mode:", "Element");
    w.press("Prompt to Create Boundaries when Untrimming Surfaces");
  });
  EXPECT_EQ(r->createSurfaces.gridU, 99);
  EXPECT_EQ(r->createSurfaces.parametricTolerance, 1e-8);
  EXPECT_EQ(r->createSurfaces.trimmingMode, 1);
  EXPECT_EQ(r->createSurfaces.promptBoundariesWhenUntrimming, 0);
  EXPECT_EQ(setting("DefaultDisplayParameter", "TrimMode"), "1");
  EXPECT_EQ(setting("DefaultSystemParameter", "CreateUntrimCurve"), "0");
  EXPECT_EQ(setting("DefaultDisplayParameter", "CreateUntrimCurve"), "<missing>");
}

// The angle follows its switch, and an angle out of range left disabled is
// carried without keeping the user on the page.
TEST_F(CreateReadPages, GridAngleFollowsTheTangentLimit) {
  // Typing 500 and then clearing the switch disables the angle field; the out-of-range 500 stops
  // neither the move to Files/Read nor the OK, and reaches the record as typed.
  auto r = record();
  onPage(*r, "Create/Surfaces/Grid", [](Window& w) {
    EXPECT_TRUE(w.isEnabled("Angle:"));
    w.type("Angle:", "500");
    w.press("Limit Tangent Angle when Chaining");
    EXPECT_FALSE(w.isEnabled("Angle:"));
    w.selectTree("Files/Read");
    w.press("Regenerate All Operations when Updating a Model");
  });
  EXPECT_EQ(r->surfaceGrid.limitTangentAngle, 0);
  EXPECT_EQ(r->surfaceGrid.angle, 500);
  EXPECT_EQ(setting("DefaultGridParameter", "GridLimitTangent"), "0");
}

// Mode 5 matches no option, so the first option shows checked; pressing Repair stores 1 in the
// record and in ToolpathUpdate.
TEST_F(CreateReadPages, ReadModeOutsideItsChoicesShowsTheFirst) {
  auto r = record();
  r->solidworksRead.toolpathUpdateMode = 5;
  onPage(*r, "Files/Read", [](Window& w) {
    EXPECT_TRUE(w.isChecked("Do not Update Any Operations when Updating a Model"));
    w.press("Repair All Operations when Updating a Model");
  });
  EXPECT_EQ(r->solidworksRead.toolpathUpdateMode, 1);
  EXPECT_EQ(setting("SolidworksAssociativity", "ToolpathUpdate"), "1");
}

// Ticking a use-colour option disables the matching fixed colour control; with this record the
// wireframe colour controls are disabled too. toolpathUpdateMode keeps its 2, and the unchanged
// inch projection tolerance still reaches the file at OK.
TEST_F(CreateReadPages, SolidworksColourButtonsFollowTheirUseOption) {
  auto r = record();
  onPage(*r, "Files/Read/Solidworks/Parasolid", [](Window& w) {
    EXPECT_TRUE(w.isEnabled("Body Color:"));
    w.press("Use Body Colors");
    EXPECT_FALSE(w.isEnabled("Body Color:"));
    EXPECT_FALSE(w.isEnabled("Use Wireframe Geometry Colors"));
    EXPECT_FALSE(w.isEnabled("Wireframe Geometry Color:"));
    EXPECT_TRUE(w.isEnabled("Sketch Color:"));
    w.press("Use Solidworks Colors");
    EXPECT_FALSE(w.isEnabled("Sketch Color:"));
  });
  EXPECT_EQ(r->solidworksRead.useBodyColors, 1);
  EXPECT_EQ(r->solidworksRead.toolpathUpdateMode, 2);
  EXPECT_EQ(setting("SolidworksAssociativity", "UseBodyColors"), "1");
  EXPECT_EQ(setting("SolidworksAssociativity", "ProjectTolInch"), "0.001000");
}

// The folder is read as this system writes paths (slashes, relative to the
// program folder), written on every OK, and a missing one is marked only.
TEST_F(CreateReadPages, IgesFolderIsNormalisedAndAlwaysWritten) {
  // The stored path is relative and uses a backslash; the page shows it resolved against folder_,
  // and since that folder exists no tooltip is set.
  writeSettings("[FileOpenSave_IGS]\nIgsCfgPath=cfg\\iges\n");
  std::filesystem::create_directories(folder_ / "cfg" / "iges");
  auto r = record();
  onPage(*r, "Files/Read/IGES", [&](Window& w) {
    EXPECT_EQ(w.text("CFG File Path:").toStdString(), (folder_ / "cfg" / "iges").string());
    EXPECT_TRUE(w.find("CFG File Path:")->toolTip().isEmpty());
    // A folder that does not exist only gets a tooltip; OK still closes the dialog and the typed
    // path is written as is.
    w.type("CFG File Path:", "/no/such/folder");
    EXPECT_EQ(w.find("CFG File Path:")->toolTip(), "The folder does not exist.");
  });
  EXPECT_EQ(setting("FileOpenSave_IGS", "IgsCfgPath"), "/no/such/folder");
}

}  // namespace
}  // namespace kvaux::test
