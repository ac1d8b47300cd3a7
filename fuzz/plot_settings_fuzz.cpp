// plotter.cfg and the plot values of the settings file are edited by hand:
// parses arbitrary bytes as a plotter.cfg line and text, a "plotter" value
// and a pen value, checks what each reading promises, and that what the
// page would write from a reading reads back equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "options/plot_settings.h"

using kvaux::fuzz::check;

namespace {

bool hasBlank(const std::string& s) { return s.find_first_of(" \t\n\r\v\f") != std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kvaux::options;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const auto entry = parsePlotterLine(text)) {
    check(!entry->key.empty() && !entry->name.empty());
    check(entry->key.find('|') == std::string::npos && entry->name.find('|') == std::string::npos);
    check(parsePlotterLine("7|" + entry->key + "|" + entry->name) == entry);
  }
  for (const PlotterEntry& e : parsePlotterFile(text)) check(!e.key.empty() && !e.name.empty());

  const PlotterSetting setting = parsePlotterSetting(text);
  check(!hasBlank(setting.key) && !hasBlank(setting.paper));
  if (!setting.key.empty() && !setting.paper.empty())
    check(parsePlotterSetting(formatPlotterSetting(setting)) == setting);

  const PenHalf pens = parsePenValue(text);
  check(parsePenValue(formatPenValue(pens)) == pens);
  return 0;
}
