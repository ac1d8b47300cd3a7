#pragma once
// Parsed INI files by path. An access first compares the file's stat
// signature with the one it was parsed from, so a file rewritten by another
// process is parsed again, and an unchanged one costs one stat and a lookup.
// Inside a batch of the calling thread each file is checked once, and edits
// are gathered into a working copy that is written when the batch ends.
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
  // An edit of a document; it must own what it writes, as a batch applies
  // it again when another writer changed the file in the meantime. Returns
  // whether the document changed.
  using Edit = std::function<bool(IniDocument&)>;

  static ProfileCache& instance();

  // Calls `fn` with the current content of `path`; a missing or unreadable
  // file reads as an empty document.
  template <class Fn>
  auto read(std::string_view path, Fn&& fn) {
    std::lock_guard lock(mutex_);
    const IniDocument* doc = current(path);
    return fn(doc ? *doc : empty_);
  }

  // Outside a batch: under the file's lock, applies `edit` to the file's
  // current content and replaces the file when it reports a change. Inside
  // one: applies it to the batch's working copy. False when the file could
  // not be read or written.
  bool modify(std::string_view path, Edit edit);

  // Batches of the calling thread; nested ones join the outermost, whose
  // end writes every file edited in it and returns whether all were written.
  void beginBatch();
  bool endBatch();

 private:
  struct Cached {
    FileSignature signature;
    IniDocument doc;
  };
  struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  template <class T>
  using PathMap = std::unordered_map<std::string, T, PathHash, std::equal_to<>>;
  struct Batch;
  static thread_local Batch* batch_;  // the calling thread's open batch

  // The document of `path` as the file holds it now (or as the batch has
  // it); null when the file exists but cannot be read.
  const IniDocument* current(std::string_view path);
  // The same, always checked against the file.
  const IniDocument* revalidated(std::string_view path);
  // Writes the edits `batch` gathered for `path`.
  bool commit(Batch& batch, const std::string& path);
  bool replace(const FileLock& lock, const std::string& path, IniDocument edited);

  std::mutex mutex_;
  PathMap<Cached> files_;
  std::string scratch_;  // reused buffer for the terminated path
  const IniDocument empty_{};
};

}  // namespace kvaux::profile
