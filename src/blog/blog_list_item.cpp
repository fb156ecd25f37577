/*
 * Sets an entry's badge when it starts and passes a tap on to the blog manager, which opens the
 * post.
 */
#include "src/blog/blog_list_item.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "src/blog/blog_manager.h"

namespace velmora {

void BlogListItem::Start() {
  // Reads notif just here, so the manager must have filled it in before Start runs.
  if (!notifHolder) return;
  notifHolder->SetActive(notif > 0);
  if (notif > 0 && notifCount) notifCount->text = std::to_string(notif);
}

void BlogListItem::OpenThis() {
  if (BlogManager* manager = BlogManager::instance())
    manager->BlogClicked(this);
  else
    engine::LogWarning("BlogListItem: there is no blog manager on this screen");
}

bool BlogListItem::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  static constexpr engine::Method<BlogListItem> kMethods[] = {
      {"OpenThis", [](BlogListItem& self, const engine::MessageArg&) { self.OpenThis(); }},
  };
  // The base class gets the names the table does not hold.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
