#pragma once
// One table per option page declares each of its INI keys once: section,
// key (or an "Inch"/"Metric" pair chosen by the current units), the member
// it binds, the format written, the default text (an inch and a metric
// one where they differ), whether "Reset Defaults" scales it by the Defaults
// unit factor, and when it is written. Page start, save, leave, the restart
// snapshot and "Reset Defaults" all run from the table.
//
// Reading the Settings file picks a default by the current units; reading
// the Defaults file picks it by the Defaults file's own units, so a length
// is scaled from the units it was written in. A key of an inch/metric pair
// that is not scaled has the default of the key read. A value that does not scan
// leaves its member as it was.
#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kvaux::options {

// When a key reaches the Settings file: on OK when the page changed, every
// time the page is left, or on leaving after the restart question's Yes.
enum class When { Save, Leave, Restart };
enum class Source { Settings, Defaults };
// The NC defaults file and the host's own settings file (util::IAppUI's)
// are read and written as they are, on reset too.
enum class KeyFile { Settings, NcDefaults, Host };

template <class V>
struct Key {
  enum class Type { Int, Flag, Real, Text, IntPair, RealPair, Color, IntList };

  const char* section;
  const char* name;
  Type type;
  const char* format;
  const char* def;
  int V::*int0 = nullptr;
  int V::*int1 = nullptr;
  double V::*real0 = nullptr;
  double V::*real1 = nullptr;
  QString V::*text = nullptr;
  uint32_t V::*color = nullptr;
  std::vector<int> V::*list = nullptr;  // its first `count` entries
  int count = 0;
  const char* metricName = nullptr;  // set: the key's name under metric units
  const char* metricDef = nullptr;   // set: the default under metric units
  bool scaled = false;
  int offset = 0;  // an integer is written as member + offset
  When when = When::Save;
  KeyFile file = KeyFile::Settings;

  Key metric(const char* defaultText) const { Key k = *this; k.metricDef = defaultText; return k; }
  Key unitsPair(const char* metricKey) const { Key k = *this; k.metricName = metricKey; return k; }
  Key plus(int n) const { Key k = *this; k.offset = n; return k; }
  Key scaledOnReset() const { Key k = *this; k.scaled = true; return k; }
  Key written(When w) const { Key k = *this; k.when = w; return k; }
  Key inFile(KeyFile f) const { Key k = *this; k.file = f; return k; }

  // The key's name under the current units.
  const char* nameFor(int units) const { return units == 1 && metricName ? metricName : name; }
  const char* defaultFor(int units) const { return units == 1 && metricDef ? metricDef : def; }
};

template <class V>
Key<V> intKey(const char* section, const char* name, int V::*m, const char* def, const char* format = "%d") {
  Key<V> k{section, name, Key<V>::Type::Int, format, def};
  k.int0 = m;
  return k;
}
// A 0/1 value: set only when the stored value is exactly 1.
template <class V>
Key<V> flagKey(const char* section, const char* name, int V::*m, const char* def) {
  Key<V> k{section, name, Key<V>::Type::Flag, "%d", def};
  k.int0 = m;
  return k;
}
template <class V>
Key<V> realKey(const char* section, const char* name, double V::*m, const char* def, const char* format = "%lf") {
  Key<V> k{section, name, Key<V>::Type::Real, format, def};
  k.real0 = m;
  return k;
}
// A palette index kept in the low 16 bits of a colour slot.
template <class V>
Key<V> colorKey(const char* section, const char* name, uint32_t V::*m, const char* def) {
  Key<V> k{section, name, Key<V>::Type::Color, "%d", def};
  k.color = m;
  return k;
}
template <class V>
Key<V> textKey(const char* section, const char* name, QString V::*m, const char* def = "") {
  Key<V> k{section, name, Key<V>::Type::Text, "%s", def};
  k.text = m;
  return k;
}
template <class V>
Key<V> intPairKey(const char* section, const char* name, int V::*a, int V::*b, const char* def,
                  const char* format = "%d %d") {
  Key<V> k{section, name, Key<V>::Type::IntPair, format, def};
  k.int0 = a;
  k.int1 = b;
  return k;
}
template <class V>
Key<V> realPairKey(const char* section, const char* name, double V::*a, double V::*b, const char* def,
                   const char* format = "%lf %lf") {
  Key<V> k{section, name, Key<V>::Type::RealPair, format, def};
  k.real0 = a;
  k.real1 = b;
  return k;
}

