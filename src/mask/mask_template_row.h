#pragma once
// One row of the template table "MASK_SELECTION" and its conversions to and
// from a mask's working state.
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "mask/mask_state.h"

namespace kvaux::mask {

inline constexpr std::string_view kTemplateTable = "MASK_SELECTION";
// Never deleted, and offered as the first template.
inline constexpr std::string_view kNoneTemplate = "NONE";
// Stands for no template in the template dialog; nothing is saved under it.
inline constexpr std::string_view kReservedTemplateName = "NONE(DEFAULT)";

// Sizes are as shown (radii or diameters per the two radius flags); the
// colour words hold 16 colours each, bit n being colour first + n.
struct MaskTemplateRow {
  std::string name;
  int32_t colours0 = 0;
  int32_t colours16 = 0;
  int32_t colours32 = 0;
  int32_t colours48 = 0;
  int32_t point = 0;
  int32_t line = 0;
  int32_t polyline = 0;
  int32_t circle = 0;
  int32_t circleAsRadius = 0;
  double circleMin = kNoSize;
  double circleMax = kNoSize;
  int32_t arc = 0;
  int32_t arcAsRadius = 0;
  double arcMin = kNoSize;
  double arcMax = kNoSize;
  int32_t surface = 0;
  int32_t spline = 0;
  int32_t text = 0;
  int32_t dimension = 0;
  int32_t vector = 0;
  int32_t toolPath = 0;
  int32_t lineMesh = 0;
  std::string layers;
  int32_t lineFonts = 0;  // bit values 1 to 64: line fonts 1 to 7
};

// A table column and the row member it holds.
struct TemplateColumn {
  const char* name;
  std::variant<std::string MaskTemplateRow::*, int32_t MaskTemplateRow::*, double MaskTemplateRow::*> member;
};
// The 25 columns in table order.
std::span<const TemplateColumn> templateColumns();

MaskTemplateRow rowFromState(const MaskState& state);
// Sets the fields a template holds; the centreline, the reserved flag and
// the limit modes are left as they are. Flags read as 0 or 1.
void applyRow(const MaskTemplateRow& row, MaskState& state);

// Equal colour words, flags, line fonts and layer texts, and sizes less
// than 1e-8 apart; the names are not compared.
bool sameContent(const MaskTemplateRow& a, const MaskTemplateRow& b);

}  // namespace kvaux::mask
