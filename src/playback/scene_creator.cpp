/*
 * Builds the gameplay stage for one story scene in a routine that pauses between its stages. It
 * reads the scene from the story book, finds the SceneContainer scene of the same name, has the
 * container check it, copies it into `scene`, and runs the Create steps, which swap objects under
 * their holders. The cast, the cover and the story follow in that order, so the story starts on a
 * finished stage. The Create steps index the container's lists without checks of their own, so
 * they must run after Problem has passed the scene. Failures before the stage is touched end in
 * Abandon.
 */
#include "src/playback/scene_creator.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/video_player.h"
#include "engine/platform/preferences.h"
#include "src/actors/actor_manager.h"
#include "src/audio/background_music_switcher.h"
#include "src/playback/moment_holder.h"
#include "src/playback/scena_controler.h"
#include "src/playback/story_manager.h"
#include "src/services/corvenna_cms.h"
#include "src/state/global_variables.h"
#include "src/story/parser.h"
#include "src/story/story_book.h"

namespace velmora {

SceneCreator* SceneCreator::instance = nullptr;

namespace {

using engine::GameObject;

// Children that are being removed still sit in the tree until the end of
// the frame; they are switched off at once so lookups pass them by.
void Remove(GameObject* child) {
  child->SetActive(false);
  GameObject::Destroy(child);
}

// Returns a separate list, so callers can remove or add children while looping over it. A null
// parent gives an empty list.
std::vector<GameObject*> LiveChildren(const GameObject* parent) {
  std::vector<GameObject*> out;
  if (!parent) return out;
  for (int i = 0; i < parent->childCount(); ++i)
    if (GameObject* c = parent->GetChild(i); !c->IsDestroyRequested()) out.push_back(c);
  return out;
}

// The search starts over after each erase, so "Tree(Clone)(Clone)" becomes "Tree".
std::string WithoutClone(std::string name) {
  static constexpr std::string_view kClone = "(Clone)";
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
    name.erase(at, kClone.size());
  return name;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void SceneCreator::Awake() { instance = this; }

// The check matters when a newer creator has already registered itself: destroying the older one
// must not clear the newer one's registration.
void SceneCreator::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SceneCreator::CreateScene(const std::string& sceneName) {
  StartRoutine("CreatingScene", CreatingScene(sceneName));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine SceneCreator::CreatingScene(std::string sceneName) {
  StoryBook* book = GlobalVariables::storyBook.get();
  if (!book) {
    Abandon("there is no story book");
    co_return;
  }
  // 1. Every scene but a chapter's first brings the "Click" ad placement.
  if (StoryScene* current = book->GetCurrentScene(); current && !current->isFirst)
    if (CorvennaCMS* cms = CorvennaCMS::Instance()) cms->ShowAd("Click");
  co_await engine::WaitForSeconds{kAdWaitSeconds};

  // 2. The scene's story items, and the chapter's container.
  book = GlobalVariables::storyBook.get();
  // The book is fetched and tested again because it may have been replaced or released during the
  // wait.
  if (!book) {
    Abandon("there is no story book");
    co_return;
  }
  if (!book->ReadCurrentScene()) {
    // The place stays on this scene: the player is told (ReadProblems) and
    // sent home, and nothing is skipped once the scene is mended.
    Abandon("the scene cannot be read: " + Parser::sceneProblem);
    co_return;
  }
  // A scene starts: a kill from now on loses at most this scene.
  GlobalVariables::SaveCurrentProgress();
  currentChapter = book->GetCurrentNumOfChapter();
  // Must come before any use of chapter(), which indexes allScenes without a check.
  if (currentChapter < 0 || currentChapter >= static_cast<int>(allScenes.size())) {
    Abandon("no scene container for chapter index " + std::to_string(currentChapter));
    co_return;
  }

  // 3. Scene names of the chapter; the first occurrence of a name wins.
  if (!sceneIndexes) sceneIndexes.emplace();
  // This refers into allScenes and is used again after a wait, so allScenes must not be resized or
  // replaced while a build runs.
  const auto& scenes = chapter().scenes;
  for (int i = 0; i < static_cast<int>(scenes.size()); ++i)
    sceneIndexes->emplace(scenes[static_cast<size_t>(i)].name, i);

  // 4. Which scene.
  if (sceneName == "null") sceneName = runtime().prefs().GetString("SceneToLoad");
  auto found = sceneIndexes->find(sceneName);
  int index = found == sceneIndexes->end() ? -1 : found->second;
  co_await engine::WaitForSeconds{kStepWaitSeconds};

  // 5. The stage. Names are kept across chapters, so an index may have come
  // from another chapter's list: it must name this scene in this one.
  if (index >= 0 && (index >= static_cast<int>(scenes.size()) ||
                     scenes[static_cast<size_t>(index)].name != sceneName)) {
    // Suppose chapter 0 holds "Park" at index 3 and chapter 1 holds it at 1. The map keeps 3,
    // since emplace does not overwrite; in chapter 1 entry 3 is missing or has another name, so
    // this search finds 1.
    auto same = std::find_if(scenes.begin(), scenes.end(),
                             [&](const auto& s) { return s.name == sceneName; });
    index = same == scenes.end() ? -1 : static_cast<int>(same - scenes.begin());
  }
  if (index < 0) {
    Abandon("the container of chapter index " + std::to_string(currentChapter) +
            " holds no scene \"" + sceneName + "\"");
    co_return;
  }
  const SceneContainer::Scene& chosen = chapter().scenes[static_cast<size_t>(index)];
  // Checked before anything on the stage changes, so a scene that cannot be staged leaves the old
  // one standing behind the cover.
  if (std::string problem = chapter().Problem(chosen); !problem.empty()) {
    Abandon("scene \"" + sceneName + "\" cannot be staged: " + problem);
    co_return;
  }
  // The build steps read this copy. Its actors and moments are still the container's own entries,
  // so writing to them would alter the authored data.
  scene = chosen;
  if (GameObject* frame = momentFrame.get()) frame->SetActive(false);
  // There is no wait between the six steps, so the routine does not yield with the stage half
  // swapped.
  CreateMusic();
  CreateCanvasActors();
  CreateProlog();
  CreateBackground();
  CreateMoments();
  CreateActors();
  // Removed children leave the tree at the end of the frame, so this wait lets them go before the
  // cast is set up.
  co_await engine::WaitForSeconds{kStepWaitSeconds};

  // 6. The cast.
  if (ActorManager* actors = actorManager.get())
    actors->InitializeActorManager();
  else
    engine::LogError("SceneCreator: no actor manager");
  // From here on a missing reference is logged and the build carries on, since the stage already
  // stands.
  co_await engine::WaitForSeconds{kStepWaitSeconds};

  // 7. The cover opens and reveals the stage.
  if (engine::Animator* cover = transitionCover.get())
    cover->SetBool(engine::kIsOpen, true);
  else
    engine::LogError("SceneCreator: no transition cover");
  co_await engine::WaitForSeconds{kStepWaitSeconds};

  // 8. The first line.
  if (StoryManager* story = storyManager.get())
    story->StartStory();
  else
    engine::LogError("SceneCreator: no story manager");
}

// A screen without a switcher plays no music and logs nothing, unlike the steps that need a
// holder.
void SceneCreator::CreateMusic() {
  BackgroundMusicSwitcher* switcher = musicSwitcher.get();
  if (!switcher) return;
  switcher->PlayAudio(chapter().audios.audio[static_cast<size_t>(scene.selectedAudio)]);
}

// Canvas actors that both scenes use stay in place; the others are removed, and then the missing
// ones are added.
void SceneCreator::CreateCanvasActors() {
  GameObject* holder = canvasActorHolder.get();
  if (!holder) {
    engine::LogError("SceneCreator: no canvas actor holder");
    return;
  }
  std::vector<std::string> wanted;
  for (int k : scene.selectedCanvasActors)
    wanted.push_back(chapter().canvasActors.objects[static_cast<size_t>(k)]);

  for (GameObject* child : LiveChildren(holder))
    if (!Contains(wanted, child->name())) Remove(child);
  for (const std::string& name : wanted) {
    bool present = false;
    // The children are listed anew for each name, so indexes 2 and 2 in the scene produce one
    // copy.
    for (GameObject* child : LiveChildren(holder)) present = present || child->name() == name;
    if (present) continue;
    // The suffix has to go because the next build compares child names with plain prefab names;
    // with it, the copy would be removed and made again.
    if (GameObject* copy = Prefabs::Instantiate(name, holder))
      copy->SetName(WithoutClone(copy->name()));
  }
}

void SceneCreator::CreateProlog() {
  GameObject* holder = prologHolder.get();
  if (!holder) {
    engine::LogError("SceneCreator: no prologue holder");
    return;
  }
  // Runs before the hasProlog test so that the previous prologue also disappears when the new
  // scene has none.
  if (std::vector<GameObject*> children = LiveChildren(holder); !children.empty())
    Remove(children.front());
  if (!scene.hasProlog) return;
  if (GameObject* copy = Prefabs::Instantiate(
          chapter().prologs.objects[static_cast<size_t>(scene.selectedProlog)], holder))
    copy->SetName(std::string(kPrologName));
}

void SceneCreator::CreateBackground() {
  // oldBackground starts at -1 and a checked index is at least 0, so the first build gets past
  // this.
  if (scene.selectedBackground == oldBackground) return;
  GameObject* holder = backgroundHolder.get();
  if (!holder) {
    engine::LogError("SceneCreator: no background holder");
    return;
  }
  // Recorded after the holder test, so a build without a holder does not count its background as
  // shown.
  oldBackground = scene.selectedBackground;
  for (GameObject* child : LiveChildren(holder))
    if (child->name() == "Panel") {
      Remove(child);
      break;
    }
  if (GameObject* copy = Prefabs::Instantiate(
          chapter().backgrounds.objects[static_cast<size_t>(scene.selectedBackground)], holder)) {
    // The loop above finds the background by this name in the next build; other children of the
    // holder are left alone.
    copy->SetName("Panel");
    copy->SetAsFirstSibling();
  }
}

// Moment copies are not reused: the holder is emptied on each build, even when the new scene has
// no moments.
void SceneCreator::CreateMoments() {
  if (GameObject* holder = momentHolder.get())
    for (GameObject* child : LiveChildren(holder)) Remove(child);
  MomentHolder* player = momentHolderScript.get();
  if (scene.hasMoments && player && momentHolder) {
    const size_t count = scene.selectedMoments.size();
    // The two lists run in parallel, with entry i of both belonging to the scene's moment i. A
    // prefab that cannot be made leaves null at i, so later moments keep their places.
    player->moment.assign(count, nullptr);
    player->momentIsDream.assign(count, false);
    bool needsRenderTexture = false;
    for (size_t i = 0; i < count; ++i) {
      const SceneContainer::Moment& m = *scene.selectedMoments[i];
      GameObject* copy = Prefabs::Instantiate(
          chapter().moments.objects[static_cast<size_t>(m.selectedMoment)], momentHolder.get());
      // Only the height is reset; x and z stay as the prefab set them.
      if (copy) copy->transform().localPosition.y = 0;
      player->moment[i] = copy;
      player->momentIsDream[i] = m.hasGlitch;
      if (player->hasRenderTexture || m.hasGlitch) {
        player->hasRenderTexture = true;
        needsRenderTexture = true;
      }
    }
    if (!needsRenderTexture) player->hasRenderTexture = false;
  }
  if (!player) return;
  // Cleared first so that a scene without a video does not inherit the previous scene's.
  player->hasVideo = false;
  if (GameObject* video = vpReference.get()) {
    GameObject::Destroy(video);
    vpReference = nullptr;
  }
  // The scene's video, if it names one, is what "Video" plays.
  if (!scene.video.empty() && player->videoPlayer) {
    // A scene video "rain" becomes projectName + "/Videos/rain".
    player->videoPlayer->url = GlobalVariables::projectName + "/Videos/" + scene.video;
    player->hasVideo = true;
  }
  // Comes last because the lists, flags and video address must be in place by then. It also runs
  // for a scene without moments.
  player->InitializeMoments();
}

// Each character stands in a slot under the holder: the slot carries the actor's key as its name,
// and the prefab copy sits inside it.
void SceneCreator::CreateActors() {
  GameObject* holder = actorHolder.get();
  if (!holder) {
    engine::LogError("SceneCreator: no actor holder");
    return;
  }
  std::vector<std::string> wanted;
  // Dereferencing is allowed because Problem rejects a scene with a null actor or one without a
  // prefab. wanted[k] belongs to scene.actors[k], which the loop below depends on.
  for (const auto& a : scene.actors) wanted.push_back(*a->GetActor());

  auto firstChildName = [](GameObject* slot) {
    std::vector<GameObject*> inside = LiveChildren(slot);
    return inside.empty() ? std::string() : inside.front()->name();
  };
  for (GameObject* slot : LiveChildren(holder))
    if (!Contains(wanted, firstChildName(slot))) Remove(slot);

  for (size_t k = 0; k < scene.actors.size(); ++k) {
    bool present = false;
    for (GameObject* slot : LiveChildren(holder))
      present = present || firstChildName(slot) == wanted[k];
    if (present) continue;
    GameObject* slot = emptyObject.empty() ? holder->AddChild(scene.actors[k]->name)
                                           : Prefabs::Instantiate(emptyObject, holder);
    if (!slot) continue;
    // Replaces the "(Clone)" name of an instantiated slot with the actor's key.
    slot->SetName(scene.actors[k]->name);
    // The slot stays at the origin and the container's position goes on the copy inside, so the
    // offset is applied once.
    slot->transform().localPosition = {};
    if (GameObject* copy = Prefabs::Instantiate(wanted[k], slot))
      copy->transform().localPosition = scene.actors[k]->GetPosition();
  }
}

// Does not end the build by itself, so each caller returns right after it. If the navigation is
// already redirected to loading, no second trip home is started.
void SceneCreator::Abandon(const std::string& why) {
  engine::LogError("SceneCreator: " + why + "; back to the main menu");
  if (ScenaControler* navigation = ScenaControler::FindOrGoHome("SceneCreator"))
    if (!navigation->redirectedToLoading()) navigation->GoToHomeAfterAnim();
}

// Both names go through CreateScene, so either message starts the build under the same routine
// name. Methods not in the table go on to Component.
bool SceneCreator::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  static constexpr engine::Method<SceneCreator> kMethods[] = {
      {"CreateScene", [](SceneCreator& self,
                         const engine::MessageArg& a) { self.CreateScene(engine::ArgString(a)); }},
      {"CreatingScene",
       [](SceneCreator& self, const engine::MessageArg& a) {
         self.CreateScene(engine::ArgString(a));
       }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
