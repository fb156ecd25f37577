#pragma once
// ActorManager: the cast on the gameplay screen. After each scene build it
// maps every actor key of the story book to the object that plays it and
// dresses the heroine from the saved look; then, line by line, it brings the
// speaker on stage, moves the actor camera ("MoveCamera" + move) and the
// background ("goCenter", "goLeftCenter", "goRightCenter") towards the
// speaker, shows the speaker's name plate, sets emotion and talking, and
// runs the small per-actor animations story actions ask for (phone, SMS,
// clock, scarf, money). Sits on "Aplikacija".
//
// Two kinds of actors: skinned ones (with an ActorControl) stand in the stage
// slots under "Actors" and are framed by "Actor Camera"; canvas actors
// ("Actor_" + key under "Canvas/Panel/Talk") open and close through their
// own "IsOpen" animations. Whichever animation brings the speaker in ends by
// starting the text (CameraOutActor / ActorFinishRightToLeft); when nothing
// moves, the text starts at once.
//
// Failures never stop the story: they are logged with the lines quoted in
// the methods below, and a line whose speaker no object plays still has its
// text revealed where the text box stands, so the player can go on.
//
// The phone and chat parts of later screens are reached by message: the
// "Phone" child of an actor receives "AddMessage" (1 the heroine, 0 the
// other person) and "InCall" (1 / 0); whichever component plays the phone
// there takes them.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/story/story_items.h"

namespace engine {
class Animator;
}

namespace velmora {

class StoryManager;
class TextBox;
class ActorData;

class ActorManager : public engine::Component {
 public:
  // ---- Scene build ---------------------------------------------------------------------
  // Finds the screen's collaborators, rebuilds dicActors from the story book's
  // cast (warning "Nema ga odgovarajuci actor : _" + key + "_" for a key no
  // object plays), then CloseAll, SetStartActorText, SetStartActorMe.
  void InitializeActorManager();
  // Every stage slot out of frame (0, 50, 0); the text box parked at "Actor_Text".
  void SetStartActorText();
  // Dresses "Actors/Me/Me" from the saved look (not on the editor or rating screens).
  void SetStartActorMe();

  // ---- Lines ------------------------------------------------------------------------------
  // Brings `name` on stage and closes every other actor; frames it, shows its
  // name plate and moves the background. "none" closes everybody.
  void ShowActor(const std::string& name);
  void CloseAll() { ShowActor("none"); }
  // For each line and choice question: "Ne postoji actor : -" + actor + "-"
  // when no object plays the actor; otherwise ShowActor, then emotion and
  // talk ("GLUMAC GRESAN: " + actor on failure).
  void SetActor(const Line& _line);
  void SetActor(const Line* _line);  // null: logged, nothing happens
  // Talk(false) on a skinned current actor; "GLUMAC Talk: " + currentActor otherwise.
  void CurrentActorStopTalk();

  // ---- Lookups ------------------------------------------------------------------------------
  engine::GameObject* GetActor(const std::string& name) const;  // null when none
  engine::GameObject* GetCurrentActor() const;
  // The actor keyed "Actor_Text", made opaque, touchable and interactive; null when none.
  engine::GameObject* GetActorForTextBox();
  // The stage stands still for the current speaker: no camera move is under
  // way or pending, and a speaker that opens (a canvas actor) is fully open.
  bool IsSpeakerInPlace() const;

  // ---- Animation events ---------------------------------------------------------------------
  // false: hide the cast for a stage animation (remembering the speaker);
  // true: bring the remembered speaker back.
  void ShowCurrentActor(bool isShow);
  void CheckFinishChoiceser();

  // ---- Stage operations ---------------------------------------------------------------------
  void ResetLocalPosition(const std::string& actorName);
  void MoveActor(const std::string& actorName, float pomeraj);  // adds to local x
  // Moves the background by the tag of "CanvasBack" ("Center", "Left", "Right");
  // any other tag: "BackgroundSet - invalid TAG : " + name.
  void BackgroundSet(const std::string& name);

