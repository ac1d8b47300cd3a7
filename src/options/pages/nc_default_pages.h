#pragma once
// The two pages of the "NC Defaults" branch that belong to this library:
// how the operations manager behaves, and the work offset of each view.
#include <QString>

#include <array>
#include <vector>

#include "options/keyed_page.h"

namespace kvaux::options {

struct OperMgrValues {
  int closeOnShow = 1;
  int closeOnBackplot = 1;
  int closeOnHide = 0;
  int commentBits = 1;  // from and to the comment boxes below
  std::array<int, 6> comment{};
  int acknowledgeUpdate = 1;
  int acknowledgeRegenerate = 1;
};

// Its values reach the host through the record only; Reset Defaults reads
// them from the NC defaults file.
class COptNCDefOperMgrDlg : public KeyedPage<OperMgrValues> {
 public:
  COptNCDefOperMgrDlg();
  void start() override {}
  void save() override {}
  bool validate() override;

 protected:
  void afterRead(Source source) override;
  void afterLoad(const OptionsRecord& record) override;
};

struct WorkOffsetValues {
  int useAssociated = 0;
  int view = 0;    // the view chosen in the combo
  int offset = 0;  // the field: the chosen view's offset
  // One per view, at least 20; the first eight are the Settings file's too.
  std::vector<int> offsets = std::vector<int>(20, 0);
};

class COptNCDefWoffsetDlg : public KeyedPage<WorkOffsetValues> {
 public:
  COptNCDefWoffsetDlg();
  void store(OptionsRecord& record) override;
  bool validate() override;

 protected:
  typename KeyTable<WorkOffsetValues>::Filter writes() const override;
  void afterRead(Source source) override;
  void afterLoad(const OptionsRecord& record) override;

 private:
  void showView(int index);
  void keepOffset();
  size_t viewCount_ = 0;
  size_t shown_ = 0;  // the view whose offset the field shows
};

}  // namespace kvaux::options
