#pragma once
// Text: a UTF-8 label drawn with a named font. The text is stored as given
// (already shaped for right-to-left scripts by the game); front ends wrap
// it to the element's width.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string t) : text(std::move(t)) {}

  // ---- Editor fields -----------------------------------------------------------
  std::string text;  // UTF-8
  std::string font = "DejaVu Sans";
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool supportRichText = true;
  // Shrinks the font down to resizeTextMinSize when the text does not fit.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;

  // ---- Content -----------------------------------------------------------------
  // Characters (code points) in the text.
  std::size_t characterCount() const;
};

// ---- UTF-8 helpers ----------------------------------------------------------
// Code points in `text`; a malformed byte counts as one character.
std::size_t Utf8Length(std::string_view text);
// The first `characters` code points of `text` (all of it when shorter),
// never cutting a character in half.
std::string_view Utf8Prefix(std::string_view text, std::size_t characters);

}  // namespace engine
