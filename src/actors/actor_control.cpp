/*
 * Applies a character's look and mood to its scene object. Awake has to come first: it cleans the
 * object's name, fetches the animator and copies the actor's story data, which later calls depend
 * on. Emotions, talking and poses set animation layer weights from short named routines, so a new
 * request can stop the one before it. Hair and accessories are switched by comparing piece names
 * with the chosen style. Clothes and skin go to separate controls, and without the control those
 * calls do nothing.
 */
#include "src/actors/actor_control.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "src/actors/actor_clothes_control.h"
#include "src/actors/actor_skin_control.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "src/story/story_book.h"

namespace velmora {

// Static: one value for the whole program, not one per actor.
engine::Ref<ActorControl> ActorControl::tempTestActor;

namespace {

// StopRoutine finds a routine by the name it was started with, so both calls take these constants.
// Talking on and off have separate names, which is why Talk stops both.
constexpr std::string_view kEmotionRoutine = "ChangeEmotionWeightSmooth";
constexpr std::string_view kTalkOn = "ChangeSingleWeightSmoothON";
constexpr std::string_view kTalkOff = "ChangeSingleWeightSmoothOFF";
constexpr std::string_view kSingleRoutine = "ChangeSingleWeightSmooth";

// substr cuts at the end of s, so a string shorter than the prefix is compared whole and simply
// differs.
bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// Searches from the start after each removal, so "Me(Clone)(Clone)" ends as "Me". `what` must not
// be empty: an empty string is found every time and erasing it removes nothing, so the loop would
// not end.
void RemoveAll(std::string& s, std::string_view what) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what))
    s.erase(at, what.size());
}

// A value without a name is written as its number, so that log lines still show something.
std::string EmotionName(ActorEmotion e) {
  std::string_view n = GlobalEnum::GetName(e);
  return n.empty() ? std::to_string(static_cast<int>(e)) : std::string(n);
}

}  // namespace

// ---- Creation ------------------------------------------------------------------

void ActorControl::Awake() {
  // The slot parts are hidden before the saved outfit is loaded, so pieces left visible in the
  // scene do not stay on under it. Only numbers, colours and the mode are set here; no part is
  // shown yet.
  if (actorClothesControl) {
    DequipClothes();
    ClothesData cd = StoryFiles::LoadClothes();
    actorClothesControl->currentlyEquipped = cd.indexes;
    actorClothesControl->currentColors = cd.colors;
    actorClothesControl->outfitOption = cd.outfitOption;
  }

  // The suffix has to go before the name is used: "Me(Clone)" would fail the comparisons with "Me"
  // here and in SetMeBowWepon, and would not be found in the story book.
  std::string objectName = gameObject()->name();
  RemoveAll(objectName, "(Clone)");
  gameObject()->SetName(objectName);

  anim = gameObject()->GetComponent<engine::Animator>();
  // Kept as the place ResetLocalPosition returns to.
  startPosition = transform().localPosition;

  if (objectName == "Me") {
    engine::Log("Punim ombre listu");
    CollectHeroinePieces();
  }

  if (!GlobalVariables::storyBook) {
    // A test screen opened on its own: build the book it would have found.
    GlobalVariables::storyBook = std::make_unique<StoryBook>();
    StoryFiles::ReadXMLBook();
    StoryFiles::ReadEditorCharacter();
  }

  // The actor's key is the name up to the first underscore: "Hiro_2" gives "Hiro". Without an
  // underscore find returns npos and the whole name is the key.
  const std::string key = objectName.substr(0, objectName.find('_'));
  if (ActorData* data = GlobalVariables::storyBook->GetActorData(key)) {
    // A copy, so later changes to the book's entry do not reach this actor.
    myActorData = *data;
    hasActorData = true;
  } else {
    // Blank data has no emotion layers, so ChangeEmotion will refuse a move to another emotion
    // instead of failing on a missing entry.
    myActorData = ActorData();
    myActorData.name = key;
    hasActorData = false;
    engine::LogWarning("ActorControl: the story book has no actor \"" + key + "\" for object " +
                       objectName + "; it shows no emotions");
  }
}

