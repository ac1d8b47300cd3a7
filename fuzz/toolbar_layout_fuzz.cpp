// Toolbar layout values live in Toolbars.ini, which users edit and copy:
// parses arbitrary bytes as a layout, checks that the written form reads
// back as the same layout and is written the same again, and that reading
// never keeps more items than the value has commas plus one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_check.h"
#include "toolbars/toolbar_layout.h"

using kvaux::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kvaux::toolbars;
  const std::string_view value(reinterpret_cast<const char*>(data), size);
  const Layout layout = parseLayout(value);
  std::size_t commas = 0;
  for (char c : value) commas += c == ',';
  check(layout.size() <= commas + 1);

  const std::string written = formatLayout(layout);
  check(parseLayout(written) == layout);
  check(formatLayout(parseLayout(written)) == written);
  return 0;
}
