/*
 * Chooses the day's quest, rebuilds it after a restart and moves it forward, with
 * GlobalVariables::currentQuest as the shared result. DailyCycle compares the UTC day of the
 * trusted time with the stored day, then calls GetRandomQuest or GetOnGoingQuest. Both parse the
 * quest file afresh through ReadQuests and turn one node into a Quest with Build. Preferences hold
 * just the id, progress, claim and day, so texts, goal and reward come from the file at each
 * rebuild. A draw zeroes progress and claim, which is why the cycle reads progress after it.
 * Register connects this code to the time check and the rewarded videos.
 */
#include "src/blog/quests.h"

#include <algorithm>
#include <chrono>
#include <pugixml.hpp>
#include <random>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/runtime.h"
#include "engine/platform/device_locale.h"
#include "engine/platform/resources.h"
#include "src/blog/quest_control.h"
#include "src/chapters/cooldown_checker.h"
#include "src/localization/language_manager.h"
#include "src/services/corvenna_cms.h"
#include "src/state/trusted_time.h"

namespace velmora {
namespace {

constexpr std::string_view kFirstLanguage = "_usa";
// Valid ISO text for a day long past, so the first DailyCycle finds today later than the stored
// day and draws.
constexpr const char* kNeverDrawn = "2010-01-01T00:00:00Z";

engine::Preferences& Prefs() { return engine::Runtime::Current().prefs(); }

// One quest of the file, as read.
struct Entry {
  int id = 0;
  // A handle into the pugi document, not a copy, so it is usable only while the xml_document
  // passed to ReadQuests lives.
  pugi::xml_node xml;
};

// The text of the child `name` in `language` (the last such); "_usa" when it has none.
std::string TextIn(const pugi::xml_node& quest, const char* name, const std::string& language) {
  // Both start as null nodes, which test false. With neither the language nor "_usa" present,
  // found stays null and its text reads as an empty string.
  pugi::xml_node found, english;
  for (pugi::xml_node n : quest.children(name)) {
    const std::string_view lang = n.attribute("lang").value();
    if (lang == language) found = n;
    if (lang == kFirstLanguage) english = n;
  }
  if (!found && english) {
    engine::Log("Quests: quest " + std::string(quest.attribute("id").value()) + " has no " + name +
                " in " + language + "; it is shown in " + std::string(kFirstLanguage));
    found = english;
  }
  return found.text().get();
}

// The quests that can be drawn (a whole id, a goal and a reward of at least 1).
std::vector<Entry> ReadQuests(pugi::xml_document& doc) {
  const std::string path = GlobalVariables::projectName + "/XML/Quests";
  const std::optional<std::string> text = engine::Runtime::Current().resources().LoadText(path);
  std::vector<Entry> quests;
  if (!text) {
    engine::LogError("Quests: " + path + " is missing; there is no daily quest");
    return quests;
  }
  // load_buffer works on its own copy of the bytes, so the nodes stay valid after the local text
  // is gone.
  if (const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size()); !parsed) {
    engine::LogError("Quests: " + path + " is not valid XML (" + parsed.description() +
                     "); there is no daily quest");
    return quests;
  }
  // Counts the skipped quests too, so the logged number can be larger than the number of entries
  // returned.
  int count = 0;
  for (pugi::xml_node q : doc.document_element().children("quest")) {
    ++count;
    const auto id = engine::ParseInteger(q.attribute("id").value());
    const auto goal = engine::ParseInteger(q.child("goal").text().get());
    const auto reward = engine::ParseInteger(q.child("reward").text().get());
    // The three optionals are tested before they are dereferenced. A goal of 0 would count as
    // reached with no progress, so it is refused here.
    if (!id || !goal || !reward || *goal < 1 || *reward < 1) {
      engine::LogError("Quests: quest \"" + std::string(q.attribute("id").value()) +
                       "\" needs a whole id, a goal and a reward of at least 1; it is never drawn");
      continue;
    }
    // The saved quest is found again by its id, so an id names one quest.
    if (std::any_of(quests.begin(), quests.end(), [&](const Entry& e) { return e.id == *id; })) {
      engine::LogError("Quests: quest \"" + std::to_string(*id) +
                       "\" repeats an earlier quest's id; it is never drawn");
      continue;
    }
    quests.push_back({*id, q});
  }
  engine::Log("Ima kvesta: " + std::to_string(count));
  return quests;
}

// Expects a node that passed ReadQuests, so the fallbacks of 0 for goal and reward are not reached
// in this file. A type that is no integer leaves the default type of Quest in place. Progress and
// claim are left to the callers.
Quest Build(const pugi::xml_node& xml) {
  const std::string language = LanguageManager::chosenLanguage;
  Quest quest;
  quest.title = TextIn(xml, "title", language);
  quest.description = TextIn(xml, "content", language);
  quest.goal = engine::ParseInteger(xml.child("goal").text().get()).value_or(0);
  quest.reward = engine::ParseInteger(xml.child("reward").text().get()).value_or(0);
  if (const auto type = engine::ParseInteger(xml.child("type").text().get()))
    quest.SetQuestType(*type);
  return quest;
}

// The stored day: ISO 8601 (what the game writes), or an older culture text.
std::optional<engine::Instant> StoredDay() {
  // Both formats are cut to the start of their day, so callers compare midnight with midnight.
  // Text that fits neither gives nothing, which DayIsOver and DailyCycle treat as a day that has
  // ended.
  const std::string text = Prefs().GetString(Quests::kLastQuestDate);
  if (auto iso = engine::ParseIso8601(text)) return Quests::DayOf(*iso);
  const engine::DeviceLocale& locale = engine::Runtime::Current().locale();
  if (auto local = engine::ParseLocalDateTime(text, locale)) return Quests::DayOf(*local);
  return std::nullopt;
}

}  // namespace

