#pragma once
// The NC-defaults option pages the options dialog shows in its "NC
// Defaults" branch. Each class has its identity (GetThisClass), its
// template id (IDD), and where it has them a load (GetData, called once when
// the page is first shown) and a store (SetData, called on OK after the
// page's own OnOK). Areas are the NC areas of the host's OptionsRecord; the
// structures behind the opaque ones are this library's and fit them.
#include <kvaux/records.h>

#include <cstdint>

#include "ncdefaults/ncdefaults.h"

class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QSpinBox;
class QWidget;

namespace ncdefaults {

struct PageClass {
  const char* name;
};

// The NC defaults area.
struct OptNCDefData {
  int32_t programNumber;
  int32_t sequenceStart;
  int32_t sequenceIncrement;
  double feedRate;
};
static_assert(sizeof(OptNCDefData) <= KVAUX_NC_DEFAULTS_BYTES, "OptNCDefData fits its area");

// The NC tools area.
struct OptNCDefToolsData {
  int32_t firstToolNumber;
  int32_t toolNumberIncrement;
  double defaultDiameter;
};
static_assert(sizeof(OptNCDefToolsData) <= KVAUX_NC_TOOLS_BYTES, "OptNCDefToolsData fits its area");

struct FourAxisArea {
  double rows[8][3];
};
static_assert(sizeof(FourAxisArea) <= KVAUX_NC_FOUR_AXIS_BYTES, "FourAxisArea fits its area");

struct FiveAxisArea {
  double tiltLimits[3];
  double leadLag[3];
};
static_assert(sizeof(FiveAxisArea) <= KVAUX_NC_FIVE_AXIS_BYTES, "FiveAxisArea fits its area");

struct LatheRows {
  int32_t rows[8][3];
};
struct LatheValues {
  int32_t values[8];
};
struct LatheBlocks {
  double blocks[8][4][3];
};
static_assert(sizeof(LatheRows) <= KVAUX_NC_LATHE_ROWS_BYTES, "LatheRows fits its area");
static_assert(sizeof(LatheValues) <= KVAUX_NC_LATHE_VALUES_BYTES, "LatheValues fits its area");
static_assert(sizeof(LatheBlocks) <= KVAUX_NC_LATHE_BLOCKS_BYTES, "LatheBlocks fits its area");

class NCDEFAULTS_API CNcPage {
 public:
  CNcPage();
  virtual ~CNcPage();
  CNcPage(const CNcPage&) = delete;
  CNcPage& operator=(const CNcPage&) = delete;

  virtual const PageClass* GetRuntimeClass() const = 0;
  // The page's window, created on the first call as a child of `parent`.
  QWidget* Create(QWidget* parent);
  QWidget* GetSafeHwnd() const { return widget_; }
  // The page's own OK handling: its fields into its values.
  virtual void OnOK();
  // Whether the page's help is in the NC defaults help file.
  virtual bool UsesNcHelp() const { return true; }

 protected:
  virtual void Build(QFormLayout& form) = 0;
  // A row showing the units the page was given.
  void AddUnits(QFormLayout& form);
  void SetUnits(uint8_t units);
  uint8_t units_ = 0;

 private:
  QWidget* widget_ = nullptr;
  QLabel* unitsLabel_ = nullptr;
};

#define NCDEFAULTS_PAGE(Class, Id)                   \
 public:                                            \
  enum { IDD = Id };                                \
  static const PageClass* GetThisClass();           \
  const PageClass* GetRuntimeClass() const override { return GetThisClass(); }

class NCDEFAULTS_API CDefsNCDefaultsDlg : public CNcPage {
  NCDEFAULTS_PAGE(CDefsNCDefaultsDlg, 6001)
  void GetData(OptNCDefData* area);
  void SetData(OptNCDefData* area);
  void OnOK() override;
  bool UsesNcHelp() const override { return false; }

 protected:
  void Build(QFormLayout& form) override;
  OptNCDefData data_{};
  QSpinBox* program_ = nullptr;
};

class NCDEFAULTS_API CNCDefaultPath : public CNcPage {
  NCDEFAULTS_PAGE(CNCDefaultPath, 6002)
  bool UsesNcHelp() const override { return false; }

 protected:
  void Build(QFormLayout& form) override;
};

class NCDEFAULTS_API CDefs2xPage : public CNcPage {
  NCDEFAULTS_PAGE(CDefs2xPage, 6003)
  void GetData(uint8_t units, int32_t first, int32_t second);
  void SetData(int32_t& first, int32_t& second);
  void OnOK() override;

