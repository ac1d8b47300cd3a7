// The escaped form of the Send To values.
#include <gtest/gtest.h>

#include "options/send_mail_text.h"

namespace kvaux::options {
namespace {

TEST(SendMailText, LineBreaksQuotesAndPercentSignsRoundTrip) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},
      {"two\r\nlines\n", "two%0D%0Alines%0A"},
      {"\"quoted\"", "%22quoted%22"},
      {"100% sure, %0A stays", "100%25 sure, %250A stays"},
  };
  for (const auto& [text, stored] : cases) {
    EXPECT_EQ(escapeSendMailValue(text), stored);
    EXPECT_EQ(unescapeSendMailValue(stored), text);
  }
  // Values written before read as they were, but for the four escapes.
  EXPECT_EQ(unescapeSendMailValue("50% off %zz %0a %"), "50% off %zz \n %");
}

}  // namespace
}  // namespace kvaux::options
