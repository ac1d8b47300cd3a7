/*
 * Builds parameter dialogs on ui::Dialog: each control helper draws its id from nextId, which
 * files a help topic under the field's name, then forwards to the matching platform control.
 * Values are bound to working copies made by work() or local(). run() installs the collected
 * topics, runs the dialog modally and only after OK lets each copy write back.
 */
#include "params/param_dialog.h"

#include <cctype>

#include "frame/app.h"
#include "params/color_field.h"

namespace kvaux::params {
namespace {

// Lowercases letters and digits and turns each run of other characters into one underscore,
// skipping '&' so a mnemonic does not split a word; no underscore is ever leading, and trailing
// ones are dropped. Example: "Ma&jor Diameter:" gives "major", '_' for the space, "diameter", then
// '_' for the colon, which the trim removes.
std::string nameFromLabel(const QString& label) {
  std::string name;
  for (char ch : label.toStdString()) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c)) {
      name += static_cast<char>(std::tolower(c));
    } else if (c != '&' && !name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

}  // namespace

// The name is built from label, so this relies on label being declared before name in Field.
Field::Field(const char* text) : label(QString::fromUtf8(text)), name(nameFromLabel(label)) {}
Field::Field(QString text, std::string helpName) : label(std::move(text)), name(std::move(helpName)) {}

// An empty name counts as 'a'. Any first character at or below 'i' in character order, digits and
// '_' included, falls in "a_i". Example: "x_value" starts above 'r', giving
// "kvaux-_popupss_z_hidc_x_value.htm".
std::string controlTopic(const std::string& name) {
  const char first = name.empty() ? 'a' : name.front();
  const char* bucket = first <= 'i' ? "a_i" : first <= 'r' ? "j_r" : "s_z";
  return "kvaux-_popups" + std::string(bucket) + "_hidc_" + name + ".htm";
}

std::string dialogTopic(const std::string& name) { return "kvaux-_dialogboxes_hidd_" + name + ".htm"; }

ui::Dialog::Options ParamDialog::familyOptions() {
  Options o;
  o.saveOnRealFocusLeave = true;
  return o;
}

// Pages keep the family's focus-leave behaviour but also turn off context help.
ui::Dialog::Options ParamDialog::pageOptions() {
  Options o = familyOptions();
  o.buttons = Buttons::None;
  o.contextHelp = false;
  return o;
}

ParamDialog::ParamDialog(const QString& caption, const std::string& topic, Options options)
    : ui::Dialog(caption, options), topic_(dialogTopic(topic)) {}

ParamDialog::~ParamDialog() = default;

// Ids run upward from 1000 in creation order, and each one is filed with its topic at once, so
// helpTopics lists every control made through these helpers.
int ParamDialog::nextId(const std::string& name) {
  const int id = nextId_++;
  topics_.controls.emplace_back(id, controlTopic(name));
  return id;
}

ui::Control& ParamDialog::real(Field field, double& value, ui::RealRange range) {
  return ui::Dialog::real(nextId(field.name), field.label, value, std::move(range));
}

// The unit is chosen once, when the control is built, from theApp().units: nonzero gives "mm".
ui::Control& ParamDialog::length(Field field, double& value, ui::RealRange range) {
  return addUnit(real(std::move(field), value, std::move(range)),
                 theApp().units ? QStringLiteral("mm") : QStringLiteral("in"));
}

ui::Control& ParamDialog::angle(Field field, double& value, ui::RealRange range) {
  return addUnit(real(std::move(field), value, std::move(range)), QStringLiteral("°"));
}

ui::Control& ParamDialog::button(Field field) { return ui::Dialog::button(nextId(field.name), field.label); }

ui::Control& ParamDialog::integer(Field field, int& value, ui::IntRange range) {
  return ui::Dialog::integer(nextId(field.name), field.label, value, range, range);
}

ui::Control& ParamDialog::count(Field field, unsigned& value, std::optional<ui::IntRange> checked,
                                std::optional<ui::IntRange> spin) {
  return unsignedInteger(nextId(field.name), field.label, value, checked, spin);
}

ui::Control& ParamDialog::plainReal(Field field, double& value, double low, double high) {
  return ui::Dialog::plainReal(nextId(field.name), field.label, value, low, high);
}

ui::Control& ParamDialog::check(Field field, int& value) {
  return ui::Dialog::check(nextId(field.name), field.label, value);
}

ui::Control& ParamDialog::combo(Field field, QStringList choices, int& value) {
  return ui::Dialog::combo(nextId(field.name), field.label, std::move(choices), value);
}

// The slot keeps only the palette index, in its low 16 bits.
template <typename S>
ui::Control& ParamDialog::colorSlot(Field field, S& slot) {
  // Example: a slot holding 0x00020005 is cut to 5 before the button first reads it. The getter
  // and setter capture the slot by reference.
  slot = static_cast<S>(static_cast<uint16_t>(slot));
  return colorField(*this, nextId(field.name), field.label, [&slot] { return static_cast<int>(slot); },
                    [&slot](int picked) { slot = static_cast<S>(picked); });
}

ui::Control& ParamDialog::color(Field field, int32_t& slot) { return colorSlot(std::move(field), slot); }
ui::Control& ParamDialog::color(Field field, uint32_t& slot) { return colorSlot(std::move(field), slot); }

// Ids are drawn in button order, so the returned controls line up with buttons.
std::vector<ui::Control*> ParamDialog::radio(const QString& label, std::vector<Field> buttons, int& value,
                                             ui::Orientation orientation) {
  std::vector<std::pair<int, QString>> ids;
  for (const Field& b : buttons) ids.emplace_back(nextId(b.name), b.label);
  ui::Dialog::radio(label, ids, value, orientation);
  std::vector<ui::Control*> controls;
  for (const auto& [id, text] : ids) controls.push_back(control(id));
  return controls;
}

// Static text takes IDSTATIC and no nextId, so it gets no help topic.
ui::Control& ParamDialog::text(const QString& text) { return label(ui::IDSTATIC, text); }

ui::Control& ParamDialog::slider(Field field, int& value, ui::IntRange range, int tickInterval, bool readout) {
  return ui::Dialog::slider(nextId(field.name), field.label, value, range, tickInterval, readout);
}

ui::Control& ParamDialog::custom(Field field, QWidget* widget) {
  return ui::Dialog::custom(nextId(field.name), field.label, widget);
}

// Help is set just before the modal run, so it covers every control added since construction.
// Anything but IDOK skips copyBack.
int ParamDialog::run(uintptr_t parentWindow) {
  setHelp(helpTopics());
  if (runModal(parentWindow) != ui::IDOK) return 0;
  copyBack();
  return 1;
}

// Slots write back in the order they were created, so if two slots target the same caller value
// the later one wins.
void ParamDialog::copyBack() {
  for (const auto& slot : slots_) slot->copyBack();
}

}  // namespace kvaux::params
