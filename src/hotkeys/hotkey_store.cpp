/*
 * Keeps schemes_ as a copy of every section of the file, in file order, and current_ as a separate
 * working table. Adding, removing, resetting and setCurrentTable change only current_ until
 * saveCurrent writes it and re-reads the file. Scheme lookups ignore letter case through
 * NoCaseEqual. The pointers from scheme() and findEntry point into the vectors and go stale after
 * any load, forget, push or erase. hotkeyStore() makes one store on its first call.
 */
#include "hotkeys/hotkey_store.h"

#include <algorithm>

#include "hotkeys/scheme_file.h"
#include "platform/ini_document.h"
#include "platform/profile.h"

namespace kvaux {

void HotkeyStore::startUp(std::string file) {
  file_ = std::move(file);
  loadAll();
  // The comparison is exact and case-sensitive; when every section is the factory copy, the last
  // one loaded stays current.
  auto first = std::find_if(schemes_.begin(), schemes_.end(), [](const Scheme& s) { return s.name != kFactoryScheme; });
  if (first != schemes_.end()) {
    currentName_ = first->name;
    current_ = first->table;
  }
  chosenName_ = currentName_;
}

void HotkeyStore::fillBindings(std::list<HotkeyBinding>& bindings) const {
  bindings.clear();
  for (const HotkeyEntry& e : current_) bindings.push_back({e.commandIndex, e.keyCode, e.modifierFlags});
}

void HotkeyStore::loadAll() {
  // One look at the file for its section names and every scheme.
  profile::Batch batch;
  std::vector<std::string> names = profile::sectionNames(file_);
  schemes_.clear();
  schemes_.reserve(names.size());
  for (std::string& name : names) {
    HotkeyTable table = readHotkeyScheme(file_, name);
    schemes_.push_back({std::move(name), std::move(table)});
  }
  if (schemes_.empty()) return;
  currentName_ = schemes_.back().name;
  current_ = schemes_.back().table;
}

const HotkeyStore::Scheme* HotkeyStore::scheme(std::string_view name) const {
  const profile::NoCaseEqual same;
  auto it = std::find_if(schemes_.begin(), schemes_.end(), [&](const Scheme& s) { return same(s.name, name); });
  return it == schemes_.end() ? nullptr : &*it;
}

bool HotkeyStore::selectTable(std::string_view name) {
  const Scheme* s = scheme(name);
  if (s) current_ = s->table;
  return s != nullptr;
}

void HotkeyStore::makeCurrent(std::string_view name) {
  // The name is set even when no scheme has it; the current table then stays as it was.
  currentName_ = name;
  selectTable(name);
}

bool HotkeyStore::saveCurrent() {
  if (!writeHotkeyScheme(file_, currentName_, current_)) return false;
  // Copied first because loadAll overwrites currentName_ with the last section's name.
  const std::string name = currentName_;
  loadAll();
  makeCurrent(name);
  return true;
}

bool HotkeyStore::saveCurrentAs(std::string_view name) {
  // Drops a scheme of the same name in any letter case, so the vector holds one scheme per name
  // before the save re-reads the file.
  forget(name);
  schemes_.push_back({std::string(name), current_});
  currentName_ = name;
  return saveCurrent();
}

bool HotkeyStore::deleteScheme(std::string_view name) {
  forget(name);
  const std::string section(name);
  // With no key and no value, the whole section goes.
  return profile::writeString(file_, section.c_str(), nullptr, nullptr);
}

bool HotkeyStore::resetToFactory() {
  const Scheme* factory = scheme(kFactoryScheme);
  if (factory) current_ = factory->table;
  return factory != nullptr;
}

void HotkeyStore::forget(std::string_view name) {
  const profile::NoCaseEqual same;
  std::erase_if(schemes_, [&](const Scheme& s) { return same(s.name, name); });
}

void HotkeyStore::addEntry(std::string_view keyText, uint32_t command) {
  // No check for duplicates: a key may gain a second entry for the same command or another one.
  current_.push_back(makeHotkeyEntry(keyText, command));
}

bool HotkeyStore::removeEntry(std::string_view keyText) {
  // The key text must match exactly, including case, and only the first match is erased.
  auto it = std::find_if(current_.begin(), current_.end(), [&](const HotkeyEntry& e) { return e.keyText == keyText; });
  if (it == current_.end()) return false;
  current_.erase(it);
  return true;
}

bool HotkeyStore::removeEntry(std::string_view keyText, uint32_t command) {
  auto it = std::find_if(current_.begin(), current_.end(),
                         [&](const HotkeyEntry& e) { return e.keyText == keyText && e.commandIndex == command; });
  if (it == current_.end()) return false;
  current_.erase(it);
  return true;
}

const HotkeyEntry* HotkeyStore::findEntry(std::string_view keyText) const {
  auto it = std::find_if(current_.begin(), current_.end(), [&](const HotkeyEntry& e) { return e.keyText == keyText; });
  return it == current_.end() ? nullptr : &*it;
}

HotkeyStore& hotkeyStore() {
  static HotkeyStore store;
  return store;
}

}  // namespace kvaux
