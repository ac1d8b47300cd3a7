/*
 * Adds a palette colour button as a custom dialog control. The load callback copies get() into the
 * button's index and shows that colour, and a picked colour is passed to set.
 */
#include "params/color_field.h"

#include <colorkit/pick_color_button.h>

#include <cstdint>

namespace kvaux::params {
namespace {

// The button keeps the index it shows and the picker writes.
class IndexColorButton : public PickColorButton {
 public:
  uint16_t index = 0;
};

}  // namespace

ui::Control& colorField(ui::Dialog& dialog, int id, const QString& label, std::function<int()> get,
                        std::function<void(int)> set) {
  auto* button = new IndexColorButton;
  ui::Control& c = dialog.custom(id, label, button, [button, get = std::move(get)] {
    // The index is 16-bit, so the value from get() is cast down.
    button->index = static_cast<uint16_t>(get());
    button->SetColorIndex(button->index);
  });
  // The button is given the address of its own index member.
  button->SubclassButton(&button->index, id, nullptr);
  QObject::connect(button, &PickColorButton::colorPicked, button, [set = std::move(set)](int picked) { set(picked); });
  return c;
}

}  // namespace kvaux::params
