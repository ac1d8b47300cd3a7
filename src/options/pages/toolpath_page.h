#pragma once
// Display > Toolpath: how the tool and its path are drawn while toolpaths
// are computed or replayed.
#include "options/keyed_page.h"

namespace kvaux::options {

struct ToolpathValues {
  int displayTool = 1;  // 0 "No", 1 "Yes", 2 "2D Circles", 3 "With Holder"
  int displayMode = 0;  // 0 "During cutting", 1 "Upon redraw", 2 "Off"
  int normalVector = 0;
  int alternateColors = 0;
  int drawRapids = 1;
  int speed = 9;  // the slider: 9 - tool wait
  int toolWait = 0;
  int commitWithoutAsking = 0;
  int warnExistingPost = 1;
  int showSlices = 1;
  int trailingPercent = 10;
  int cutDisplay = 8;  // the bit set the Settings file keeps
};

// "CutDisplay" bits and the display values they stand for.
void decodeCutDisplay(int bits, ToolpathValues& v);
int encodeCutDisplay(const ToolpathValues& v);

class COptDispToolpathDlg : public KeyedPage<ToolpathValues> {
 public:
  COptDispToolpathDlg();
  bool validate() override;
  void save() override;

 protected:
  KeyTable<ToolpathValues>::Filter writes() const override;
  KeyTable<ToolpathValues>::Filter resets() const override;
  void afterRead(Source source) override;
  void afterLoad(const OptionsRecord& record) override;
};

}  // namespace kvaux::options
