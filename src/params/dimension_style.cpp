// The dimension style hub: its buttons call the host's actions, which open
// the geometry, text and annotation dialogs. The record is never written.
#include "params/dimension_parts.h"
#include "params/params.h"

namespace kvaux::params {

int dimensionStyle(const DimStyleRecord& r) {
  ParamDialog d("Dimension Style", "dimension_style");
  d.group("Style Name:");
  const int style = d.button("&Default Style").id();
  const int newStyle = d.button("&New").showIf([&r] { return r.newStyle.action != nullptr; }).id();
  const int geometry = d.button("&Geometry").id();
  const int text = d.button("&Text").id();
  const int annotation = d.button("&Annotation").id();
  d.end();

  // The action may have made another style current: its name is read again.
  const auto showStyleName = [&d, &r, style] {
    if (r.style.label) d.setControlText(style, nameOnButton(r.style.label));
  };
  showStyleName();
  if (r.newStyle.action && r.newStyle.label) d.setControlText(newStyle, QString::fromUtf8(r.newStyle.label));

  const auto call = [](const DimStyleEntry& e) {
    if (e.action) e.action(e.context);
  };
  d.onClick(style, [&] {
    call(r.style);
    showStyleName();
  });
  d.onClick(newStyle, [&] {
    call(r.newStyle);
    showStyleName();
  });
  d.onClick(geometry, [&r, call] { call(r.geometry); });
  d.onClick(text, [&r, call] { call(r.text); });
  d.onClick(annotation, [&r, call] { call(r.annotation); });
  return d.run();
}

}  // namespace kvaux::params
