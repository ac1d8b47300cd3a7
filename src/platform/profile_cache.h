#pragma once
// Parsed INI files by path. Every access first compares the file's stat
// signature with the one it was parsed from, so a file rewritten by another
// process is parsed again, and an unchanged one costs one stat and a lookup.
#include "platform/ini_document.h"
#include "platform/profile_file.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kvaux::profile {

class ProfileCache {
 public:
  static ProfileCache& instance();

  // Calls `fn` with the current content of `path`; a missing or unreadable
  // file reads as an empty document.
  template <class Fn>
  auto read(std::string_view path, Fn&& fn) {
    std::lock_guard lock(mutex_);
    const IniDocument* doc = current(path);
    return fn(doc ? *doc : empty_);
  }

  // Applies `edit` to a copy of the current content; when it reports a change
  // the file is replaced and the cache keeps the edited copy. False when the
  // file could not be read or written.
  bool modify(std::string_view path, const std::function<bool(IniDocument&)>& edit);

 private:
  struct Cached {
    FileSignature signature;
    IniDocument doc;
  };
  struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };

  // The document of `path` as the file holds it now; null when the file
  // exists but cannot be read.
  const IniDocument* current(std::string_view path);

  std::mutex mutex_;
  std::unordered_map<std::string, Cached, PathHash, std::equal_to<>> files_;
  std::string scratch_;  // reused buffer for the terminated path
  const IniDocument empty_{};
};

}  // namespace kvaux::profile
