#pragma once
// The options dialog as the exports run it. Each returns 1 whatever the
// user pressed, 0 when no window could be shown.
#include <kvaux/records.h>

#include "options/options_dlg.h"

namespace kvaux::options {

// The whole tree over the host's record, edited in place.
int runOptions(OptionsRecord& record, OpenAt openAt);
// The verification branch over a zeroed record holding a copy of
// `verification`; nothing is copied back.
int runVerifyOptions(const VerificationRecord& verification);

}  // namespace kvaux::options
