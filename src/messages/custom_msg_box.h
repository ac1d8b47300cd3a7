#pragma once
// A modal message box with a text body that sizes itself to its text, an
// icon, and three command buttons: the first picks a file, the other two
// end the box with their own codes.
//
//   CCustomMsgBox box("Missing Part/Component", {"&Browse", "&Postpone", "&Disable"});
//   box.setText(message);
//   switch (box.run(owner)) { case CCustomMsgBox::kPicked: use(box.text()); ... }
#include <QIcon>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace kvaux::messages {

class CCustomMsgBox {
 public:
  // How the box ended.
  enum Ending {
    kNotRun = -1,
    kPicked = 0,   // the first button, and the user picked a file
    kSecond = 1,   // the second button
    kThird = 2,    // the third button
    kEscape = 3,   // Escape
    kClosed = 4,   // the window closed, or Ctrl+Break
  };
  inline static constexpr int kBrowseId = 3940, kSecondId = 3947, kThirdId = 3948;

  struct Labels {
    QString browse;
    QString second;
    QString third;
  };

  CCustomMsgBox(const QString& caption, const Labels& labels);
  ~CCustomMsgBox();
  CCustomMsgBox(const CCustomMsgBox&) = delete;
  CCustomMsgBox& operator=(const CCustomMsgBox&) = delete;

  void setText(const QString& text);
  // Without an icon the box shows the warning icon.
  void setIcon(const QIcon& icon, QSize size);
  // Where the file picker opens: a folder, or a file's path to preselect
  // its name there.
  void setBrowseStart(const QString& start);
  // Asked about a picked file before the box ends with it; false keeps the
  // box open (the check tells the user why).
  void setPickCheck(std::function<bool(const QString& path)> check);

  // Runs the box modally over `parentWindow` (0: no owner); returns result().
  int run(uintptr_t parentWindow = 0);
  int result() const;
  // The message, or after kPicked the full path of the picked file.
  const QString& text() const;
  // Width and height the text asked for at the last sizing.
  QSize requestedTextSize() const;

 private:
  class Dialog;
  std::unique_ptr<Dialog> dialog_;
};

}  // namespace kvaux::messages
