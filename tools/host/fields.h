#pragma once
// A record as the host shows it: one line per field, its name and its
// value as text, so that two descriptions can be compared field by field.
#include <kvaux/kvaux.hpp>

#include <cstddef>
#include <cstring>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

namespace kvaux::host {

struct Field {
  std::string name;
  std::string value;
};
using Fields = std::vector<Field>;

std::string numberText(double value);
std::string numberText(long long value);
std::string numberText(unsigned long long value);
// A NUL-terminated text of at most `size` bytes, shortened for display.
std::string fixedText(const char* text, std::size_t size);
// Many numbers: their count and a digest, so that any change shows.
std::string digestText(const void* data, std::size_t size, std::size_t count);

// Every record of the C headers (generated from them).
#include "record_prototypes.inc"
// Records of the C++ header.
void describeRecord(Fields& out, const std::string& prefix, const BackplotToolEntry& entry);
void describeRecord(Fields& out, const std::string& prefix, const BackplotSettingsRecord& record);

template <class E>
std::string scalarText(E e) {
  if constexpr (std::is_floating_point_v<E>)
    return numberText(static_cast<double>(e));
  else if constexpr (std::is_pointer_v<E>)
    return e ? "set" : "null";
  else if constexpr (std::is_unsigned_v<E>)
    return numberText(static_cast<unsigned long long>(e));
  else
    return numberText(static_cast<long long>(e));
}

// A member of a packed record, copied out of place before it is read.
template <class M>
void describeMember(Fields& out, const std::string& name, const void* record, std::size_t offset) {
  const auto* at = static_cast<const char*>(record) + offset;
  if constexpr (std::is_array_v<M>) {
    using E = std::remove_all_extents_t<M>;
    constexpr std::size_t count = sizeof(M) / sizeof(E);
    if constexpr (std::is_same_v<E, char>) {
      out.push_back({name, fixedText(at, count)});
    } else if constexpr (std::is_arithmetic_v<E> && count <= 8) {
      std::string text;
      for (std::size_t i = 0; i < count; ++i) {
        E e;
        std::memcpy(&e, at + i * sizeof(E), sizeof(E));
        text += (i ? " " : "") + scalarText(e);
      }
      out.push_back({name, text});
    } else {
      out.push_back({name, digestText(at, sizeof(M), count)});
    }
  } else {
    M m;
    std::memcpy(static_cast<void*>(&m), at, sizeof(M));
    if constexpr (std::is_arithmetic_v<M> || std::is_pointer_v<M>)
      out.push_back({name, scalarText(m)});
    else if constexpr (std::is_enum_v<M>)
      out.push_back({name, scalarText(static_cast<std::underlying_type_t<M>>(m))});
    else
      describeRecord(out, name + ".", m);
  }
}

// A value the host holds for an argument: a number, a text, a record or a
// host container.
void describe(Fields& out, const std::string& name, const std::string& text);
void describe(Fields& out, const std::string& name, const std::u16string& text);
template <class T>
void describe(Fields& out, const std::string& name, const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>) {
    describeMember<T>(out, name, &value, 0);
  } else if constexpr (requires { value.size(); value.begin(); }) {
    out.push_back({name, numberText(static_cast<long long>(value.size())) + " entries"});
    std::size_t i = 0;
    for (const auto& element : value) describe(out, name + "[" + std::to_string(i++) + "]", element);
  } else {
    describeRecord(out, name + ".", value);
  }
}

}  // namespace kvaux::host
