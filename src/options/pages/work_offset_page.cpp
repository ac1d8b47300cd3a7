// NC Defaults > "Work Offset": the work offset of each of the host's views,
// and whether changing construction views takes the associated one.
#include <QComboBox>

#include <algorithm>
#include <climits>
#include <span>

#include "options/pages/nc_default_pages.h"

namespace kvaux::options {
namespace {

using V = WorkOffsetValues;
constexpr const char* kViewOffsets = "CViewWorkOffset";
constexpr int kStoredOffsets = 8;

enum Id { kUseAssociated = 1000, kView, kOffset };

KeyTable<V> workOffsetKeys() {
  return {
      flagKey("Settings", "UseAssociatedWorkOffset", &V::useAssociated, "0").inFile(KeyFile::NcDefaults),
      intListKey("DefaultSystemParameter", kViewOffsets, &V::offsets, kStoredOffsets, "0 0 0 0 0 0 0 0"),
  };
}

RecordFields<V> workOffsetFields() {
  return {field<&OptionsRecord::workOffset, &OptionsWorkOffset::useAssociatedWorkOffset, &V::useAssociated>()};
}

// The host's views: none for a null list or a count of 0 or less.
std::span<OptionsWorkOffsetView> viewsOf(const OptionsWorkOffset& area) {
  if (!area.views || area.viewCount <= 0) return {};
  return {area.views, static_cast<size_t>(area.viewCount)};
}

}  // namespace

COptNCDefWoffsetDlg::COptNCDefWoffsetDlg() : KeyedPage("nc_defaults_work_offset", workOffsetKeys(), workOffsetFields()) {
  V& v = values_;
  check(kUseAssociated, QStringLiteral("&Use Associated Work Offset When Changing Cviews"), v.useAssociated);
  combo(kView, QStringLiteral("&View:"), {}, v.view);
  integer(kOffset, QStringLiteral("Work &Offset:"), v.offset, ui::IntRange{INT_MIN, INT_MAX}).enableIf([this] {
    return viewCount_ > 0;
  });
  quietControls({kView});
  onSelectionChange(kView, [this] {
    keepOffset();
    showView(widgetAs<QComboBox>(kView)->currentIndex());
  });
  onFocusLeave(kOffset, [this] { keepOffset(); });
}

void COptNCDefWoffsetDlg::showView(int index) {
  V& v = values_;
  shown_ = static_cast<size_t>(std::clamp(index, 0, std::max(0, static_cast<int>(viewCount_) - 1)));
  v.view = static_cast<int>(shown_);
  v.offset = v.offsets[shown_];
  loadControl(kView);
  loadControl(kOffset);
}

// The field's value as the offset of the view it shows, once it reads as
// one.
void COptNCDefWoffsetDlg::keepOffset() {
  if (viewCount_ == 0) return;
  bool ok = false;
  const int offset = controlText(kOffset).trimmed().toInt(&ok);
  if (ok) values_.offsets[shown_] = offset;
}

bool COptNCDefWoffsetDlg::validate() {
  if (!PageDialog::validate()) return false;
  if (viewCount_ > 0) values_.offsets[shown_] = values_.offset;
  return true;
}

// Only the offsets reach the Settings file; the switch is the NC defaults
// file's and reaches the host through the record.
KeyTable<V>::Filter COptNCDefWoffsetDlg::writes() const {
  return [](const Key<V>& k) { return k.file == KeyFile::Settings; };
}

void COptNCDefWoffsetDlg::afterRead(Source) { showView(0); }

// The views' offsets over the first entries; entries past the views keep
// what the Settings file holds, so saving writes them back unchanged.
void COptNCDefWoffsetDlg::afterLoad(const OptionsRecord& record) {
  const std::span<OptionsWorkOffsetView> views = viewsOf(record.workOffset);
  V& v = values_;
  v.offsets.resize(std::max<size_t>({v.offsets.size(), 20, 2 * views.size()}));
  viewCount_ = views.size();
  QStringList items;
  items.reserve(static_cast<qsizetype>(views.size()));
  for (size_t i = 0; i < views.size(); ++i) {
    const OptionsWorkOffsetView& view = views[i];
    const QString name = textFromField(view.viewName, sizeof view.viewName);
    v.offsets[i] = view.workOffset;
    items << QStringLiteral("%1   %2").arg(view.viewNumber).arg(name);
  }
  fillQuietly([&] {
    auto* combo = widgetAs<QComboBox>(kView);
    combo->clear();
    combo->addItems(items);
  });
  showView(0);
}

void COptNCDefWoffsetDlg::store(OptionsRecord& record) {
  KeyedPage::store(record);
  const std::span<OptionsWorkOffsetView> views = viewsOf(record.workOffset);
  for (size_t i = 0; i < views.size(); ++i) views[i].workOffset = values_.offsets[i];
}

}  // namespace kvaux::options
