// The field lists of the library's records, generated from the C headers.
#include <cstddef>

#include "fields.h"

namespace kvaux::host {
#include "record_definitions.inc"
}  // namespace kvaux::host
