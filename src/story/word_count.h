#pragma once
// Word count of a story line, as the scene reader logs it ("+ Num of words = ").

#include <string_view>

namespace velmora {

// The pieces between spaces once, in this order: " a " and then " the "
// become one space (left to right, matches do not overlap); " -", "... ",
// " ...", " ****", "**** ", "##" and "#" are removed; double spaces become
// one; the cast names " Theo", " Felix" and " Ines" are removed, each first
// with "'s". An empty line counts 1.
int CountStoryWords(std::string_view text);

}  // namespace velmora
