/*
 * Maps host toolbar bitmap ids to image-name resource ids and texts, derived from two fixed pair
 * lists. derived() builds the small table and then the large one into a single Tables value, which
 * tables() keeps as a function-local static. rebuildImageTables assigns a fresh derivation over
 * that static. Every lookup and every rebuild holds gMutex, so no reader sees a half-replaced
 * table, and texts leave as copies. imageNameFromResource works on its argument alone and touches
 * no shared state.
 */
#include "toolbars/image_names.h"

#include <mutex>
#include <unordered_map>

namespace kvaux::toolbars {
namespace {

// Both ranges feed one text map. The large list must name fewer than 80 images (781 - 701), or its
// numbers would reach the small ones and, being derived later, overwrite their texts.
constexpr int kFirstLargeResource = 701;
constexpr int kFirstSmallResource = 781;

struct Tables {
  // An entry of 0 marks a host id that has no image.
  std::unordered_map<int, int> small, large;  // host id to resource id
  std::unordered_map<int, std::string> texts;   // resource id to text
};

// Resource ids go to the named pairs in table order.
void derive(const std::vector<ImagePair>& pairs, int firstResource, std::unordered_map<int, int>& table,
            std::unordered_map<int, std::string>& texts) {
  // The number advances only for named pairs; a null name maps its host id to 0 and does not use a
  // number. For example, the small list's first pair, 368, gets 781 and the next, 650, gets 782.
  int resource = firstResource;
  for (const ImagePair& pair : pairs) {
    if (!pair.name) {
      table[pair.hostId] = 0;
      continue;
    }
    // "ANLY_GEO" becomes "\"ANLY_GEO*\"", the form that imageNameFromResource cuts back to the
    // bare name.
    texts[resource] = std::string("\"") + pair.name + "*\"";
    // A repeated host id overwrites the earlier mapping, but the earlier pair's number and text
    // stay used.
    table[pair.hostId] = resource++;
  }
}

// Returns a complete new Tables by value, so a rebuild can swap it in with a single assignment.
Tables derived() {
  Tables t;
  derive(smallImagePairs(), kFirstSmallResource, t.small, t.texts);
  derive(largeImagePairs(), kFirstLargeResource, t.large, t.texts);
  return t;
}

// Guards the static in tables() for every lookup and rebuild; the static's first construction is
// already made thread-safe by the language.
std::mutex gMutex;
Tables& tables() {
  static Tables t = derived();
  return t;
}

}  // namespace

// Built on the first call and shared after that. Order decides the resource numbers, so inserting
// a pair shifts every later number.
const std::vector<ImagePair>& smallImagePairs() {
  static const std::vector<ImagePair> pairs{
    {368, "ANLY_GEO"},
    {650, "AUTO_CHAIN"},
    {117, "CREATE_C"},
    {118, "CREATE_LA"},
    {115, "CREATE_L"},
    {119, "CREATE_P"},
    {238, "CR_SURF"},
    {327, "EDIT_SURF"},
    {491, "EDIT_TAN"},
    {386, "EDIT_TRIM_BREAK"},
    {107, "GLOBAL_MENU"},
    {110, "MAIN_TBAR"},
    {681, "NC_2AXIS_NEW"},
    {679, "ToolpathToolbar"},
    {659, "VERIFY"},
    {603, "PLUGIN"},
    {111, "POI_SE"},
    {652, "SURFACE_ASSOC"},
    {273, "SURF_PRIM"},
    {271, "SURF_PT"},
    {294, "SURF_TRIM"},
    {457, "SURF_XSECTION"},
    {601, "EXIT"},
    {334, "CHAIN_EN"},
    {177, "SELECT"},
    {188, "BMP00002"},
    {309, "BMP00004"},
    {311, "BMP00006"},
    {207, "CREATE_S - small"},
    {223, "BMP00008 - small"},
    {337, "BMP00009 - small"},
    {288, "CR_VEC"},
    {313, "CR_TEXT"},
    {338, "EDIT_SPL"},
    {348, "ED_SPL_NODES"},
    {358, "MOD_DEL"},
    {359, "DISP_SHADE"},
    {381, "DRILL_PTS"},
    {385, "DONE"},
    {406, "CHAIN_BOUND"},
    {419, "EDIT_TEXT"},
    {430, "EDIT_UNTRIM"},
    {435, "CHAIN_SEL"},
    {458, "CR_VIEW"},
    {467, "EDIT_POLY"},
    {479, "EDIT_XFORM"},
    {484, "FILE_WRITE"},
    {489, "PLOT"},
    {501, "EDIT_NC"},
    {514, "EDIT_NC_INS"},
    {516, "EDIT_NC_INS5"},
    {523, "EDIT_NC_MODE"},
    {531, "EDIT_NC_DEL"},
    {116, "CREATE_A"},
    {139, "PREV_NEXT"},
    {109, "COLORS"},
    {594, "DISPLAY"},
    {623, "NC_2AXIS"},
    {625, "NC_3AXIS"},
    {628, "NC_5AXIS"},
    {683, "NC_3AXIS_L_NEW"},
    {630, "NC_LATHE"},
    {632, "NC_EDM"},
    {635, "EDIT_XFORM_MAIN"},
    {641, "SLICE_PREVIEW"},
    {661, nullptr},
    {663, nullptr},
    {421, "EDIT_TRIM_SURF"},
    {685, "VERIFY64"},
  };
  return pairs;
}

// Same role for the large images, numbered from 701.
const std::vector<ImagePair>& largeImagePairs() {
  static const std::vector<ImagePair> pairs{
    {377, "ANLY_GEO_L"},
    {651, "AUTO_CHAIN_L"},
    {549, "CR_CIRCLE_L"},
    {573, "CR_LINE_ANG_L"},
    {559, "CR_LINE_L"},
    {574, "CR_PTS_L"},
    {239, "CR_SURF_L"},
    {326, "EDIT_SURF_L"},
    {490, "EDIT_TAN_L"},
    {387, "EDIT_TRIM_BREAK_L"},
    {228, "GLOBAL_MENU_L"},
    {584, "MAIN_TBAR_L"},
    {682, "NC_2AXIS_L_NEW"},
    {680, "ToolpathToolbar_L"},
    {660, "VERIFY_L"},
    {604, "PLUGIN_L"},
    {268, "POI_SE_L"},
    {653, "SURFACE_ASSOC_L"},
    {281, "SURF_PRIM_L"},
    {272, "SURF_PT_L"},
    {293, "SURF_TRIM_L"},
    {456, "SURF_XSECTION_L"},
    {602, "EXIT_L"},
    {305, "CHAIN_EL"},
    {179, "SELECT_L"},
    {307, "BMP00001"},
    {308, "BMP00003"},
    {310, "BMP00005"},
    {206, "CREATE_S_L"},
    {335, "BMP00009"},
    {336, "BMP00008"},
    {287, "CR_VEC_L"},
    {312, "CR_TEXT_L"},
    {333, "EDIT_SPL_L"},
    {347, "ED_SPL_NODES_L"},
    {349, "MOD_DEL_L"},
    {367, "DISP_SHADE_L"},
    {382, "DRILL_PTS_L"},
    {383, "DONE_L"},
    {407, "CHAIN_BOUND_L"},
    {420, "EDIT_TEXT_L"},
    {431, "EDIT_UNTRIM_L"},
    {434, "CHAIN_SEL_L"},
    {459, "CR_VIEW_L"},
    {468, "EDIT_POLY_L"},
    {478, "EDIT_XFORM_L"},
    {483, "FILE_WRITE_L"},
    {488, "PLOT_L"},
    {500, "EDIT_NC_L"},
    {515, "EDIT_NC_INS_L"},
    {517, "EDIT_NC_INS5_L"},
    {522, "EDIT_NC_MODE_L"},
    {530, "EDIT_NC_DEL_L"},
    {534, "CR_ARC_L"},
    {581, "PREV_NEXT_L"},
    {593, "COLORS_L"},
    {595, "DISPLAY_L"},
    {624, "NC_2AXIS_L"},
    {626, "NC_3AXIS_L"},
    {627, "NC_5AXIS_L"},
    {684, "NC_3AXIS_L_NEW"},
    {629, "NC_LATHE_L"},
    {631, "NC_EDM_L"},
    {639, "EDIT_XFORM_MAIN_L"},
    {640, "SLICE_PREVIEW_L"},
    {662, "Verify_Disabled_Large"},
    {664, "Verify_Trans_Large"},
    {658, "EDIT_TRIM_SURF_L"},
    {686, "VERIFY64_L"},
  };
  return pairs;
}

void rebuildImageTables() {
  std::lock_guard lock(gMutex);
  // Derivation runs under the lock, so concurrent lookups wait and then see only the new tables.
  tables() = derived();
}

int imageResourceFor(int hostId, bool small) {
  std::lock_guard lock(gMutex);
  // The reference is valid only while the lock is held, because a rebuild assigns over this same
  // object.
  const auto& table = small ? tables().small : tables().large;
  const auto it = table.find(hostId);
  // Unknown ids and ids paired with a null name both give 0.
  return it == table.end() ? 0 : it->second;
}

std::string imageResourceText(int resourceId) {
  std::lock_guard lock(gMutex);
  const auto it = tables().texts.find(resourceId);
  // The text is copied out under the lock, so a later rebuild cannot change the caller's string.
  return it == tables().texts.end() ? std::string() : it->second;
}

// Trace: "\"ANLY_GEO*\"" loses its leading quote, is cut at the closing quote to "ANLY_GEO*", then
// cut at "*" to "ANLY_GEO". Text without quotes or "*" comes back whole, and empty text gives
// empty.
std::string imageNameFromResource(std::string_view text) {
  if (!text.empty() && text.front() == '"') text.remove_prefix(1);
  text = text.substr(0, text.find('"'));
  return std::string(text.substr(0, text.find('*')));
}

}  // namespace kvaux::toolbars
