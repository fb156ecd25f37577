/*
 * Turns a chapter's XML into a SceneContainer, checks its scenes on request, and keeps the
 * process-wide table of prefab builders. Load fetches the text by chapter number and hands it to
 * Parse, which fills the object, audio and character lists before the scenes, because scenes refer
 * to them by index or by container name. Parse leaves the indexes unchecked; Problem tests them
 * one scene at a time, so a container with one bad scene still loads. Stage objects are held as
 * prefab names, so their builders must be registered by the time Prefabs::Instantiate looks them
 * up.
 */
#include "src/playback/scene_container.h"

#include <map>
#include <pugixml.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/resources.h"
#include "src/state/global_variables.h"

namespace velmora {
namespace {

// A function-local static is built on first use, so a registration made during static
// initialisation finds a live map. std::less<> lets find take a string_view without building a
// string.
std::map<std::string, Prefabs::Builder, std::less<>>& Registry() {
  static std::map<std::string, Prefabs::Builder, std::less<>> registry;
  return registry;
}

// With three entries, indexes 0 to 2 erase and anything else is logged and leaves the list
// unchanged.
template <class T>
void EraseAt(std::vector<T>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) {
    engine::LogWarning("SceneContainer: no entry " + std::to_string(index) + " to remove");
    return;
  }
  list.erase(list.begin() + index);
}

// An empty result means the index is good. Index 2 in a list of 2 gives "music 2 is outside its
// list of 2", and an empty list rejects every index.
std::string IndexProblem(const char* field, int index, size_t size) {
  if (index >= 0 && static_cast<size_t>(index) < size) return {};
  return std::string(field) + " " + std::to_string(index) + " is outside its list of " +
         std::to_string(size);
}

// pugixml reads a missing attribute as 0, so an omitted coordinate is zero.
engine::Vec3 ReadVec3(const pugi::xml_node& node) {
  return {node.attribute("x").as_float(), node.attribute("y").as_float(),
          node.attribute("z").as_float()};
}

// File order is the index order scenes refer to. An object without a name still takes a place, as
// "", so the ones after it keep their indexes; a missing parent node leaves the list empty.
void ReadObjects(const pugi::xml_node& node, ObjectContainer& into) {
  for (pugi::xml_node o : node.children("object"))
    into.objects.emplace_back(o.attribute("name").as_string());
}

}  // namespace

// ---- Prefabs ---------------------------------------------------------------------------

void Prefabs::Register(std::string name, Builder builder) {
  // Registering a name again replaces its earlier builder.
  Registry()[std::move(name)] = std::move(builder);
}

bool Prefabs::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

engine::GameObject* Prefabs::Instantiate(std::string_view name, engine::GameObject* parent) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    engine::LogError("Prefabs: no prefab named \"" + std::string(name) + "\"");
    return nullptr;
  }
  // The batch lasts until the function returns, so the copy already has its "(Clone)" name when
  // the batch ends.
  engine::ActivationBatch batch;
  engine::GameObject* copy = it->second(parent);
  // A builder may return null; that is passed on to the caller without a log entry.
  if (copy) copy->SetName(copy->name() + "(Clone)");
  return copy;
}

void Prefabs::ResetForTests() { Registry().clear(); }

// ---- Records -----------------------------------------------------------------------------

std::optional<std::string> SceneContainer::Actor::GetActor() const {
  // With two outfits, selectedClothes 0 and 1 give a prefab name and 2 gives nothing. Problem
  // relies on this to reject the actor.
  if (!actorContainer || selectedClothes < 0 ||
      selectedClothes >= static_cast<int>(actorContainer->actor.size()))
    return std::nullopt;
  return actorContainer->actor[static_cast<size_t>(selectedClothes)];
}

// Read from the shared container, so moving a character there moves it in every scene that uses
// that container.
engine::Vec3 SceneContainer::Actor::GetPosition() const {
  return actorContainer ? actorContainer->position : engine::Vec3{};
}

