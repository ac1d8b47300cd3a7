/*
 * Builds the Plotter Options parameter dialog over the caller's three values and returns the
 * dialog's run result.
 */
#include "options/plotter_options.h"

#include "params/param_dialog.h"

namespace kvaux::options {

int plotterOptions(int32_t& pens, int32_t& paper, double& tolerance) {
  params::ParamDialog d("Plotter Options", "plotter_options");
  d.integer("&Number Of Pens:", d.work(pens), {1, 32767});
  // The combo position is the paper index: 0 is "A", 11 is "a0".
  d.combo("Paper Si&ze:", {"A", "B", "C", "D", "E", "a6", "a5", "a4", "a3", "a2", "a1", "a0"}, d.work(paper));
  d.real("&Plotter Tolerance:", d.work(tolerance), ui::RealRange::any());
  return d.run();
}

}  // namespace kvaux::options
