#pragma once
// The authored stage data of the story: one SceneContainer per chapter,
// naming for each scene its background, prologue picture, canvas actors,
// moments, music and cast. Templates are prefabs by name (see Prefabs);
// music is an audio clip below projectName + "/Audio/".
//
// Containers are content: projectName + "/SceneContainers/SceneContainer_" +
// chapter number (1, 2, ...), read by SceneContainer::Load. The editing
// operations are those an author uses while writing a container.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/media/audio_clip.h"

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

namespace velmora {

// ---- Prefabs: the templates the stage is built from ----------------------------------
// Builders register under a prefab name (the screens do, at start-up).
// Instantiating makes a copy under `parent`, named like the template plus
// "(Clone)" as an engine copy is, inside an activation batch.
class Prefabs {
 public:
  using Builder = std::function<engine::GameObject*(engine::GameObject* parent)>;
  static void Register(std::string name, Builder builder);
  static bool Has(std::string_view name);
  // Null (logged) for a name no builder has.
  static engine::GameObject* Instantiate(std::string_view name, engine::GameObject* parent);
  static void ResetForTests();
};

// ---- Container records ---------------------------------------------------------------
struct ObjectContainer {
  std::vector<std::string> objects;  // prefab names
};

struct AudioClipContainer {
  std::vector<engine::AudioClipPtr> audio;
};

// One story character: its prefabs (one per outfit variant) and where it
// stands in its stage slot.
struct ActorContainer {
  std::string name;                // the container's own name, for authors and logs
  std::vector<std::string> actor;  // prefab names
  engine::Vec3 position;
};

struct Actors {
  std::vector<std::shared_ptr<ActorContainer>> allActors;
};

class SceneContainer {
 public:
  struct Actor {
    std::string name;  // actor key ("Me"); the stage slot is named after it
    std::shared_ptr<ActorContainer> actorContainer;
    std::int32_t selectedClothes = 0;
    engine::Vec3 position;  // zero; the stage uses the container's position
    // actorContainer.actor[selectedClothes]; nothing without a container or
    // for an index out of range.
    std::optional<std::string> GetActor() const;
    engine::Vec3 GetPosition() const;
  };

  struct Moment {
    std::int32_t selectedMoment = 0;
    bool hasGlitch = false;
  };

  struct Scene {
    std::string name;
    std::int32_t selectedBackground = 0;
    bool hasProlog = false;
    std::int32_t selectedProlog = 0;
    std::vector<std::int32_t> selectedCanvasActors;
    bool hasMoments = false;
    std::vector<std::shared_ptr<Moment>> selectedMoments;
    // The video clip the moment player's "Video" plays in this scene: a
    // sheet of frame pictures below projectName + "/Videos/"; "" for none.
    std::string video;
    std::int32_t selectedAudio = 0;
    std::vector<std::shared_ptr<Actor>> actors;

    // ---- Editing ----------------------------------------------------------------
    void AddNewActor();  // no container, outfit 0, position zero
    void RemoveActor(int index);
    void AddNewCanvasActor();  // index 0
    void RemoveCanvasActor(int index);
    void AddNewMoment();  // index 0, no glitch
    void RemoveMoment(int index);
    // Every field but `name`; new lists holding the same entries.
    void CopyData(const Scene& from);
  };

  // ---- Editing --------------------------------------------------------------------
  // A new scene named `sceneName` with one actor per entry of allActors
  // (outfit 0, position zero).
  void AddScene(const std::string& sceneName);

  // ---- Checks ---------------------------------------------------------------------
  // The first authoring error of `scene` against this container (an index
  // outside its list, an actor without a prefab), or "" when it can be staged.
  std::string Problem(const Scene& scene) const;

  // ---- Reading --------------------------------------------------------------------
  // The container of chapter `chapterNumber` (1-based); nothing (logged) when
  // the file is missing or not a container.
  static std::optional<SceneContainer> Load(const engine::Resources& resources, int chapterNumber);
  // Parsed from XML text; nothing (logged with `origin`) when malformed.
  static std::optional<SceneContainer> Parse(std::string_view xml,
                                             const engine::Resources& resources,
                                             std::string_view origin);
  // Chapters 1, 2, ... up to the first that has no container file.
  static std::vector<SceneContainer> LoadAll(const engine::Resources& resources);
  static std::string ResourcePath(int chapterNumber);

  // ---- Fields -----------------------------------------------------------------------
  ObjectContainer backgrounds;
  ObjectContainer prologs;
  ObjectContainer canvasActors;
  ObjectContainer moments;
  AudioClipContainer audios;
  Actors allActors;
  std::vector<Scene> scenes;
};

}  // namespace velmora
