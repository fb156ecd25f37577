/*
 * Puts the speaker of a story line on stage and gets the text box started. InitializeActorManager
 * ties the story book's actor keys to scene objects in dicActors; SetActor then takes a line
 * through ShowActor, which closes the other actors, brings in the speaker and updates name plate
 * and background. Speakers with an ActorControl are brought in by a camera move, the others by
 * their own opening, and where neither runs the text is started directly.
 * GlobalVariables::actorToShow holds the key the camera frames, currentActor the last speaker.
 * Other operations work on actors already gathered or on fixed scene paths, many of them reachable
 * by name through ReceiveMessage.
 */
#include "src/actors/actor_manager.h"

#include <algorithm>
#include <iterator>

#include "engine/anim/animator.h"
#include "engine/anim/open_close.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/particle_system.h"
#include "engine/media/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/actors/actor_clothes_control.h"
#include "src/actors/actor_control.h"
#include "src/localization/language_manager.h"
#include "src/localization/story_text.h"
#include "src/localization/text_shaper.h"
#include "src/playback/phone_actors.h"
#include "src/playback/story_manager.h"
#include "src/playback/text_box.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "src/story/story_enums.h"

namespace velmora {

namespace {

constexpr const char* kTalkPath = "Canvas/Panel/Talk";
constexpr const char* kActorTextPath = "Canvas/Panel/Talk/Actor_Text";
constexpr const char* kClockPath = "HolderTexBox/Image/Shadow/Clock";
constexpr const char* kNameRoutine = "EnableName";
constexpr const char* kClockRoutine = "AnimaClock";
// The parking place of the character slots, 50 units up; a slot at local zero is in frame.
const engine::Vec3 kOutOfFrame{0, 50, 0};

// Callers test the result for null, which also covers running without a story book.
const ActorData* DataOf(const std::string& key) {
  if (!GlobalVariables::storyBook) return nullptr;
  return GlobalVariables::storyBook->GetActorData(key);
}

// Accepts null, so the result of a Find can be passed straight in. A null answer means either no
// object or no animator.
engine::Animator* AnimatorOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::Animator>() : nullptr;
}

// Closes an object that has an open/close animation; objects without one
// (the text holder, plain props) are left alone rather than logged each line.
void CloseIfAnimated(engine::GameObject* object) {
  if (engine::Animator* animator = AnimatorOf(object)) engine::ClosePanel(animator);
}

void Trigger(engine::GameObject* object, std::string_view trigger) {
  if (engine::Animator* animator = AnimatorOf(object)) animator->SetTrigger(trigger);
}

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// Opaque, touchable and interactive: the state the text holder needs to take taps.
void MakeFullyUsable(engine::GameObject& object) {
  auto* group = object.GetComponent<engine::CanvasGroup>();
  if (!group) group = object.AddComponent<engine::CanvasGroup>();
  group->alpha = 1;
  group->blocksRaycasts = true;
  group->interactable = true;
}

// A text on the object itself wins over one in its children.
engine::Text* TextOf(engine::GameObject& object) {
  if (auto* text = object.GetComponent<engine::Text>()) return text;
  return object.GetComponentInChildren<engine::Text>(true);
}

}  // namespace

// ---- Scene build ------------------------------------------------------------------------

void ActorManager::InitializeActorManager() {
  engine::Runtime& rt = runtime();
  anim_backgound = AnimatorOf(rt.Find("CanvasBack/Panel/Background", true));
  engine::GameObject* aplikacija = rt.Find("Aplikacija");
  _storyManager = aplikacija ? aplikacija->GetComponent<StoryManager>() : nullptr;
  actorCamera = rt.Find("Actor Camera", true);
  // The string "null" stands for nobody in frame. A key left over from an earlier scene could make
  // ShowSkinnedActor believe its speaker is already framed and skip the camera move.
  GlobalVariables::actorToShow = "null";
  dicActors.clear();

  if (GlobalVariables::storyBook) {
    engine::GameObject* talk = rt.Find(kTalkPath, true);
    engine::GameObject* holder = talk ? talk->Find("ActorHolder", true) : nullptr;
    engine::GameObject* actors = rt.Find("Actors", true);
    for (const auto& [key, data] : GlobalVariables::storyBook->dicActorsData) {
      // Three places are tried and the first hit wins: the talk panel, its ActorHolder, then the
      // first child of the slot under "Actors" that is named like the key. For the key "Layla"
      // that is Actor_Layla in the first two and the first child of Layla in the third. A key
      // found nowhere gets no entry, so GetActor answers null for it.
      engine::GameObject* found = talk ? talk->Find("Actor_" + key, true) : nullptr;
      if (!found && holder) found = holder->Find("Actor_" + key, true);
      if (!found && actors) {
        engine::GameObject* slot = actors->Find(key, true);
        if (slot && slot->childCount() > 0) found = slot->GetChild(0);
      }
      if (found)
        dicActors[key] = found;
      else
        engine::LogWarning("Nema ga odgovarajuci actor : _" + key + "_");
    }
  } else {
    engine::LogError("ActorManager: no story book, the stage has no cast");
  }

  CloseAll();
  SetStartActorText();
  SetStartActorMe();
}

