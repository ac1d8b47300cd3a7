#pragma once
// "KELVANE Mask Selection Settings": one page per host mask ("Mask 1" to
// "Mask 5"). A page shows the basic or the advanced panel of its kind over
// the mask's working state, with "Mask name:", the mode button, "Invert
// Colors" and "Reset".
#include <kvaux/kvaux.h>

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

#include "mask/mask_panels.h"
#include "mask/mask_record.h"
#include "platform/ui/property_sheet.h"

class QStackedWidget;

namespace kvaux::mask {

class CMaskSettingsPage : public ui::Dialog {
 public:
  enum Id { kName = 2000, kPanels, kMode, kInvert, kReset };

  struct Context {
    bool picksEnabled = true;
    int32_t currentLayer = 0;  // marked in "Select Layer"
    std::function<void(CMaskSettingsPage&, PickRequest)> pick;
  };

  CMaskSettingsPage(const MaskRecord& record, int number, bool advanced, Context context);

  // Stores the shown panel's fields into the state; false when a field is
  // refused (with its message and focus when `report` is set).
  bool validate(bool report);
  // The state (and the extra flag) into the host's record.
  void store(MaskRecord& record) const;
  void applyPick(const PickRequest& request, int32_t index, double value);
  bool advanced() const { return advanced_; }

 private:
  BaseMaskSettings& shownPanel();
  void showPanel();
  void switchMode();
  void reset();
  void invertColours();
  void templateFile(TemplateMode mode);

  LoadedMask loaded_;
  MaskState attached_;  // as the panels were attached: what Reset puts back
  uint32_t attachedTypes_ = 0;
  QString name_;
  bool advanced_;
  Context context_;
  PanelContext panelContext_;
  std::unique_ptr<BaseMaskSettings> lessPanel_;
  std::unique_ptr<BaseMaskSettings> morePanel_;
  QStackedWidget* panels_;
};

// What the sheet ends with besides OK and Cancel: a screen pick is due.
inline constexpr int kPickPending = 100;

// The sheet's pages; a base of the sheet, so they outlive the sheet's
// window, which hands their bodies back when it goes.
struct MaskPages {
  std::array<std::shared_ptr<CMaskSettingsPage>, KVAUX_MASK_COUNT> maskPages;
};

class MaskSettingsSheet : private MaskPages, public ui::PropertySheet {
 public:
  // `pageIndex` 0 to 4 opens that page. Advanced mode starts from the
  // masking configuration's "ShowAdvancedMasking".
  MaskSettingsSheet(const MaskRecord* records, int pageIndex, bool advanced, CMaskSettingsPage::Context context);

  void onOk() override;
  // Each page shown into its record.
  void store(MaskRecord* records) const;
  CMaskSettingsPage& page(int index) const { return *maskPages[static_cast<size_t>(index)]; }
};

struct MaskSheetCall {
  MaskRecord* records = nullptr;
  KVAuxMaskPickCallback pick = nullptr;
  bool picksDisabled = false;
  int32_t currentLayer = 0;
  uintptr_t ownerWindow = 0;
  int pageIndex = 0;  // in: the page shown first; out: the active page on OK
};

// Runs the sheet, leaving its loop for every screen pick; true on OK, with
// the records of the pages shown written.
bool runMaskSheet(MaskSheetCall& call);

}  // namespace kvaux::mask
