#pragma once
// "Customize Keyboard": binds keys to the hotkey store's commands and
// manages the keyboard schemes. All bindings live in the store's current
// table; the dialog keeps only its modified mark.
#include <optional>

#include "platform/ui/dialog.h"

namespace kvaux {

class CHotKeyEdit;
class HotkeyStore;

class COptionsHotkeysDlg : public ui::Dialog {
 public:
  explicit COptionsHotkeysDlg(HotkeyStore& store);
  // True when the dialog ended with "&Close".
  bool run(uintptr_t parentWindow = 0);

  void onCancel() override;

 private:
  void refillCommands();
  void showCommand();
  void captureChanged();
  void assign();
  void remove();
  void reset();
  bool save();
  void saveAs();
  void open();
  void deleteScheme();
  void exportScheme();
  void importScheme();
  void close();

  // Asks about unsaved changes: Yes saves, No drops them; false for Cancel
  // (and for a save that failed).
  bool settleUnsaved();
  // Makes the store's current scheme the one shown: title, category "File",
  // commands refilled, nothing modified.
  void showScheme();
  // The name to save under: `name`, or the existing scheme's own spelling
  // once the user agreed to overwrite it; nothing when they did not.
  std::optional<QString> confirmedName(const QString& name);
  // Saves the current table as scheme `name` and makes it current.
  void saveUnder(const QString& name);
  void updateTitle();
  uint32_t selectedCommand() const;
  QString captured() const;

  HotkeyStore& store_;
  CHotKeyEdit* capture_;
  bool modified_ = false;
  int category_ = 0;
  QString assignedTo_;
};

}  // namespace kvaux
