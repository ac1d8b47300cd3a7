#pragma once
// The stored form of a toolbar layout: the command ids of its buttons in
// order, "-" for a separator, separated by commas ("101,102,-,103"). Only
// ids are kept: the host's text and data pointers mean nothing in the next
// run, so the buttons are taken from the host's list again on restore.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvaux::toolbars {

// One place on a toolbar: a command id, or nothing for a separator.
using LayoutItem = std::optional<int32_t>;
using Layout = std::vector<LayoutItem>;

std::string formatLayout(const Layout& layout);
// Items are trimmed of blanks; an item that is neither "-" nor a whole
// 32-bit number is skipped. An empty value is an empty toolbar.
Layout parseLayout(std::string_view value);

}  // namespace kvaux::toolbars
