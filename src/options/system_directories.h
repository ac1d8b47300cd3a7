#pragma once
// The directories of System > Paths, published for the rest of the library
// (the Plot page finds plotter.cfg in the Plotter directory). Readers get a
// copy, so a value stays valid after the options dialog has closed.
#include <optional>
#include <string>

namespace kvaux::options {

struct SystemDirectories {
  std::string fonts, plotter, tools, maskingTemplates, machineSimulation, toolLibrary, hotkeys, colors, postMenu;
};

void publishDirectories(const SystemDirectories& directories);
// Empty until System > Paths has been created once.
std::optional<SystemDirectories> publishedDirectories();

}  // namespace kvaux::options
