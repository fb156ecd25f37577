#pragma once
// MiniGameInScene: the tap-to-fire mini-game. The story manager's MiniGame
// hook sets `animalName` and shows the mini-game object; the player taps
// (Fire), the animal falls, the fire particles run out, and the story moves
// on by one line as if the next button had been tapped.
//
// The object holds the animals "Boar" and "Bear" and the particle systems
// "Particle System" and "Particle System/Particle System"; the next button
// is its sibling "ButtonNext".

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace velmora {

class MiniGameInScene : public engine::Component {
 public:
  // ---- Play ------------------------------------------------------------------------
  // The player's tap: the animal's "isKilled" and the mini-game's "isStoped"
  // triggers, both fire particle systems restarted with emission on, and the
  // sound "FireArrow" (boar) or "FireBall" (bear).
  void Fire();
  // Presses the next button and hides the mini-game.
  void MiniGameFinished();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- State -----------------------------------------------------------------------
  static std::string animalName;  // "Boar" or anything else (the bear); shared
  engine::Ref<engine::GameObject> btnNext;
  engine::Ref<engine::GameObject> boar;
  engine::Ref<engine::GameObject> bear;
  engine::Ref<engine::GameObject> animal;  // the one in play
  engine::Ref<engine::ParticleSystem> particle1;
  engine::Ref<engine::ParticleSystem> particle2;
  bool isFireStarted = false;

  static void ResetForTests() { animalName = "Boar"; }

 protected:
  // Finds the next button, the animals and the particle systems.
  void Awake() override;
  // Shows the animal `animalName` names and hides the other.
  void OnEnable() override;
  // Once the fire has been started and the first system no longer emits,
  // the mini-game finishes.
  void LateUpdate() override;
};

}  // namespace velmora