 protected:
  void Build(QFormLayout& form) override;
  int32_t values_[2] = {0, 0};
  QSpinBox* fields_[2] = {nullptr, nullptr};
};

// The pages that take only the units.
class NCDEFAULTS_API CUnitsPage : public CNcPage {
 public:
  void GetData(uint8_t units) { SetUnits(units); }

 protected:
  void Build(QFormLayout& form) override { AddUnits(form); }
};

class NCDEFAULTS_API CDefsFMPage : public CUnitsPage { NCDEFAULTS_PAGE(CDefsFMPage, 6004) };
class NCDEFAULTS_API CDefsRMPage : public CUnitsPage { NCDEFAULTS_PAGE(CDefsRMPage, 6005) };
class NCDEFAULTS_API CDefsCMPage : public CUnitsPage { NCDEFAULTS_PAGE(CDefsCMPage, 6006) };
class NCDEFAULTS_API CDefsGMPage : public CUnitsPage { NCDEFAULTS_PAGE(CDefsGMPage, 6007) };
class NCDEFAULTS_API CDefs3xPage : public CUnitsPage { NCDEFAULTS_PAGE(CDefs3xPage, 6009) };
class NCDEFAULTS_API CDefsZRoughPage : public CUnitsPage { NCDEFAULTS_PAGE(CDefsZRoughPage, 6010) };
class NCDEFAULTS_API CDefsZFinishPage : public CUnitsPage { NCDEFAULTS_PAGE(CDefsZFinishPage, 6011) };
class NCDEFAULTS_API CDefsFlatSurfacePage : public CUnitsPage { NCDEFAULTS_PAGE(CDefsFlatSurfacePage, 6012) };
class NCDEFAULTS_API CDefsEDMPage : public CUnitsPage { NCDEFAULTS_PAGE(CDefsEDMPage, 6015) };

class NCDEFAULTS_API DefsHoleProcessPage : public CNcPage {
  NCDEFAULTS_PAGE(DefsHoleProcessPage, 6008)

 protected:
  void Build(QFormLayout& form) override;
};

class NCDEFAULTS_API CDefs4xPage : public CUnitsPage {
  NCDEFAULTS_PAGE(CDefs4xPage, 6013)
  void SetData(uint8_t* area);
  void OnOK() override;

 protected:
  void Build(QFormLayout& form) override;
  double firstRow_[3] = {0, 0, 0};
  bool firstRowSet_ = false;
  QDoubleSpinBox* fields_[3] = {nullptr, nullptr, nullptr};
};

class NCDEFAULTS_API CDefs5xPage : public CNcPage {
  NCDEFAULTS_PAGE(CDefs5xPage, 6014)
  void GetData(uint8_t units, const uint8_t* area);
  void SetData(uint8_t* area);
  void OnOK() override;

 protected:
  void Build(QFormLayout& form) override;
  FiveAxisArea data_{};
  QDoubleSpinBox* fields_[3] = {nullptr, nullptr, nullptr};
};

class NCDEFAULTS_API CDefsLathePage : public CNcPage {
  NCDEFAULTS_PAGE(CDefsLathePage, 6016)
  void GetData(uint8_t units, const uint8_t* rows, const uint8_t* values, const uint8_t* blocks);
  void SetData(uint8_t* rows, uint8_t* values, uint8_t* blocks);
  void OnOK() override;

 protected:
  void Build(QFormLayout& form) override;
  LatheRows rows_{};
  LatheValues values_{};
  LatheBlocks blocks_{};
  QSpinBox* firstValue_ = nullptr;
};

class NCDEFAULTS_API CDefsNCToolsDlg : public CNcPage {
  NCDEFAULTS_PAGE(CDefsNCToolsDlg, 6017)
  void GetData(OptNCDefToolsData* area);
  void SetData(OptNCDefToolsData* area);
  void OnOK() override;
  bool UsesNcHelp() const override { return false; }

 protected:
  void Build(QFormLayout& form) override;
  OptNCDefToolsData data_{};
  QSpinBox* first_ = nullptr;
};

class NCDEFAULTS_API CDefsSetupsheet : public CUnitsPage {
  NCDEFAULTS_PAGE(CDefsSetupsheet, 6018)
  void SetData();
  bool UsesNcHelp() const override { return false; }
};

class NCDEFAULTS_API CTemplateOptions : public CNcPage {
  NCDEFAULTS_PAGE(CTemplateOptions, 6019)
  bool UsesNcHelp() const override { return false; }

 protected:
  void Build(QFormLayout& form) override;
};

#undef NCDEFAULTS_PAGE

}  // namespace ncdefaults
