#pragma once
// Parameter dialogs that are also option pages: Create > Chamfer, System >
// Tolerances, Create > Surfaces > Fillet and Files > Read >
// Solidworks/Parasolid. The dialog's working copy is
// the page's values; the page adds its keys, its record area and its
// changed flag.
#include <memory>

#include "options/option_page.h"

namespace kvaux::options {

std::unique_ptr<OptionPage> makeChamferPage();
std::unique_ptr<OptionPage> makeTolerancesPage();
std::unique_ptr<OptionPage> makeSurfFilletPage();
std::unique_ptr<OptionPage> makeSolidworksPage();

}  // namespace kvaux::options
