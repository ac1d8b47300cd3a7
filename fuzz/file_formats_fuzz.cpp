// "FileOpenSave" lines are edited by hand and by installers: parses arbitrary
// bytes as a line, and as nine fields (split at 0x1F) of a format typed on
// the page; a format that passes the page's field check must write and read
// back equal.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "options/file_formats.h"

using kvaux::fuzz::check;

namespace {

void checkRoundTrip(const kvaux::options::FileFormat& f) {
  using namespace kvaux::options;
  if (formatProblem(f)) return;
  check(parseFileFormat(f.key, fileFormatValue(f)) == f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kvaux::options;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const size_t equals = text.find('=');
  const FileFormat read = equals == std::string_view::npos ? parseFileFormat({}, text)
                                                           : parseFileFormat(text.substr(0, equals), text.substr(equals + 1));
  checkRoundTrip(read);

  FileFormat typed;
  std::string* fields[] = {&typed.key,       &typed.description, &typed.extensions, &typed.toLibrary, &typed.fromLibrary,
                           &typed.toEntry,   &typed.fromEntry,   &typed.directory,  &typed.appendMode};
  size_t at = 0;
  for (std::string* field : fields) {
    if (at > text.size()) break;
    const size_t end = std::min(text.find('\x1f', at), text.size());
    *field = std::string(text.substr(at, end - at));
    at = end + 1;
  }
  checkRoundTrip(typed);

  const auto formats = parseFileFormats({{typed.key, typed.description}, {typed.key, typed.extensions},
                                         {typed.key + "_1", typed.toLibrary}});
  for (size_t i = 0; i < formats.size(); ++i)
    for (size_t j = i + 1; j < formats.size(); ++j) check(!sameKey(formats[i].key, formats[j].key));
  return 0;
}