void ActorManager::SetStartActorText() {
  engine::Runtime& rt = runtime();
  // The slots are parked out of frame, so that no character stands in view before a line brings
  // one in.
  if (engine::GameObject* actors = rt.Find("Actors", true))
    for (int i = 0; i < actors->childCount(); ++i)
      actors->GetChild(i)->transform().localPosition = kOutOfFrame;
  engine::GameObject* actorText = rt.Find(kActorTextPath, true);
  if (!actorText) return;
  if (TextBox* box = FindTextBox()) box->SetPosition(actorText);
  MakeFullyUsable(*actorText);
}

// Dresses the heroine in the look held by GlobalVariables. On the EditorCharacter and RatingScene
// screens it returns early, so a look chosen there is not overwritten from here. A look record
// that is null leaves the matching piece as it is.
void ActorManager::SetStartActorMe() {
  const std::string& screen = runtime().activeScreen();
  if (screen == "EditorCharacter" || screen == "RatingScene") return;
  engine::GameObject* me = runtime().Find("Actors/Me/Me", true);
  ActorControl* control = me ? me->GetComponent<ActorControl>() : nullptr;
  if (!control) return;

  control->SetHair(GlobalVariables::GetAvatartHairType());
  control->SetHairColor(GlobalVariables::GetAvatartHairColor());
  control->SetHairColor2(GlobalVariables::GetAvatartHairColor2());
  control->SetEyeColor(GlobalVariables::GetAvatartEyeColor());
  control->SetEyeColor2(GlobalVariables::GetAvatarEyeColor2());
  control->SetSkinColor(GlobalVariables::GetAvatartSkinColor());
  control->SetLipsColor(GlobalVariables::GetAvatartLipsColor());
  control->SetShadeColor(GlobalVariables::GetAvatarShadeColor());
  control->SetEyebrowColor(GlobalVariables::GetAvatarEyebrowColor());
  control->SetEarrings(GlobalVariables::GetAvatarEarringTypeKey());
  control->SetNecklace(GlobalVariables::GetAvatarNecklaceTypeKey());
  control->SetGlasses(GlobalVariables::GetAvatarGlassesTypeKey());
  control->SetAccessories(GlobalVariables::GetAvatartHairAccessories());

  const std::string clothes = GlobalVariables::GetAvatartClothesTypeKey();
  // The key is read once and handed to both setters before it is worn, so both get the same outfit
  // that SetClothes receives.
  GlobalVariables::SetMyClothes(clothes);
  GlobalVariables::SetAvatartClothesType(clothes);
  control->SetClothes(clothes);
  if (control->actorClothesControl) control->actorClothesControl->ClothesSettingFunc();
}

// ---- Lines ------------------------------------------------------------------------------

void ActorManager::ShowActor(const std::string& name) {
  // The whole cast is visited, because an earlier speaker may still be open: the others are closed
  // and their extra animations stopped, while the speaker takes the camera path if it has an
  // ActorControl and the canvas path if not. A name outside the cast closes the others and starts
  // no text here.
  for (const auto& [key, ref] : dicActors) {
    engine::GameObject* object = ref.get();
    if (!object) continue;  // destroyed by a rebuild since the last initialisation
    if (key != name) {
      CloseIfAnimated(object);
      AnimationActorStop(object);
    } else if (object->GetComponent<ActorControl>()) {
      ShowSkinnedActor(key);
    } else {
      ShowCanvasActor(key, *object);
    }
  }
  // The position of this assignment matters. ShowCanvasActor, called in the loop, reads
  // currentActor as the previous speaker, while SetNamePlate below looks up the new speaker's data
  // through it.
  currentActor = name;
  SetNamePlate(name);
  MoveBackgroundFor(name);
}

// Brings in a speaker the camera frames. The text normally waits for the end of the camera move,
// so a speaker already in frame has to start it here, as no move will follow.
void ActorManager::ShowSkinnedActor(const std::string& key) {
  const ActorData* data = DataOf(key);
  // For a skinned speaker isTextOnMe shows the text holder; ShowCanvasActor reads the same flag
  // the other way round. A speaker without data gets 0 in both.
  SetActorTextAlpha(data && data->isTextOnMe ? 1.f : 0.f);
  std::string& framed = GlobalVariables::actorToShow;
  if (framed == key) {
    StartTextNow();
    return;
  }
  std::string_view move;
  // The move depends on who is in frame now and who comes next. The sequence nobody, Me, Layla,
  // Hiro, Me gives "Right", "Left", "RightOld", "Right"; going from nobody to Layla gives "Left".
  if (framed == "null")
    move = key == "Me" ? "Right" : "Left";
  else if (framed == "Me")
    move = "Left";
  else
    move = key == "Me" ? "Right" : "RightOld";
  // Set before the move is fired, since the fallback in FireCameraMove frames the slot whose name
  // is in actorToShow.
  framed = key;
  FireCameraMove(move);
}

void ActorManager::ShowCanvasActor(const std::string& key, engine::GameObject& object) {
  const ActorData* data = DataOf(key);
  SetActorTextAlpha(!data || data->isTextOnMe ? 0.f : 1.f);
  std::string& framed = GlobalVariables::actorToShow;
  // Someone is still in frame, so the camera has to leave them, and the next skinned speaker then
  // starts from an empty frame. For a second canvas speaker in a row the value is already "null"
  // and the camera stays still.
  if (framed != "null") {
    const std::string_view move =
        framed == "Me" ? "Left" : (currentActor != "Me" ? "RightOld" : "Left");
    framed = "null";
    // The camera only leaves the cast here; the canvas actor's own opening starts the text.
    if (engine::Animator* camera = AnimatorOf(actorCamera.get()))
      camera->SetTrigger(std::string(kCameraTriggerPrefix) + std::string(move));
  }
  // Without an animator, or when OpenPanel reports that no opening began, no animation would start
  // the text, so it is started here.
  const bool opening = AnimatorOf(&object) && engine::OpenPanel(&object);
  if (!opening) StartTextNow();
}

