// The host shows records field by field from lists generated out of the
// public headers; a wrong offset or a missed member would show the user
// another value than the library wrote.
#include <gtest/gtest.h>

#include <list>

#include "command.h"
#include "fields.h"

namespace kvaux::host {
namespace {

std::string valueOf(const Fields& fields, const std::string& name) {
  for (const Field& f : fields)
    if (f.name == name) return f.value;
  ADD_FAILURE() << "no field " << name;
  return {};
}

TEST(RecordFields, PackedMembersReadAtTheirOffsets) {
  Fields out;
  describe(out, "r", CircularArrayRecord{6, 2.5, 360.0, 15.0, 1, 0.25});
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(valueOf(out, "r.count"), "6");
  EXPECT_EQ(valueOf(out, "r.radius"), "2.5");
  EXPECT_EQ(valueOf(out, "r.startAngle"), "15");
  EXPECT_EQ(valueOf(out, "r.makeCircles"), "1");
  EXPECT_EQ(valueOf(out, "r.circleRadius"), "0.25");  // a double at an odd offset
}

TEST(RecordFields, NestedRecordsTextsAndLargeArrays) {
  Fields out;
  CrossSectionRecord nested{1, 0.01, {0, 1, 7, 15.0}, {1, 0, 0, 30.0}};
  describe(out, "x", nested);
  EXPECT_EQ(valueOf(out, "x.sections.reserved"), "7");
  EXPECT_EQ(valueOf(out, "x.grid.angleTolerance"), "30");

  ViewRecord view{};
  std::snprintf(view.name, sizeof view.name, "%s", "Top");
  out.clear();
  describe(out, "v", view);
  EXPECT_EQ(valueOf(out, "v.name"), "\"Top\"");

  SchemePalette a{}, b{};
  b.colors[2047] = 1;
  Fields before, after;
  describe(before, "p", a);
  describe(after, "p", b);
  EXPECT_NE(valueOf(before, "p.colors"), valueOf(after, "p.colors"));
  EXPECT_EQ(valueOf(before, "p.MaxColors"), valueOf(after, "p.MaxColors"));
}

TEST(RecordFields, HostContainersListTheirEntries) {
  Fields out;
  describe(out, "bindings", std::list<HotkeyBinding>{{1, 79, 4}, {2, 83, 4}});
  EXPECT_EQ(valueOf(out, "bindings"), "2 entries");
  EXPECT_EQ(valueOf(out, "bindings[1].keyCode"), "83");
}

}  // namespace
}  // namespace kvaux::host
