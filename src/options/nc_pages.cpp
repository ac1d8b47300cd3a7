/*
 * Wraps each page class of the NC-defaults library in an option page, and chooses by template id
 * how that page reads from and writes to the options record. NcPage owns the library page and two
 * optional callbacks. Load runs only the load callback. Store first runs the page's OnOK when
 * runsOk is set, then the store callback. unitsPage and plainPage cover the common shapes, and the
 * switch in makeNcPage gives the other pages their own callbacks. It returns null for any id it
 * does not list.
 */
#include "options/nc_pages.h"

#include <ncdefaults/pages.h>

#include <QWidget>

#include <functional>

namespace kvaux::options {
namespace {

using namespace ncdefaults;

// Owns the library page for as long as the option page lives; a null callback makes that load or
// store step do nothing.
class NcPage : public OptionPage {
 public:
  using Load = std::function<void(CNcPage&, OptionsRecord&)>;
  using Store = std::function<void(CNcPage&, OptionsRecord&)>;

  NcPage(std::unique_ptr<CNcPage> page, Load load, Store store, bool runsOk)
      : page_(std::move(page)), load_(std::move(load)), store_(std::move(store)), runsOk_(runsOk) {}

  // Hands Create a null parent on each call and returns whatever widget it gives back.
  QWidget* body() override { return page_->Create(nullptr); }
  void load(OptionsRecord& r) override {
    if (load_) load_(*page_, r);
  }
  void store(OptionsRecord& r) override {
    // The order is OnOK first, then the store callback; runsOk false, which only the setup sheet
    // page passes, skips OnOK.
    if (runsOk_) page_->OnOK();
    if (store_) store_(*page_, r);
  }
  bool usesNcHelp() const override { return page_->UsesNcHelp(); }

