// "Stock/Fixture": how stock and fixture are drawn during verification.
#include "options/options_state.h"
#include "options/pages/verify_pages.h"

namespace kvaux::options {
namespace {

using V = VerifyStockValues;

// Ids of the three drawing choices. They are consecutive, in the same order as the radio buttons.
enum Id { kSolid = 1000, kTranslucent, kWireframe };

}  // namespace

// Both the StockSel key and the record field hold the choice 1-based, while drawing holds it
// 0-based. For example, record StockSel 3 loads as 2, Wireframe.
COptMwVerifyStockDlg::COptMwVerifyStockDlg()
    : VerifyPage("verification_stock_fixture", {intKey("VerifyOptions", "StockSel", &V::drawing, "1").plus(1)},
                 {oneBasedField<&OptionsRecord::verification, &VerificationRecord::StockSel, &V::drawing>()}) {
  beginGroup(QStringLiteral("Stock"));
  radio({},
        {{kSolid, QStringLiteral("&Solid")},
         {kTranslucent, QStringLiteral("&Translucent")},
         {kWireframe, QStringLiteral("&Wireframe")}},
        values_.drawing);
  // The choices are disabled in verify-only mode and while verification is locked.
  for (int id : {kSolid, kTranslucent, kWireframe})
    control(id)->enableIf([] { return !state().verifyOnly && !state().verificationLock; });
  end();
}

}  // namespace kvaux::options