// The first `count` entries of a list, written as numbers apart by one blank;
// a read sets as many leading entries as scan.
template <class V>
Key<V> intListKey(const char* section, const char* name, std::vector<int> V::*m, int count, const char* def) {
  Key<V> k{section, name, Key<V>::Type::IntList, "%d", def};
  k.list = m;
  k.count = count;
  return k;
}

// The untyped core the table runs on: one key's text in and out.
namespace detail {
struct KeyIo {
  const char* section;
  std::string name;
  const char* def;
  KeyFile file;
};
// Reads every key of `keys` from the Settings or Defaults file (keys of the
// NC defaults file always from that file), one look at each file.
std::vector<std::string> readTexts(const std::vector<KeyIo>& keys, Source source);
// Writes the texts, one write per file.
void writeTexts(const std::vector<KeyIo>& keys, const std::vector<std::string>& texts);
// Scans with "%d", "%d %d", "%lf" or "%lf %lf"; returns the values scanned.
int scanInts(const std::string& text, int count, int* out);
int scanReals(const std::string& text, int count, double* out);
// Scans up to `count` integers apart by blanks; returns how many scanned.
int scanIntList(const std::string& text, int count, int* out);
std::string formatIntList(const int* values, int count);
std::string formatInts(const char* format, int count, const int* values);
std::string formatReals(const char* format, int count, const double* values);
int currentUnits();
int defaultsUnits();
double defaultsUnitFactor();
}  // namespace detail

template <class V>
class KeyTable {
 public:
  using Filter = std::function<bool(const Key<V>&)>;

  KeyTable(std::initializer_list<Key<V>> keys) : keys_(keys) {}
  const std::vector<Key<V>>& keys() const { return keys_; }

  // Reads the keys that pass `which` into `v`.
  void read(V& v, Source source, const Filter& which = {}) const {
    const int units = source == Source::Defaults ? detail::defaultsUnits() : detail::currentUnits();
    std::vector<const Key<V>*> chosen = select(which);
    std::vector<detail::KeyIo> io;
    for (const Key<V>* k : chosen) io.push_back(ioOf(*k, units));
    const std::vector<std::string> texts = detail::readTexts(io, source);
    const double factor = source == Source::Defaults ? detail::defaultsUnitFactor() : 1.0;
    for (size_t i = 0; i < chosen.size(); ++i) parse(*chosen[i], texts[i], v, factor);
  }

  // Writes the keys written at `when` that pass `which`, one write per file.
  void write(const V& v, When when, const Filter& which = {}) const {
    std::vector<detail::KeyIo> io;
    std::vector<std::string> texts;
    for (const Key<V>* k : select(which)) {
      if (k->when != when) continue;
      io.push_back(ioOf(*k, detail::currentUnits()));
      texts.push_back(format(*k, v));
    }
    detail::writeTexts(io, texts);
  }

  // Copies the members of the keys written at `when` (the restart snapshot).
  void copy(const V& from, V& to, When when) const {
    for (const Key<V>& k : keys_)
      if (k.when == when) assign(k, from, to);
  }
  bool differ(const V& a, const V& b, When when) const {
    for (const Key<V>& k : keys_)
      if (k.when == when && format(k, a) != format(k, b)) return true;
    return false;
  }