void ActorManager::FireCameraMove(std::string_view move) {
  const std::string trigger = std::string(kCameraTriggerPrefix) + std::string(move);
  engine::Animator* camera = AnimatorOf(actorCamera.get());
  if (camera && camera->HasParameter(trigger)) {
    camera->SetTrigger(trigger);  // the move ends with CameraOutActor, which starts the text
    return;
  }
  // Without a camera move nothing would ever start the text: frame the
  // speaker at once and start it here.
  engine::LogWarning("ActorManager: no camera move " + trigger + " on \"Actor Camera\"; framing " +
                     GlobalVariables::actorToShow + " at once");
  if (engine::GameObject* actors = runtime().Find("Actors", true)) {
    for (int i = 0; i < actors->childCount(); ++i) {
      engine::GameObject* slot = actors->GetChild(i);
      // Slots are matched by name against the speaker's key: the match goes to local zero and the
      // rest go back out of frame, which also removes the previous speaker.
      slot->transform().localPosition =
          slot->name() == GlobalVariables::actorToShow ? engine::Vec3{} : kOutOfFrame;
    }
  }
  StartTextNow();
}

// A null line is logged and the stage stays as it was.
void ActorManager::SetActor(const Line* _line) {
  if (!_line) {
    engine::LogError("ActorManager: SetActor has no line");
    return;
  }
  SetActor(*_line);
}

// Plays one line: the speaker is brought on first, then gets the line's emotion, as a picture when
// its data is not isAnima2D and through ActorControl when it is, and finally the mouth is started.
void ActorManager::SetActor(const Line& _line) {
  const std::string& key = _line.actor;
  auto it = dicActors.find(key);
  // An entry can outlive its scene object, so an empty reference is treated like an unknown key.
  if (it == dicActors.end() || !it->second) {
    engine::LogError("Ne postoji actor : -" + key + "-");
    // The line is still shown where the text box stands, so the story goes on.
    if (TextBox* box = FindTextBox()) {
      if (engine::GameObject* holder = GetActorForTextBox())
        box->SetPosition(holder);
      else
        box->AnimScaleFinish();
      // The scale is set by hand, because no camera move or opening runs for an unknown speaker.
      box->transform().localScale = {1, 1, 1};
    }
    return;
  }
  ShowActor(key);
  if (Contains(key, "Narrator")) return;
  const ActorData* data = DataOf(key);
  engine::GameObject* object = it->second.get();
  if (!data || !object) {
    engine::LogError("GLUMAC GRESAN: " + key);
    return;
  }
  if (!data->isAnima2D) {
    SetEmotionPicture(_line, *object, *data);
    return;
  }
  auto* control = object->GetComponent<ActorControl>();
  // When ChangeEmotion answers false the character keeps its present emotion; that is logged, and
  // the talk below still starts.
  if (!control || !control->ChangeEmotion(GlobalEnum::GetName(_line.emotion)))
    engine::LogError("GLUMAC GRESAN: " + key);
  // A leading '#' keeps the mouth from being started: "#knock" does not call Talk, while "Hello"
  // and an empty text both do.
  if (control && (_line.textLine.empty() || _line.textLine[0] != '#')) control->Talk(true);
}

void ActorManager::SetEmotionPicture(const Line& line, engine::GameObject& object,
                                     const ActorData& data) {
  engine::SpritePtr sprite =
      GlobalVariables::GetSpriteEmotion(std::string(GlobalEnum::GetName(line.emotion)), data);
  engine::GameObject* holder = object.Find("emotion", true);
  engine::Image* image = holder ? holder->GetComponent<engine::Image>() : nullptr;
  if (!image) {
    // Actors drawn without an emotion picture (narrators, prompts) have no holder.
    if (sprite) engine::LogError("GLUMAC GRESAN: " + line.actor);
    return;
  }
  // Without a sprite the image is switched off and keeps the old sprite unseen, so the face of an
  // earlier line does not stay visible.
  image->SetEnabled(sprite != nullptr);
  if (sprite) image->sprite = sprite;
}

// Stops the talking mouth of the last speaker. Missing data, or a skinned speaker without its
// ActorControl, is logged; a canvas actor has no mouth and returns quietly.
void ActorManager::CurrentActorStopTalk() {
  const ActorData* data = DataOf(currentActor);
  engine::GameObject* object = GetActor(currentActor);
  ActorControl* control = object ? object->GetComponent<ActorControl>() : nullptr;
  if (!data) {
    engine::LogWarning("GLUMAC Talk: " + currentActor);
    return;
  }
  if (!data->isAnima2D) return;
  if (!control) {
    engine::LogWarning("GLUMAC Talk: " + currentActor);
    return;
  }
  control->Talk(false);
}

// ---- Name plate and background ------------------------------------------------------------

