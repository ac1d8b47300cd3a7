// Layers, styles and views. The host feeds its layers and styles into the
// library before it opens their dialogs and clears the lists afterwards.
#include <cstring>

#include "commands/command_table.h"

namespace kvaux::host {
namespace {

// A run between the host's feed and its final call.
class FedRun : public Run {
 public:
  // Keeps only a reference to the library, so the library must outlive the run; the final export's
  // name is held as a pointer, not copied.
  FedRun(std::unique_ptr<Run> inner, const KvauxLibrary& library, void (*feed)(const KvauxLibrary&),
         const char* final)
      : inner_(std::move(inner)), library_(library), feed_(feed), final_(final) {}
  // The feed runs first so the dialog finds the host's layers or styles, then the wrapped call,
  // then the final export that clears them. The final export is resolved on each call and quietly
  // skipped if the library lacks it. Its result is dropped, and the wrapped call's result is
  // returned.
  std::optional<long long> call() override {
    feed_(library_);
    auto result = inner_->call();
    if (auto done = library_.resolve<int (*)()>(final_)) done();
    return result;
  }
  // Only the wrapped run's arguments are reported; what the feed passed in is not part of the
  // fields.
  Fields fields() const override { return inner_->fields(); }

 private:
  std::unique_ptr<Run> inner_;
  const KvauxLibrary& library_;
  void (*feed_)(const KvauxLibrary&);
  const char* final_;
};

// Wraps the command's start, captured by value. When the wrapped start yields no run, for example
// because the export is missing, no FedRun is made, so neither the feed nor the final export runs.
Command fed(Command command, void (*feed)(const KvauxLibrary&), const char* final) {
  command.start = [start = command.start, feed, final](const KvauxLibrary& library) -> std::unique_ptr<Run> {
    auto run = start(library);
    if (!run) return nullptr;
    return std::make_unique<FedRun>(std::move(run), library, feed, final);
  };
  return command;
}

// Without KVAux_nAddSELayer nothing is fed and no error is reported. The sample mixes visible and
// selectable flags, for example Construction is hidden and Fixture is not selectable.
void feedLayers(const KvauxLibrary& library) {
  auto add = library.resolve<decltype(&KVAux_nAddSELayer)>("KVAux_nAddSELayer");
  if (!add) return;
  struct Layer {
    const char* name;
    int32_t number, visible, selectable;
  };
  const Layer layers[] = {{"Default", 0, 1, 1},        {"Part outline", 1, 1, 1},   {"Fixture", 2, 1, 0},
                          {"Construction", 3, 0, 1},   {"Roughing paths", 10, 1, 1}, {"Finishing paths", 11, 1, 1},
                          {"Dimensions", 20, 1, 1},    {"Stock", 1030, 1, 1}};
  for (const Layer& l : layers) add(l.name, &l.number, &l.visible, &l.selectable);
}

void feedStyles(const KvauxLibrary& library) {
  auto add = library.resolve<decltype(&KVAux_nAddSetStyle)>("KVAux_nAddSetStyle");
  if (!add) return;
  const std::pair<const char*, int32_t> styles[] = {{"ANSI Inch", 1}, {"ISO Metric", 2}, {"Drafting 0.5", 5}};
  for (const auto& [name, number] : styles) add(name, &number);
}

// The zero-initialised record already ends the name, and strncpy copies at most one less than the
// buffer, so a long name is cut short but still terminated.
ViewRecord view(int32_t number, const char* name) {
  ViewRecord v{};
  v.initialNumber = v.number = number;
  std::strncpy(v.name, name, sizeof v.name - 1);
  return v;
}

constexpr int32_t kViewCapacity = 40;

// Ten named views numbered 1 to 10 are followed by zeroed records up to kViewCapacity. The pointer
// argument therefore reaches 40 records while the count argument says 10, matching the count and
// capacity passed alongside it.
Values<ViewRecord> sampleViews() {
  std::vector<ViewRecord> views;
  const char* names[] = {"Top", "Front", "Right", "Isometric", "Bottom", "Back", "Left", "Dimetric",
                         "Fixture side", "Pocket 30 deg"};
  for (int32_t n = 1; n <= 10; ++n) views.push_back(view(n, names[n - 1]));
  views.resize(kViewCapacity);
  return Values<ViewRecord>(std::move(views));
}

// Does nothing; it exists so the layer dialog gets a callable current-layer callback.
void onCurrentLayer(int32_t) {}

}  // namespace

// Pairs the layer feed with KVAux_nSELayersFinal, which runs after the wrapped call.
Command fedLayers(Command command) { return fed(std::move(command), feedLayers, "KVAux_nSELayersFinal"); }

std::vector<Command> listCommands() {
  const KVAuxCurrentLayerCallback onCurrent = onCurrentLayer;
  // Style dialogs are wrapped with the style feed and KVAux_nSetStylesFinal. Each run starts from
  // a copy of its command's sample, so views edited in one run do not carry into the next.
  return inSubsystem("Layers, styles and views", {
      fedLayers(dialog(KVAUX_HOST_EXPORT(KVAux_nGetSELayer), {"restricted", uint8_t{0}}, {"currentLayer", 1},
                       {"target", 0}, {"moveCopyCode", 0}, {"onCurrent", onCurrent}, {"applied", uint8_t{0}},
                       {"noPreview", uint8_t{0}})),
      dialog(KVAUX_HOST_EXPORT(KVAux_nLayerInvisible), {"layer", 3}, {"creating", 1}, {"keepWarning", 1}),
      call(KVAUX_HOST_EXPORT(KVAux_nGetTurnOffInvisLayerWarning)),
      call(KVAUX_HOST_EXPORT(KVAux_SetTurnOffInvisLayerWarning), {"off", 0}),
      fed(dialog(KVAUX_HOST_EXPORT(KVAux_nGetCurrentStyle), {"number", 2}), feedStyles, "KVAux_nSetStylesFinal"),
      fed(dialog(KVAUX_HOST_EXPORT(KVAux_nAskDeleteStyles)), feedStyles, "KVAux_nSetStylesFinal"),
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetStyleNameRef), {"name", "Drafting 0.5"},
             {"number", 6}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nChangeStyleName), {"name", "ISO Metric"}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetSEView), {"currentView", 1}, {"constructionView", 1}, {"mode", 0},
             {"views", sampleViews()}, {"count", 10}, {"capacity", kViewCapacity}, {"makeCurrent", 0},
             {"makeConstruction", 1}, {"coordinates", 0}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetSEViewEx), {"currentView", 9}, {"constructionView", 1}, {"mode", 1},
             {"views", sampleViews()}, {"count", 10}, {"capacity", kViewCapacity}, {"makeCurrent", 0},
             {"makeConstruction", 1}, {"coordinates", 0}, {"noNew", 1}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetViewNameRef), {"name", "Fixture side"},
             {"number", 9}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nChangeViewName), {"name", "Pocket 30 deg"}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetNewViewChangeTo), {"name", ""},
             {"number", 11}, {"workOffset", 0}, {"makeCurrent", 0}, {"makeConstruction", 1}, {"coordinates", 0}),
      dialog(KVAUX_HOST_EXPORT(KVAux_RotateView), {"views", sampleViews()}, {"count", 10},
             {"capacity", kViewCapacity}, {"number", 0}, {"angle", 0.0}),
  });
}

}  // namespace kvaux::host
