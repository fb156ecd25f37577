// Word count of story lines, for the scene reader's log.

#include "src/story/word_count.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace velmora {
namespace {

// A text to find, searched by one of its characters (the rarest one, so
// that memchr skips most of a line).
struct Pattern {
  std::string_view text;
  std::size_t key;
};

// Start of the leftmost occurrence of `p` at or after `from`, or npos.
std::size_t Find(const std::string& s, const Pattern& p, std::size_t from) {
  const std::size_t m = p.text.size();
  const char keyChar = p.text[p.key];
  const char* data = s.data();
  std::size_t at = from + p.key;
  while (at < s.size()) {
    std::size_t keyAt;
    if (keyChar == ' ') {
      // Spaces are frequent: a plain loop beats a library call per space.
      keyAt = at;
      while (keyAt < s.size() && data[keyAt] != ' ') ++keyAt;
      if (keyAt == s.size()) return std::string::npos;
    } else {
      const void* hit = std::memchr(data + at, keyChar, s.size() - at);
      if (hit == nullptr) return std::string::npos;
      keyAt = static_cast<std::size_t>(static_cast<const char*>(hit) - data);
    }
    const std::size_t start = keyAt - p.key;
    if (start + m <= s.size()) {
      std::size_t k = 0;
      while (k < m && data[start + k] == p.text[k]) ++k;
      if (k == m) return start;
    }
    at = keyAt + 1;
  }
  return std::string::npos;
}

// Replaces every non-overlapping occurrence of `from`, left to right, in
// place (`to` is never longer than `from`); true when anything changed.
bool ReplaceAll(std::string& s, const Pattern& from, std::string_view to) {
  std::size_t pos = Find(s, from, 0);
  if (pos == std::string::npos) return false;
  std::size_t write = pos;
  std::size_t read = pos;
  while (pos != std::string::npos) {
    std::memmove(s.data() + write, s.data() + read, pos - read);
    write += pos - read;
    std::memcpy(s.data() + write, to.data(), to.size());
    write += to.size();
    read = pos + from.text.size();
    pos = Find(s, from, read);
  }
  std::memmove(s.data() + write, s.data() + read, s.size() - read);
  s.resize(write + s.size() - read);
  return true;
}

// Three cast names that do not count as words of a line.
constexpr Pattern kUncountedPossessives[] = {{" Theo's", 1}, {" Felix's", 1}, {" Ines's", 1}};
constexpr Pattern kUncountedPlain[] = {{" Theo", 1}, {" Felix", 1}, {" Ines", 1}};

// Whether `c` occurs in `text` followed by `next`.
bool HasPair(std::string_view text, char c, char next) {
  const char* p = text.data();
  const char* end = p + text.size();
  while ((p = static_cast<const char*>(std::memchr(p, c, static_cast<std::size_t>(end - p)))) != nullptr) {
    if (++p < end && *p == next) return true;
  }
  return false;
}

}  // namespace

// One pass splits the line on spaces and drops the articles (an interior
// "a" whose leading space the previous match did not take, then the same
// for "the" among the pieces left); the later steps run only when the line
// holds what they act on, since the steps only ever remove characters.
int CountStoryWords(std::string_view text) {
  thread_local std::string s;
  s.resize(text.size());  // the steps only ever shorten the line
  char* out = s.data();
  const bool dots = HasPair(text, '.', '.');
  const bool stars = HasPair(text, '*', '*');
  const bool hash = text.find('#') != std::string_view::npos;
  bool spaceDash = false, doubleSpace = false;
  bool names[std::size(kUncountedPlain)] = {};  // a piece after a space starts with the name
  bool previousA = false;    // the previous piece was a dropped "a"
  bool previousThe = false;  // the previous piece kept after the "a" step was a dropped "the"
  const char* data = text.data();
  const std::size_t n = text.size();
  std::size_t start = 0;
  int kept = 0;  // pieces left after the articles
  while (true) {
    std::size_t end = start;
    while (end < n && data[end] != ' ') ++end;
    if (end + 1 < n) {
      const char next = data[end + 1];
      spaceDash = spaceDash || next == '-';
      doubleSpace = doubleSpace || next == ' ';
      if (next == 'T' || next == 'F' || next == 'I') {
        const std::string_view after(data + end + 1, n - end - 1);
        for (std::size_t k = 0; k < std::size(kUncountedPlain); ++k) {
          names[k] = names[k] || after.starts_with(kUncountedPlain[k].text.substr(1));
        }
      }
    }
    const std::string_view piece(data + start, end - start);
    const bool interior = start > 0 && end < n;
    bool dropped = interior && !previousA && piece == "a";
    previousA = dropped;
    if (!dropped) {
      dropped = interior && !previousThe && piece == "the";
      previousThe = dropped;
    }
    if (!dropped) {
      if (start > 0) *out++ = ' ';
      std::memcpy(out, piece.data(), piece.size());
      out += piece.size();
      ++kept;
    }
    if (end >= n) break;
    start = end + 1;
  }
  s.resize(static_cast<std::size_t>(out - s.data()));
  if (!spaceDash && !dots && !stars && !hash && !doubleSpace &&
      std::none_of(std::begin(names), std::end(names), [](bool b) { return b; })) {
    return kept;  // the later steps have nothing to act on
  }
  bool removed = false;
  if (spaceDash) removed |= ReplaceAll(s, {" -", 1}, "");
  if (dots || removed) {
    removed |= ReplaceAll(s, {"... ", 0}, "");
    removed |= ReplaceAll(s, {" ...", 1}, "");
  }
  if (stars || removed) {
    removed |= ReplaceAll(s, {" ****", 1}, "");
    removed |= ReplaceAll(s, {"**** ", 0}, "");
  }
  if (hash) {
    removed |= ReplaceAll(s, {"##", 0}, "");
    removed |= ReplaceAll(s, {"#", 0}, "");
  }
  if (doubleSpace || removed) ReplaceAll(s, {"  ", 0}, " ");
  for (std::size_t k = 0; k < std::size(kUncountedPlain); ++k) {
    if (!names[k] && !removed) continue;
    ReplaceAll(s, kUncountedPossessives[k], "");
    ReplaceAll(s, kUncountedPlain[k], "");
  }
  return static_cast<int>(std::count(s.begin(), s.end(), ' ')) + 1;
}

}  // namespace velmora
