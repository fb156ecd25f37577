#pragma once
// SceneCreator: stages the current story scene on the gameplay screen from
// the chapter's SceneContainer (music, canvas actors, prologue, background,
// moments, characters), then hands over to the actor manager, opens the
// transition cover and starts the story. It runs when the screen starts (the
// story manager starts CreatingScene) and again for every next scene staged
// on the same screen (CreateScene, from the navigation).
//
// One per gameplay screen; registered as `instance` when created. The build
// is spread over several frames (1 s, then 0.1 s four times). A build that
// cannot stage its scene (no container for the chapter, a scene the
// container does not hold, an index outside its container) logs why and
// sends the player home through the navigation, so the screen never stays
// covered with no way forward.
//
// Messages by method name: "CreateScene" (string), "CreatingScene" (string).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/playback/scene_container.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace velmora {

class ActorManager;
class BackgroundMusicSwitcher;
class MomentHolder;
class StoryManager;

class SceneCreator : public engine::Component {
 public:
  static SceneCreator* instance;

  // ---- Building -------------------------------------------------------------------
  // Starts CreatingScene(sceneName) under the routine name "CreatingScene".
  void CreateScene(const std::string& sceneName);
  // The time-sliced build; "null" stages the preference "SceneToLoad".
  engine::Routine CreatingScene(std::string sceneName);

  // ---- Build steps (each on `scene` of chapter `currentChapter`) ---------------------
  void CreateMusic();
  void CreateCanvasActors();
  void CreateProlog();
  void CreateBackground();
  void CreateMoments();
  void CreateActors();

  // Seconds of the build's waits: after the ad request, then between steps.
  static constexpr double kAdWaitSeconds = 1.0;
  static constexpr double kStepWaitSeconds = 0.1;
  // The name the prologue copy gets.
  static constexpr std::string_view kPrologName = "BackgroundProlog";

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields ------------------------------------------------------------------
  std::vector<SceneContainer> allScenes;  // index: chapter number (0 = the first chapter)
  engine::Ref<MomentHolder> momentHolderScript;
  engine::Ref<BackgroundMusicSwitcher> musicSwitcher;
  engine::Ref<ActorManager> actorManager;
  engine::Ref<StoryManager> storyManager;
  engine::Ref<engine::Animator> transitionCover;
  engine::Ref<engine::GameObject> actorHolder;  // "Actors"
  engine::Ref<engine::GameObject> momentHolder;
  engine::Ref<engine::GameObject> canvasActorHolder;
  engine::Ref<engine::GameObject> prologHolder;
  engine::Ref<engine::GameObject> backgroundHolder;
  std::string emptyObject;  // prefab of a stage slot; "" for a plain empty object
  engine::Ref<engine::GameObject> momentFrame;
  engine::Ref<engine::GameObject> vpReference;

  // ---- State --------------------------------------------------------------------------
  std::optional<std::map<std::string, int>> sceneIndexes;
  SceneContainer::Scene scene;
  int currentChapter = 0;
  int oldBackground = -1;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  const SceneContainer& chapter() const { return allScenes[static_cast<size_t>(currentChapter)]; }
  // The build could not stage a scene: the player is sent home.
  void Abandon(const std::string& why);
};

}  // namespace velmora
