#pragma once
// The outside texts of plotting: the lines of plotter.cfg, and the values of
// "plotter", "pen%d" and "pen%d_1" in the settings file. All of them may
// have been edited by hand; every reading is bounded and never fails.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvaux::options {

struct PlotterEntry {
  std::string key;
  std::string name;
  bool operator==(const PlotterEntry&) const = default;
};

// A plotter.cfg line "number|key|name": the number (unused) is an integer,
// key and name are non-empty texts up to the next '|'. Lines starting with
// '#' and lines that do not give all three give nothing; the line end (LF or
// CR LF) is not part of the name.
std::optional<PlotterEntry> parsePlotterLine(std::string_view line);
// Every plotter of a plotter.cfg text, in file order.
std::vector<PlotterEntry> parsePlotterFile(std::string_view text);

// The "plotter" value: key, paper size code and number of pens separated by
// blanks, then a comment. What is missing stays empty (pens 0).
struct PlotterSetting {
  std::string key;
  std::string paper;
  int pens = 0;
  bool operator==(const PlotterSetting&) const = default;
};
PlotterSetting parsePlotterSetting(std::string_view value);
// "%s %s %d         Name, paper size, pens"; key and paper must be
// non-empty and blank-free (the reading splits at blanks).
std::string formatPlotterSetting(const PlotterSetting& setting);

// Half a pen row: the pens of 32 palette colours ("pen%d" colours 0-31,
// "pen%d_1" colours 32-63), as 32 integers separated by single blanks.
inline constexpr int kPenRowHalf = 32;
using PenHalf = std::array<int, kPenRowHalf>;
// Reads up to 32 integers; the reading stops at anything else, and what is
// not read stays 0. Numbers beyond the int range saturate.
PenHalf parsePenValue(std::string_view value);
std::string formatPenValue(const PenHalf& pens);

}  // namespace kvaux::options
