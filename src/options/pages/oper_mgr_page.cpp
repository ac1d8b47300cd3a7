// NC Defaults > "Operation Manager": when the operations manager closes,
// what an operation's comment shows and which changes ask first.
#include "options/pages/nc_default_pages.h"

namespace kvaux::options {
namespace {

using V = OperMgrValues;
// Section of every key on this page; each key below lives in the NC defaults file rather than the
// Settings file.
constexpr const char* kSettings = "Settings";

// kFirstComment opens a run of six ids, one per comment box, which is why kAckUpdate sits at
// kFirstComment + 6; more boxes would need this gap and the comment array widened together.
enum Id { kCloseOnShow = 1000, kCloseOnBackplot, kCloseOnHide, kFirstComment, kAckUpdate = kFirstComment + 6, kAckRegen };

// By bit: 1, 2, 4, 8, 16, 32.
const char* const kCommentLabels[] = {
    "Show &Tool Number with Operation Name",
    "Show &CView Number with Operation Name",
    "Show &Machine Datum Number with Setup Section Name",
    "Show Tool &Description with Operation Name",
    "Show Machine Datum Descr&iption with Setup Section Name",
    "Show CView Description &with Operation Name",
};

// The six comment boxes share the single integer key CommentWithToolCViewRef; the boxes themselves
// have no key.
KeyTable<V> operMgrKeys() {
  return {
      flagKey(kSettings, "CloseOnShow", &V::closeOnShow, "1").inFile(KeyFile::NcDefaults),
      flagKey(kSettings, "CloseOnBackplot", &V::closeOnBackplot, "1").inFile(KeyFile::NcDefaults),
      flagKey(kSettings, "CloseOnHide", &V::closeOnHide, "0").inFile(KeyFile::NcDefaults),
      intKey(kSettings, "CommentWithToolCViewRef", &V::commentBits, "1").inFile(KeyFile::NcDefaults),
      flagKey(kSettings, "RequireAckUpdate", &V::acknowledgeUpdate, "1").inFile(KeyFile::NcDefaults),
      flagKey(kSettings, "RequireAckRegen", &V::acknowledgeRegenerate, "1").inFile(KeyFile::NcDefaults),
  };
}

// Only commentBits crosses to and from the record; the comment boxes are rebuilt from it after
// each load.
RecordFields<V> operMgrFields() {
  constexpr auto A = &OptionsRecord::operationsManager;
  using R = OptionsOperationsManager;
  return {
      field<A, &R::closeOnShow, &V::closeOnShow>(),
      field<A, &R::closeOnBackplot, &V::closeOnBackplot>(),
      field<A, &R::closeOnHide, &V::closeOnHide>(),
      field<A, &R::commentBits, &V::commentBits>(),
      field<A, &R::acknowledgeUpdate, &V::acknowledgeUpdate>(),
      field<A, &R::acknowledgeRegenerate, &V::acknowledgeRegenerate>(),
  };
}

// Box i takes bit i, so commentBits 5 (binary 101) ticks the first and third boxes; bits from the
// seventh up are ignored.
void commentBoxesFromBits(V& v) {
  for (size_t i = 0; i < v.comment.size(); ++i) v.comment[i] = (v.commentBits >> i) & 1;
}

}  // namespace

COptNCDefOperMgrDlg::COptNCDefOperMgrDlg() : KeyedPage("nc_defaults_operation_manager", operMgrKeys(), operMgrFields()) {
  V& v = values_;
  check(kCloseOnShow, QStringLiteral("Close Operations Manager on &Show Toolpath"), v.closeOnShow);
  check(kCloseOnBackplot, QStringLiteral("Close Operations Manager on &Backplot Toolpath"), v.closeOnBackplot);
  check(kCloseOnHide, QStringLiteral("Close Operations Manager on &Hide Toolpath"), v.closeOnHide);
  beginGroup(QStringLiteral("Operation Comment"));
  for (size_t i = 0; i < v.comment.size(); ++i)
    check(kFirstComment + static_cast<int>(i), QString::fromLatin1(kCommentLabels[i]), v.comment[i]);
  end();
  check(kAckUpdate, QStringLiteral("Require Acknowledgement to &Update Operations"), v.acknowledgeUpdate);
  check(kAckRegen, QStringLiteral("Require Acknowledgement to &Regenerate Operations"), v.acknowledgeRegenerate);
}

// The boxes are folded back into commentBits only after the base checks pass: the second and
// fourth boxes ticked give 2 | 8 = 10.
bool COptNCDefOperMgrDlg::validate() {
  if (!PageDialog::validate()) return false;
  values_.commentBits = 0;
  for (size_t i = 0; i < values_.comment.size(); ++i) values_.commentBits |= values_.comment[i] ? 1 << i : 0;
  return true;
}

// Both a key read (including Reset Defaults) and a record load set commentBits only, so the boxes
// must follow each of them.
void COptNCDefOperMgrDlg::afterRead(Source) { commentBoxesFromBits(values_); }
void COptNCDefOperMgrDlg::afterLoad(const OptionsRecord&) { commentBoxesFromBits(values_); }

}  // namespace kvaux::options
