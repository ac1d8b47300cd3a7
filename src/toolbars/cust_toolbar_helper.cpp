/*
 * Keeps the toolbar as indices into a copy of the host's buttons, with kSeparator for separators,
 * and converts it to and from a saved layout of command ids. The constructor loads the saved
 * layout only when the record's key names are storable. appendTo and save turn the indices back
 * into host records and command ids.
 */
#include "toolbars/cust_toolbar_helper.h"

#include <algorithm>

#include "platform/debug_output.h"
#include "toolbars/layout_store.h"

namespace kvaux::toolbars {

bool isSeparator(const KVAuxToolbarButton& button) { return (button.style & KVAUX_BTNS_SEP) != 0; }

CCustToolbarHelperDlg::CCustToolbarHelperDlg(const KVAuxToolbarRecord& record)
    : host_(*record.buttons), storable_(isStorableName(record.layoutKey, record.layoutValue)) {
  if (storable_) {
    section_ = record.layoutKey;
    key_ = record.layoutValue;
  }
  // Without storable names, or without a saved layout, the toolbar starts from defaults().
  const std::optional<Layout> saved = storable_ ? loadLayout(section_.c_str(), key_.c_str()) : std::nullopt;
  items_ = saved ? fromLayout(*saved) : defaults();
}

CCustToolbarHelperDlg::Items CCustToolbarHelperDlg::defaults() const {
  Items items;
  for (int i = 0; i < static_cast<int>(host_.size()); ++i) items.push_back(isSeparator(host_[i]) ? kSeparator : i);
  return items;
}

CCustToolbarHelperDlg::Items CCustToolbarHelperDlg::available() const {
  Items items;
  for (int i = 0; i < static_cast<int>(host_.size()); ++i)
    if (!isSeparator(host_[i]) && std::find(items_.begin(), items_.end(), i) == items_.end()) items.push_back(i);
  return items;
}

// Each saved id takes the first host button with that id not yet placed;
// ids the host no longer has are dropped.
CCustToolbarHelperDlg::Items CCustToolbarHelperDlg::fromLayout(const Layout& layout) const {
  Items items;
  std::vector<bool> placed(host_.size(), false);
  for (const LayoutItem& item : layout) {
    // An empty item is a separator.
    if (!item) {
      items.push_back(kSeparator);
      continue;
    }
    // Two saved copies of one id take two different host buttons with that id; a third copy with
    // no host button left is dropped.
    for (std::size_t i = 0; i < host_.size(); ++i) {
      if (!placed[i] && !isSeparator(host_[i]) && host_[i].command == *item) {
        placed[i] = true;
        items.push_back(static_cast<int>(i));
        break;
      }
    }
  }
  return items;
}

// The host's own separator record when it has one, else a plain separator.
KVAuxToolbarButton CCustToolbarHelperDlg::separatorRecord() const {
  auto it = std::find_if(host_.begin(), host_.end(), isSeparator);
  if (it != host_.end()) return *it;
  KVAuxToolbarButton separator{};
  separator.state = KVAUX_TBSTATE_ENABLED;
  separator.style = KVAUX_BTNS_SEP;
  return separator;
}

void CCustToolbarHelperDlg::appendTo(std::vector<KVAuxToolbarButton>& out) const {
  out.reserve(out.size() + items_.size());
  // Each item that is not a separator must be a valid index into host_.
  for (int item : items_) out.push_back(item == kSeparator ? separatorRecord() : host_[item]);
}

void CCustToolbarHelperDlg::save() const {
  Layout layout;
  for (int item : items_) layout.push_back(item == kSeparator ? LayoutItem{} : LayoutItem{host_[item].command});
  // An unstorable toolbar is reported the same way as a failed save.
  if (!storable_ || !saveLayout(section_.c_str(), key_.c_str(), layout))
    platform::debugOutput("could not save the toolbar layout in " + layoutFilePath() + "\n");
}

}  // namespace kvaux::toolbars
