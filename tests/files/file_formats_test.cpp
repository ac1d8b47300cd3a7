// The "FileOpenSave" table: reading a line, writing it back, duplicate keys
// and the checks a field must pass before it is written.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "options/file_formats.h"

namespace kvaux::options {
namespace {

// Nine fields in order: key, description, extensions, to-library, from-library, entry point, an
// empty field, directory and append mode.
const FileFormat kIges{"IGES", "IGES Files(*.igs)", "*.igs;*.iges", "igsout.so", "igsin.so", "KelvaneDllEntryPoint",
                       "",     "/home/cam",         "APPEND_FALSE"};

TEST(FileFormats, ALineReadsIntoItsNineFieldsAndBack) {
  // The value holds fields 1 to 8. Fields are joined by commas, and the extensions are quoted and
  // follow ", "; the key is the name of the profile entry.
  const std::string value = fileFormatValue(kIges);
  EXPECT_EQ(value, "IGES Files(*.igs), \"*.igs;*.iges\",igsout.so,igsin.so,KelvaneDllEntryPoint,,/home/cam,APPEND_FALSE");
  EXPECT_EQ(parseFileFormat("IGES", value), kIges);
  // Blanks around fields and quotes around the extensions go; missing fields
  // are empty and fields past the eighth are dropped.
  EXPECT_EQ(parseFileFormat(" STL ", " stl Files , \" *.stl \" , a ,b"),
            (FileFormat{"STL", "stl Files", "*.stl", "a", "b", "", "", "", ""}));
  // Value fields map to fields 1 onward: d, e, 1, 2, 3, 4, 5, 6, so appendMode is "6" and 7 and 8
  // are dropped.
  EXPECT_EQ(parseFileFormat("K", "d,e,1,2,3,4,5,6,7,8").appendMode, "6");
}

TEST(FileFormats, DuplicateKeysGetTheFirstFreeNumber) {
  // "iges" clashes with "IGES" without regard to case and takes _1. IGES_2 is taken, so the later
  // duplicates get _3 and _4, and unusedKey("Iges") gives _5.
  const auto formats = parseFileFormats(
      {{"IGES", "a"}, {"iges", "b"}, {"IGES_2", "c"}, {"IGES", "d"}, {"IGES", "e"}});
  std::vector<std::string> keys;
  for (const FileFormat& f : formats) keys.push_back(f.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"IGES", "iges_1", "IGES_2", "IGES_3", "IGES_4"}));
  EXPECT_EQ(unusedKey(formats, "STL"), "STL");
  EXPECT_EQ(unusedKey(formats, "Iges"), "Iges_5");
}

TEST(FileFormats, FieldsThatWouldNotReadBackAreNamed) {
  struct Case {
    std::function<void(FileFormat&)> change;
    std::optional<int> field;
  };
  // Each case breaks one field and gives the index that formatProblem must name. A key cannot be
  // empty, contain '=', start with ';' or '[', or end with a blank. The other fields reject a
  // comma, a stray quote, a line break or a leading blank.
  const Case cases[] = {
      {[](FileFormat&) {}, std::nullopt},
      {[](FileFormat& f) { f.key.clear(); }, 0},
      {[](FileFormat& f) { f.key = "A=B"; }, 0},
      {[](FileFormat& f) { f.key = ";IGES"; }, 0},
      {[](FileFormat& f) { f.key = "[IGES"; }, 0},
      {[](FileFormat& f) { f.key = "IGES "; }, 0},
      {[](FileFormat& f) { f.description = "IGES, 5.3"; }, 1},
      {[](FileFormat& f) { f.extensions = "\"*.igs"; }, 2},
      {[](FileFormat& f) { f.toLibrary = "/opt/a,b/igs.so"; }, 3},
      {[](FileFormat& f) { f.directory = "/home/cam\n"; }, 7},
      {[](FileFormat& f) { f.appendMode = " APPEND_TRUE"; }, 8},
  };
  // When no field is named, writing the value and parsing it again must give back exactly the same
  // record.
  for (const Case& c : cases) {
    FileFormat f = kIges;
    c.change(f);
    const std::optional<FieldProblem> problem = formatProblem(f);
    ASSERT_EQ(problem.has_value(), c.field.has_value());
    if (problem) EXPECT_EQ(problem->field, *c.field);
    else EXPECT_EQ(parseFileFormat(f.key, fileFormatValue(f)), f);
  }
}

}  // namespace
}  // namespace kvaux::options
