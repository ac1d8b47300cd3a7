#include "frame/settings.h"
#include "options/pages/files_pages.h"
#include "options/send_mail_text.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/ui/ids.h"
#include "platform/ui/message_box.h"

namespace kvaux::options {
namespace {

using V = SendToValues;
constexpr const char* kSection = "SendMail";

enum Id { kEmailTo = 1000, kSubject, kMessage, kFiles };

struct SendMailKey {
  const char* name;
  QString V::*value;
  const char* def;
};
constexpr SendMailKey kKeys[] = {
    {"EMAILTO", &V::emailTo, " "},
    {"SUBJECT", &V::subject, " "},
    {"MSGTEXT", &V::message, " "},
    {"FILES", &V::files, "current.dsn;current.icd;SystemInfo.txt"},
};

// In the program folder (fixed once the options dialog first ran), found
// whatever the case of its name on disk.
std::string sendMailFile() {
  return paths::resolveCase(paths::join(settings::state().hostFolder, "SENDMAILSETTINGS.TXT"));
}

}  // namespace

COptFilesSendtoDlg::COptFilesSendtoDlg() : KeyedPage("files_send_to", {}, {}) {
  const ui::EditOptions multiLine{.multiLine = true};
  edit(kEmailTo, "&Email To Address:", values_.emailTo, multiLine);
  edit(kSubject, "&Subject:", values_.subject, multiLine);
  edit(kMessage, "&Message:", values_.message, multiLine);
  edit(kFiles, "&Files:", values_.files, multiLine);
}

void COptFilesSendtoDlg::start() {
  for (const SendMailKey& k : kKeys)
    values_.*k.value =
        QString::fromStdString(unescapeSendMailValue(profile::readString(sendMailFile(), kSection, k.name, k.def)));
  startValues_ = values_;
}

// A write that fails (a read-only program folder) is reported with the
// file's name instead of losing the text silently.
void COptFilesSendtoDlg::save() {
  if (changed()) {
    profile::Batch batch;
    const std::string file = sendMailFile();
    bool written = true;
    for (const SendMailKey& k : kKeys) {
      const std::string value = escapeSendMailValue((values_.*k.value).toStdString());
      written = profile::writeString(file, kSection, k.name, value.c_str()) && written;
    }
    if (!batch.end() || !written)
      ui::messageBox(QStringLiteral("The Send To settings could not be written to\n%1")
                         .arg(QString::fromStdString(sendMailFile())),
                     ui::MB_ICONEXCLAMATION);
  }
  KeyedPage::save();
}

}  // namespace kvaux::options
