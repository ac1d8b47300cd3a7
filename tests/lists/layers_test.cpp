// The layer exchange: feed, "Layers", drain, and the layer warnings, driven
// through the exports as the host calls them.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <utilkit/app_ui.h>

#include "../platform/temp_folder.h"
#include "lists/layer_dialog.h"
#include "lists/layer_items.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

// Control ID of the layer list in the "Layers" dialog.
constexpr int kList = 1051;
// Column indexes used with the list: 0 holds the reference number, 1 the "C" current-layer marker,
// 3 the V/I visibility and 4 the selectability. Tests address column 2 by its number.
constexpr int kNumberColumn = 0, kMarkerColumn = 1, kVisibleColumn = 3, kSelectableColumn = 4;

using Calls = std::vector<std::pair<int, int>>;
// Records calls to host slots 117 and 120 in order, so tests can check the sequence of preview
// calls.
Calls gSlots;     // host callback slots 117 and 120
std::vector<int> gCurrent;  // the current-layer callback

// Each stub records its slot and argument and returns 0.
int slot117(int layer) {
  gSlots.emplace_back(117, layer);
  return 0;
}
int slot120(int mode) {
  gSlots.emplace_back(120, mode);
  return 0;
}
// Records each layer number passed to the current-layer callback.
void currentChanged(int32_t layer) { gCurrent.push_back(layer); }

// Layer as fed to KVAux_nAddSELayer; visible and selectable default to 1.
struct Layer {
  const char* name;
  int32_t number;
  int32_t visible = 1;
  int32_t selectable = 1;
};

struct Drained {
  std::string name;
  // -2 marks a field that was not drained, because changed() returns this default when no entry
  // exists for the layer.
  int32_t number = -2, visible = -2, selectable = -2, deleted = -2;
};

class Layers : public ::testing::Test {
 protected:
  // Installs the two recording callbacks and points settings at the temporary folder. It then
  // clears layers left by an earlier test and resets the remembered layer-warning state, so each
  // test starts with its warnings shown.
  void SetUp() override {
    table_[KVAUX_CALLBACK_LAYER_PREVIEW] = slot117;
    table_[KVAUX_CALLBACK_DISPLAY_MODE] = slot120;
    KVAux_SetCallbacks(table_);
    util::IAppUI::SetSettingsFilePath(settings());
    KVAux_nSELayersFinal();
    lists::layerMemory() = {};
    gSlots.clear();
    gCurrent.clear();
  }
  void TearDown() override {
    // Clears the layers and unhooks the callback table before the fixture's table is destroyed.
    KVAux_nSELayersFinal();
    KVAux_SetCallbacks(nullptr);
    util::IAppUI::SetSettingsFilePath({});
  }

  std::string settings() const { return folder_.file("KELVANE.INI"); }

  static void feed(std::initializer_list<Layer> layers) {
    // A failed add stops the test at this point.
    for (const Layer& l : layers) ASSERT_EQ(KVAux_nAddSELayer(l.name, &l.number, &l.visible, &l.selectable), 1);
  }

  // Opens "Layers" over the fed layers with `current` as the current layer.
  int open(int32_t& current, Script script, uint8_t restricted = 0, uint8_t noPreview = 0) {
    ui.expect("Layers", std::move(script));
    // The dialog script is queued first, because the call blocks until the dialog closes.
    return KVAux_nGetSELayer(restricted, &current, &target, &code, currentChanged, &applied, noPreview);
  }

  static Drained changed(int32_t initial) {
    Drained d;
    char name[KVAUX_LAYER_NAME_SIZE] = {};
    // The initial layer number selects which entry to drain; an unknown number returns a Drained
    // whose fields are still -2.
    if (!KVAux_nGetSEChangedLayer(&initial, name, &d.number, &d.visible, &d.selectable, &d.deleted)) return {};
    d.name = name;
    return d;
  }

  TempFolder folder_;
  KVAuxHostCallback table_[128] = {};
  // Initial values that the export is expected to overwrite, so tests can tell whether it wrote
  // them.
  int32_t target = -1;
  int32_t code = -1;
  uint8_t applied = 7;
  UiDriver ui;
};

