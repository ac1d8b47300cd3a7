/*
 * One process-wide style list, created on first use.
 */
#include "lists/style_items.h"

namespace kvaux::lists {

std::list<CKVStyleItem>& styleList() {
  static std::list<CKVStyleItem> list;
  return list;
}

}  // namespace kvaux::lists
