#include "options/options.h"

#include <cstring>

#include "options/options_state.h"
#include "platform/fp_control.h"

namespace kvaux::options {
namespace {

int run(OptionsRecord& record, bool verifyOnly, OpenAt openAt) {
  State& s = state();
  s.verifyOnly = verifyOnly;
  // Byte 52 of the verification area, both ways, on every call.
  s.verificationLock = reinterpret_cast<const unsigned char*>(&record.verification)[52] != 0;
  // A page (a printer driver, a sibling library) must not leave the
  // floating-point state changed for the host.
  platform::FpControlScope fpGuard;
  COptionsDlg dialog(record, verifyOnly, openAt);
  return dialog.runModal() < 0 ? 0 : 1;
}

}  // namespace

int runOptions(OptionsRecord& record, OpenAt openAt) { return run(record, false, openAt); }

int runVerifyOptions(const VerificationRecord& verification) {
  OptionsRecord local;
  std::memset(&local, 0, sizeof local);
  local.verification = verification;
  return run(local, true, OpenAt::LastPage);
}

}  // namespace kvaux::options