// ---- The quest file ----------------------------------------------------------------------------

std::optional<Quest> Quests::GetRandomQuest() {
  engine::Preferences& prefs = Prefs();
  // The reset comes before the file is read, so progress and claim are 0 even when no quest can be
  // drawn. A caller that wants to keep the claim must read it beforehand.
  prefs.SetInt(kQuestProgress, 0);
  prefs.SetInt(kQuestClaimedToday, 0);
  pugi::xml_document doc;
  const std::vector<Entry> quests = ReadQuests(doc);
  if (quests.empty()) return std::nullopt;
  // Both bounds are inclusive, hence size - 1. The empty check above keeps that subtraction from
  // wrapping round to a huge index.
  std::uniform_int_distribution<std::size_t> draw(0, quests.size() - 1);
  const Entry& entry = quests[draw(engine::Runtime::Current().random())];
  prefs.SetInt(kCurrentQuest, entry.id);
  Quest quest = Build(entry.xml);
  quest.claimed = false;
  return quest;
}

// Goes through the same filter as the draw, so a saved quest whose entry has since become invalid
// counts as not found, and DailyCycle then draws another.
std::optional<Quest> Quests::GetOnGoingQuest() {
  engine::Preferences& prefs = Prefs();
  if (!prefs.HasKey(kCurrentQuest)) return std::nullopt;
  const int id = prefs.GetInt(kCurrentQuest);
  pugi::xml_document doc;
  for (const Entry& entry : ReadQuests(doc)) {
    if (entry.id != id) continue;
    Quest quest = Build(entry.xml);
    quest.claimed = prefs.GetInt(kQuestClaimedToday, 0) == 1;
    return quest;
  }
  engine::LogError("Quests: no quest has the id " + std::to_string(id));
  return std::nullopt;
}

// Copies only the two texts, because the rebuilt quest does not carry the progress of the active
// one. If the rebuild fails the old texts stay.
void Quests::Translate() {
  std::optional<Quest>& quest = GlobalVariables::currentQuest;
  if (!quest) return;
  if (const std::optional<Quest> again = GetOnGoingQuest()) {
    quest->title = again->title;
    quest->description = again->description;
  }
  QuestControl::RefreshAll();
}

// ---- The day ---------------------------------------------------------------------------------

engine::Instant Quests::DayOf(engine::Instant instant) {
  // Floor rounds towards the past, so 17:45 UTC becomes 00:00 of the same day, and instants before
  // the epoch also land on their own day's start.
  return std::chrono::floor<std::chrono::days>(instant);
}

// At 23:59:59 the result is one second away; at exactly 00:00:00 it is a full 24 hours away.
std::optional<engine::Instant> Quests::NextDay() {
  const auto now = TrustedTime::Now();
  if (!now) return std::nullopt;
  return DayOf(*now) + std::chrono::days(1);
}

