// Word count of story lines, for the scene reader's log.

#include "src/story/word_count.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "src/story/placeholders.h"

namespace velmora {
namespace {

// Three cast names that do not count as words of a line.
constexpr std::string_view kUncountedPossessives[] = {" Theo's", " Felix's", " Ines's"};
constexpr std::string_view kUncountedPlain[] = {" Theo", " Felix", " Ines"};

// Whether `c` occurs in `text` followed by `next`.
bool HasPair(std::string_view text, char c, char next) {
  const char* p = text.data();
  const char* end = p + text.size();
  while ((p = static_cast<const char*>(std::memchr(p, c, static_cast<std::size_t>(end - p)))) !=
         nullptr) {
    if (++p < end && *p == next) return true;
  }
  return false;
}

// The first position at or after `from` whose byte is below '0' (spaces,
// the marks the steps remove and most punctuation), or `n`. Eight bytes at
// a time: the lowest flagged byte of a word is exact.
std::size_t NextLowByte(const char* data, std::size_t from, std::size_t n) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    for (; from + 8 <= n; from += 8) {
      std::uint64_t word;
      std::memcpy(&word, data + from, 8);
      const std::uint64_t low = (word - kOnes * '0') & ~word & (kOnes * 0x80);
      if (low != 0) return from + static_cast<std::size_t>(std::countr_zero(low) / 8);
    }
  }
  while (from < n && static_cast<unsigned char>(data[from]) >= '0') ++from;
  return from;
}

constexpr std::string_view kNames[] = {"Theo", "Felix", "Ines"};
constexpr auto kNameInitial = [] {
  std::array<bool, 256> table{};
  for (std::string_view name : kNames) table[static_cast<unsigned char>(name[0])] = true;
  return table;
}();

// Whether a group starting with `text` loses a cast name; `nameable` tells
// whether a rest joining a group that is all of `text` could make it one.
bool StartsWithName(std::string_view text, bool& nameable) {
  nameable = false;
  for (std::string_view name : kNames) {
    if (text.starts_with(name)) return true;
    nameable = nameable || (text.size() < name.size() && name.starts_with(text));
  }
  return false;
}

