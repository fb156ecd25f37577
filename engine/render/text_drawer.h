#pragma once
// TextDrawer: labels drawn with SDL2_ttf into one SDL renderer.
//
// Fonts: the label's font name picks a family ("DejaVu Sans", the game's
// regular "Arial", "Noto Sans", "Noto Sans Arabic", "Noto Naskh Arabic";
// spaces, case and dashes do not matter); a name with no family, or whose
// files are not installed, is drawn with DejaVu Sans (one log line per
// name and run). Characters the chosen font lacks (Noto Sans Arabic has no Latin
// letters, "?" or quotes) are drawn with DejaVu Sans, character by
// character. Bold and italic use the family's files, or a slanted / heavier
// regular face where it has none.
//
// Layout: paragraphs split at "\n" are wrapped at spaces to the rectangle's
// width (a word wider than the rectangle breaks between characters); line
// height is the font's line skip times lineSpacing; alignment places the
// block and each line. Best fit shrinks the size (down to the label's
// minimum) until the block fits the rectangle. Right-to-left paragraphs
// (any Arabic-script character) arrive in visual order: when they wrap, the
// first line in reading order (the string's right end) goes on top, a run
// of left-to-right words inside ("Lady Daredevil") keeps its order when it
// is split, and a left-aligned label lines up on the right, where its lines
// start.
//
// Fonts are searched in $VELMORA_FONT_DIRS (":"-separated), then in the
// system's font folders.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;  // output pixels, top-left origin
};

class TextDrawer {
 public:
  explicit TextDrawer(SDL_Renderer* renderer);
  ~TextDrawer();
  TextDrawer(const TextDrawer&) = delete;
  TextDrawer& operator=(const TextDrawer&) = delete;

  // `label` inside `rect`, its size in canvas units times `pixelsPerUnit`.
  void Draw(const Text& label, const PixelRect& rect, float pixelsPerUnit, Color tint);
  // One centred line of DejaVu Sans at most `maxPixels` high, shrunk to fit.
  void DrawCaption(std::string_view caption, const PixelRect& rect, float maxPixels, Color tint);
  // The lines `label` is drawn in at `pixelsPerUnit` in a rectangle
  // `pixelWidth` wide, top to bottom, each in visual order.
  std::vector<std::string> Lines(const Text& label, float pixelWidth, float pixelsPerUnit);
  // How tall `label` is laid out at its own font size (no best fit) in a
  // rectangle `width` canvas units wide, in canvas units; 0 without fonts.
  float Height(const Text& label, float width);
  // Drops line pictures not drawn for a while.
  void EndFrame();

  // Whether `text` holds right-to-left script (Arabic, Persian).
  static bool IsRightToLeft(std::string_view text);

 private:
  struct Run {
    TTF_Font* font = nullptr;
    std::string text;
    int width = 0;
  };
  struct Line {
    std::vector<Run> runs;
    int width = 0;
  };
  struct Block {
    std::vector<Line> lines;
    int lineHeight = 0;
    int height = 0;
    int width = 0;
    int ascent = 0;
    bool brokenWord = false;  // a word wider than the line was cut between characters
  };
  struct Face {
    TTF_Font* primary = nullptr;
    TTF_Font* fallback = nullptr;
  };
  struct Picture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    long long lastUsed = 0;
  };

  Face FaceFor(const std::string& family, FontStyle style, int pixels);
  TTF_Font* Open(const std::string& file, int pixels, int syntheticStyle);
  const Block& Layout(const std::string& text, const Face& face, int maxWidth, float lineSpacing,
                      bool rtl);
  void DrawBlock(const Block& block, const PixelRect& rect, TextAnchor anchor, bool rtl,
                 Color tint);
  Picture* LinePicture(TTF_Font* font, const std::string& text);
  // The block `label` is drawn as (best fit applied); null without fonts.
  const Block* Fit(const Text& label, const PixelRect& rect, float pixelsPerUnit, bool rtl);

  SDL_Renderer* renderer_;
  std::map<std::string, TTF_Font*> fonts_;
  std::map<std::string, std::string> files_;  // file name -> path ("" when missing)
  std::map<std::string, Block> layouts_;
  std::map<std::pair<TTF_Font*, std::string>, Picture> pictures_;
  long long frame_ = 0;
  bool ttfReady_ = false;
};

}  // namespace engine
