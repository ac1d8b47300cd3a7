#pragma once
// A page whose contents are not built yet: shown blank; it neither loads,
// saves nor stores anything.
#include <QWidget>

#include <memory>

#include "options/option_page.h"

namespace kvaux::options {

class EmptyPage : public OptionPage {
 public:
  EmptyPage() : body_(std::make_unique<QWidget>()) {}
  QWidget* body() override { return body_.get(); }

 private:
  std::unique_ptr<QWidget> body_;
};

}  // namespace kvaux::options
