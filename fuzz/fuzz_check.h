#pragma once
// What a fuzz target promises: a broken promise aborts, which libFuzzer
// reports with the input that broke it.
#include <cstdlib>

namespace kvaux::fuzz {

inline void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace kvaux::fuzz
