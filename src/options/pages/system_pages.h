#pragma once
// The pages of the "System" branch.
#include <QString>

#include "options/keyed_page.h"

namespace kvaux::options {

struct StartupValues {
  int autosave = 5;
  int view = 0;  // 0-based; the record and "DefaultView" hold it 1-based
  int constructionView = 0;
  int machineDatum = 0;
  int constructionCoordinates = 0;
  int layer = 1;
  QString layerName;
  int analyzeAdvanced = 0;
  QString startupDirectory;
  int advancedMasking = 0;
  int originLocation = 0;
  int lineFont = 0;
  int openFileAsSaved = 1;
  int saveWithoutPrompt = 0;
};

class COptSysStartupDlg : public KeyedPage<StartupValues> {
 public:
  COptSysStartupDlg();
  bool validate() override;

 protected:
  void afterRead(Source source) override;
};

struct MemoryValues {
  int editSize = 64000;  // KB
  int maxPoints = 16384;
  int limitEverywhere = 0;
  int limitTranslated = 1;
};

class COptSysMemoryDlg : public KeyedPage<MemoryValues> {
 public:
  COptSysMemoryDlg();

 protected:
  void afterRead(Source source) override;
};

struct SystemPathsValues {
  QString fonts, plotter, tools, maskingTemplates, machineSimulation, toolLibrary, hotkeys, colors, postMenu;
  QString toolLibraryIniFolder;  // where ToolLib.ini lies; not shown
  int filePreview = 1;
  int recentFiles = 4;
};

class COptSysPathsDlg : public KeyedPage<SystemPathsValues> {
 public:
  COptSysPathsDlg();
  void start() override;

 protected:
  KeyTable<SystemPathsValues>::Filter writes() const override;
  KeyTable<SystemPathsValues>::Filter resets() const override;
  void afterRead(Source source) override;
  void afterRestartYes() override;
  void afterRestartNo() override;

 private:
  void publish() const;
};

struct InputDeviceValues {
  QString deviceKey;  // of the chosen digitizing device; empty for "None"
  int device = 0;
  QString xTranslation = "1.0", yTranslation = "1.0", zTranslation = "1.0";
  QString xAxis = "1.0", yAxis = "1.0", zAxis = "1.0";
};

// A line of the "Digitizer" section: the device's key, two fields the host
// uses and the name shown.
struct DigitizerEntry {
  QString key, second, third, name;
};
// "None" first, then the section's lines in order.
std::vector<DigitizerEntry> digitizerEntries(const std::vector<std::string>& sectionLines);

class COptSysDeviceDlg : public KeyedPage<InputDeviceValues> {
 public:
  COptSysDeviceDlg();
  void resetDefaults() override;

 protected:
  KeyTable<InputDeviceValues>::Filter writes() const override;
  void afterRead(Source source) override;
  void undoRestartChanges() override;

 private:
  int deviceIndex(const QString& key) const;
  void deviceChosen();
  void speedEdited(int speed);
  std::vector<DigitizerEntry> devices_;
  bool speedsShown_ = false;
  float speeds_[6] = {1, 1, 1, 1, 1, 1};  // the values last taken from the fields
};

}  // namespace kvaux::options
