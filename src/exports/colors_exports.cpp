// Colour schemes: the host loads them into its palette buffer at start-up,
// reads the toolpath colour flag, and switches the from-file scheme.
#include <kvaux/kvaux.h>

#include "colors/color_store.h"
#include "frame/call_frame.h"
#include "platform/paths.h"

namespace {

constexpr std::string_view kColorFileName = "COLORS.INI";

// Joins the folder with COLORS.INI, matches the file name's case on disk, and loads the store into
// the host's palette; it returns 1 once load returns.
int loadColors(const std::string& folder, SchemePalette* palette) {
  kvaux::colorStore().load(kvaux::paths::resolveCase(kvaux::paths::join(folder, kColorFileName)), palette);
  return 1;
}

}  // namespace

extern "C" {

KVAUX_API int KVAux_ColorsInit(SchemePalette* palette) {
  return kvaux::exported([&] {
    // A null palette gives 0 without loading anything.
    if (!palette) return 0;
    return loadColors(kvaux::paths::executableFolder(), palette);
  });
}

KVAUX_API int KVAux_ColorsInitFromPath(const char* folder, SchemePalette* palette) {
  return kvaux::exported([&] {
    if (!folder || !palette) return 0;
    // The host's folder is normalized before COLORS.INI is joined to it.
    return loadColors(kvaux::paths::normalize(folder), palette);
  });
}

KVAUX_API int KVAux_ColorsFinal(void) {
  return 1;
}

KVAUX_API int32_t KVAux_GetUseCurClrForToolpath(void) {
  return kvaux::exported([] { return kvaux::colorStore().useCurColorForToolpath(); });
}

KVAUX_API int KVAux_ChangeVeriStockColorFromScheme(int32_t index) {
  return kvaux::exported([&] {
    // Only the store's working scheme is changed; the saved schemes and the file stay as they are.
    kvaux::colorStore().workingScheme().palette.entityColors[SchemeEntity_VerificationStock] = index;
    return 1;
  });
}

KVAUX_API void KVAux_vSetFromFileScheme(uint8_t on) {
  // Any nonzero byte turns the from-file scheme on.
  kvaux::exportedVoid([&] { kvaux::colorStore().setFromFileScheme(on != 0); });
}

}  // extern "C"
