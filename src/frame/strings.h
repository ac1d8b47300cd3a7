#pragma once
#include <QString>

namespace kvaux {

// The library's string table. Ids are the ones the host and the stored
// help contexts know; an unknown id gives the empty string.
QString loadString(int id);

namespace str {
inline constexpr int kNo = 1;
inline constexpr int kYes = 2;
inline constexpr int kSelectLayer = 41;
inline constexpr int kLayerName = 122;
inline constexpr int kViewName = 135;
inline constexpr int kStyleName = 140;
inline constexpr int kNumber = 141;
inline constexpr int kStyleMissing = 142;
inline constexpr int kDelete = 143;
inline constexpr int kKeep = 144;
inline constexpr int kTitleKelvane = 169;
inline constexpr int kTitleStopError = 170;
inline constexpr int kTitleWarning = 171;
inline constexpr int kSaveChangesQuestion = 181;
inline constexpr int kCreateOnInvisibleLayer = 187;
inline constexpr int kDeleteOnInvisibleLayer = 197;
}  // namespace str

}  // namespace kvaux
