#pragma once
// What the message and message list windows share: their button flags,
// the body field, the library's icon and their ends.
#include <QString>

#include <functional>

#include "platform/ui/dialog.h"

class QPlainTextEdit;

namespace kvaux::messages {

// Button flags of the host: bit 0 keeps OK, bit 1 keeps Cancel; a button
// whose bit is clear becomes "Yes" ("No") with bit 2 and is hidden without.
inline constexpr int kKeepOk = 1;
inline constexpr int kKeepCancel = 2;
inline constexpr int kYesNo = 4;

inline constexpr int kBodyFieldId = 1000;

// Texts of the host end lines with "\r\n".
QString fromHostText(const char* text);

// A message window, modal or modeless. A modeless one reports how it ended
// once its window is gone; a modal one ends its run with IDOK or IDCANCEL.
class MessageWindow : public ui::Dialog {
 public:
  using Finished = std::function<void(bool ok)>;

  MessageWindow(const QString& title, int buttonFlags, bool modeless, const char* helpTopic);
  bool isModeless() const { return modeless_; }
  void setFinished(Finished finished) { finished_ = std::move(finished); }

  // Lines longer than kShownParagraph characters are shown cut into
  // paragraphs (at a blank near the cut where there is one): the field lays
  // out a paragraph whole, which for a 1 MB line took minutes. body() gives
  // the text as it was set.
  void setBody(const QString& text);
  QString body() const;
  static constexpr qsizetype kShownParagraph = 2000;
  // Caption and body change; the buttons stay as they were made.
  void update(const QString& title, const QString& text);

  void onOk() override;
  void onCancel() override;

 protected:
  // The read-only body field (control 1000), for the pane of the subclass.
  QPlainTextEdit* bodyField() const { return body_; }

 private:
  void applyButtonFlags(int flags);
  void finish(bool ok);

  bool modeless_;
  QPlainTextEdit* body_;
  QString text_;  // the body as given; the field may show long lines cut
  Finished finished_;
};

}  // namespace kvaux::messages