// Sorts the children of "SpriteMeshes" by name. The lists are cleared first, so a second call adds
// no duplicates, and without that node they stay empty. SetHair, the hair colour setters and
// SetAccessories work on these lists.
void ActorControl::CollectHeroinePieces() {
  listHair.clear();
  listHairOmbre.clear();
  listAccessories.clear();
  engine::GameObject* meshes = gameObject()->Find("SpriteMeshes", true);
  if (!meshes) return;
  for (int i = 0; i < meshes->childCount(); ++i) {
    engine::GameObject* child = meshes->GetChild(i);
    if (StartsWith(child->name(), "ACC_")) {
      listAccessories.emplace_back(child);
    } else if (StartsWith(child->name(), "Kosa")) {
      // Hair pieces lie two levels below a "Kosa" node, inside groups. Pieces with "Ombre" in
      // their name go to a list of their own because they take the second hair colour.
      for (int j = 0; j < child->childCount(); ++j) {
        engine::GameObject* group = child->GetChild(j);
        for (int k = 0; k < group->childCount(); ++k) {
          engine::GameObject* piece = group->GetChild(k);
          if (piece->name().find("Ombre") != std::string::npos)
            listHairOmbre.emplace_back(piece);
          else
            listHair.emplace_back(piece);
        }
      }
    }
  }
}

// ---- Emotion ---------------------------------------------------------------------

int ActorControl::GetEnumType(std::string_view type, ActorEmotion enumType) {
  return GlobalEnum::GetEnumType(type, enumType);
}

// Null when the actor has no entry for the emotion. The pointer leads into myActorData, so it must
// not be kept once that is replaced.
const std::vector<std::string>* ActorControl::EmotionLayers(ActorEmotion e) const {
  auto it = myActorData.dicEmoParameter.find(std::string(GlobalEnum::GetName(e)));
  return it == myActorData.dicEmoParameter.end() ? nullptr : &it->second;
}

// Moves the actor to another emotion and tells whether it is now in the one asked for. On false
// the emotion fields are unchanged. ReceiveMessage drops this result, so a sender of the message
// learns of a refusal only from the log.
bool ActorControl::ChangeEmotion(std::string_view emotion) {
  StopRoutine(kEmotionRoutine);
  const auto next = static_cast<ActorEmotion>(GetEnumType(emotion));
  const ActorEmotion previous = emoToChange;
  if (!GlobalEnum::IsMember(next)) return false;  // GetEnumType has logged it
  const std::vector<std::string>* toLayers = EmotionLayers(next);
  if (next != previous && !toLayers) {
    // Keep the previous emotion: taking on one without layers would leave
    // the character unable to leave it again.
    engine::LogWarning("ActorControl: " + gameObject()->name() + " has no layers for emotion " +
                       std::string(emotion) + "; it stays " + EmotionName(previous));
    return false;
  }
  emoCurrent = previous;
  emoToChange = next;
  // Asking for the present emotion succeeds without starting the routine, so its triggers do not
  // fire again. From here on toLayers is not null, because a change without layers was refused
  // above.
  if (next == previous) return true;
  listEmoCurrent.clear();
  // Leaving Kawaii lowers no layers: the list stays empty even if the actor has layers for that
  // emotion. Entering it still needs layers.
  if (previous != ActorEmotion::Kawaii)
    if (const auto* fromLayers = EmotionLayers(previous)) listEmoCurrent = *fromLayers;
  listEmoToChange = *toLayers;
  StartRoutine(std::string(kEmotionRoutine), ChangeEmotionWeightSmooth());
  return true;
}

engine::Routine ActorControl::ChangeEmotionWeightSmooth() {
  // Copies: a new ChangeEmotion replaces the lists while this one is stopped.
  const std::vector<std::string> entering = listEmoToChange;
  const std::vector<std::string> leaving = listEmoCurrent;
  // The first frame fires the triggers while the old look still has full weight; the weights swap
  // on the next frame. Going from layer A to layer B, B is 0 and A is 1 at first, then B is 1 and
  // A is 0, with no steps between.
  for (const auto& layer : entering) {
    SetEmoLayer(layer, 0);
    if (anim) anim->SetTrigger("Trigger_" + layer);
  }
  for (const auto& layer : leaving) {
    SetEmoLayer(layer, 1);
    if (anim) anim->SetTrigger("Trigger_" + layer);
  }
  co_await engine::NextFrame();
  for (const auto& layer : entering) SetEmoLayer(layer, 1);
  for (const auto& layer : leaving) SetEmoLayer(layer, 0);
  co_await engine::NextFrame();
}

