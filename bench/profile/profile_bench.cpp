// Reading 300 keys from a 2,000-key settings file (20 sections of 100 keys),
// as an options dialog does when it opens, through the cached profile
// functions, a parse-per-call baseline and QSettings.
#include "naive_profile.h"
#include "platform/profile.h"

#include <QSettings>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvaux::profile::readString;
using kvaux::profile::writeString;

constexpr int kSections = 20;
constexpr int kKeysPerSection = 100;
constexpr int kReads = 300;

std::string sectionName(int s) { return "DefaultArea" + std::to_string(s) + "Parameter"; }
std::string keyName(int k) { return "SettingNumber" + std::to_string(k); }

class SettingsFile {
 public:
  SettingsFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvaux-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    path_ = (folder_ / "KELVANE.INI").string();
    rewrite(0);
    // Every 20th section and 5th key, spread over the whole file.
    for (int i = 0; i < kReads; ++i) reads_.emplace_back(sectionName(i % kSections), keyName((i * 7) % kKeysPerSection));
  }
  ~SettingsFile() { std::filesystem::remove_all(folder_); }

  // Writes the file the way another program would; `generation` changes
  // the values but not the size.
  void rewrite(int generation) const {
    std::ofstream out(path_, std::ios::binary);
    for (int s = 0; s < kSections; ++s) {
      out << "[" << sectionName(s) << "]\r\n";
      for (int k = 0; k < kKeysPerSection; ++k) out << keyName(k) << "=" << (generation % 10) << ".250000\r\n";
      out << "\r\n";
    }
  }
  const std::string& path() const { return path_; }
  const std::vector<std::pair<std::string, std::string>>& reads() const { return reads_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
  std::vector<std::pair<std::string, std::string>> reads_;
};

const SettingsFile& settings() {
  static SettingsFile file;
  return file;
}

void readAll(const std::string& path) {
  char buf[256];
  for (const auto& [section, key] : settings().reads())
    benchmark::DoNotOptimize(readString(path, section, key, "0", buf, sizeof buf));
}

void BM_Read300Warm(benchmark::State& state) {
  settings().rewrite(0);
  for (auto _ : state) readAll(settings().path());
  state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_Read300Warm)->Unit(benchmark::kMicrosecond);

// The same reads as a dialog's load makes them: in one batch, so the file
// is checked once rather than once per key.
void BM_Read300InBatch(benchmark::State& state) {
  settings().rewrite(0);
  for (auto _ : state) {
    kvaux::profile::Batch batch;
    readAll(settings().path());
  }
  state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_Read300InBatch)->Unit(benchmark::kMicrosecond);

// Writing 30 keys of one section, as an options page's OK does: each key
// on its own, and in one batch.
void writeThirty(int generation) {
  for (int k = 0; k < 30; ++k)
    writeString(settings().path(), "DefaultArea10Parameter", keyName(k).c_str(), std::to_string(generation).c_str());
}

void BM_Write30Keys(benchmark::State& state) {
  settings().rewrite(0);
  int n = 0;
  for (auto _ : state) writeThirty(++n % 2);
}
BENCHMARK(BM_Write30Keys)->Unit(benchmark::kMicrosecond);

void BM_Write30KeysInBatch(benchmark::State& state) {
  settings().rewrite(0);
  int n = 0;
  for (auto _ : state) {
    kvaux::profile::Batch batch;
    writeThirty(++n % 2);
  }
}
BENCHMARK(BM_Write30KeysInBatch)->Unit(benchmark::kMicrosecond);

void BM_Read300AfterOutsideRewrite(benchmark::State& state) {
  int generation = 0;
  for (auto _ : state) {
    state.PauseTiming();
    settings().rewrite(++generation);
    state.ResumeTiming();
    readAll(settings().path());
  }
  state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_Read300AfterOutsideRewrite)->Unit(benchmark::kMicrosecond);

void BM_WriteOneKey(benchmark::State& state) {
  settings().rewrite(0);
  int n = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(writeString(settings().path(), "DefaultArea10Parameter", "SettingNumber50",
                                         std::to_string(++n % 2).c_str()));
}
BENCHMARK(BM_WriteOneKey)->Unit(benchmark::kMicrosecond);

void BM_Read300ParsePerCall(benchmark::State& state) {
  settings().rewrite(0);
  for (auto _ : state)
    for (const auto& [section, key] : settings().reads())
      benchmark::DoNotOptimize(kvaux::bench::naiveReadString(settings().path(), section, key, "0"));
  state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_Read300ParsePerCall)->Unit(benchmark::kMicrosecond);

// A fresh QSettings per batch, as a dialog that opens the file would use.
void BM_Read300QSettings(benchmark::State& state) {
  settings().rewrite(0);
  const QString path = QString::fromStdString(settings().path());
  for (auto _ : state) {
    QSettings ini(path, QSettings::IniFormat);
    for (const auto& [section, key] : settings().reads())
      benchmark::DoNotOptimize(ini.value(QString::fromStdString(section + "/" + key), "0").toString());
  }
  state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_Read300QSettings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
