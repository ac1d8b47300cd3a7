// Declares the exported classes as a host that never saw our header would,
// and uses every member through the shared library.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

// The layout must match the library's: three 4-byte fields, 12 bytes in all, which is checked at
// 338. Construction, assignment and every member run the library's code on this storage.
class CurveProjectionParams {
 public:
  static const uint32_t DEFAULT_MAX_SIZE;
  CurveProjectionParams();
  CurveProjectionParams& operator=(const CurveProjectionParams& other);
  uint32_t GetMaxNumPoints() const;
  bool ShouldUseMaxNumPoints() const;
  void ReadFromIni(const std::string& iniPath);
  void WriteToIni(const std::string& iniPath) const;

 private:
  uint32_t maxNumPoints_;
  int32_t usedByHost_;
  int32_t usedByTranslators_;
};

class ScopedActiveTranslatorState {
 public:
  ScopedActiveTranslatorState();
  ~ScopedActiveTranslatorState();
  static bool IsTranslatorStateActive();

 private:
  // One flag is shared by every scope, which is why nesting does not count.
  static bool s_TranslatorState;
};

TEST(ExportedClasses, LinkAndBehaveThroughTheSharedLibrary) {
  // With a different size, the library's members would read or write outside the object.
  static_assert(sizeof(CurveProjectionParams) == 12);
  CurveProjectionParams params;
  EXPECT_EQ(CurveProjectionParams::DEFAULT_MAX_SIZE, 16384u);
  EXPECT_EQ(params.GetMaxNumPoints(), 16384u);
  EXPECT_FALSE(params.ShouldUseMaxNumPoints());
  {
    ScopedActiveTranslatorState translating;
    EXPECT_TRUE(ScopedActiveTranslatorState::IsTranslatorStateActive());
    EXPECT_TRUE(params.ShouldUseMaxNumPoints());
  }
  const std::string path = ::testing::TempDir() + "exported_classes.ini";
  // The file is removed first, so reading it back gives only what WriteToIni wrote: the default
  // 16384.
  std::remove(path.c_str());
  params.WriteToIni(path);
  CurveProjectionParams copy;
  // Assignment goes through the library's operator=, and then ReadFromIni overwrites the copy.
  copy = params;
  copy.ReadFromIni(path);
  EXPECT_EQ(copy.GetMaxNumPoints(), 16384u);
}
