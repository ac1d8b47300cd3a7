#pragma once
// Which display interface the shading preview goes through: the newer one
// when "ActivateDirectX11" in "DefaultDisplayParameter" of the host's
// settings file asks for it and it can run, otherwise the older one.
#include <QString>

#include <memory>

#include "simulation/display_kit.h"

namespace kvaux::simulation {

struct DisplayChoice {
  std::unique_ptr<CDisplayKit_Interface> display;
  QString warning;  // to show the user; empty when there is nothing to say
};

DisplayChoice chooseDisplayInterface();

}  // namespace kvaux::simulation
