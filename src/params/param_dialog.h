#pragma once
// The parameter dialogs of the host's geometry commands. Each member is a
// short declaration: the working copy of the caller's values, the controls
// bound to it and the member's rules. The dialog runs modally and writes the
// working copy back to the caller only after OK.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ui/dialog.h"

namespace kvaux::params {

// A control's label and the name its help topic is filed under; unless given,
// the name follows from the label ("Ma&jor Diameter:" -> "major_diameter").
struct Field {
  Field(const char* label);
  Field(QString label, std::string name);
  QString label;
  std::string name;
};

// "kvaux-_popups<bucket>_hidc_<name>.htm", the bucket by the name's first letter.
std::string controlTopic(const std::string& name);
// "kvaux-_dialogboxes_hidd_<name>.htm".
std::string dialogTopic(const std::string& name);

class ParamDialog : public ui::Dialog {
 public:
  // The family's options: a real field is re-rendered from its value when the
  // focus leaves it; the modal run raises the process priority.
  static Options familyOptions();
  // A page of a property sheet: the family's options without buttons.
  static Options pageOptions();

  ParamDialog(const QString& caption, const std::string& topic, Options options = familyOptions());
  ~ParamDialog() override;

  // The working copy of a caller's value, as the type `W` its control edits
  // (by default the caller's own type); written back after OK.
  template <typename W = void, typename C>
  auto& work(C& caller) {
    using T = std::conditional_t<std::is_void_v<W>, C, W>;
    return work<T>(caller, [](const C& v) { return static_cast<T>(v); },
                   [](const T& v) { return static_cast<C>(v); });
  }
  // With the conversions applied on the way in and on the way back.
  template <typename W, typename C>
  W& work(C& caller, std::type_identity_t<std::function<W(const C&)>> in,
          std::type_identity_t<std::function<C(const W&)>> out) {
    auto slot = std::make_unique<Slot<W, C>>(in(caller), caller, std::move(out));
    W& value = slot->value;
    slots_.push_back(std::move(slot));
    return value;
  }
  // A value the dialog edits that is never written back.
  template <typename T>
  T& local(T initial) {
    auto slot = std::make_unique<Local<T>>(std::move(initial));
    T& value = slot->value;
    slots_.push_back(std::move(slot));
    return value;
  }

  // ---- Controls, in dialog order -------------------------------------------
  ui::Control& real(Field field, double& value, ui::RealRange range);
  // A real field followed by its unit: "in" or "mm" by the library's units,
  // or "°".
  ui::Control& length(Field field, double& value, ui::RealRange range);
  ui::Control& angle(Field field, double& value, ui::RealRange range);
  ui::Control& button(Field field);
  // Spin buttons over the checked range.
  ui::Control& integer(Field field, int& value, ui::IntRange range);
  ui::Control& count(Field field, unsigned& value, std::optional<ui::IntRange> check = std::nullopt,
                     std::optional<ui::IntRange> spin = std::nullopt);
  // Read as a plain number first and checked by the platform's standard
  // range check, as a few older fields are.
  ui::Control& plainReal(Field field, double& value, double low, double high);
  ui::Control& check(Field field, int& value);
  ui::Control& combo(Field field, QStringList choices, int& value);
  // A palette colour button over a colour index kept in the low 16 bits of
  // a 32-bit slot of the working copy; the slot drops its high bits at once.
  ui::Control& color(Field field, int32_t& slot);
  ui::Control& color(Field field, uint32_t& slot);
  // One control per button, in order.
  std::vector<ui::Control*> radio(const QString& label, std::vector<Field> buttons, int& value,
                                  ui::Orientation orientation = ui::Orientation::Vertical);
  ui::Control& text(const QString& text);
  ui::Control& slider(Field field, int& value, ui::IntRange range, int tickInterval, bool readout = true);
  ui::Control& custom(Field field, QWidget* widget);
  void group(const QString& title) { beginGroup(title); }

  // Runs the dialog (over `parentWindow`, 0 for none); after OK writes the
  // working copy back and returns 1, otherwise returns 0 with the caller's
  // values untouched.
  int run(uintptr_t parentWindow = 0);
  // The dialog's topic and the topics of its controls.
  ui::HelpTopics helpTopics() const { return {topic_, topics_.controls}; }
  void copyBack();

 protected:
  // Id of the next control, filed under `name` for context help.
  int nextId(const std::string& name);

 private:
  struct WorkSlot {
    virtual ~WorkSlot() = default;
    virtual void copyBack() = 0;
  };
  template <typename W, typename C>
  struct Slot final : WorkSlot {
    Slot(W initial, C& target, std::function<C(const W&)> convert)
        : value(std::move(initial)), caller(&target), out(std::move(convert)) {}
    void copyBack() override { *caller = out(value); }
    W value;
    C* caller;
    std::function<C(const W&)> out;
  };
  template <typename T>
  struct Local final : WorkSlot {
    explicit Local(T initial) : value(std::move(initial)) {}
    void copyBack() override {}
    T value;
  };

  template <typename S>
  ui::Control& colorSlot(Field field, S& slot);

  std::string topic_;
  ui::HelpTopics topics_;
  int nextId_ = 1000;
  std::vector<std::unique_ptr<WorkSlot>> slots_;
};

}  // namespace kvaux::params
