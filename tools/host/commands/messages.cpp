// Message dialogs: modal and modeless messages, message lists, the pop-up
// message and the save question.
#include "commands/command_table.h"

namespace kvaux::host {

// The commands run in the listed order. Eight message dialogs cover modal and modeless, single
// message and list, and title text or title id. They are followed by a line added to a message
// list, the pop-up message, the call that removes it, and the save question.
std::vector<Command> messageCommands() {
  // Values passed as `buttonFlags`; the constant names record the buttons each value asks for.
  constexpr int kOkCancel = 3;
  constexpr int kOk = 1;
  constexpr int kYesNo = 4;
  // The ID variants take one of these title ids in the place where the others take the title text
  // "KELVANE".
  constexpr int kTitleKelvane = 169;
  constexpr int kTitleWarning = 171;
  // A typed null passed as both `onOk` and `onCancel` of every modeless dialog, so the argument
  // has the completion's pointer type but no completion is given.
  const KVAuxCompletion none = nullptr;
  // The `KVAux_nAddToMessageList` call comes after the list dialogs, and `KVAux_vUnPopMessage`
  // comes directly after `KVAux_nPopMessage`.
  return inSubsystem("Messages", {
      dialog(KVAUX_HOST_EXPORT(KVAux_nDoModalMessage), {"parent", kHostWindow}, {"title", "KELVANE"},
             {"text", "The toolpath was regenerated with the new stock."}, {"buttonFlags", kOkCancel}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nDoModalMessageID), {"parent", kHostWindow}, {"titleId", kTitleWarning},
             {"text", "Some surfaces could not be trimmed."}, {"buttonFlags", kYesNo}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nDoModelessMessage), {"parent", kHostWindow}, {"title", "KELVANE"},
             {"text", "Select the boundary curves, then press OK."}, {"buttonFlags", kOkCancel}, {"onOk", none},
             {"onCancel", none}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nDoModelessMessageID), {"parent", kHostWindow}, {"titleId", kTitleKelvane},
             {"text", "Pick the start point of the chain."}, {"buttonFlags", kOk}, {"onOk", none},
             {"onCancel", none}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nDoModalMessageList), {"parent", kHostWindow}, {"title", "KELVANE"},
             {"text", "The post processor reported:"}, {"buttonFlags", kOk}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nDoModalMessageListID), {"parent", kHostWindow}, {"titleId", kTitleWarning},
             {"text", "These elements were skipped:"}, {"buttonFlags", kOkCancel}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nDoModelessMessageList), {"parent", kHostWindow}, {"title", "KELVANE"},
             {"text", "Checking the toolpaths..."}, {"buttonFlags", kOk}, {"onOk", none}, {"onCancel", none}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nDoModelessMessageListID), {"parent", kHostWindow},
             {"titleId", kTitleKelvane}, {"text", "Reading the model..."}, {"buttonFlags", kOk}, {"onOk", none},
             {"onCancel", none}),
      call(KVAUX_HOST_EXPORT(KVAux_nAddToMessageList), {"line", "Operation 3: tool 12 not found in the library"}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nPopMessage), {"parent", kHostWindow}, {"text", "Regenerating operation 4"}),
      call(KVAUX_HOST_EXPORT(KVAux_vUnPopMessage)),
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetSaveDiscardChanges), {"name", "BRACKET.DSN"}),
  });
}

// Three calls in a fixed order: open the bar, move it to position 60, close it.
std::vector<Command> progressCommands() {
  // `start` is given as `int16_t` so the argument has exactly that width; update and close take no
  // window and come only after open.
  return inSubsystem("Progress", {
      // The bar is painted by a thread of the library, not as a Qt window.
      call(KVAUX_HOST_EXPORT(KVAux_ProgressBar_Open), {"hostWindow", kHostWindow}, {"title", "Regenerating"},
           {"start", int16_t{10}}, {"seconds", 0}),
      call(KVAUX_HOST_EXPORT(KVAux_ProgressBar_Update), {"position", 60}),
      call(KVAUX_HOST_EXPORT(KVAux_ProgressBar_Close)),
  });
}

}  // namespace kvaux::host
