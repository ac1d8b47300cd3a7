#pragma once
// COLORS.INI as data: the schemes in file order under their section names,
// the "DefaultSettings" values and the two colour maps. Reading fills in the
// defaults of missing or malformed values; writing produces the whole file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "colors/color_scheme.h"

namespace kvaux::profile {
class IniDocument;
}

namespace kvaux {

struct ColorFile {
  // Built-in schemes, then user schemes by number; sections[i] is the
  // section of schemes[i]. Kept apart so a load hands the schemes over
  // without copying them again.
  std::vector<StoredScheme> schemes;
  std::vector<std::string> sections;
  std::string currentKey = "DefaultScheme";
  std::string defaultKey = "DefaultScheme";
  bool surfaceArrowSameAsElement = false;
  int32_t useCurColorForToolpath = 0;
  std::array<int, 16> map16To64{};
  std::array<int, KVAUX_PALETTE_FILE_COLORS> map64To16{};
};

// A scheme as a section without any keys reads: black colours and the
// default entity colours.
SchemePalette defaultSchemePalette();

ColorFile readColorFile(const profile::IniDocument& doc);
// The file's text, header first. "NumCustomScheme" counts the schemes whose
// key is the user-scheme key; sections whose name starts with it get "Name".
std::string colorFileText(const ColorFile& file);

}  // namespace kvaux