// Fires a trigger named after the emotion itself, unlike the routine above, which puts "Trigger_"
// before each layer name.
void ActorControl::SetTriggerAfter() {
  if (anim) anim->SetTrigger(EmotionName(emoToChange));
  engine::Log("3. " + EmotionName(emoCurrent) + " -> " + EmotionName(emoToChange));
}

void ActorControl::SetEmoLayer(std::string_view layerName, float w) {
  if (!anim) return;
  const int index = anim->GetLayerIndex(layerName);
  // A negative index means the animator does not know the layer; it must not reach SetLayerWeight.
  // Data can name layers that this character lacks, so this warns and goes on with the others.
  if (index < 0) {
    engine::LogWarning("ActorControl: " + gameObject()->name() + " has no animation layer " +
                       std::string(layerName));
    return;
  }
  anim->SetLayerWeight(index, w);
}

// Without an animator the weight reads as 0.
float ActorControl::GetEmoLayer(std::string_view layerName) const {
  return anim ? anim->GetLayerWeight(anim->GetLayerIndex(layerName)) : 0.0f;
}

// ---- Talk --------------------------------------------------------------------------

void ActorControl::Talk(bool isOn) {
  // singleLayer is shared with HandInPocket, and the routines read it as they run, so it has to be
  // set before StartRoutine.
  singleLayerSpeed = 4;
  singleLayer = "Talk";
  // Both directions are stopped whichever is asked for, so an earlier "off" cannot undo a later
  // "on".
  StopRoutine(kTalkOn);
  StopRoutine(kTalkOff);
  if (isOn)
    StartRoutine(std::string(kTalkOn), ChangeSingleWeightSmoothON());
  else
    StartRoutine(std::string(kTalkOff), ChangeSingleWeightSmoothOFF());
}

// The weight goes to 1 in a single step. Which layer that is depends on singleLayer, so this
// serves both talking and the pocket pose.
engine::Routine ActorControl::ChangeSingleWeightSmoothON() {
  SetEmoLayer(singleLayer, 1);
  co_await engine::NextFrame();
}

engine::Routine ActorControl::ChangeSingleWeightSmoothOFF() {
  SetEmoLayer(singleLayer, 0);
  co_await engine::NextFrame();
}

void ActorControl::HandInPocket() {
  if (!isMan) return;
  singleLayer = "HandInPocket";
  // The pose is one layer switched on, like the talk layer.
  StopRoutine(kSingleRoutine);
  // Started under its own name, so Talk does not stop it, although the routine body is the same
  // one.
  StartRoutine(std::string(kSingleRoutine), ChangeSingleWeightSmoothON());
}

// ---- Hair ------------------------------------------------------------------------------

void ActorControl::SetHair(const HairType* hairType) {
  // A null style keeps the present hair instead of hiding it all.
  if (!hairType) {
    engine::LogWarning("ActorControl: no hair style to put on " + gameObject()->name());
    return;
  }
  // A piece is shown when its whole name equals the style's back, front or side name plus the
  // suffix. For a back part "Long_B", that is "Long_B" among the plain pieces and "Long_B_Ombre"
  // among the ombre ones.
  auto isPart = [&](const std::string& n, std::string_view suffix) {
    return n == hairType->back + std::string(suffix) ||
           n == hairType->front + std::string(suffix) || n == hairType->side + std::string(suffix);
  };
  for (const auto& g : listHair)
    if (g) g->SetActive(isPart(g->name(), ""));
  for (const auto& g : listHairOmbre)
    if (g) g->SetActive(isPart(g->name(), "_Ombre"));
  // Head wear matches on part of the name, not the whole: "Hat" would also show "Hat_Red".
  for (const auto& g : listHeadWear)
    if (g) g->SetActive(g->name().find(hairType->headWear) != std::string::npos);
}

