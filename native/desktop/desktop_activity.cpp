/*
 * Serves the game's native calls by name: Invoke finds a row in a static table, matches the
 * arguments against its signature and runs the handler. Handlers signal failure by throwing
 * through Fail, and send results back as messages posted on the runtime. Reminders take a second
 * path: a component polls once a second and has the activity take due entries out of the store.
 * The files written here all sit under the runtime's data folder.
 */
#include "native/desktop/desktop_activity.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/resources.h"
#include "native/desktop/simulated_rewarded_video.h"

namespace velmora {
namespace {

using Kind = engine::NativeArg::Kind;

// Dereferences without a check, because Invoke has already matched the arguments to the signature.
// A handler may therefore read only the positions and kinds its table row declares.
const std::string& Str(std::span<const engine::NativeArg> args, std::size_t i) {
  return *args[i].Get<std::string>();
}
std::int32_t Int(std::span<const engine::NativeArg> args, std::size_t i) {
  return *args[i].Get<std::int32_t>();
}

// Only the left side is lowered, as the literal is lower case already. Passing both ends to
// std::equal also compares lengths, so "Reward" matches and "rewards" does not.
bool IsReward(std::string_view action) {
  return std::equal(action.begin(), action.end(), std::string_view("reward").begin(),
                    std::string_view("reward").end(), [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) == b;
                    });
}

// Logs and throws: the game's call answers false.
[[noreturn]] void Fail(const std::string& why) {
  engine::LogError("DesktopActivity: " + why);
  throw std::runtime_error(why);
}

// One analytics line per event, whatever the event text holds.
std::string OneLine(std::string text) {
  // Tabs in the event stay, so a reader of the log should split a line at its first tab only.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

}  // namespace

// Looks for due reminders of the runtime's desktop activity once a second.
class ReminderWatch : public engine::Component {
 protected:
  void Start() override { StartRoutine("Watch", Watch()); }

