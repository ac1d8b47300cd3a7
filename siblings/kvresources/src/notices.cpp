/*
 * Maps each notice id to its fixed English text, leaving %1 for the caller to fill in. A value
 * outside the enum yields an empty string.
 */
#include "kvresources/notices.h"

namespace kvres {

QString notice(Notice id) {
  switch (id) {
    case Notice::ReservedTemplateName:
      return QStringLiteral("The name %1 is reserved: choose another name for the template.");
    case Notice::ReplaceTemplate:
      return QStringLiteral("A template named %1 exists already. Do you want to replace it?");
    case Notice::DeleteTemplate:
      return QStringLiteral("Delete the template %1?");
  }
  return {};
}

}  // namespace kvres
