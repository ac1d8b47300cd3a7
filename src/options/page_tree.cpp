/*
 * Lists the page tree of the options dialog and maps each template id to the code that builds its
 * page. Each TreeNode gives a depth, a label and a template id, and id zero marks a heading with
 * no page. The dialog builds its tree items from these nodes in order. makePage looks an id up in
 * kFactories first, then asks the NC-defaults wrapper, and finally falls back to an empty page, so
 * every id gets some page.
 */
#include "options/page_tree.h"

#include <ncdefaults/pages.h>

#include <array>

#include "colors/color_pages.h"
#include "options/empty_page.h"
#include "options/nc_pages.h"
#include "options/pages/display_system.h"
#include "options/pages/file_read_pages.h"
#include "options/pages/files_pages.h"
#include "options/pages/nc_default_pages.h"
#include "options/pages/param_pages.h"
#include "options/pages/shading_page.h"
#include "options/pages/snap_grid.h"
#include "options/pages/surface_pages.h"
#include "options/pages/system_pages.h"
#include "options/pages/toolpath_page.h"
#include "options/pages/verify_pages.h"

namespace kvaux::options {
namespace {

using namespace ncdefaults;

// A verification-only run shows just this branch; its three nodes repeat the Verification branch
// at the end of kWhole.
constexpr TreeNode kVerification[] = {
    {0, "Verification", templates::kVerification},
    {1, "Tool Display", templates::kVerifyToolDisplay},
    {1, "Stock/Fixture", templates::kVerifyStockFixture},
};

// The order sets the page indices, since each node with a non-zero id becomes the next page.
// Moving a node renumbers every page after it, and the last page kept in State then points
// elsewhere. "NC Defaults" carries an id, so unlike the other top-level nodes it is a page of its
// own. Depth rises by at most one from node to node, as buildTree needs.
constexpr TreeNode kWhole[] = {
    {0, "System", 0},
    {1, "Startup", templates::kStartup},
    {1, "Memory", 294},
    {1, "Tolerances", 133},
    {1, "Input Device", 305},
    {1, "Paths", templates::kSystemPaths},
    {0, "Files", 0},
    {1, "Print", 4201},
    {1, "Plot", 306},
    {1, "Send To", 298},
    {1, "Paths", 303},
    {1, "Setup Sheet", CDefsSetupsheet::IDD},
    {1, "Read", 343},
    {2, "Solidworks/Parasolid", templates::kSolidworks},
    {2, "IGES", 4196},
    {0, "Colors", 0},
    {1, "Palette", templates::kPalette},
    {1, "System", templates::kColorEntities},
    {0, "Display", 0},
    {1, "System", 309},
    {1, "Shading", templates::kShading},
    {1, "Toolpath", 299},
    {1, "Snap And Grid", 258},
    {0, "NC Defaults", CDefsNCDefaultsDlg::IDD},
    {1, "Paths", CNCDefaultPath::IDD},
    {1, "Operation Manager", 322},
    {1, "Work Offset", 321},
    {1, "2 Axis", CDefs2xPage::IDD},
    {2, "Face Mill", CDefsFMPage::IDD},
    {2, "Corner Round Mill", CDefsRMPage::IDD},
    {2, "Chamfer Mill", CDefsCMPage::IDD},
    {2, "Groove Mill", CDefsGMPage::IDD},
    {1, "Hole Processing", DefsHoleProcessPage::IDD},
    {1, "3 Axis", CDefs3xPage::IDD},
    {2, "Z Rough", CDefsZRoughPage::IDD},
    {2, "Z Finish", CDefsZFinishPage::IDD},
    {2, "Flat Surface", CDefsFlatSurfacePage::IDD},
    {1, "4 Axis", CDefs4xPage::IDD},
    {1, "5 Axis", CDefs5xPage::IDD},
    {1, "Wire EDM", CDefsEDMPage::IDD},
    {1, "Lathe", CDefsLathePage::IDD},
    {1, "Tools", CDefsNCToolsDlg::IDD},
    {1, "Templates", CTemplateOptions::IDD},
    {0, "Create", 0},
    {1, "Chamfer", 166},
    {1, "Surfaces", 300},
    {2, "Grid", 302},
    {2, "Fillet", 301},
    {0, "Verification", templates::kVerification},
    {1, "Tool Display", templates::kVerifyToolDisplay},
    {1, "Stock/Fixture", templates::kVerifyStockFixture},
};

template <class P>
std::unique_ptr<OptionPage> make() {
  // Default-constructs P; a page that needs arguments gets its own function, as makeSnapGrid does.
  return std::make_unique<P>();
}

// The pages built so far, by template id.
struct Factory {
  unsigned templateId;
  // A plain function pointer, so the table can stay constexpr.
  std::unique_ptr<OptionPage> (*make)();
};
std::unique_ptr<OptionPage> makeSnapGrid() {
  // The snap and grid page starts from a default SnapGridRecord, in its page use.
  return std::make_unique<CGridOption>(SnapGridRecord{}, CGridOption::Use::Page);
}

// Searched in order and the first match wins; ids found here are never passed to makeNcPage.
constexpr Factory kFactories[] = {
    {templates::kStartup, make<COptSysStartupDlg>},
    {294, make<COptSysMemoryDlg>},
    {305, make<COptSysDeviceDlg>},
    {templates::kSystemPaths, make<COptSysPathsDlg>},
    {templates::kShading, make<COptDispShadingDlg>},
    {templates::kPalette, make<COptColorPaletteDlg>},
    {templates::kColorEntities, make<COptColorEntitiesDlg>},
    {299, make<COptDispToolpathDlg>},
    {4201, make<COptFilesPrintDlg>},
    {306, make<COptFilesPlotDlg>},
    {298, make<COptFilesSendtoDlg>},
    {303, make<COptFilesPathsDlg>},
    {133, makeTolerancesPage},
    {309, make<COptDispSysDlg>},
    {258, makeSnapGrid},
    {166, makeChamferPage},
    {301, makeSurfFilletPage},
    {300, make<COptCrtSurfacesDlg>},
    {343, make<COptFileReadDlg>},
    {templates::kSolidworks, makeSolidworksPage},
    {4196, make<COptFileReadIgsDlg>},
    {302, make<COptCrtSurfGridDlg>},
    {templates::kVerification, make<COptMwVerifyDlg>},
    {templates::kVerifyToolDisplay, make<COptMwVerifyToolDlg>},
    {templates::kVerifyStockFixture, make<COptMwVerifyStockDlg>},
    {322, make<COptNCDefOperMgrDlg>},
    {321, make<COptNCDefWoffsetDlg>},
};

}  // namespace

// Spans over static arrays, so they stay valid for the life of the library.
std::span<const TreeNode> wholeTree() { return kWhole; }
std::span<const TreeNode> verificationTree() { return kVerification; }

std::unique_ptr<OptionPage> makePage(unsigned templateId) {
  for (const Factory& f : kFactories)
    if (f.templateId == templateId) return f.make();
  // Ids that neither table knows get an EmptyPage rather than null, so each tree node with an id
  // has a page to show.
  if (auto nc = makeNcPage(templateId)) return nc;
  return std::make_unique<EmptyPage>();
}

}  // namespace kvaux::options
