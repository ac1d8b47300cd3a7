#pragma once
// The protocol between the options dialog and its pages. A page is created
// the first time it is shown; the dialog then runs its start, loads it from
// its area of the host's record and shows it in the page area. Leaving a
// page validates its fields and runs its leave step; OK saves every created
// page to the Settings file and stores it back into the record, in list
// order; "Reset Defaults" reloads the shown page from the Defaults file.
#include <kvaux/records.h>

#include <QString>
#include <QStringList>

#include <string>

#include "platform/ui/help.h"

class QWidget;

namespace kvaux::options {

// How the dialog leaves a page: palette pages ask about their unsaved
// scheme, verification pages store their area once their fields read,
// ordinary pages validate and run their leave step.
enum class PageRole { Ordinary, Palette, Verification };

class OptionPage {
 public:
  virtual ~OptionPage() = default;

  // The widget shown in the page area.
  virtual QWidget* body() = 0;
  virtual PageRole role() const { return PageRole::Ordinary; }

  // Once, when first shown: the page's own start (its Settings keys), then
  // the load from the record and the refresh of its controls.
  virtual void start() {}
  virtual void load(OptionsRecord& record) { (void)record; }
  // On OK, after every page saved: the page's values back into the record.
  virtual void store(OptionsRecord& record) { (void)record; }

  // Reads and checks the fields; false: the field has told the user why and
  // holds the focus.
  virtual bool validate() { return true; }
  virtual void focusFailedField() {}
  // What the page keeps between visits (after its fields validated).
  virtual void leave() {}
  // On OK: the page's values to the Settings file.
  virtual void save() {}
  // On Cancel: what the page must keep even so (files the user changed
  // on purpose while the dialog was open).
  virtual void cancelled() {}
  // "Reset Defaults": every field from the Defaults file.
  virtual void resetDefaults() {}

  // Leaving a palette page: its unsaved-scheme check, and the working
  // palette into the record when the user keeps it.
  virtual void leaveInto(OptionsRecord& record) { (void)record; }

  // Each time the page is shown: whether the verification method of the
  // record is other than true solids (the holder settings apply only then).
  virtual void holderSwitch(bool methodNotTrueSolids) { (void)methodNotTrueSolids; }

  virtual ui::HelpTopics help() const { return {}; }
  // Pages whose help lives in the NC defaults help file.
  virtual bool usesNcHelp() const { return false; }
  // The texts of the page's labels, check boxes and buttons (for the
  // filter box); empty before the page is created.
  virtual QStringList fieldLabels() const;
};

}  // namespace kvaux::options
