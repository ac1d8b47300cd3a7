#pragma once
// The host's colour schemes: read from COLORS.INI at start-up, handed to the
// host and to ColorKit, edited by the colour pages through the working
// scheme, and written back as a whole when the user saved a scheme change.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "colors/color_scheme.h"

namespace kvaux::profile {
class IniDocument;
}

namespace kvaux {

class ColorStore {
 public:
  // Reads the file (a missing one reads as empty) and appends its schemes to
  // the list; the current scheme goes to ColorKit and, when given, into the
  // host's palette buffer.
  void load(const std::string& path, SchemePalette* hostPalette);
  void load(const profile::IniDocument& doc, SchemePalette* hostPalette);

  // Replaces the file with the list (the from-file scheme left out), the
  // settings and ColorKit's maps; a missing file is created. A file that
  // cannot be replaced (read-only) is left as it is: false. The old file
  // stays whole until the new one is complete on disk.
  bool save();

  const std::string& filePath() const { return filePath_; }
  std::size_t schemeCount() const { return schemes_.size(); }
  std::optional<ColorScheme> scheme(std::size_t position) const;
  bool replaceScheme(std::size_t position, const ColorScheme& scheme);
  void appendScheme(const ColorScheme& scheme);
  bool removeScheme(std::size_t position);

  // The scheme the colour pages show and edit, made when first asked for
  // (the store lives for the whole process and is made at the host's
  // start-up, which need not touch an 8 KB palette). Setting it marks it as
  // set up.
  ColorScheme& workingScheme();
  void setWorkingScheme(const ColorScheme& scheme);
  // ColorKit's colours 0-63 become the working scheme's.
  void pushWorkingColors();

  const std::string& currentName() const { return currentName_; }
  void setCurrentName(const std::string& name) { currentName_ = name; }
  const std::string& defaultName() const { return defaultName_; }
  const std::string& untitledName() const { return untitledName_; }
  const std::string& currentKey() const { return currentKey_; }
  const std::string& defaultKey() const { return defaultKey_; }

  bool surfaceArrowSameAsElement() const { return surfaceArrowSameAsElement_; }
  void setSurfaceArrowSameAsElement(bool on) { surfaceArrowSameAsElement_ = on; }
  int32_t useCurColorForToolpath() const { return useCurColorForToolpath_; }
  void setUseCurColorForToolpath(int32_t value) { useCurColorForToolpath_ = value; }

  // Switches the scheme made from the opened file's colours (ColorKit's
  // palette) on or off; off restores the scheme that was shown before.
  void setFromFileScheme(bool on);
  bool fromFileActive() const { return fromFileActive_; }

 private:
  // The scheme with that display name; the first scheme when none has it.
  const StoredScheme& schemeNamed(const std::string& name) const;
  void appendFromFileScheme();
  void removeFromFileScheme();

  std::string filePath_;
  std::vector<StoredScheme> schemes_;
  std::string currentKey_, defaultKey_;
  std::string currentName_, defaultName_;
  std::string untitledName_;
  std::unique_ptr<ColorScheme> working_;
  bool workingSetUp_ = false;
  StoredScheme savedWorking_;
  std::string savedCurrentName_;
  bool fromFileActive_ = false;
  bool surfaceArrowSameAsElement_ = false;
  int32_t useCurColorForToolpath_ = 0;
};

// The store of the library, alive for the whole process.
ColorStore& colorStore();

}  // namespace kvaux