void ActorManager::SetNamePlate(const std::string& name) {
  // The plate hangs under the actor "Text". A cast without that actor, or an actor without a
  // "Name" child, leaves nothing to update.
  engine::GameObject* textActor = GetActor("Text");
  engine::GameObject* plate = textActor ? textActor->Find("Name", true) : nullptr;
  if (!plate) return;
  engine::Text* label = TextOf(*plate);

  const ActorData* data = DataOf(currentActor);
  // A speaker without data is treated like one with isTextOnMe, and its plate starts from the key
  // itself.
  if (!data || data->isTextOnMe) {
    std::string shown = name;
    if (name == "Me") {
      shown = GlobalVariables::strMyName;
    } else {
      if (data) {
        // The key stays on the plate when the data has no name in the chosen language.
        auto found = data->dicNames.find(LanguageManager::chosenLanguage);
        if (found != data->dicNames.end()) shown = found->second;
      }
      if (name == "Puppy") shown = GlobalVariables::strDogName;
    }
    // Names are filled in before the right-to-left shaping, so the shaper gets the final text with
    // the inserted names in it.
    shown = StoryText::FillNames(shown);
    if (LanguageManager::IsRightToLeft(LanguageManager::chosenLanguage))
      shown = TextShaper::Fix(shown, false, false);
    if (label) label->text = shown;
    // The first name is copied to lastActorName up front, so the comparison below sees no change
    // and the plate shows without delay. Later a new name hides the plate and EnableName brings it
    // back: Layla, Layla, Me gives shown, still shown, then hidden and shown after the wait.
    if (!firstSetName) {
      lastActorName = shown;
      firstSetName = true;
    }
    if (shown != lastActorName) {
      lastActorName = shown;
      plate->SetActive(false);
      StartRoutine(kNameRoutine, EnableName(plate));
    } else {
      // The same name again: the plate is shown at once, so a wait that is still pending has
      // nothing left to do.
      StopRoutine(kNameRoutine);
      plate->SetActive(true);
    }
  } else {
    StopRoutine(kNameRoutine);  // a pending plate of the previous speaker must not come back
    plate->SetActive(false);
    // Forgetting the name makes the next plate count as a change, so it appears after the delay
    // even when the same speaker returns.
    lastActorName.clear();
  }
  // The text "none" stands for no name and is blanked, whether it was written just now or was
  // already on the label.
  if (label && label->text == "none") label->text.clear();
}

// Takes a Ref and tests it after the wait, because the plate can be destroyed in the meantime.
engine::Routine ActorManager::EnableName(engine::Ref<engine::GameObject> actorName) {
  co_await engine::WaitForSeconds(kNameDelaySeconds);
  if (actorName) actorName->SetActive(true);
}

// Fires a trigger only when the target differs from backgroundPosition, so several lines from the
// same side do not restart the move. Starting from "Center", the speakers Layla, Hiro, Me give
// goLeftCenter, nothing, goRightCenter.
void ActorManager::MoveBackgroundFor(const std::string& name) {
  std::string target = "Right";
  std::string_view trigger = "goLeftCenter";
  if (name == "Me") {
    target = "Left";
    trigger = "goRightCenter";
  } else if (name == "Narator" || name == "Empty") {
    target = "Center";
    trigger = "goCenter";
  }
  if (backgroundPosition != target && anim_backgound) anim_backgound->SetTrigger(trigger);
  backgroundPosition = target;
}

// Takes the target from the tag of CanvasBack; the name serves the log alone. The animator's
// current state is compared with the target, so a background that already stands there is not
// triggered again.
void ActorManager::BackgroundSet(const std::string& name) {
  engine::GameObject* canvasBack = runtime().Find("CanvasBack", true);
  const std::string tag = canvasBack ? canvasBack->tag() : std::string();
  engine::Animator* background = anim_backgound.get();
  // Found anew when InitializeActorManager has not filled the reference or its object has gone
  // since.
  if (!background) background = AnimatorOf(runtime().Find("CanvasBack/Panel/Background", true));
  const std::string state = background ? background->GetCurrentStateName(0) : std::string();
  if (tag == "Center") {
    if (background && state != "Center") background->SetTrigger("goCenter");
  } else if (tag == "Left") {
    if (background && state != "CenterToLeft") background->SetTrigger("goLeftCenter");
  } else if (tag == "Right") {
    if (background && state != "CenterToRight") background->SetTrigger("goRightCenter");
  } else {
    engine::LogError("BackgroundSet - invalid TAG : " + name);
  }
}

// ---- Lookups ------------------------------------------------------------------------------

engine::GameObject* ActorManager::GetActor(const std::string& name) const {
  auto it = dicActors.find(name);
  // Null covers both an unknown key and a key whose object has been destroyed.
  return it == dicActors.end() ? nullptr : it->second.get();
}

engine::GameObject* ActorManager::GetCurrentActor() const { return GetActor(currentActor); }

engine::GameObject* ActorManager::GetActorForTextBox() {
  // The text holder plays the actor key "Text" (its object is "Actor_Text").
  engine::GameObject* holder = GetActor("Actor_Text");
  if (!holder) holder = GetActor("Text");
  // This lookup has an effect: it puts the holder's alpha back to 1, so a caller that wants the
  // holder hidden has to set the alpha afterwards.
  if (holder) MakeFullyUsable(*holder);
  return holder;
}