TEST_F(Layers, FeedEditDrain) {
  feed({{"Walls", 1}, {"Doors", 2}, {"Roof", 3}, {"Frame", 1030}});
  int32_t current = 1;
  // The "Layer" script is queued before "&New" is pressed, because the press opens that dialog and
  // waits for it.
  const int result = open(current, [&](Window& w) {
    EXPECT_EQ(w.column(kList, 2), (QStringList{"Walls", "Doors", "Roof"}));  // 1030 is not listed
    EXPECT_EQ(w.selectedRows(kList, 2), QStringList{"Walls"});
    EXPECT_EQ(w.cell(kList, "Walls", kMarkerColumn), "C");
    ui.expect("Layer", [](Window& d) {
      // Layers 1, 2 and 3 are in use, so 4 is proposed.
      EXPECT_EQ(d.text("&Reference Number:"), "4");
      d.type("&Layer Name:", "Windows");
      d.press("Make Layer &Current");
      d.press("OK");
    });
    w.press("&New");
    EXPECT_EQ(w.cell(kList, "Windows", kMarkerColumn), "C");
    w.editCell(kList, "Doors", kNumberColumn, "7");
    w.clickRow(kList, "Roof");
    ui.expect("Layer Name", [](Window& d) {
      d.type("&Layer Name:", "Roof tiles");
      d.press("OK");
    });
    w.press("&Rename");
    w.clickRow(kList, "Walls");
    w.press("&Invisible");
    w.press("OK");
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(current, 4);
  EXPECT_EQ(applied, 0);
  EXPECT_EQ(gCurrent, std::vector<int>{4});
  // A click on a name previews its layer.
  EXPECT_EQ(gSlots, (Calls{{120, 4}, {117, 3}, {117, 1}, {120, 3}, {117, -1}}));

  const Drained doors = changed(2);
  EXPECT_EQ(doors.name, "Doors");
  EXPECT_EQ(doors.number, 7);
  EXPECT_EQ(changed(3).name, "Roof tiles");
  EXPECT_EQ(changed(1).visible, 0);
  EXPECT_EQ(changed(1030).number, 1030);  // kept though not listed
  int32_t initial = 2, deleted = -1;
  // The deletion entry for layer 2 is still there after its changes were read. It reports Doors as
  // not deleted.
  EXPECT_EQ(KVAux_nGetSEDeletedLayer(&initial, &deleted), 1);
  EXPECT_EQ(deleted, 0);
  EXPECT_EQ(KVAux_nGetSEDeletedLayer(&initial, &deleted), 0);  // dropped

  int32_t number = 0, visible = 0, selectable = 0;
  char name[KVAUX_LAYER_NAME_SIZE];
  // The new layer comes out once, with the number proposed in the dialog.
  ASSERT_EQ(KVAux_nGetSENewLayer(&number, name, &visible, &selectable), 1);
  EXPECT_EQ(number, 4);
  EXPECT_STREQ(name, "Windows");
  EXPECT_EQ(KVAux_nGetSENewLayer(&number, name, &visible, &selectable), 0);
  EXPECT_EQ(KVAux_nSELayersFinal(), 0);
  // After KVAux_nSELayersFinal no change entries remain.
  EXPECT_EQ(changed(1).number, -2);
}

TEST_F(Layers, NewProposesTheLowestFreeNumberAndRefusesOneInUse) {
  struct Case {
    std::initializer_list<Layer> layers;
    const char* proposal;
  };
  // With layers 1, 2 and 3 the proposal is 4. With 1 and 3 it is the gap, 2.
  const Case cases[] = {{{{"A", 1}, {"B", 2}, {"C", 3}}, "4"}, {{{"A", 1}, {"C", 3}}, "2"}};
  for (const Case& c : cases) {
    KVAux_nSELayersFinal();
    feed(c.layers);
    int32_t current = 1;
    open(current, [&](Window& w) {
      ui.expect("Layer", [&](Window& d) {
        EXPECT_EQ(d.text("&Reference Number:"), c.proposal);
        // Number 3 is in use in both cases, so OK shows the error and leaves the dialog open.
        d.type("&Reference Number:", "3");
        d.press("OK");
        EXPECT_TRUE(d.isOpen());
        d.press("Cancel");
      });
      ui.expectMessage("STOP/ERROR", "Layer with reference number already exists.");
      w.press("&New");
      w.press("Cancel");
    });
  }
}

TEST_F(Layers, NumberEditsOutsideTheRangeOrInUseAreRefused) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Refused edits show the message and leave the cell at its old number, even when the value is
  // the row's own number. Out-of-range and non-numeric text get the same range message.
  const Case cases[] = {
      {"2", "Layer with reference number already exists."},  // its own number
      {"3", "Layer with reference number already exists."},
      {"-1", "Layer reference number out of valid range (0-1039)."},
      {"1040", "Layer reference number out of valid range (0-1039)."},
      {"abc", "Layer reference number out of valid range (0-1039)."},
  };
  feed({{"Walls", 2}, {"Doors", 3}});
  int32_t current = 2;
  open(current, [&](Window& w) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      ui.expectMessage("STOP/ERROR", c.message);
      w.editCell(kList, "Walls", kNumberColumn, c.text);
      EXPECT_EQ(w.cell(kList, "Walls", kNumberColumn), "2");
    }
    // 1039, the top of the range, is accepted and the row keeps its current marker, so the current
    // layer follows it to the new number.
    w.editCell(kList, "Walls", kNumberColumn, "1039");
    EXPECT_EQ(w.cell(kList, "Walls", kMarkerColumn), "C");
    w.press("OK");
  });
  EXPECT_EQ(current, 1039);
  EXPECT_EQ(gCurrent, std::vector<int>{1039});
  EXPECT_EQ(changed(2).number, 1039);
}