 private:
  engine::Routine Watch() {
    for (;;) {
      // Waiting first puts the first look about a second after the start.
      co_await engine::WaitForSecondsRealtime(1);
      // Looked up afresh on each pass, not held; with no activity, or one of another type, the
      // pass does nothing.
      if (auto* activity = dynamic_cast<DesktopActivity*>(runtime().nativeActivity()))
        activity->DeliverDueReminders();
    }
  }
};

// The clock and runtime_ both refer to the runtime passed in, so it must outlive this object.
DesktopActivity::DesktopActivity(engine::Runtime& runtime)
    : clock([&runtime] { return UtcClock::time_point(runtime.Now()); }),
      runtime_(runtime),
      notifications_(runtime.dataFolder() / "notifications.xml") {}

// The entries have left the store before the callback runs, so onReminderDue can schedule the same
// id again without losing the new reminder.
std::vector<NotificationStore::Entry> DesktopActivity::DeliverDueReminders() {
  std::vector<NotificationStore::Entry> due = notifications_.TakeDue(clock());
  for (const NotificationStore::Entry& entry : due) {
    engine::Log("DesktopActivity: reminder due: " + entry.text + " (id " +
                std::to_string(entry.id) + ")");
    if (onReminderDue) onReminderDue(entry);
  }
  return due;
}

void DesktopActivity::WatchReminders() {
  engine::GameObject* watch = runtime_.CreateObject("DesktopReminders");
  watch->DontDestroyOnLoad();
  watch->AddComponent<ReminderWatch>();
}

std::filesystem::path DesktopActivity::analyticsFile() const {
  return runtime_.dataFolder() / "analytics.log";
}
std::filesystem::path DesktopActivity::galleryFolder() const {
  return runtime_.dataFolder() / "Gallery";
}

std::span<const DesktopActivity::MethodEntry> DesktopActivity::Methods() {
  // Static, so the returned span stays valid after the call. A new native method needs a row here,
  // and its kinds must agree with what the handler reads through Str and Int.
  static const MethodEntry kMethods[] = {
      {"flurryAnalytics", {Kind::String}, &DesktopActivity::FlurryAnalytics},
      {"sendNotification",
       {Kind::String, Kind::Int, Kind::Int},
       &DesktopActivity::SendNotification},
      {"cancelNotification", {Kind::Int}, &DesktopActivity::CancelNotification},
      {"isActionLoaded", {Kind::String}, &DesktopActivity::IsActionLoaded},
      {"startAction", {Kind::String}, &DesktopActivity::StartAction},
      {"SaveToSD", {Kind::String, Kind::String}, &DesktopActivity::SaveToSD},
      {"ShareToAll", {Kind::String, Kind::String}, &DesktopActivity::ShareToAll},
      {"enableAds", {Kind::String}, &DesktopActivity::LogOnly},
      {"LoadFbVideo", {}, &DesktopActivity::LogOnly},
      {"getNativeId", {}, &DesktopActivity::LogOnly},
  };
  return kMethods;
}

bool DesktopActivity::Invoke(std::string_view method, std::span<const engine::NativeArg> args) {
  engine::Log("DesktopActivity: " + std::string(method) + "(" + engine::ArgsToString(args) + ")");
  for (const MethodEntry& m : Methods()) {
    // A matching name with the wrong arguments does not stop the search; it ends in the warning
    // below like an unknown name.
    if (m.name != method || !engine::ArgsMatch(args, m.signature)) continue;
    (this->*m.handler)(args);
    return true;
  }
  engine::LogWarning("DesktopActivity: no method " + std::string(method) + " taking (" +
                     engine::ArgsToString(args) + ")");
  return false;
}

// ---- Analytics ---------------------------------------------------------------------

void DesktopActivity::FlurryAnalytics(std::span<const engine::NativeArg> args) {
  if (!engine::EnsureFolder(runtime_.dataFolder())) Fail("no data folder for analytics.log");
  // Binary mode keeps the line end a single "\n" on Windows too.
  std::ofstream out(analyticsFile(), std::ios::app | std::ios::binary);
  out << FormatUtc(clock()) << '\t' << OneLine(Str(args, 0)) << '\n';
  // Flushed before the test, since a failed write of buffered text would otherwise show only when
  // the stream closes, too late to report.
  out.flush();
  if (!out) Fail("could not append to " + analyticsFile().string());
}

// ---- Reminders -----------------------------------------------------------------------

void DesktopActivity::SendNotification(std::span<const engine::NativeArg> args) {
  // The call passes text, seconds, id, while Entry holds id, text, due, hence the order 2, 0, 1.
  // At 12:00:00 a delay of 60 gives 12:01:00; a delay of 0 is due at the next look.
  const NotificationStore::Entry entry{Int(args, 2), Str(args, 0),
                                       clock() + std::chrono::seconds(Int(args, 1))};
  if (!notifications_.Schedule(entry)) Fail("could not keep reminder " + std::to_string(entry.id));
}

void DesktopActivity::CancelNotification(std::span<const engine::NativeArg> args) {
  if (!notifications_.Cancel(Int(args, 0)))
    engine::Log("DesktopActivity: no reminder " + std::to_string(Int(args, 0)) + " to cancel");
}

// ---- Ads -----------------------------------------------------------------------------

void DesktopActivity::IsActionLoaded(std::span<const engine::NativeArg> args) {
  const std::string& action = Str(args, 0);
  // Any casing of "reward" gets the same fixed answer, while other actions come back as given:
  // "banner" yields "NotReady#banner".
  runtime_.PostMessage("CorvennaCMS", "isActionLoadedResult",
                       IsReward(action) ? std::string("Ready#Reward") : "NotReady#" + action);
}

void DesktopActivity::StartAction(std::span<const engine::NativeArg> args) {
  if (!IsReward(Str(args, 0))) {
    engine::Log("DesktopActivity: no ad for action " + Str(args, 0));
    return;
  }
  // Created at the first rewarded video and reused by later ones; it has to survive screen loads
  // because a video may still be playing on it.
  if (!host_) {
    engine::GameObject* host = runtime_.CreateObject("DesktopActivity");
    host->DontDestroyOnLoad();
    host->AddComponent<SimulatedRewardedVideo>();
    host_ = host;
  }
  // A refused start is only logged, so the game's call still succeeds.
  if (!host_->GetComponent<SimulatedRewardedVideo>()->Play(rewardedVideoSeconds,
                                                           rewardedVideoFails))
    engine::Log("DesktopActivity: a rewarded video is already playing");
}

// ---- Pictures ------------------------------------------------------------------------

namespace {

// The cast matters: where char is signed, UTF-8 bytes from 0x80 up are negative and would count as
// below 0x20.
bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// A name for the log: control characters shown as "?".
std::string Printable(std::string text) {
  std::replace_if(
      text.begin(), text.end(),
      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, '?');
  return text;
}

// symlink_status examines the path itself, where status would follow the link and report its
// target. A path that does not exist answers false.
bool IsLink(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::symlink;
}

// Goes by the extension alone, not the contents; "Shot.PNG" passes.
bool IsPngName(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".png";
}

}  // namespace

// The refusals all come before EnsureFolder, so a refused call creates no album folder.
void DesktopActivity::SaveToSD(std::span<const engine::NativeArg> args) {
  const std::filesystem::path source = Str(args, 0);
  const std::string& album = Str(args, 1);
  const std::string file = source.filename().string();
  if (!engine::Resources::IsSafeName(album) || HasControlCharacter(album))
    Fail("refused album name \"" + Printable(album) + "\"");
  if (!engine::Resources::IsSafeName(file) || HasControlCharacter(file))
    Fail("refused picture name \"" + Printable(file) + "\"");
  // Only a picture the game itself wrote: a PNG file in the data folder,
  // reached without any link.
  std::error_code ec;
  // is_regular_file follows links and would accept a link to a picture, so IsLink is needed beside
  // it.
  if (!std::filesystem::is_regular_file(source, ec) || IsLink(source) || !IsPngName(source) ||
      !engine::Resources::IsInside(source.parent_path(), runtime_.dataFolder()))
    Fail("refused " + Printable(source.string()) +
         ": only pictures the game wrote in its data folder go to the gallery");
  const std::filesystem::path folder = galleryFolder() / album;
  // Both levels are tested, as a link at either one would send the copy somewhere else.
  if (IsLink(galleryFolder()) || IsLink(folder))
    Fail("refused album \"" + album + "\": the gallery folder is a link");
  if (!engine::EnsureFolder(folder)) Fail("no gallery folder " + folder.string());
  std::ifstream in(source, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Tests the input stream, not bytes: an empty file sets the failure flag on bytes only and is
  // still copied.
  if (!in) Fail("could not read " + source.string());
  if (!engine::WriteFileAtomically(folder / file, bytes.str()))
    Fail("could not copy " + source.string() + " to the gallery");
  engine::Log("DesktopActivity: saved " + file + " to " + folder.string());
}

void DesktopActivity::ShareToAll(std::span<const engine::NativeArg> args) {
  engine::Log("DesktopActivity: sharing " + Str(args, 0) + " with the link " + Str(args, 1));
}

// Needs no body: Invoke has already logged the call, and having a table row is what makes it
// answer true.
void DesktopActivity::LogOnly(std::span<const engine::NativeArg>) {}

}  // namespace velmora
