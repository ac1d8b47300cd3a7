#pragma once
// One colour scheme of the store, and the names that identify schemes in
// COLORS.INI and in the scheme list.
#include <kvaux/records.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvaux {

// Section names of the built-in schemes, in the order they are read.
inline constexpr std::string_view kBuiltInSchemeKeys[] = {
    "DefaultScheme", "WhiteBackgroundScheme", "GrayBackgroundScheme", "BlueBackgroundScheme",
    "BlackBackgroundScheme"};
inline constexpr std::string_view kBuiltInSchemeNames[] = {
    "Default Scheme", "White Background Scheme", "Gray Background Scheme", "Blue Background Scheme",
    "Black Background Scheme"};
// Every user scheme has this key; its section is this followed by its number.
inline constexpr std::string_view kCustomSchemeKey = "CustomScheme";
// The temporary scheme made from an opened file's colours; never saved.
inline constexpr std::string_view kFromFileSchemeKey = "DunmarshFromFileScheme";
inline constexpr std::string_view kFromFileSchemeName = "From File Scheme";
inline constexpr std::string_view kUntitledSchemeName = "<Untitled>";

struct ColorScheme {
  std::string key;   // section name of a built-in scheme, or one of the keys above
  std::string name;  // display name
  SchemePalette palette{};
  int32_t extra = 0;  // carried along with the scheme, never stored in the file
};

// A scheme as COLORS.INI and the store hold it. The file has 64 of a
// palette's 2,048 colours and the rest are black; only a scheme made from an
// opened file's colours has more. So the colours are kept up to the last one
// that is not black, and the schemes of a file take a few kilobytes instead
// of 8 KB each (whose first-touched pages made the host's start-up slow).
struct StoredScheme {
  std::string key;
  std::string name;
  std::vector<uint32_t> colors;  // the palette's colours up to the last one not black
  int32_t maxColors = 0;
  std::array<int32_t, KVAUX_PALETTE_ENTITY_COLORS> entityColors{};
  int32_t extra = 0;

  StoredScheme() = default;
  // Implicit, as it keeps all of the scheme.
  StoredScheme(const ColorScheme& scheme);

  uint32_t color(std::size_t index) const { return index < colors.size() ? colors[index] : 0; }
  ColorScheme expanded() const;
};

// Packed as SchemePalette holds colours: red in the low byte.
constexpr uint32_t packColor(int red, int green, int blue) {
  return uint32_t(red & 0xFF) | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF) << 16;
}
constexpr int redOf(uint32_t c) { return int(c & 0xFF); }
constexpr int greenOf(uint32_t c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(uint32_t c) { return int((c >> 16) & 0xFF); }

}  // namespace kvaux
