#pragma once
// The NC-defaults library's pages as option pages: each is made from its
// template id, loaded with GetData and stored with its own OnOK and SetData,
// with the arguments of its class.
#include <memory>

#include "options/option_page.h"

namespace kvaux::options {

// Null when `templateId` is not one of the NC-defaults library's pages.
std::unique_ptr<OptionPage> makeNcPage(unsigned templateId);

}  // namespace kvaux::options
