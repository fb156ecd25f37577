#pragma once
// ActorControl: drives one skinned 2D character — its emotion (a set of
// animation layers switched on for the new emotion and off for the old one,
// each announced by a "Trigger_" + layer trigger), its talking mouth (the
// layer "Talk"), hair style, hair colours (plain and "_Ombre" pieces), hair
// accessories, eye colours, and through its clothes and skin components its
// outfit, jewellery and skin tints. Serves the stage, the character editor
// and the rating game; the heroine's object is named "Me".
//
// The emotion switch and the talk switch are routines started and stopped
// by name ("ChangeEmotionWeightSmooth", "ChangeSingleWeightSmoothON" /
// "ChangeSingleWeightSmoothOFF"): a new switch stops the running one.
//
// Missing pieces (no eyes, no skin or clothes component, a catalog record
// that is not there) make the matching setter do nothing, with a log line
// where the cause is bad content rather than a rig without that part.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/media/material.h"
#include "engine/media/renderer.h"
#include "src/story/actor_data.h"
#include "src/story/appearance.h"
#include "src/story/story_enums.h"

namespace velmora {

class ActorClothesControl;
class ActorSkinControl;

class ActorControl : public engine::Component {
 public:
  // ---- Emotion and talk ----------------------------------------------------------
  // `emotion` is an ActorEmotion member name. Answers false when the change
  // is abandoned (no such member, or no layers for it in this character's
  // data); the current emotion then stays as it was.
  bool ChangeEmotion(std::string_view emotion);
  // Fires the trigger named after the emotion entered ("Smile") and logs
  // "3. " + old + " -> " + new.
  void SetTriggerAfter();
  void SetEmoLayer(std::string_view layerName, float w);
  float GetEmoLayer(std::string_view layerName) const;
  // Index of the member named `type` (one past the last member, logged, when none).
  static int GetEnumType(std::string_view type, ActorEmotion enumType = ActorEmotion::Neutral);
  void Talk(bool isOn);
  void HandInPocket();
  engine::Routine ChangeEmotionWeightSmooth();
  engine::Routine ChangeSingleWeightSmoothON();
  engine::Routine ChangeSingleWeightSmoothOFF();

  // ---- Appearance ------------------------------------------------------------------
  // Record arguments may be null (an id the catalog does not hold): logged, nothing changes.
  void SetHair(const HairType* hairType);
  void SetHairColor(const MyColor* mCol);
  void SetHairColor2(const MyColor* mCol);
  void SetHairColorOnObject(const MyColor& mCol, engine::GameObject* g);
  void SetAccessories(const HairAccessories* hairAccessories);
  void SetEyeColor(const MyColor* col);
  void SetEyeColor2(const MyColor* col);
  void SetSkinColor(const MyColor* skinColor);
  void SetLipsColor(const MyColor* lipsColor);
  void SetEyebrowColor(const MyColor* eyebrowColor);
  void SetShadeColor(const MyColor* shadeColor);
  void SetClothes(std::string_view id);
  void SetEarrings(std::string_view id);
  void SetGlasses(std::string_view id);
  void SetNecklace(std::string_view id);
  void SetClothesColor(int opt, const engine::Color& col);
  void DequipClothes();
  void RandomHairColor() {}
  // Stores the default look's ids (all "0", clothes "1") and wears it.
  void SetDefaultActorMe();
  void SetRealClothesActorMe(std::string_view type);

  // ---- Stage -------------------------------------------------------------------------
  void ResetLocalPosition();
  void SetMeBowWepon(std::string_view onOff);  // "On" / "Off"; the heroine only
  void SetHiroHelmet(std::string_view onOff);  // "On" / "Off"; "Hiro" only

  // ---- Test screen -------------------------------------------------------------------
  void SetTestActor();
  void RemoveTestActor(ActorControl* ac);
  void RefreshTalk();
  void SetTestEmo(engine::GameObject* b);
  void SetTestClothes(engine::GameObject* b);
  void SetTestHairType();
  void SetTestAccessories();
  void TestTalk(engine::GameObject* b);

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Fields --------------------------------------------------------------------------
  ActorEmotion emoCurrent = ActorEmotion::Neutral;
  ActorEmotion emoToChange = ActorEmotion::Kawaii;
  std::vector<std::string> listEmoCurrent;
  std::vector<std::string> listEmoToChange;
  std::vector<engine::Ref<engine::GameObject>> listHeadWear;  // editor
  bool isMan = false;                                         // editor
  engine::Ref<engine::Animator> anim;
  engine::Vec3 startPosition;
  ActorData myActorData;
  bool hasActorData = false;  // whether the book had data for this character
  float speed = 4;
  std::string singleLayer = "none";
  float singleLayerSpeed = 1;
  engine::Ref<ActorClothesControl> actorClothesControl;      // editor
  engine::MaterialPtr hairVivid, hairHard, defaultMaterial;  // editor
  std::vector<engine::Ref<engine::GameObject>> listHair;
  std::vector<engine::Ref<engine::GameObject>> listHairOmbre;
  std::vector<engine::Ref<engine::GameObject>> listAccessories;
  engine::Ref<engine::Renderer> eyeLeft, eyeRight;  // editor
  engine::Ref<ActorSkinControl> skinControl;        // editor
  static engine::Ref<ActorControl> tempTestActor;   // shared by the test screen's characters
  std::vector<std::string> listTestHairType;
  int countHairType = 0;
  std::vector<std::string> listTestAccessories;
  int countAccessories = 0;
  bool isTalk = false;

 protected:
  void Awake() override;

 private:
  const std::vector<std::string>* EmotionLayers(ActorEmotion e) const;
  void CollectHeroinePieces();
};

}  // namespace velmora