 private:
  std::unique_ptr<CNcPage> page_;
  Load load_;
  Store store_;
  bool runsOk_;
};

// Unchecked downcast: it is valid only because each callback in makeNcPage is paired with a page
// made as that same P.
template <class P>
P& as(CNcPage& p) {
  return static_cast<P&>(p);
}

// A page that takes only the units byte.
template <class P>
std::unique_ptr<OptionPage> unitsPage() {
  // Load passes only the record's units; there is no store callback, so storing runs OnOK alone.
  return std::make_unique<NcPage>(
      std::make_unique<P>(), [](CNcPage& p, OptionsRecord& r) { as<P>(p).GetData(r.units); }, nullptr, true);
}

template <class P>
std::unique_ptr<OptionPage> plainPage() {
  // Neither direction touches the record; storing runs only OnOK.
  return std::make_unique<NcPage>(std::make_unique<P>(), nullptr, nullptr, true);
}

}  // namespace

std::unique_ptr<OptionPage> makeNcPage(unsigned templateId) {
  switch (templateId) {
    case CDefsNCDefaultsDlg::IDD:
      return std::make_unique<NcPage>(
          std::make_unique<CDefsNCDefaultsDlg>(),
          [](CNcPage& p, OptionsRecord& r) {
            // The NC defaults area of the record is handed to the library as a pointer to its own
            // data type, the same way on load and on store.
            as<CDefsNCDefaultsDlg>(p).GetData(reinterpret_cast<OptNCDefData*>(r.ncDefaults));
          },
          [](CNcPage& p, OptionsRecord& r) {
            as<CDefsNCDefaultsDlg>(p).SetData(reinterpret_cast<OptNCDefData*>(r.ncDefaults));
          },
          true);
    case CNCDefaultPath::IDD: return plainPage<CNCDefaultPath>();
    case CDefs2xPage::IDD:
      return std::make_unique<NcPage>(
          std::make_unique<CDefs2xPage>(),
          [](CNcPage& p, OptionsRecord& r) { as<CDefs2xPage>(p).GetData(r.units, r.twoAxis.first, r.twoAxis.second); },
          [](CNcPage& p, OptionsRecord& r) {
            // SetData fills two int32_t locals, which are then assigned into the record's pair, so
            // the page never holds references into the pair itself.
            int32_t first, second;
            as<CDefs2xPage>(p).SetData(first, second);
            r.twoAxis.first = first;
            r.twoAxis.second = second;
          },
          true);
    case CDefsFMPage::IDD: return unitsPage<CDefsFMPage>();
    case CDefsRMPage::IDD: return unitsPage<CDefsRMPage>();
    case CDefsCMPage::IDD: return unitsPage<CDefsCMPage>();
    case CDefsGMPage::IDD: return unitsPage<CDefsGMPage>();
    case DefsHoleProcessPage::IDD: return plainPage<DefsHoleProcessPage>();
    case CDefs3xPage::IDD: return unitsPage<CDefs3xPage>();
    case CDefsZRoughPage::IDD: return unitsPage<CDefsZRoughPage>();
    case CDefsZFinishPage::IDD: return unitsPage<CDefsZFinishPage>();
    case CDefsFlatSurfacePage::IDD: return unitsPage<CDefsFlatSurfacePage>();
    // Load gives the page only the units, while store writes the four-axis area; the page is not
    // handed that area on load.
    case CDefs4xPage::IDD:
      return std::make_unique<NcPage>(
          std::make_unique<CDefs4xPage>(), [](CNcPage& p, OptionsRecord& r) { as<CDefs4xPage>(p).GetData(r.units); },
          [](CNcPage& p, OptionsRecord& r) { as<CDefs4xPage>(p).SetData(r.fourAxis); }, true);
    // Unlike the four-axis page, the five-axis area goes to the page on load as well as on store.
    case CDefs5xPage::IDD:
      return std::make_unique<NcPage>(
          std::make_unique<CDefs5xPage>(),
          [](CNcPage& p, OptionsRecord& r) { as<CDefs5xPage>(p).GetData(r.units, r.fiveAxis); },
          [](CNcPage& p, OptionsRecord& r) { as<CDefs5xPage>(p).SetData(r.fiveAxis); }, true);
    case CDefsEDMPage::IDD: return unitsPage<CDefsEDMPage>();
    case CDefsLathePage::IDD:
      return std::make_unique<NcPage>(
          std::make_unique<CDefsLathePage>(),
          [](CNcPage& p, OptionsRecord& r) {
            // The lathe rows, values and blocks go in on load together with the units, and the
            // same three come back on store.
            as<CDefsLathePage>(p).GetData(r.units, r.latheRows, r.latheValues, r.latheBlocks);
          },
          [](CNcPage& p, OptionsRecord& r) { as<CDefsLathePage>(p).SetData(r.latheRows, r.latheValues, r.latheBlocks); },
          true);
    case CDefsNCToolsDlg::IDD:
      return std::make_unique<NcPage>(
          std::make_unique<CDefsNCToolsDlg>(),
          [](CNcPage& p, OptionsRecord& r) {
            // The tools area is handed over by pointer cast, as the NC defaults area is.
            as<CDefsNCToolsDlg>(p).GetData(reinterpret_cast<OptNCDefToolsData*>(r.ncTools));
          },
          [](CNcPage& p, OptionsRecord& r) {
            as<CDefsNCToolsDlg>(p).SetData(reinterpret_cast<OptNCDefToolsData*>(r.ncTools));
          },
          true);
    // Setup Sheet runs only its store operation on OK.
    case CDefsSetupsheet::IDD:
      // Its store callback ignores the record and calls SetData with no arguments, while load
      // still passes the units.
      return std::make_unique<NcPage>(
          std::make_unique<CDefsSetupsheet>(),
          [](CNcPage& p, OptionsRecord& r) { as<CDefsSetupsheet>(p).GetData(r.units); },
          [](CNcPage& p, OptionsRecord&) { as<CDefsSetupsheet>(p).SetData(); }, false);
    case CTemplateOptions::IDD: return plainPage<CTemplateOptions>();
    // Null makes makePage fall back to an empty page for this id.
    default: return nullptr;
  }
}

}  // namespace kvaux::options
