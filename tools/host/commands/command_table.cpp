/*
 * Keeps the host window id that parameter passing reads, and builds the host's full command list
 * once by joining each subsystem's entries in a fixed order. The small helpers here stamp a
 * subsystem name or inner-window paths onto commands as the subsystem files build them.
 */
#include "commands/command_table.h"

namespace kvaux::host {
namespace {

// Stays 0 until setHostWindowId is called; pass() substitutes it for any uintptr_t argument given
// as kHostWindow.
uintptr_t gHostWindowId = 0;

}  // namespace

uintptr_t hostWindowId() { return gHostWindowId; }
void setHostWindowId(uintptr_t id) { gHostWindowId = id; }

Command withInnerWindows(Command command, std::vector<std::vector<std::string>> paths) {
  command.innerWindows = std::move(paths);
  return command;
}

std::vector<Command> inSubsystem(const char* subsystem, std::vector<Command> commands) {
  for (Command& c : commands) c.subsystem = subsystem;
  return commands;
}

const std::vector<Command>& allCommands() {
  // Built on the first call and kept for the program's life; the order of the parts below is the
  // order commands appear in.
  static const std::vector<Command> all = [] {
    std::vector<Command> out;
    for (auto part : {frameCommands, unitCommands, messageCommands, progressCommands, parameterCommands,
                      optionCommands, dimensionStyleCommands, colorCommands, hotkeyCommands, fileCommands,
                      solidCommands, toolbarCommands, listCommands, maskCommands, simulationCommands}) {
      auto commands = part();
      out.insert(out.end(), commands.begin(), commands.end());
    }
    return out;
  }();
  return all;
}

}  // namespace kvaux::host
