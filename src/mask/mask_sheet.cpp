/*
 * Builds the mask sheet: one CMaskSettingsPage per host record, each keeping the record's loaded
 * state and building its basic or advanced panel in a stack only when that panel is first shown.
 * Panels call back through the PanelContext. A pick request goes to the sheet's Context, which
 * records the page and request and ends the modal loop with kPickPending. runMaskSheet then calls
 * the host's pick callback, passes the result to the waiting page and runs the sheet again. On OK
 * each shown page must validate before store writes its record, and the active page's mode is
 * saved to the masking configuration if it changed.
 */
#include "mask/mask_sheet.h"

#include <QStackedWidget>

#include "frame/app.h"
#include "lists/layer_dialog.h"
#include "mask/masking_config.h"
#include "platform/profile.h"
#include "platform/utf8.h"

namespace kvaux::mask {
namespace {

// These are the section and key in the masking configuration that hold the starting mode; only the
// value 1 means advanced.
constexpr const char* kSystem = "DefaultSystemParameter";
constexpr const char* kAdvancedKey = "ShowAdvancedMasking";

}  // namespace

// ---- Page ------------------------------------------------------------------------------

CMaskSettingsPage::CMaskSettingsPage(const MaskRecord& record, int number, bool advanced, Context context)
    : ui::Dialog(QStringLiteral("Mask %1").arg(number), {.buttons = Buttons::None, .contextHelp = false}),
      loaded_(loadMask(record)),
      attached_(loaded_.state),
      attachedTypes_(loaded_.availableTypes),
      name_(QString::fromStdString(loaded_.state.name)),
      advanced_(advanced),
      context_(std::move(context)),
      panelContext_{loaded_.state,
                    loaded_.availableTypes,
                    context_.picksEnabled,
                    theApp().decimals,
                    [this](PickRequest r) { context_.pick(*this, r); },
                    [this] { setModified(true); },
                    [this](LayerSet& set) { return lists::selectLayers(set, context_.currentLayer); },
                    [this](TemplateMode mode) { templateFile(mode); }},
      panels_(new QStackedWidget) {
  setHelp({"kvaux-_dialogboxes_hidd_mask_selection_settings.htm", {}});
  // The limit is one byte less than KVAUX_MASK_NAME_SIZE, which leaves room for a terminator.
  edit(kName, "Mask &name:", name_, {.byteLimit = KVAUX_MASK_NAME_SIZE - 1});
  custom(kPanels, {}, panels_);
  beginRow();
  button(kMode, advanced_ ? "&Less <<" : "&More >>");
  button(kInvert, "&Invert Colors");
  button(kReset, "&Reset");
  stretch();
  end();
  onInit([this] { showPanel(); });
  onClick(kMode, [this] { switchMode(); });
  onClick(kInvert, [this] { invertColours(); });
  onClick(kReset, [this] { reset(); });
}

// A panel is made when it is first shown: a page not visited, or a mode not
// chosen, costs nothing.
BaseMaskSettings& CMaskSettingsPage::shownPanel() {
  // The reference points at the slot for the current mode, so creating the panel fills lessPanel_
  // or morePanel_ directly.
  std::unique_ptr<BaseMaskSettings>& panel = advanced_ ? morePanel_ : lessPanel_;
  if (!panel) {
    // The record's kind chooses the hole or the general panel family, and both modes of a page use
    // that same kind.
    if (loaded_.hole)
      panel = advanced_ ? std::unique_ptr<BaseMaskSettings>(std::make_unique<CMoreHoleMaskSettings>(panelContext_))
                        : std::make_unique<CLessHoleMaskSettings>(panelContext_);
    else
      panel = advanced_ ? std::unique_ptr<BaseMaskSettings>(std::make_unique<CMoreMaskSettings>(panelContext_))
                        : std::make_unique<CLessMaskSettings>(panelContext_);
    panel->body()->setContentsMargins(10, 0, 0, 0);
    // Each body is added to the stack once, when it is created; later switches only change the
    // current widget.
    panels_->addWidget(panel->body());
    panel->initializePage();
  }
  return *panel;
}

void CMaskSettingsPage::showPanel() {
  BaseMaskSettings& shown = shownPanel();
  // The panel is refreshed first, because the other panel, Reset, a template or a pick may have
  // changed the shared state since it was last shown.
  shown.refresh();
  panels_->setCurrentWidget(shown.body());
  // The stack is as tall as the panel shown, not the taller one.
  for (BaseMaskSettings* p : {lessPanel_.get(), morePanel_.get()})
    if (p) p->body()->setSizePolicy(QSizePolicy::Preferred, p == &shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
  panels_->adjustSize();
  setControlText(kMode, advanced_ ? "&Less <<" : "&More >>");
  // The sheet grows or shrinks with the panel.
  if (QWidget* sheet = body()->window(); sheet->isVisible()) sheet->adjustSize();
}

void CMaskSettingsPage::switchMode() {
  // The panel being left stores its fields first. If a size is refused, the mode stays as it is;
  // otherwise the other panel sees these values when it is refreshed.
  if (!shownPanel().validateAndStore()) return;
  advanced_ = !advanced_;
  showPanel();
}

void CMaskSettingsPage::invertColours() {
  shownPanel().invertColours();
  setModified(true);
}

void CMaskSettingsPage::reset() {
  // attached_ is the state loaded from the record at construction, so Reset drops panel edits,
  // picks and templates alike. Then every element type in the list is switched back on; centreline
  // and reserved are not in the list.
  loaded_.state = attached_;
  loaded_.availableTypes = attachedTypes_;
  MaskState& s = loaded_.state;
  for (int32_t* flag : {&s.point, &s.line, &s.polyline, &s.arc, &s.spline, &s.lineMesh, &s.surface, &s.text,
                        &s.dimension, &s.vector, &s.toolPath, &s.circle})
    *flag = 1;
  shownPanel().refresh();
  setModified(true);
}

void CMaskSettingsPage::templateFile(TemplateMode mode) {
  // saveControls copies the name field into name_, so the template dialog gets the name as typed;
  // in Save mode that is the name it offers.
  saveControls();
  loaded_.state.name = name_.toStdString();
  const std::optional<MaskState> result = runTemplateDialog(loaded_.state, mode);
  // After a save, or after Cancel, the page's state has not changed, so nothing is reloaded.
  if (!result || mode == TemplateMode::Save) return;
  // A loaded template replaces the whole state, its name included, and the name field is reloaded
  // to match.
  loaded_.state = *result;
  name_ = QString::fromStdString(loaded_.state.name);
  loadControl(kName);
  shownPanel().refresh();
  setModified(true);
}

bool CMaskSettingsPage::validate(bool report) {
  // The panel is checked before saveControls, so when a size is refused the name is not stored
  // either.
  if (!shownPanel().validateAndStore(report)) return false;
  saveControls();
  loaded_.state.name = name_.toStdString();
  return true;
}

void CMaskSettingsPage::store(MaskRecord& record) const { storeMask(loaded_.state, loaded_.extraFlag, record); }

void CMaskSettingsPage::applyPick(const PickRequest& request, int32_t index, double value) {
  shownPanel().applyPick(request, index, value);
}

// ---- Sheet -----------------------------------------------------------------------------

MaskSettingsSheet::MaskSettingsSheet(const MaskRecord* records, int pageIndex, bool advanced,
                                     CMaskSettingsPage::Context context)
    : ui::PropertySheet("KELVANE Mask Selection Settings") {
  setHelp({"kvaux-_dialogboxes_hidd_mask_selection_settings.htm", {}});
  // Each page gets its own copy of context, but the pick callbacks share the same captured pending
  // and running, so any page's pick ends this sheet's loop.
  for (int i = 0; i < KVAUX_MASK_COUNT; ++i) {
    auto& page = maskPages[static_cast<size_t>(i)];
    page = std::make_shared<CMaskSettingsPage>(records[i], i + 1, advanced, context);
    addPage(*page, page->caption());
  }
  setActivePage(pageIndex);
}

// Every page shown must accept its fields before any record is written; a
// page that refuses is brought to the front with its message.
void MaskSettingsSheet::onOk() {
  for (int i = 0; i < KVAUX_MASK_COUNT; ++i) {
    // Pages that were never shown are skipped, since they still hold their loaded records. The
    // first pass runs quietly; only the first page that fails is activated and checked again with
    // report set, so a single message appears.
    if (!wasShown(i) || page(i).validate(false)) continue;
    setActivePage(i);
    page(i).validate(true);
    return;
  }
  endDialog(ui::IDOK);
}

void MaskSettingsSheet::store(MaskRecord* records) const {
  // Records of pages that were never shown are left untouched.
  for (int i = 0; i < KVAUX_MASK_COUNT; ++i)
    if (wasShown(i)) page(i).store(records[i]);
}

// ---- The call ----------------------------------------------------------------------------

bool runMaskSheet(MaskSheetCall& call) {
  const std::string& config = maskingConfigFile();
  const bool advancedAtStart = profile::readInt(config, kSystem, kAdvancedKey, 0) == 1;
  struct Pending {
    CMaskSettingsPage* page = nullptr;
    PickRequest request;
  } pending;
  // The pick lambda captures pending and running by reference; running is set right after the
  // sheet is built and before runModal.
  MaskSettingsSheet* running = nullptr;
  CMaskSettingsPage::Context context;
  // Picks are offered only when the host gave a callback and did not turn picks off.
  context.picksEnabled = call.pick && !call.picksDisabled;
  context.currentLayer = call.currentLayer;
  context.pick = [&pending, &running](CMaskSettingsPage& page, PickRequest request) {
    pending = {&page, request};
    running->endDialog(kPickPending);
  };
  MaskSettingsSheet sheet(call.records, call.pageIndex, advancedAtStart, context);
  running = &sheet;
  for (;;) {
    const int result = sheet.runModal(call.ownerWindow);
    // Any other result ends the loop. OK goes on to store; anything else returns false with no
    // record written.
    if (result != kPickPending) {
      if (result != ui::IDOK) return false;
      break;
    }
    // No window of ours is shown while the host picks; the sheet comes back
    // on the same page with every page as it was.
    int32_t index = -1;
    // Both start at -1, and these are the values passed on if the host leaves them unset.
    double value = -1;
    const int picked = call.pick(&index, &value, static_cast<int32_t>(pending.request.mode));
    // A result of 2 abandons the sheet as Cancel would, and 0 applies the pick to the page that
    // asked for it. Any other result just opens the sheet again with nothing applied.
    if (picked == 2) return false;
    if (picked == 0) pending.page->applyPick(pending.request, index, value);
    sheet.setActivePage(sheet.activePage());
  }
  sheet.store(call.records);
  call.pageIndex = sheet.activePage();
  const bool advanced = sheet.page(call.pageIndex).advanced();
  // The mode of the active page at OK decides the setting, and it is written as "1" or "0" only
  // when it differs from the starting mode.
  if (advanced != advancedAtStart) profile::writeString(config, kSystem, kAdvancedKey, advanced ? "1" : "0");
  return true;
}

}  // namespace kvaux::mask