// Whole seconds are kept and the rest is cut: 3725900 ms gives 3725 s, then 1 hour, 62 % 60 = 2
// minutes and 5 seconds, "01:02:05". Hours do not wrap at 24, so 100 hours read "100:00:00".
std::string Quests::TimeSpanText(std::chrono::milliseconds left) {
  const long total =
      std::max<long>(0, std::chrono::duration_cast<std::chrono::seconds>(left).count());
  auto two = [](long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return two(total / 3600) + ":" + two(total / 60 % 60) + ":" + two(total % 60);
}

// Only asks and writes nothing. The strict comparison means a trusted time on the stored day, or
// before it, does not make the cycle due.
bool Quests::DayIsOver() {
  const auto now = TrustedTime::Now();
  if (!now) return false;
  const std::optional<engine::Instant> stored = StoredDay();
  return !stored || DayOf(*now) > *stored;
}

void Quests::DailyCycle(CooldownChecker* checker) {
  if (const auto now = TrustedTime::Now()) DailyCycle(checker, *now);
}

void Quests::DailyCycle(CooldownChecker* checker, engine::Instant now) {
  engine::Preferences& prefs = Prefs();
  if (!prefs.HasKey(kLastQuestDate)) {
    engine::Log("Nema podatka o poslednjem kvestu");
    prefs.SetString(kLastQuestDate, kNeverDrawn);
  }
  const engine::Instant today = DayOf(now);
  const std::optional<engine::Instant> stored = StoredDay();
  if (!stored || today > *stored) {
    engine::Log("Treba pribaviti novi kvest");
    if (checker) checker->shouldGetQuest = true;
    // Written before the draw, so the day counts as started even when the file yields no quest; a
    // later cycle that day takes the other branch.
    prefs.SetString(kLastQuestDate, engine::FormatIso8601(today));
    GlobalVariables::currentQuest = GetRandomQuest();
  } else {
    engine::Log("Postoji tekuci kvest");
    GlobalVariables::currentQuest = GetOnGoingQuest();
    if (!GlobalVariables::currentQuest) {
      // Nothing to rebuild: a new quest, but the day's claim stays made.
      const int claimed = prefs.GetInt(kQuestClaimedToday, 0);
      // GetRandomQuest writes 0 to the claim key, so the value read above is put back in the key
      // and in the returned quest. With a claim of 1, the new quest starts at progress 0 but
      // already claimed.
      GlobalVariables::currentQuest = GetRandomQuest();
      prefs.SetInt(kQuestClaimedToday, claimed);
      if (GlobalVariables::currentQuest) GlobalVariables::currentQuest->claimed = claimed == 1;
    }
  }
  prefs.Save();
  std::optional<Quest>& quest = GlobalVariables::currentQuest;
  // Must follow the draw, which resets the key. Stored progress of 7 with a goal of 5 shows as 5;
  // the key itself is not changed.
  if (quest) quest->currentProgress = std::min(prefs.GetInt(kQuestProgress, 0), quest->goal);

  if (checker && checker->questCompleteIndicator && checker->questClaimedIndicator) {
    // False without a quest, and the && below then stops before quest is dereferenced. At most one
    // of the two indicators is on.
    const bool reached = quest && quest->currentProgress >= quest->goal;
    checker->questCompleteIndicator->SetActive(reached && !quest->claimed);
    checker->questClaimedIndicator->SetActive(reached && quest->claimed);
  }
  QuestControl::RefreshAll();
}

// ---- Progress ----------------------------------------------------------------------------------

void Quests::AddStep(QuestType type) {
  // A step of another type is dropped silently, as is any step while there is no active quest.
  if (GlobalVariables::currentQuest && GlobalVariables::currentQuest->type == type)
    GlobalVariables::AddQuestScore();
}

void Quests::Register() {
  CooldownChecker::dailyQuestCycle = [](CooldownChecker& checker) { DailyCycle(&checker); };
  CorvennaCMS::addQuestScore = [] { AddStep(QuestType::WatchAds); };
  CorvennaCMS::refreshQuestPreview = [] { QuestControl::RefreshAll(); };
}

}  // namespace velmora
