#pragma once
// ActionManager: the dispatcher of story actions. A line or a chosen answer
// carries actions ("NextScene_4a", "SoundOn_Waves#Vibrate"); the story
// manager hands each one to DoAction, which looks the function name up in
// the action table and performs its row on the story manager, the actor
// manager, the global state, the sound manager, the analytics gateway or the
// navigation.
//
// The table (top of action_manager.cpp) is data an author can read: one row per
// function name, with the parameters the row needs and what it does. Rows
// check their parameters before anything happens: a missing parameter, or
// a non-number where a number is expected, skips that one action with an
// error line naming it; the line's other actions still run.
//
// Sits on "Aplikacija" beside StoryManager and ActorManager.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace velmora {

class ActionStory;
class ActorManager;
class ScenaControler;
class StoryManager;

class ActionManager : public engine::Component {
 public:
  // ---- Dispatch ------------------------------------------------------------------
  // Performs one action. Without a function: "Nema akcije za ovaj deo price!!!"
  // (logged). A name outside the table (exact, case-sensitive): the error
  // "Ne postoji HANDLER za funkciju : " + name.
  void DoAction(const ActionStory& action);

  // ---- The dispatcher's own action bodies -----------------------------------------
  // First run: presses "Canvas/Panel/ButtonEditor" (the editor opens) and
  // stores "ShowEditAvatar" = 1; after the return from the editor: presses
  // "Canvas/Panel/Talk/ButtonNext" and deletes the key. Saves.
  void ShowEditAvatar();
  // Preference integer "RealName": 1 for "On", else 0; saved.
  void RealName(const std::string& isOn);
  void ChangeClothes(const std::string& typeClothe);
  void AddRemoveClothes(const std::string& typeClothe, const std::string& add);
  void ChangeClothesOther(const std::string& typeClothe, const std::string& actor);
  // GlobalVariables::strAnimActor = anima, then the actor manager runs it on
  // the current actor.
  void AnimationActor(const std::string& anima);
  // "CanvasBack/BlackCoverLight" hidden when the light is on, shown otherwise.
  static void LightRoom(bool on);
  // Through the analytics gateway (logged as a warning when there is none).
  static void Analytics(const std::string& event);
  static void LoadFbVideo(const std::string& videoId);

  // ---- The action table --------------------------------------------------------------
  // What a row needs of the action's parameters, by position.
  enum class Param { Text, Number };
  // Which collaborator the row acts on; the row is skipped with a log line
  // when that collaborator is not on the screen.
  enum class Target { None, Story, Actors, Navigation };

  // The parameters of one call, checked against the row's signature.
  class Call {
   public:
    Call(ActionManager& manager, const std::vector<std::string>& parameters)
        : manager_(manager), parameters_(parameters) {}
    ActionManager& manager() const { return manager_; }
    StoryManager& story() const;
    ActorManager& actors() const;
    ScenaControler& navigation() const;
    // Parameter i as written / as a number (only on rows that declare it so).
    const std::string& text(std::size_t i) const { return parameters_[i]; }
    int number(std::size_t i) const;
    bool on(std::size_t i) const { return parameters_[i] == "On"; }

   private:
    ActionManager& manager_;
    const std::vector<std::string>& parameters_;
  };

  struct Signature {
    constexpr Signature() = default;
    constexpr Signature(Param a) : count(1), kinds{a, Param::Text} {}
    constexpr Signature(Param a, Param b) : count(2), kinds{a, b} {}
    std::size_t count = 0;
    std::array<Param, 2> kinds{Param::Text, Param::Text};
  };

  struct Row {
    std::string_view function;
    Target target;
    Signature parameters;
    void (*perform)(const Call& call);
  };

  // Every row, in the order an author reads them.
  static std::span<const Row> Table();
  // The row of a function name (the shared name map, built on first use), or null.
  static const Row* FindRow(std::string_view function);
  // What is wrong with the action's parameters for its row, as the log line
  // that skips it says; empty when they fit (or when the name is unknown).
  static std::string ParameterProblem(const ActionStory& action);

  // ---- Messages by method name ---------------------------------------------------------
  // "DoAction" with a string argument: the action text ("SetTitle_3_1").
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Collaborators (on "Aplikacija", found when the screen starts) -------------------
  engine::Ref<ActorManager> _actorManager;
  engine::Ref<StoryManager> _storyManager;

 protected:
  void Awake() override;

 private:
  void FindCollaborators();
  // Whether the action fits the row's parameters and its target is on the
  // screen; logs why not.
  bool Check(const Row& row, const ActionStory& action);
};

}  // namespace velmora
