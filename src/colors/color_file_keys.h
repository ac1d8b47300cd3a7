/*
 * Every entity colour that readScheme reads and defaultSchemePalette fills comes from this one
 * table, each key going to its slot with its fallback, so a slot's default is kept only here.
 * colorKeyNames() supplies the per-colour keys, and the reader also uses them as the keys of the
 * two colour-map sections. The array's length is fixed at SchemeEntity_Count - 1, so listing more
 * entries than that fails to compile.
 */
#pragma once
// The keys of a scheme section: "Color0" to "Color63" and, in the order they
// are written, the entity keys with the slot each fills and its default.
#include <kvaux/records.h>

#include <array>
#include <string>
#include <string_view>

namespace kvaux {

// One stored entity key: the key text within a scheme section, the entityColors slot it fills, and
// the palette index used when the key is missing or not a 32-bit number.
struct EntityKey {
  // A view of a string literal, so it stays valid for the whole program.
  std::string_view name;
  SchemeEntityColor slot;
  // For example, a section without "RapidMove" gives that slot 8. A section without "GradientTop"
  // gives that slot 0.
  int fallback;
};

// Every entity slot but the reserved one is stored.
inline constexpr std::array<EntityKey, SchemeEntity_Count - 1> kEntityKeys = {{
    {"GradientTop", SchemeEntity_GradientTop, 0},
    {"GradientBottom", SchemeEntity_GradientBottom, 0},
    {"Blip", SchemeEntity_Blip, 0},
    {"SurfaceArrow", SchemeEntity_SurfaceArrow, 0},
    {"RubberBandBox", SchemeEntity_RubberBandBox, 0},
    {"ViewAxisText", SchemeEntity_ViewAxisText, 0},
    {"CrossHairCursor", SchemeEntity_CrossHairCursor, 0},
    {"LeadMoveWarn", SchemeEntity_LeadMoveWarn, 0},
    {"LeadMoveError", SchemeEntity_LeadMoveError, 0},
    {"SlicePreviewPart", SchemeEntity_SlicePreviewPart, 59},
    {"SlicePreviewSlice", SchemeEntity_SlicePreviewSlice, 62},
    {"DrawColor", SchemeEntity_DrawColor, 0},
    {"ToolColor", SchemeEntity_ToolColor, 0},
    {"RapidMove", SchemeEntity_RapidMove, 8},
    {"FeedMove", SchemeEntity_FeedMove, 58},
    {"VerificationShank", SchemeEntity_VerificationShank, 0},
    {"VerificationCrash", SchemeEntity_VerificationCrash, 0},
    {"VerificationStock", SchemeEntity_VerificationStock, 0},
    {"VerificationFixture", SchemeEntity_VerificationFixture, 0},
    {"VerificationHolder", SchemeEntity_VerificationHolder, 0},
    {"VerificationTool", SchemeEntity_VerificationTool, 0},
    {"SurfaceHighlight", SchemeEntity_SurfaceHighlight, 0},
    {"ChainHighlight", SchemeEntity_ChainHighlight, 0},
    {"SketchGrid", SchemeEntity_SketchGrid, 0},
    {"AlternateSurfaceHighlight", SchemeEntity_AlternateSurfaceHighlight, 0},
    {"AlternateChainHighlight", SchemeEntity_AlternateChainHighlight, 0},
    {"MaterialHighlight", SchemeEntity_MaterialHighlight, 0},
    {"AlternateMaterialHighlight", SchemeEntity_AlternateMaterialHighlight, 0},
    {"BoundaryCheckSurface", SchemeEntity_BoundaryCheckSurface, 0},
    {"BoundaryCheckSurface2", SchemeEntity_BoundaryCheckSurface2, 47},
    {"BoundaryCheckSurface3", SchemeEntity_BoundaryCheckSurface3, 48},
    {"BoundaryCheckSurface4", SchemeEntity_BoundaryCheckSurface4, 49},
    {"AltBoundaryCheckSurface", SchemeEntity_AltBoundaryCheckSurface, 8},
    {"EdmStartPoint", SchemeEntity_EdmStartPoint, 8},
    {"EdmThreadPoint", SchemeEntity_EdmThreadPoint, 18},
}};

// Taken for "MaxColors" when the key is missing or unreadable, and always used by
// defaultSchemePalette; it matches the 64 "ColorN" keys.
inline constexpr int kDefaultMaxColors = 64;

// "Color0" ... "Color63", built once.
const std::array<std::string, KVAUX_PALETTE_FILE_COLORS>& colorKeyNames();

}  // namespace kvaux
