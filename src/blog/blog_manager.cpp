/*
 * Runs the blog screen from its start to the moment it is left. Start reads the posts into posts_,
 * makes one entry for each, lays out the unlocked ones and then presents a newly unlocked post. A
 * tap on an entry, or the pop-up's button after a short delay, leads to BlogClicked, which hands
 * the entry to the preview. GlobalVariables::newBlogId links the story to the pop-up: it stays set
 * until SetOpened takes it or no entry matches it.
 */
#include "src/blog/blog_manager.h"

#include <algorithm>
#include <filesystem>

#include "engine/anim/animator.h"
#include "engine/anim/open_close.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/app/menu_manager.h"
#include "src/blog/blog_list_item.h"
#include "src/blog/blog_parser.h"
#include "src/blog/blog_preview.h"
#include "src/localization/story_text.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"

namespace velmora {
namespace {

engine::Ref<BlogManager>& Instance() {
  static engine::Ref<BlogManager> current;
  return current;
}

engine::SpritePtr PostPicture(const std::string& imageLoc) {
  return engine::LoadSprite(engine::Runtime::Current().resources(), imageLoc);
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

// ---- NewPostPopUp ----------------------------------------------------------------------------

void NewPostPopUp::OnEnable() {
  if (!blogPreview || imageLoc.empty()) return;
  // When the picture does not load, the image keeps the sprite it already has.
  if (engine::SpritePtr picture = PostPicture(imageLoc)) blogPreview->sprite = std::move(picture);
}

// ---- BlogManager -----------------------------------------------------------------------------

BlogManager* BlogManager::instance() {
  BlogManager* current = Instance().get();
  // A manager already marked for destruction counts as none, so a new one can take its place in
  // Awake.
  return current && !current->IsDestroyRequested() ? current : nullptr;
}

void BlogManager::ResetForTests() { Instance() = nullptr; }

void BlogManager::Awake() {
  if (BlogManager* other = instance(); other && other != this) {
    engine::LogWarning("BlogManager: a second blog manager goes");
    engine::GameObject::Destroy(gameObject());
    return;
  }
  Instance() = this;
}

void BlogManager::Start() {
  // A second manager stops here: it reads no posts, and shown_ stays false, so its OnDisable
  // stores nothing either.
  if (instance() != this) return;
  if (transitionCover) MenuManager::PlayOpenSingleAnimaton(transitionCover.get());
  std::error_code ec;
  // With the error code, a failed lookup gives false instead of throwing.
  if (!std::filesystem::exists(GeneralGlobalVariables::GetDataPath() / "BlogState.xml", ec)) {
    engine::Log("Generisem BlogState");
    BlogParser::GenerateState();
  }
  posts_ = BlogParser::ReadXMLBlog();
  // The order matters: counts are raised in the state before ReadState copies it into posts_, and
  // AddBlog then copies posts_ into the entries. Listing earlier would show old numbers.
  BlogParser::UpdateBlog(static_cast<int>(posts_.size()));
  BlogParser::ReadState(posts_);
  for (const BlogData& post : posts_) AddBlog(post, post.num);
  RefreshBlog();
  shown_ = true;
  ShowNewPost();
}

void BlogManager::OnDisable() {
  if (!shown_) return;
  engine::Preferences& prefs = runtime().prefs();
  // A negative chapter is stored as 0.
  prefs.SetInt("LastBlogEntry", std::max(0, BlogParser::BlogChapter()));
  prefs.Save();
}

BlogListItem* BlogManager::AddBlog(const BlogData& bd, const std::string& ind) {
  if (!blogTemplate || !blogList) {
    engine::LogError("BlogManager: no entry template or list; post " + bd.num + " is not listed");
    return nullptr;
  }
  engine::GameObject* entry = blogTemplate(blogList.get());
  BlogListItem* item = entry ? entry->GetComponent<BlogListItem>() : nullptr;
  if (!item) {
    engine::LogError("BlogManager: the entry template made no blog entry");
    return nullptr;
  }
  entry->SetName(ind);
  if (item->blogPreview)
    if (engine::SpritePtr picture = PostPicture(bd.imageLoc)) item->blogPreview->sprite = picture;
  // Title and whole text are kept unshaped, because ShowNewPost shapes them itself and cuts its
  // own excerpt; shaping comes last, after the cut.
  item->titleText = bd.title;
  SetText(item->title, StoryText::ShapeForLanguage(bd.title));
  SetText(item->content, StoryText::ShapeForLanguage(Excerpt(bd.content)));
  SetText(item->likeCount, std::to_string(bd.likeCount));
  SetText(item->commCount, std::to_string(bd.commCount));
  SetText(item->dateCreated, ShownDate(bd.dateCreated));
  item->num = bd.Id();
  item->likes = bd.likeCount;
  item->notif = bd.notifCount;
  item->wholeText = bd.content;
  for (const Comment& c : bd.comments) item->AddComm(c);
  blogs.emplace_back(item);
  return item;
}

void BlogManager::RefreshBlog() {
  engine::Preferences& prefs = runtime().prefs();
  float y = 0;
  // Newest on top: the entries in reverse reading order.
  for (auto it = blogs.rbegin(); it != blogs.rend(); ++it) {
    BlogListItem* item = it->get();
    // Entries that are gone or locked take no space, so the column has no gaps.
    if (!item) continue;
    const bool unlocked = prefs.HasKey("Blog_" + std::to_string(item->num));
    item->gameObject()->SetActive(unlocked);
    if (!unlocked) continue;
    engine::Transform& t = item->transform();
    // y is the height used so far, counted downwards. With two entries 100 high and a spacing of
    // 24, the first lands at -50 and the second at -174.
    t.SetAnchoredPosition({t.size.x / 2, -y - t.size.y / 2});
    y += t.size.y + entrySpacing;
  }
  // Takes off the spacing after the last entry: 248 - 24 = 224 in the example above. With nothing
  // shown, y - entrySpacing is negative and the height becomes 0.
  if (blogList) blogList->transform().size.y = std::max(0.0f, y - entrySpacing);
}

BlogListItem* BlogManager::EntryOf(int id) const {
  // Locked entries are found too, since only the id is compared; the first match wins.
  for (const auto& item : blogs)
    if (item && item->num == id) return item.get();
  return nullptr;
}

void BlogManager::ShowNewPost() {
  const int id = GlobalVariables::newBlogId;
  if (id <= 0) return;
  BlogListItem* item = EntryOf(id);
  if (!item) {
    engine::LogWarning("BlogManager: the story unlocked post " + std::to_string(id) +
                       ", which no post file holds; no pop-up");
    // Cleared so that the next visit does not look for the same post again.
    GlobalVariables::newBlogId = 0;
    return;
  }
  SetText(nbd.title, StoryText::ShapeForLanguage(item->titleText));
  SetText(nbd.content, StoryText::ShapeForLanguage(Excerpt(item->wholeText)));
  if (newPostPopUp) {
    // The picture's path must be set before the pop-up opens, because NewPostPopUp reads it in
    // OnEnable.
    if (auto* popUp = newPostPopUp->GetComponent<NewPostPopUp>())
      for (const BlogData& post : posts_)
        if (post.Id() == id) popUp->imageLoc = post.imageLoc;
    MenuManager::PlayOpenSingleAnimatonReal(newPostPopUp->GetComponent<engine::Animator>());
  }
}

void BlogManager::BlogClicked(BlogListItem* bli) {
  if (!bli || !preview) return;
  preview->opened = bli;
  // Read before the opening call, which may activate the view; read afterwards, it could no longer
  // tell a fresh opening from a view that was already showing.
  const bool showing = preview->gameObject()->activeInHierarchy();
  // Becoming active shows the post; a view that is showing already is refreshed.
  MenuManager::PlayOpenSingleAnimatonReal(preview->gameObject()->GetComponent<engine::Animator>());
  if (showing) preview->Refresh();
}

void BlogManager::SetOpened() {
  const int id = GlobalVariables::newBlogId;
  if (id <= 0) return;  // a second tap: the post is opening already
  BlogListItem* item = EntryOf(id);
  // Cleared before anything else happens, which is what makes the check above stop a second tap.
  GlobalVariables::newBlogId = 0;
  if (newPostPopUp)
    MenuManager::PlayStopSingleAnimaton(newPostPopUp->GetComponent<engine::Animator>());
  // Without an entry the pop-up still closes, but nothing is opened or added to the state.
  if (!item) return;
  if (preview) preview->opened = item;
  BlogParser::UpdateBlog(static_cast<int>(posts_.size()));
  for (const BlogData& post : posts_)
    if (post.Id() == id) BlogParser::AddNewState(post);
  Invoke("OpenPreview", 0.5);
}

void BlogManager::OpenPreview() {
  // Opens whatever entry the preview holds once the delay is over, so a tap on another entry in
  // the meantime decides which post is shown. An entry that has gone by then opens nothing.
  if (preview && preview->opened) BlogClicked(preview->opened.get());
}

bool BlogManager::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  static constexpr engine::Method<BlogManager> kMethods[] = {
      {"SetOpened", [](BlogManager& self, const engine::MessageArg&) { self.SetOpened(); }},
      {"OpenPreview", [](BlogManager& self, const engine::MessageArg&) { self.OpenPreview(); }},
      {"RefreshBlog", [](BlogManager& self, const engine::MessageArg&) { self.RefreshBlog(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