// Answers at once whether the speaker has arrived. A camera trigger that is still set counts as
// not arrived: the camera has not taken up the move yet, so the clip time alone could still be
// that of the finished earlier clip and say yes too early.
bool ActorManager::IsSpeakerInPlace() const {
  if (const engine::Animator* camera = AnimatorOf(actorCamera.get())) {
    for (std::string_view move : {"Left", "Right", "RightOld"}) {
      const std::string trigger = std::string(kCameraTriggerPrefix) + std::string(move);
      if (camera->HasParameter(trigger) && camera->IsTriggerSet(trigger)) return false;
    }
    if (camera->GetNormalizedTime() < 1) return false;  // a move's clip is playing
  }
  // Skinned actors are brought in by the camera; canvas actors open.
  engine::GameObject* current = GetCurrentActor();
  if (!current || current->GetComponent<ActorControl>()) return true;
  const engine::Animator* speaker = AnimatorOf(current);
  // A canvas speaker is in place when it has no animator, when its animator has no open/close
  // parameter, or when its panel is fully open.
  return !speaker || !speaker->HasParameter(engine::kIsOpen) || engine::IsPanelFullyOpen(speaker);
}

// The story manager's box is preferred; the search through the scene serves a screen without a
// StoryManager or one whose manager holds no box.
TextBox* ActorManager::FindTextBox() const {
  if (_storyManager && _storyManager->_textBox) return _storyManager->_textBox.get();
  return runtime().FindObjectOfType<TextBox>(true);
}

// For the cases where no camera move or opening will start the text. The scale is set after
// AnimScaleFinish, so the box ends at full size whatever scale it had before.
void ActorManager::StartTextNow() {
  TextBox* box = FindTextBox();
  if (!box) {
    engine::LogWarning("ActorManager: no text box on the screen");
    return;
  }
  box->AnimScaleFinish();
  box->transform().localScale = {1, 1, 1};
}

// Shows or hides the holder by alpha alone. The object stays active, and the raycast and
// interaction flags that MakeFullyUsable set are not touched.
void ActorManager::SetActorTextAlpha(float alpha) {
  engine::GameObject* actorText = GetActor("Text");
  if (!actorText) actorText = runtime().Find(kActorTextPath, true);
  if (!actorText) return;
  auto* group = actorText->GetComponent<engine::CanvasGroup>();
  if (!group) group = actorText->AddComponent<engine::CanvasGroup>();
  group->alpha = alpha;
}

// The scene path is the fallback while the cast has no "Me", for example before
// InitializeActorManager has run.
engine::GameObject* ActorManager::Heroine() const {
  if (engine::GameObject* me = GetActor("Me")) return me;
  return runtime().Find("Actors/Me/Me", true);
}

// ---- Animation events ---------------------------------------------------------------------

void ActorManager::ShowCurrentActor(bool isShow) {
  TextBox* box = FindTextBox();
  // Has to come before ShowActor, because it sets the holder's alpha to 1 and ShowActor then sets
  // the alpha the speaker needs. In the other order a holder that should be hidden would reappear.
  engine::GameObject* holder = GetActorForTextBox();
  if (!isShow) {
    // Remembered for the later call with true, which brings this speaker back. The box is parked
    // under the text holder before CloseAll runs.
    lastShowActor = currentActor;
    if (box && holder) {
      if (engine::GameObject* anchor = holder->Find("HolderTexBox/PositionTexBox", true)) {
        box->gameObject()->SetParent(anchor);
        box->gameObject()->SetAsLastSibling();
        box->transform().SetAnchoredPosition({0, 0});
      }
    }
    if (box) box->SetText("");
    CloseAll();
    return;
  }
  // Goes through the normal path of a line, so the camera, name plate and background follow the
  // returning speaker too.
  ShowActor(lastShowActor);
  if (box) {
    if (holder) box->SetPosition(holder);
    box->SetText("");
  }
  engine::Runtime& rt = runtime();
  // The first object found decides and the rest are not looked at: either figure becomes the first
  // sibling, while the flower is switched off.
  if (engine::GameObject* steven = rt.Find("Canvas/Panel/Talk/Me_Steven", true))
    steven->SetAsFirstSibling();
  else if (engine::GameObject* michael = rt.Find("Canvas/Panel/Talk/Me_Michael", true))
    michael->SetAsFirstSibling();
  else if (engine::GameObject* flower = rt.Find("Canvas/Panel/Talk/Flower_Pedro", true))
    flower->SetActive(false);
}

void ActorManager::CheckFinishChoiceser() {
  // An actor of "none" means nothing is waiting. Otherwise the stored animation is played and both
  // fields are cleared, so a second call does nothing.
  if (actor == "none") return;
  KissAnimation();
  actor = "none";
  animMode = "none";
}

// ---- Stage operations ---------------------------------------------------------------------

void ActorManager::ResetLocalPosition(const std::string& actorName) {
  engine::GameObject* object = GetActor(actorName);
  ActorControl* control = object ? object->GetComponent<ActorControl>() : nullptr;
  if (control)
    control->ResetLocalPosition();
  else
    engine::LogWarning("ActorManager: no character " + actorName +
                       " on stage to put back in place");
}

void ActorManager::MoveActor(const std::string& actorName, float pomeraj) {
  // The shift is added to the present position, so calls add up: 2 followed by -0.5 leaves the
  // actor 1.5 from where it began.
  if (engine::GameObject* object = GetActor(actorName))
    object->transform().localPosition.x += pomeraj;
  else
    engine::LogWarning("ActorManager: no actor " + actorName + " on stage to move");
}

// ---- Per-actor animations -----------------------------------------------------------------

void ActorManager::AnimationActorCurrActor() { AnimationActor(GetCurrentActor()); }

