/*
 * Two pages that each keep one setting. One is the model-update mode in the
 * SolidworksAssociativity section, chosen by three radio buttons and also copied to and from the
 * options record. The other is the IGES configuration folder, typed or picked, whose path is
 * normalized when read.
 */
#include "options/pages/file_read_pages.h"

#include <QLineEdit>

#include "frame/settings.h"
#include "platform/paths.h"
#include "platform/ui/ids.h"
#include "platform/ui/path_mark.h"
#include "platform/ui/pickers.h"

namespace kvaux::options {
namespace {

constexpr const char* kSolidworks = "SolidworksAssociativity";

enum Id { kNoUpdate = 1000, kRepair, kRegenerate, kConfigFolder, kBrowse };

}  // namespace

COptFileReadDlg::COptFileReadDlg()
    : KeyedPage("files_read", {intKey(kSolidworks, "ToolpathUpdate", &FileReadValues::updateMode, "0")},
                {{[](const OptionsRecord& r, FileReadValues& v) {
                    const int mode = r.solidworksRead.toolpathUpdateMode;
                    // A record mode outside 0 to 2 loads as 0, so a stored 5 shows "Do not
                    // Update".
                    v.updateMode = mode >= 0 && mode <= 2 ? mode : 0;
                  },
                  [](const FileReadValues& v, OptionsRecord& r) { r.solidworksRead.toolpathUpdateMode = v.updateMode; }}}) {
  radio({}, {{kNoUpdate, QStringLiteral("&Do not Update Any Operations when Updating a Model")},
             {kRepair, QStringLiteral("Re&pair All Operations when Updating a Model")},
             {kRegenerate, QStringLiteral("&Regenerate All Operations when Updating a Model")}},
        values_.updateMode);
}

COptFileReadIgsDlg::COptFileReadIgsDlg()
    : KeyedPage("files_read_iges", {textKey("FileOpenSave_IGS", "IgsCfgPath", &IgesValues::configFolder)}, {}) {
  beginRow(QStringLiteral("&CFG File Path:"));
  edit(kConfigFolder, {}, values_.configFolder);
  button(kBrowse, QStringLiteral("..."));
  end();
  quietControls({kBrowse});
  ui::markMissingPath(widgetAs<QLineEdit>(kConfigFolder), ui::PathKind::Folder);
  onClick(kBrowse, [this] {
    // The picker opens at the folder in the field; when no folder comes back nothing changes, and
    // a pick marks the page changed so that it is saved.
    if (auto folder = ui::pickFolder(QStringLiteral("Select IGES CFG directory"), controlText(kConfigFolder))) {
      setControlText(kConfigFolder, *folder);
      markChanged();
    }
  });
}

// The folder is written whether or not the page changed.
void COptFileReadIgsDlg::save() {
  markChanged();
  KeyedPage::save();
}

// The folder as this system names paths: slashes, a relative one taken
// from the program folder.
void COptFileReadIgsDlg::afterRead(Source) {
  std::string folder = paths::normalize(values_.configFolder.trimmed().toStdString());
  // The text is trimmed first. An empty folder stays empty, and a relative "cfg" becomes the host
  // folder joined with "cfg".
  if (!folder.empty() && folder.front() != '/') folder = paths::join(settings::state().hostFolder, folder);
  values_.configFolder = QString::fromStdString(folder);
}

}  // namespace kvaux::options
