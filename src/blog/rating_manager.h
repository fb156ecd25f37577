#pragma once
// RatingManager: the outfit-rating game ("RatingScene"). Behind a curtain
// the game dresses a girl at random from the appearance catalog and the
// heroine's piece tables; the curtain opens and the player likes or
// dislikes her; she answers with a happy or a sad pose, the curtain closes,
// and five seconds after the rating the next girl is shown. While the
// active quest is a BasicRate quest, every rating is one quest step and the
// quest's progress bar (with its claim button) is shown.
//
// Every draw comes from the runtime's seeded generator, so the same seed
// shows the same girls in the same order. Draws are uniform over the
// tables themselves: every skin, hair style and colour, eye, lip and
// shadow colour, clothes colour and piece the tables hold, and never the
// "none" entry 0 of the dresses, scarves and jackets.
//
// Messages by method name: "LikeButton", "DislikeButton", "ClaimButton",
// "IntantiateLitOnRect" (object), "InstantiateFrostOnRect" (object).

#include <random>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/actors/piece_object_list.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace velmora {

class ActorControl;

class RatingManager : public engine::Component {
 public:
  static constexpr double kNextGirlSeconds = 5;

  // ---- The girl -------------------------------------------------------------------------
  void GenerateRandomGirl();
  void GenerateRandomOutfit(std::mt19937& rnd);
  void SelectRandomPose(std::mt19937& rnd);
  // Takes off every piece the girl wears.
  void CleanDesign();
  // Shows `piece` in a clothes colour drawn from the catalog, and wears it.
  void EquipAndPaint(std::mt19937& rnd, const PieceList& piece);

  // ---- Rating ---------------------------------------------------------------------------
  void LikeButton();
  void DislikeButton();
  engine::Routine Rated(bool result);
  // The quest's progress bar: "n/goal", the fill, the claim button at the goal.
  void RefreshBar();
  // The bar's claim button (ShopManager::QuestClaim).
  void ClaimButton();

  // ---- Effects (the meter's animation events) -----------------------------------------------
  engine::GameObject* IntantiateLitOnRect(engine::GameObject* rt);
  engine::GameObject* InstantiateFrostOnRect(engine::GameObject* rt);

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields ---------------------------------------------------------------------
  engine::Ref<ActorControl> actorMe;
  std::vector<std::string> poseNames;
  engine::Ref<engine::GameObject> progressHolder;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Image> progressForeground;  // filled to progress / goal
  engine::Ref<engine::Button> claimBtn;
  engine::Ref<engine::GameObject> claimedSprite;
  engine::Ref<engine::Animator> zavesaAnim;  // the curtain: "ShouldOpen", "ShouldClose"
  engine::Ref<engine::Animator> meterAnim;   // the rating meter: "Hot", "Cold"
  engine::Ref<engine::Text> coins;
  std::string litParticles, frostParticles;  // prefab names of the two effects
  engine::Ref<engine::Button> likeBtn, dislikeBtn;

  // The pieces the current girl wears.
  std::vector<PieceList> equipped;

 protected:
  void Start() override;

 private:
  std::mt19937& Random() const;
  bool RatingCounts() const;
  void Rate(bool like);
};

}  // namespace velmora
