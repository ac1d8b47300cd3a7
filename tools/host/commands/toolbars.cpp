// Toolbars: a sample toolbar of 20 buttons whose image strip the library
// draws from the program folder's Images (through the conversion export),
// its customisation and restore, and three-state strips of small and large
// images.
#include <cstring>

#include "commands/command_table.h"

namespace kvaux::host {
namespace {

// One entry of the sample table; an entry with null text stands for a separator and carries no
// command or bitmap id.
struct SampleButton {
  int32_t command;
  const char* text;
  int32_t bitmapId;  // of the small-image table
};

// Twenty-three entries: three separators and 20 buttons, so the buttons take image indexes 0 to
// 19.
constexpr SampleButton kSample[] = {
    {201, "New", 110},        {202, "Open", 107},    {203, "Save", 484},       {204, "Plot", 489},
    {0, nullptr, 0},          {211, "Line", 115},    {212, "Arc", 116},        {213, "Circle", 117},
    {214, "Point", 119},      {215, "Spline", 338},  {0, nullptr, 0},          {221, "Surface", 238},
    {222, "Trim", 294},       {223, "Edit Surface", 327}, {224, "Chain", 334}, {225, "Select", 177},
    {0, nullptr, 0},          {231, "Shade", 359},   {232, "Verify", 659},     {233, "Toolpath", 679},
    {234, "View", 458},       {235, "Colours", 109}, {236, "Exit", 601},
};
// Width and height in pixels of one image; each pixel takes 4 bytes in the strips.
constexpr int kImageSize = 16;

using ConvertFn = int (*)(KVAuxConvertRecord*);
using ToolbarFn = int (*)(KVAuxToolbarRecord*);
// Each export's declared type must equal the pointer type it is resolved as, so a header change
// that alters a signature stops the build instead of calling through the wrong type.
static_assert(std::is_same_v<ConvertFn, decltype(&KVAux_ConvertToolbar)>);
static_assert(std::is_same_v<ToolbarFn, decltype(&KVAux_CustomizeToolbar)>);
static_assert(std::is_same_v<ToolbarFn, decltype(&KVAux_RestoreToolbar)>);

// One run over a fresh copy of the sample toolbar.
class ToolbarRun : public Run {
 public:
  // Separators get only the enabled state and the separator style. Each button takes the next
  // image index, so `image` ends as the button count, 20, and the button's bitmap id travels in
  // `data`. The strip is drawn after the buttons exist because it reads them. The record then
  // points into this object's own members, so the run must not be copied or moved.
  ToolbarRun(ToolbarFn fn, ConvertFn convert) : fn_(fn) {
    int image = 0;
    for (const SampleButton& s : kSample) {
      KVAuxToolbarButton b{};
      b.state = KVAUX_TBSTATE_ENABLED;
      if (!s.text) {
        b.style = KVAUX_BTNS_SEP;
      } else {
        b.image = image++;
        b.command = s.command;
        b.text = s.text;
        b.data = static_cast<uintptr_t>(s.bitmapId);
      }
      buttons_.push_back(b);
    }
    drawStrip(convert, image);
    record_.caption = "";
    record_.hostWindow = hostWindowId();
    record_.images = &strip_;
    record_.buttons = &buttons_;
    record_.result = &received_;
    record_.imageCount = image;
    record_.imageWidth = kImageSize;
    record_.imageHeight = kImageSize;
    record_.layoutKey = "Software\\Kelvane\\Toolbars";
    record_.layoutValue = "Main";
  }

  // Passes the same record on every call and returns the export's result as the call's value.
  std::optional<long long> call() override { return fn_(&record_); }

  // Lists both counts, then one line per button returned in `received_`, which the export fills
  // through `record_.result`. Separators show as "-" and buttons as their command and text.
  Fields fields() const override {
    Fields out{{"record.buttons", std::to_string(buttons_.size()) + " entries"},
               {"record.result", std::to_string(received_.size()) + " entries"}};
    for (std::size_t i = 0; i < received_.size(); ++i) {
      const KVAuxToolbarButton& b = received_[i];
      out.push_back({"record.result[" + std::to_string(i) + "]",
                     (b.style & KVAUX_BTNS_SEP) ? std::string("-") : std::to_string(b.command) + " " + b.text});
    }
    return out;
  }

 private:
  // Image i of the strip is the new-style image of button i's bitmap id.
  void drawStrip(ConvertFn convert, int images) {
    // All images sit side by side in one row. With 20 images the strip is 320 by 16 pixels with a
    // stride of 1280 bytes, and it starts all zero.
    pixels_.assign(std::size_t(images) * kImageSize * kImageSize, 0);
    strip_ = {images * kImageSize, kImageSize, images * kImageSize * 4, KVAUX_BITMAP_ARGB32,
              reinterpret_cast<uint8_t*>(pixels_.data())};
    // Without the conversion export the strip stays zero, but the record still describes it.
    if (!convert) return;
    // One image's buffer, reused by every conversion; `target` describes it.
    std::vector<uint32_t> one(kImageSize * kImageSize);
    KVAuxBitmap target{kImageSize, kImageSize, kImageSize * 4, KVAUX_BITMAP_ARGB32,
                       reinterpret_cast<uint8_t*>(one.data())};
    for (const KVAuxToolbarButton& b : buttons_) {
      if (b.style & KVAUX_BTNS_SEP) continue;
      KVAuxConvertRecord r{};
      std::strcpy(r.settingsPath, "KELVANE.INI");
      r.target = &target;
      r.width = r.height = kImageSize;
      r.bitmapId = static_cast<int32_t>(b.data);
      r.smallImages = 1;
      // Only a result of exactly 1 copies the image; otherwise that button's slot in the strip
      // stays zero.
      if (convert(&r) != 1) continue;
      // Row y of the converted image goes to pixel y*images*16 + image*16. With 20 images, image
      // 3, row 2 lands at 640 + 48 = 688.
      for (int y = 0; y < kImageSize; ++y)
        std::memcpy(&pixels_[std::size_t(y) * images * kImageSize + b.image * kImageSize], &one[y * kImageSize],
                    kImageSize * 4);
    }
  }

