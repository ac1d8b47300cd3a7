/*
 * Loads and saves toolbar layouts in a per-user INI file. loadLayout and saveLayout both resolve
 * the file path first and reject names the file could not hold back. A load then reads the value
 * through the shared profile cache and parses it. A save creates the folder, formats the layout
 * and writes that value.
 */
#include "toolbars/layout_store.h"

#include <string_view>

#include "platform/ini_document.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/profile_cache.h"

namespace kvaux::toolbars {
namespace {

// Only spaces and tabs count as blanks; an empty string has no blank end.
bool hasBlankEnd(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return !s.empty() && (blank(s.front()) || blank(s.back()));
}

}  // namespace

std::string layoutFilePath() {
  const std::string folder = paths::userConfigFolder();
  // With no user folder the path is empty, so loads give nothing and saves fail.
  return folder.empty() ? std::string() : paths::join(folder, "Toolbars.ini");
}

bool isStorableName(const char* section, const char* key) {
  if (!section || !key) return false;
  const std::string_view s(section), k(key);
  if (s.empty() || s.find_first_of("\r\n]") != std::string_view::npos || hasBlankEnd(s)) return false;
  return !k.empty() && k.find_first_of("\r\n=") == std::string_view::npos && k.front() != ';' &&
         k.front() != '[' && !hasBlankEnd(k);
}

std::optional<Layout> loadLayout(const char* section, const char* key) {
  const std::string file = layoutFilePath();
  if (file.empty() || !isStorableName(section, key)) return std::nullopt;
  return profile::ProfileCache::instance().read(file, [&](const profile::IniDocument& doc) -> std::optional<Layout> {
    const auto value = doc.find(section, key);
    if (!value) return std::nullopt;
    // The stored value may be quoted, so it is unquoted first. A value that parses to no items
    // still gives an empty layout rather than nothing.
    return parseLayout(profile::unquote(*value));
  });
}

bool saveLayout(const char* section, const char* key, const Layout& layout) {
  const std::string file = layoutFilePath();
  if (file.empty() || !isStorableName(section, key)) return false;
  // The folder is made before writing; if that fails, the save stops without touching the file.
  if (!paths::createPrivateFolder(paths::userConfigFolder())) return false;
  const std::string value = formatLayout(layout);
  return profile::writeString(file, section, key, value.c_str());
}

}  // namespace kvaux::toolbars
