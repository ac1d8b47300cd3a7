// Writers killed at random points of their writes, a thousand times per
// kind of file: afterwards every file parses and holds the value before or
// after a write, never less, and no temporary file stays behind.
#include "child_process.h"
#include "colors/color_file.h"
#include "hotkeys/scheme_file.h"
#include "platform/ini_document.h"
#include "platform/profile.h"
#include "platform/profile_file.h"
#include "../platform/temp_folder.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>

namespace kvaux::profile {
namespace {

using test::ChildProcess;
using test::TempFolder;

constexpr int kKills = 1000;
constexpr int kSteadyKeys = 30;
constexpr int kHotkeys = 20;

struct Writer {
  const char* name;
  const char* file;
  // Writes the file with generation `g`; false when the write failed.
  std::function<bool(const std::string&, int)> write;
  // The generation the file holds; nothing when it is not whole.
  std::function<std::optional<int>(const std::string&)> generation;
  bool monotonic;  // the generation read back is `g` itself, not a digest
};

bool writeSettings(const std::string& path, int g) {
  Batch batch;
  for (int n = 0; n < kSteadyKeys; ++n) writeString(path, "Steady", ("S" + std::to_string(n)).c_str(), "1");
  writeString(path, "Settings", "Generation", std::to_string(g).c_str());
  return batch.end();
}

std::optional<int> settingsGeneration(const std::string& path) {
  for (int n = 0; n < kSteadyKeys; ++n)
    if (readString(path, "Steady", "S" + std::to_string(n)) != "1") return std::nullopt;
  const std::string g = readString(path, "Settings", "Generation");
  if (g.empty()) return std::nullopt;
  return std::stoi(g);
}

// Every command bound to the same key, F1 to F12 by generation.
bool writeHotkeys(const std::string& path, int g) {
  HotkeyTable table;
  for (uint32_t command = 0; command < kHotkeys; ++command)
    table.push_back(makeHotkeyEntry("F" + std::to_string(1 + g % 12), command));
  return writeHotkeyScheme(path, "KELVANE", table);
}

std::optional<int> hotkeysGeneration(const std::string& path) {
  HotkeyTable table = readHotkeyScheme(path, "KELVANE");
  if (table.size() != kHotkeys) return std::nullopt;
  for (const HotkeyEntry& e : table)
    if (e.keyText != table.front().keyText) return std::nullopt;
  return std::stoi(table.front().keyText.substr(1)) - 1;
}

// One scheme whose every palette colour is the generation.
bool writeColors(const std::string& path, int g) {
  ColorFile file;
  ColorScheme scheme{"DefaultScheme", "Default", defaultSchemePalette()};
  for (uint32_t& c : scheme.palette.colors) c = static_cast<uint32_t>(g);
  file.schemes.push_back(scheme);
  file.sections.push_back("DefaultScheme");
  return replaceFile(path, colorFileText(file)).has_value();
}

std::optional<int> colorsGeneration(const std::string& path) {
  LoadedFile loaded = loadFile(path);
  if (loaded.status != LoadStatus::Loaded) return std::nullopt;
  ColorFile file = readColorFile(IniDocument::parse(loaded.content));
  if (file.schemes.empty()) return std::nullopt;
  const StoredScheme& scheme = file.schemes.front();
  for (int i = 0; i < KVAUX_PALETTE_FILE_COLORS; ++i)
    if (scheme.color(i) != scheme.color(0)) return std::nullopt;
  return static_cast<int>(scheme.color(0));
}

int leftoverTemps(const std::filesystem::path& folder) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    n += entry.path().filename().string().find(".kvaux-tmp-") != std::string::npos;
  return n;
}

// How long the first write of a new writer process takes. It is longer than
// a write of a process that has written before (the write touches pages the
// fork shares, which are copied then), several times longer under the
// sanitizers; zero when the write failed.
std::chrono::microseconds firstWriteOfNewProcess(const Writer& writer, const std::string& file, int g) {
  int times[2];
  if (::pipe(times) != 0) return {};
  ChildProcess child([&] {
    const auto started = std::chrono::steady_clock::now();
    if (!writer.write(file, g)) return 1;
    const long micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    return ::write(times[1], &micros, sizeof micros) == sizeof micros ? 0 : 1;
  });
  long micros = 0;
  const bool measured = child.wait() == 0 && ::read(times[0], &micros, sizeof micros) == sizeof micros;
  ::close(times[0]);
  ::close(times[1]);
  return std::chrono::microseconds(measured ? micros : 0);
}

TEST(KilledWriters, LeaveWholeFilesAndNoTemporaries) {
  const Writer writers[] = {
      {"settings keys", "KELVANE.INI", writeSettings, settingsGeneration, true},
      {"hotkey scheme", "HOTKEYS.INI", writeHotkeys, hotkeysGeneration, false},
      {"colour schemes", "COLORS.INI", writeColors, colorsGeneration, true},
  };
  std::mt19937 random(20);
  for (const Writer& writer : writers) {
    TempFolder folder(test::memoryFolder());
    const std::string file = folder.file(writer.file);
    ASSERT_TRUE(writer.write(file, 0));
    // Kill points spread over about two first writes of a killed writer.
    constexpr int kProbes = 5;
    std::chrono::microseconds firstWrites{0};
    for (int g = 1; g <= kProbes; ++g) firstWrites += firstWriteOfNewProcess(writer, file, g);
    ASSERT_GT(firstWrites.count(), 0) << writer.name;
    std::uniform_int_distribution<long> delay(0, 2 * firstWrites.count() / kProbes);

    int last = kProbes, corrupt = 0, wentBack = 0, writesSeen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
      ChildProcess child([&] {
        for (int g = last + 1;; ++g)
          if (!writer.write(file, g)) return 1;
      });
      ASSERT_TRUE(child.started());
      std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
      child.kill();
      std::optional<int> g = writer.generation(file);
      if (!g) {
        ++corrupt;
        continue;
      }
      if (writer.monotonic) {
        wentBack += *g < last;
        writesSeen += *g > last;
        last = std::max(last, *g);
      }
    }
    EXPECT_EQ(corrupt, 0) << writer.name;
    EXPECT_EQ(wentBack, 0) << writer.name;
    if (writer.monotonic) EXPECT_GT(writesSeen, 0) << writer.name << ": no write finished before a kill";
    // One more write, which clears what the killed writers left.
    const std::optional<int> now = writer.generation(file);
    ASSERT_TRUE(now) << writer.name;
    EXPECT_TRUE(writer.write(file, *now + 1)) << writer.name;
    EXPECT_EQ(leftoverTemps(folder.path()), 0) << writer.name;
  }
}

}  // namespace
}  // namespace kvaux::profile
