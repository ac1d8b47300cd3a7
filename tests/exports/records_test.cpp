// The record layouts are pinned by the header's own assertions; including it
// here makes every one of them part of this test's build. At run time the
// records are filled from byte images written the way the host writes them.
#include <kvaux/records.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

template <typename T>
void put(std::vector<unsigned char>& image, size_t offset, const T& value) {
  std::memcpy(image.data() + offset, &value, sizeof value);
}

template <typename Record>
Record fromImage(const std::vector<unsigned char>& image) {
  Record record;
  std::memcpy(&record, image.data(), sizeof record);
  return record;
}

TEST(Records, ReadHostImagesAroundPackingGaps) {
  std::vector<unsigned char> shade(sizeof(ShadeOptionsRecord), 0xAB);
  put<uint16_t>(shade, 12, 5);
  put(shade, 14, 0.25);
  put<uint8_t>(shade, 88, 1);
  put(shade, 90, 0.75);
  const auto s = fromImage<ShadeOptionsRecord>(shade);
  EXPECT_EQ(s.singleColor, 5);
  EXPECT_EQ(s.ambientLight, 0.25);
  EXPECT_EQ(s.smoothEdge, 1);
  EXPECT_EQ(s.stockTranslucency, 0.75);

  std::vector<unsigned char> masks(KVAUX_MASK_COUNT * sizeof(MaskRecord), 0);
  const size_t fifth = 4 * sizeof(MaskRecord);
  put<uint64_t>(masks, fifth + 60 + 16 * 8, uint64_t{1} << (1039 % 64));
  put<uint8_t>(masks, fifth + 196, 1);
  std::memcpy(masks.data() + fifth + 197, "Holes", 6);
  MaskRecord records[KVAUX_MASK_COUNT];
  std::memcpy(records, masks.data(), masks.size());
  EXPECT_EQ(records[4].layers.words[1039 / 64], uint64_t{1} << 15);
  EXPECT_EQ(records[4].extraFlag, 1);
  EXPECT_STREQ(records[4].name, "Holes");
}

}  // namespace
