#include "platform/ini_document.h"

#include <gtest/gtest.h>

namespace kvaux::profile {
namespace {

// Parsing and writing back untouched text must give the same bytes, or a
// write of one key would silently rewrite the rest of the file.
TEST(IniDocument, WritesBackExactlyWhatItRead) {
  const std::string texts[] = {
      "",
      "\n",
      "[A]\r\nk=v\r\n",
      "[A]\nk=v",                                // no final line ending
      "\xEF\xBB\xBF[A]\nk=v\n",                  // byte order mark
      "[A]\r\nk=v\n; note\r\n\n  [ B ] tail\n",  // mixed line endings
      "junk\n=\n[\n]\n[A\nk\n;k=v\n\r\n",        // lines that are not keys
      "a\rb=c\r\r\n",                            // lone carriage returns
      "[A]\rk=v\r",                              // a carriage return last
      std::string("x=\0y\n", 5),
  };
  for (const auto& text : texts) EXPECT_EQ(IniDocument::parse(text).serialize(), text) << text;
}

// Edits append their lines to the document's text and drop the dead text
// now and then: every line must come through that as it was.
TEST(IniDocument, KeepsEveryOtherLineThroughManyEdits) {
  const std::string text = "; head\r\n[A]\r\nk = 0\r\n  x=1 \r\n[B]\nlone\n\n";
  IniDocument doc = IniDocument::parse(text);
  for (int i = 1; i <= 3000; ++i) {
    ASSERT_TRUE(doc.set("A", "K", std::to_string(i) + std::string(i % 50, '.')));
    ASSERT_TRUE(doc.set("B", "n" + std::to_string(i % 7), "v"));
    ASSERT_TRUE(doc.removeKey("B", "n" + std::to_string(i % 7)));
  }
  ASSERT_TRUE(doc.set("A", "k", "last"));
  EXPECT_EQ(doc.serialize(), "; head\r\n[A]\r\nk=last\r\n  x=1 \r\n[B]\nlone\n\n");
  EXPECT_EQ(doc.find("a", "X"), "1");
  EXPECT_EQ(doc.find("B", "n1"), std::nullopt);
}

// Names match whatever the case of their letters, and only of letters:
// characters 32 apart that are not letters are different characters.
TEST(IniDocument, MatchesNamesIgnoringTheCaseOfLettersOnly) {
  const IniDocument doc = IniDocument::parse(
      "[AZaz@[^_ LongSectionNameZ]\nKeyAZ@[=1\nkeyaz`{=2\nX=3\n[Other]\nKeyAZ@[=4\n");
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string_view> value;
  } cases[] = {
      {"azAZ@[^_ longsectionnamez", "KEYaz@[", "1"},
      {"AZAZ@[^_ LONGSECTIONNAMEZ", "keyAZ`{", "2"},
      {"AZaz@[^_ LongSectionNameZ", "x", "3"},
      {"AZaz`{~_ LongSectionNameZ", "X", std::nullopt},
      {"AZaz@[^_ LongSectionName", "X", std::nullopt},
      {"other", "keyaz@[", "4"},
      {"other", "keyaz`{", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(doc.find(c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST(IniDocument, ClassifiesLines) {
  struct Case {
    const char* text;
    IniLine::Kind kind;
    const char* name;
    const char* value;
  } cases[] = {
      {"[Display]", IniLine::Kind::Section, "Display", ""},
      {"  [ Display ]  ; comment", IniLine::Kind::Section, "Display", ""},
      {"[Unclosed", IniLine::Kind::Other, "", ""},
      {"Key=Value", IniLine::Kind::Key, "Key", "Value"},
      {"\t Key \t=  a = b  ", IniLine::Kind::Key, "Key", "a = b"},
      {"Key=", IniLine::Kind::Key, "Key", ""},
      {"; Key=Value", IniLine::Kind::Other, "", ""},
      {"no equals sign", IniLine::Kind::Other, "", ""},
      {"   ", IniLine::Kind::Other, "", ""},
  };
  for (const auto& c : cases) {
    IniLine line = parseLine(c.text);
    EXPECT_EQ(line.kind, c.kind) << c.text;
    EXPECT_EQ(line.name, c.name) << c.text;
    EXPECT_EQ(line.value, c.value) << c.text;
  }
}

TEST(IniDocument, UnquotesOnlyMatchingQuotes) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"\"a b\"", "a b"}, {"'a b'", "a b"}, {"\"\"", ""},   {"\"", "\""},
      {"\"a'", "\"a'"},   {"a\"", "a\""},   {"\"a\"b", "\"a\"b"},
  };
  for (const auto& c : cases) EXPECT_EQ(unquote(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace kvaux::profile
