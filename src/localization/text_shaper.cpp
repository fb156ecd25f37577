#include "src/localization/text_shaper.h"

#include <fribidi.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr FriBidiFlags kShapeFlags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kIllFormed = 0xFFFFFFFF;  // not a code point

// Work buffers kept between calls: the fixer runs for every line shown, and
// growing these once keeps it free of per-line allocations.
struct Scratch {
  std::vector<FriBidiChar> text;
  std::vector<FriBidiCharType> types;
  std::vector<FriBidiBracketType> brackets;
  std::vector<FriBidiLevel> levels;
  std::vector<FriBidiArabicProp> joining;
  std::vector<char> utf8;

  void ReserveLine(std::size_t len) {
    if (types.size() < len) {
      types.resize(len);
      brackets.resize(len);
      levels.resize(len);
      joining.resize(len);
    }
  }
};

Scratch& ThreadScratch() {
  thread_local Scratch scratch;
  return scratch;
}

bool IsVowelMark(char32_t c) { return (c >= 0x064B && c <= 0x0652) || c == 0x0670; }

// Zero-width characters whose whole job ends with shaping and reordering.
bool IsLayoutControl(char32_t c) {
  return c == 0xFEFF || c == 0x200C || c == 0x200D || c == 0x200E || c == 0x200F || c == 0x061C ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes one code point at `s[i]`, advancing `i`. Ill-formed input (stray
// continuation bytes, truncated or overlong sequences, surrogates, values past
// U+10FFFF) yields kIllFormed and consumes one byte, so decoding never reads
// past the end.
char32_t DecodeOne(const unsigned char* s, std::size_t n, std::size_t& i) {
  const unsigned char b0 = s[i];
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  std::size_t extra;
  char32_t cp;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++i;
    return kIllFormed;
  }
  if (n - i <= extra) {
    ++i;
    return kIllFormed;
  }
  for (std::size_t k = 1; k <= extra; ++k) {
    const unsigned char b = s[i + k];
    if (!IsContinuation(b)) {
      ++i;
      return kIllFormed;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kIllFormed;
  }
  i += extra + 1;
  return cp;
}

// Fills `out` with the code points of `str`, applying the two options on the
// way so that FriBidi never sees dropped marks and joins across them. Returns
// the number of code points; `out` only ever grows. `firstBad` is the offset
// of the first ill-formed byte, or npos.
std::size_t Decode(const std::string& str, bool keepVowelMarks, bool useIndicDigits,
                   std::vector<FriBidiChar>& out, std::size_t& firstBad) {
  if (out.size() < str.size()) out.resize(str.size());
  const auto* s = reinterpret_cast<const unsigned char*>(str.data());
  const std::size_t n = str.size();
  FriBidiChar* dst = out.data();
  std::size_t i = 0;
  while (i < n) {
    const std::size_t at = i;
    char32_t c = DecodeOne(s, n, i);
    if (c == kIllFormed) {
      if (firstBad == std::string::npos) firstBad = at;
      c = kReplacement;
    }
    if (!keepVowelMarks && IsVowelMark(c)) continue;
    if (useIndicDigits && c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
    *dst++ = c;
  }
  return static_cast<std::size_t>(dst - out.data());
}

char* EncodeOne(char32_t c, char* p) {
  if (c < 0x80) {
    *p++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *p++ = static_cast<char>(0xC0 | (c >> 6));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *p++ = static_cast<char>(0xE0 | (c >> 12));
    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *p++ = static_cast<char>(0xF0 | (c >> 18));
    *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return p;
}

bool HasRightToLeft(const FriBidiCharType* types, FriBidiStrIndex len) {
  for (FriBidiStrIndex i = 0; i < len; ++i) {
    const FriBidiCharType t = types[i];
    if (t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL || t == FRIBIDI_TYPE_RLE ||
        t == FRIBIDI_TYPE_RLO || t == FRIBIDI_TYPE_RLI) {
      return true;
    }
  }
  return false;
}

// Shapes one line in place and puts it into visual order. A line without
// right-to-left content is left as it is; so is one FriBidi fails on (it only
// fails when it cannot allocate). `map`, when given, starts as the identity
// and ends with the logical index of each visual position.
void ShapeLine(Scratch& scratch, FriBidiChar* text, FriBidiStrIndex len,
               FriBidiStrIndex* map = nullptr) {
  if (len == 0) return;
  scratch.ReserveLine(static_cast<std::size_t>(len));
  FriBidiCharType* types = scratch.types.data();
  FriBidiLevel* levels = scratch.levels.data();
  FriBidiArabicProp* joining = scratch.joining.data();

  fribidi_get_bidi_types(text, len, types);
  if (!HasRightToLeft(types, len)) return;
  fribidi_get_bracket_types(text, len, types, scratch.brackets.data());

  FriBidiParType base = FRIBIDI_PAR_RTL;
  if (fribidi_get_par_embedding_levels_ex(types, scratch.brackets.data(), len, &base, levels) ==
      0) {
    return;
  }
  fribidi_get_joining_types(text, len, joining);
  fribidi_join_arabic(types, len, levels, joining);
  fribidi_shape(kShapeFlags, levels, len, joining, text);
  // Reorders `text` in place; on failure it stays shaped in logical order.
  const FriBidiLevel reordered =
      fribidi_reorder_line(kShapeFlags, types, len, 0, base, levels, text, map);
  (void)reordered;
}

// Shapes a line whose vowel marks are kept, writing it at `out`. Marks are
// transparent to joining, but a mark between lam and alef would keep FriBidi
// from forming their ligature: so the marks are taken out, the letters are
// shaped and reordered alone, and each mark is put back after its letter in
// visual order (the marks of a ligature's lam and alef after the ligature).
char* ShapeLineWithMarks(Scratch& scratch, const FriBidiChar* line, std::size_t len, char* out) {
  std::vector<FriBidiChar> letters;
  std::vector<std::size_t> marksFrom;  // per letter: where its marks start in `marks`
  std::vector<FriBidiChar> marks;
  letters.reserve(len);
  for (std::size_t i = 0; i < len; ++i) {
    if (IsVowelMark(line[i]) && !letters.empty()) {
      marks.push_back(line[i]);
    } else {
      letters.push_back(line[i]);
      marksFrom.push_back(marks.size());
    }
  }
  marksFrom.push_back(marks.size());
  const auto n = static_cast<FriBidiStrIndex>(letters.size());
  std::vector<FriBidiStrIndex> map(letters.size());
  for (FriBidiStrIndex i = 0; i < n; ++i) map[static_cast<std::size_t>(i)] = i;
  ShapeLine(scratch, letters.data(), n, map.data());

  // FriBidi leaves the filler at the lam's place and the ligature at the
  // alef's: a filler's marks go with the letter after it.
  std::vector<std::size_t> visualOf(letters.size());
  for (std::size_t v = 0; v < letters.size(); ++v) visualOf[static_cast<std::size_t>(map[v])] = v;
  const auto isFiller = [&](std::size_t logical) {
    return letters[visualOf[logical]] == FRIBIDI_CHAR_FILL;
  };
  const auto emitMarks = [&](std::size_t logical) {
    for (std::size_t m = marksFrom[logical]; m < marksFrom[logical + 1]; ++m)
      out = EncodeOne(marks[m], out);
  };
  for (std::size_t v = 0; v < letters.size(); ++v) {
    const auto logical = static_cast<std::size_t>(map[v]);
    const FriBidiChar c = letters[v];
    if (c == FRIBIDI_CHAR_FILL && logical + 1 < letters.size()) continue;
    if (!IsLayoutControl(c)) out = EncodeOne(c, out);
    if (logical > 0 && isFiller(logical - 1)) emitMarks(logical - 1);
    emitMarks(logical);
  }
  return out;
}

bool HasVowelMark(const FriBidiChar* text, std::size_t len) {
  for (std::size_t i = 0; i < len; ++i)
    if (IsVowelMark(text[i])) return true;
  return false;
}

}  // namespace

std::string TextShaper::Fix(const std::string& str) { return Fix(str, false, true); }

std::string TextShaper::Fix(const std::string& str, bool keepVowelMarks, bool useIndicDigits) {
  if (str.empty()) return {};
  Scratch& scratch = ThreadScratch();
  std::size_t firstBad = std::string::npos;
  const std::size_t count = Decode(str, keepVowelMarks, useIndicDigits, scratch.text, firstBad);
  if (firstBad != std::string::npos) {
    engine::LogWarning("TextShaper: text is not valid UTF-8 (byte " + std::to_string(firstBad) +
                       " of " + std::to_string(str.size()) + "), bad bytes shown as U+FFFD");
  }
  FriBidiChar* const text = scratch.text.data();

  // Each code point takes at most four bytes; none is added on the way.
  if (scratch.utf8.size() < count * 4) scratch.utf8.resize(count * 4);
  char* const begin = scratch.utf8.data();
  char* out = begin;

  std::size_t lineStart = 0;
  while (lineStart <= count) {
    std::size_t lineEnd = lineStart;
    while (lineEnd < count && text[lineEnd] != U'\n') ++lineEnd;
    // A carriage return before the line feed belongs to the break, not to the
    // line: FriBidi would take it for a paragraph separator.
    std::size_t contentEnd = lineEnd;
    if (contentEnd > lineStart && text[contentEnd - 1] == U'\r') --contentEnd;

    if (keepVowelMarks && HasVowelMark(text + lineStart, contentEnd - lineStart)) {
      out = ShapeLineWithMarks(scratch, text + lineStart, contentEnd - lineStart, out);
    } else {
      ShapeLine(scratch, text + lineStart, static_cast<FriBidiStrIndex>(contentEnd - lineStart));
      for (std::size_t i = lineStart; i < contentEnd; ++i) {
        if (!IsLayoutControl(text[i])) out = EncodeOne(text[i], out);
      }
    }
    if (contentEnd < lineEnd) *out++ = '\r';
    if (lineEnd < count) *out++ = '\n';
    lineStart = lineEnd + 1;
  }
  return std::string(begin, out);
}

}  // namespace velmora
