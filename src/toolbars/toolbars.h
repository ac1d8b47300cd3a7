#pragma once
// The toolbar services of the library: customising and restoring a host
// toolbar's buttons, and drawing new-style toolbar images.
#include <kvaux/kvaux.hpp>

namespace kvaux::toolbars {

// Both need the record's host list and receiving list.
int customizeToolbar(const KVAuxToolbarRecord& record);
int restoreToolbar(const KVAuxToolbarRecord& record);

}  // namespace kvaux::toolbars