void ActorControl::SetHairColor(const MyColor* mCol) {
  if (!mCol) {
    engine::LogWarning("ActorControl: no hair colour to put on " + gameObject()->name());
    return;
  }
  for (const auto& g : listHair) {
    if (!g) continue;
    // A piece without children carries the mesh itself. Otherwise only its direct children are
    // coloured, not the piece and nothing deeper.
    if (g->childCount() == 0) {
      SetHairColorOnObject(*mCol, g.get());
    } else {
      for (int i = 0; i < g->childCount(); ++i) SetHairColorOnObject(*mCol, g->GetChild(i));
    }
  }
}

void ActorControl::SetHairColor2(const MyColor* mCol) {
  if (!mCol) {
    engine::LogWarning("ActorControl: no second hair colour to put on " + gameObject()->name());
    return;
  }
  engine::Log("Postavljam Ombre kosu" + mCol->idCol);
  // Same walk as SetHairColor, over the ombre pieces.
  for (const auto& g : listHairOmbre) {
    if (!g) continue;
    if (g->childCount() == 0) {
      SetHairColorOnObject(*mCol, g.get());
    } else {
      for (int i = 0; i < g->childCount(); ++i) SetHairColorOnObject(*mCol, g->GetChild(i));
    }
  }
}

// Objects without a skinned mesh are passed over, so callers can hand in any child.
void ActorControl::SetHairColorOnObject(const MyColor& mCol, engine::GameObject* g) {
  auto* mesh = g ? g->GetComponent<engine::SkinnedSpriteMesh>() : nullptr;
  if (!mesh) return;
  mesh->color = mCol.col;
  // The material is set on each call, also for plain colours; otherwise hair that was "vivid"
  // would keep that material after a change to a plain colour. A missing or unknown shader name
  // gives defaultMaterial.
  const std::string shader = mCol.shader.value_or("null");
  if (shader == "vivid")
    mesh->SetSharedMaterial(hairVivid);
  else if (shader == "hard")
    mesh->SetSharedMaterial(hairHard);
  else
    mesh->SetSharedMaterial(defaultMaterial);
}

void ActorControl::SetAccessories(const HairAccessories* hairAccessories) {
  if (!hairAccessories) {
    engine::LogWarning("ActorControl: no hair accessory to put on " + gameObject()->name());
    return;
  }
  // Accessory pieces were collected by the same "ACC_" prefix: the name "Bow" shows "ACC_Bow" and
  // hides the rest. A name without a piece hides them all.
  const std::string wanted = "ACC_" + hairAccessories->name;
  for (const auto& g : listAccessories)
    if (g) g->SetActive(g->name() == wanted);
}

// ---- Eyes and skin ------------------------------------------------------------------------

void ActorControl::SetEyeColor(const MyColor* col) {
  // The first eye colour goes to the left eye only and SetEyeColor2 colours the right, so both
  // must be called for matching eyes.
  if (col && eyeLeft) eyeLeft->material()->color = col->col;
}

void ActorControl::SetEyeColor2(const MyColor* col) {
  if (col && eyeRight) eyeRight->material()->color = col->col;
}

// A null colour or a missing skinControl leaves the old colour, here and in the three setters that
// follow.
void ActorControl::SetSkinColor(const MyColor* skinColor) {
  if (skinColor && skinControl) skinControl->ChangeSkinColor(skinColor->col);
}

void ActorControl::SetLipsColor(const MyColor* lipsColor) {
  if (lipsColor && skinControl) skinControl->ChangeLipsColor(lipsColor->col);
}

void ActorControl::SetEyebrowColor(const MyColor* eyebrowColor) {
  if (eyebrowColor && skinControl) skinControl->ChangeEyebrowColor(eyebrowColor->col);
}

void ActorControl::SetShadeColor(const MyColor* shadeColor) {
  if (shadeColor && skinControl) skinControl->ChangeShadeColor(shadeColor->col);
}

// ---- Clothes and jewellery -----------------------------------------------------------------

