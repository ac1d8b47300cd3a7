#include "platform/profile_cache.h"

namespace kvaux::profile {

ProfileCache& ProfileCache::instance() {
  // Never destroyed: the library object writes its profile while the
  // library unloads, after function-local statics may already be gone.
  static ProfileCache* cache = new ProfileCache;
  return *cache;
}

const IniDocument* ProfileCache::current(std::string_view path) {
  scratch_.assign(path);
  auto cached = files_.find(path);
  auto signature = fileSignature(scratch_);
  if (!signature) {
    if (cached != files_.end()) files_.erase(cached);
    return &empty_;
  }
  if (cached != files_.end() && cached->second.signature == *signature) return &cached->second.doc;

  LoadedFile file = loadFile(scratch_);
  if (file.status != LoadStatus::Loaded) {
    if (cached != files_.end()) files_.erase(cached);
    return file.status == LoadStatus::Missing ? &empty_ : nullptr;
  }
  Cached fresh{file.signature, IniDocument::parse(file.content)};
  if (cached != files_.end()) {
    cached->second = std::move(fresh);
    return &cached->second.doc;
  }
  return &files_.emplace(std::string(path), std::move(fresh)).first->second.doc;
}

bool ProfileCache::modify(std::string_view path, const std::function<bool(IniDocument&)>& edit) {
  std::lock_guard lock(mutex_);
  const IniDocument* doc = current(path);
  if (!doc) return false;
  IniDocument edited = *doc;
  if (!edit(edited)) return true;
  auto signature = replaceFile(std::string(path), edited.serialize());
  if (!signature) return false;
  files_.insert_or_assign(std::string(path), Cached{*signature, std::move(edited)});
  return true;
}

}  // namespace kvaux::profile
