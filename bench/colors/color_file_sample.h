/*
 * Builds a colour file of the built-in schemes plus kUserSchemes user schemes, each coloured from
 * a running seed, and writes its text as COLORS.INI into a new temporary folder.
 */
#pragma once
// The benchmarks' COLORS.INI: the five built-in schemes and twenty user
// schemes, each with colours and entity indices of its own.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "colors/color_file.h"

namespace kvaux::bench {

inline constexpr int kUserSchemes = 20;

inline kvaux::ColorFile sampleFile() {
  kvaux::ColorFile file;
  int seed = 0;
  auto add = [&](std::string section, std::string key, std::string name) {
    kvaux::ColorScheme s{std::move(key), std::move(name), kvaux::defaultSchemePalette(), 0};
    for (int i = 0; i < KVAUX_PALETTE_FILE_COLORS; ++i)
      s.palette.colors[i] = kvaux::packColor((seed * 11 + i) % 256, (seed * 37 + 3 * i) % 256, (seed * 53 + 7 * i) % 256);
    for (int k = 0; k < KVAUX_PALETTE_ENTITY_COLORS; ++k) s.palette.entityColors[k] = (seed + k) % 64;
    ++seed;
    // Sections and schemes grow in step, so section n belongs to scheme n.
    file.sections.push_back(std::move(section));
    file.schemes.push_back(std::move(s));
  };
  for (std::string_view key : kvaux::kBuiltInSchemeKeys) add(std::string(key), std::string(key), {});
  for (int n = 1; n <= kUserSchemes; ++n)
    add("CustomScheme" + std::to_string(n), "CustomScheme", "User scheme " + std::to_string(n));
  // This matches the section, not the key, of the seventh user scheme.
  file.currentKey = "CustomScheme7";
  for (int i = 0; i < 16; ++i) file.map16To64[i] = i * 4;
  // This inverts the line above on multiples of four: 12 maps to 3 and back to 12, and 13 also
  // maps to 3.
  for (int i = 0; i < KVAUX_PALETTE_FILE_COLORS; ++i) file.map64To16[i] = i / 4;
  return file;
}

// A fresh folder holding the sample as COLORS.INI.
inline std::filesystem::path sampleFolder() {
  // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "kvaux-bench-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  std::ofstream(folder / "COLORS.INI", std::ios::binary) << kvaux::colorFileText(sampleFile());
  return folder;
}

}  // namespace kvaux::bench
