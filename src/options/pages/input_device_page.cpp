#include <devicekit/devicekit.h>

#include <QComboBox>

#include <cmath>

#include "frame/settings.h"
#include "options/pages/system_pages.h"
#include "platform/c_format.h"
#include "platform/own_module.h"
#include "platform/profile.h"

namespace kvaux::options {

namespace {

using V = InputDeviceValues;
constexpr const char* kDevice3D = "Device3D";
// The most of the "Digitizer" section taken, as the platform's section
// functions give it: every line ends in a zero byte, the section in one more.
constexpr size_t kSectionBytes = 32765;

enum Id { kDevice = 1000, kSpeedGroup, kFirstSpeed };

struct Speed {
  const char* label;
  const char* key;
  QString V::*member;
};
const Speed kSpeeds[] = {
    {"&X Zoom/Pan Speed", "XTranslationSpeed", &V::xTranslation},
    {"&Y Zoom/Pan Speed", "YTranslationSpeed", &V::yTranslation},
    {"&Z Zoom/Pan Speed", "ZTranslationSpeed", &V::zTranslation},
    {"X R&otation Speed", "XAxisSpeed", &V::xAxis},
    {"Y Ro&tation Speed", "YAxisSpeed", &V::yAxis},
    {"Z Rot&ation Speed", "ZAxisSpeed", &V::zAxis},
};
constexpr int kSpeedCount = static_cast<int>(std::size(kSpeeds));

KeyTable<V> deviceKeys() {
  return {
      textKey("SystemOptional", "Digitizer_exe", &V::deviceKey).written(When::Restart),
      textKey(kDevice3D, kSpeeds[0].key, kSpeeds[0].member, "1.0").written(When::Restart),
      textKey(kDevice3D, kSpeeds[1].key, kSpeeds[1].member, "1.0").written(When::Restart),
      textKey(kDevice3D, kSpeeds[2].key, kSpeeds[2].member, "1.0").written(When::Restart),
      textKey(kDevice3D, kSpeeds[3].key, kSpeeds[3].member, "1.0").written(When::Restart),
      textKey(kDevice3D, kSpeeds[4].key, kSpeeds[4].member, "1.0").written(When::Restart),
      textKey(kDevice3D, kSpeeds[5].key, kSpeeds[5].member, "1.0").written(When::Restart),
  };
}

float scanSpeed(const QString& text) {
  float value = 0;
  platform::scanC(text.toStdString().c_str(), "%f", &value);
  return value;
}

// The speeds are the host's only while the device's daemon is not running
// (it then has its own): shown when the device module is there and says so.
bool speedsAreOurs() {
  const auto active =
      platform::moduleFunction<DeviceKit_Is3DxWare_Device_ActiveFn>(DEVICEKIT_MODULE_FILE, "DeviceKit_Is3DxWare_Device_Active");
  return active && !active();
}

}  // namespace

std::vector<DigitizerEntry> digitizerEntries(const std::vector<std::string>& sectionLines) {
  std::vector<DigitizerEntry> entries{{{}, {}, {}, QStringLiteral("None")}};
  size_t used = 1;
  for (const std::string& line : sectionLines) {
    used += line.size() + 1;
    if (used > kSectionBytes) break;
    const QString text = QString::fromStdString(line);
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    const QString rest = equals < 0 ? QString() : text.mid(equals + 1);
    const QChar comma(u',');
    entries.push_back({(equals < 0 ? text : text.left(equals)).trimmed(), rest.section(comma, 0, 0).trimmed(),
                       rest.section(comma, 1, 1).trimmed(), rest.section(comma, 2, 2).trimmed()});
  }
  return entries;
}

COptSysDeviceDlg::COptSysDeviceDlg() : KeyedPage("system_input_device", deviceKeys(), {}) {
  combo(kDevice, QStringLiteral("&Digitizing Device:"), {}, values_.device);
  beginGroup(QStringLiteral("SpaceBall / SpaceMouse Device"), kSpeedGroup);
  for (int i = 0; i < kSpeedCount; ++i) {
    edit(kFirstSpeed + i, QString::fromUtf8(kSpeeds[i].label), values_.*kSpeeds[i].member);
    onTextChange(kFirstSpeed + i, [this, i] { speedEdited(i); });
  }
  end();
  onSelectionChange(kDevice, [this] { deviceChosen(); });
  quietControls({kDevice, kFirstSpeed, kFirstSpeed + 1, kFirstSpeed + 2, kFirstSpeed + 3, kFirstSpeed + 4,
                 kFirstSpeed + 5});
}

// Page start: the device list and the current device; the speeds when they
// are shown, a value of zero or less put right in the Settings file at once.
void COptSysDeviceDlg::afterRead(Source) {
  devices_ = digitizerEntries(profile::readSectionLines(settings::state().settingsFile, "Digitizer"));
  QStringList names;
  for (const DigitizerEntry& d : devices_) names << d.name;
  fillQuietly([&] {
    auto* box = widgetAs<QComboBox>(kDevice);
    box->clear();
    box->addItems(names);
  });
  values_.device = deviceIndex(values_.deviceKey);

  speedsShown_ = speedsAreOurs();
  setVisible(kSpeedGroup, speedsShown_);
  if (!speedsShown_) return;
  for (int i = 0; i < kSpeedCount; ++i) {
    QString& text = values_.*kSpeeds[i].member;
    speeds_[i] = scanSpeed(text);
    if (speeds_[i] <= 0) {
      speeds_[i] = 1.0f;
      profile::writeString(settings::state().settingsFile, kDevice3D, kSpeeds[i].key, "1.0");
    }
    text = QString::fromStdString(platform::formatC("%f", static_cast<double>(speeds_[i])));
  }
}

// The first device with that key; "None" when there is none.
int COptSysDeviceDlg::deviceIndex(const QString& key) const {
  for (size_t i = 0; i < devices_.size(); ++i)
    if (devices_[i].key == key) return static_cast<int>(i);
  return 0;
}

void COptSysDeviceDlg::deviceChosen() {
  const QString name = controlText(kDevice);
  for (const DigitizerEntry& d : devices_) {
    if (d.name != name) continue;
    if (d.key != values_.deviceKey) {
      values_.deviceKey = d.key;
      markRestartChanged();
    }
    return;
  }
}

void COptSysDeviceDlg::speedEdited(int speed) {
  const float value = scanSpeed(controlText(kFirstSpeed + speed));
  if (std::fabs(value - speeds_[speed]) <= 0.001f) return;
  speeds_[speed] = value;
  markRestartChanged();
}

// The speeds reach the Settings file only from fields the user saw.
KeyTable<V>::Filter COptSysDeviceDlg::writes() const {
  if (speedsShown_) return {};
  return [](const Key<V>& k) { return k.text == &V::deviceKey; };
}

// No takes back the device; the speeds keep what was typed.
void COptSysDeviceDlg::undoRestartChanges() {
  values_.deviceKey = startValues_.deviceKey;
  values_.device = deviceIndex(values_.deviceKey);
}

// "None" again; the speeds stay as they are.
void COptSysDeviceDlg::resetDefaults() {
  values_.deviceKey.clear();
  values_.device = 0;
  loadControl(kDevice);
  markRestartChanged();
}

}  // namespace kvaux::options
