#pragma once
// Pictures of dialogs: runs a call that opens a dialog (usually an export of
// the library with a sample record), renders the first window the call opens
// and closes every window it opens, so the call returns. Works on whatever
// platform the application runs on (offscreen or a display).
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace kvaux::gallery {

// A further picture of the rendered window: one of its other tab pages.
struct PagePicture {
  QString file;  // beside the window's picture: "<name>_page<n>.png", n from 1
  QString title;
};

struct Rendering {
  bool pictureMade = false;  // a non-empty PNG was written
  QString caption;           // of the rendered window
  int windowsClosed = 0;     // every window the call opened, the rendered one too
  QList<PagePicture> pages;  // the tabs not in front, in tab order
  QStringList cramped;       // controls too narrow for what they show, per picture
};

// Runs `invoke`; the first top-level window that appears while it runs (or
// that it leaves open) is grabbed into `pngPath` and rejected; any later
// window (a message box the dialog asks on its way out) is closed as well.
// A window that refuses to close is hidden, which ends its modal loop. A call
// that opens nothing simply returns: no picture. A window with tab pages (a
// property sheet) is pictured once more with each other tab in front.
// The item of `tree` at `path`, the labels from the root apart by '/' (a
// label may hold a '/' itself: "Verification/Stock/Fixture"); null when
// there is none.
QTreeWidgetItem* treeItem(QTreeWidget* tree, const QString& path);

Rendering renderFirstWindow(const std::function<void()>& invoke, const QString& pngPath);

// The same for a window the first one opens: the buttons of `path` are
// pressed in turn (each in the window the previous one opened) and the
// window the last one opens is rendered. A button that is missing renders
// the window that lacks it. A button without text is named by its
// accessible name. A step "tree:Files/Plot" selects that item of the
// window's tree instead (a page of the options dialog), and a step
// "press:&More >>" presses a button that changes the window rather than
// opening one; both stay in the window.
Rendering renderInnerWindow(const std::function<void()>& invoke, const QStringList& path, const QString& pngPath);

}  // namespace kvaux::gallery
