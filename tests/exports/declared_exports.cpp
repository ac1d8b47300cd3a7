/*
 * Turns two inputs into keys that can be compared: the text of public headers and the names in a
 * shared object's dynamic symbol table. For a header, declarationsOnly first strips comments,
 * preprocessor lines and linkage wrappers. HeaderScanner then walks what is left one statement at
 * a time. It goes into namespaces, linkage blocks and classes marked with the export macro, and
 * skips every other braced body. exportKeyOfSymbol demangles a symbol and passes it through the
 * same splitFunction and arity helpers, so a declaration and its symbol give the same key. The
 * scanner keeps a single read position that all its nested scanScope calls share.
 */
#include "declared_exports.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <vector>

namespace kvaux::test {
namespace {

// The word that marks a free declaration or a class for export; it is matched as a whole word by
// hasWord.
constexpr std::string_view kExportMacro = "KVAUX_API";

bool isIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Returns an empty string when the text is all blanks.
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// Splits text into runs of identifier characters, e.g. "const Params& p" gives {"const", "Params",
// "p"}; hasWord compares whole runs, so a longer word that only contains the macro does not match.
std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> result;
  std::string current;
  for (char c : text) {
    if (isIdentifierChar(c)) {
      current += c;
    } else if (!current.empty()) {
      result.push_back(std::move(current));
      current.clear();
    }
  }
  if (!current.empty()) result.push_back(std::move(current));
  return result;
}

bool hasWord(std::string_view text, std::string_view word) {
  for (const auto& w : words(text))
    if (w == word) return true;
  return false;
}

// Drops comments, preprocessor lines (with their continuations), linkage
// blocks (extern "C") and the linkage macros, leaving the declarations.
std::string declarationsOnly(std::string_view text) {
  std::string out;
  // True until a non-blank character appears on the current line; a '#' starts a directive only in
  // that state. The directive is skipped up to a newline that is not preceded by a backslash, so
  // continued macro lines go too, while the newline itself is still copied.
  bool lineStart = true;
  for (size_t i = 0; i < text.size();) {
    // The skip stops on the newline, so the next pass copies it and resets lineStart.
    if (text.compare(i, 2, "//") == 0) {
      i = text.find('\n', i);
      if (i == std::string_view::npos) break;
    } else if (text.compare(i, 2, "/*") == 0) {
      const auto end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? text.size() : end + 2;
      // A removed block comment leaves a space so the tokens on each side do not run together.
      out += ' ';
    } else if (lineStart && text[i] == '#') {
      while (i < text.size() && !(text[i] == '\n' && text[i - 1] != '\\')) ++i;
    } else {
      if (text[i] == '\n') {
        lineStart = true;
      } else if (!std::isspace(static_cast<unsigned char>(text[i]))) {
        lineStart = false;
      }
      out += text[i++];
    }
  }
  // Removing the extern "C" text leaves an opening brace with an empty head, which openBlock scans
  // as a transparent scope.
  out = std::regex_replace(out, std::regex(R"(extern\s*"C(\+\+)?")"), " ");
  // The begin and end macros carry no semicolon, so if they stayed they would join the next
  // statement and change its words.
  return std::regex_replace(out, std::regex(R"(\bKVAUX_EXTERN_C\w*)"), " ");
}

// Position of the parenthesis that closes the one opened at `open`.
size_t closingParenthesis(std::string_view text, size_t open) {
  // Counts nesting from the opening parenthesis; returns npos when the text ends before the
  // parentheses balance.
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

// Number of parameters in a parameter list (without its parentheses).
int arity(std::string_view parameters) {
  // Only commas at depth 0 separate parameters: "std::map<int, int> m, int n" gives 2, because the
  // first comma is at depth 1. A default value such as "int flags = 0" still counts as one.
  const std::string list = trimmed(parameters);
  if (list.empty() || list == "void") return 0;
  int depth = 0;
  int count = 1;
  for (char c : list) {
    if (c == '(' || c == '<' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == '>' || c == ']' || c == '}') --depth;
    if (c == ',' && depth == 0) ++count;
  }
  return count;
}

struct FunctionDeclarator {
  std::string prefix;  // what precedes the name: return type or qualification
  std::string name;
  std::string parameters;
  std::string trailer;  // what follows the parameter list: const, = default...
};

// Splits "ret name(params) trailer" with `open` at the parameter list's
// opening parenthesis.
FunctionDeclarator splitFunction(std::string_view text, size_t open) {
  // For operator() the first "()" belongs to the name, so the parameter list starts at the next
  // '(': "bool operator()(int)" gives the head "bool operator()".
  std::string head = trimmed(text.substr(0, open));
  if (head.ends_with("operator") && text.compare(open, 2, "()") == 0) {
    head += "()";
    open = text.find('(', open + 2);
  }
  const auto close = closingParenthesis(text, open);
  FunctionDeclarator f;
  // operator is recognised only as a whole word. The name keeps its symbol with the blanks
  // removed, so "Params& operator =" gives the name "operator=" and the prefix "Params& ".
  const auto operatorAt = head.rfind("operator");
  if (operatorAt != std::string::npos &&
      (operatorAt == 0 || !isIdentifierChar(head[operatorAt - 1])) &&
      (operatorAt + 8 == head.size() || !isIdentifierChar(head[operatorAt + 8]))) {
    f.prefix = head.substr(0, operatorAt);
    for (char c : head.substr(operatorAt))
      if (!std::isspace(static_cast<unsigned char>(c))) f.name += c;
  } else {
    // The name is the trailing run of identifier characters plus '~', so "Params::~Params" gives
    // the prefix "Params::" and the name "~Params".
    size_t start = head.size();
    while (start > 0 && (isIdentifierChar(head[start - 1]) || head[start - 1] == '~')) --start;
    f.prefix = head.substr(0, start);
    f.name = head.substr(start);
  }
  // With unbalanced parentheses only the prefix and name are filled in; the parameters and trailer
  // stay empty.
  if (close == std::string_view::npos) return f;
  f.parameters = std::string(text.substr(open + 1, close - open - 1));
  f.trailer = std::string(text.substr(close + 1));
  return f;
}

// Reads the stripped header by recursive descent. pos_ is shared by every nested scanScope call,
// and each call consumes text up to and including the '}' that closes its scope. Keys are added to
// the set owned by the caller.
class HeaderScanner {
 public:
  HeaderScanner(std::string_view text, std::set<std::string>& keys) : text_(text), keys_(keys) {}

  // Collects characters into a statement until ';', '{' or '}'. A ':' that follows an access
  // specifier clears the statement, so "public: static int x" is read as "static int x".
  void scanScope(const std::string& exportedClass) {
    std::string statement;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == ';') {
        ++pos_;
        declare(statement, exportedClass);
        statement.clear();
      } else if (c == '}') {
        // A closing brace ends this scope and the caller carries on after it; at the top level it
        // ends the scan.
        ++pos_;
        return;
      } else if (c == '{') {
        ++pos_;
        openBlock(statement, exportedClass);
        statement.clear();
      } else if (c == ':' && isAccessSpecifier(statement) && text_.compare(pos_, 2, "::") != 0) {
        ++pos_;
        statement.clear();
      } else {
        statement += c;
        ++pos_;
      }
    }
  }