void ActorControl::SetClothes(std::string_view id) {
  // The id counts only while the control's outfitOption is 0. In custom mode ChangeClothes goes by
  // the saved part numbers instead.
  if (actorClothesControl) actorClothesControl->ChangeClothes(id);
}

void ActorControl::SetEarrings(std::string_view id) {
  if (actorClothesControl) actorClothesControl->ChangeEarrings(id);
}

void ActorControl::SetGlasses(std::string_view id) {
  if (actorClothesControl) actorClothesControl->ChangeGlasses(id);
}

void ActorControl::SetNecklace(std::string_view id) {
  if (actorClothesControl) actorClothesControl->ChangeNecklaces(id);
}

void ActorControl::SetClothesColor(int opt, const engine::Color& col) {
  if (!actorClothesControl) return;
  ActorClothesControl& c = *actorClothesControl;
  if (opt < 0 || opt >= ActorClothesControl::kSlotCount) {
    engine::LogWarning("ActorControl: no clothes slot " + std::to_string(opt));
    return;
  }
  // Slots without a saved colour become white, so that writing slot 4 into an empty list gives
  // four white entries and then the new colour.
  if (c.currentColors.size() < ActorClothesControl::kSlotCount)
    c.currentColors.resize(ActorClothesControl::kSlotCount, engine::Color::White());
  c.currentColors[static_cast<size_t>(opt)] = col;
  // The colour is stored even when nothing is worn yet; PaintClothes applies it once the outfit
  // exists. If the slot is already filled, it is painted at once.
  if (static_cast<size_t>(opt) < c.currentOutfit.size() &&
      c.currentOutfit[static_cast<size_t>(opt)])
    c.currentOutfit[static_cast<size_t>(opt)]->Paint(col);
}

// Goes through all parts of the five slot tables, worn or not. The predefined outfits in `clothes`
// are not touched, and currentOutfit keeps its entries.
void ActorControl::DequipClothes() {
  if (!actorClothesControl) return;
  for (int k = 0; k < ActorClothesControl::kSlotCount; ++k)
    for (const auto& part : actorClothesControl->SlotTable(k))
      if (part) part->Dequip();
}

// ---- Default look -----------------------------------------------------------------------------

void ActorControl::SetDefaultActorMe() {
  // The choices are written first because the calls below read them back as catalog entries
  // through the matching getters.
  GlobalVariables::SetAvatartHairType("0");
  GlobalVariables::SetAvatartHairColor("0");
  GlobalVariables::SetAvatartHairColor2("0");
  GlobalVariables::SetAvatartEyeColor("0");
  GlobalVariables::SetAvatarEyeColor2("0");
  GlobalVariables::SetAvatartSkinColor("0");
  GlobalVariables::SetAvatartLipsColor("0");
  GlobalVariables::SetAvatarEyebrowColor("0");
  GlobalVariables::SetAvatarShadeColor("0");
  GlobalVariables::SetAvatartClothesType("1");

  SetHair(GlobalVariables::GetAvatartHairType());
  SetHairColor(GlobalVariables::GetAvatartHairColor());
  SetEyeColor(GlobalVariables::GetAvatartEyeColor());
  SetEyeColor2(GlobalVariables::GetAvatarEyeColor2());
  SetSkinColor(GlobalVariables::GetAvatartSkinColor());
  // The other setters take the pointer and test it for null themselves; here idClothes is read
  // from it, so the test has to come first.
  if (const ClothesType* clothesType = GlobalVariables::GetAvatartClothesType())
    SetClothes(clothesType->idClothes);
  else
    engine::LogWarning("ActorControl: the catalog has no clothes kind \"1\"; the outfit stays");
  SetAccessories(GlobalVariables::GetAvatartHairAccessories());
  SetEyebrowColor(GlobalVariables::GetAvatarEyebrowColor());
  SetShadeColor(GlobalVariables::GetAvatarShadeColor());
}

// Resets the whole look, not just the clothes, whatever type is passed.
void ActorControl::SetRealClothesActorMe(std::string_view /*type*/) { SetDefaultActorMe(); }

// ---- Stage
// ---------------------------------------------------------------------------------------

