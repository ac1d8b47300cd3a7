/*
 * Lists the exported definitions of a 64-bit ELF shared object. The whole file is read into memory
 * and the magic and class are checked. Then every section header is visited; for each dynamic
 * symbol table the names of its defined global, weak and unique symbols are read from the linked
 * string table. Every structure read goes through readAt, which throws std::runtime_error when the
 * structure would run past the end of the file.
 */
#include "elf_dynamic_symbols.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace kvaux::test {
namespace {

// Symbols that the linker defines in every shared object it writes.
bool isLinkerMarker(const std::string& name) {
  // Built once and used to filter names after they are read.
  static const std::set<std::string> markers = {
      "_init", "_fini", "__bss_start", "_edata", "_end", "__bss_start__", "__bss_end__",
      "_bss_end__", "__end__"};
  return markers.count(name) != 0;
}

template <typename T>
T readAt(const std::vector<char>& image, size_t offset) {
  // Written as a subtraction, so a huge offset cannot overflow offset plus size.
  if (offset > image.size() || image.size() - offset < sizeof(T))
    throw std::runtime_error("ELF structure beyond the end of the file");
  T value;
  // Copied out with memcpy because ELF offsets in the image need not be aligned for T.
  std::memcpy(&value, image.data() + offset, sizeof(T));
  return value;
}

}  // namespace

std::set<std::string> definedDynamicSymbols(const std::filesystem::path& sharedObject) {
  std::ifstream file(sharedObject, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + sharedObject.string());
  const std::vector<char> image{std::istreambuf_iterator<char>(file), {}};

  const auto header = readAt<Elf64_Ehdr>(image, 0);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
    throw std::runtime_error(sharedObject.string() + " is not a 64-bit ELF object");

  auto section = [&](size_t index) {
    // Section headers lie at e_shoff, each e_shentsize bytes apart.
    return readAt<Elf64_Shdr>(image, header.e_shoff + index * header.e_shentsize);
  };
  std::set<std::string> names;
  for (size_t s = 0; s < header.e_shnum; ++s) {
    const auto symbols = section(s);
    if (symbols.sh_type != SHT_DYNSYM) continue;
    // For a dynamic symbol table, sh_link is the index of its string table.
    const auto strings = section(symbols.sh_link);
    // Starts at one entry in because entry 0 of a symbol table is the null symbol.
    for (size_t offset = symbols.sh_entsize; offset + symbols.sh_entsize <= symbols.sh_size;
         offset += symbols.sh_entsize) {
      const auto symbol = readAt<Elf64_Sym>(image, symbols.sh_offset + offset);
      const unsigned binding = ELF64_ST_BIND(symbol.st_info);
      // Undefined symbols are imports from other objects; absolute symbols belong to no section.
      if (symbol.st_shndx == SHN_UNDEF || symbol.st_shndx == SHN_ABS) continue;
      if (binding != STB_GLOBAL && binding != STB_WEAK && binding != STB_GNU_UNIQUE) continue;
      const size_t nameOffset = strings.sh_offset + symbol.st_name;
      if (nameOffset >= image.size()) throw std::runtime_error("symbol name beyond the end of the file");
      // strnlen stops at the end of the image, so a name without a terminator is cut there.
      const std::string name(image.data() + nameOffset,
                             strnlen(image.data() + nameOffset, image.size() - nameOffset));
      if (!isLinkerMarker(name)) names.insert(name);
    }
  }
  return names;
}

}  // namespace kvaux::test
