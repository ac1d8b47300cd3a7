#pragma once
// The second table of a page: which record fields load into which members
// and back, with the limits a loaded value is clamped to.
#include <kvaux/records.h>

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace kvaux::options {

template <class V>
struct RecordField {
  void (*load)(const OptionsRecord&, V&);
  void (*store)(const V&, OptionsRecord&);
};

namespace detail {
template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
  using Class = C;
  using Type = T;
};
}  // namespace detail

// `Area` of the record, its `Field` and the page's `Value` member, copied as
// they are.
template <auto Area, auto Field, auto Value>
auto field() {
  using V = typename detail::MemberOf<decltype(Value)>::Class;
  using T = typename detail::MemberOf<decltype(Value)>::Type;
  return RecordField<V>{
      [](const OptionsRecord& r, V& v) { v.*Value = static_cast<T>((r.*Area).*Field); },
      [](const V& v, OptionsRecord& r) {
        using F = std::remove_cvref_t<decltype((r.*Area).*Field)>;
        (r.*Area).*Field = static_cast<F>(v.*Value);
      }};
}

// The same, with a loaded integer limited to [Low, High].
template <auto Area, auto Field, auto Value, int Low, int High>
auto clampedField() {
  using V = typename detail::MemberOf<decltype(Value)>::Class;
  return RecordField<V>{
      [](const OptionsRecord& r, V& v) { v.*Value = std::clamp<int>((r.*Area).*Field, Low, High); },
      [](const V& v, OptionsRecord& r) { (r.*Area).*Field = v.*Value; }};
}

// A 1-based selection of the record as the 0-based position of a choice;
// a selection beyond the choices comes back as it was.
template <auto Area, auto Field, auto Value>
auto oneBasedField() {
  using V = typename detail::MemberOf<decltype(Value)>::Class;
  return RecordField<V>{[](const OptionsRecord& r, V& v) { v.*Value = (r.*Area).*Field - 1; },
                        [](const V& v, OptionsRecord& r) { (r.*Area).*Field = v.*Value + 1; }};
}

// A text field of the record: UTF-8 up to its first zero byte, never past
// the field's end; stored cut at a character boundary, always terminated.
QString textFromField(const char* field, size_t size);
void textToField(const QString& text, char* field, size_t size);
// Whether `text` fits a field of `size` bytes with its terminator.
inline bool fitsField(const QString& text, size_t size) { return static_cast<size_t>(text.toUtf8().size()) < size; }

template <auto Area, auto Field, auto Value>
auto textField() {
  using V = typename detail::MemberOf<decltype(Value)>::Class;
  return RecordField<V>{
      [](const OptionsRecord& r, V& v) { v.*Value = textFromField((r.*Area).*Field, sizeof((r.*Area).*Field)); },
      [](const V& v, OptionsRecord& r) { textToField(v.*Value, (r.*Area).*Field, sizeof((r.*Area).*Field)); }};
}

template <class V>
class RecordFields {
 public:
  RecordFields(std::initializer_list<RecordField<V>> fields) : fields_(fields) {}
  void load(const OptionsRecord& r, V& v) const {
    for (const auto& f : fields_) f.load(r, v);
  }
  void store(const V& v, OptionsRecord& r) const {
    for (const auto& f : fields_) f.store(v, r);
  }

 private:
  std::vector<RecordField<V>> fields_;
};

}  // namespace kvaux::options
