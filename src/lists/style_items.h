#pragma once
// The styles the host feeds in before a style dialog and drains after it.
#include <QString>

#include <kvaux/kvaux.h>

#include <cstdint>
#include <list>

namespace kvaux::lists {

inline constexpr int kStyleNameBytes = KVAUX_STYLE_NAME_SIZE - 1;
inline constexpr int kHighestStyle = 9999;

struct CKVStyleItem {
  QString name;
  int32_t number = 0;
  int32_t deleteFlag = 0;  // 1 delete, 0 keep
};

// In the order fed.
std::list<CKVStyleItem>& styleList();

}  // namespace kvaux::lists
