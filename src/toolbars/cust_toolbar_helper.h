#pragma once
// The toolbar behind both layout calls, kept without a window: the host's
// buttons, the buttons now on the toolbar, and the saved layout they are
// read from and written to.
#include <kvaux/kvaux.hpp>

#include <string>
#include <vector>

#include "toolbars/toolbar_layout.h"

namespace kvaux::toolbars {

class CCustToolbarHelperDlg {
 public:
  // A place on the toolbar: the index of a host button, or kSeparator.
  static constexpr int kSeparator = -1;
  using Items = std::vector<int>;

  // The toolbar starts from the saved layout when there is one, else from
  // the host's list in its order.
  explicit CCustToolbarHelperDlg(const KVAuxToolbarRecord& record);

  const std::vector<KVAuxToolbarButton>& hostButtons() const { return host_; }
  const Items& items() const { return items_; }
  void setItems(Items items) { items_ = std::move(items); }
  // The host's whole list in its order.
  Items defaults() const;
  // Host buttons that are not on the toolbar, in the host's order.
  Items available() const;

  // Appends copies of the host's records, in toolbar order, to `out`.
  void appendTo(std::vector<KVAuxToolbarButton>& out) const;
  // Saves the layout; a failure is reported on standard error.
  void save() const;

 private:
  Items fromLayout(const Layout& layout) const;
  KVAuxToolbarButton separatorRecord() const;

  std::vector<KVAuxToolbarButton> host_;
  std::string section_, key_;
  bool storable_;
  Items items_;
};

bool isSeparator(const KVAuxToolbarButton& button);

}  // namespace kvaux::toolbars
