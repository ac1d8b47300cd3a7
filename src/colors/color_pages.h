#pragma once
// The two colour pages of the options dialog: "Colors > Palette" edits the
// 64 colours of the working scheme, "Colors > System" the palette colour of
// each screen entity and three colour switches. Both carry the shared
// scheme bar; both count as palette pages: leaving one asks about unsaved
// edits and hands the working palette to the host's record.
#include <array>
#include <memory>

#include "colors/scheme_bar.h"
#include "options/keyed_page.h"

class CColorButton;
class CColorCell;
class QTreeWidget;

namespace kvaux {

class ColorPage : public options::PageDialog {
 public:
  ~ColorPage() override;
  options::PageRole role() const override { return options::PageRole::Palette; }
  void start() override;
  // The record's palette becomes the working one; the working scheme keeps
  // its own SurfaceArrow (the record may hold -1 there).
  void load(OptionsRecord& record) override;
  void leaveInto(OptionsRecord& record) override;
  void save() override { bar_->commit(); }
  void cancelled() override { bar_->commit(); }

 protected:
  explicit ColorPage(const std::string& topic);
  // The "Color Scheme" frame the bar is placed in when the page is shown.
  void schemeFrame();
  // The working scheme into the page's controls.
  virtual void refresh() = 0;
  COptColorSchemeBox& bar() { return *bar_; }

 private:
  std::shared_ptr<COptColorSchemeBox> bar_;
  QWidget* slot_ = nullptr;
};

class COptColorPaletteDlg : public ColorPage {
 public:
  COptColorPaletteDlg();

 protected:
  void refresh() override;

 private:
  void customColorChanged();

  std::array<CColorCell*, 48> basic_{};
  std::array<CColorButton*, 16> custom_{};
};

class COptColorEntitiesDlg : public ColorPage {
 public:
  static constexpr int kList = 1371;
  static constexpr int kSurfaceArrow = 1372;
  static constexpr int kUseCurrentColor = 1373;
  static constexpr int kThicken = 1374;

  COptColorEntitiesDlg();

 protected:
  void refresh() override;

 private:
  // The picker, below `row` at the first third of the list, for its slot.
  void pick(int row);
  void applySwitch(int id);
  int32_t& slotOf(int row);

  QTreeWidget* list_ = nullptr;
  int surfaceArrow_ = 0;
  int useCurrentColor_ = 0;
  int thicken_ = 0;
};

}  // namespace kvaux
