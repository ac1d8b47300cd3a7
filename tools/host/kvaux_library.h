#pragma once
// libkvaux.so as the host loads it: by path, at run time, each export
// looked up by name. Nothing of the library is linked into the host.
#include <string>

namespace kvaux::host {

class KvauxLibrary {
 public:
  // Loads the library; check loaded() and error().
  explicit KvauxLibrary(const std::string& path);
  ~KvauxLibrary();
  KvauxLibrary(const KvauxLibrary&) = delete;
  KvauxLibrary& operator=(const KvauxLibrary&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  const std::string& error() const { return error_; }

  // The export `name`, null when the library does not have it.
  void* symbol(const char* name) const;
  template <class Fn>
  Fn resolve(const char* name) const {
    return reinterpret_cast<Fn>(symbol(name));
  }

 private:
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace kvaux::host
