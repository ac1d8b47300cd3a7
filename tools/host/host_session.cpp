/*
 * Gives the loaded library a table of 128 callbacks, each a template instance that reports its own
 * slot number and argument to one process-wide listener and returns 0. HostSession loads
 * libkvaux.so from the given folder and then runs its set-up exports in a fixed order: callbacks,
 * units, decimals, colours, hotkeys. Each export runs only if the library has it, and each step
 * adds one log line. The destructor finishes the hotkeys and then the colours.
 */
#include "host_session.h"

#include <array>
#include <utility>

namespace kvaux::host {
namespace {

// A function-local static, built on first use, so a callback arriving at any time finds a
// listener.
CallbackListener& listener() {
  static CallbackListener l;
  return l;
}

// The host's callback table: each slot reports its number and argument.
constexpr int kSlots = 128;

template <int Slot>
int reportCall(int argument) {
  // With no listener set, or after it is cleared with nullptr, the call is dropped.
  if (listener()) listener()(Slot, argument);
  return 0;
}

template <int... Slot>
constexpr std::array<KVAuxHostCallback, sizeof...(Slot)> makeTable(std::integer_sequence<int, Slot...>) {
  return {&reportCall<Slot>...};
}

// Lives as long as the library, as the table must.
std::array<KVAuxHostCallback, kSlots> gCallbackTable = makeTable(std::make_integer_sequence<int, kSlots>{});

}  // namespace

void setCallbackListener(CallbackListener l) { listener() = std::move(l); }
KVAuxHostCallback* hostCallbackTable() { return gCallbackTable.data(); }

HostSession::HostSession(const std::string& folder)
    : folder_(folder), library_(folder + "/libkvaux.so") {
  // If the load failed, no step runs and setUpSteps() stays empty.
  if (!library_.loaded()) return;
  // Each step runs only when the library has its export; what it did is
  // kept for the host's log.
  auto step = [this](const char* name, auto&& invoke) {
    if (library_.symbol(name)) {
      // For example, "KVAux_vSetUnits" followed by ": inch".
      steps_.push_back(std::string(name) + invoke());
    } else {
      steps_.push_back(std::string(name) + ": not in the library, skipped");
    }
  };
  step("KVAux_SetCallbacks", [&] {
    library_.resolve<decltype(&KVAux_SetCallbacks)>("KVAux_SetCallbacks")(hostCallbackTable());
    return std::string(": the host's table of ") + std::to_string(kSlots) + " slots";
  });
  step("KVAux_vSetUnits", [&] {
    library_.resolve<decltype(&KVAux_vSetUnits)>("KVAux_vSetUnits")(kUnits);
    return std::string(kUnits ? ": metric" : ": inch");
  });
  step("KVAux_vSetDecimals", [&] {
    library_.resolve<decltype(&KVAux_vSetDecimals)>("KVAux_vSetDecimals")(kDecimals);
    return ": " + std::to_string(kDecimals);
  });
  step("KVAux_ColorsInitFromPath", [&] {
    // The library fills palette_ here, and the log text on the next line reads it.
    library_.resolve<decltype(&KVAux_ColorsInitFromPath)>("KVAux_ColorsInitFromPath")(folder_.c_str(), &palette_);
    return ": " + std::to_string(palette_.MaxColors) + " colours, background " +
           std::to_string(palette_.entityColors[SchemeEntity_GradientTop]);
  });
  step("KVAux_HotkeysInitFromPath", [&] {
    library_.resolve<decltype(&KVAux_HotkeysInitFromPath)>("KVAux_HotkeysInitFromPath")(folder_.c_str(), &hotkeys_);
    return ": " + std::to_string(hotkeys_.size()) + " bindings";
  });
}

HostSession::~HostSession() {
  // resolve gives null when the export is missing or the library never loaded, so each finisher is
  // skipped then; hotkeys are finished before colours, the reverse of set-up.
  if (auto final = library_.resolve<decltype(&KVAux_HotkeysFinal)>("KVAux_HotkeysFinal")) final(&hotkeys_);
  if (auto final = library_.resolve<decltype(&KVAux_ColorsFinal)>("KVAux_ColorsFinal")) final();
}

}  // namespace kvaux::host
