/*
 * The small modal dialogs around the layer list, each built on ui::Dialog and run with runModal.
 * Choices that outlast one dialog (where "Layer" was closed, the warning switches) go into
 * layerMemory(), so they hold for the life of the process. askNewLayer refuses a number in use
 * before it closes. The two confirmations share confirmWithDontShow. warnLayerInvisible keeps
 * separate create and delete switches and calls the preview callback with -1 once it closes.
 */
#include "lists/layer_prompts.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include "frame/callbacks.h"
#include "frame/strings.h"
#include "lists/layer_items.h"
#include "lists/name_dialogs.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"

namespace kvaux::lists {
namespace {

constexpr int kNameField = 1000;
constexpr int kNumberField = 1001;
constexpr int kMakeCurrent = 1052;
constexpr int kDontShow = 1053;
constexpr int kThisSession = 1081;
constexpr int kForGood = 1082;

const QString kDontShowAgain = QStringLiteral("In the future, do not show this warning.");

// The "Layer" dialog refuses a reference number that a layer already has.
class CLayerNameDlg : public ui::Dialog {
 public:
  explicit CLayerNameDlg(NewLayer& values) : ui::Dialog(QStringLiteral("Layer")), values_(values) {
    edit(kNameField, QStringLiteral("&Layer Name:"), values.name, {.byteLimit = kLayerNameBytes});
    integer(kNumberField, QStringLiteral("&Reference Number:"), values.number, ui::IntRange{0, kLayerNumbers - 1},
            ui::IntRange{0, kLayerNumbers - 1});
    check(kMakeCurrent, QStringLiteral("Make Layer &Current"), makeCurrent_);
    setHelp({"kvaux-_dialogboxes_hidd_layer.htm", {}});
  }

  void onOk() override {
    // A failed read of the fields returns without endDialog, so the dialog stays open.
    if (!saveControls()) return;
    // No `except` item is passed, so a number that any live item has as its number or initial
    // number is refused.
    if (layerNumberInUse(values_.number)) {
      ui::messageBoxId(str::kLayerNumberInUse, ui::MB_ICONSTOP);
      focusControl(kNumberField);
      return;
    }
    // Copied out only on an accepted OK; Cancel leaves `values_.makeCurrent` as proposed.
    values_.makeCurrent = makeCurrent_ != 0;
    endDialog(ui::IDOK);
  }

