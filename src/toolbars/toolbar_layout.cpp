/*
 * Converts a toolbar layout to and from its comma-separated text.
 */
#include "toolbars/toolbar_layout.h"

#include <charconv>

namespace kvaux::toolbars {
namespace {

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  // Empty or all-blank input gives an empty view, which parseLayout then skips.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string formatLayout(const Layout& layout) {
  std::string out;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (i) out += ',';
    // For example, {101, separator, 103} gives "101,-,103", and an empty layout gives "".
    out += layout[i] ? std::to_string(*layout[i]) : "-";
  }
  return out;
}

Layout parseLayout(std::string_view value) {
  Layout layout;
  while (true) {
    const auto comma = value.find(',');
    const std::string_view item = trimmed(value.substr(0, comma));
    if (item == "-") {
      layout.emplace_back();
    } else if (!item.empty()) {
      const char* last = item.data() + item.size();
      int32_t id = 0;
      // from_chars rejects a leading "+" and values beyond int32_t, and the end == last check
      // rejects "5x", so all three are skipped.
      auto [end, error] = std::from_chars(item.data(), last, id);
      if (error == std::errc() && end == last) layout.emplace_back(id);
    }
    // "101, -,x," yields 101 and a separator; "x" and the empty last item are dropped.
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return layout;
}

}  // namespace kvaux::toolbars
