#pragma once
// ScrollManager: the chapter row of the main menu, on the row's content
// beside its Scroll. OpenScroll("Chapter") fills it from the story book:
// a FreeToUnlock chapter is unlocked on the spot, every chapter but the
// End card gets a card (a Promotion card is hidden), and the preview shows
// the chapter to read next. The main menu opens it when it starts; the
// navigation opens it again when the chapter list is refreshed.
//
// Chapter pictures: the card's thumbnail "chapter_" + name and the
// preview's "chapter_preview_" + name come from one process-wide table,
// filled from the screens' pictures and, for a name the screens do not
// carry, from the content's pictures (Velmora/UI); a name neither has is
// drawn as a placeholder.

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/media/sprite.h"

namespace velmora {

class Scroll;

class ScrollManager : public engine::Component {
 public:
  // Fills the row for `name` ("Chapter"); any other name is logged and
  // builds nothing. Answers whether it built the row.
  bool OpenScroll(const std::string& name);
  // The same after GeneralGlobalVariables::timeForScrollRefresh seconds
  // (a second call restarts the delay).
  void OpenScrollAfter(const std::string& name);

  // The row manager of the active screen, or null.
  static ScrollManager* Find();

  // ---- Pictures ---------------------------------------------------------------------
  static std::map<std::string, engine::SpritePtr> dicSpriteChapterThumb;
  // Adds pictures to the table by their names.
  static void AddPictures(const std::vector<engine::SpritePtr>& pictures);
  // The picture `name` (see the file comment); never null.
  static engine::SpritePtr ChapterPicture(const std::string& name);

  // Joins the row to the navigation's chapter-list hooks (once per run).
  static void RegisterWithNavigation();
  static void ResetForTests();

  // ---- Editor fields ----------------------------------------------------------------
  std::vector<engine::SpritePtr> spriteChapterThumb;
  engine::Ref<Scroll> scroll;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine OpenAfter(std::string name);
};

}  // namespace velmora
