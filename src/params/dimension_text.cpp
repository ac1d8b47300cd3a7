// "Dimension Style Text": placement, height, colour and font of dimension
// text. The font name is the host's: the picker it passes chooses one, and
// only the fields before the font name go back on OK.
#include <QPushButton>

#include <array>
#include <cstring>

#include "frame/strings.h"
#include "params/dimension_parts.h"
#include "params/params.h"
#include "platform/ui/host_window.h"
#include "platform/utf8.h"

namespace kvaux::params {
namespace {

using ui::RealRange;

// The longest prefix of `text` in UTF-8 that fits `bytes` without cutting a
// character.
QByteArray utf8Prefix(const QString& text, int bytes) {
  const QByteArray utf8 = text.toUtf8();
  return utf8.left(static_cast<qsizetype>(
      platform::utf8Prefix(utf8.constData(), static_cast<std::size_t>(utf8.size()), static_cast<std::size_t>(bytes))));
}

// The "Text &Font:" button shows the font name; clicking it hands the host's
// picker a zeroed buffer seeded with that name and shows what it chose.
void fontButton(ParamDialog& d, const DimTextRecord& r) {
  QString& shown = d.local(QString::fromUtf8(r.fontName ? r.fontName : ""));
  auto* button = new QPushButton(nameOnButton(shown));
  const int id = d.custom("Text &Font:", button).id();
  const KVAuxFontPicker pick = r.pickFont;
  button->setEnabled(pick != nullptr);
  if (!pick) return;
  d.onClick(id, [&shown, button, pick] {
    std::array<char, KVAUX_FONT_NAME_BUFFER> buffer{};
    const QByteArray seed = utf8Prefix(shown, KVAUX_FONT_NAME_BUFFER - 1);
    std::memcpy(buffer.data(), seed.constData(), static_cast<size_t>(seed.size()));
    const int picked = pick(buffer.data());
    buffer.back() = '\0';
    if (picked != 1) return;
    shown = QString::fromUtf8(buffer.data());
    button->setText(nameOnButton(shown));
  });
}

}  // namespace

int dimensionText(DimTextRecord& r) {
  ParamDialog d("Dimension Style Text", "dimension_style_text", dimensionOptions());
  d.length("Dimension Line &Gap:", d.work(r.dimensionLineGap), RealRange::any());
  d.combo("Text &Alignment:", loadChoices(Choices::TextAlignment), d.work(r.textAlignment));
  d.group("Text Position With Respect To:");
  int& dimensionLine = d.work(r.dimensionLinePosition);
  d.combo("&Extension Line:", loadChoices(Choices::ExtensionLinePosition), d.work(r.extensionLinePosition));
  d.combo("&Dimension Line:", loadChoices(Choices::DimensionLinePosition), dimensionLine);
  d.end();
  d.length("&Vertical Gap:", d.work(r.verticalGap), RealRange::any()).enableIf([&dimensionLine] {
    return dimensionLine != 0;
  });
  d.length("Text &Height:", d.work(r.textHeight), RealRange::any());
  int& blockSpacing = d.work(r.blockSpacing);
  d.combo("&Block Spacing:", loadChoices(Choices::NoYes), blockSpacing);
  d.length("&Spacing:", d.work(r.spacing), RealRange::any()).enableIf([&blockSpacing] { return blockSpacing != 0; });
  colorChoice(d, r.textColorMode, r.textColor, "Text Colo&r:");
  fontButton(d, r);
  return d.run(ui::activeModalWindow());
}

}  // namespace kvaux::params