 private:
  NewLayer& values_;
  int makeCurrent_ = 0;
};

// Where "Layer" opens: where it was last closed, the first time with its
// left edge on the owner's and its bottom above the owner's top; kept
// inside the work area of the owner's screen.
QPoint layerDialogPosition(QWidget* owner, QWidget* dialog) {
  // Without an owner the primary screen is used; without any screen, a fixed 1024x768 rectangle
  // stands in as the work area.
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  QPoint at;
  if (layerMemory().layerDialogPosition) {
    at = *layerMemory().layerDialogPosition;
  } else {
    const QRect ownerRect = owner ? owner->frameGeometry() : work;
    const int captionButton = dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // Example: owner top 300, dialog hint height 200 and a 20-pixel title bar give y = 300 - 200 -
    // 40 = 60.
    at = {ownerRect.left(), ownerRect.top() - dialog->sizeHint().height() - 2 * captionButton};
  }
  // Only the top-left point is tested. A y outside the work area moves to its vertical middle. An
  // x closer than 400 pixels to the right edge moves to the horizontal middle (work 0 to 1919: x
  // 1600 becomes 960).
  if (at.y() < work.top() || at.y() > work.bottom()) at.setY(work.top() + work.height() / 2);
  if (at.x() > work.right() - 400) at.setX(work.left() + work.width() / 2);
  return at;
}

}  // namespace

std::optional<NewLayer> askNewLayer(QWidget* owner, const NewLayer& proposal) {
  NewLayer values = proposal;
  CLayerNameDlg d(values);
  // Moved in onInit, when the dialog's window and size hint exist.
  d.onInit([&d, owner] { d.window()->move(layerDialogPosition(owner, d.window())); });
  const int result = d.runModal();
  // Stored after OK and after Cancel alike.
  layerMemory().layerDialogPosition = d.window()->pos();
  if (result != ui::IDOK) return std::nullopt;
  return values;
}

std::optional<QString> askLayerName(const QString& name) {
  QString value = name;
  if (!askName({QStringLiteral("Layer Name"), QStringLiteral("&Layer Name:"), kLayerNameBytes,
                "kvaux-_dialogboxes_hidd_layer_name.htm"},
               value))
    return std::nullopt;
  return value;
}

namespace {

// A warning with a "do not show" check box; on OK the box's answer turns
// `warningOn` off.
bool confirmWithDontShow(const QString& caption, const QString& text, const char* helpTopic, bool& warningOn) {
  int dontShow = 0;
  ui::Dialog d(caption, {.buttons = ui::Dialog::Buttons::OkCancel});
  d.label(ui::IDSTATIC, text);
  d.check(kDontShow, kDontShowAgain, dontShow);
  d.setHelp({helpTopic, {}});
  if (d.runModal() != ui::IDOK) return false;
  // Reached only on OK, so Cancel leaves the switch as it was; a ticked box turns it off.
  warningOn = dontShow == 0;
  return true;
}

}  // namespace

bool confirmDeleteLayers() {
  // Unlike confirmInvisibleCurrentLayer, this does not test deleteWarning before asking.
  return confirmWithDontShow(QStringLiteral("Delete Layers"),
                             QStringLiteral("The selected layers will be deleted with the geometry on them."),
                             "kvaux-_dialogboxes_hidd_delete_layers.htm", layerMemory().deleteWarning);
}

bool confirmInvisibleCurrentLayer(int layer) {
  // With the warning off, the answer is yes without a dialog.
  if (!layerMemory().invisibleWarning) return true;
  return confirmWithDontShow(
      QStringLiteral("Current Layer Invisible"),
      QStringLiteral("The current layer %1 will be invisible: geometry created on it will not be shown.").arg(layer),
      "kvaux-_dialogboxes_hidd_current_layer_invisible.htm", layerMemory().invisibleWarning);
}

int warnLayerInvisible(int layer, bool creating, int32_t* keepWarning) {
  // A reference into layerMemory(), so setting it silences this kind of warning for the rest of
  // the process.
  bool& quiet = creating ? layerMemory().quietCreateOnInvisible : layerMemory().quietDeleteOnInvisible;
  if (quiet) return 1;
  const int textId = creating ? str::kCreateOnInvisibleLayer : str::kDeleteOnInvisibleLayer;
  // The loaded text's "%d" is replaced as plain text with the layer number.
  const QString text = loadString(textId).replace(QStringLiteral("%d"), QString::number(layer));
  // -1 means neither radio button is chosen; 0 is "this session", 1 is "all future sessions".
  int choice = -1;
  ui::Dialog d(QStringLiteral("Layer Invisible"), {.buttons = ui::Dialog::Buttons::None});
  d.label(ui::IDSTATIC, text);
  d.radio({}, {{kThisSession, QStringLiteral("Do Not Show this Warning in this Session.")},
               {kForGood, QStringLiteral("Do Not Show this Warning in All Future Sessions.")}},
          choice);
  d.button(ui::IDOK, QStringLiteral("&OK"), true);
  // The dialog has no stock buttons, so its own OK button is wired to onOk here.
  d.onClick(ui::IDOK, [&d] { d.onOk(); });
  d.setHelp({"kvaux-_dialogboxes_hidd_layer_invisible.htm", {}});
  const int result = d.runModal();
  // Runs after every close, whatever the result.
  callbacks::call(KVAUX_CALLBACK_LAYER_PREVIEW, -1);
  if (result != ui::IDOK) return 0;
  // "All future sessions" is passed back through the caller's flag; "this session" only sets the
  // in-process switch.
  if (choice == 1 && keepWarning) *keepWarning = 0;
  if (choice == 0) quiet = true;
  return 1;
}

}  // namespace kvaux::lists
