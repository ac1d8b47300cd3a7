// The masking configuration is edited by hand and by installers: reads the
// ODBC data source of a configuration of arbitrary bytes and checks what
// registering it relies on: every attribute a non-empty "key=value" piece
// without a NUL (the installer's list ends each piece with one), and the
// password never among the attributes, which end up in the user's ODBC file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_check.h"
#include "fuzz_file.h"
#include "mask/odbc_data_source.h"

using kvaux::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kvaux;
  static const fuzz::FuzzFile file("Masking.ini");
  file.write(std::string(reinterpret_cast<const char*>(data), size));

  const mask::OdbcDataSource source = mask::readOdbcDataSource(file.path());
  check(!source.driver.empty());
  for (const auto& [key, value] : source.attributes) {
    check(!key.empty() && !value.empty());
    check(key.find('\0') == std::string::npos && value.find('\0') == std::string::npos);
    check(!mask::isPasswordKeyword(key));
  }
  return 0;
}
