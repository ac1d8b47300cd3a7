#pragma once
// The masking configuration file: the INI file that holds the mask settings
// ("ShowAdvancedMasking") and the template database's ODBC settings.
#include <string>
#include <string_view>

namespace kvaux::mask {

// Found once per process from "KELVANECore.INI" beside the host executable:
// its "KelvaneIniPath" of "DefaultPath" names the folder of the
// configuration ("KELVANE.ini" there); when the key is absent or names the
// core file itself, the core file is the configuration.
const std::string& maskingConfigFile();

// The same choice for a given core file, for callers that know it.
std::string maskingConfigFileFor(std::string_view coreFile);

}  // namespace kvaux::mask
