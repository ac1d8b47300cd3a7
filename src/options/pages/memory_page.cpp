#include "options/pages/system_pages.h"
#include "platform/ui/ids.h"

namespace kvaux::options {
namespace {

using V = MemoryValues;
constexpr const char* kSystem = "DefaultSystemParameter";

enum Id { kEditSize = 1000, kMaxPoints, kLimitEverywhere, kLimitTranslated };

// The edit size and the curve projection limits that the host and its
// translators read; every one takes effect at the next start of the host.
KeyTable<V> memoryKeys() {
  return {
      intKey(kSystem, "Patheditvm", &V::editSize, "64000").written(When::Restart),
      intKey(kSystem, "CurveProjectionMaxNumPoints", &V::maxPoints, "16384").written(When::Restart),
      intKey(kSystem, "CurveProjectionMaxUsedByKelvane", &V::limitEverywhere, "0").written(When::Restart),
      intKey(kSystem, "CurveProjectionMaxUsedByTranslators", &V::limitTranslated, "1").written(When::Restart),
  };
}

}  // namespace

COptSysMemoryDlg::COptSysMemoryDlg() : KeyedPage("system_memory", memoryKeys(), {}) {
  beginRow(QStringLiteral("Toolpath INC &Edit Size:"));
  integer(kEditSize, {}, values_.editSize, {0, 999999});
  label(ui::IDSTATIC, QStringLiteral("KB"));
  end();
  beginGroup(QStringLiteral("Curve Points Projection on Surface"));
  integer(kMaxPoints, QStringLiteral("Max &Number of Points"), values_.maxPoints, {1, 16777216});
  check(kLimitEverywhere, QStringLiteral("Apply limit &throughout KELVANE"), values_.limitEverywhere);
  check(kLimitTranslated, QStringLiteral("Apply limit only for tr&anslated files"), values_.limitTranslated);
  end();
  restartControls({kEditSize, kMaxPoints, kLimitEverywhere, kLimitTranslated});
}

// Every setting of the page needs a restart, so a reset asks the question.
void COptSysMemoryDlg::afterRead(Source source) {
  if (source == Source::Defaults) markRestartChanged();
}

}  // namespace kvaux::options
