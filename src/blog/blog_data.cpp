/*
 * Turns a post's stored strings into the id, excerpt and date the blog screen uses.
 */
#include "src/blog/blog_data.h"

#include "engine/core/numbers.h"
#include "engine/ui/text.h"

namespace velmora {

int BlogData::Id() const { return engine::ParseInteger(num).value_or(-1); }

std::string Excerpt(const std::string& content) {
  if (engine::Utf8Length(content) <= kExcerptCharacters) return content;
  return std::string(engine::Utf8Prefix(content, kExcerptCharacters)) + "...";
}

// Without a space, find gives npos and substr returns everything.
std::string ShownDate(const std::string& date) { return date.substr(0, date.find(' ')); }

}  // namespace velmora
