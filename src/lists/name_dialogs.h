#pragma once
// The small name dialogs of layers, styles and views: a name limited in
// bytes and, for some, a reference number.
#include <QString>

#include <cstdint>

#include "platform/ui/dialog.h"

namespace kvaux::lists {

struct NameDialog {
  QString caption;
  QString nameLabel;
  int byteLimit;
  const char* helpTopic;
};

struct ReferenceNumber {
  int32_t& value;
  ui::IntRange check;
  ui::IntRange spin;
};

// True on OK with the name (and the number) written.
bool askName(const NameDialog& dialog, QString& name);
bool askName(const NameDialog& dialog, QString& name, ReferenceNumber number);

}  // namespace kvaux::lists
