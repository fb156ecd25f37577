/*
 * Draws text labels through SDL_ttf: it finds font files, breaks text into lines, renders runs of
 * text to textures and copies them to the renderer. Draw passes the label to Fit, which picks a
 * size, gets the fonts from FaceFor and the lines from Layout; DrawBlock then places each line and
 * takes its textures from LinePicture. Fonts, layouts and textures are cached, and EndFrame ages
 * the textures. Right-to-left text arrives in visual order: its words are put in reading order to
 * wrap, then turned back to be drawn.
 */
#include "engine/render/text_drawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

// `key` has the form FamilyKey produces; the rest are file names Open looks for in the font
// folders. A style without a file of its own holds an empty name, which FaceFor detects.
struct Family {
  const char* key;
  const char* regular;
  const char* bold;
  const char* italic;
  const char* boldItalic;
};

// clang-format off
constexpr Family kFamilies[] = {
    {"dejavusans",      "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"},
    {"arial",           "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"},
    {"notosans",        "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf", "NotoSans-BoldItalic.ttf"},
    {"notosansarabic",  "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", "", ""},
    {"notonaskharabic", "NotoNaskhArabic-Regular.ttf", "NotoNaskhArabic-Bold.ttf", "", ""},
};
// clang-format on
constexpr const char* kFallbackKey = "dejavusans";

// Font names already reported as missing: said once per run, whatever
// drawer meets them.
bool FirstComplaint(const std::string& key) {
  static std::set<std::string> said;
  return said.insert(key).second;
}

// Spelling variants meet in one key: "DejaVu Sans" and "dejavu-sans" both give "dejavusans".
std::string FamilyKey(std::string_view name) {
  std::string key;
  for (char c : name)
    if (c != ' ' && c != '-' && c != '_')
      key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key.empty() ? kFallbackKey : key;
}

const Family* FindFamily(const std::string& key) {
  for (const Family& f : kFamilies)
    if (key == f.key) return &f;
  return nullptr;
}

// Folders in search order: those from the environment variable come first, so they can override a
// system font of the same file name. Empty parts are skipped: "/a::/b" gives /a and /b.
std::vector<std::filesystem::path> FontFolders() {
  std::vector<std::filesystem::path> out;
  if (const char* env = std::getenv("VELMORA_FONT_DIRS")) {
    std::string_view list = env;
    while (!list.empty()) {
      const auto colon = list.find(':');
      if (colon != 0) out.emplace_back(std::string(list.substr(0, colon)));
      if (colon == std::string_view::npos) break;
      list.remove_prefix(colon + 1);
    }
  }
  for (const char* d :
       {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/noto",
        "/usr/share/fonts/opentype/noto", "/usr/share/fonts/truetype", "/usr/local/share/fonts"})
    out.emplace_back(d);
  return out;
}

// The code point at text[i] and its length in bytes (a malformed byte is one
// character of its own).
char32_t Decode(std::string_view text, size_t i, size_t& length) {
  const auto b = static_cast<unsigned char>(text[i]);
  // The lead byte tells the length. For 0xC3 0xA9, n is 2; the mask 0x7F >> 2 keeps 3 from the
  // lead byte, and (3 << 6) | 0x29 is 0xE9. A sequence cut off by the end of the text, or holding
  // a byte that is no continuation byte, falls back to n = 1, so callers that step by `length`
  // always advance.
  size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  if (i + n > text.size()) n = 1;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) n = 1;
  length = n;
  if (n == 1) return b;
  char32_t cp = b & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  return cp;
}

bool IsArabicScript(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
         (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF);
}

// Whether `word` reads left to right inside a right-to-left line: it has a
// Latin letter or a digit and no Arabic-script letter ("Lady", "2019").
bool ReadsLeftToRight(std::string_view word) {
  // One Arabic-script letter settles it at once. A word of punctuation alone, or an empty one, is
  // not left to right and so ends a run in SwapReadingOrder.
  bool strong = false;
  for (size_t i = 0; i < word.size();) {
    size_t n = 1;
    const char32_t c = Decode(word, i, n);
    if (IsArabicScript(c)) return false;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
        (c >= 0xC0 && c <= 0x24F))
      strong = true;
    i += n;
  }
  return strong;
}

