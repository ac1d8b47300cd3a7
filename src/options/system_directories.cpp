/*
 * Keeps one optional copy of the directories in function-local statics, guarded by a single mutex.
 * Publishing replaces the copy whole, and each reader gets its own copy taken under the lock.
 */
#include "options/system_directories.h"

#include <mutex>

namespace kvaux::options {
namespace {

std::mutex& lock() {
  // The mutex is created on first use, so no order of static initialization matters.
  static std::mutex m;
  return m;
}
std::optional<SystemDirectories>& published() {
  static std::optional<SystemDirectories> d;
  return d;
}

}  // namespace

void publishDirectories(const SystemDirectories& directories) {
  std::lock_guard guard(lock());
  published() = directories;
}

std::optional<SystemDirectories> publishedDirectories() {
  std::lock_guard guard(lock());
  return published();
}

}  // namespace kvaux::options
