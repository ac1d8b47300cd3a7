#pragma once
// The notices of the mask template dialog by id. A "%1" in a text stands for
// the template's name.
#include <QString>

#include "kvresources/export.h"

namespace kvres {

enum class Notice {
  ReservedTemplateName,
  ReplaceTemplate,
  DeleteTemplate,
};

KVRES_API QString notice(Notice id);

}  // namespace kvres
