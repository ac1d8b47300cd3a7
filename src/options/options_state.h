#pragma once
// Process-wide values of the options dialog, kept for the life of the
// library.
namespace kvaux::options {

struct State {
  int lastPage = -1;  // tree item value of the page last selected
  bool verifyOnly = false;
  bool verificationLock = false;  // read by the verification pages
};

State& state();

}  // namespace kvaux::options