TEST_F(Layers, DeletingTheCurrentLayerMakesLayerZeroCurrent) {
  feed({{"Walls", 1}, {"Doors", 2}, {"Roof", 3}});
  int32_t current = 2;
  open(current, [&](Window& w) {
    w.clickRow(kList, "Doors");
    // The Ctrl-click adds Roof, so both Doors and the current layer are deleted together.
    w.clickRow(kList, "Roof", Qt::ControlModifier);
    ui.expect("Delete Layers", [](Window& d) {
      d.press("In the future, do not show this warning.");
      d.press("OK");
    });
    w.press("Delete");
    EXPECT_EQ(w.column(kList, 2), QStringList{"Walls"});
    w.press("OK");
  });
  EXPECT_EQ(current, 0);
  EXPECT_EQ(gCurrent, std::vector<int>{0});
  EXPECT_EQ(changed(2).deleted, 1);
  EXPECT_EQ(changed(3).deleted, 1);
  // Ticking the checkbox turns off the delete warning in the remembered state.
  EXPECT_FALSE(lists::layerMemory().deleteWarning);
}

TEST_F(Layers, SortingSwapsAndTheVisibleCellClick) {
  feed({{"Walls", 1}, {"Doors", 2, 0, 1}, {"Roof", 3}});
  int32_t current = 1;
  open(current, [&](Window& w) {
    // The list starts sorted by number, so clicking that header reverses it.
    w.clickHeader(kList, kNumberColumn);  // already by number: reversed
    EXPECT_EQ(w.column(kList, 0), (QStringList{"3", "2", "1"}));
    w.clickRow(kList, "Roof");
    w.press("S&wap Vis");
    // In the reversed order Roof, Doors, Walls, Swap Vis toggled every row's visibility, not only
    // the clicked row.
    EXPECT_EQ(w.column(kList, kVisibleColumn), (QStringList{"I", "V", "I"}));
    w.press("Swap Se&l");
    EXPECT_EQ(w.column(kList, kSelectableColumn), (QStringList{"U", "U", "U"}));
    w.press("Cancel");
  });
  // After Cancel only slot 120 with 3 follows; no closing call to slot 117 with -1.
  EXPECT_EQ(gSlots, (Calls{{120, 4}, {117, 3}, {120, 3}}));  // Cancel leaves preview mode only
  EXPECT_EQ(changed(2).visible, 1);

  // The order holds for the next opening; a "V" click with preview applies.
  open(current, [&](Window& w) {
    EXPECT_EQ(w.column(kList, 0), (QStringList{"3", "2", "1"}));
    w.clickCell(kList, "Doors", kVisibleColumn);
  });
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(changed(2).visible, 0);
  // Slot 117 was called for layer 2 during the second opening.
  EXPECT_NE(std::find(gSlots.begin(), gSlots.end(), std::make_pair(117, 2)), gSlots.end());
}

