#pragma once
// BlogManager: the blog screen ("BlogScene"). Each time the screen starts
// it opens the screen's cover, reads the posts (Parser::ReadXMLBlog),
// raises the likes and comments once per chapter reached (UpdateBlog),
// applies the blog state file, and lists every post whose key "Blog_" + id
// exists, newest first. When the story has just unlocked a post
// (GlobalVariables::newBlogId above 0) the new-post pop-up presents it;
// its button (SetOpened) gives the post its state entry and opens it.
// Leaving the screen stores the chapter reached under "LastBlogEntry", so
// the counts change again only in a later chapter.
//
// One manager at a time: `instance`; a second one destroys its object.
//
// Messages by method name: "SetOpened", "OpenPreview", "RefreshBlog".

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "src/blog/blog_data.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace velmora {

class BlogListItem;
class BlogPreview;

// The new-post pop-up's texts.
struct NewBlogDisplay {
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> content;
};

// The new-post pop-up: shows the new post's picture when it is shown.
class NewPostPopUp : public engine::Component {
 public:
  engine::Ref<engine::Image> blogPreview;
  // The picture shown next (the post's imageLoc).
  std::string imageLoc;

 protected:
  void OnEnable() override;
};

class BlogManager : public engine::Component {
 public:
  static BlogManager* instance();

  // ---- Entries ------------------------------------------------------------------------
  // An entry for `bd` from the template, named `ind`, appended to `blogs`.
  BlogListItem* AddBlog(const BlogData& bd, const std::string& ind);
  // Shows exactly the entries whose key "Blog_" + id exists, and lays the
  // shown ones out in a column, the newest on top.
  void RefreshBlog();
  // The entry of post `id`, or null.
  BlogListItem* EntryOf(int id) const;

  // ---- The full view and the pop-up --------------------------------------------------
  // Makes `bli` the preview's post and opens the preview.
  void BlogClicked(BlogListItem* bli);
  // The pop-up's button: the new post becomes the preview's, gets its state
  // entry, and opens 0.5 s later.
  void SetOpened();
  void OpenPreview();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields ---------------------------------------------------------------------
  std::vector<engine::Ref<BlogListItem>> blogs;
  engine::Ref<engine::GameObject> blogList;  // the list's content column
  // The entry template: builds one entry (with its BlogListItem) under the list.
  std::function<engine::GameObject*(engine::GameObject* parent)> blogTemplate;
  NewBlogDisplay nbd;
  engine::Ref<engine::GameObject> newPostPopUp;
  engine::Ref<engine::Animator> transitionCover;
  engine::Ref<BlogPreview> preview;
  float entrySpacing = 24;  // between two entries of the list

  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void ShowNewPost();

  std::vector<BlogData> posts_;
  bool shown_ = false;  // Start ran: the counts were raised on this visit
};

}  // namespace velmora