namespace {

// What an actor animation is played on: the actor on stage (its object's name
// and its child "Phone", if any) and the manager, for other actors.
struct ActorAnimationCall {
  // The name refers to a local of AnimationActor, so such an object must not be kept after play
  // returns. The phone may be null, and the helpers that use it test for that.
  ActorManager& manager;
  engine::GameObject& actor;
  const std::string& name;
  engine::GameObject* phone;
};

// Sends `method` with `arg` to the actor's phone (`what` names it in the log).
bool PhoneMessage(const ActorAnimationCall& c, const char* what, const char* method, int arg) {
  // False means there is no phone, and AnimationActor then logs an error. A phone that does not
  // take the message is logged here and still answers true, which avoids a second log line for the
  // same cause.
  if (!c.phone) return false;
  if (!c.phone->SendMessage(method, arg))
    engine::LogWarning(std::string("ActorManager: no ") + what + " on " + c.name + "/Phone takes " +
                       method);
  return true;
}

// A phone actor (PhoneActors) answers by what its phone holds.
bool ChatMessage(const ActorAnimationCall& c, int fromMe) {
  return PhoneActors::IsPhoneActor(c.name) && PhoneMessage(c, "chat", "AddMessage", fromMe);
}

bool SmsTrigger(const ActorAnimationCall& c, std::string_view trigger) {
  // Goes by "SMS" in the object's name, while the chat, call and open animations ask PhoneActors
  // instead.
  if (!Contains(c.name, "SMS") || !c.phone) return false;
  Trigger(c.phone, trigger);
  return true;
}

bool InCall(const ActorAnimationCall& c, int inCall) {
  return PhoneActors::IsPhoneActor(c.name) && PhoneMessage(c, "phone", "InCall", inCall);
}

bool OpenPhone(const ActorAnimationCall& c) {
  if (!PhoneActors::IsPhoneActor(c.name) || !c.phone) return false;
  // Having a phone is enough to count as played; the answer of OpenPanel is not looked at.
  engine::OpenPanel(c.phone);
  return true;
}

// Any actor may ask; a stage without the scarf shows nothing.
bool LaylaScarf(const ActorAnimationCall& c, bool shown) {
  engine::GameObject* layla = c.manager.GetActor("Layla");
  engine::GameObject* scarf =
      layla ? layla->Find("AnimaHolder/Layla/Sprites/LaylaScarf", true) : nullptr;
  if (auto* mesh = scarf ? scarf->GetComponent<engine::SkinnedSpriteMesh>() : nullptr)
    mesh->SetEnabled(shown);
  return true;
}

bool Money(const ActorAnimationCall& c) {
  engine::GameObject* money = c.actor.Find("Money", true);
  auto* particles = money ? money->GetComponent<engine::ParticleSystem>() : nullptr;
  if (c.name != "Actor_Ana" || !particles) return false;
  // Stopped first, so that a request during a running effect plays it again.
  particles->Stop();
  particles->Play();
  return true;
}

// The animations GlobalVariables::strAnimActor names; each answers whether the
// actor could play it.
struct ActorAnimation {
  // Compared with strAnimActor as a whole and with its case, so "smsopen" finds no row.
  std::string_view value;
  // A plain function pointer: the lambdas in the table capture nothing, so the table can be
  // constexpr, and whatever a row needs has to come in through ActorAnimationCall.
  bool (*play)(const ActorAnimationCall& c);
};

// clang-format off
constexpr ActorAnimation kActorAnimations[] = {
    {"SMSnotif",       [](const ActorAnimationCall& c) { return SmsTrigger(c, "notification"); }},
    {"SMSopen",        [](const ActorAnimationCall& c) { return SmsTrigger(c, "open"); }},
    {"SMSMe",          [](const ActorAnimationCall& c) { return ChatMessage(c, 1); }},
    {"SMSOther",       [](const ActorAnimationCall& c) { return ChatMessage(c, 0); }},
    {"InCall",         [](const ActorAnimationCall& c) { return InCall(c, 1); }},
    {"Call",           [](const ActorAnimationCall& c) { return InCall(c, 0); }},
    {"Phone",          [](const ActorAnimationCall& c) { return OpenPhone(c); }},
    {"LaylaMaramaOn",  [](const ActorAnimationCall& c) { return LaylaScarf(c, true); }},
    {"LaylaMaramaOff", [](const ActorAnimationCall& c) { return LaylaScarf(c, false); }},
    {"Money",          [](const ActorAnimationCall& c) { return Money(c); }},
};
// clang-format on

}  // namespace

void ActorManager::AnimationActor(engine::GameObject* currActor) {
  // A copy, because the global is overwritten below while the requested value is still needed for
  // the lookup and the log.
  const std::string value = GlobalVariables::strAnimActor;
  if (value == "none") {
    engine::Log("Neman dodatnih animacija.");
    return;
  }
  // Cleared before playing and whatever the outcome, so a request that cannot be played is logged
  // once and does not return with the next line.
  GlobalVariables::strAnimActor = "none";
  const std::string name = currActor ? currActor->name() : currentActor;
  const auto row = std::find_if(std::begin(kActorAnimations), std::end(kActorAnimations),
                                [&](const ActorAnimation& r) { return r.value == value; });
  // An unknown value and a missing actor both leave this false and end in the same error log.
  bool done = false;
  if (currActor && row != std::end(kActorAnimations))
    done = row->play({*this, *currActor, name, currActor->Find("Phone", true)});
  if (!done)
    engine::LogError("Neodgovarajuci format funkcije : " + value + " - za Glumca: " + name);
}

