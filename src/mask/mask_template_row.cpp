/*
 * Converts between a mask's working state and one row of the template table, and compares two
 * rows. Constant tables of member pointers drive every step: kColumns pairs each column name with
 * its row member, kFlags and kSizes pair row members with state members, and kColourWords splits
 * the 64-bit colour mask into four 16-bit words. rowFromState and applyRow walk the same tables in
 * opposite directions. sameContent checks the same fields but never the name.
 */
#include "mask/mask_template_row.h"

#include <cmath>
#include <iterator>

#include "mask/mask_flags.h"

namespace kvaux::mask {
namespace {

using R = MaskTemplateRow;

// The table order is the column order of every SELECT and INSERT in mask_template_set.cpp, which
// takes front() as the name column and subspan(1) as everything after it, so Template_Name must
// stay first.
constexpr TemplateColumn kColumns[] = {
    {"Template_Name", &R::name},
    {"Colors_0_to_15_Selectable", &R::colours0},
    {"Colors_16_to_31_Selectable", &R::colours16},
    {"Colors_32_to_47_Selectable", &R::colours32},
    {"Colors_48_to_63_Selectable", &R::colours48},
    {"Point_Selectable", &R::point},
    {"Line_Selectable", &R::line},
    {"Polyline_Selectable", &R::polyline},
    {"Circle_Selectable", &R::circle},
    {"Is_Circle_Radius", &R::circleAsRadius},
    {"Minimum_Circle", &R::circleMin},
    {"Maximum_Circle", &R::circleMax},
    {"Arc_Selectable", &R::arc},
    {"Is_Arc_Radius", &R::arcAsRadius},
    {"Minimum_Arc", &R::arcMin},
    {"Maximum_Arc", &R::arcMax},
    {"Surface_Selectable", &R::surface},
    {"Spline_Selectable", &R::spline},
    {"Text_Selectable", &R::text},
    {"Dimension_Selectable", &R::dimension},
    {"Vector_Selectable", &R::vector},
    {"ToolPath_Selectable", &R::toolPath},
    {"Line_Mesh_Selectable", &R::lineMesh},
    {"Selectable_Layers", &R::layers},
    {"Selectable_Line_Font", &R::lineFonts},
};

// The flags a row and a state share, in the same order on both sides.
constexpr std::pair<int32_t R::*, int32_t MaskState::*> kFlags[] = {
    {&R::point, &MaskState::point},         {&R::line, &MaskState::line},
    {&R::polyline, &MaskState::polyline},   {&R::circle, &MaskState::circle},
    {&R::circleAsRadius, &MaskState::circleAsRadius},
    {&R::arc, &MaskState::arc},             {&R::arcAsRadius, &MaskState::arcAsRadius},
    {&R::surface, &MaskState::surface},     {&R::spline, &MaskState::spline},
    {&R::text, &MaskState::text},           {&R::dimension, &MaskState::dimension},
    {&R::vector, &MaskState::vector},       {&R::toolPath, &MaskState::toolPath},
    {&R::lineMesh, &MaskState::lineMesh},
};

constexpr std::pair<double R::*, double MaskState::*> kSizes[] = {
    {&R::circleMin, &MaskState::circleMin},
    {&R::circleMax, &MaskState::circleMax},
    {&R::arcMin, &MaskState::arcMin},
    {&R::arcMax, &MaskState::arcMax},
};

// Colours 0-15, 16-31, 32-47 and 48-63.
constexpr int32_t R::*kColourWords[] = {&R::colours0, &R::colours16, &R::colours32, &R::colours48};

// sameContent treats two sizes closer than this as equal.
constexpr double kSizeTolerance = 1e-8;

}  // namespace

std::span<const TemplateColumn> templateColumns() { return kColumns; }

MaskTemplateRow rowFromState(const MaskState& state) {
  MaskTemplateRow row;
  row.name = state.name;
  // The bits of the state's colour mask are spread over the words: w=1 takes bits 16 to 31, so
  // colour 18 alone gives (colours >> 16) & 0xffff = 4 in colours16.
  const uint64_t colours = colourFlags(state);
  for (std::size_t w = 0; w < std::size(kColourWords); ++w)
    row.*kColourWords[w] = static_cast<int32_t>((colours >> (16 * w)) & 0xffffu);
  // Any non-zero state flag is stored as 1.
  for (const auto& [rowFlag, stateFlag] : kFlags) row.*rowFlag = state.*stateFlag ? 1 : 0;
  for (const auto& [rowSize, stateSize] : kSizes) row.*rowSize = state.*stateSize;
  row.layers = state.layers;
  row.lineFonts = static_cast<int32_t>(lineFontFlags(state));
  return row;
}

void applyRow(const MaskTemplateRow& row, MaskState& state) {
  state.name = row.name;
  uint64_t colours = 0;
  for (std::size_t w = 0; w < std::size(kColourWords); ++w)
    colours |= uint64_t(uint32_t(row.*kColourWords[w]) & 0xffffu) << (16 * w);
  setColourFlags(state, colours);
  // Any non-zero stored flag reads as 1.
  for (const auto& [rowFlag, stateFlag] : kFlags) state.*stateFlag = row.*rowFlag ? 1 : 0;
  for (const auto& [rowSize, stateSize] : kSizes) state.*stateSize = row.*rowSize;
  state.layers = row.layers;
  setLineFontFlags(state, static_cast<uint32_t>(row.lineFonts));
}

bool sameContent(const MaskTemplateRow& a, const MaskTemplateRow& b) {
  // The names are not compared, so the same content saved under two names counts as equal.
  if (a.lineFonts != b.lineFonts || a.layers != b.layers) return false;
  for (const auto word : kColourWords)
    if (a.*word != b.*word) return false;
  for (const auto& flag : kFlags)
    if (a.*flag.first != b.*flag.first) return false;
  for (const auto& size : kSizes)
    if (!(std::fabs(a.*size.first - b.*size.first) < kSizeTolerance)) return false;
  return true;
}

}  // namespace kvaux::mask
