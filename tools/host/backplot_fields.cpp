// The backplot settings record, which carries host containers, field by
// field.
#include "fields.h"

namespace kvaux::host {

// Appends the entry's two members as fields; each name is the prefix joined directly to the member
// name with no separator added, so the caller's prefix must already end with one.
void describeRecord(Fields& out, const std::string& prefix, const BackplotToolEntry& entry) {
  describe(out, prefix + "checked", entry.checked);
  describe(out, prefix + "description", entry.description);
}

// Appends the record's sixteen members in this fixed order, which is the order they appear in the
// output; a member added to the record appears nowhere until a line for it is added here.
void describeRecord(Fields& out, const std::string& prefix, const BackplotSettingsRecord& r) {
  describe(out, prefix + "clearAfterOperation", r.clearAfterOperation);
  describe(out, prefix + "clearAfterToolChange", r.clearAfterToolChange);
  describe(out, prefix + "clearAfterDepthChange", r.clearAfterDepthChange);
  describe(out, prefix + "show", r.show);
  describe(out, prefix + "shownLength", r.shownLength);
  describe(out, prefix + "hostValue1", r.hostValue1);
  describe(out, prefix + "hostValue2", r.hostValue2);
  describe(out, prefix + "metric", r.metric);
  describe(out, prefix + "tools", r.tools);
  describe(out, prefix + "toolNumbers", r.toolNumbers);
  describe(out, prefix + "hostFlag", r.hostFlag);
  describe(out, prefix + "hiddenTranslucent", r.hiddenTranslucent);
  describe(out, prefix + "totalLength", r.totalLength);
  describe(out, prefix + "shownPercent", r.shownPercent);
  describe(out, prefix + "percentMode", r.percentMode);
  describe(out, prefix + "ownerWindow", r.ownerWindow);
}

}  // namespace kvaux::host