void ActorManager::AnimationActorStop(engine::GameObject* currActor) {
  if (!currActor) return;
  // Objects are told apart by their own names, such as "Actor_Me", not by cast keys such as "Me".
  // At most one branch runs, and a name that fits none of them closes nothing.
  const std::string& name = currActor->name();
  if (name == "Actor_Narator_Clock")
    CloseIfAnimated(currActor->Find(kClockPath, true));
  else if (engine::GameObject* phone = PhoneActors::Phone(currActor))
    CloseIfAnimated(phone);
  else if (name == "Actor_Me")
    CloseIfAnimated(currActor->Find("HolderTexBox/Cloud", true));
  else if (name == "Actor_Narator_SchoolBell")
    CloseIfAnimated(currActor->Find("HolderTexBox/Image/Shadow", true));
}

// ---- Clock --------------------------------------------------------------------------------

bool ActorManager::SetClockHands(int h, int min) {
  // Turns the hands of the clock on the current speaker. The hour hand goes 30 degrees an hour
  // plus its share of the minutes, the minute hand 6 degrees a minute, both counted down from 360:
  // 3:30 gives 3.5 * -30 + 360 = 255 and 30 * -6 + 360 = 180. False means the speaker has no
  // clock; a missing hand is merely skipped.
  engine::GameObject* current = GetCurrentActor();
  engine::GameObject* clock = current ? current->Find(kClockPath, true) : nullptr;
  if (!clock) return false;
  // The minutes are divided as floats; whole-number division would hold the hour hand still until
  // the next full hour.
  if (engine::GameObject* hour = clock->Find("mala", true))
    hour->transform().localRotation =
        (static_cast<float>(h) + static_cast<float>(min) / 60.f) * -30.f + 360.f;
  if (engine::GameObject* minute = clock->Find("velika", true))
    minute->transform().localRotation = static_cast<float>(min) * -6.f + 360.f;
  return true;
}

void ActorManager::ClockSet(int h, int min) {
  // When the current speaker has no clock, a running AnimaClock has nothing to turn and is stopped
  // as well.
  if (!SetClockHands(h, min)) StopRoutine(kClockRoutine);
}

void ActorManager::AnimationClock(bool onOff) {
  // The counters are members shared with the routine, so the old run is stopped before a new one
  // starts; each run begins at 0:00.
  animaH = 0;
  animaMin = 0;
  StopRoutine(kClockRoutine);
  if (onOff) StartRoutine(kClockRoutine, AnimaClock());
}

engine::Routine ActorManager::AnimaClock() {
  if (!SetClockHands(animaH, animaMin)) co_return;
  co_await engine::NextFrame();
  // One pass is one minute on the dial, with a wait of 0.005 seconds, so an hour takes 60 passes
  // or nominally 0.3 seconds. The hour rolls over before the hands are drawn: 0:59 is followed by
  // 1:00, and the last position drawn is kClockHours with 0 minutes.
  while (animaH < kClockHours) {
    if (++animaMin == 60) {
      ++animaH;
      animaMin = 0;
    }
    if (!SetClockHands(animaH, animaMin)) co_return;  // the clock's actor has left
    co_await engine::WaitForSeconds(0.005);
  }
}

void ActorManager::FinishAnimationClock() {
  // The cover is moved to y 2000 and stays active; without a cover on the panel nothing happens.
  if (engine::GameObject* cover = runtime().Find("Canvas/Panel/Talk/BlackCoverChoiceser", true))
    cover->transform().SetAnchoredPosition({0, 2000});
}

// ---- Clothes and props --------------------------------------------------------------------

void ActorManager::ChangeClothes(const std::string& typeClothe, const std::string& actorName) {
  // A request for anyone but "Me" is dropped without a log line.
  if (actorName != "Me") return;
  engine::GameObject* me = Heroine();
  ActorControl* control = me ? me->GetComponent<ActorControl>() : nullptr;
  ActorClothesControl* clothes = control ? control->actorClothesControl.get() : nullptr;
  // Serves a heroine whose ActorControl is missing or has no clothes component assigned.
  if (!clothes && me) clothes = me->GetComponent<ActorClothesControl>();
  if (!clothes) {
    engine::LogWarning("ActorManager: the heroine is not on stage to change clothes");
    return;
  }
  clothes->ChangeClothes(typeClothe);
  // Recorded after the component has been given the change, so the early return above leaves the
  // stored outfit as it was.
  GlobalVariables::SetMyClothes(typeClothe);
  GlobalVariables::SetAvatartClothesType(typeClothe);
}

void ActorManager::AddRemoveClothes(const std::string& typeClothe, bool add) {
  if (!Heroine()) return;
  engine::Preferences& prefs = runtime().prefs();
  if (add) prefs.SetString("addedClothes", typeClothe);
  // Removing clears the flag and leaves the last "addedClothes" text in the preferences, so the
  // text counts only while the flag is 1.
  prefs.SetInt("hasAddedClothes", add ? 1 : 0);
  prefs.Save();
}

void ActorManager::ChangeHairStyle(const std::string& typeHair, const std::string& actorName) {
  // The hair kind is checked (an unknown one is logged by the lookup); the
  // stage keeps the hair the editor chose.
  GlobalEnum::GetEnumType<enums::HairType>(typeHair);
  if (!GetActor(actorName))
    engine::LogWarning("ActorManager: no actor " + actorName +
                       " on stage to change the hair style of");
}

