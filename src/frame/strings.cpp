#include "frame/strings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kvaux {
namespace {

using Entry = std::pair<int, const char*>;

// Sorted by id.
constexpr std::array kTable{
    Entry{str::kNo, "No"},
    Entry{str::kYes, "Yes"},
    Entry{str::kSelectLayer, "Select Layer"},
    Entry{str::kLayerName, "Layer Name"},
    Entry{str::kViewName, "View Name"},
    Entry{str::kStyleName, "Style Name"},
    Entry{str::kNumber, "Number"},
    Entry{str::kStyleMissing, "Style number does not exist.\nPlease select existing style."},
    Entry{str::kDelete, "Delete"},
    Entry{str::kKeep, "Keep"},
    Entry{str::kTitleKelvane, "KELVANE"},
    Entry{str::kTitleStopError, "STOP/ERROR"},
    Entry{str::kTitleWarning, "WARNING"},
    Entry{str::kSaveChangesQuestion, "Do you want to save the changes you made to %s? "},
    Entry{str::kCreateOnInvisibleLayer, "You are creating geometry on an invisible layer: %d."},
    Entry{str::kDeleteOnInvisibleLayer, "You are deleting geometry on an invisible layer: %d."},
};

static_assert(std::is_sorted(kTable.begin(), kTable.end(),
                             [](const Entry& a, const Entry& b) { return a.first < b.first; }));

}  // namespace

QString loadString(int id) {
  auto it = std::lower_bound(kTable.begin(), kTable.end(), id,
                             [](const Entry& e, int key) { return e.first < key; });
  if (it == kTable.end() || it->first != id) return {};
  return QString::fromUtf8(it->second);
}

}  // namespace kvaux
