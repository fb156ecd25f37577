/*
 * Runs one round of a small shooting game inside a story scene. Awake finds the objects, OnEnable
 * picks the animal, Fire starts the effects, and LateUpdate waits for the first particle system to
 * fall silent before MiniGameFinished presses the next button and hides the object. Being hidden
 * and shown again is what starts a new round.
 */
#include "src/playback/mini_game_in_scene.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/media/particle_system.h"
#include "engine/ui/button.h"
#include "src/audio/sound_manager.h"

namespace velmora {

std::string MiniGameInScene::animalName = "Boar";

void MiniGameInScene::Awake() {
  engine::GameObject* self = gameObject();
  if (engine::GameObject* parent = self->parent()) btnNext = parent->Find("ButtonNext", true);
  boar = self->Find("Boar", true);
  bear = self->Find("Bear", true);
  if (engine::GameObject* o = self->Find("Particle System", true))
    particle1 = o->GetComponent<engine::ParticleSystem>();
  if (engine::GameObject* o = self->Find("Particle System/Particle System", true))
    particle2 = o->GetComponent<engine::ParticleSystem>();
}

// The animal is chosen each time the mini-game is shown, so a later
// mini-game of the same screen can bring the other one.
void MiniGameInScene::OnEnable() {
  isFireStarted = false;
  // Any name but "Boar" selects the bear, so "Wolf" would show it too.
  const bool isBoar = animalName == "Boar";
  animal = isBoar ? boar : bear;
  if (boar) boar->SetActive(isBoar);
  if (bear) bear->SetActive(!isBoar);
  if (!animal)
    engine::LogWarning("MiniGameInScene: no animal \"" + std::string(isBoar ? "Boar" : "Bear") +
                       "\"");
}

void MiniGameInScene::Fire() {
  if (animal) {
    if (auto* a = animal->GetComponent<engine::Animator>()) a->SetTrigger("isKilled");
    if (auto* own = gameObject()->GetComponent<engine::Animator>()) own->SetTrigger("isStoped");
  }
  // Each system is stopped before it is played, so a second tap during the fire starts the effect
  // afresh.
  for (engine::ParticleSystem* p : {particle1.get(), particle2.get()}) {
    if (p == nullptr) continue;
    p->emission.enabled = true;
    p->Stop(false);
    p->Play(false);
  }
  isFireStarted = true;
  // Two empty references compare equal, so boar is tested as well: with neither animal found, the
  // sound is "FireBall".
  SoundManager::SoundAction(animal == boar && boar ? "FireArrow" : "FireBall");
}

void MiniGameInScene::LateUpdate() {
  if (!isFireStarted) return;
  // Without the fire particles there is nothing to wait for.
  if (particle1 && particle1->isEmitting()) return;
  // Cleared before finishing, so one shot presses the next button once and not again on the
  // following frame.
  isFireStarted = false;
  MiniGameFinished();
}

void MiniGameInScene::MiniGameFinished() {
  engine::Button* next = btnNext ? btnNext->GetComponent<engine::Button>() : nullptr;
  if (next != nullptr)
    next->onClick.Invoke();
  else
    engine::LogWarning("MiniGameInScene: no next button \"ButtonNext\" beside the mini-game");
  // Hidden even when no button was found, so the mini-game does not stay on screen.
  gameObject()->SetActive(false);
}

bool MiniGameInScene::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  static constexpr engine::Method<MiniGameInScene> kMethods[] = {
      {"Fire", [](MiniGameInScene& self, const engine::MessageArg&) { self.Fire(); }},
      {"MiniGameFinished",
       [](MiniGameInScene& self, const engine::MessageArg&) { self.MiniGameFinished(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
