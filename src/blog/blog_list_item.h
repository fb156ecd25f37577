#pragma once
// BlogListItem: one post's entry in the blog list, a component of an entry
// built from the blog's entry template. It shows the post's picture, title,
// excerpt, date and counts; tapping it (OpenThis) opens the post's full
// view. The whole text and the comments stay here for the full view.
//
// When the entry is first shown with a notification count above 0, its
// badge (notifHolder) shows the count; otherwise the badge stays hidden.
//
// Messages by method name: "OpenThis".

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "src/blog/blog_data.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace velmora {

class BlogListItem : public engine::Component {
 public:
  void AddComm(Comment com) { comms.push_back(std::move(com)); }
  // BlogManager::BlogClicked(this) on the screen's blog manager.
  void OpenThis();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields (the entry template's parts) ---------------------------------
  engine::Ref<engine::Text> title, content, notifCount, likeCount, commCount, dateCreated;
  engine::Ref<engine::Image> blogPreview;
  engine::Ref<engine::GameObject> notifHolder;

  // ---- The post --------------------------------------------------------------------
  std::int32_t num = 0;    // the post's id
  std::int32_t notif = 0;  // notifications shown on the badge
  std::int32_t likes = 0;  // the like count shown (the full view shows comments only above 0)
  std::string titleText;   // as read, before shaping (the pop-up and the full view show it)
  std::string wholeText;   // as read, before shaping
  std::vector<Comment> comms;

 protected:
  void Start() override;
};

}  // namespace velmora