void ActorControl::ResetLocalPosition() { transform().localPosition = startPosition; }

void ActorControl::SetMeBowWepon(std::string_view onOff) {
  // Compares the full object name, which works for spawned copies because Awake has removed
  // "(Clone)".
  if (gameObject()->name() != "Me") {
    engine::LogError("Samo Me moze da nosi Bow!");
    return;
  }
  // Only the exact text "On" shows the bow; other text, "on" included, hides it.
  if (engine::GameObject* bow = gameObject()->Find("SpriteMeshes/Body/SPRITE_Me_Weapon", true))
    bow->SetActive(onOff == "On");
  else
    engine::LogWarning("ActorControl: Me has no SpriteMeshes/Body/SPRITE_Me_Weapon");
  // Stored even when the sprite was not found, so the saved state follows the request and not the
  // scene.
  GlobalVariables::SetWeponBowOnMe(std::string(onOff));
}

void ActorControl::SetHiroHelmet(std::string_view onOff) {
  // The name must be "Hiro" alone: an object called "Hiro_2" shares his story data but is refused
  // here. Unlike the bow, the helmet's state is not saved.
  if (gameObject()->name() != "Hiro") {
    engine::LogError("Samo Hiro moze da nosi Helmet!");
    return;
  }
  constexpr std::string_view kHelmet =
      "BONE_Hips/BONE_Spine_1/BONE_Spine_2/BONE_Spine_3/BONE_Neck/BONE_Head/SPRITE_Hiroki_Slem";
  if (engine::GameObject* helmet = gameObject()->Find(kHelmet, true))
    helmet->SetActive(onOff == "On");
  else
    engine::LogWarning("ActorControl: Hiro has no " + std::string(kHelmet));
}

// ---- Messages
// --------------------------------------------------------------------------------------

bool ActorControl::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using M = engine::Method<ActorControl>;
  // Maps message names to methods and converts the argument for each: text for emotions and
  // clothes, an integer for Talk, where any value but 0 means on, and an object for some of the
  // test calls. A method must be listed here to be reached by name.
  static constexpr M kMethods[] = {
      {"ChangeEmotion",
       [](ActorControl& a, const engine::MessageArg& x) { a.ChangeEmotion(engine::ArgString(x)); }},
      {"SetTriggerAfter", [](ActorControl& a, const engine::MessageArg&) { a.SetTriggerAfter(); }},
      {"Talk",
       [](ActorControl& a, const engine::MessageArg& x) { a.Talk(engine::ArgInt(x) != 0); }},
      {"HandInPocket", [](ActorControl& a, const engine::MessageArg&) { a.HandInPocket(); }},
      {"ResetLocalPosition",
       [](ActorControl& a, const engine::MessageArg&) { a.ResetLocalPosition(); }},
      {"SetMeBowWepon",
       [](ActorControl& a, const engine::MessageArg& x) { a.SetMeBowWepon(engine::ArgString(x)); }},
      {"SetHiroHelmet",
       [](ActorControl& a, const engine::MessageArg& x) { a.SetHiroHelmet(engine::ArgString(x)); }},
      {"SetClothes",
       [](ActorControl& a, const engine::MessageArg& x) { a.SetClothes(engine::ArgString(x)); }},
      {"SetTestActor", [](ActorControl& a, const engine::MessageArg&) { a.SetTestActor(); }},
      {"RefreshTalk", [](ActorControl& a, const engine::MessageArg&) { a.RefreshTalk(); }},
      {"SetTestHairType", [](ActorControl& a, const engine::MessageArg&) { a.SetTestHairType(); }},
      {"SetTestAccessories",
       [](ActorControl& a, const engine::MessageArg&) { a.SetTestAccessories(); }},
      {"SetTestEmo",
       [](ActorControl& a, const engine::MessageArg& x) { a.SetTestEmo(engine::ArgObject(x)); }},
      {"SetTestClothes",
       [](ActorControl& a, const engine::MessageArg& x) {
         a.SetTestClothes(engine::ArgObject(x));
       }},
      {"TestTalk",
       [](ActorControl& a, const engine::MessageArg& x) { a.TestTalk(engine::ArgObject(x)); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
