/*
 * Checks the key extraction in declared_exports against small inline headers and against mangled
 * symbols whose expected keys are written out.
 */
#include "declared_exports.h"

#include <gtest/gtest.h>

namespace kvaux::test {
namespace {

using Keys = std::set<std::string>;

TEST(DeclaredExports, FreeDeclarationsCountOnlyWithTheExportMacro) {
  const char* header = R"(
#define KVAUX_API __attribute__((visibility("default")))
#ifdef __cplusplus
extern "C" {
#endif
typedef int (*Callback)(int);   /* KVAUX_API in a comment */
typedef struct Rec { int a; } Rec;
enum { A = 1, B = 2 };
KVAUX_API void KVAux_SetCallbacks(Callback* table);
KVAUX_API int KVAux_nGetTwo(double* first,
                            double* second);
int KVAux_NotExported(void);
KVAUX_RECORD_ASSERT(sizeof(Rec) == 4, "size");
#ifdef __cplusplus
}
#endif
KVAUX_EXTERN_C_BEGIN
KVAUX_API int32_t DllCanUnloadNow(void);
KVAUX_EXTERN_C_END
)";
  // The typedefs and enum yield nothing, KVAux_NotExported lacks the macro, the assertion macro
  // has no export word, and the macro inside the comment is stripped before scanning.
  EXPECT_EQ(declaredExports(header),
            (Keys{"KVAux_SetCallbacks", "KVAux_nGetTwo", "DllCanUnloadNow"}));
}

TEST(DeclaredExports, ExportedClassesContributeTheirOutOfLineMembers) {
  const char* header = R"(
class KVAUX_API Params final {
 public:
  static const uint32_t LIMIT;
  static constexpr int kInline = 3;
  Params();
  Params(const Params&) = default;
  ~Params();
  Params& operator=(const Params& other);
  uint32_t Get() const;
  void Read(const std::string& path, int flags = 0);
  int Inline() const { return m_value; }
  struct Nested { int x; };
 private:
  static bool s_state;
  int m_value;
};
class Internal { public: void Hidden(); };
)";
  // Absent: the defaulted copy constructor, the constexpr member, Inline with its body, Nested and
  // the unexported Internal. The private static member still counts.
  EXPECT_EQ(declaredExports(header),
            (Keys{"Params::LIMIT", "Params::Params(0)", "Params::~Params(0)",
                  "Params::operator=(1)", "Params::Get(0) const", "Params::Read(2)",
                  "Params::s_state"}));
}

TEST(DeclaredExports, SymbolKeysMatchDeclarationKeys) {
  // Pairs of a dynamic symbol and the key it must give. The last pair shows that C++ linkage adds
  // an arity, so it differs from the declared key "KVAux_nGetChamfer".
  const std::pair<const char*, const char*> cases[] = {
      {"KVAux_nGetChamfer", "KVAux_nGetChamfer"},
      {"_ZN6ParamsC1Ev", "Params::Params(0)"},
      {"_ZN6ParamsD2Ev", "Params::~Params(0)"},
      {"_ZNK6Params3GetEv", "Params::Get(0) const"},
      {"_ZN6ParamsaSERKS_", "Params::operator=(1)"},
      {"_ZN6Params4ReadERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi",
       "Params::Read(2)"},
      {"_ZN6Params7s_stateE", "Params::s_state"},
      // An export declared as a C function but given C++ linkage.
      {"_Z17KVAux_nGetChamferPdS_", "KVAux_nGetChamfer(2)"},
  };
  for (const auto& [symbol, key] : cases) EXPECT_EQ(exportKeyOfSymbol(symbol), key) << symbol;
}

}  // namespace
}  // namespace kvaux::test
