#pragma once
#include <cstdint>

namespace kvaux::platform {

// Saves the floating-point control state and, when it goes out of scope,
// puts back the parts the dialogs must not change for the host: denormal
// handling, exception masks and rounding (the classic control-word mask
// 0x0308031F), mapped onto the x87 control word and the SSE MXCSR register.
class FpControlScope {
 public:
  FpControlScope();
  ~FpControlScope();
  FpControlScope(const FpControlScope&) = delete;
  FpControlScope& operator=(const FpControlScope&) = delete;

 private:
  uint16_t x87_;
  uint32_t mxcsr_;
};

}  // namespace kvaux::platform
