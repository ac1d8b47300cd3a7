#pragma once
// Files > Read (what happens to existing operations when a linked model is
// updated) and Files > Read > IGES (the IGES translator's configuration
// folder).
#include <QString>

#include "options/keyed_page.h"

namespace kvaux::options {

struct FileReadValues {
  int updateMode = 0;  // 0 none, 1 repair, 2 regenerate
};

class COptFileReadDlg : public KeyedPage<FileReadValues> {
 public:
  COptFileReadDlg();
};

struct IgesValues {
  QString configFolder;
};

class COptFileReadIgsDlg : public KeyedPage<IgesValues> {
 public:
  COptFileReadIgsDlg();
  void save() override;

 protected:
  void afterRead(Source source) override;
};

}  // namespace kvaux::options