  // The text the key is written as.
  static std::string format(const Key<V>& k, const V& v) {
    using T = typename Key<V>::Type;
    switch (k.type) {
      case T::Int: {
        const int i = v.*k.int0 + k.offset;
        return detail::formatInts(k.format, 1, &i);
      }
      case T::Flag: {
        const int bit = v.*k.int0 ? 1 : 0;
        return detail::formatInts(k.format, 1, &bit);
      }
      case T::IntPair: {
        const int pair[2] = {v.*k.int0, v.*k.int1};
        return detail::formatInts(k.format, 2, pair);
      }
      case T::Real: return detail::formatReals(k.format, 1, &(v.*k.real0));
      case T::RealPair: {
        const double pair[2] = {v.*k.real0, v.*k.real1};
        return detail::formatReals(k.format, 2, pair);
      }
      case T::Text: return (v.*k.text).toStdString();
      case T::Color: {
        const int index = static_cast<uint16_t>(v.*k.color);
        return detail::formatInts(k.format, 1, &index);
      }
      case T::IntList: {
        std::vector<int> list = v.*k.list;
        list.resize(std::max(list.size(), static_cast<size_t>(k.count)));
        return detail::formatIntList(list.data(), k.count);
      }
    }
    return {};
  }

 private:
  std::vector<const Key<V>*> select(const Filter& which) const {
    std::vector<const Key<V>*> out;
    for (const Key<V>& k : keys_)
      if (!which || which(k)) out.push_back(&k);
    return out;
  }
  // A key of an inch/metric pair that is not a length has the default of
  // its own name; any other the default of the units its file is written in.
  static detail::KeyIo ioOf(const Key<V>& k, int defaultUnits) {
    const int units = detail::currentUnits();
    return {k.section, k.nameFor(units), k.defaultFor(k.metricName && !k.scaled ? units : defaultUnits), k.file};
  }
  static void parse(const Key<V>& k, const std::string& text, V& v, double factor) {
    using T = typename Key<V>::Type;
    const double scale = k.scaled ? factor : 1.0;
    switch (k.type) {
      case T::Int: {
        int i;
        if (detail::scanInts(text, 1, &i) == 1) v.*k.int0 = i - k.offset;
        break;
      }
      case T::Flag: {
        int i;
        if (detail::scanInts(text, 1, &i) == 1) v.*k.int0 = i == 1 ? 1 : 0;
        break;
      }
      case T::IntPair: {
        int p[2];
        if (detail::scanInts(text, 2, p) == 2) v.*k.int0 = p[0], v.*k.int1 = p[1];
        break;
      }
      case T::Real: {
        double d;
        if (detail::scanReals(text, 1, &d) == 1) v.*k.real0 = d * scale;
        break;
      }
      case T::RealPair: {
        double p[2];
        if (detail::scanReals(text, 2, p) == 2) v.*k.real0 = p[0] * scale, v.*k.real1 = p[1] * scale;
        break;
      }
      case T::Text: v.*k.text = QString::fromStdString(text); break;
      case T::Color: {
        int i;
        if (detail::scanInts(text, 1, &i) == 1) v.*k.color = static_cast<uint16_t>(i);
        break;
      }
      case T::IntList: {
        std::vector<int>& list = v.*k.list;
        list.resize(std::max(list.size(), static_cast<size_t>(k.count)));
        detail::scanIntList(text, k.count, list.data());
        break;
      }
    }
  }
  static void assign(const Key<V>& k, const V& from, V& to) {
    if (k.int0) to.*k.int0 = from.*k.int0;
    if (k.int1) to.*k.int1 = from.*k.int1;
    if (k.real0) to.*k.real0 = from.*k.real0;
    if (k.real1) to.*k.real1 = from.*k.real1;
    if (k.text) to.*k.text = from.*k.text;
    if (k.color) to.*k.color = from.*k.color;
    if (k.list) to.*k.list = from.*k.list;
  }

  std::vector<Key<V>> keys_;
};

}  // namespace kvaux::options