// The count of a line in one pass, or -1 when the line needs the step by
// step path: lines with "-", "#", "..", a space at either end or two in a
// row, or a "*" anywhere but in a leading "****" of a piece. For the other
// lines each step acts on whole pieces: after the articles, a piece that
// starts with "****" loses its stars and the space before it (its rest joins
// the group of pieces before), the first group loses "**** " when it is
// four stars and all that joined it was empty, and each group still after a
// space that starts with a cast name (joined rests included) loses that
// space, unless the rest left behind could complete a name in the group it
// joins (then the step by step path decides).
int CountSimpleLine(std::string_view text) {
  const char* data = text.data();
  const std::size_t n = text.size();
  if (n == 0) return 1;
  if (data[0] == ' ' || data[n - 1] == ' ') return -1;
  int kept = 0;     // pieces left after the articles
  int removed = 0;  // spaces the later steps remove
  bool previousA = false, previousThe = false;
  bool firstIsFourStars = false;  // the first group is exactly "****" so far
  std::size_t groups = 0;         // groups of joined pieces so far
  // The current group: its first piece, and a copy of its start once rests join it.
  std::string_view group;
  char joined[5];
  std::size_t joinedSize = 0;
  bool hasJoined = false;
  bool previousNameable = false;  // a rest joining the group before could make a name
  bool joinsNameable = false;     // a removed name's rest joined such a group
  auto closeGroup = [&] {
    const std::string_view head = hasJoined ? std::string_view(joined, joinedSize) : group;
    const bool afterSpace = groups >= 2 && !(groups == 2 && firstIsFourStars);
    if (!afterSpace || !kNameInitial[static_cast<unsigned char>(head[0])]) {
      previousNameable = false;
      return;
    }
    bool nameable = false;
    const bool named = StartsWithName(head, nameable);
    if (named) {
      ++removed;
      joinsNameable = joinsNameable || previousNameable;
    }
    // This group's rest joins the group before, or the one before that when
    // that one loses its name too: either may then start with a name.
    previousNameable = named || nameable;
  };
  std::size_t start = 0;
  while (true) {
    const bool stars = n - start >= 4 && std::memcmp(data + start, "****", 4) == 0;
    std::size_t end = start + (stars ? 4 : 0);
    while ((end = NextLowByte(data, end, n)) < n) {
      const char c = data[end];
      if (c == ' ') break;
      if (c == '-' || c == '#' || c == '*' || (c == '.' && end + 1 < n && data[end + 1] == '.'))
        return -1;
      ++end;
    }
    if (end == start) return -1;  // two spaces in a row
    const std::size_t size = end - start;
    const bool interior = start > 0 && end < n;
    bool dropped = false;
    if (interior && size <= 3) {
      dropped = !previousA && size == 1 && data[start] == 'a';
      previousA = dropped;
      if (!dropped) {
        dropped = !previousThe && size == 3 && std::memcmp(data + start, "the", 3) == 0;
        previousThe = dropped;
      }
    } else {
      previousA = previousThe = false;
    }
    if (!dropped) {
      if (kept == 0) {
        groups = 1;
        firstIsFourStars = stars && size == 4;
      } else if (stars) {
        ++removed;  // " ****" goes, the rest joins the group
        if (groups == 1) {
          firstIsFourStars = firstIsFourStars && size == 4;
        } else if (size > 4) {
          if (!hasJoined) {
            joinedSize = std::min(group.size(), sizeof joined);
            std::memcpy(joined, group.data(), joinedSize);
            hasJoined = true;
          }
          const std::size_t take = std::min(size - 4, sizeof joined - joinedSize);
          std::memcpy(joined + joinedSize, data + start + 4, take);
          joinedSize += take;
        }
      } else {
        closeGroup();
        ++groups;
        group = std::string_view(data + start, size);
        hasJoined = false;
      }
      ++kept;
    }
    if (end >= n) break;
    start = end + 1;
  }
  closeGroup();
  if (joinsNameable) return -1;
  if (firstIsFourStars && groups > 1) ++removed;  // "**** " at the start
  return kept - removed;
}
}  // namespace

// One pass splits the line on spaces and drops the articles (an interior
// "a" whose leading space the previous match did not take, then the same
// for "the" among the pieces left); the later steps run only when the line
// holds what they act on, since the steps only ever remove characters.
int CountStoryWords(std::string_view text) {
  if (const int simple = CountSimpleLine(text); simple >= 0) return simple;
  thread_local std::string s;
  s.resize(text.size());  // the steps only ever shorten the line
  char* out = s.data();
  const bool dots = HasPair(text, '.', '.');
  const bool stars = HasPair(text, '*', '*');
  const bool hash = text.find('#') != std::string_view::npos;
  bool spaceDash = false, doubleSpace = false;
  bool names[std::size(kUncountedPlain)] = {};  // a piece after a space starts with the name
  bool previousA = false;                       // the previous piece was a dropped "a"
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
          names[k] = names[k] || after.starts_with(kUncountedPlain[k].substr(1));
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
  if (spaceDash) removed |= ReplaceAll(s, " -", "");
  if (dots || removed) {
    removed |= ReplaceAll(s, "... ", "");
    removed |= ReplaceAll(s, " ...", "");
  }
  if (stars || removed) {
    removed |= ReplaceAll(s, " ****", "");
    removed |= ReplaceAll(s, "**** ", "");
  }
  if (hash) {
    removed |= ReplaceAll(s, "##", "");
    removed |= ReplaceAll(s, "#", "");
  }
  if (doubleSpace || removed) ReplaceAll(s, "  ", " ");
  for (std::size_t k = 0; k < std::size(kUncountedPlain); ++k) {
    if (!names[k] && !removed) continue;
    ReplaceAll(s, kUncountedPossessives[k], "");
    ReplaceAll(s, kUncountedPlain[k], "");
  }
  return static_cast<int>(std::count(s.begin(), s.end(), ' ')) + 1;
}

}  // namespace velmora