  ToolbarFn fn_;
  std::vector<KVAuxToolbarButton> buttons_, received_;
  std::vector<uint32_t> pixels_;
  KVAuxBitmap strip_{};
  KVAuxToolbarRecord record_{};
};

template <class Fn>
Command toolbarCommand(Kind kind, Export<Fn> e) {
  // Resolves the export by name each time a run starts. A null result means the library lacks it.
  // The conversion export is resolved separately and may be null, which leaves the strip blank.
  return {e.name, {}, kind, [name = e.name](const KvauxLibrary& lib) -> std::unique_ptr<Run> {
            auto fn = lib.resolve<ToolbarFn>(name);
            if (!fn) return nullptr;
            return std::make_unique<ToolbarRun>(fn, lib.resolve<ConvertFn>("KVAux_ConvertToolbar"));
          }};
}

// Three-state strips (normal, hot, disabled) of eight small and eight large
// images, each drawn by one conversion into a bitmap of the host, over a
// grey background; the picture shows them row by row.
class ConvertRun : public Run {
 public:
  explicit ConvertRun(ConvertFn convert) : convert_(convert) {}

  // Each call redraws from scratch. The picture is 3*16 + 8 + 3*32 = 152 pixels wide and 8*(32 +
  // 8) = 320 high. Row r puts its small strip at x 0 and its large strip at x 56, both at y r*40.
  std::optional<long long> call() override {
    static constexpr int32_t kSmall[] = {110, 107, 484, 489, 115, 116, 117, 119};
    static constexpr int32_t kLarge[] = {584, 228, 483, 488, 559, 534, 549, 574};
    picture_ = QImage(3 * 16 + kGap + 3 * 32, 8 * (32 + kGap), QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::white);
    // Reset so that a repeated call counts only its own conversions, from 0 to 16.
    converted_ = 0;
    for (int row = 0; row < 8; ++row) {
      strip(kSmall[row], 16, 0, row * (32 + kGap));
      strip(kLarge[row], 32, 3 * 16 + kGap, row * (32 + kGap));
    }
    return converted_;
  }

  Fields fields() const override { return {{"converted", std::to_string(converted_) + " of 16"}}; }
  QImage picture() const override { return picture_; }

 private:
  static constexpr int kGap = 8;

  // The bitmap is three images wide, one for each state, and starts transparent. Its stride is the
  // `QImage`'s own bytes per line, and the background is grey 192. Small images are asked for only
  // when size is 16.
  void strip(int32_t bitmapId, int size, int x, int y) {
    QImage bitmap(3 * size, size, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    KVAuxBitmap target{bitmap.width(), bitmap.height(), static_cast<int32_t>(bitmap.bytesPerLine()),
                       KVAUX_BITMAP_ARGB32, bitmap.bits()};
    KVAuxConvertRecord r{};
    std::strcpy(r.settingsPath, "KELVANE.INI");
    r.target = &target;
    r.width = target.width;
    r.height = target.height;
    r.backgroundRed = r.backgroundGreen = r.backgroundBlue = 192;
    r.bitmapId = bitmapId;
    r.smallImages = size == 16;
    r.threeStates = 1;
    // A failed conversion leaves its area of the picture white and is not counted.
    if (convert_(&r) != 1) return;
    ++converted_;
    // Copies each of the `size` rows, 3*size*4 bytes long, starting at byte x*4 of the picture's
    // row; the large strips start at byte 224.
    for (int row = 0; row < size; ++row)
      std::memcpy(picture_.scanLine(y + row) + x * 4, bitmap.constScanLine(row), 3 * size * 4);
  }

  ConvertFn convert_;
  QImage picture_;
  long long converted_ = 0;
};

}  // namespace

std::vector<Command> toolbarCommands() {
  return inSubsystem("Toolbars", {
      toolbarCommand(Kind::Dialog, KVAUX_HOST_EXPORT(KVAux_CustomizeToolbar)),
      toolbarCommand(Kind::Call, KVAUX_HOST_EXPORT(KVAux_RestoreToolbar)),
      {"KVAux_ConvertToolbar", {}, Kind::Drawing,
       [](const KvauxLibrary& lib) -> std::unique_ptr<Run> {
         auto convert = lib.resolve<ConvertFn>("KVAux_ConvertToolbar");
         return convert ? std::make_unique<ConvertRun>(convert) : nullptr;
       }},
      call(KVAUX_HOST_EXPORT(KVAux_EnableDisableToolbarCmd)),
  });
}

}  // namespace kvaux::host
