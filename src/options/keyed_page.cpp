/*
 * Gives option pages their shared pieces: the restart question, true only when the user answers
 * Yes, and the help topic that each page dialog takes from its name.
 */
#include "options/keyed_page.h"

#include "platform/ui/ids.h"
#include "platform/ui/message_box.h"

namespace kvaux::options {

bool askRestart() {
  return ui::messageBox(QStringLiteral("You have changed some setting(s) that need a restart of KELVANE.  "
                                       "Click \"YES\" to apply your new settings the next time you start "
                                       "KELVANE.  Click \"NO\" to cancel your changes. "),
                        ui::MB_YESNO | ui::MB_ICONEXCLAMATION) == ui::IDYES;
}

std::string pageTopic(const std::string& name) { return "kvaux-_toolsoptions_" + name + ".htm"; }

PageDialog::PageDialog(const std::string& topic)
    : Dialog(QString(), Options{Buttons::None, true, true, true}) {
  // For the topic "paths" the page's help becomes "kvaux-_toolsoptions_paths.htm".
  setHelp({pageTopic(topic), {}});
}

}  // namespace kvaux::options