TEST_F(Layers, PreviewSettingIsReadAndWritten) {
  // The setting is read at opening to set the "Highlight" box, and rewritten at closing.
  writeFile(settings(), "[DefaultShadeOptionsParameter]\nLayerPreview=1\n");
  feed({{"Walls", 1}, {"Doors", 2}});
  int32_t current = 1;
  open(current, [&](Window& w) {
    EXPECT_TRUE(w.isChecked("Highlight"));
    w.hover(kList, "Doors");
    w.press("Highlight");
    w.hover(kList, "Walls");  // no preview any more
    w.press("OK");
  });
  // Hovering Doors previews layer 2. Unticking "Highlight" calls slot 117 with -1 and then slot
  // 120 with 4. After that the hover over Walls adds nothing, and closing adds slot 120 with 3 and
  // slot 117 with -1.
  EXPECT_EQ(gSlots, (Calls{{120, 4}, {117, 2}, {117, -1}, {120, 4}, {120, 3}, {117, -1}}));
  EXPECT_EQ(readFile(settings()), "[DefaultShadeOptionsParameter]\nLayerPreview=0\n");

  gSlots.clear();
  open(
      current, [&](Window& w) {
        EXPECT_FALSE(w.isChecked("Highlight"));
        w.press("OK");
      },
      0, 1);
  EXPECT_EQ(gSlots, (Calls{{117, -1}}));  // no slot 120 without preview calls
}

TEST_F(Layers, MoveAndCopyNeedOneRowAndACodePointer) {
  feed({{"Walls", 1}, {"Doors", 2}});
  int32_t current = 1;
  const int result = open(current, [&](Window& w) {
    // The Ctrl-click adds Doors to the already selected current layer, so two rows are selected
    // and the move is refused.
    w.clickRow(kList, "Doors", Qt::ControlModifier);
    ui.expectMessage("WARNING", "Select One Layer For Move Geometry.");
    w.press("&Move Geom");
    w.clickRow(kList, "Doors");
    // After a plain click selects Doors alone, Copy Geom closes the dialog with result 2 and
    // writes Doors' number to target and 2 to code.
    w.press("&Copy Geom");
  });
  EXPECT_EQ(result, 2);
  EXPECT_EQ(target, 2);
  EXPECT_EQ(code, 2);

  ui.expect("Layers", [](Window& w) {
    EXPECT_FALSE(w.isEnabled("&Move Geom"));
    EXPECT_FALSE(w.isEnabled("&Copy Geom"));
    EXPECT_TRUE(w.isEnabled("&New"));
    w.press("Cancel");
  });
  // With a null code pointer the geometry buttons are disabled, and Cancel returns 0.
  EXPECT_EQ(KVAux_nGetSELayer(0, &current, &target, nullptr, nullptr, nullptr, 0), 0);
  ui.expect("Layers", [](Window& w) {
    // When restricted is 1, these five buttons are disabled as well.
    for (const char* b : {"&New", "Delete", "&Move Geom", "&Apply", "&Copy Geom"}) EXPECT_FALSE(w.isEnabled(b)) << b;
    w.press("Cancel");
  });
  EXPECT_EQ(KVAux_nGetSELayer(1, &current, &target, &code, nullptr, nullptr, 0), 0);
  // A null current-layer pointer makes the call return 0; no dialog is queued for it.
  EXPECT_EQ(KVAux_nGetSELayer(0, nullptr, &target, &code, nullptr, nullptr, 0), 0);
}

