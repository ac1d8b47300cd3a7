/*
 * Gives KeyTable its untyped key input and output. It finds each key's file, reads and writes key
 * texts grouped by file, and scans and formats numbers with C formats. readTexts and writeTexts
 * make one readKeys or writeKeys call per file. A key that is missing, or whose file has no path,
 * reads as its default with trailing blanks trimmed. The unit helpers supply the current and
 * Defaults-file units that KeyTable uses to choose names and defaults and to scale lengths.
 */
#include "options/key_table.h"

#include <utilkit/app_ui.h>

#include <cstdio>

#include "frame/app.h"
#include "frame/settings.h"
#include "options/settings_io.h"
#include "platform/c_format.h"

namespace kvaux::options::detail {
namespace {

std::string fileOf(KeyFile file, Source source) {
  const settings::State& s = settings::state();
  // The NC defaults and host files ignore the source, so a reset reads them from the same files as
  // a normal read.
  if (file == KeyFile::NcDefaults) return s.ncDefaultsFile;
  if (file == KeyFile::Host) return util::IAppUI::GetInstance()->GetSettingsFilePath();
  return source == Source::Defaults ? s.defaultsFile : s.settingsFile;
}

std::string trimmedDefault(const char* def) {
  std::string d = def ? def : "";
  // Only trailing blanks are trimmed. An all-blank or empty default gives npos + 1 = 0 and becomes
  // empty, and "0.5   " becomes "0.5".
  d.erase(d.find_last_not_of(' ') + 1);
  return d;
}

}  // namespace

std::vector<std::string> readTexts(const std::vector<KeyIo>& keys, Source source) {
  std::vector<std::string> texts(keys.size());
  for (KeyFile file : {KeyFile::Settings, KeyFile::NcDefaults, KeyFile::Host}) {
    std::vector<KeyQuery> queries;
    std::vector<size_t> at;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i].file != file) continue;
      queries.push_back({keys[i].section, keys[i].name, std::nullopt});
      at.push_back(i);
    }
    if (queries.empty()) continue;
    // A file the host has not named yet gives the defaults.
    if (const std::string path = fileOf(file, source); !path.empty()) readKeys(path, queries);
    for (size_t q = 0; q < queries.size(); ++q)
      texts[at[q]] = queries[q].value ? *queries[q].value : trimmedDefault(keys[at[q]].def);
  }
  return texts;
}

void writeTexts(const std::vector<KeyIo>& keys, const std::vector<std::string>& texts) {
  for (KeyFile file : {KeyFile::Settings, KeyFile::NcDefaults, KeyFile::Host}) {
    std::vector<KeyWrite> writes;
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i].file == file) writes.push_back({keys[i].section, keys[i].name, texts[i]});
    const std::string path = fileOf(file, Source::Settings);
    // A file is skipped when none of its keys are written or it has no path yet.
    if (!writes.empty() && !path.empty()) writeKeys(path, writes);
  }
}

int scanInts(const std::string& text, int count, int* out) {
  // Any count other than 1 scans a pair.
  return count == 1 ? platform::scanC(text.c_str(), "%d", out) : platform::scanC(text.c_str(), "%d %d", out, out + 1);
}

int scanReals(const std::string& text, int count, double* out) {
  return count == 1 ? platform::scanC(text.c_str(), "%lf", out)
                    : platform::scanC(text.c_str(), "%lf %lf", out, out + 1);
}

int scanIntList(const std::string& text, int count, int* out) {
  int scanned = 0;
  for (const char* at = text.c_str(); scanned < count; ++scanned) {
    int consumed = 0;
    // %n gives the characters consumed, so the next scan starts after this number. For example, "3
    // 4 x" with count 4 fills two entries, returns 2, and leaves the rest of `out` as it was.
    if (platform::scanC(at, "%d%n", out + scanned, &consumed) != 1) break;
    at += consumed;
  }
  return scanned;
}

std::string formatIntList(const int* values, int count) {
  std::string text;
  // For example, {1, 2, 3} becomes "1 2 3".
  for (int i = 0; i < count; ++i) text += (i ? " " : "") + std::to_string(values[i]);
  return text;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string formatInts(const char* format, int count, const int* v) {
  return count == 1 ? platform::formatC(format, v[0]) : platform::formatC(format, v[0], v[1]);
}

std::string formatReals(const char* format, int count, const double* v) {
  return count == 1 ? platform::formatC(format, v[0]) : platform::formatC(format, v[0], v[1]);
}
#pragma GCC diagnostic pop

int currentUnits() { return theApp().units; }
int defaultsUnits() { return settings::state().defaultsUnits; }
double defaultsUnitFactor() { return settings::state().defaultsUnitFactor; }

}  // namespace kvaux::options::detail
