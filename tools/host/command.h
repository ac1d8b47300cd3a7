#pragma once
// The host's commands: one entry per export of the library, with a sample
// of every argument the host passes. An entry names the export through the
// library's public declaration (for its type only: the host resolves it by
// name at run time), so a host entry that disagrees with the library's
// declaration does not compile.
//
//   dialog(KVAUX_HOST_EXPORT(KVAux_nGetEllipseCntr),
//          {"major", 3.0}, {"minor", 2.0}, {"angle", 0.0}),
//
// A pointer argument points at a value the host holds (a number, a record,
// a host container, or several values: {"xyz", {1.0, 2.0, 3.0}}); a text
// argument is held as a string; any other argument is passed as given.
#include <kvaux/kvaux.hpp>

#include <QImage>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "fields.h"
#include "kvaux_library.h"

namespace kvaux::host {

template <class Fn>
struct Export {
  const char* name;
};
#define KVAUX_HOST_EXPORT(name) ::kvaux::host::Export<decltype(&name)>{#name}

// Dialog: the call opens a window (the gallery renders it). Call: it does
// its work without a window. Drawing: it draws into a bitmap of the host
// without a window (the gallery shows the bitmap).
enum class Kind { Dialog, Call, Drawing };

// One run of a command over its own fresh copy of the sample.
class Run {
 public:
  virtual ~Run() = default;
  // The export's result; nothing for an export that returns nothing.
  virtual std::optional<long long> call() = 0;
  virtual Fields fields() const = 0;
  // What a drawing run drew, after call().
  virtual QImage picture() const { return {}; }
};

struct Command {
  std::string exportName;
  std::string subsystem;
  Kind kind = Kind::Dialog;
  // Null when the library lacks the export.
  std::function<std::unique_ptr<Run>(const KvauxLibrary&)> start;
  // Windows the dialog opens, each reached by pressing these buttons in
  // turn; the gallery shows them too.
  std::vector<std::vector<std::string>> innerWindows;
};

// The command, with pictures of windows its dialog opens in the gallery.
Command withInnerWindows(Command command, std::vector<std::vector<std::string>> paths);

// The native window id of the host's main window, for parent-window
// arguments given as kHostWindow; 0 while the host shows no window.
inline constexpr uintptr_t kHostWindow = ~uintptr_t{0};
uintptr_t hostWindowId();
void setHostWindowId(uintptr_t id);

// What a pointer argument points at: one value or several in a row.
template <class T>
class Values {
 public:
  Values(T value) : values_{std::move(value)} {}
  Values(std::initializer_list<T> values) : values_(values) {}
  // Several values made by the host (an array of records).
  explicit Values(std::vector<T> values) : values_(std::move(values)) {}
  // Values the host keeps beyond the call (the library holds on to them).
  Values(T* kept) : kept_(kept) {}
  T* data() { return kept_ ? kept_ : values_.data(); }
  void describe(Fields& out, const std::string& name) const {
    if (kept_) return host::describe(out, name, *kept_);
    if (values_.size() == 1) return host::describe(out, name, values_.front());
    for (std::size_t i = 0; i < values_.size(); ++i)
      host::describe(out, name + "[" + std::to_string(i) + "]", values_[i]);
  }

 private:
  std::vector<T> values_;
  T* kept_ = nullptr;
};

// Fixed-width texts in a row (the host's menu titles), given as strings.
template <std::size_t N>
class FixedTexts {
 public:
  FixedTexts(std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
      std::array<char, N> row{};
      std::strncpy(row.data(), text, N - 1);
      rows_.push_back(row);
    }
  }
  const char (*data())[N] { return reinterpret_cast<const char(*)[N]>(rows_.data()); }
  void describe(Fields& out, const std::string& name) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
      out.push_back({name + "[" + std::to_string(i) + "]", fixedText(rows_[i].data(), N)});
  }

 private:
  std::vector<std::array<char, N>> rows_;
};

