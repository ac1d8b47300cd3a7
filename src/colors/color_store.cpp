/*
 * ColorStore keeps its schemes as compact StoredSchemes. load reads them through readColorFile,
 * appends them, resolves the current and default display names from their section keys, and pushes
 * the maps and the current colours to ColorKit. save renumbers user schemes in list order, leaves
 * out the from-file scheme, maps names back to section keys and pulls the maps from ColorKit; the
 * keys are updated only when the file was replaced. The working scheme is made lazily. While the
 * from-file scheme is active it sits last in the list, and savedWorking_ and savedCurrentName_
 * hold what switching it off restores.
 */
#include "colors/color_store.h"

#include <colorkit/colorkit.h>

#include <algorithm>

#include "colors/color_file.h"
#include "colors/colorkit_bridge.h"
#include "platform/c_format.h"
#include "platform/ini_document.h"
#include "platform/profile_file.h"

namespace kvaux {

void ColorStore::load(const std::string& path, SchemePalette* hostPalette) {
  filePath_ = path;
  profile::LoadedFile loaded = profile::loadFile(path);
  // Any status other than Loaded parses as an empty document. Every key then takes its default,
  // and the five built-in schemes still come back with their names and black colours.
  if (loaded.status != profile::LoadStatus::Loaded) loaded.content.clear();
  load(profile::IniDocument::parse(std::move(loaded.content)), hostPalette);
}

void ColorStore::load(const profile::IniDocument& doc, SchemePalette* hostPalette) {
  untitledName_ = kUntitledSchemeName;
  ColorFile file = readColorFile(doc);
  surfaceArrowSameAsElement_ = file.surfaceArrowSameAsElement;
  useCurColorForToolpath_ = file.useCurColorForToolpath;
  currentKey_ = file.currentKey;
  defaultKey_ = file.defaultKey;
  // Names are matched by section key. When no section has currentKey_, currentName_ keeps its
  // earlier value, which is empty on a first load and then falls back to the first scheme.
  for (std::size_t i = 0; i < file.sections.size(); ++i) {
    if (file.sections[i] == currentKey_) currentName_ = file.schemes[i].name;
    if (file.sections[i] == defaultKey_) defaultName_ = file.schemes[i].name;
  }
  // A second load appends rather than replaces, so the schemes of both files stay in the list.
  if (schemes_.empty())
    schemes_ = std::move(file.schemes);
  else
    schemes_.insert(schemes_.end(), std::make_move_iterator(file.schemes.begin()),
                    std::make_move_iterator(file.schemes.end()));
  pushMaps(file);

  // A current scheme the file does not hold falls back to the first one,
  // which then is the current scheme for the pages and the next save too.
  const ColorScheme chosen = schemeNamed(currentName_).expanded();
  currentName_ = chosen.name;
  pushColors(chosen.palette);
  if (hostPalette) {
    *hostPalette = chosen.palette;
    // -1 tells the host the surface arrow follows its element, as ColorPage::leaveInto also writes
    // it.
    if (surfaceArrowSameAsElement_) hostPalette->entityColors[SchemeEntity_SurfaceArrow] = -1;
  }
  VezezUze_Create16Pallette();
}

bool ColorStore::save() {
  // While the from-file scheme is shown, the scheme it stands in for is the
  // one the file names as current.
  const std::string& current =
      fromFileActive_ && currentName_ == kFromFileSchemeName ? savedCurrentName_ : currentName_;
  ColorFile file;
  file.currentKey = currentKey_;
  file.defaultKey = defaultKey_;
  int userNumber = 0;
  for (const StoredScheme& s : schemes_) {
    if (s.key == kFromFileSchemeKey) continue;
    // User schemes are numbered from 1 in list order. For example, Default, custom A, from-file,
    // custom B are written as CustomScheme1 and CustomScheme2, so removing one renumbers those
    // after it.
    std::string section =
        s.key == kCustomSchemeKey ? platform::formatC("%s%d", kCustomSchemeKey.data(), ++userNumber) : s.key;
    // When several schemes share a name, the last match wins. When none matches, the key read at
    // load is written unchanged.
    if (s.name == current) file.currentKey = section;
    if (s.name == defaultName_) file.defaultKey = section;
    file.sections.push_back(std::move(section));
    file.schemes.push_back(s);
  }
  file.surfaceArrowSameAsElement = surfaceArrowSameAsElement_;
  file.useCurColorForToolpath = useCurColorForToolpath_;
  pullMaps(file);
  // On failure, currentKey_ and defaultKey_ keep their old values.
  if (!profile::replaceFile(filePath_, colorFileText(file))) return false;
  currentKey_ = file.currentKey;
  defaultKey_ = file.defaultKey;
  return true;
}

std::optional<ColorScheme> ColorStore::scheme(std::size_t position) const {
  if (position >= schemes_.size()) return std::nullopt;
  return schemes_[position].expanded();
}

bool ColorStore::replaceScheme(std::size_t position, const ColorScheme& scheme) {
  if (position >= schemes_.size()) return false;
  // The implicit StoredScheme conversion drops trailing black colours.
  schemes_[position] = scheme;
  return true;
}

void ColorStore::appendScheme(const ColorScheme& scheme) { schemes_.push_back(scheme); }

bool ColorStore::removeScheme(std::size_t position) {
  if (position >= schemes_.size()) return false;
  schemes_.erase(schemes_.begin() + static_cast<std::ptrdiff_t>(position));
  return true;
}

const StoredScheme& ColorStore::schemeNamed(const std::string& name) const {
  // Static, so the returned reference stays valid when the list is empty; it has an empty name and
  // no colours.
  static const StoredScheme none{};
  auto it = std::find_if(schemes_.begin(), schemes_.end(), [&](const StoredScheme& s) { return s.name == name; });
  if (it != schemes_.end()) return *it;
  return schemes_.empty() ? none : schemes_.front();
}

ColorScheme& ColorStore::workingScheme() {
  // Made on the first call and kept for the store's lifetime.
  if (!working_) working_ = std::make_unique<ColorScheme>();
  return *working_;
}

void ColorStore::setWorkingScheme(const ColorScheme& scheme) {
  workingScheme() = scheme;
  // Tells setFromFileScheme that the working scheme holds real content; until then it is seeded
  // from the current scheme.
  workingSetUp_ = true;
}

void ColorStore::pushWorkingColors() { pushColors(workingScheme().palette); }

void ColorStore::setFromFileScheme(bool on) {
  if (!on) {
    // Switching off while not active does nothing.
    if (!fromFileActive_) return;
    removeFromFileScheme();
    currentName_ = savedCurrentName_;
    workingScheme() = savedWorking_.expanded();
    fromFileActive_ = false;
    pushWorkingColors();
    return;
  }
  // If the from-file scheme is shown, only its entry is rebuilt from ColorKit's colours and the
  // saved restore point is kept. Otherwise the old entry is dropped and the shown scheme becomes
  // the new restore point.
  if (fromFileActive_) {
    removeFromFileScheme();
    if (currentName_ == kFromFileSchemeName) {
      appendFromFileScheme();
      return;
    }
  }
  if (!workingSetUp_) setWorkingScheme(schemeNamed(currentName_).expanded());
  // The saved scheme is stored compactly, and expanded() brings it back on switch-off.
  savedWorking_ = workingScheme();
  savedCurrentName_ = currentName_;
  currentName_ = kFromFileSchemeName;
  appendFromFileScheme();
  fromFileActive_ = true;
}

void ColorStore::appendFromFileScheme() {
  ColorScheme& working = workingScheme();
  // The working scheme itself becomes the from-file scheme, which is why setFromFileScheme saved
  // it first.
  working.key = kFromFileSchemeKey;
  working.name = kFromFileSchemeName;
  // pullColors fills every palette colour, so this scheme's stored colours may reach past the 64
  // of the file.
  pullColors(working.palette);
  schemes_.push_back(working);
}

// The from-file scheme is kept last; the search from the end finds it there
// and never takes a saved scheme in its place.
void ColorStore::removeFromFileScheme() {
  auto it = std::find_if(schemes_.rbegin(), schemes_.rend(),
                         [](const StoredScheme& s) { return s.key == kFromFileSchemeKey; });
  // std::next(it).base() is the forward iterator to the same element that it points at.
  if (it != schemes_.rend()) schemes_.erase(std::next(it).base());
}

ColorStore& colorStore() {
  // Made on first use.
  static ColorStore store;
  return store;
}

}  // namespace kvaux