  // ---- Action targets -----------------------------------------------------------------------
  // Performs GlobalVariables::strAnimActor on the current actor / on
  // `currActor`, then sets it back to "none". Nothing pending: "Neman
  // dodatnih animacija."; a value that does not fit the actor:
  // "Neodgovarajuci format funkcije : " + value + " - za Glumca: " + name.
  void AnimationActorCurrActor();
  void AnimationActor(engine::GameObject* currActor);
  // Closes the part of a leaving actor that its own animations opened.
  void AnimationActorStop(engine::GameObject* currActor);
  // Sets the hands of the current actor's "HolderTexBox/Image/Shadow/Clock";
  // without a clock the clock routine stops.
  void ClockSet(int h, int min);
  // Restarts the routine "AnimaClock" from 0:00 when `onOff`, else stops it.
  void AnimationClock(bool onOff);
  void ChangeClothes(const std::string& typeClothe, const std::string& actorName);  // "Me" only
  // Stores "addedClothes" / "hasAddedClothes" (nothing on stage reads them).
  void AddRemoveClothes(const std::string& typeClothe, bool add);
  void ChangeHairStyle(const std::string& typeHair,
                       const std::string& actorName);  // no visible change
  void SetBowMe(const std::string& active);            // "On" / other
  void SetHelmetHiro(const std::string& active);       // "On" / other

  // ---- Stage animations ---------------------------------------------------------------------
  // "Canvas/Panel/Talk/Me_" + actor: "Move" shows it; "Kiss", "Slap", "Push"
  // set its animation integer "mode" to 1, 2, 3.
  void KissAnimation(const std::string& actor, const std::string& animMode);
  void KissAnimation();
  void FlowerAnimation(const std::string& actor, const std::string& animMode);
  void FlowerAnimation();
  // "Canvas/Panel/Talk/BlackCoverChoiceser" to (0, 2000).
  void FinishAnimationClock();

  // ---- Routines -----------------------------------------------------------------------------
  // Shows the name plate after 0.3 s (started as "EnableName": a newer plate
  // replaces a pending one).
  engine::Routine EnableName(engine::Ref<engine::GameObject> actorName);
  // Races the clock hands through 40 hours, one minute per step (started as "AnimaClock").
  engine::Routine AnimaClock();

  // ---- Messages by method name --------------------------------------------------------------
  // InitializeActorManager, CloseAll, ShowActor(string), CurrentActorStopTalk,
  // ShowCurrentActor(int 1/0), CheckFinishChoiceser, ResetLocalPosition(string),
  // BackgroundSet(string), AnimationActorCurrActor, AnimationClock(int 1/0),
  // FinishAnimationClock, KissAnimation, FlowerAnimation, SetBowMe(string),
  // SetHelmetHiro(string).
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Camera moves and background targets (for the stage's animators and tests) --------------
  static constexpr std::string_view kCameraTriggerPrefix =
      "MoveCamera";  // + "Left", "Right", "RightOld"
  static constexpr double kNameDelaySeconds = 0.3;
  static constexpr int kClockHours = 40;

  // ---- Fields -----------------------------------------------------------------------------------
  // Actor key -> the object that plays it; rebuilt by each scene build.
  std::map<std::string, engine::Ref<engine::GameObject>> dicActors;
  engine::Ref<engine::Animator> anim_backgound;
  std::string currentActor = "none";
  std::string backgroundPosition = "Center";
  engine::Ref<StoryManager> _storyManager;
  engine::Ref<engine::GameObject> actorCamera;
  bool firstSetName = false;
  std::string lastActorName;
  int animaH = 0;
  int animaMin = 0;
  std::string actor = "none";
  std::string animMode = "none";
  std::string lastShowActor = "none";

 private:
  TextBox* FindTextBox() const;
  void StartTextNow();
  void ShowSkinnedActor(const std::string& key);
  void ShowCanvasActor(const std::string& key, engine::GameObject& object);
  void FireCameraMove(std::string_view move);
  void SetActorTextAlpha(float alpha);
  void SetNamePlate(const std::string& name);
  void MoveBackgroundFor(const std::string& name);
  void SetEmotionPicture(const Line& line, engine::GameObject& object, const ActorData& data);
  bool SetClockHands(int h, int min);
  engine::GameObject* Heroine() const;
};

}  // namespace velmora
