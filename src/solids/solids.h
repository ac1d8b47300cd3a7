#pragma once
// The prompts of the host's solid-model import: which configurations of a
// model to open, what to do about a missing assembly component, and the
// read options.
#include <kvaux/records.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kvaux::solids {

// 1 after OK with `chosen` replaced; 0 after Cancel with it untouched.
int configList(const std::vector<std::u16string>& names, std::vector<int32_t>& chosen, const std::u16string& active);

// The prompt's ending as the host receives it.
enum MissingPartChoice : int32_t {
  kBrowsed = 0,
  kPostponed = 1,
  kDisabled = 2,
  kDismissed = 4,  // closed, or Escape
};
// Shows the prompt over `owner` for the path in the buffer and writes the
// choice and the buffer; without a window only the choice (kDismissed).
void missingPart(uintptr_t owner, char* path, int32_t& choice);

int readOptions(ReadOptionsRecord& record);

}  // namespace kvaux::solids
