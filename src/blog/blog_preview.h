#pragma once
// BlogPreview: the full view of one post. Each time it is shown with a post
// (`opened`) it scrolls to the top, shows the post's title, likes, picture
// and whole text, removes the comment views it made before (the children
// of commContent tagged "Comment") and, when the post has any likes, makes
// one view per comment from the comment template. A post nobody has liked
// yet has no comments to show.
//
// CommentControl: one comment's view (author and text).

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace velmora {

class BlogListItem;

class CommentControl : public engine::Component {
 public:
  engine::Ref<engine::Text> author;
  engine::Ref<engine::Text> content;
};

class BlogPreview : public engine::Component {
 public:
  static constexpr const char* kCommentTag = "Comment";

  // Shows `opened` (what becoming active does).
  void Refresh();

  // ---- Editor fields -----------------------------------------------------------------
  engine::Ref<engine::Text> title, content, likes;
  engine::Ref<engine::Image> blogCover;
  // The comment template: builds one view (with its CommentControl) under the container.
  std::function<engine::GameObject*(engine::GameObject* parent)> commTemplate;
  engine::Ref<engine::GameObject> commContent;
  engine::Ref<engine::GameObject> commHeader;  // "Top Comments", shown with the comments
  engine::Ref<engine::ScrollRect> scrollView;
  engine::Ref<BlogListItem> opened;

 protected:
  void OnEnable() override;

 private:
  // Stacks the view's parts below each other and sizes the scrolled column.
  void Layout();
};

// The height a label of `fontSize` needs for `text` in `width` units, from
// the average width of a character: the screens stack texts by it.
float EstimatedTextHeight(const std::string& text, int fontSize, float width);

}  // namespace velmora
