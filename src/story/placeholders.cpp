/*
 * Replaces text by one of two routes: a longer replacement is built in a new string, while an
 * equal or shorter one is compacted inside the existing buffer.
 */
#include "src/story/placeholders.h"

#include <cstring>

namespace velmora {

bool ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return false;
  std::size_t pos = text.find(from);
  if (pos == std::string::npos) return false;
  if (to.size() > from.size()) {
    std::string out;
    std::size_t read = 0;
    for (; pos != std::string::npos; pos = text.find(from, read)) {
      out.append(text, read, pos - read).append(to);
      read = pos + from.size();
    }
    out.append(text, read, std::string::npos);
    text = std::move(out);
    return true;
  }
  // Shrinking or same size: compact in place.
  char* data = text.data();
  // Since `to` is no longer than `from`, write never passes read, so the text still to be searched
  // stays intact. With "a****b****" and "Jo", the second round starts at write 3 and read 5, and
  // the result "aJobJo" has length 6.
  std::size_t write = pos;
  std::size_t read = pos;
  for (; pos != std::string::npos; pos = text.find(from, read)) {
    // The two ranges may overlap, which memcpy does not allow.
    std::memmove(data + write, data + read, pos - read);
    write += pos - read;
    std::memcpy(data + write, to.data(), to.size());
    write += to.size();
    read = pos + from.size();
  }
  std::memmove(data + write, data + read, text.size() - read);
  text.resize(write + text.size() - read);
  return true;
}

std::string FillNames(std::string text, const StoryNames& names) {
  ReplaceAll(text, kHeroinePlaceholder, names.heroine);
  if (names.dog) ReplaceAll(text, kDogPlaceholder, *names.dog);
  if (names.baby) ReplaceAll(text, kBabyPlaceholder, *names.baby);
  return text;
}

}  // namespace velmora