// A right-to-left line's words from visual order to reading order, or back
// (the same step): reversed, but each run of left-to-right words keeps its
// order, so a name like "Lady Daredevil" stays whole and in order.
std::vector<std::string> SwapReadingOrder(const std::vector<std::string>& words) {
  std::vector<std::string> out;
  out.reserve(words.size());
  size_t i = words.size();
  // Walks from the last word to the first. With A and B Arabic, [A, Lady, Daredevil, B] gives [B,
  // Lady, Daredevil, A], and a second pass gives the first list again.
  while (i > 0) {
    if (!ReadsLeftToRight(words[i - 1])) {
      out.push_back(words[--i]);
      continue;
    }
    size_t start = i - 1;
    while (start > 0 && ReadsLeftToRight(words[start - 1])) --start;
    for (size_t k = start; k < i; ++k) out.push_back(words[k]);
    i = start;
  }
  return out;
}

int Width(TTF_Font* font, const std::string& text) {
  int w = 0;
  if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, nullptr);
  return w;
}

// Gives at least one part and keeps empty ones: "a" and "b" with two spaces between them split
// into "a", "" and "b", so Layout still adds both spaces.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    out.emplace_back(
        text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

}  // namespace

bool TextDrawer::IsRightToLeft(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    if (IsArabicScript(Decode(text, i, n))) return true;
    i += n;
  }
  return false;
}

TextDrawer::TextDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
  // TTF_Init runs only when the library is not up yet. On failure Draw, Lines, Height and
  // DrawCaption return early.
  ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ttfReady_)
    LogError(std::string("Text: the font library cannot start (") + TTF_GetError() +
             "); no text is drawn");
}

