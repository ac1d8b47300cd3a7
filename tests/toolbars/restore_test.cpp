// Restoring a toolbar: the saved ids in order, each button taken from the
// host's current list, appended to whatever the host's list already holds.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/profile.h"
#include "toolbar_fixture.h"
#include "toolbars/layout_store.h"
#include "toolbars/toolbar_layout.h"

namespace kvaux::test {
namespace {

// One restore case: the layout file's contents, the key and value names, how many copies of Line
// (101) are put in the receiving list beforehand, and the ids expected back.
struct RestoreCase {
  const char* name;
  const char* file;  // Toolbars.ini as stored; null: no file
  const char* key;
  const char* value;
  int alreadyReceived;
  const char* expected;
};

TEST(RestoreToolbar, TakesTheSavedOrderFromTheHostsCurrentButtons) {
  // Unknown ids such as 999 are dropped, and spaces and repeated separators are kept as read. A
  // second 103 is dropped, and so are "x" and "+5". Section and key names match in any case. An
  // empty value gives an empty list rather than the defaults. A null name, '=' in the value name,
  // ']' in the key or a line break in the key gives the host's full list.
  const RestoreCase cases[] = {
      {"no layout", nullptr, "Software\\Kelvane\\Toolbars", "Main", 0, "101,102,-,103,104,105,106"},
      {"other toolbar only", "[Software\\Kelvane\\Toolbars]\nDraw=104\n", "Software\\Kelvane\\Toolbars", "Main", 0,
       "101,102,-,103,104,105,106"},
      {"unknown ids and separators", "[Software\\Kelvane\\Toolbars]\nMain=106, -,999,101,-,-\n",
       "Software\\Kelvane\\Toolbars", "Main", 0, "106,-,101,-,-"},
      {"an id twice", "[Software\\Kelvane\\Toolbars]\nMain=103,103,x,+5,102\n", "Software\\Kelvane\\Toolbars",
       "Main", 0, "103,102"},
      {"names match in any case", "[software\\kelvane\\toolbars]\nMAIN=105\n", "Software\\Kelvane\\Toolbars",
       "Main", 0, "105"},
      {"empty layout", "[Software\\Kelvane\\Toolbars]\nMain=\n", "Software\\Kelvane\\Toolbars", "Main", 0, ""},
      {"list not empty", "[Software\\Kelvane\\Toolbars]\nMain=102\n", "Software\\Kelvane\\Toolbars", "Main", 2,
       "101,101,102"},
      {"null key", "[Software\\Kelvane\\Toolbars]\nMain=102\n", nullptr, "Main", 0, "101,102,-,103,104,105,106"},
      {"null value name", "[Software\\Kelvane\\Toolbars]\nMain=102\n", "Software\\Kelvane\\Toolbars", nullptr, 0,
       "101,102,-,103,104,105,106"},
      {"'=' in the value name", "[Software\\Kelvane\\Toolbars]\nMain=102\n", "Software\\Kelvane\\Toolbars",
       "Ma=in", 0, "101,102,-,103,104,105,106"},
      {"']' in the key", "[a]\nb]=102\n", "a]b", "Main", 0, "101,102,-,103,104,105,106"},
      {"line break in the key", "[Software\\Kelvane\\Toolbars]\nMain=102\n", "Software\n", "Main", 0,
       "101,102,-,103,104,105,106"},
  };
  for (const RestoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConfigFolder config;
    if (c.file) {
      std::filesystem::create_directories(config.folder().file("Kelvane"));
      writeFile(config.layoutFile(), c.file);
    }
    HostToolbar host;
    host.record.layoutKey = c.key;
    host.record.layoutValue = c.value;
    for (int i = 0; i < c.alreadyReceived; ++i) host.received.push_back(host.buttons[0]);
    // Every case returns 1, including those that fall back to the host's list.
    EXPECT_EQ(KVAux_RestoreToolbar(&host.record), 1);
    EXPECT_EQ(host.receivedIds(), c.expected);
    EXPECT_TRUE(host.receivedAreHostCopies());
  }
}

TEST(RestoreToolbar, SeparatorsAreTheHostsOwnOrPlain) {
  ConfigFolder config;
  ASSERT_TRUE(toolbars::saveLayout("K", "V", toolbars::parseLayout("-,101")));
  HostToolbar host;
  // The host's separator carries data 77. The restored separator is expected to be that record.
  host.buttons[2].data = 77;
  host.record.layoutKey = "K";
  host.record.layoutValue = "V";
  KVAux_RestoreToolbar(&host.record);
  ASSERT_EQ(host.received.size(), 2u);
  EXPECT_EQ(host.received[0].data, 77u);

  // With the host's only separator erased, a plain separator with no text is made instead.
  host.buttons.erase(host.buttons.begin() + 2);
  host.received.clear();
  KVAux_RestoreToolbar(&host.record);
  ASSERT_EQ(host.received.size(), 2u);
  EXPECT_EQ(host.received[0].style, KVAUX_BTNS_SEP);
  EXPECT_EQ(host.received[0].text, nullptr);
}

TEST(RestoreToolbar, NullRecordOrListsGiveZero) { expectNullListsRefused(KVAux_RestoreToolbar); }

TEST(ToolbarLayout, ValuesReadAndWrite) {
  // Spaces and tabs around items are trimmed, and "-8" is an id. Empty items, values outside
  // 32-bit int, hex, exponents, "--" and "5-" are all dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"101,102,-,103", "101,102,-,103"},
      {"", ""},
      {" 7 ,\t-\t, -8 ", "7,-,-8"},
      {",,", ""},
      {"2147483647,2147483648,-2147483648,0x10,1e3,--,5-", "2147483647,-2147483648"},
  };
  for (const auto& [stored, read] : cases)
    EXPECT_EQ(toolbars::formatLayout(toolbars::parseLayout(stored)), read) << stored;
}

// Two hosts saving two toolbars at the same moment keep both.
TEST(ToolbarLayout, ConcurrentSavesKeepEachOthersToolbars) {
  ConfigFolder config;
  // Each child saves its own key 200 times and exits 1 on any failed save.
  auto saver = [](const char* key) {
    for (int i = 0; i < 200; ++i)
      if (!toolbars::saveLayout("Software\\Kelvane\\Toolbars", key, {toolbars::LayoutItem{i}})) _exit(1);
    _exit(0);
  };
  pid_t children[2];
  const char* keys[2] = {"Main", "Draw"};
  for (int i = 0; i < 2; ++i) {
    children[i] = fork();
    ASSERT_GE(children[i], 0);
    if (children[i] == 0) saver(keys[i]);
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Both keys end at their last value, 199, so neither process overwrote the other's key.
  for (const char* key : keys) EXPECT_EQ(profile::readString(config.layoutFile(), "Software\\Kelvane\\Toolbars", key), "199");
}

}  // namespace
}  // namespace kvaux::test