void SceneContainer::Scene::AddNewActor() { actors.push_back(std::make_shared<Actor>()); }
void SceneContainer::Scene::RemoveActor(int index) { EraseAt(actors, index); }
void SceneContainer::Scene::AddNewCanvasActor() { selectedCanvasActors.push_back(0); }
void SceneContainer::Scene::RemoveCanvasActor(int index) { EraseAt(selectedCanvasActors, index); }
void SceneContainer::Scene::AddNewMoment() {
  selectedMoments.push_back(std::make_shared<Moment>());
}
void SceneContainer::Scene::RemoveMoment(int index) { EraseAt(selectedMoments, index); }

// Changing an actor or moment through one scene also changes it in the other, while adding or
// removing list entries affects one scene alone. To vary a single scene after copying, put a new
// entry in its list.
void SceneContainer::Scene::CopyData(const Scene& from) {
  selectedBackground = from.selectedBackground;
  hasProlog = from.hasProlog;
  selectedProlog = from.selectedProlog;
  selectedCanvasActors = from.selectedCanvasActors;
  hasMoments = from.hasMoments;
  selectedMoments = from.selectedMoments;  // the same entries
  video = from.video;
  selectedAudio = from.selectedAudio;
  actors = from.actors;  // the same entries
}

// The new scene keeps the default index 0 for background and music, so Problem reports it until
// both lists have an entry.
void SceneContainer::AddScene(const std::string& sceneName) {
  Scene added;
  added.name = sceneName;
  for (const auto& container : allActors.allActors) {
    auto a = std::make_shared<Actor>();
    a->name = container ? container->name : std::string();
    a->actorContainer = container;
    added.actors.push_back(std::move(a));
  }
  scenes.push_back(std::move(added));
}

// p keeps the first problem, and the later checks are skipped once it is set. The prologue and
// moment indexes count only when their flags are on, as in SceneCreator's build steps, but music
// is always required.
std::string SceneContainer::Problem(const Scene& s) const {
  std::string p = IndexProblem("background", s.selectedBackground, backgrounds.objects.size());
  if (p.empty() && s.hasProlog)
    p = IndexProblem("prologue", s.selectedProlog, prologs.objects.size());
  for (int index : s.selectedCanvasActors)
    if (p.empty()) p = IndexProblem("canvas actor", index, canvasActors.objects.size());
  if (s.hasMoments)
    for (const auto& m : s.selectedMoments)
      if (p.empty() && m) p = IndexProblem("moment", m->selectedMoment, moments.objects.size());
  if (p.empty()) p = IndexProblem("music", s.selectedAudio, audios.audio.size());
  for (const auto& a : s.actors)
    if (p.empty() && (!a || !a->GetActor()))
      p = "actor \"" + (a ? a->name : std::string()) + "\" has no prefab for its outfit";
  return p;
}

// ---- Reading -----------------------------------------------------------------------------

std::string SceneContainer::ResourcePath(int chapterNumber) {
  return GlobalVariables::projectName + "/SceneContainers/SceneContainer_" +
         std::to_string(chapterNumber);
}

