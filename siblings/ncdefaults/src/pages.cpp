/*
 * Implements the NC option pages as Qt forms. Each page keeps its own copy of its values. GetData
 * loads that copy from the host and also updates any fields already built. Create builds the form
 * once, from the stored copy. OnOK copies field contents back into the copy. SetData writes the
 * copy out to the host's areas, so OnOK must run first or the user's edits are lost. Each page
 * owns its window, and the window owns the layout and fields.
 */
#include "ncdefaults/pages.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

#include <climits>
#include <cstring>

namespace ncdefaults {
namespace {

// Fields span the full int range, so any stored int32 shows without clamping. The label is the
// buddy, so its & mnemonic focuses the box. The form takes ownership of both widgets.
QSpinBox* intField(QFormLayout& form, const QString& label, int value) {
  auto* box = new QSpinBox;
  box->setRange(INT_MIN, INT_MAX);
  box->setValue(value);
  auto* text = new QLabel(label);
  text->setBuddy(box);
  form.addRow(text, box);
  return box;
}

// QDoubleSpinBox rounds to its four decimals, so 1.23456 shows as 1.2346 and OnOK reads back the
// rounded value.
QDoubleSpinBox* realField(QFormLayout& form, const QString& label, double value) {
  auto* box = new QDoubleSpinBox;
  box->setRange(-1e9, 1e9);
  box->setDecimals(4);
  box->setValue(value);
  auto* text = new QLabel(label);
  text->setBuddy(box);
  form.addRow(text, box);
  return box;
}

// The areas are packed into the host's record: copied, never cast.
template <typename T>
void readArea(T& to, const uint8_t* area) {
  // A null area leaves the page's copy as it was, which is zeroed until the first load.
  if (area) std::memcpy(&to, area, sizeof to);
}
template <typename T>
void writeArea(uint8_t* area, const T& from) {
  if (area) std::memcpy(area, &from, sizeof from);
}

}  // namespace

// The function-local static gives each class exactly one identity object, so identity pointers
// compare equal for the same class.
#define NCDEFAULTS_CLASS(Class)                   \
  const PageClass* Class::GetThisClass() {        \
    static const PageClass identity{#Class};      \
    return &identity;                             \
  }

NCDEFAULTS_CLASS(CDefsNCDefaultsDlg)
NCDEFAULTS_CLASS(CNCDefaultPath)
NCDEFAULTS_CLASS(CDefs2xPage)
NCDEFAULTS_CLASS(CDefsFMPage)
NCDEFAULTS_CLASS(CDefsRMPage)
NCDEFAULTS_CLASS(CDefsCMPage)
NCDEFAULTS_CLASS(CDefsGMPage)
NCDEFAULTS_CLASS(DefsHoleProcessPage)
NCDEFAULTS_CLASS(CDefs3xPage)
NCDEFAULTS_CLASS(CDefsZRoughPage)
NCDEFAULTS_CLASS(CDefsZFinishPage)
NCDEFAULTS_CLASS(CDefsFlatSurfacePage)
NCDEFAULTS_CLASS(CDefs4xPage)
NCDEFAULTS_CLASS(CDefs5xPage)
NCDEFAULTS_CLASS(CDefsEDMPage)
NCDEFAULTS_CLASS(CDefsLathePage)
NCDEFAULTS_CLASS(CDefsNCToolsDlg)
NCDEFAULTS_CLASS(CDefsSetupsheet)
NCDEFAULTS_CLASS(CTemplateOptions)
#undef NCDEFAULTS_CLASS

CNcPage::CNcPage() = default;
// Deleting the window also destroys the layout and every field built into it, since they are its
// children.
CNcPage::~CNcPage() { delete widget_; }

// Build runs only on the first call; later calls return the same window and ignore parent.
QWidget* CNcPage::Create(QWidget* parent) {
  if (!widget_) {
    widget_ = new QWidget(parent);
    auto* form = new QFormLayout(widget_);
    Build(*form);
  }
  return widget_;
}

void CNcPage::OnOK() {}

void CNcPage::AddUnits(QFormLayout& form) {
  unitsLabel_ = new QLabel;
  form.addRow(new QLabel(QStringLiteral("Units:")), unitsLabel_);
  // Shows units set before the form existed, for example by GetData called before Create.
  SetUnits(units_);
}

void CNcPage::SetUnits(uint8_t units) {
  units_ = units;
  // A value of 1 shows Metric; any other value shows Inch. Before AddUnits the value is only
  // stored.
  if (unitsLabel_) unitsLabel_->setText(units_ == 1 ? QStringLiteral("Metric") : QStringLiteral("Inch"));
}

void CDefsNCDefaultsDlg::GetData(OptNCDefData* area) {
  if (area) std::memcpy(&data_, area, sizeof data_);
  // program_ is null until Build runs; Build then takes the value from data_.
  if (program_) program_->setValue(data_.programNumber);
}
void CDefsNCDefaultsDlg::SetData(OptNCDefData* area) {
  // The whole struct is written back; fields this page does not edit return exactly as loaded.
  if (area) std::memcpy(area, &data_, sizeof data_);
}
void CDefsNCDefaultsDlg::Build(QFormLayout& form) {
  program_ = intField(form, QStringLiteral("&Program Number:"), data_.programNumber);
}
void CDefsNCDefaultsDlg::OnOK() {
  // Must run before SetData, or SetData writes the values from the last load.
  if (program_) data_.programNumber = program_->value();
}

void CNCDefaultPath::Build(QFormLayout& form) {
  form.addRow(new QLabel(QStringLiteral("The NC defaults file is chosen in the Settings file.")));
}

void CDefs2xPage::GetData(uint8_t units, int32_t first, int32_t second) {
  SetUnits(units);
  values_[0] = first;
  values_[1] = second;
  // Fields exist only after Create; before that, Build picks up values_.
  for (int i = 0; i < 2; ++i)
    if (fields_[i]) fields_[i]->setValue(values_[i]);
}
void CDefs2xPage::SetData(int32_t& first, int32_t& second) {
  // Values edited in the fields reach here only after OnOK.
  first = values_[0];
  second = values_[1];
}
void CDefs2xPage::Build(QFormLayout& form) {
  AddUnits(form);
  fields_[0] = intField(form, QStringLiteral("&First Value:"), values_[0]);
  fields_[1] = intField(form, QStringLiteral("&Second Value:"), values_[1]);
}
void CDefs2xPage::OnOK() {
  for (int i = 0; i < 2; ++i)
    if (fields_[i]) values_[i] = fields_[i]->value();
}

void DefsHoleProcessPage::Build(QFormLayout& form) {
  form.addRow(new QLabel(QStringLiteral("Hole processing follows the operation defaults.")));
}

void CDefs4xPage::Build(QFormLayout& form) {
  AddUnits(form);
  static const char* const labels[] = {"Rotary &X:", "Rotary &Y:", "Rotary &Z:"};
  for (int i = 0; i < 3; ++i) {
    fields_[i] = realField(form, QString::fromLatin1(labels[i]), firstRow_[i]);
    // The connection is made after realField has set the initial value, so building does not mark
    // the row. Any later change, typed or programmatic, marks it.
    QObject::connect(fields_[i], &QDoubleSpinBox::valueChanged, fields_[i], [this] { firstRowSet_ = true; });
  }
}
void CDefs4xPage::OnOK() {
  for (int i = 0; i < 3; ++i)
    if (fields_[i]) firstRow_[i] = fields_[i]->value();
}
// Only a row the user entered is written; the rest of the area stays the host's.
void CDefs4xPage::SetData(uint8_t* area) {
  // Writes only the three doubles of firstRow_ to the start of the area, that is the first of
  // FourAxisArea's eight rows.
  if (area && firstRowSet_) std::memcpy(area, firstRow_, sizeof firstRow_);
}

void CDefs5xPage::GetData(uint8_t units, const uint8_t* area) {
  SetUnits(units);
  // The whole area is copied, but only tiltLimits are shown and edited; leadLag passes through
  // unchanged.
  readArea(data_, area);
  for (int i = 0; i < 3; ++i)
    if (fields_[i]) fields_[i]->setValue(data_.tiltLimits[i]);
}
void CDefs5xPage::SetData(uint8_t* area) { writeArea(area, data_); }
void CDefs5xPage::Build(QFormLayout& form) {
  AddUnits(form);
  static const char* const labels[] = {"Tilt Limit &A:", "Tilt Limit &B:", "Tilt Limit &C:"};
  for (int i = 0; i < 3; ++i) fields_[i] = realField(form, QString::fromLatin1(labels[i]), data_.tiltLimits[i]);
}
void CDefs5xPage::OnOK() {
  for (int i = 0; i < 3; ++i)
    if (fields_[i]) data_.tiltLimits[i] = fields_[i]->value();
}

// Each of the three areas is read on its own; a null pointer keeps that part of the previous copy.
void CDefsLathePage::GetData(uint8_t units, const uint8_t* rows, const uint8_t* values, const uint8_t* blocks) {
  SetUnits(units);
  readArea(rows_, rows);
  readArea(values_, values);
  readArea(blocks_, blocks);
  if (firstValue_) firstValue_->setValue(values_.values[0]);
}
void CDefsLathePage::SetData(uint8_t* rows, uint8_t* values, uint8_t* blocks) {
  writeArea(rows, rows_);
  writeArea(values, values_);
  // Only values[0] is editable, so rows_ and blocks_ return as loaded.
  writeArea(blocks, blocks_);
}
void CDefsLathePage::Build(QFormLayout& form) {
  AddUnits(form);
  firstValue_ = intField(form, QStringLiteral("&Spindle Direction:"), values_.values[0]);
}
void CDefsLathePage::OnOK() {
  if (firstValue_) values_.values[0] = firstValue_->value();
}

void CDefsNCToolsDlg::GetData(OptNCDefToolsData* area) {
  if (area) std::memcpy(&data_, area, sizeof data_);
  // first_ is null until Build; the rest of data_ is kept and written back whole by SetData.
  if (first_) first_->setValue(data_.firstToolNumber);
}
void CDefsNCToolsDlg::SetData(OptNCDefToolsData* area) {
  if (area) std::memcpy(area, &data_, sizeof data_);
}
void CDefsNCToolsDlg::Build(QFormLayout& form) {
  first_ = intField(form, QStringLiteral("&First Tool Number:"), data_.firstToolNumber);
}
void CDefsNCToolsDlg::OnOK() {
  if (first_) data_.firstToolNumber = first_->value();
}

void CDefsSetupsheet::SetData() {}

void CTemplateOptions::Build(QFormLayout& form) {
  form.addRow(new QLabel(QStringLiteral("Operation templates are kept with the NC defaults file.")));
}

}  // namespace ncdefaults
