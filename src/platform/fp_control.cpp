#include "platform/fp_control.h"

namespace kvaux::platform {
namespace {

// x87: exception masks (bits 0-5) and rounding control (bits 10-11); the
// precision control is not part of the restored mask.
constexpr uint16_t kX87Restored = 0x003F | 0x0C00;
// SSE: exception masks (7-12), rounding (13-14), flush-to-zero (15) and
// denormals-are-zero (6).
constexpr uint32_t kMxcsrRestored = 0x1F80 | 0x6000 | 0x8000 | 0x0040;

uint16_t readX87() {
  uint16_t cw = 0;
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("fnstcw %0" : "=m"(cw));
#endif
  return cw;
}

void writeX87(uint16_t cw) {
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("fldcw %0" : : "m"(cw));
#else
  (void)cw;
#endif
}

uint32_t readMxcsr() {
  uint32_t v = 0;
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("stmxcsr %0" : "=m"(v));
#endif
  return v;
}

void writeMxcsr(uint32_t v) {
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("ldmxcsr %0" : : "m"(v));
#else
  (void)v;
#endif
}

}  // namespace

FpControlScope::FpControlScope() : x87_(readX87()), mxcsr_(readMxcsr()) {}

FpControlScope::~FpControlScope() {
  writeX87(static_cast<uint16_t>((readX87() & ~kX87Restored) | (x87_ & kX87Restored)));
  writeMxcsr((readMxcsr() & ~kMxcsrRestored) | (mxcsr_ & kMxcsrRestored));
}

}  // namespace kvaux::platform