void ActorManager::SetBowMe(const std::string& active) {
  // Uses the fixed scene path and not the cast, so it does not depend on dicActors being filled.
  engine::GameObject* me = runtime().Find("Actors/Me/Me", true);
  if (auto* control = me ? me->GetComponent<ActorControl>() : nullptr)
    control->SetMeBowWepon(active);
  else
    engine::LogWarning("ActorManager: no Actors/Me/Me on stage for the bow");
}

void ActorManager::SetHelmetHiro(const std::string& active) {
  engine::GameObject* hiro = runtime().Find("Actors/Hiro/Hiro", true);
  if (auto* control = hiro ? hiro->GetComponent<ActorControl>() : nullptr)
    control->SetHiroHelmet(active);
  else
    engine::LogWarning("ActorManager: no Actors/Hiro/Hiro on stage for the helmet");
}

// ---- Stage animations ---------------------------------------------------------------------

void ActorManager::KissAnimation(const std::string& actorKey, const std::string& mode) {
  actor = actorKey;
  animMode = mode;
  // "Move" plays at once. Other modes stay stored in actor and animMode until KissAnimation is
  // called without arguments, as CheckFinishChoiceser and the message of that name do.
  if (animMode == "Move") KissAnimation();
}

void ActorManager::KissAnimation() {
  engine::GameObject* object = runtime().Find(std::string(kTalkPath) + "/Me_" + actor, true);
  if (!object) {
    engine::LogWarning("ActorManager: no Me_" + actor + " on the stage for the kiss");
    return;
  }
  // Zero means no animator value: "Move" has its own branch below, and an unknown mode returns
  // before the object is brought forward. "Slap", for example, sets the animator's "mode" to 2.
  int mode = 0;
  if (animMode == "Kiss")
    mode = 1;
  else if (animMode == "Slap")
    mode = 2;
  else if (animMode == "Push")
    mode = 3;
  if (animMode == "Move") {
    object->SetActive(true);
  } else if (mode != 0) {
    if (engine::Animator* animator = AnimatorOf(object)) animator->SetInteger("mode", mode);
  } else {
    return;
  }
  object->SetAsLastSibling();
}

void ActorManager::FlowerAnimation(const std::string& actorKey, const std::string& mode) {
  actor = actorKey;
  animMode = mode;
  // Shows the flower at once whatever the mode is, where the kiss counterpart waits for modes
  // other than "Move".
  FlowerAnimation();
}

void ActorManager::FlowerAnimation() {
  engine::GameObject* object = runtime().Find(std::string(kTalkPath) + "/Flower_" + actor, true);
  if (!object) {
    engine::LogWarning("ActorManager: no Flower_" + actor + " on the stage for the flower");
    return;
  }
  object->SetActive(true);
  object->SetAsLastSibling();
}

// ---- Messages -----------------------------------------------------------------------------

bool ActorManager::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using M = engine::Method<ActorManager>;
  // Names must match the senders' spelling exactly. ShowCurrentActor and AnimationClock read their
  // argument as a flag in which 1 is on and any other number is off.
  static constexpr M kMethods[] = {
      {"InitializeActorManager",
       [](ActorManager& s, const engine::MessageArg&) { s.InitializeActorManager(); }},
      {"CloseAll", [](ActorManager& s, const engine::MessageArg&) { s.CloseAll(); }},
      {"ShowActor",
       [](ActorManager& s, const engine::MessageArg& a) { s.ShowActor(engine::ArgString(a)); }},
      {"CurrentActorStopTalk",
       [](ActorManager& s, const engine::MessageArg&) { s.CurrentActorStopTalk(); }},
      {"ShowCurrentActor",
       [](ActorManager& s, const engine::MessageArg& a) {
         s.ShowCurrentActor(engine::ArgInt(a) == 1);
       }},
      {"CheckFinishChoiceser",
       [](ActorManager& s, const engine::MessageArg&) { s.CheckFinishChoiceser(); }},
      {"ResetLocalPosition",
       [](ActorManager& s, const engine::MessageArg& a) {
         s.ResetLocalPosition(engine::ArgString(a));
       }},
      {"BackgroundSet",
       [](ActorManager& s, const engine::MessageArg& a) { s.BackgroundSet(engine::ArgString(a)); }},
      {"AnimationActorCurrActor",
       [](ActorManager& s, const engine::MessageArg&) { s.AnimationActorCurrActor(); }},
      {"AnimationClock",
       [](ActorManager& s, const engine::MessageArg& a) {
         s.AnimationClock(engine::ArgInt(a) == 1);
       }},
      {"FinishAnimationClock",
       [](ActorManager& s, const engine::MessageArg&) { s.FinishAnimationClock(); }},
      {"KissAnimation", [](ActorManager& s, const engine::MessageArg&) { s.KissAnimation(); }},
      {"FlowerAnimation", [](ActorManager& s, const engine::MessageArg&) { s.FlowerAnimation(); }},
      {"SetBowMe",
       [](ActorManager& s, const engine::MessageArg& a) { s.SetBowMe(engine::ArgString(a)); }},
      {"SetHelmetHiro",
       [](ActorManager& s, const engine::MessageArg& a) { s.SetHelmetHiro(engine::ArgString(a)); }},
  };
  // The own table is tried first, and a message it does not take goes on to the base class; the
  // answer is true when either took it.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
