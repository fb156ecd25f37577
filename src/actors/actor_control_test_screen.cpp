// The test screen's operations of ActorControl: one character shown at a
// time, with buttons that cycle its emotion, clothes, hair and accessories
// and toggle its talking.

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/actors/actor_control.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

// The clothes ids the test button steps through: 1→2→3→4→5→7, 6→7, 7→8→0→1.
std::string NextTestClothes(const std::string& id) {
  static const std::pair<const char*, const char*> kCycle[] = {{"0", "1"}, {"1", "2"}, {"2", "3"},
                                                               {"3", "4"}, {"4", "5"}, {"5", "7"},
                                                               {"6", "7"}, {"7", "8"}, {"8", "0"}};
  // The rows are compared as text, so "01" or "1 " matches none of them.
  for (const auto& [from, to] : kCycle)
    if (id == from) return to;
  // Without a matching row the caller gets an empty string, which tells a misnamed button from a
  // real id.
  return {};
}

// The ids "0" .. count-1 of a catalog table.
template <class Table>
std::vector<std::string> ConsecutiveIds(const Table& table) {
  std::vector<std::string> ids;
  // Counting stops at the first missing id: a table with "0", "1" and "3" gives {"0", "1"}, and
  // one without "0" gives an empty list.
  for (size_t i = 0; table.count(std::to_string(i)); ++i) ids.push_back(std::to_string(i));
  return ids;
}

}  // namespace

// Makes this character the one on the screen. The outgoing one hands over isTalk before
// tempTestActor changes, because RefreshTalk reads the flag from tempTestActor and so starts the
// newcomer in the same talking state.
void ActorControl::SetTestActor() {
  if (ActorControl* previous = tempTestActor.get(); previous && previous != this) {
    previous->gameObject()->SetActive(false);
    isTalk = previous->isTalk;
  }
  tempTestActor = this;
  gameObject()->SetActive(true);
  RefreshTalk();
}

void ActorControl::RemoveTestActor(ActorControl* ac) {
  if (ac) ac->gameObject()->SetActive(false);
}

void ActorControl::RefreshTalk() {
  if (ActorControl* actor = tempTestActor.get()) actor->Talk(actor->isTalk);
}

void ActorControl::SetTestEmo(engine::GameObject* b) {
  ActorControl* actor = tempTestActor.get();
  auto* label = b ? b->GetComponentInChildren<engine::Text>(true) : nullptr;
  if (!actor || !label) return;
  const std::string& emotion = label->text;
  // Checked first, so an emotion this character has no parameters for is logged and does not reach
  // ChangeEmotion.
  if (actor->myActorData.dicEmoParameter.count(emotion))
    actor->ChangeEmotion(emotion);
  else
    engine::LogError("Emotion : " + emotion + " : doesnt exist!!!");
}

void ActorControl::SetTestClothes(engine::GameObject* b) {
  if (!b) return;
  const std::string id = b->name();
  const std::string next = NextTestClothes(id);
  if (next.empty()) {
    engine::LogWarning("ActorControl: the clothes test button is named \"" + id +
                       "\", not an id from 0 to 8");
    return;
  }
  SetClothes(id);
  // The button's name is the state of the cycle: a button named "5" puts on 5 and becomes "7", so
  // the next press puts on 7.
  b->SetName(next);
}

void ActorControl::SetTestHairType() {
  if (!GlobalVariables::storyBook) return;
  if (listTestHairType.empty())
    listTestHairType = ConsecutiveIds(GlobalVariables::storyBook->dicHairType);
  if (listTestHairType.empty()) return;
  // The step comes before the lookup: with three ids a fresh character shows 1, 2, 0, 1. The
  // modulo needs a list that is not empty, hence the return above.
  countHairType = (countHairType + 1) % static_cast<int>(listTestHairType.size());
  SetHair(GlobalVariables::storyBook->GetHairType(
      listTestHairType[static_cast<size_t>(countHairType)]));
}

void ActorControl::SetTestAccessories() {
  if (!GlobalVariables::storyBook) return;
  if (listTestAccessories.empty())
    listTestAccessories = ConsecutiveIds(GlobalVariables::storyBook->dicHairAccessories);
  if (listTestAccessories.empty()) return;
  countAccessories = (countAccessories + 1) % static_cast<int>(listTestAccessories.size());
  SetAccessories(GlobalVariables::storyBook->GetHairAccessories(
      listTestAccessories[static_cast<size_t>(countAccessories)]));
}

void ActorControl::TestTalk(engine::GameObject* b) {
  auto* image = b ? b->GetComponent<engine::Image>() : nullptr;
  ActorControl* actor = tempTestActor.get();
  if (!image) return;
  // The button's colour is its state: with any green in it this press starts the talk and paints
  // it red, otherwise the press stops the talk and paints it green.
  const bool talk = image->color.g > 0;
  if (actor) actor->isTalk = talk;
  image->color = talk ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1};
  RefreshTalk();
}

}  // namespace velmora
