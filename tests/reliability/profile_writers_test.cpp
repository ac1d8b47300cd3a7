// Several processes write one profile file at once: no process loses a key
// another one wrote, and a reader never misses a key that stays throughout.
#include "child_process.h"
#include "platform/profile.h"
#include "../platform/temp_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace kvaux::profile {
namespace {

using test::ChildProcess;
using test::TempFolder;

constexpr int kKeysPerWriter = 500;
constexpr int kSteadyKeys = 50;

std::string keyName(int writer, int n) { return "W" + std::to_string(writer) + "Key" + std::to_string(n); }

// Reads the steady keys over and over until `stop` reaches end of file;
// exits with 1 when one of them was ever missing.
int readSteadyKeys(const std::string& file, int stop) {
  ::fcntl(stop, F_SETFL, O_NONBLOCK);
  char byte;
  while (::read(stop, &byte, 1) < 0)
    for (int n = 0; n < kSteadyKeys; ++n)
      if (readString(file, "Steady", "S" + std::to_string(n), "missing") != std::to_string(n)) return 1;
  return 0;
}

TEST(ConcurrentWriters, LoseNoKeys) {
  for (int writers : {2, 4}) {
    TempFolder folder(test::memoryFolder());
    const std::string file = folder.file("KELVANE.INI");
    for (int n = 0; n < kSteadyKeys; ++n)
      ASSERT_TRUE(writeString(file, "Steady", ("S" + std::to_string(n)).c_str(), std::to_string(n).c_str()));

    int stop[2];
    ASSERT_EQ(::pipe(stop), 0);
    ChildProcess reader([&] {
      ::close(stop[1]);
      return readSteadyKeys(file, stop[0]);
    });
    ::close(stop[0]);
    std::vector<std::unique_ptr<ChildProcess>> children;
    for (int w = 0; w < writers; ++w)
      children.push_back(std::make_unique<ChildProcess>([&, w] {
        for (int n = 0; n < kKeysPerWriter; ++n)
          if (!writeString(file, "Settings", keyName(w, n).c_str(), std::to_string(n).c_str())) return 1;
        return 0;
      }));
    for (auto& child : children) EXPECT_EQ(child->wait(), 0) << writers << " writers";
    ::close(stop[1]);
    EXPECT_EQ(reader.wait(), 0) << "a steady key went missing with " << writers << " writers";

    int lost = 0;
    for (int w = 0; w < writers; ++w)
      for (int n = 0; n < kKeysPerWriter; ++n) lost += readString(file, "Settings", keyName(w, n)) != std::to_string(n);
    EXPECT_EQ(lost, 0) << "of " << writers * kKeysPerWriter << " keys by " << writers << " writers";
  }
}

}  // namespace
}  // namespace kvaux::profile
