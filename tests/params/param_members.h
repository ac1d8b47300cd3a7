#pragma once
// Every parameter dialog as the tests see it: its caption, its labels in
// dialog order, how the host calls it, and one user edit with its result.
#include <kvaux/kvaux.h>

#include <QStringList>

#include <cstring>
#include <functional>
#include <vector>

#include "ui_driver.h"

namespace kvaux::test {

// The host's storage for one call: loose values and one record.
struct Args {
  Args();
  double d[8];
  uint32_t u[8];
  int32_t polar = 0;
  alignas(8) unsigned char rec[128];
  bool operator==(const Args& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

template <typename R>
R& rec(Args& a) {
  return *reinterpret_cast<R*>(a.rec);
}
template <typename R>
const R& rec(const Args& a) {
  return *reinterpret_cast<const R*>(a.rec);
}

// One call of an export; p() hands out the required pointers in order and
// nulls the one at `nullAt`.
struct Call {
  Args& a;
  int nullAt = -1;
  int pointers = 0;
  template <typename T>
  T* p(T* pointer) {
    return pointers++ == nullAt ? nullptr : pointer;
  }
  template <typename R>
  R* record() {
    return p(&rec<R>(a));
  }
};

struct Member {
  const char* caption;
  QStringList labels;
  std::function<int(Call&)> call;
  std::function<void(Args&)> seed;  // valid starting values beyond the defaults
  Script edit;                      // the user's edits before OK
  std::function<void(const Args&)> afterOk;
  int cancelResult = 0;
};

const std::vector<Member>& members();

// Label, check box and radio texts in dialog order, without OK, Cancel and Help.
QStringList shownLabels(const Window& w);
// The field whose label reads exactly `label` (mnemonic included).
QWidget* fieldLabeled(const Window& w, const QString& label);

}  // namespace kvaux::test
