/*
 * A function-local static gives one State, built on first call.
 */
#include "options/options_state.h"

namespace kvaux::options {

State& state() {
  static State s;
  return s;
}

}  // namespace kvaux::options
