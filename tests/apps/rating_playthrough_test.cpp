// The rating game end to end through the headless runner: with the same
// --seed the same girls come in the same order; a like shows her happy
// pose, the curtain closes, and five seconds later the next girl is there.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/media/renderer.h"
#include "src/actors/actor_control.h"
#include "src/story/story_enums.h"
#include "tests/apps/game_run.h"

namespace {

using e2e::GameRun;

const char* kGirl = "RatingStage/Slot/Me";

// What the girl wears and how she is tinted: every shown piece and its colour.
std::string Look(GameRun& run) {
  std::ostringstream out;
  std::vector<engine::GameObject*> stack = {run.rt().Find(std::string(kGirl) + "/SpriteMeshes")};
  while (!stack.empty()) {
    engine::GameObject* o = stack.back();
    stack.pop_back();
    if (!o || !o->activeSelf()) continue;
    if (auto* mesh = o->GetComponent<engine::SkinnedSpriteMesh>())
      out << o->name() << "(" << mesh->color.r << "," << mesh->color.g << "," << mesh->color.b
          << ") ";
    for (int i = o->childCount() - 1; i >= 0; --i) stack.push_back(o->GetChild(i));
  }
  return out.str();
}

std::string Emotion(GameRun& run) {
  engine::GameObject* girl = run.rt().Find(kGirl);
  auto* control = girl ? girl->GetComponent<velmora::ActorControl>() : nullptr;
  if (!control) return "";
  std::ostringstream name;
  name << control->emoToChange;  // the emotion she takes on
  return name.str();
}

bool Shown(GameRun& run, const std::string& path) {
  engine::GameObject* o = run.rt().Find(path, true);
  return o && o->activeInHierarchy();
}

// The first girls of a run with `seed`, one after each like.
std::vector<std::string> Girls(std::uint32_t seed, int count) {
  testing_support::TempFolder data;
  GameRun run(data, "", "2027-01-15T10:00:00Z", "UTC", seed);
  EXPECT_TRUE(run.Start("RatingScene"));
  run.Do("wait 1.5");
  std::vector<std::string> girls = {Look(run)};
  for (int i = 1; i < count; ++i) {
    run.Do("tap Canvas/Panel/ButtonLike");
    run.Do("wait 5.1");
    girls.push_back(Look(run));
  }
  return girls;
}

TEST(RatingPlaythrough, TheSameSeedShowsTheSameGirlsInTheSameOrder) {
  const auto first = Girls(21, 4);
  EXPECT_EQ(Girls(21, 4), first);
  EXPECT_NE(Girls(22, 4), first);
  for (std::size_t i = 1; i < first.size(); ++i) EXPECT_NE(first[i], first[i - 1]) << i;
}

TEST(RatingPlaythrough, ALikeShowsTheHappyPoseAndTheNextGirlComesAfterFiveSeconds) {
  testing_support::TempFolder data;
  GameRun run(data, "", "2027-01-15T10:00:00Z", "UTC", 5);
  ASSERT_TRUE(run.Start("RatingScene"));
  run.Do("wait 1.5");
  const std::string girl = Look(run);
  run.Do("tap Canvas/Panel/ButtonLike");
  EXPECT_FALSE(Shown(run, "Canvas/Panel/ButtonDislike")) << "only the pressed button shows";
  EXPECT_NE(run.Do("dump Canvas/Panel/ButtonLike").find("button=disabled"), std::string::npos);
  run.Do("wait 0.6");
  EXPECT_EQ(Emotion(run), "PoseHappy");
  run.Do("wait 4.2");
  EXPECT_EQ(Look(run), girl);
  run.Do("wait 0.3");
  EXPECT_NE(Look(run), girl);
  EXPECT_NE(run.Do("dump Canvas/Panel/ButtonDislike").find("button=interactable"),
            std::string::npos);

  run.Do("tap Canvas/Panel/ButtonDislike");
  run.Do("wait 0.6");
  EXPECT_EQ(Emotion(run), "PoseSad");
  EXPECT_FALSE(Shown(run, "Canvas/Panel/Progress")) << "no rating quest: no bar";
}

}  // namespace
