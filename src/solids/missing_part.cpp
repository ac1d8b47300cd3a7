// "Missing Part/Component": the custom message box over the missing file's
// path, with a file picker that remembers where the user last found a part.
#include <kvaux/kvaux.h>

#include <QDir>
#include <QFileInfo>

#include "messages/custom_msg_box.h"
#include "platform/path_buffer.h"
#include "platform/ui/ids.h"
#include "platform/ui/message_box.h"
#include "solids/owner_wait.h"
#include "solids/solids.h"

namespace kvaux::solids {
namespace {

using messages::CCustomMsgBox;

// The folder of the last file picked in this process: an assembly's missing
// parts tend to have moved to the same place.
QString& lastPickedFolder() {
  static QString folder;
  return folder;
}

QString browseStart(const QString& missing) {
  const QFileInfo file(missing);
  const QString folder = lastPickedFolder().isEmpty() ? file.path() : lastPickedFolder();
  return QDir(folder).filePath(file.fileName());
}

// A path the caller's buffer cannot hold is refused: cut, it would name
// another file.
bool fitsCallerBuffer(const QString& picked) {
  if (platform::fitsPathBuffer(picked, KVAUX_MAX_PATH)) return true;
  ui::messageBox(QStringLiteral("The path of the file you picked is too long:\n%1\n"
                                "Pick a file whose path has at most %2 bytes.")
                     .arg(picked)
                     .arg(KVAUX_MAX_PATH - 1),
                 ui::MB_ICONSTOP);
  return false;
}

int32_t choiceOf(int ending) {
  switch (ending) {
    case CCustomMsgBox::kPicked:
      return kBrowsed;
    case CCustomMsgBox::kSecond:
      return kPostponed;
    case CCustomMsgBox::kThird:
      return kDisabled;
    default:
      return kDismissed;
  }
}

}  // namespace

void missingPart(uintptr_t owner, char* path, int32_t& choice) {
  const QString missing = platform::readPathBuffer(path, KVAUX_MAX_PATH);
  CCustomMsgBox box(QStringLiteral("Missing Part/Component"), {"&Browse", "&Postpone", "&Disable"});
  box.setText(QStringLiteral("Original File: \n") + missing + QStringLiteral("\nis not found in its original location!"));
  box.setBrowseStart(browseStart(missing));
  box.setPickCheck(fitsCallerBuffer);
  const int ending = box.run(waitUntilOwnerEnabled(owner));
  if (ending == CCustomMsgBox::kNotRun) {
    choice = kDismissed;
    return;
  }
  choice = choiceOf(ending);
  if (choice == kBrowsed) lastPickedFolder() = QFileInfo(box.text()).absolutePath();
  platform::writePathBuffer(box.text(), path, KVAUX_MAX_PATH);
}

}  // namespace kvaux::solids
