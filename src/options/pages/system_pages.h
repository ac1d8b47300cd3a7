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

}  // namespace kvaux::options