TEST_F(Layers, InvisibleCurrentLayerWarningAndDoubleClick) {
  feed({{"Walls", 1}, {"Hidden", 2, 0, 1}});
  int32_t current = 1;
  const int result = open(current, [&](Window& w) {
    // Pressing Cancel on the warning keeps Walls as the current layer.
    ui.expect("Current Layer Invisible", [](Window& d) { d.press("Cancel"); });
    w.clickRow(kList, "Hidden");
    w.press("&Current");
    EXPECT_EQ(w.cell(kList, "Walls", kMarkerColumn), "C");
    ui.expect("Current Layer Invisible", [](Window& d) {
      d.press("In the future, do not show this warning.");
      d.press("OK");
    });
    // With the warning accepted, double-clicking the name cell makes Hidden current and closes the
    // dialog with result 1.
    w.doubleClickCell(kList, "Hidden", 2);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(current, 2);
  EXPECT_FALSE(lists::layerMemory().invisibleWarning);
}

TEST_F(Layers, FilterAndShowOnlySelected) {
  feed({{"Wall inner", 1}, {"Door", 2}, {"Wall outer", 3}});
  int32_t current = 2;
  open(current, [&](Window& w) {
    // The filter matches "WALL" against both "Wall" names, whatever their case.
    w.type("&Filter:", "WALL");
    EXPECT_EQ(w.cell(kList, "Door", kNumberColumn), "2");
    w.clickRow(kList, "Wall inner");
    // Show Only Selected makes Wall inner visible and Wall outer invisible.
    w.contextMenu(kList, "Wall inner", "Show Only Selected");
    w.press("Swap Se&l");
    w.press("OK");
  });
  EXPECT_EQ(changed(1).visible, 1);
  EXPECT_EQ(changed(3).visible, 0);
  EXPECT_EQ(changed(2).visible, 1);     // filtered out: untouched
  EXPECT_EQ(changed(2).selectable, 1);
  EXPECT_EQ(changed(3).selectable, 0);
}

TEST_F(Layers, AHostCallbackThatClearsTheListsLeavesTheDialogSound) {
  feed({{"Walls", 1}, {"Doors", 2}});
  static bool cleared;
  cleared = false;
  // Unary plus converts the lambda to a plain function pointer, as the export needs. It can use
  // `cleared` only because that variable is static.
  auto clearing = +[](int32_t) {
    KVAux_nSELayersFinal();
    cleared = true;
  };
  int32_t current = 1;
  ui.expect("Layers", [](Window& w) {
    w.clickRow(kList, "Doors");
    w.press("&Current");
    w.press("&Invisible");
    w.press("S&wap Vis");
    w.press("OK");
  });
  ui.expect("Current Layer Invisible", [](Window& d) { d.press("OK"); });
  // The current-layer callback clears all layer lists while the dialog is closing. The call still
  // returns 1 and writes the new current layer.
  EXPECT_EQ(KVAux_nGetSELayer(0, &current, &target, &code, clearing, nullptr, 0), 1);
  EXPECT_TRUE(cleared);
  EXPECT_EQ(current, 2);
}

TEST_F(Layers, NamesAreBoundedInBytesAtCharacterBoundaries) {
  std::string longName(127, 'a');
  longName += "\xC3\xA9\xC3\xA9";  // 131 bytes: the second é would cross the 128-byte bound
  const int32_t number = 5, on = 1;
  ASSERT_EQ(KVAux_nAddSELayer(longName.c_str(), &number, &on, &on), 1);
  // Truncation removes whole multi-byte characters, so the stored name ends at the 127 ASCII
  // bytes.
  EXPECT_EQ(changed(5).name, std::string(127, 'a'));
  // A null name is refused.
  EXPECT_EQ(KVAux_nAddSELayer(nullptr, &number, &on, &on), 0);

  int32_t current = 5;
  open(current, [&](Window& w) {
    w.clickRow(kList, "5");
    ui.expect("Layer Name", [](Window& d) {
      d.type("&Layer Name:", QString(130, QChar(0x00E9)));  // two bytes each
      d.press("OK");
    });
    w.press("&Rename");
    w.press("OK");
  });
  // 130 two-byte characters are cut to 64 whole characters.
  EXPECT_EQ(changed(5).name, QString(64, QChar(0x00E9)).toStdString());
}

TEST_F(Layers, SelectModeCarriesTheLayersItDoesNotList) {
  feed({{"Walls", 1}, {"Doors", 2}, {"Locked", 3, 1, 0}, {"Frame", 1030}});
  LayerSet set{};
  // Layer n is bit n % 64 of word n / 64; for example, 1030 is bit 6 of word 16.
  auto bit = [&set](int n) { return (set.words[n / 64] >> (n % 64)) & 1u; };
  // Layer 7 is not fed and 1030 is not listed, so neither appears in the dialog.
  for (int n : {1, 3, 7, 1030}) set.words[n / 64] |= uint64_t{1} << (n % 64);
  ui.expect("Select Layer", [](Window& w) {
    EXPECT_TRUE(w.isVisible("Select Layer(s):"));
    EXPECT_FALSE(w.isVisible("&New"));
    EXPECT_FALSE(w.isVisible("Help"));
    EXPECT_EQ(w.selectedRows(kList, 2), QStringList{"Walls"});  // "Locked" is not selectable
    w.clickRow(kList, "Doors", Qt::ControlModifier);
    w.press("OK");
  });
  // The script queued above runs during this call. Layers 7 and 1030 pass through with their bits
  // unchanged, Doors is added, and Locked's bit is cleared.
  EXPECT_TRUE(lists::selectLayers(set, 1));
  EXPECT_TRUE(bit(1) && bit(2) && bit(7) && bit(1030));
  EXPECT_FALSE(bit(3));
}

TEST_F(Layers, LayerInvisibleStartsWithNoChoice) {
  int32_t keep = 1;
  struct Case {
    const char* press;
    int32_t keep;
    bool quiet;
  };
  // With no box ticked, keep stays 1. The future-sessions box sets keep to 0. The this-session box
  // keeps 1 and turns on the session-wide quiet flag.
  const Case cases[] = {{nullptr, 1, false}, {"Do Not Show this Warning in All Future Sessions.", 0, false},
                        {"Do Not Show this Warning in this Session.", 1, true}};
  for (const Case& c : cases) {
    keep = 1;
    ui.expect("Layer Invisible", [&c](Window& w) {
      EXPECT_TRUE(w.has("You are creating geometry on an invisible layer: 12."));
      if (c.press) w.press(c.press);
      w.press("&OK");
    });
    EXPECT_EQ(KVAux_nLayerInvisible(12, 1, &keep), 1);
    EXPECT_EQ(keep, c.keep);
    EXPECT_EQ(KVAux_nGetTurnOffInvisLayerWarning(), c.quiet ? 1 : 0);
  }
  // The quiet flag makes this call return 1 without showing a dialog.
  EXPECT_EQ(KVAux_nLayerInvisible(12, 1, &keep), 1);  // quiet for this session
  KVAux_SetTurnOffInvisLayerWarning(0);
  ui.expect("Layer Invisible", [](Window& w) {
    EXPECT_TRUE(w.has("You are deleting geometry on an invisible layer: 3."));
    w.key(Qt::Key_Escape);
  });
  // Escape dismisses the dialog and makes the call return 0.
  EXPECT_EQ(KVAux_nLayerInvisible(3, 0, &keep), 0);
  // Slot 117 is called with -1 once for each dialog shown: the three cases plus the Escape run.
  EXPECT_EQ(std::count(gSlots.begin(), gSlots.end(), std::make_pair(117, -1)), 4);
}

}  // namespace
}  // namespace kvaux::test
