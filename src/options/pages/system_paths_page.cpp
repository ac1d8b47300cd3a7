/*
 * Builds the System Paths page, which has one text field and one folder-browse button per entry of
 * kDirectories, plus the file preview and recent-files controls. All of these controls are marked
 * as needing a restart. Values move only through the key table, since the record fields are empty.
 * The one exception is the tool library directory, which is read from and written to ToolLib.ini
 * in toolLibraryIniFolder. After start and after a confirmed restart, publish hands the nine
 * directories to publishDirectories in table order.
 */
#include <ncdefaults/ncdefaults.h>

#include <algorithm>

#include "options/pages/system_pages.h"
#include "options/system_directories.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/ui/pickers.h"

namespace kvaux::options {
namespace {

using V = SystemPathsValues;
constexpr const char* kPaths = "DefaultPath";
constexpr const char* kSystem = "DefaultSystemParameter";

// Each directory takes a pair of ids from 1000 (field, then browse), so the nine rows use 1000 to
// 1017, well below kFilePreview.
enum Id { kFirstDirectory = 1000, kFilePreview = 1100, kRecentFiles };

struct Directory {
  const char* label;
  const char* browseTitle;
  QString V::*member;
};

// The order of this table fixes the row order, the control ids and the order publish passes the
// directories in.
const Directory kDirectories[] = {
    {"&Fonts:", "Select Default Fonts Directory", &V::fonts},
    {"&Plotter:", "Select Default Plotter Directory", &V::plotter},
    {"&Tools:", "Select Default Tools Directory", &V::tools},
    {"&Masking Templates:", "&Open", &V::maskingTemplates},
    {"Machine &Simulation:", "Select Default Machine Simulation Directory", &V::machineSimulation},
    {"Tool &Library:", "Select Default Tool Library Directory", &V::toolLibrary},
    {"&Hotkeys:", "Select Default Hotkeys Directory", &V::hotkeys},
    {"&Colors:", "Select Default Colors Directory", &V::colors},
    {"P&ostMenu:", "Select Default Post Menu Directory", &V::postMenu},
};
constexpr int kDirectoryCount = static_cast<int>(std::size(kDirectories));

// For example, directory 3 gets field id 1006 and browse id 1007.
int fieldId(int directory) { return kFirstDirectory + 2 * directory; }
int browseId(int directory) { return fieldId(directory) + 1; }

// A missing key means an empty directory. "ToolLibIniPath" names the
// folder of ToolLib.ini, whose "ToolLibDir" is the tool library directory.
KeyTable<V> pathKeys() {
  return {
      textKey(kPaths, "FontPath", &V::fonts).written(When::Restart),
      textKey(kPaths, "PltPath", &V::plotter).written(When::Restart),
      textKey(kPaths, "ToolPath", &V::tools).written(When::Restart),
      textKey(kPaths, "MaskingTemplatesPath", &V::maskingTemplates).written(When::Restart),
      textKey(kPaths, "MachSimPath", &V::machineSimulation).written(When::Restart),
      textKey(kPaths, "ToolLibIniPath", &V::toolLibraryIniFolder).written(When::Restart),
      textKey(kPaths, "HotKeysIniPath", &V::hotkeys).written(When::Restart),
      textKey(kPaths, "ColorsIniPath", &V::colors).written(When::Restart),
      textKey(kPaths, "PostMenuPath", &V::postMenu).written(When::Restart),
      intKey(kSystem, "FilePreview", &V::filePreview, "1").written(When::Restart),
      intKey(kSystem, "RecentFiles", &V::recentFiles, "4").written(When::Restart),
  };
}

// The FilePreview key is found by its bound member, not by its name.
bool isFilePreview(const Key<V>& k) { return k.int0 == &V::filePreview; }

// Gives the path of ToolLib.ini inside the folder after normalizing the folder, with the file
// name's case resolved.
std::string toolLibraryFile(const QString& folder) {
  return paths::resolveCase(paths::join(paths::normalize(folder.toStdString()), "ToolLib.ini"));
}

}  // namespace

COptSysPathsDlg::COptSysPathsDlg() : KeyedPage("system_paths", pathKeys(), {}) {
  std::vector<int> browses;
  for (int i = 0; i < kDirectoryCount; ++i) {
    const Directory& d = kDirectories[i];
    beginRow(QString::fromUtf8(d.label));
    ui::Control& field = edit(fieldId(i), {}, values_.*d.member);
    button(browseId(i), QStringLiteral("..."));
    end();
    // The browse button is quiet because a successful pick sets the field text and calls
    // markRestartChanged itself.
    restartControls({fieldId(i)});
    quietControls({browseId(i)});
    onClick(browseId(i), [this, i] {
      const Directory& d = kDirectories[i];
      // The picker opens at the field's current text, and a cancelled pick changes nothing.
      if (auto folder = ui::pickFolder(QString::fromUtf8(d.browseTitle), controlText(fieldId(i)))) {
        setControlText(fieldId(i), *folder);
        markRestartChanged();
      }
    });
    // The tool library row is enabled only while the folder of ToolLib.ini is known.
    if (d.member == &V::toolLibrary) {
      // Without the folder of ToolLib.ini there is nowhere to keep it.
      const auto known = [this] { return !values_.toolLibraryIniFolder.isEmpty(); };
      field.enableIf(known);
      control(browseId(i))->enableIf(known);
    }
  }
  check(kFilePreview, QStringLiteral("Show File Pre&view Window"), values_.filePreview);
  // Recent files is held to 1 to 16 here and again in afterRead.
  integer(kRecentFiles, QStringLiteral("Recent f&iles:"), values_.recentFiles, {1, 16}, ui::IntRange{1, 16});
  restartControls({kFilePreview, kRecentFiles});
}

// The base start runs first, so the directories published are the ones just read.
void COptSysPathsDlg::start() {
  KeyedPage::start();
  publish();
}

// Only what differs from the Settings file is written, so a key the file
// does not hold stays missing unless the user gave it a value.
KeyTable<V>::Filter COptSysPathsDlg::writes() const {
  return [this](const Key<V>& k) { return KeyTable<V>::format(k, values_) != KeyTable<V>::format(k, startValues_); };
}

// "FilePreview" always comes from the Settings file; where ToolLib.ini lies
// is not a default.
KeyTable<V>::Filter COptSysPathsDlg::resets() const {
  return [](const Key<V>& k) { return !isFilePreview(k) && k.text != &V::toolLibraryIniFolder; };
}

// On a Defaults read, FilePreview is read again from Settings over the default, and the tool
// library is emptied. On any other read, ToolLibDir is taken from ToolLib.ini when its folder is
// known. Both paths clamp recentFiles, so 0 becomes 1 and 40 becomes 16.
void COptSysPathsDlg::afterRead(Source source) {
  if (source == Source::Defaults) {
    markRestartChanged();
    keys_.read(values_, Source::Settings, isFilePreview);
    values_.toolLibrary.clear();
  } else if (!values_.toolLibraryIniFolder.isEmpty()) {
    values_.toolLibrary = QString::fromStdString(
        profile::readString(toolLibraryFile(values_.toolLibraryIniFolder), "Settings", "ToolLibDir"));
  }
  values_.recentFiles = std::clamp(values_.recentFiles, 1, 16);
}

// ToolLibDir is written only if it changed and its folder is known. startValues_ is then replaced,
// so later writes compare against the accepted values.
void COptSysPathsDlg::afterRestartYes() {
  if (values_.toolLibrary != startValues_.toolLibrary && !values_.toolLibraryIniFolder.isEmpty())
    profile::writeString(toolLibraryFile(values_.toolLibraryIniFolder), "Settings", "ToolLibDir",
                         values_.toolLibrary.toStdString().c_str());
  NcDefaultsUI_SetMachineSimPath(values_.machineSimulation.toStdString().c_str());
  startValues_ = values_;
  publish();
}

// Only the tool library directory is rolled back, since it is kept in ToolLib.ini rather than in a
// key.
void COptSysPathsDlg::afterRestartNo() { values_.toolLibrary = startValues_.toolLibrary; }

void COptSysPathsDlg::publish() const {
  const V& v = values_;
  publishDirectories({v.fonts.toStdString(), v.plotter.toStdString(), v.tools.toStdString(),
                      v.maskingTemplates.toStdString(), v.machineSimulation.toStdString(),
                      v.toolLibrary.toStdString(), v.hotkeys.toStdString(), v.colors.toStdString(),
                      v.postMenu.toStdString()});
}

}  // namespace kvaux::options
