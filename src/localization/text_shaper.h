#pragma once

// Prepares Arabic-script text for a renderer that draws strictly left to right
// and does not join letters: letters become their contextual presentation forms
// and every line is put into visual order. Joining, shaping and reordering are
// done by GNU FriBidi; the vowel-mark and digit options are our own.

#include <string>

namespace velmora {

class TextShaper {
 public:
  // --- The fixer --------------------------------------------------------------

  // Same as Fix(str, false, true): vowel marks dropped, Arabic-Indic digits.
  static std::string Fix(const std::string& str);

  // Returns `str` (UTF-8) shaped and in visual order, line by line:
  // - Lines are split at "\n" ("\r\n" is kept as it was); they keep their order
  //   and each is reordered on its own.
  // - A line that holds a right-to-left letter (Arabic, Persian, Hebrew) or an
  //   explicit right-to-left embedding is a right-to-left paragraph: its
  //   letters take their isolated, initial, medial or final forms (lam-alef
  //   becomes one ligature), mirrored characters such as brackets are flipped,
  //   and the line is reversed, while Latin runs and numbers keep their own
  //   left-to-right order. A line without any is left in its order.
  // - With `keepVowelMarks` false the harakat (U+064B..U+0652 and the
  //   superscript alef U+0670) are dropped; kept, each follows its letter in
  //   the output, as a left-to-right renderer expects of combining marks.
  // - With `useIndicDigits` true the digits 0-9 become U+0660..U+0669.
  // - Characters that only steer shaping and reordering are dropped from the
  //   output, since the renderer would draw them as boxes: the U+FEFF filler
  //   left after each lam-alef ligature, ZWJ/ZWNJ and the directional marks,
  //   embeddings and isolates.
  // - Bytes that are not valid UTF-8 come out as U+FFFD, with one warning in
  //   the log for the text.
  static std::string Fix(const std::string& str, bool keepVowelMarks, bool useIndicDigits);
};

}  // namespace velmora