 private:
  static bool isAccessSpecifier(const std::string& statement) {
    const auto s = trimmed(statement);
    return s == "public" || s == "protected" || s == "private";
  }

  void openBlock(const std::string& head, const std::string& exportedClass) {
    const auto headWords = words(head);
    // A head containing '(' is a function body even if it names struct, so "struct X make() {" is
    // skipped, not scanned as a type.
    const bool typeBody = head.find('(') == std::string::npos &&
                          (hasWord(head, "class") || hasWord(head, "struct") ||
                           hasWord(head, "union") || hasWord(head, "enum"));
    // An empty head comes from a stripped linkage block. It and namespaces keep the enclosing
    // class context.
    if (headWords.empty() || headWords.front() == "namespace") {
      scanScope(exportedClass);  // linkage block or namespace: its contents count
    } else if (typeBody && hasWord(head, kExportMacro)) {
      scanScope(className(head));
    } else {
      skipBlock();  // a type that is not exported, or an inline body
    }
  }

  // The name after "class KVAUX_API", before any "final" or base clause.
  static std::string className(const std::string& head) {
    // Cuts at the first ':' to drop any base clause, so "class KVAUX_API Params final : Base"
    // gives the words class, KVAUX_API, Params, final and returns Params.
    const auto w = words(head.substr(0, head.find(':')));
    for (size_t i = 0; i + 1 < w.size(); ++i)
      if (w[i] == kExportMacro) return w[i + 1];
    return {};
  }

