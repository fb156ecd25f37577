#include "src/playback/moment_holder.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace velmora {

MomentHolder* MomentHolder::instance = nullptr;

void MomentHolder::Awake() { instance = this; }

void MomentHolder::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MomentHolder::InitializeMoments() {
  ShowOnly(-1);
  startedAnimation = stoppedAnimation = momentEndCalled = false;
  startedVideo = stoppedVideo = videoEndCalled = false;
}

void MomentHolder::Toggle(const std::string& active) {
  if (active == "Off") {
    ShowOnly(-1);
    if (startedAnimation) stoppedAnimation = true;
    return;
  }
  const std::optional<int> number = engine::ParseInteger(active);
  if (number && *number >= 0 && *number < static_cast<int>(moment.size())) {
    ShowOnly(*number);
    startedAnimation = true;
    stoppedAnimation = momentEndCalled = false;
    return;
  }
  engine::LogWarning("MomentHolder: the moment command \"" + active + "\" is not played here");
}

void MomentHolder::TextWritting(bool writing) { isTextWriting = writing; }

void MomentHolder::CloseMoment() {
  ShowOnly(-1);
  startedAnimation = stoppedAnimation = momentEndCalled = false;
}

void MomentHolder::ContinueAfterVideo() { startedVideo = stoppedVideo = videoEndCalled = false; }

void MomentHolder::ShowOnly(int index) {
  for (int i = 0; i < static_cast<int>(moment.size()); ++i)
    if (engine::GameObject* m = moment[static_cast<size_t>(i)].get()) m->SetActive(i == index);
}

bool MomentHolder::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  static constexpr engine::Method<MomentHolder> kMethods[] = {
      {"Toggle",
       [](MomentHolder& self, const engine::MessageArg& a) { self.Toggle(engine::ArgString(a)); }},
      {"CloseMoment", [](MomentHolder& self, const engine::MessageArg&) { self.CloseMoment(); }},
      {"ContinueAfterVideo",
       [](MomentHolder& self, const engine::MessageArg&) { self.ContinueAfterVideo(); }},
      {"InitializeMoments",
       [](MomentHolder& self, const engine::MessageArg&) { self.InitializeMoments(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
