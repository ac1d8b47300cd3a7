// "Tool Display": how often and how the tool is drawn during verification,
// and the default holder files of each holder kind.
#include <QDir>
#include <QLineEdit>

#include "frame/settings.h"
#include "options/options_state.h"
#include "options/pages/verify_pages.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/ui/ids.h"
#include "platform/ui/path_mark.h"
#include "platform/ui/pickers.h"

namespace kvaux::options {
namespace {

using V = VerifyToolValues;
// Every key of this page lives in this section of the Settings file.
constexpr const char* kSection = "VerifyOptions";

// Ids run on from 1000 in this order. The holder controls start at kFirstHolder and take two ids
// per kind.
enum Id {
  kDisplaySelection = 1000,
  kNumMoves,
  kAnimationSpeed,
  kSolid,
  kTranslucent,
  kWireframe,
  kShowHolder,
  kFirstHolder,  // field, then its "..." button, per holder kind
};
constexpr int kHolderKinds = 6;
// Field and button ids of a holder kind. Kind 2 gives field 1007 + 4 = 1011 and button 1012, and
// kind 5 ends at button 1018.
constexpr int holderField(int kind) { return kFirstHolder + 2 * kind; }
constexpr int holderButton(int kind) { return holderField(kind) + 1; }

struct Holder {
  const char* label;
  const char* inchKey;
  const char* metricKey;
  QString V::*path;
};
// Indexed by holder kind 0 to 5, the same index that toolKeys, the constructor's rows and
// browseHolder use. Kind 0 is the milling holder.
const Holder kHolders[kHolderKinds] = {
    {"Default &Milling Holder:", "DefaultMillHolderInch", "DefaultMillHolderMetric", &V::millHolder},
    {"Default OD Tur&ning Holder:", "DefaultODTurnHolderInch", "DefaultODTurnHolderMetric", &V::odTurnHolder},
    {"Default OD &Back-Turning Holder:", "DefaultODBackTurnHolderInch", "DefaultODBackTurnHolderMetric",
     &V::odBackTurnHolder},
    {"Default ID Turnin&g Holder:", "DefaultIDTurnHolderInch", "DefaultIDTurnHolderMetric", &V::idTurnHolder},
    {"Default ID Back-T&urning Holder:", "DefaultIDBackTurnHolderInch", "DefaultIDBackTurnHolderMetric",
     &V::idBackTurnHolder},
    {"Default Wire-&EDM Guides:", "DefaultWireEDMGuideInch", "DefaultWireEDMGuideMetric", &V::wireEdmGuide},
};

// The holder paths are keys only, with no record field, so they come from and go back to the
// Settings file alone. Each uses an inch key paired with a metric key.
KeyTable<V> toolKeys() {
  auto holder = [](int kind) {
    const Holder& h = kHolders[kind];
    return textKey(kSection, h.inchKey, h.path).unitsPair(h.metricKey);
  };
  return {
      intKey(kSection, "AnimationSpeed", &V::animationSpeed, "40"),
      intKey(kSection, "ToolSel", &V::drawing, "1").plus(1),
      intKey(kSection, "ToolDisplaySelection", &V::displaySelection, "0"),
      intKey(kSection, "ToolDisplayNumMoves", &V::numMoves, "5"),
      intKey(kSection, "ShowHolder", &V::showHolder, "0"),
      holder(0), holder(1), holder(2), holder(3), holder(4), holder(5),
  };
}

// The limits match the controls: animation speed 1-40 as the slider, moves 1-9999 as the number
// field. A record value of 0 therefore loads as 1.
RecordFields<V> toolFields() {
  constexpr auto A = &OptionsRecord::verification;
  return {
      clampedField<A, &VerificationRecord::AnimationSpeed, &V::animationSpeed, 1, 40>(),
      oneBasedField<A, &VerificationRecord::ToolSel, &V::drawing>(),
      field<A, &VerificationRecord::ToolDisplaySelection, &V::displaySelection>(),
      clampedField<A, &VerificationRecord::ToolDisplayNumMoves, &V::numMoves, 1, 9999>(),
      field<A, &VerificationRecord::ShowHolder, &V::showHolder>(),
  };
}

// A folder read from the Settings file, relative ones taken from the
// program folder.
QString folderFromSettings(const std::string& text) {
  // For example, "Tools" becomes the host folder joined with "Tools". An empty or absolute folder
  // comes back as normalized.
  const QString folder = QString::fromStdString(paths::normalize(text));
  if (folder.isEmpty() || QDir::isAbsolutePath(folder)) return folder;
  return QString::fromStdString(paths::join(settings::state().hostFolder, folder.toStdString()));
}

}  // namespace

COptMwVerifyToolDlg::COptMwVerifyToolDlg() : VerifyPage("verification_tool_display", toolKeys(), toolFields()) {
  V& v = values_;
  auto verifyOnly = [] { return state().verifyOnly; };
  beginGroup(QStringLiteral("Tool"));
  beginRow(QStringLiteral("&Display Tool Every:"));
  combo(kDisplaySelection, {}, {"Number of Moves", "End of Operation", "Tool Change"}, v.displaySelection);
  // The move count matters only for choice 0, "Number of Moves", so the field is enabled only
  // then.
  integer(kNumMoves, {}, v.numMoves, ui::IntRange{1, 9999}, ui::IntRange{1, 9999}).enableIf([this] {
    return values_.displaySelection == 0;
  });
  end();
  beginRow(QStringLiteral("Animation &Speed:"));
  // The speed slider and both of its labels are disabled in verify-only mode.
  label(ui::IDSTATIC, QStringLiteral("slow")).enableIf([=] { return !verifyOnly(); });
  slider(kAnimationSpeed, {}, v.animationSpeed, {1, 40}).enableIf([=] { return !verifyOnly(); });
  label(ui::IDSTATIC, QStringLiteral("fast")).enableIf([=] { return !verifyOnly(); });
  end();
  radio({},
        {{kSolid, QStringLiteral("S&olid")},
         {kTranslucent, QStringLiteral("&Translucent")},
         {kWireframe, QStringLiteral("&Wireframe")}},
        v.drawing, ui::Orientation::Horizontal);
  // The same lock as the stock page's drawing choices. Here the choice is kept under ToolSel.
  for (int id : {kSolid, kTranslucent, kWireframe})
    control(id)->enableIf([] { return !state().verifyOnly && !state().verificationLock; });
  end();

  beginGroup(QStringLiteral("Holder"));
  // holdersAllowed_ is set by holderSwitch. While it is false, every holder control is disabled.
  check(kShowHolder, QStringLiteral("Show &Holder"), v.showHolder).enableIf([this] { return holdersAllowed_; });
  for (int kind = 0; kind < kHolderKinds; ++kind) {
    // The milling holder is the one drawn: it follows "Show Holder".
    auto enabled = [this, kind] { return holdersAllowed_ && (kind != 0 || values_.showHolder); };
    beginRow(QString::fromLatin1(kHolders[kind].label));
    // The edit is bound straight to the kind's path member, through the pointer-to-member in
    // kHolders.
    edit(holderField(kind), {}, v.*kHolders[kind].path).enableIf(enabled);
    // Missing paths are marked, with relative ones looked up under the host folder.
    ui::markMissingPath(widgetAs<QLineEdit>(holderField(kind)), ui::PathKind::File,
                        QString::fromStdString(settings::state().hostFolder));
    button(holderButton(kind), QStringLiteral("...")).enableIf(enabled);
    end();
    // kind is captured by value, so each button browses for its own row.
    onClick(holderButton(kind), [this, kind] { browseHolder(kind); });
  }
  end();
  quietControls({holderButton(0), holderButton(1), holderButton(2), holderButton(3), holderButton(4),
                 holderButton(5)});
}

// applyRules re-evaluates every enable rule, so the holder controls follow the method at once.
void COptMwVerifyToolDlg::holderSwitch(bool methodNotTrueSolids) {
  holdersAllowed_ = methodNotTrueSolids;
  applyRules();
}

// Every path is normalized after each read, whatever the source, so the fields show one form.
void COptMwVerifyToolDlg::afterRead(Source) {
  for (const Holder& h : kHolders) {
    QString& path = values_.*h.path;
    path = QString::fromStdString(paths::normalize(path.toStdString()));
  }
}

// The picker starts in the ToolPath folder of the DefaultPath section; a relative folder is taken
// under the host folder.
void COptMwVerifyToolDlg::browseHolder(int kind) {
  const std::string toolPath =
      profile::readString(settings::state().settingsFile, "DefaultPath", "ToolPath");
  const std::optional<QString> file = ui::pickOpenFile(
      QStringLiteral("Open"), QStringLiteral("Holder File(*.KVCTL)|*.KVCTL|All Files (*.*)|*.*||"),
      folderFromSettings(toolPath));
  // Cancel leaves the path and the page unchanged.
  if (!file) return;
  values_.*kHolders[kind].path = *file;
  // The value is set first, then loaded into its field, and the page is marked changed so that OK
  // writes it.
  loadControl(holderField(kind));
  markChanged();
}

}  // namespace kvaux::options
