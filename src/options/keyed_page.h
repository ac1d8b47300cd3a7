#pragma once
// An option page declared like any dialog (controls bound to the members of
// its values), whose Settings keys come from its key table and whose record
// fields come from its record-field table. A user change marks the page
// changed, or restart-changed for the controls declared as restart ones;
// the key table then drives start, save, leave, restart and reset.
#include <QString>

#include <set>
#include <string>

#include "options/key_table.h"
#include "options/option_page.h"
#include "options/record_fields.h"
#include "platform/ui/dialog.h"

namespace kvaux::options {

// The question of leaving a page with settings that need a restart of the
// host; true for Yes.
bool askRestart();

// "kvaux-_toolsoptions_<name>.htm", the topic of an option page.
std::string pageTopic(const std::string& name);

class PageDialog : public ui::Dialog, public OptionPage {
 public:
  QWidget* body() override { return Dialog::body(); }
  bool validate() override { return saveControls(); }
  void focusFailedField() override { refocusFailedField(); }
  ui::HelpTopics help() const override { return Dialog::help(); }

 protected:
  explicit PageDialog(const std::string& topic);
};

template <class V>
class KeyedPage : public PageDialog {
 public:
  using Values = V;
  const V& values() const { return values_; }
  bool changed() const { return changed_; }

  void start() override {
    keys_.read(values_, Source::Settings);
    afterRead(Source::Settings);
    startValues_ = values_;
  }
  void load(OptionsRecord& record) override {
    fields_.load(record, values_);
    afterLoad(record);
    loadControls();
  }
  void store(OptionsRecord& record) override { fields_.store(values_, record); }
  void leave() override {
    keys_.write(values_, When::Leave, writes());
    if (!restartChanged_) return;
    restartChanged_ = false;
    if (askRestart()) {
      keys_.write(values_, When::Restart, writes());
      keys_.copy(values_, startValues_, When::Restart);
      afterRestartYes();
    } else {
      undoRestartChanges();
      afterRestartNo();
      loadControls();
    }
  }
  void save() override {
    if (!changed_) return;
    keys_.write(values_, When::Save, writes());
    changed_ = false;
  }
  void resetDefaults() override {
    keys_.read(values_, Source::Defaults, resets());
    afterRead(Source::Defaults);
    changed_ = true;
    restartChanged_ = restartChanged_ || keys_.differ(values_, startValues_, When::Restart);
    loadControls();
  }

 protected:
  KeyedPage(const std::string& topic, KeyTable<V> keys, RecordFields<V> fields, V initial = {})
      : PageDialog(topic), values_(initial), keys_(std::move(keys)), fields_(std::move(fields)) {
    onAnyChange([this](int id) {
      if (quiet_.count(id)) return;
      if (restart_.count(id)) restartChanged_ = true;
      else changed_ = true;
    });
  }

  // Controls whose changes need a restart, and those that mark nothing.
  void restartControls(std::initializer_list<int> ids) { restart_.insert(ids); }
  void quietControls(std::initializer_list<int> ids) { quiet_.insert(ids); }
  void markChanged() { changed_ = true; }
  void markRestartChanged() { restartChanged_ = true; }

  // Which keys a write or a reset takes (all unless a page narrows it).
  virtual typename KeyTable<V>::Filter writes() const { return {}; }
  virtual typename KeyTable<V>::Filter resets() const { return {}; }
  // Hooks of the page's own rules around the table.
  virtual void afterRead(Source) {}
  virtual void afterLoad(const OptionsRecord&) {}
  virtual void afterRestartYes() {}
  virtual void afterRestartNo() {}
  // What No to the restart question puts back: every key written after it.
  virtual void undoRestartChanges() { keys_.copy(startValues_, values_, When::Restart); }

  V values_;
  V startValues_;
  const KeyTable<V> keys_;
  const RecordFields<V> fields_;

 private:
  std::set<int> restart_;
  std::set<int> quiet_;
  bool changed_ = false;
  bool restartChanged_ = false;
};

}  // namespace kvaux::options
