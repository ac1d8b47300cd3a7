#pragma once
// The values of SENDMAILSETTINGS.TXT. An INI value holds one line, and the
// profile functions drop quotes around a value, so line breaks, double
// quotes and the escape character itself are written as "%0D", "%0A",
// "%22" and "%25" (as in a mail link). Reading turns exactly those four
// back; any other '%' is kept, so values written before read as they were.
#include <string>
#include <string_view>

namespace kvaux::options {

std::string escapeSendMailValue(std::string_view text);
std::string unescapeSendMailValue(std::string_view value);

}  // namespace kvaux::options
