/*
 * The base of both colour pages hosts the one shared scheme bar and moves it into its own frame on
 * every show. It loads the host record's palette into the working scheme and hands it back on
 * leave. Saving and cancelling both commit the bar.
 */
#include <QVBoxLayout>

#include "colors/color_pages.h"
#include "colors/color_store.h"
#include "colors/event_watcher.h"

namespace kvaux {
namespace {

constexpr int kSchemeFrame = 1366;

}  // namespace

ColorPage::ColorPage(const std::string& topic) : PageDialog(topic), bar_(COptColorSchemeBox::shared()) {
  // The bar is shared with the other colour page, so each Show attaches it to this page's slot
  // again, with a callback that refreshes this page.
  new EventWatcher(body(), QEvent::Show, [this](QEvent*) {
    bar_->attach(slot_, [this] { refresh(); });
    refresh();
  });
}

// The bar outlives this page when the other colour page still shows it.
ColorPage::~ColorPage() { bar_->detach(slot_); }

void ColorPage::schemeFrame() {
  beginGroup(QStringLiteral("Color Scheme"), kSchemeFrame);
  slot_ = new QWidget;
  auto* column = new QVBoxLayout(slot_);
  column->setContentsMargins(0, 0, 0, 0);
  custom(ui::IDSTATIC, {}, slot_);
  end();
}

void ColorPage::start() {
  if (!bar_->started()) bar_->start();
}

void ColorPage::load(OptionsRecord& record) {
  SchemePalette& working = colorStore().workingScheme().palette;
  const int32_t surfaceArrow = working.entityColors[SchemeEntity_SurfaceArrow];
  working = record.palette;
  working.entityColors[SchemeEntity_SurfaceArrow] = surfaceArrow;
  refresh();
}

void ColorPage::leaveInto(OptionsRecord& record) {
  // When checkUnsaved returns false, the record is left as it was.
  if (!bar_->checkUnsaved()) return;
  ColorStore& store = colorStore();
  record.palette = store.workingScheme().palette;
  // The record stores -1 here for "same as surface"; load puts the working scheme's own value
  // back.
  if (store.surfaceArrowSameAsElement()) record.palette.entityColors[SchemeEntity_SurfaceArrow] = -1;
}

}  // namespace kvaux
