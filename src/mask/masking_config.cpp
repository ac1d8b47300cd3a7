/*
 * Picks the masking configuration file. The folder named in the core INI decides between the core
 * file itself and KELVANE.ini in that folder, and the choice for the host's core file is cached
 * for the process.
 */
#include "mask/masking_config.h"

#include <algorithm>

#include "platform/paths.h"
#include "platform/profile.h"

namespace kvaux::mask {
namespace {

bool equalNoCase(std::string_view a, std::string_view b) {
  // Only ASCII letters are folded, so other bytes must match exactly.
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::string maskingConfigFileFor(std::string_view coreFile) {
  const std::string core(coreFile);
  // The core path is the default, so a missing key makes folder equal core.
  const std::string folder = paths::normalize(profile::readString(core, "DefaultPath", "KelvaneIniPath", core));
  if (equalNoCase(folder, core)) return core;
  return paths::resolveCase(paths::join(folder, "KELVANE.ini"));
}

const std::string& maskingConfigFile() {
  static const std::string file =
      maskingConfigFileFor(paths::resolveCase(paths::executableFolder() + "KELVANECore.INI"));
  return file;
}

}  // namespace kvaux::mask
