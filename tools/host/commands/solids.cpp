// Solid-model import: the configuration chooser, the missing-part prompt and
// the read options.
#include "commands/command_table.h"

namespace kvaux::host {

// One read-options record is value-initialised, so every flag not set below is 0. The
// configuration chooser starts with an empty chosen list and "Machined", one of its five names, as
// the active one. The missing-part prompt starts its choice at -1.
std::vector<Command> solidCommands() {
  using Names = std::vector<std::u16string>;
  ReadOptionsRecord read{};
  read.readSolidBodies = 1;
  read.useBodyColors = 1;
  read.readWireframeGeometry = 1;
  read.assemblyComponentsOnSeparateLayers = 1;
  read.assemblyGeometryOnSeparateLayers = 1;
  read.repairBodies = 1;
  // The single-part, geometry and sketch layers are set to three different layers: 223, 224 and
  // 225.
  read.singlePartLayer = 223;
  read.singlePartGeometryLayer = 224;
  read.projectionTolerance = 0.0004;
  read.repairTolerance = 0.0004;
  read.trimBodyEdge = 0.0004;
  read.bodyColor = 45;
  read.wireframeColor = 45;
  read.checkForDesignChanges = 1;
  read.useSolidworksLayers = 1;
  read.sketchColor = 45;
  read.sketchLayer = 225;
  return inSubsystem("Solid-model import", {
      dialog(KVAUX_HOST_EXPORT(KVAux_GetConfigList),
             {"names", Names{u"Default", u"Machined", u"As Cast", u"Fixture Half A", u"Fixture Half B"}},
             {"chosen", std::vector<int32_t>{}}, {"active", std::u16string(u"Machined")}),
      dialog(KVAUX_HOST_EXPORT(kvAux_GetMissingPartDlgOpt), {"owner", kHostWindow},
             {"path", "/home/cam/jobs/pump-housing/parts/impeller-shaft.sldprt"}, {"choice", int32_t{-1}}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetReadSolidworks), {"record", read}),
  });
}

}  // namespace kvaux::host