  void skipBlock() {
    // Starts at depth 1 because the '{' has already been consumed, and stops just past the
    // matching '}'.
    for (int depth = 1; pos_ < text_.size() && depth > 0; ++pos_) {
      if (text_[pos_] == '{') ++depth;
      if (text_[pos_] == '}') --depth;
    }
  }

  void declare(const std::string& statement, const std::string& exportedClass) {
    // Aliases, friends and static assertions declare no symbol of their own.
    if (hasWord(statement, "typedef") || hasWord(statement, "using") ||
        hasWord(statement, "friend") || hasWord(statement, "static_assert"))
      return;
    if (exportedClass.empty()) {
      if (hasWord(statement, kExportMacro)) declareFree(statement);
    } else {
      declareMember(statement, exportedClass);
    }
  }

  void declareFree(const std::string& statement) {
    // A function gives its name; anything else gives its last word before an initializer, e.g.
    // "KVAUX_API extern int KVAux_count;" gives "KVAux_count".
    const auto open = statement.find('(');
    if (open != std::string::npos) {
      keys_.insert(splitFunction(statement, open).name);
    } else {
      const auto w = words(statement.substr(0, statement.find('=')));
      if (!w.empty()) keys_.insert(w.back());
    }
  }

  void declareMember(const std::string& statement, const std::string& cls) {
    // Members marked constexpr or inline give no key; members with a body never reach here because
    // openBlock skips the body and clears the statement.
    if (hasWord(statement, "constexpr") || hasWord(statement, "inline")) return;
    const auto open = statement.find('(');
    if (open == std::string::npos) {
      // Only a static data member without an in-class value has a symbol.
      if (!hasWord(statement, "static") || statement.find('=') != std::string::npos) return;
      const auto w = words(statement);
      if (!w.empty()) keys_.insert(cls + "::" + w.back());
      return;
    }
    const auto f = splitFunction(statement, open);
    // Blanks are removed so that "= default" and "=default" are both recognised.
    const std::string trailer = std::regex_replace(f.trailer, std::regex(R"(\s+)"), "");
    if (trailer.find("=default") != std::string::npos ||
        trailer.find("=delete") != std::string::npos || trailer.find("=0") != std::string::npos)
      return;
    // E.g. "void Read(const std::string& path, int flags = 0);" in Params gives "Params::Read(2)";
    // " const" is added when const appears as a word after the parameters.
    keys_.insert(cls + "::" + f.name + "(" + std::to_string(arity(f.parameters)) + ")" +
                 (hasWord(f.trailer, "const") ? " const" : ""));
  }

  std::string_view text_;
  std::set<std::string>& keys_;
  size_t pos_ = 0;
};

}  // namespace

std::set<std::string> declaredExports(std::string_view headerText) {
  std::set<std::string> keys;
  // The scanner holds a view of this stripped copy, which stays alive until the scan ends.
  const std::string declarations = declarationsOnly(headerText);
  HeaderScanner(declarations, keys).scanScope({});
  return keys;
}

std::set<std::string> declaredExportsIn(const std::filesystem::path& folder) {
  std::set<std::string> keys;
  // Reads only the folder's top level, and compares the extensions with their case.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const auto extension = entry.path().extension();
    if (extension != ".h" && extension != ".hpp") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    // A key declared in more than one header is kept once.
    keys.merge(declaredExports(text.str()));
  }
  return keys;
}

std::string demangled(const std::string& symbol) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, which the unique_ptr frees; on failure status is
  // non-zero and the symbol is returned unchanged.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : symbol;
}

std::string exportKeyOfSymbol(const std::string& symbol) {
  // Names without the C++ mangling prefix, such as C functions, are their own keys.
  if (!symbol.starts_with("_Z")) return symbol;
  const std::string readable = demangled(symbol);
  const auto open = readable.find('(');
  const auto close = open == std::string::npos ? open : closingParenthesis(readable, open);
  // A demangled name without a parameter list, such as "Params::s_state", is itself the key,
  // matching a static member's declaration key.
  if (close == std::string::npos) return readable;  // data, vtables, typeinfo...
  const auto f = splitFunction(readable, open);
  // Here the prefix is the qualification, so "Params::Get() const" gives "Params::" + "Get" +
  // "(0)" + " const".
  return trimmed(f.prefix) + f.name + "(" + std::to_string(arity(f.parameters)) + ")" +
         (hasWord(f.trailer, "const") ? " const" : "");
}

}  // namespace kvaux::test
