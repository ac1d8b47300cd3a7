#pragma once
// Which PNG draws a host toolbar bitmap: two tables (small and large
// images) from host bitmap id to an image-name resource, a short quoted
// text ending in "*" ("\"MAIN_TBAR*\""). Large names are resources 701 on,
// small names 781 on, in table order.
#include <string>
#include <string_view>
#include <vector>

namespace kvaux::toolbars {

// A pair of a table: host bitmap id and image name; a null name is a host
// bitmap without an image.
struct ImagePair {
  int hostId;
  const char* name;
};

const std::vector<ImagePair>& smallImagePairs();
const std::vector<ImagePair>& largeImagePairs();

// Derives both mapping tables from the pairs again (a later pair with the
// same host id replaces an earlier one).
void rebuildImageTables();
// The image-name resource id for a host bitmap id; 0 when the table has no
// entry or the entry has no image.
int imageResourceFor(int hostId, bool small);
// The text of an image-name resource; empty for an unknown id.
std::string imageResourceText(int resourceId);

// The file name part of a resource text: a leading quote skipped, cut at
// the next quote and at the first "*".
std::string imageNameFromResource(std::string_view text);

}  // namespace kvaux::toolbars
