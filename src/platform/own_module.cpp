/*
 * Locates the folder of the shared object holding this code with dladdr and canonicalises it, then
 * loads named modules only from that folder, caching each handle by file name under one mutex.
 */
#include "platform/own_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>

namespace kvaux::platform {

std::string ownFolder() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&ownFolder), &info) || !info.dli_fname) return {};
  std::error_code error;
  const auto path = std::filesystem::canonical(info.dli_fname, error);
  return error ? std::string() : path.parent_path().string();
}

void* moduleSymbol(const char* file, const char* name) {
  static std::mutex lock;
  static std::map<std::string, void*> modules;  // null: tried and missing
  std::lock_guard<std::mutex> guard(lock);
  // try_emplace records null before any load, so a module whose load failed is never retried and
  // every later call for it returns null.
  auto [it, first] = modules.try_emplace(file, nullptr);
  if (first) {
    const std::string folder = ownFolder();
    if (!folder.empty()) it->second = dlopen((folder + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  return it->second ? dlsym(it->second, name) : nullptr;
}

}  // namespace kvaux::platform
