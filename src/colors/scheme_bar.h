#pragma once
// The colour scheme bar of the colour pages: the combo of every scheme of
// the colour store with "&Save", "Save &As" and "&Delete". One bar serves
// both pages of an options dialog and moves to whichever is shown. Edits
// happen on the store's working scheme; the list changes only here, and
// COLORS.INI is written once, when the dialog ends, if the list or a switch
// changed.
#include <QComboBox>
#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;

namespace kvaux {

class ColorStore;

// The combo runs a check before its list drops (the page may hold edits).
class SchemeCombo : public QComboBox {
 public:
  std::function<void()> beforePopup;
  void showPopup() override;
};

class COptColorSchemeBox : public QWidget {
 public:
  static constexpr int kCombo = 1367;
  static constexpr int kSave = 1368;
  static constexpr int kSaveAs = 1369;
  static constexpr int kDelete = 1370;

  // The bar the colour pages shown now share, made by the first of them.
  static std::shared_ptr<COptColorSchemeBox> shared();

  explicit COptColorSchemeBox(ColorStore& store);

  // Once, by the first page: the combo filled, the current scheme selected
  // and made the working scheme.
  void start();
  bool started() const { return started_; }
  // Puts the bar into `slot` of the page now shown; `refresh` re-reads the
  // working scheme into that page.
  void attach(QWidget* slot, std::function<void()> refresh);
  // Leaves `slot` (its page is going away) if the bar is in it.
  void detach(QWidget* slot);

  // The page changed a colour of the working scheme: it is modified, and a
  // built-in scheme becomes an untitled user scheme.
  void schemeEdited();
  // A switch of the entity page changed its setting.
  void switchChanged() { switchesChanged_ = fileWriteAllowed_ = true; }

  // The working colours go to ColorKit; when the scheme holds unsaved edits
  // the user saves or drops them. True when the working scheme may be
  // kept (nothing modified, or the user chose to save).
  bool checkUnsaved();
  // COLORS.INI written when the list or a switch changed (a warning names
  // the file when it cannot be); once per change.
  void commit();

  bool modified() const { return modified_; }

 private:
  void chosen(int index);
  void select(int position);
  bool save();
  bool saveAs();
  void remove();
  // The combo holds the list again, the current scheme selected and loaded
  // into the working scheme and ColorKit.
  void fill();
  void removeUntitledItem();
  void setModified(bool modified);
  void updateDelete();
  void refreshPage();
  int selectedPosition() const;

  ColorStore& store_;
  SchemeCombo* combo_;
  QPushButton* save_;
  QPushButton* saveAs_;
  QPushButton* delete_;
  std::function<void()> refresh_;
  bool started_ = false;
  bool modified_ = false;
  bool listChanged_ = false;
  bool switchesChanged_ = false;
  bool fileWriteAllowed_ = false;
};

}  // namespace kvaux
