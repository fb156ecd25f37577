#pragma once
// The story's moments (what the engine's editor would hold as prefabs),
// registered with Prefabs under their names. A moment is a full-screen
// picture made of world pieces (sprite renderers, drawn by the moment
// layer's camera) that its animator brings in, with MomentsSounds serving
// its animation events (the last one, AnimationEndEvent, tells the moment
// player it has ended) and MomentCustomization painting the heroine's look
// onto her figure ("Figures/Me_Moment": skin, lips and brows through its
// ActorSkinControl, the two hair pieces through meHairs). Its hidden
// "Still" holds the picture a player can share.
//
// - "Moment_Candlelight": the blackout in the bookshop, the heroine and
//   Theo by the rainy window, the dog asleep, a candle flickering.
//
// Pictures: the sheet "Velmora/Moments/moment_<name>" (lower case).

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace velmora {

class MomentPrefabs {
 public:
  static void RegisterAll();
  static std::vector<std::string> Names();

  static engine::GameObject* BuildCandlelight(engine::GameObject* parent);

  // How long the candlelight moment's animation plays before it ends.
  static constexpr float kCandlelightSeconds = 6.5f;
};

}  // namespace velmora
