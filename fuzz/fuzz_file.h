#pragma once
// A file for fuzz inputs that the library reads by path. It lives in memory
// where the system offers it (/dev/shm): a save flushes the file to disk,
// which would otherwise set the pace.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kvaux::fuzz {

class FuzzFile {
 public:
  explicit FuzzFile(const std::string& name) {
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "kvaux-fuzz-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    path_ = (folder_ / name).string();
  }
  ~FuzzFile() { std::filesystem::remove_all(folder_); }
  const std::string& path() const { return path_; }

  // Writes an input so the profile cache cannot take it for the file the
  // last input left: its size always differs from that file's.
  void write(std::string content) const {
    std::error_code ec;
    if (std::filesystem::file_size(path_, ec) == content.size() && !ec) content += '\n';
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << content;
  }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

}  // namespace kvaux::fuzz
