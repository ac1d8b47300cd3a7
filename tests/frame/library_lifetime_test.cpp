// Loads the library as the host does and checks what its unloading leaves:
// the decimals count in the library's own profile.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

TEST(LibraryLifetime, UnloadWritesTheDecimalsCount) {
  const std::string config = ::testing::TempDir() + "kvaux_lifetime_config";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  std::remove((config + "/Kelvane/KVAux.ini").c_str());
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    void* lib = dlopen(KVAUX_LIBRARY, RTLD_NOW);
    if (!lib) _exit(2);
    auto setDecimals = reinterpret_cast<void (*)(int)>(dlsym(lib, "KVAux_vSetDecimals"));
    auto getDecimals = reinterpret_cast<int (*)()>(dlsym(lib, "KVAux_GetDecimals"));
    if (!setDecimals || !getDecimals || getDecimals() != 8) _exit(3);
    setDecimals(5);
    std::exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(config + "/Kelvane/KVAux.ini");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[Settings]\nDecimals=5\n");
}

}  // namespace
