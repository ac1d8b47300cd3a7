#pragma once
// The options tree: its labels, nesting and the template id of each page,
// and the factories that make a page from its template id.
#include <memory>
#include <span>

#include "options/option_page.h"

namespace kvaux::options {

struct TreeNode {
  int depth;           // 0 at the root
  const char* label;
  unsigned templateId; // 0: a branch without a page
};

// The whole tree, in order.
std::span<const TreeNode> wholeTree();
// The verification branch alone.
std::span<const TreeNode> verificationTree();

// Template ids the frame itself refers to.
namespace templates {
inline constexpr unsigned kStartup = 295;
inline constexpr unsigned kPalette = 311;
inline constexpr unsigned kColorEntities = 312;
inline constexpr unsigned kSystemPaths = 315;
inline constexpr unsigned kShading = 297;
inline constexpr unsigned kSolidworks = 334;
inline constexpr unsigned kVerification = 329;
inline constexpr unsigned kVerifyToolDisplay = 331;
inline constexpr unsigned kVerifyStockFixture = 332;
}  // namespace templates

// The page of `templateId`; a page not built yet is an empty page that
// neither loads nor stores.
std::unique_ptr<OptionPage> makePage(unsigned templateId);

}  // namespace kvaux::options
