#pragma once
#include <cstdint>

namespace kvaux::options {

// "Plotter Options": number of pens, paper size index (0-11, "A" to "a0")
// and plotter tolerance. 1 after OK with the values written back; a paper
// index outside 0-11 stays as passed unless the user picks a size.
int plotterOptions(int32_t& pens, int32_t& paper, double& tolerance);

}  // namespace kvaux::options