std::optional<SceneContainer> SceneContainer::Parse(std::string_view xml,
                                                    const engine::Resources& resources,
                                                    std::string_view origin) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  pugi::xml_node root = doc.child("sceneContainer");
  // Both tests are needed: pugixml can keep a partial tree after a parse error, so finding the
  // root does not prove the text was well formed.
  if (!parsed || !root) {
    engine::LogError(
        "SceneContainer " + std::string(origin) + ": not a scene container (" +
        (parsed ? std::string("no <sceneContainer>") : std::string(parsed.description())) + ")");
    return std::nullopt;
  }
  SceneContainer c;
  ReadObjects(root.child("backgrounds"), c.backgrounds);
  ReadObjects(root.child("prologs"), c.prologs);
  ReadObjects(root.child("canvasActors"), c.canvasActors);
  ReadObjects(root.child("moments"), c.moments);
  for (pugi::xml_node a : root.child("audios").children("audio"))
    c.audios.audio.push_back(engine::LoadAudioClip(
        resources, GlobalVariables::projectName + "/Audio/" + a.attribute("name").as_string()));

  // Serves the scene loop below. If two containers share a name, both stay in allActors but scenes
  // get the later one.
  std::map<std::string, std::shared_ptr<ActorContainer>> byName;
  for (pugi::xml_node a : root.child("allActors").children("actorContainer")) {
    auto container = std::make_shared<ActorContainer>();
    container->name = a.attribute("name").as_string();
    container->position = ReadVec3(a);
    for (pugi::xml_node v : a.children("actor"))
      container->actor.emplace_back(v.attribute("name").as_string());
    // Must come before the next line, which moves the pointer away.
    byName[container->name] = container;
    c.allActors.allActors.push_back(std::move(container));
  }

  for (pugi::xml_node s : root.child("scenes").children("scene")) {
    Scene scene;
    scene.name = s.attribute("name").as_string();
    // A missing background or audio index becomes -1, which Problem reports, while a missing
    // outfit index means outfit 0.
    scene.selectedBackground = s.attribute("background").as_int(-1);
    // The attribute's presence decides, not its value, so a prolog of "0" selects the first
    // prologue.
    scene.hasProlog = !s.attribute("prolog").empty();
    scene.selectedProlog = s.attribute("prolog").as_int(0);
    scene.selectedAudio = s.attribute("audio").as_int(-1);
    for (pugi::xml_node ca : s.children("canvasActor"))
      scene.selectedCanvasActors.push_back(ca.attribute("index").as_int(-1));
    for (pugi::xml_node m : s.children("moment")) {
      auto moment = std::make_shared<Moment>();
      moment->selectedMoment = m.attribute("index").as_int(-1);
      moment->hasGlitch = m.attribute("glitch").as_bool();
      scene.selectedMoments.push_back(std::move(moment));
    }
    scene.hasMoments = !scene.selectedMoments.empty();
    scene.video = s.attribute("video").as_string();
    for (pugi::xml_node a : s.children("actor")) {
      auto actor = std::make_shared<Actor>();
      actor->name = a.attribute("name").as_string();
      // Without a container attribute the actor's own name is used, so an actor "Me" looks for a
      // container "Me".
      std::string containerName = a.attribute("container").as_string(actor->name.c_str());
      if (auto it = byName.find(containerName); it != byName.end()) {
        actor->actorContainer = it->second;
      } else {
        // The actor is still added, without a container, so Problem rejects this scene and the
        // others stay usable.
        engine::LogError("SceneContainer: " + std::string(origin) + ": scene " + scene.name +
                         " names no actor container \"" + containerName + "\"");
      }
      actor->selectedClothes = a.attribute("clothes").as_int(0);
      scene.actors.push_back(std::move(actor));
    }
    c.scenes.push_back(std::move(scene));
  }
  return c;
}

std::optional<SceneContainer> SceneContainer::Load(const engine::Resources& resources,
                                                   int chapterNumber) {
  const std::string path = ResourcePath(chapterNumber);
  std::optional<std::string> text = resources.LoadText(path);
  if (!text) {
    engine::LogWarning("SceneContainer: no container " + path);
    return std::nullopt;
  }
  return Parse(*text, resources, path);
}

std::vector<SceneContainer> SceneContainer::LoadAll(const engine::Resources& resources) {
  std::vector<SceneContainer> all;
  // Counting stops at the first gap: with files 1, 2 and 4, two containers are returned. Chapter 1
  // lands at index 0, the zero-based numbering SceneCreator uses for allScenes.
  for (int chapter = 1; resources.Exists(ResourcePath(chapter)); ++chapter) {
    std::optional<SceneContainer> c = Load(resources, chapter);
    // A damaged container keeps its chapter's place, empty: its scenes are
    // reported as missing instead of shifting later chapters.
    all.push_back(c ? std::move(*c) : SceneContainer{});
  }
  return all;
}

}  // namespace velmora
