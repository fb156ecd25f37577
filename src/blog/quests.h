#pragma once
// Quests: the daily quest — its draw from the quest file, its rebuild after
// a restart, and the daily cycle that the menus' time check runs once it
// has a trusted time. The active quest is GlobalVariables::currentQuest;
// its identity, progress and claim live in the preference keys below.
//
// The quest day is the UTC day of the trusted time (src/state/trusted_time.h):
// neither the device's clock nor its time zone brings a new quest.
//
// Quest file: project + "/XML/Quests", `quest` elements with the attribute
// `id` and the children `title` and `content` (one per language, attribute
// `lang`), `goal`, `reward` and `type` (0 to 4). A quest without a whole
// id, or with a goal or reward below 1, is never drawn (it is logged).
//
// Progress sources (nothing else advances a quest): a rating in the rating
// game for a BasicRate quest, a confirmed outfit in the editor for an
// OutfitChange quest, a rewarded video watched for a WatchAds quest.
//
// Log lines: "Ima kvesta: " + count, "Nema podatka o poslednjem kvestu",
// "Treba pribaviti novi kvest", "Postoji tekuci kvest".

#include <chrono>
#include <optional>
#include <string>

#include "engine/platform/wall_clock.h"
#include "src/state/global_variables.h"

namespace velmora {

class CooldownChecker;

class Quests {
 public:
  static constexpr const char* kCurrentQuest = "CurrentQuest";
  static constexpr const char* kQuestProgress = "QuestProgress";
  static constexpr const char* kQuestClaimedToday = "QuestClaimedToday";
  static constexpr const char* kLastQuestDate = "LastQuestDate";

  // ---- The quest file ---------------------------------------------------------------------
  // Draws a new quest from those the file holds: progress and the day's
  // claim back to 0, "CurrentQuest" = its id. Nothing when the file holds
  // no quest that can be drawn.
  static std::optional<Quest> GetRandomQuest();
  // The quest named by "CurrentQuest", its texts in the chosen language
  // ("_usa" when it has none there), claimed when "QuestClaimedToday" is 1;
  // the progress is the caller's. Nothing when no quest has that id.
  static std::optional<Quest> GetOnGoingQuest();

  // The active quest's texts again in the chosen language (after a
  // language change), and every quest panel shown again.
  static void Translate();

  // ---- The day -----------------------------------------------------------------------------
  // The daily cycle at trusted time `now`: a new quest on a later UTC day
  // than "LastQuestDate" (or the day's quest again), its progress from
  // "QuestProgress", the time check's indicators, and every quest panel
  // shown again. A quest that cannot be rebuilt is drawn anew, keeping the
  // day's claim, so no reload makes a reward repeatable.
  static void DailyCycle(CooldownChecker* checker, engine::Instant now);
  // The same at the trusted time now (nothing before there is one).
  static void DailyCycle(CooldownChecker* checker);
  // Whether the trusted time now lies on a later quest day than the active
  // quest's (or no quest day was drawn yet): the daily cycle is due.
  static bool DayIsOver();
  // The start of the UTC day that holds `instant`.
  static engine::Instant DayOf(engine::Instant instant);
  // When the next quest day begins (the next UTC midnight after the
  // trusted time now); nothing without a trusted time.
  static std::optional<engine::Instant> NextDay();
  // A time span as "hh:mm:ss" (nothing below zero).
  static std::string TimeSpanText(std::chrono::milliseconds left);

  // ---- Progress ----------------------------------------------------------------------------
  // One step for the active quest when it is of `type` (AddQuestScore).
  static void AddStep(QuestType type);

  // Hooks the cycle into the menus' time check and the rewarded videos into
  // the WatchAds quest (CooldownChecker::dailyQuestCycle,
  // CorvennaCMS::addQuestScore and refreshQuestPreview).
  static void Register();
};

}  // namespace velmora
