#pragma once
// The small dialogs of the hotkeys dialog's scheme commands: choosing a
// scheme to open or delete, and naming a scheme to save.
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/ui/dialog.h"

namespace kvaux {

// "Available Schemes:" and an action button that is enabled while the
// selected row may be acted on; the result is the selected name.
class CSchemeChoiceDlg : public ui::Dialog {
 public:
  std::optional<QString> choose(uintptr_t parentWindow = 0);

 protected:
  CSchemeChoiceDlg(const QString& caption, const QString& action, QStringList schemes,
                   std::function<bool(const QString&)> allowed);
  QString selected() const;

 private:
  QStringList schemes_;
};

// Every scheme but the factory copy; "Open" for any selected row.
class CHotkeysOpenDlg : public CSchemeChoiceDlg {
 public:
  CHotkeysOpenDlg(QStringList schemes, const QString& current);
};

// "Delete" for any selected row but the standard scheme.
class CHotkeysDeleteDlg : public CSchemeChoiceDlg {
 public:
  explicit CHotkeysDeleteDlg(QStringList schemes);
};

// "Scheme Name:", refusing names a scheme cannot have: the dialog stays open
// with a warning.
class CHotkeysSaveAs : public ui::Dialog {
 public:
  explicit CHotkeysSaveAs(const QString& name);
  std::optional<QString> ask(uintptr_t parentWindow = 0);
  void onOk() override;

 private:
  QString name_;
};

// Why `name` cannot name a scheme: the factory copy's name, or a name an
// INI section header cannot hold; empty when it can.
QString schemeNameRefusal(const QString& name);

}  // namespace kvaux
