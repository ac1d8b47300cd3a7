#pragma once
// The "Verification" branch: the method and rendering of machining
// verification, how the tool and holder are drawn, how stock and fixture are
// drawn. All three load from the same verification area of the record and
// each stores back only its own fields; every key they keep is written on
// OK, changed or not.
#include <QString>

#include <array>

#include "options/keyed_page.h"

namespace kvaux::options {

// A verification page: a keyed page whose keys are written on every OK.
template <class V>
class VerifyPage : public KeyedPage<V> {
 public:
  void save() override { this->keys_.write(this->values_, When::Save, this->writes()); }

 protected:
  using KeyedPage<V>::KeyedPage;
};

// Out-of-range STL tolerance factors are clamped to 0.1-10.0, values that
// are no number become 1.0.
double clampStlTolerance(double factor);

struct VerifyValues {
  int saveStock = 0;
  int beepOnCrash = 0;
  int verifyMode = 1;  // 0 pixel-based, 1 standard, 2 true solids, 3 samplecut
  int enableBackstep = 0;
  int pauseEvents = 0;  // KVAUX_PAUSE_* bits, from and to the boxes below
  std::array<int, 7> pauseAt{};
  int imageQuality = 5;
  int refreshRate = 1;
  int showShadows = 0;
  int cycleColors = 0;
  int softwareRender = 0;
  double stlTolerance = 1.0;
};

class COptMwVerifyDlg : public VerifyPage<VerifyValues> {
 public:
  COptMwVerifyDlg();
  PageRole role() const override { return PageRole::Verification; }
  bool validate() override;

 protected:
  void afterRead(Source source) override;
  void afterLoad(const OptionsRecord& record) override;

 private:
  void methodRules();
};

struct VerifyToolValues {
  int displaySelection = 0;  // 0 "Number of Moves", 1 "End of Operation", 2 "Tool Change"
  int numMoves = 5;
  int animationSpeed = 40;
  int drawing = 0;  // 0 solid, 1 translucent, 2 wireframe: ToolSel - 1
  int showHolder = 0;
  QString millHolder;
  QString odTurnHolder;
  QString odBackTurnHolder;
  QString idTurnHolder;
  QString idBackTurnHolder;
  QString wireEdmGuide;
};

class COptMwVerifyToolDlg : public VerifyPage<VerifyToolValues> {
 public:
  COptMwVerifyToolDlg();
  void holderSwitch(bool methodNotTrueSolids) override;

 protected:
  void afterRead(Source source) override;

 private:
  void browseHolder(int field);
  bool holdersAllowed_ = true;
};

struct VerifyStockValues {
  int drawing = 0;  // 0 solid, 1 translucent, 2 wireframe: StockSel - 1
};

class COptMwVerifyStockDlg : public VerifyPage<VerifyStockValues> {
 public:
  COptMwVerifyStockDlg();
};

}  // namespace kvaux::options
