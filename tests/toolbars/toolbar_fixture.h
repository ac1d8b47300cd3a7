#pragma once
// A host toolbar as the tests pass it: six buttons and a separator whose
// texts and data the host owns, a configuration folder of its own for the
// saved layouts, and what the calls hand back.
#include <kvaux/kvaux.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/temp_folder.h"

namespace kvaux::test {

struct HostToolbar {
  std::vector<std::string> texts{"Line", "Arc", "Circle", "Point", "Spline", "Text"};
  std::vector<KVAuxToolbarButton> buttons;
  std::vector<KVAuxToolbarButton> received;
  KVAuxToolbarRecord record{};

  HostToolbar() {
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
      if (i == 2) buttons.push_back(button(0, 0, KVAUX_BTNS_SEP, 0));
      buttons.push_back(button(i, 101 + i, KVAUX_BTNS_BUTTON, 0x1000 + i, texts[i].c_str()));
    }
    record.buttons = &buttons;
    record.result = &received;
    record.imageCount = static_cast<int32_t>(texts.size());
    record.imageWidth = 16;
    record.imageHeight = 16;
    record.layoutKey = "Software\\Kelvane\\Toolbars";
    record.layoutValue = "Main";
  }

  static KVAuxToolbarButton button(int image, int command, uint8_t style, uintptr_t data,
                                   const char* text = nullptr) {
    KVAuxToolbarButton b{};
    b.image = image;
    b.command = command;
    b.state = KVAUX_TBSTATE_ENABLED;
    b.style = style;
    b.data = data;
    b.text = text;
    return b;
  }

  // The received buttons as the layout writes them: ids, "-" for separators.
  std::string receivedIds() const {
    std::string out;
    for (const auto& b : received) {
      if (!out.empty()) out += ',';
      out += (b.style & KVAUX_BTNS_SEP) ? std::string("-") : std::to_string(b.command);
    }
    return out;
  }

  // Every received button is the host's record of its id, byte for byte.
  bool receivedAreHostCopies() const {
    for (const auto& r : received) {
      if (r.style & KVAUX_BTNS_SEP) continue;
      bool found = false;
      for (const auto& b : buttons)
        found = found || (b.command == r.command && b.text == r.text && b.data == r.data && b.image == r.image &&
                          b.state == r.state && b.style == r.style);
      if (!found) return false;
    }
    return true;
  }
};

// A toolbar export refuses a null record, host list or receiving list with
// 0 and leaves the receiving list as it was.
template <class Export>
void expectNullListsRefused(Export call) {
  HostToolbar host;
  EXPECT_EQ(call(nullptr), 0);
  host.record.buttons = nullptr;
  EXPECT_EQ(call(&host.record), 0);
  host.record.buttons = &host.buttons;
  host.record.result = nullptr;
  EXPECT_EQ(call(&host.record), 0);
  EXPECT_TRUE(host.received.empty());
}

// Points the library's configuration folder at a fresh folder.
class ConfigFolder {
 public:
  ConfigFolder() { setenv("XDG_CONFIG_HOME", folder_.path().c_str(), 1); }
  std::string layoutFile() const { return folder_.file("Kelvane/Toolbars.ini"); }
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
};

}  // namespace kvaux::test
