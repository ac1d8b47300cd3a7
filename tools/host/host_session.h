#pragma once
// The host's side of the library's life: load it from the host's folder,
// register the callback table, set units and decimals, load the colour
// schemes and hotkeys, and finish them at the end, as the real host does.
// Every export is looked up by name; one the library lacks is skipped.
#include <kvaux/kvaux.hpp>

#include <functional>
#include <list>
#include <string>

#include "kvaux_library.h"

namespace kvaux::host {

// Every call the library makes into the host's callback table.
using CallbackListener = std::function<void(int slot, int argument)>;
void setCallbackListener(CallbackListener listener);
// The host's callback table: it lives as long as the process.
KVAuxHostCallback* hostCallbackTable();

class HostSession {
 public:
  // Loads `folder`/libkvaux.so and sets it up; see loaded().
  explicit HostSession(const std::string& folder);
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  const KvauxLibrary& library() const { return library_; }
  bool loaded() const { return library_.loaded(); }
  const std::string& folder() const { return folder_; }
  // What set-up did, one line per step, for the host's log.
  const std::list<std::string>& setUpSteps() const { return steps_; }

  static constexpr int kUnits = 0;  // inch
  static constexpr int kDecimals = 4;

 private:
  std::string folder_;
  KvauxLibrary library_;
  SchemePalette palette_{};
  std::list<HotkeyBinding> hotkeys_;
  std::list<std::string> steps_;
};

}  // namespace kvaux::host
