/*
 * Runs an endless round of dressing a random girl, taking one rating and replacing her. Start
 * prepares the first girl and opens the curtain; a button press goes through Rate, which starts
 * the Rated routine, and that routine builds the next girl and gives the buttons back. The running
 * routine doubles as the lock against a second rating. The list of equipped pieces links one
 * outfit to the next, since CleanDesign takes off exactly what EquipAndPaint recorded. Quest
 * progress is read from GlobalVariables::currentQuest, so RefreshBar has to run after each change
 * to it.
 */
#include "src/blog/rating_manager.h"

#include <iterator>
#include <map>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/actors/actor_clothes_control.h"
#include "src/actors/actor_control.h"
#include "src/playback/scene_container.h"
#include "src/shop/shop_manager.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

// A uniform draw in [0, count); 0 when there is nothing to draw from.
int Draw(std::mt19937& rnd, std::size_t count) {
  if (count == 0) return 0;
  // The upper bound is inclusive, so a count of 100 gives 0 to 99. The check above also keeps
  // count - 1 from wrapping at zero.
  return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, count - 1)(rnd));
}

// A coin toss as the game throws it: a draw of 100 above 50.
bool Above50(std::mt19937& rnd) { return Draw(rnd, 100) > 50; }

// The id of a draw over a catalog table (ids "0", "1", ...).
template <class Table>
std::string DrawId(std::mt19937& rnd, const Table& table) {
  // Relies on the table's ids running from "0" without gaps. An empty table still gives "0", an id
  // that the table does not hold.
  return std::to_string(Draw(rnd, table.size()));
}

