/*
 * Keeps one parsed INI document per path and reuses it while the file's stat signature still
 * matches the one it was parsed from, reloading it otherwise. Reads go through current(), which
 * outside a batch always revalidates. Inside a batch it answers from the batch's working copy, or
 * from the state recorded when the path was first checked. modify() either edits under the file's
 * lock at once or, inside a batch, applies the edit to a working copy and keeps it for replay.
 * endBatch() then commits each edited file in first-edit order. files_, scratch_ and empty_ are
 * shared under mutex_; batch_ belongs to the calling thread.
 */
#include "platform/profile_cache.h"

#include <memory>
#include <vector>

namespace kvaux::profile {

// What a batch knows: how each file it touched looked when it was checked,
// and the working copy and edits of each file it edits, in first-edit order.
struct ProfileCache::Batch {
  // The status and signature a path had when the batch first checked it; Missing with a default
  // signature stands for an absent file, and commit compares a fresh Checked with this one to
  // detect another writer.
  struct Checked {
    LoadStatus status = LoadStatus::Missing;
    FileSignature signature;
    bool operator==(const Checked&) const = default;
  };
  // base is the Checked state the working copy was taken from; edits are kept so commit can replay
  // them, and changed records whether any edit reported a change.
  struct Pending {
    Checked base;
    IniDocument doc;
    std::vector<Edit> edits;
    bool changed = false;
  };
  // Count of open beginBatch calls; only the call that brings it back to zero commits.
  int depth = 0;
  PathMap<Checked> checked;
  PathMap<Pending> pending;
  // Edited paths in first-edit order, which is the order endBatch commits them in.
  std::vector<std::string> order;
};

// Null when the calling thread has no open batch.
thread_local ProfileCache::Batch* ProfileCache::batch_ = nullptr;

ProfileCache& ProfileCache::instance() {
  // Never destroyed: the library object writes its profile while the
  // library unloads, after function-local statics may already be gone.
  static ProfileCache* cache = new ProfileCache;
  return *cache;
}

// Runs under mutex_, since it writes scratch_ and files_. A failed stat drops the cache entry and
// reads as empty. A matching signature returns the cached parse. Otherwise the file is loaded,
// where Missing gives empty_, Failed gives null, and both erase the entry. The pointer it returns
// refers to the entry in files_, whose content a later reload of the same path replaces.
const IniDocument* ProfileCache::revalidated(std::string_view path) {
  // fileSignature and loadFile take a std::string, so the view is copied into the reused buffer
  // instead of a new string each call.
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
  Cached fresh{file.signature, IniDocument::parse(std::move(file.content))};
  if (cached != files_.end()) {
    cached->second = std::move(fresh);
    return &cached->second.doc;
  }
  // The key string is built only when the path is first cached.
  return &files_.emplace(std::string(path), std::move(fresh)).first->second.doc;
}

const IniDocument* ProfileCache::current(std::string_view path) {
  // Reads and edits of this batch are served from its working copy, so they see the batch's own
  // edits before they are written.
  if (!batch_) return revalidated(path);
  if (auto p = batch_->pending.find(path); p != batch_->pending.end()) return &p->second.doc;
  if (auto c = batch_->checked.find(path); c != batch_->checked.end()) {
    if (c->second.status == LoadStatus::Missing) return &empty_;
    if (c->second.status == LoadStatus::Failed) return nullptr;
    // Unless another thread of this process wrote the file since.
    auto cached = files_.find(path);
    // A Loaded record whose signature no longer matches files_ falls through to revalidated and is
    // recorded anew. A path seen as Missing keeps reading as empty for the rest of the batch.
    if (cached != files_.end() && cached->second.signature == c->second.signature) return &cached->second.doc;
  }
  const IniDocument* doc = revalidated(path);
  // Left at its default (Missing) when revalidated returned empty_. A non-null, non-empty result
  // always comes from files_, so the lookup below finds the entry.
  Batch::Checked seen;
  if (!doc)
    seen.status = LoadStatus::Failed;
  else if (doc != &empty_)
    seen = {LoadStatus::Loaded, files_.find(path)->second.signature};
  batch_->checked.insert_or_assign(std::string(path), seen);
  return doc;
}

// The caller holds both the file's lock and mutex_. The written document is cached with the new
// signature, so the next access does not parse this process's own write again.
bool ProfileCache::replace(const FileLock& lock, const std::string& path, IniDocument edited) {
  auto signature = replaceFile(lock, edited.serialize());
  if (!signature) return false;
  files_.insert_or_assign(path, Cached{*signature, std::move(edited)});
  return true;
}

bool ProfileCache::modify(std::string_view path, Edit edit) {
  if (batch_) {
    std::lock_guard lock(mutex_);
    auto p = batch_->pending.find(path);
    if (p == batch_->pending.end()) {
      const IniDocument* doc = current(path);
      if (!doc) return false;
      const std::string name(path);
      // current() has just found or inserted a checked entry for every path it did not return null
      // for, so this find always succeeds.
      p = batch_->pending.emplace(name, Batch::Pending{batch_->checked.find(path)->second, *doc}).first;
      batch_->order.push_back(name);
    }
    // The edit is applied at once so later reads in the batch see it; modify reports true even
    // when it changed nothing.
    p->second.changed |= edit(p->second.doc);
    p->second.edits.push_back(std::move(edit));
    return true;
  }
  const std::string name(path);
  // The file lock is taken before mutex_, as in commit, so waiting for another writer of the file
  // does not hold mutex_.
  FileLock fileLock(name);
  std::lock_guard lock(mutex_);
  const IniDocument* doc = revalidated(path);
  if (!doc) return false;
  IniDocument edited = *doc;
  // An edit that changes nothing needs no write and still counts as success.
  if (!edit(edited)) return true;
  return replace(fileLock, name, std::move(edited));
}

bool ProfileCache::commit(Batch& batch, const std::string& path) {
  Batch::Pending& pending = batch.pending.find(path)->second;
  if (!pending.changed) return true;
  FileLock fileLock(path);
  std::lock_guard lock(mutex_);
  const IniDocument* doc = revalidated(path);
  if (!doc) return false;
  Batch::Checked now;
  if (doc != &empty_) now = {LoadStatus::Loaded, files_.find(path)->second.signature};
  // Example: the batch first saw the file Loaded with signature A. If it still has A, the working
  // copy is written as it is. If another writer left signature B, the stored edits are replayed on
  // the current content below.
  if (now == pending.base) return replace(fileLock, path, std::move(pending.doc));
  // Another writer changed the file since the batch read it: its edits are
  // made again on what the file holds now.
  IniDocument edited = *doc;
  bool changed = false;
  for (const Edit& edit : pending.edits) changed |= edit(edited);
  return !changed || replace(fileLock, path, std::move(edited));
}

void ProfileCache::beginBatch() {
  if (!batch_) batch_ = new Batch;
  ++batch_->depth;
}

bool ProfileCache::endBatch() {
  // An end without a matching begin, and any inner end, returns true without writing.
  if (!batch_ || --batch_->depth > 0) return true;
  std::unique_ptr<Batch> batch(batch_);
  // batch_ is cleared before committing, so any read or modify reached during the commits acts on
  // the files directly.
  batch_ = nullptr;
  bool written = true;
  // commit is evaluated before the &&, so every file is attempted even after one fails.
  for (const std::string& path : batch->order) written = commit(*batch, path) && written;
  return written;
}

}  // namespace kvaux::profile
