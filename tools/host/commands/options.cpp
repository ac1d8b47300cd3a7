// The options dialog, over a sample of the host's record whose Settings
// file is the sample program folder's own.
#include <QColor>

#include <cstring>

#include "commands/command_table.h"

namespace kvaux::host {
namespace {

// The host's views behind the work offset area; they outlive every call.
OptionsWorkOffsetView* sampleViews() {
  // Static storage keeps the array alive after the function returns, so the record can hold a
  // pointer to it. The five entries match the count 5 given with that pointer in `sampleOptions`.
  static OptionsWorkOffsetView views[] = {
      {1, "Top", {}, 54}, {2, "Front", {}, 55}, {3, "Right", {}, 56}, {7, "Isometric", {}, 54}, {9, "Fixture A", {}, 57},
  };
  // Every call returns the same writable array, so a change one dialog makes to a view is seen by
  // the next.
  return views;
}

// A palette as the host's buffer holds one after start-up: 64 colours
// around the colour wheel in four shades, and an entity colour for each slot.
SchemePalette samplePalette() {
  // Value-initialised, so every colour and entity slot not written below starts at 0.
  SchemePalette p{};
  for (int i = 0; i < KVAUX_PALETTE_FILE_COLORS; ++i) {
    // The hue steps by 360/16 in integer arithmetic, and the value drops by 50 for each block of
    // 16. For example, i = 37 gives hue 5*360/16 = 112 and value 255 - 2*50 = 155.
    const QColor c = QColor::fromHsv((i % 16) * 360 / 16, 255, 255 - (i / 16) * 50);
    // Red goes in the low byte, green in the next and blue in the third, with the top byte 0; pure
    // red packs to 0x0000FF.
    p.colors[i] = uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
  }
  p.MaxColors = KVAUX_PALETTE_FILE_COLORS;
  // Entity slot k gets palette index (k*7) mod the palette size; with 64 colours, k = 10 gives 70
  // mod 64 = 6.
  for (int k = 0; k < KVAUX_PALETTE_ENTITY_COLORS; ++k) p.entityColors[k] = (k * 7) % KVAUX_PALETTE_FILE_COLORS;
  return p;
}

// The record is zeroed first, so every field and byte not set below (padding included) is 0. Each
// `strcpy` text must fit its fixed array, since nothing bounds the copy.
OptionsRecord sampleOptions() {
  OptionsRecord r;
  std::memset(&r, 0, sizeof r);
  OptionsGeneral& g = r.general;
  g.autosaveMinutes = 10;
  g.defaultView = 7;
  g.defaultLayer = 1;
  std::strcpy(g.defaultLayerName, "Part");
  std::strcpy(g.startupDirectory, "./parts");
  g.openFileAsSaved = 1;
  r.tolerances = {0.001f, 0.00005, 0.1};
  OptionsDisplaySystem& d = r.displaySystem;
  d.popupTime = 0.5;
  d.constructionViewIndicator = 1;
  d.viewRotationSteps = 15;
  d.maxViewRotationSteps = 30;
  d.pointSize = 1.0;
  d.textDimDisplay = 1;
  d.screenWidth = 13.3;
  d.screenHeight = 7.5;
  d.highlightTime = 0.1;
  d.smallIcons = 1;
  d.viewIndicator = 1;
  d.keyboardRotation = 5;
  d.zoomFactor = 1.1;
  d.decimals = 4;
  d.viewIndicatorFactor = 0.05;
  d.selectionProximity = 1.0;
  d.measuredScreenWidth = 13.3;
  d.measuredScreenHeight = 7.5;
  r.snapGrid = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0.5, 0.5, 2, 2, 1, 0, 1};
  r.chamfer = {0.1, 0.1};
  r.fillet = {1, 0, 1, 0, 0.25};
  r.twoAxis = {1, 2};
  // Points at the static views from `sampleViews` with their count 5, so the record does not own
  // them.
  r.workOffset = {1, sampleViews(), 5};
  r.operationsManager = {1, 1, 0, 1, 1, 1};
  VerificationRecord& v = r.verification;
  v.AnimationSpeed = 40;
  v.StockSel = 2;
  v.ToolSel = 1;
  // Two pause events combined by OR into one flag set.
  v.PauseEvents = KVAUX_PAUSE_END_OF_OPERATION | KVAUX_PAUSE_NEXT_CRASH;
  v.VerifyMode = 1;
  v.ToolDisplayNumMoves = 5;
  v.ImageQuality = 5;
  v.ShowShadows = 1;
  v.RenderingRefreshRate = 1;
  v.StlTolerance = 1.0;
  // The palette is copied into the record by value.
  r.palette = samplePalette();
  // This Settings path is the one the header describes, in the sample program folder.
  std::strcpy(r.settingsPath, "./KELVANE.INI");
  return r;
}

}  // namespace

// The first command opens the full options dialog and then renders each listed tree page as an
// inner window. The two-step entries (Plot with "Color 9", Paths with "&Add File Type") go one
// step further from that page. Each `sampleOptions()` call builds a fresh record; the verify and
// snap-grid dialogs get only that part of it.
std::vector<Command> optionCommands() {
  return inSubsystem("Options", {
      withInnerWindows(dialog(KVAUX_HOST_EXPORT(KVAux_GetOptions), {"record", sampleOptions()}),
                       {{"tree:System/Memory"},
                        {"tree:System/Tolerances"},
                        {"tree:System/Input Device"},
                        {"tree:System/Paths"},
                        {"tree:Display/System"},
                        {"tree:Display/Snap And Grid"},
                        {"tree:Create/Chamfer"},
                        {"tree:Create/Surfaces/Fillet"},
                        {"tree:Colors/Palette"},
                        {"tree:Colors/System"},
                        {"tree:Files/Print"},
                        {"tree:Files/Plot"},
                        {"tree:Files/Plot", "Color 9"},
                        {"tree:Files/Send To"},
                        {"tree:Files/Paths"},
                        {"tree:Files/Paths", "&Add File Type"},
                        {"tree:Files/Read"},
                        {"tree:Files/Read/Solidworks/Parasolid"},
                        {"tree:Files/Read/IGES"},
                        {"tree:Display/Shading"},
                        {"tree:Display/Toolpath"},
                        {"tree:Create/Surfaces"},
                        {"tree:Create/Surfaces/Grid"},
                        {"tree:NC Defaults/Operation Manager"},
                        {"tree:NC Defaults/Work Offset"},
                        {"tree:Verification"},
                        {"tree:Verification/Tool Display"},
                        {"tree:Verification/Stock/Fixture"}}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetShadeOptionsNew), {"record", sampleOptions()}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetSolidOptions), {"record", sampleOptions()}),
      dialog(KVAUX_HOST_EXPORT(KVAux_GetVerifyOptions), {"record", sampleOptions().verification}),
      dialog(KVAUX_HOST_EXPORT(KVAux_SnapGridOptions), {"record", sampleOptions().snapGrid}),
  });
}

}  // namespace kvaux::host
