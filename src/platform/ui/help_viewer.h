#pragma once
// The library's help window: shows a topic of a compiled help file (.chm)
// in a text browser that reads the topic, and the pages and images it links
// to, straight from the file. The help file component (chmlib) is loaded
// when help is first asked for; without it, as without the file or the
// topic, a help request does nothing and reports nothing.
#include <string>

namespace kvaux::ui {

// Makes the help window the viewer of showHelpTopic (help.h).
void installHelpViewer();

// Shows `topic` ("page.htm" or "page.htm#anchor") of `file` in the help
// window, raising it. Returns false, showing nothing, when there is no
// window system, no help component, no such file or no such page.
bool openHelpTopic(const std::string& file, const std::string& topic);

}  // namespace kvaux::ui
