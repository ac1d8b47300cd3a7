#pragma once
// Every command of the host, subsystem by subsystem. A subsystem's entries
// live in commands/<subsystem>.cpp; a new export is one entry there.
#include <vector>

#include "command.h"

namespace kvaux::host {

std::vector<Command> frameCommands();
std::vector<Command> unitCommands();
std::vector<Command> parameterCommands();
std::vector<Command> optionCommands();
std::vector<Command> dimensionStyleCommands();
std::vector<Command> colorCommands();
std::vector<Command> hotkeyCommands();
std::vector<Command> toolbarCommands();
std::vector<Command> simulationCommands();
std::vector<Command> messageCommands();
std::vector<Command> progressCommands();
std::vector<Command> fileCommands();
std::vector<Command> solidCommands();
std::vector<Command> listCommands();
std::vector<Command> maskCommands();

// The command run between the host's feed of its sample layers and
// KVAux_nSELayersFinal.
Command fedLayers(Command command);

// All of them, in the order the host lists them.
const std::vector<Command>& allCommands();

}  // namespace kvaux::host