TextDrawer::~TextDrawer() {
  // The textures belong to renderer_, so it must still exist here, as must the font library for
  // TTF_CloseFont.
  for (auto& [key, p] : pictures_)
    if (p.texture) SDL_DestroyTexture(p.texture);
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

// Two caches: files_ maps a file name to the path found, empty when no folder has it, so the
// folders are searched once per name; fonts_ maps path, size and style to the open font. A null
// font is kept as well, which stops a retry and a log line on every frame.
TTF_Font* TextDrawer::Open(const std::string& file, int pixels, int syntheticStyle) {
  if (file.empty()) return nullptr;
  auto known = files_.find(file);
  if (known == files_.end()) {
    std::string path;
    for (const auto& folder : FontFolders()) {
      std::error_code ec;
      if (std::filesystem::is_regular_file(folder / file, ec)) {
        path = (folder / file).string();
        break;
      }
    }
    known = files_.emplace(file, path).first;
  }
  if (known->second.empty()) return nullptr;
  const std::string key =
      known->second + "@" + std::to_string(pixels) + "/" + std::to_string(syntheticStyle);
  auto open = fonts_.find(key);
  if (open != fonts_.end()) return open->second;
  TTF_Font* font = TTF_OpenFont(known->second.c_str(), pixels);
  if (font && syntheticStyle) TTF_SetFontStyle(font, syntheticStyle);
  if (!font) LogError("Text: cannot open " + known->second + " (" + TTF_GetError() + ")");
  fonts_[key] = font;
  return font;
}

TextDrawer::Face TextDrawer::FaceFor(const std::string& name, FontStyle style, int pixels) {
  const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
  const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
  auto open = [&](const Family& f) -> TTF_Font* {
    const char* file = bold && italic ? f.boldItalic
                       : bold         ? f.bold
                       : italic       ? f.italic
                                      : f.regular;
    if (*file) return Open(file, pixels, 0);
    // No file for the style: the nearest one, slanted or made heavier.
    if (bold && *f.bold) return Open(f.bold, pixels, italic ? TTF_STYLE_ITALIC : 0);
    return Open(f.regular, pixels, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
  };
  Face face;
  face.fallback = open(*FindFamily(kFallbackKey));
  const std::string key = FamilyKey(name);
  const Family* family = FindFamily(key);
  face.primary = family ? open(*family) : nullptr;
  if (!face.primary) {
    if (FirstComplaint(key)) {
      LogWarning("Text: no font \"" + name + "\" is installed; drawn with DejaVu Sans");
    }
    // Both pointers are then equal, which tells Layout that there is no second font to try.
    face.primary = face.fallback;
  }
  if (!face.fallback && FirstComplaint(kFallbackKey)) {
    LogError("Text: DejaVu Sans is not installed; characters other fonts lack are not drawn");
  }
  return face;
}

// Wraps greedily: a word joins the line if it fits and otherwise starts the next one. The result
// is cached, and the reference stays usable only until a later call clears the cache, so callers
// finish with one Block before asking for another.
const TextDrawer::Block& TextDrawer::Layout(const std::string& text, const Face& face, int maxWidth,
                                            float lineSpacing, bool rtl) {
  std::string key = text;
  key += '\x1f';
  // The font's address stands for file, size and style at once. Another font cannot take it over,
  // because fonts are closed only in the destructor.
  key += std::to_string(reinterpret_cast<std::uintptr_t>(face.primary)) + "/" +
         std::to_string(maxWidth) + "/" + std::to_string(lineSpacing) + (rtl ? "r" : "l");
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  if (layouts_.size() > 1024) layouts_.clear();

  // Runs of one font: characters the primary font lacks go to the fallback.
  auto runsOf = [&](std::string_view word) {
    std::vector<Run> runs;
    for (size_t i = 0; i < word.size();) {
      size_t n = 1;
      const char32_t cp = Decode(word, i, n);
      TTF_Font* font = face.primary;
      if (face.fallback && face.primary != face.fallback && cp > 0x20 &&
          !TTF_GlyphIsProvided32(face.primary, cp))
        font = face.fallback;
      if (runs.empty() || runs.back().font != font) runs.push_back({font, {}, 0});
      runs.back().text.append(word.substr(i, n));
      i += n;
    }
    for (Run& r : runs) r.width = Width(r.font, r.text);
    return runs;
  };
  // Adds runs to one end of a line and keeps line.width equal to the sum of its runs. Touching
  // runs of one font are joined, so a line in one font becomes a single texture.
  auto append = [](Line& line, std::vector<Run> runs, bool atFront) {
    for (const Run& r : runs) line.width += r.width;
    if (atFront) {
      // Merge the touching runs of one font.
      if (!line.runs.empty() && !runs.empty() && runs.back().font == line.runs.front().font) {
        runs.back().text += line.runs.front().text;
        runs.back().width += line.runs.front().width;
        line.runs.erase(line.runs.begin());
      }
      line.runs.insert(line.runs.begin(), runs.begin(), runs.end());
    } else {
      for (Run& r : runs) {
        if (!line.runs.empty() && line.runs.back().font == r.font) {
          line.runs.back().text += r.text;
          line.runs.back().width += r.width;
        } else {
          line.runs.push_back(std::move(r));
        }
      }
    }
  };

  Block block;
  const int spaceWidth = Width(face.primary, " ");
  for (const std::string& paragraph : Split(text, '\n')) {
    std::vector<std::string> words = Split(paragraph, ' ');
    // Wrapping has to fill the first line with the words read first, which visual order puts last.
    if (rtl) words = SwapReadingOrder(words);
    Line line;
    // Not the same as a line without runs: in " a" the first word is empty, yet it clears the
    // flag, so the space before "a" is kept.
    bool empty = true;
    std::vector<std::string> lineWords;  // right to left: the line's words in reading order
    auto endLine = [&] {
      if (rtl) {
        // The line is drawn left to right, its words in visual order again.
        line = Line{};
        bool first = true;
        for (const std::string& word : SwapReadingOrder(lineWords)) {
          if (!first) append(line, {{face.primary, " ", spaceWidth}}, false);
          append(line, runsOf(word), false);
          first = false;
        }
        lineWords.clear();
      }
      block.lines.push_back(std::move(line));
      line = Line{};
    };
    for (const std::string& word : words) {
      std::vector<Run> runs = runsOf(word);
      int w = 0;
      for (const Run& r : runs) w += r.width;
      // With maxWidth 100, a line at 60, a space of 5 and a word of 40 make 105, so the word moves
      // down. `empty` keeps a too wide first word from leaving a blank line above it.
      if (!empty && line.width + spaceWidth + w > maxWidth) {
        endLine();
        empty = true;
      }
      if (rtl) lineWords.push_back(word);
      if (!empty) append(line, {{face.primary, " ", spaceWidth}}, rtl);
      // A word wider than the line breaks between characters.
      if (w > maxWidth && maxWidth > 0 && !rtl) {
        // Tells Fit to try a smaller size. Right-to-left words are not cut; there the block's
        // width exceeds the limit instead, which Fit rejects too.
        block.brokenWord = true;
        for (size_t i = 0; i < word.size();) {
          size_t n = 1;
          Decode(word, i, n);
          std::vector<Run> piece = runsOf(std::string_view(word).substr(i, n));
          const int pw = piece.empty() ? 0 : piece.front().width;
          if (!empty && line.width + pw > maxWidth) {
            block.lines.push_back(std::move(line));
            line = Line{};
          }
          append(line, std::move(piece), false);
          empty = false;
          i += n;
        }
        continue;
      }
      append(line, std::move(runs), rtl);
      empty = false;
    }
    endLine();
  }
  block.lineHeight = static_cast<int>(std::lround(TTF_FontLineSkip(face.primary) * lineSpacing));
  block.ascent = TTF_FontAscent(face.primary);
  // There is at least one line, as Split gives at least one paragraph and each ends a line. Three
  // lines with lineHeight 20 and a font height of 24 give 2 * 20 + 24 = 64.
  block.height =
      static_cast<int>(block.lines.size() - 1) * block.lineHeight + TTF_FontHeight(face.primary);
  for (const Line& l : block.lines) block.width = std::max(block.width, l.width);
  return layouts_.emplace(std::move(key), std::move(block)).first->second;
}

// Text is rendered in white once and coloured by DrawBlock, so one texture serves every tint. A
// failed rendering is stored with a null texture, and is tried again only after EndFrame has
// dropped it.
TextDrawer::Picture* TextDrawer::LinePicture(TTF_Font* font, const std::string& text) {
  auto key = std::make_pair(font, text);
  auto it = pictures_.find(key);
  if (it == pictures_.end()) {
    Picture p;
    if (SDL_Surface* s =
            TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      p.texture = SDL_CreateTextureFromSurface(renderer_, s);
      p.w = s->w;
      p.h = s->h;
      SDL_FreeSurface(s);
      if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    }
    it = pictures_.emplace(std::move(key), p).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void TextDrawer::DrawBlock(const Block& block, const PixelRect& rect, TextAnchor anchor, bool rtl,
                           Color tint) {
  // Counts on TextAnchor running row by row, three columns each: value 5 gives column 2 and row 1,
  // the right of the middle row.
  const int column = static_cast<int>(anchor) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(anchor) / 3;     // 0 upper, 1 middle, 2 lower
  int horizontal = column;
  if (rtl && column == 0) horizontal = 2;  // right-to-left lines start on the right
  float y = rect.y;
  if (row == 1) y += (rect.h - block.height) / 2;
  if (row == 2) y += rect.h - block.height;
  // Adding 0.5 rounds to the nearest byte: a channel of 0.5 gives 127.5 + 0.5 = 128.
  const auto r = static_cast<Uint8>(std::clamp(tint.r, 0.0f, 1.0f) * 255 + 0.5f);
  const auto g = static_cast<Uint8>(std::clamp(tint.g, 0.0f, 1.0f) * 255 + 0.5f);
  const auto b = static_cast<Uint8>(std::clamp(tint.b, 0.0f, 1.0f) * 255 + 0.5f);
  const auto a = static_cast<Uint8>(std::clamp(tint.a, 0.0f, 1.0f) * 255 + 0.5f);
  for (const Line& line : block.lines) {
    float x = rect.x;
    if (horizontal == 1) x += (rect.w - line.width) / 2;
    if (horizontal == 2) x += rect.w - line.width;
    for (const Run& run : line.runs) {
      if (run.text.find_first_not_of(' ') != std::string::npos) {
        if (Picture* p = LinePicture(run.font, run.text); p && p->texture) {
          SDL_SetTextureColorMod(p->texture, r, g, b);
          SDL_SetTextureAlphaMod(p->texture, a);
          // Baselines line up across fonts.
          const SDL_FRect to{std::round(x), std::round(y + block.ascent - TTF_FontAscent(run.font)),
                             static_cast<float>(p->w), static_cast<float>(p->h)};
          SDL_RenderCopyF(renderer_, p->texture, nullptr, &to);
        }
      }
      x += run.width;
    }
    y += block.lineHeight;
  }
}

const TextDrawer::Block* TextDrawer::Fit(const Text& label, const PixelRect& rect,
                                         float pixelsPerUnit, bool rtl) {
  const int maxWidth = std::max(1, static_cast<int>(std::floor(rect.w)));
  auto pixelsOf = [&](int size) {
    return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
  };
  int size = std::max(1, label.fontSize);
  if (label.resizeTextForBestFit) {
    // The largest size between the minimum and the label's size that fits
    // without cutting a word ("Clothes" shrinks rather than ending in "s").
    int lo = std::clamp(label.resizeTextMinSize, 1, size), hi = size;
    // Binary search. mid rounds up so that lo = mid always moves: with lo 10 and hi 11, mid is 11,
    // and the range closes either way. When no tried size fits, lo stays at the minimum, which is
    // used untested.
    while (lo < hi) {
      const int mid = (lo + hi + 1) / 2;
      const Face f = FaceFor(label.font, label.fontStyle, pixelsOf(mid));
      if (!f.primary) return nullptr;
      const Block& b = Layout(label.text, f, maxWidth, label.lineSpacing, rtl);
      if (b.height <= rect.h && b.width <= rect.w && !b.brokenWord)
        lo = mid;
      else
        hi = mid - 1;
    }
    size = lo;
  }
  const Face face = FaceFor(label.font, label.fontStyle, pixelsOf(size));
  if (!face.primary) return nullptr;
  return &Layout(label.text, face, maxWidth, label.lineSpacing, rtl);
}

void TextDrawer::Draw(const Text& label, const PixelRect& rect, float pixelsPerUnit, Color tint) {
  if (!ttfReady_ || label.text.empty() || pixelsPerUnit <= 0) return;
  const bool rtl = IsRightToLeft(label.text);
  if (const Block* block = Fit(label, rect, pixelsPerUnit, rtl))
    DrawBlock(*block, rect, label.alignment, rtl, tint);
}

std::vector<std::string> TextDrawer::Lines(const Text& label, float pixelWidth,
                                           float pixelsPerUnit) {
  std::vector<std::string> out;
  if (!ttfReady_ || label.text.empty() || pixelsPerUnit <= 0) return out;
  // The huge height leaves only the width and cut words to limit a best-fit size.
  const PixelRect rect{0, 0, pixelWidth, 1e9f};
  const Block* block = Fit(label, rect, pixelsPerUnit, IsRightToLeft(label.text));
  if (!block) return out;
  for (const Line& line : block->lines) {
    std::string text;
    for (const Run& r : line.runs) text += r.text;
    out.push_back(std::move(text));
  }
  return out;
}

// Measures at fontSize pixels, one per unit, without the best-fit search, so a label that would
// shrink is still measured at full size.
float TextDrawer::Height(const Text& label, float width) {
  if (!ttfReady_ || label.text.empty()) return 0;
  const Face face = FaceFor(label.font, label.fontStyle, std::max(1, label.fontSize));
  if (!face.primary) return 0;
  const int maxWidth = std::max(1, static_cast<int>(std::floor(width)));
  return static_cast<float>(
      Layout(label.text, face, maxWidth, label.lineSpacing, IsRightToLeft(label.text)).height);
}

void TextDrawer::DrawCaption(std::string_view caption, const PixelRect& rect, float maxPixels,
                             Color tint) {
  if (!ttfReady_ || caption.empty() || rect.w < 8 || rect.h < 8) return;
  Text label;
  label.text = std::string(caption);
  label.font = "DejaVu Sans";
  // Starts at half the height or maxPixels, whichever is smaller: 50 high with a limit of 40 gives
  // 25. Best fit then shrinks it, down to 6 if needed.
  label.fontSize = std::max(1, static_cast<int>(std::min(maxPixels, rect.h * 0.5f)));
  label.resizeTextForBestFit = true;
  label.resizeTextMinSize = 6;
  label.alignment = TextAnchor::MiddleCenter;
  Draw(label, rect, 1, tint);
}

void TextDrawer::EndFrame() {
  ++frame_;
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    // A picture last drawn at frame 10 goes when frame_ reaches 71. Drawing it again in time
    // renews lastUsed; fonts and layouts are not aged here.
    if (frame_ - it->second.lastUsed > 60) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
