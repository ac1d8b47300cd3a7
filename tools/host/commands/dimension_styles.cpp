// Dimension styles and curves from surfaces. The hub's actions are the
// host's: they call the library's geometry, text and annotation dialogs
// through the loaded library over the host's own records, and switch the
// current style; the text record carries the host's font picker.
#include <QFontDatabase>
#include <QInputDialog>

#include <algorithm>
#include <cstring>

#include "commands/command_table.h"

namespace kvaux::host {
namespace {

// Lists the system's font families and writes the choice into the buffer,
// cut to the buffer on a character boundary.
int pickFont(char* buffer) {
  const QStringList families = QFontDatabase::families();
  bool ok = false;
  const int current = std::max<int>(0, families.indexOf(QString::fromUtf8(buffer)));
  const QString chosen = QInputDialog::getItem(nullptr, QStringLiteral("Text Font"), QStringLiteral("&Font:"),
                                               families, current, false, &ok);
  if (!ok) return 0;
  QByteArray utf8 = chosen.toUtf8();
  int size = std::min<int>(static_cast<int>(utf8.size()), KVAUX_FONT_NAME_BUFFER - 1);
  while (size > 0 && size < utf8.size() && (static_cast<unsigned char>(utf8[size]) & 0xC0) == 0x80) --size;
  std::memcpy(buffer, utf8.constData(), static_cast<size_t>(size));
  buffer[size] = '\0';
  return 1;
}

DimGeomRecord sampleGeometry() {
  return {1.0, 0, 0, 0, 0.25, 0, 3, 0, 0, 0.0625, 0.125, 1, 4, 1, 0.18, 0.06, 1, 0.09};
}

DimTextRecord sampleText() {
  return {0.05, 0, 0, 1, 0.05, 0.18, 0, 0.2, 1, 2, "DejaVu Sans", pickFont};
}

DimAnnotationRecord sampleAnnotation() { return {2, 0, 0.0, 0, 2, 0.1, 0.05, 0.75, 2, 1}; }

// One run of the hub over the host's style and the records its actions edit.
class DimensionStyleRun : public Run {
 public:
  explicit DimensionStyleRun(const KvauxLibrary& library)
      : hub_(library.resolve<decltype(&KVAux_nDimStyle)>("KVAux_nDimStyle")),
        geometryDialog_(library.resolve<decltype(&KVAux_nDimGeom)>("KVAux_nDimGeom")),
        textDialog_(library.resolve<decltype(&KVAux_nDimText)>("KVAux_nDimText")),
        annotationDialog_(library.resolve<decltype(&KVAux_nDimAnnotation)>("KVAux_nDimAnnotation")) {
    record_ = {{styleName_.c_str(), &DimensionStyleRun::useDefaultStyle, this},
               {"&New", &DimensionStyleRun::newStyle, this},
               {nullptr, &DimensionStyleRun::editGeometry, this},
               {nullptr, &DimensionStyleRun::editText, this},
               {nullptr, &DimensionStyleRun::editAnnotation, this}};
  }

  bool complete() const { return hub_ && geometryDialog_ && textDialog_ && annotationDialog_; }

  std::optional<long long> call() override { return hub_(&record_); }

  Fields fields() const override {
    Fields out;
    describe(out, "style", styleName_);
    describe(out, "geometry", geometry_);
    describe(out, "text", text_);
    describe(out, "annotation", annotation_);
    return out;
  }

 private:
  static DimensionStyleRun& of(void* context) { return *static_cast<DimensionStyleRun*>(context); }
  static void useDefaultStyle(void* context) { of(context).setStyle("Standard"); }
  static void newStyle(void* context) {
    DimensionStyleRun& run = of(context);
    run.setStyle("Style " + std::to_string(++run.created_));
  }
  static void editGeometry(void* context) { of(context).geometryDialog_(&of(context).geometry_); }
  static void editText(void* context) { of(context).textDialog_(&of(context).text_); }
  static void editAnnotation(void* context) { of(context).annotationDialog_(&of(context).annotation_); }

  void setStyle(std::string name) {
    styleName_ = std::move(name);
    record_.style.label = styleName_.c_str();
  }

  decltype(&KVAux_nDimStyle) hub_;
  decltype(&KVAux_nDimGeom) geometryDialog_;
  decltype(&KVAux_nDimText) textDialog_;
  decltype(&KVAux_nDimAnnotation) annotationDialog_;
  std::string styleName_ = "Standard";
  int created_ = 0;
  DimStyleRecord record_{};
  DimGeomRecord geometry_ = sampleGeometry();
  DimTextRecord text_ = sampleText();
  DimAnnotationRecord annotation_ = sampleAnnotation();
};

CreateIsoCurveRecord sampleCurves(int32_t curveType, int32_t restVariant) {
  return {curveType, 0,    0,    0,     0,    0.1,  5,    0,     0.0,  45.0, 0.01,  0.1, 0.0, 0.001, 0.0,
          0.001,     0.001, 30.0, restVariant, 0, 1, 0.1, 0.0025, 0.001, 0.001, 1, 0, 1, 0};
}

}  // namespace

std::vector<Command> dimensionStyleCommands() {
  Command hub{"KVAux_nDimStyle", {}, Kind::Dialog, [](const KvauxLibrary& library) -> std::unique_ptr<Run> {
                auto run = std::make_unique<DimensionStyleRun>(library);
                if (!run->complete()) return nullptr;
                return run;
              }};
  return inSubsystem("Parameters", {
      hub,
      dialog(KVAUX_HOST_EXPORT(KVAux_nDimGeom), {"record", sampleGeometry()}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nDimText), {"record", sampleText()}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nDimAnnotation), {"record", sampleAnnotation()}),
      // Opens on the flow page; the other pages follow in the gallery.
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetCreateIsoCurve), {"record", sampleCurves(1, 0)}),
      // The resolution variant of the rest page, in front.
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetCreateIsoCurve), {"record", sampleCurves(2, 1)}),
  });
}

}  // namespace kvaux::host