template <class T>
struct Held {
  using type = T;
};
template <class T>
struct Held<T*> {
  using type = Values<std::remove_const_t<T>>;
};
template <std::size_t N>
struct Held<const char (*)[N]> {
  using type = FixedTexts<N>;
};
// A function pointer (a completion callback) is passed as given.
template <class R, class... A>
struct Held<R (*)(A...)> {
  using type = R (*)(A...);
};
template <>
struct Held<const char*> {
  using type = std::string;
};
// Opaque data: a few bytes.
template <>
struct Held<const void*> {
  using type = Values<unsigned char>;
};

// A path buffer of the host: KVAUX_MAX_PATH bytes holding a text.
class PathBuffer {
 public:
  PathBuffer(const char* text) : bytes_(KVAUX_MAX_PATH, '\0') {
    std::strncpy(bytes_.data(), text, KVAUX_MAX_PATH - 1);
  }
  char* data() { return bytes_.data(); }
  void describe(Fields& out, const std::string& name) const {
    out.push_back({name, fixedText(bytes_.data(), bytes_.size())});
  }

 private:
  std::vector<char> bytes_;
};
template <>
struct Held<char*> {
  using type = PathBuffer;
};

template <class T>
struct Param {
  const char* name;
  typename Held<T>::type value;
};

// An argument that points at values the host holds.
template <class T>
inline constexpr bool kPointsAtValues =
    std::is_pointer_v<T> && !std::is_function_v<std::remove_pointer_t<T>> && !std::is_same_v<T, const char*>;

template <class T>
T pass(typename Held<T>::type& held) {
  if constexpr (std::is_same_v<T, const char*>)
    return held.c_str();
  else if constexpr (kPointsAtValues<T>)
    return held.data();
  else if constexpr (std::is_same_v<T, uintptr_t>)
    return held == kHostWindow ? hostWindowId() : held;
  else
    return held;
}

template <class T>
void describeParam(Fields& out, const Param<T>& p) {
  if constexpr (kPointsAtValues<T>)
    p.value.describe(out, p.name);
  else
    describe(out, p.name, p.value);
}

template <class R, class... Args>
class ParamRun : public Run {
 public:
  ParamRun(R (*fn)(Args...), std::tuple<Param<Args>...> params) : fn_(fn), params_(std::move(params)) {}

  std::optional<long long> call() override {
    return std::apply(
        [this](Param<Args>&... p) -> std::optional<long long> {
          if constexpr (std::is_void_v<R>) {
            fn_(pass<Args>(p.value)...);
            return std::nullopt;
          } else {
            return static_cast<long long>(fn_(pass<Args>(p.value)...));
          }
        },
        params_);
  }

  Fields fields() const override {
    Fields out;
    std::apply([&out](const Param<Args>&... p) { (describeParam(out, p), ...); }, params_);
    return out;
  }

 private:
  R (*fn_)(Args...);
  std::tuple<Param<Args>...> params_;
};

template <class R, class... Args>
Command command(Kind kind, Export<R (*)(Args...)> e, Param<Args>... params) {
  std::tuple<Param<Args>...> sample(std::move(params)...);
  return {e.name, {}, kind, [name = e.name, sample](const KvauxLibrary& lib) -> std::unique_ptr<Run> {
            auto fn = lib.resolve<R (*)(Args...)>(name);
            if (!fn) return nullptr;
            return std::make_unique<ParamRun<R, Args...>>(fn, sample);
          }};
}

template <class R, class... Args>
Command dialog(Export<R (*)(Args...)> e, Param<Args>... params) {
  return command(Kind::Dialog, e, std::move(params)...);
}

template <class R, class... Args>
Command call(Export<R (*)(Args...)> e, Param<Args>... params) {
  return command(Kind::Call, e, std::move(params)...);
}

// The entries of one subsystem, each marked with its name.
std::vector<Command> inSubsystem(const char* subsystem, std::vector<Command> commands);

}  // namespace kvaux::host
