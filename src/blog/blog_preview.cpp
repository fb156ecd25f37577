/*
 * Fills the full view of one blog post and stacks its parts in a scrolled column. Refresh() copies
 * the texts, picture and comments of the opened list item into the widgets, then Layout() measures
 * and places them from top to bottom. Text heights are estimated from character counts, and the
 * same estimate is available to other screens as EstimatedTextHeight(). Layout() has to come last,
 * because it measures the texts that Refresh() has just set.
 */
#include "src/blog/blog_preview.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/blog/blog_list_item.h"
#include "src/localization/story_text.h"

namespace velmora {
namespace {

// DejaVu Sans and Noto Sans Arabic average a little over half the font size
// a character; Noto Sans Arabic's lines stand almost twice as far apart.
constexpr float kCharacterWidth = 0.56f;
// Line heights are multiples of the font size.
constexpr float kLineHeight = 1.2f;
constexpr float kArabicLineHeight = 2.2f;
constexpr float kGap = 28;  // between the view's parts

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// Puts `part` (pivot at its centre) `height` tall at the column's `y` (growing down).
void Place(engine::GameObject* part, float height, float& y) {
  // A hidden or absent part leaves `y` untouched, so the next part closes the gap.
  if (!part || !part->activeSelf()) return;
  engine::Transform& t = part->transform();
  t.size.y = height;
  // `y` grows downwards while positions grow upwards, hence the minus. With y at 28 and a height
  // of 100 the centre lands at -78, and the next part starts at 28 + 100 + 28 = 156.
  t.SetAnchoredPosition({t.localPosition.x, -y - height / 2});
  y += height + kGap;
}

// Whether `text` holds a letter of the Arabic script (plain or in its
// presentation forms), which the Arabic font draws.
bool HasArabicScript(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    // Plain char may be signed, in which case bytes from 0x80 up would be negative and the
    // comparisons below would never match.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xD8 && lead <= 0xDB) return true;  // U+0600..U+06FF
    if (lead == 0xEF && i + 2 < text.size()) {      // U+FB50..U+FDFF, U+FE70..U+FEFF
      // Joins the payload bits of a three-byte UTF-8 sequence: EF BA 8D gives 0xF000 + 0xE80 +
      // 0x0D = U+FE8D, which lies in the second range.
      const unsigned cp = ((lead & 0x0Fu) << 12) |
                          ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                          (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
      if ((cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF)) return true;
    }
  }
  return false;
}

float TextHeight(const engine::Text* label) {
  if (!label) return 0;
  // Measures against the label's present width, so that width must be final before Layout() runs.
  return EstimatedTextHeight(label->text, label->fontSize, label->gameObject()->transform().size.x);
}

}  // namespace

float EstimatedTextHeight(const std::string& text, int fontSize, float width) {
  // Characters that fit on one line, at least one so that a very narrow label cannot bring the
  // value down to zero. At font size 50 and width 560 it is 560 / 28 = 20; 45 characters then need
  // 3 lines, or 3 * 1.2 * 50 = 180 units.
  const float perLine = std::max(1.0f, width / (kCharacterWidth * static_cast<float>(fontSize)));
  int lines = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    const std::string_view paragraph =
        std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
    // Counts characters, not bytes, since letters outside ASCII take several bytes in UTF-8 and
    // would make the text look too long.
    const float characters = static_cast<float>(engine::Utf8Length(paragraph));
    // An empty paragraph still takes a line, so blank lines and a trailing line break add height.
    lines += std::max(1, static_cast<int>(std::ceil(characters / perLine)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // A single Arabic letter anywhere gives the whole text the taller spacing.
  return static_cast<float>(lines) * (HasArabicScript(text) ? kArabicLineHeight : kLineHeight) *
         static_cast<float>(fontSize);
}

void BlogPreview::OnEnable() { Refresh(); }

void BlogPreview::Refresh() {
  // With nothing opened the view keeps what it last showed.
  const BlogListItem* post = opened.get();
  if (!post) return;
  if (scrollView) scrollView->SetVerticalNormalizedPosition(1);
  SetText(title, StoryText::ShapeForLanguage(post->titleText));
  SetText(likes, std::to_string(post->likes));
  if (blogCover && post->blogPreview) blogCover->sprite = post->blogPreview->sprite;
  SetText(content, StoryText::ShapeForLanguage(post->wholeText));

  if (commContent) {
    for (int i = 0; i < commContent->childCount(); ++i) {
      engine::GameObject* child = commContent->GetChild(i);
      // Only tagged children go; anything else placed in the container stays. Layout() passes over
      // views with a destroy request, so the old comments take up no room beside the new ones.
      if (child->tag() == kCommentTag) engine::GameObject::Destroy(child);
    }
  }
  const bool comments = post->likes > 0 && !post->comms.empty() && commTemplate && commContent;
  if (commHeader) commHeader->SetActive(comments);
  if (comments) {
    for (const Comment& c : post->comms) {
      engine::GameObject* view = commTemplate(commContent.get());
      auto* control = view ? view->GetComponent<CommentControl>() : nullptr;
      if (!control) continue;
      // The tag is what lets Layout() stack this view and the next Refresh() remove it.
      view->SetTag(kCommentTag);
      SetText(control->author, StoryText::ShapeForLanguage(c.commenter));
      SetText(control->content, StoryText::ShapeForLanguage(c.commentContent));
    }
  }
  Layout();
}

void BlogPreview::Layout() {
  float y = kGap;
  Place(title ? title->gameObject() : nullptr, TextHeight(title.get()), y);
  if (blogCover) Place(blogCover->gameObject(), blogCover->transform().size.y, y);
  // Moves the label's parent, so whatever shares that row moves along; the height comes from the
  // label itself.
  if (likes) Place(likes->gameObject()->parent(), likes->transform().size.y, y);
  Place(content ? content->gameObject() : nullptr, TextHeight(content.get()), y);
  if (commHeader) Place(commHeader.get(), commHeader->transform().size.y, y);
  if (commContent && commContent->activeSelf()) {
    // The comment views below each other inside their container: the
    // author on top (none when the comment names nobody), then the text.
    constexpr float kPad = 16;
    float inner = 0;
    for (int i = 0; i < commContent->childCount(); ++i) {
      engine::GameObject* view = commContent->GetChild(i);
      if (view->IsDestroyRequested() || view->tag() != kCommentTag) continue;
      auto* control = view->GetComponent<CommentControl>();
      engine::Text* author = control ? control->author.get() : nullptr;
      engine::Text* text = control ? control->content.get() : nullptr;
      // A comment without an author has its author label hidden and counted as zero height, so the
      // text moves up into its place.
      const bool named = author && !author->text.empty();
      if (author) author->gameObject()->SetActive(named);
      const float authorHeight = named ? author->transform().size.y : 0;
      const float textHeight = TextHeight(text);
      // With an author of 40 and a text of 60 the view is 16 + 40 + 60 + 16 = 132 tall. Measured
      // from its centre, the author sits at 66 - 16 - 20 = 30 and the text at -66 + 16 + 30 = -20,
      // so the two touch without overlapping.
      const float height = kPad + authorHeight + textHeight + kPad;
      view->transform().size.y = height;
      view->transform().SetAnchoredPosition({0, -inner - height / 2});
      if (named)
        author->transform().SetAnchoredPosition(
            {author->transform().localPosition.x, height / 2 - kPad - authorHeight / 2});
      if (text) {
        text->transform().size.y = textHeight;
        text->transform().SetAnchoredPosition(
            {text->transform().localPosition.x, -height / 2 + kPad + textHeight / 2});
      }
      inner += height + kPad;
    }
    commContent->transform().size.y = inner;
    // Unlike in Place(), no half height is taken off: the views inside are offset downwards from
    // the container's own position.
    commContent->transform().SetAnchoredPosition({commContent->transform().localPosition.x, -y});
    // No gap is added here, since `inner` already ends with the padding after the last comment.
    y += inner;
  }
  if (scrollView && scrollView->content) {
    // The scroll position depends on the content's height, so the size is set before the scroll
    // view is told to update.
    scrollView->content->transform().size.y = y + kGap;
    scrollView->UpdateContentPosition();
  }
}

}  // namespace velmora
