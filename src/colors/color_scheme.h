#pragma once
// One colour scheme of the store, and the names that identify schemes in
// COLORS.INI and in the scheme list.
#include <kvaux/records.h>

#include <cstdint>
#include <string>
#include <string_view>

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

// Packed as SchemePalette holds colours: red in the low byte.
constexpr uint32_t packColor(int red, int green, int blue) {
  return uint32_t(red & 0xFF) | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF) << 16;
}
constexpr int redOf(uint32_t c) { return int(c & 0xFF); }
constexpr int greenOf(uint32_t c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(uint32_t c) { return int((c >> 16) & 0xFF); }

}  // namespace kvaux
