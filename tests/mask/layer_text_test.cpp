#include "mask/layer_text.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace kvaux::mask {
namespace {

std::vector<int> layersOf(const LayerSet& set) {
  std::vector<int> out;
  for (int n = 0; n < KVAUX_LAYER_COUNT; ++n)
    if (hasLayer(set, n)) out.push_back(n);
  return out;
}

std::vector<int> run(int first, int last) {
  std::vector<int> out;
  for (int n = first; n <= last; ++n) out.push_back(n);
  return out;
}

LayerSet setOf(const std::vector<int>& layers) {
  LayerSet set{};
  for (int n : layers) set.words[n / 64] |= uint64_t{1} << (n % 64);
  return set;
}

TEST(LayerText, ReadsNumbersAndRangesClippedToTheLayers) {
  const struct {
    const char* text;
    std::vector<int> layers;
  } cases[] = {
      {"", {}},
      {"1,3,5-12", {1, 3, 5, 6, 7, 8, 9, 10, 11, 12}},
      {" 1 , 3 ,5 - 7", {1, 3, 5, 6, 7}},
      {"1 0", {10}},               // spaces go before the number is read
      {"1040", {}},
      {"1039,1040,99999", {1039}},
      {"1035-2000", {1035, 1036, 1037, 1038, 1039}},
      {"0-4000000000", run(0, 1039)},
      {"1030-99999999999999999999999999", run(1030, 1039)},  // beyond 64 bits
      {"4294967296", {}},          // does not wrap round to 0
      {"4294967297-4294967300", {}},
      {"0x10,0X1f-0x21", {16, 31, 32, 33}},
      {"010,017-020", {8, 15, 16}},  // a leading 0 is octal
      {"08", {0}},                   // "0" then a stray digit
      {"0x", {0}},                   // "0" then a stray "x"
      {"0xg", {0}},
      {"12abc", {12}},
      {"abc", {0}},                  // no number reads as 0
      {"5-", {5}},                   // a missing end: one layer
      {"-3", {0, 1, 2, 3}},          // a missing start reads as 0
      {"10-5", {}},
      {"3--5", {}},                  // a negative end
      {"3-5-7", {3, 4, 5}},          // the end stops at the second "-"
      {"+7", {7}},
      {"1,,3,", {1, 3}},             // empty pieces set nothing
      {",", {}},
      {"   ", {}},
      {"\t4", {4}},
  };
  for (const auto& c : cases) EXPECT_EQ(layersOf(layerSetFromText(c.text)), c.layers) << '"' << c.text << '"';
}

TEST(LayerText, WritesRunsAsRanges) {
  const struct {
    std::vector<int> layers;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{1039}, "1039"},
      {run(1030, 1039), "1030-1039"},
      {{1, 3, 5, 6, 7, 8, 9, 10, 11, 12}, "1,3,5-12"},
      {{0, 1}, "0-1"},
      {{63, 64}, "63-64"},
      {run(60, 200), "60-200"},
      {run(0, 1039), "0-1039"},
      {{0, 2, 1038}, "0,2,1038"},
  };
  for (const auto& c : cases) EXPECT_EQ(layerTextFromSet(setOf(c.layers)), c.text);

  LayerSet stray = setOf({1039});
  stray.words[16] |= ~uint64_t{0} << 16;  // bits past the last layer are no layers
  EXPECT_EQ(layerTextFromSet(stray), "1039");
}

TEST(LayerText, RandomSetsSurviveTheTextForm) {
  std::mt19937_64 random(1040);
  for (int round = 0; round < 200; ++round) {
    LayerSet set{};
    for (auto& w : set.words) w = random() & random();  // runs of every length
    set.words[16] &= 0xFFFF;
    const LayerSet back = layerSetFromText(layerTextFromSet(set));
    ASSERT_EQ(layersOf(back), layersOf(set)) << layerTextFromSet(set);
  }
}

}  // namespace
}  // namespace kvaux::mask
