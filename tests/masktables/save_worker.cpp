// Saves `count` masks named "<prefix>-<n>" and overwrites the template
// "Shared" after each, through the masking configuration given; exits 1 on
// any reported failure. Run twice at once by the tests.
#include <QCoreApplication>

#include <cstdio>
#include <string>

#include "mask/mask_template_library.h"
#include "sample_masks.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) return 2;
  const std::string prefix = argv[2];
  const int count = std::stoi(argv[3]);
  bool failed = false;
  kvaux::mask::MaskTemplateLibrary library(argv[1], [&](const QString& text) {
    std::fprintf(stderr, "%s: %s\n", prefix.c_str(), qPrintable(text));
    failed = true;
  });
  if (!library.open()) return 1;
  for (int n = 0; n < count && !failed; ++n) {
    const int seed = prefix == "A" ? n : 1000 + n;
    library.save(kvaux::test::sampleMask(prefix + "-" + std::to_string(n), seed));
    library.save(kvaux::test::sampleMask("Shared", seed));
  }
  return failed ? 1 : 0;
}
