#pragma once
// TextMeasure: how tall a label's text is when the renderer lays it out, as
// a service of the runtime, for parts of a screen that grow with their text
// (a chat bubble). A front end installs one (engine/render's font-based
// measure); without one, callers estimate from the number of characters.

namespace engine {

class Text;

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;

  // The height, in canvas units, of `label`'s text at its own font size (no
  // best fit), wrapped to a rectangle `width` canvas units wide. 0 when the
  // text cannot be laid out (no fonts).
  virtual float Height(const Text& label, float width) = 0;
};

}  // namespace engine