// Switches the whole game object, not just the component, and ignores a widget that is not set.
void Show(engine::Component* widget, bool shown) {
  if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

// Returned by reference so that each draw advances the runtime's own generator; a copy would
// repeat the same draws.
std::mt19937& RatingManager::Random() const { return runtime().random(); }

// Looks at the quest's type alone, so ratings are still passed on after the goal is reached or the
// reward claimed.
bool RatingManager::RatingCounts() const {
  return GlobalVariables::currentQuest &&
         GlobalVariables::currentQuest->type == QuestType::BasicRate;
}

// ---- Opening ---------------------------------------------------------------------------------

void RatingManager::Start() {
  // The clothes colours are read with the custom clothes, as the editor reads them.
  if (StoryBook* book = GlobalVariables::storyBook.get(); book && book->dicColorClothes.empty())
    StoryFiles::LoadClothesColors();
  if (actorMe) {
    actorMe->ChangeEmotion("Neutral");
    if (engine::Animator* anim = actorMe->anim.get())
      anim->SetLayerWeight(anim->GetLayerIndex("Me_Blink"), 0);
  }
  // The girl is complete before the curtain trigger below, so the player does not see her being
  // dressed.
  GenerateRandomGirl();
  if (progressHolder) progressHolder->SetActive(RatingCounts());
  if (RatingCounts()) RefreshBar();
  if (zavesaAnim) zavesaAnim->SetTrigger("ShouldOpen");
  if (coins) coins->text = std::to_string(ShopManager::Balance());
}

// ---- The girl ----------------------------------------------------------------------------------

void RatingManager::GenerateRandomGirl() {
  StoryBook* book = GlobalVariables::storyBook.get();
  ActorControl* girl = actorMe.get();
  if (!book || !girl) {
    engine::LogError("RatingManager: no story book or no girl; nobody to rate");
    return;
  }
  // The order of the draws from here on is part of the result: adding, removing or moving one
  // changes every later girl for the same seed.
  std::mt19937& rnd = Random();
  girl->SetSkinColor(book->GetSkinColor(DrawId(rnd, book->dicColorSkin)));
  girl->SetHair(book->GetHairType(DrawId(rnd, book->dicHairType)));
  girl->SetHairColor(book->GetHairColor(DrawId(rnd, book->dicColorHair)));
  // The toss is true for 51 to 99, so 49 times in 100. The id is drawn only after a true toss, so
  // girls use up different numbers of draws.
  if (Above50(rnd)) girl->SetHairColor2(book->GetHairColor2(DrawId(rnd, book->dicColorHair2)));
  if (Above50(rnd)) {
    // One draw serves both eyes. The other branch draws for each eye, and the two can still come
    // out alike.
    const MyColor* both = book->GetEyeColor(DrawId(rnd, book->dicColorEye));
    girl->SetEyeColor(both);
    girl->SetEyeColor2(both);
  } else {
    girl->SetEyeColor(book->GetEyeColor(DrawId(rnd, book->dicColorEye)));
    girl->SetEyeColor2(book->GetEyeColor2(DrawId(rnd, book->dicColorEye)));
  }
  girl->SetLipsColor(book->GetLipsColor(DrawId(rnd, book->dicColorLips)));
  girl->SetEyebrowColor(book->GetEyebrowColor(DrawId(rnd, book->dicColorHair)));
  girl->SetShadeColor(book->GetShadeColor(DrawId(rnd, book->dicColorLips)));
  if (ActorClothesControl* clothes = girl->actorClothesControl.get()) {
    girl->SetGlasses(DrawId(rnd, clothes->glasses));
    girl->SetNecklace(DrawId(rnd, clothes->necklaces));
    girl->SetEarrings(DrawId(rnd, clothes->earrings));
  }
  GenerateRandomOutfit(rnd);
  SelectRandomPose(rnd);
}

// The old outfit comes off before the clothes control is checked, so the previous pieces are
// removed even when no new ones can be put on.
void RatingManager::GenerateRandomOutfit(std::mt19937& rnd) {
  CleanDesign();
  ActorClothesControl* clothes = actorMe ? actorMe->actorClothesControl.get() : nullptr;
  if (!clothes) return;
  // Entry 0 of the dresses, scarves and jackets is "none": drawn from 1 on.
  auto fromOne = [&](const std::vector<PieceList>& table) -> const PieceList* {
    if (table.size() < 2) return nullptr;
    // With 4 entries, Draw gives 0 to 2 and the added 1 makes it 1 to 3. A table holding entry 0
    // alone has nothing to offer and was turned away above.
    return &table[1 + static_cast<std::size_t>(Draw(rnd, table.size() - 1))];
  };
  // Tops and bottoms have no "none" entry to skip, so index 0 can be drawn too.
  auto any = [&](const std::vector<PieceList>& table) -> const PieceList* {
    return table.empty() ? nullptr : &table[static_cast<std::size_t>(Draw(rnd, table.size()))];
  };
  auto wear = [&](const PieceList* piece) {
    if (piece) EquipAndPaint(rnd, *piece);
  };
  // Either a top with a bottom or a dress, never both.
  if (Above50(rnd)) {
    wear(any(clothes->predefinedTops));
    wear(any(clothes->predefinedBottoms));
  } else {
    wear(fromOne(clothes->predefinedDresses));
  }
  // Scarf and jacket are tossed for separately, so about 24 girls in 100 (0.49 x 0.49) pass both
  // tosses.
  if (Above50(rnd)) wear(fromOne(clothes->predefinedScarfs));
  if (Above50(rnd)) wear(fromOne(clothes->predefinedJackets));
}

// Poses are set through ChangeEmotion, so poseNames must hold names it knows. An empty list uses
// no draw and leaves the current pose.
void RatingManager::SelectRandomPose(std::mt19937& rnd) {
  if (!actorMe || poseNames.empty()) return;
  actorMe->ChangeEmotion(poseNames[static_cast<std::size_t>(Draw(rnd, poseNames.size()))]);
}

void RatingManager::CleanDesign() {
  for (const PieceList& piece : equipped)
    if (piece) piece->Dequip();
  // Emptied so that a second call does not take the same pieces off again.
  equipped.clear();
}

// The piece is recorded even when no colour was found for it; it is then worn unpainted, and
// CleanDesign can still remove it.
void RatingManager::EquipAndPaint(std::mt19937& rnd, const PieceList& piece) {
  if (!piece) return;
  piece->Equip();
  StoryBook* book = GlobalVariables::storyBook.get();
  if (const MyColor* colour =
          book ? book->GetClothesColor(DrawId(rnd, book->dicColorClothes)) : nullptr)
    piece->Paint(colour->col);
  equipped.push_back(piece);
}

// ---- Rating ------------------------------------------------------------------------------------

void RatingManager::LikeButton() { Rate(true); }
void RatingManager::DislikeButton() { Rate(false); }

// The step is added before the bar is refreshed, because the bar shows the quest's current
// progress. The button not chosen is hidden, while the pressed one stays visible but dead; Rated
// restores both.
void RatingManager::Rate(bool like) {
  if (IsRoutineRunning("Rated")) return;  // one rating per girl
  if (RatingCounts()) {
    GlobalVariables::AddQuestScore();
    RefreshBar();
  }
  StartRoutine("Rated", Rated(like));
  Show(like ? dislikeBtn.get() : likeBtn.get(), false);
  if (engine::Button* pressed = like ? likeBtn.get() : dislikeBtn.get())
    pressed->interactable = false;
  if (meterAnim) meterAnim->SetTrigger(like ? "Hot" : "Cold");
}

// The wait gives the curtain time to close before the girl is changed behind it. References are
// fetched again after the wait instead of being held across it, since objects may have gone in the
// meantime.
engine::Routine RatingManager::Rated(bool result) {
  if (actorMe) actorMe->ChangeEmotion(result ? "PoseHappy" : "PoseSad");
  if (zavesaAnim) zavesaAnim->SetTrigger("ShouldClose");
  co_await engine::WaitForSeconds(kNextGirlSeconds);
  GenerateRandomGirl();
  if (zavesaAnim) zavesaAnim->SetTrigger("ShouldOpen");
  for (engine::Button* button : {likeBtn.get(), dislikeBtn.get()}) {
    if (!button) continue;
    Show(button, true);
    button->interactable = true;
  }
}

// Progress 3 of 5 gives "3/5" and a fill of 0.6. A goal of 0 gives an empty bar, avoids the
// division and never counts as reached. Claim button and claimed sprite exclude each other.
void RatingManager::RefreshBar() {
  const std::optional<Quest>& quest = GlobalVariables::currentQuest;
  if (!quest) return;
  if (progressText)
    progressText->text = std::to_string(quest->currentProgress) + "/" + std::to_string(quest->goal);
  if (progressForeground)
    progressForeground->SetFillAmount(quest->goal > 0 ? static_cast<float>(quest->currentProgress) /
                                                            static_cast<float>(quest->goal)
                                                      : 0.0f);
  const bool reached = quest->goal > 0 && quest->currentProgress >= quest->goal;
  Show(claimBtn.get(), reached && !quest->claimed);
  if (claimedSprite) claimedSprite->SetActive(reached && quest->claimed);
}

// Without a claim button the manager's own object is passed instead. The bar and the coins are
// refreshed afterwards so that they show the state the claim left behind.
void RatingManager::ClaimButton() {
  if (ShopManager* shop = ShopManager::instance())
    shop->QuestClaim(claimBtn ? claimBtn->gameObject() : gameObject());
  RefreshBar();
  if (coins) coins->text = std::to_string(ShopManager::Balance());
}

// ---- Effects -----------------------------------------------------------------------------------

engine::GameObject* RatingManager::IntantiateLitOnRect(engine::GameObject* rt) {
  // Gives null when the target is missing or no prefab name is set; the message handlers below
  // ignore the result.
  return rt && !litParticles.empty() ? Prefabs::Instantiate(litParticles, rt) : nullptr;
}

engine::GameObject* RatingManager::InstantiateFrostOnRect(engine::GameObject* rt) {
  return rt && !frostParticles.empty() ? Prefabs::Instantiate(frostParticles, rt) : nullptr;
}

bool RatingManager::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using Self = RatingManager;
  // The strings are the names that senders use, so their spelling has to stay as it is even if a
  // method is renamed.
  static constexpr engine::Method<Self> kMethods[] = {
      {"LikeButton", [](Self& s, const engine::MessageArg&) { s.LikeButton(); }},
      {"DislikeButton", [](Self& s, const engine::MessageArg&) { s.DislikeButton(); }},
      {"ClaimButton", [](Self& s, const engine::MessageArg&) { s.ClaimButton(); }},
      {"IntantiateLitOnRect",
       [](Self& s, const engine::MessageArg& a) { s.IntantiateLitOnRect(engine::ArgObject(a)); }},
      {"InstantiateFrostOnRect",
       [](Self& s, const engine::MessageArg& a) {
         s.InstantiateFrostOnRect(engine::ArgObject(a));
       }},
  };
  // A name that the table does not handle goes on to the base component.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
