/*
 * A thin layer over the process-wide profile cache. readKeys answers all queries inside one read
 * callback, and writeKeys applies all sets inside one modify callback.
 */
#include "options/settings_io.h"

#include "platform/profile_cache.h"

namespace kvaux::options {

void readKeys(const std::string& file, std::vector<KeyQuery>& queries) {
  if (file.empty()) return;
  profile::ProfileCache::instance().read(file, [&](const profile::IniDocument& doc) {
    for (KeyQuery& q : queries) {
      const auto v = doc.find(q.section, q.key);
      // A missing key resets any value the query held before to empty.
      q.value = v ? std::optional<std::string>(std::string(profile::unquote(*v))) : std::nullopt;
    }
    return 0;
  });
}

bool writeKeys(const std::string& file, const std::vector<KeyWrite>& writes) {
  // An empty file name gives false. An empty write list gives true without touching the file.
  if (file.empty() || writes.empty()) return !file.empty();
  return profile::ProfileCache::instance().modify(file, [&](profile::IniDocument& doc) {
    bool changed = false;
    // |= keeps going through every entry; the callback returns whether any set changed the
    // document.
    for (const KeyWrite& w : writes) changed |= doc.set(w.section, w.key, w.value);
    return changed;
  });
}

}  // namespace kvaux::options
