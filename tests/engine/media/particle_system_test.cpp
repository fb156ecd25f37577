// Particle systems: emission on and off, a cycle that ends after its
// duration, stop and play, and the systems of child objects.

#include "engine/media/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/test_runtime.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  // With a parent the system sits on a child object, otherwise on a new root. It is already
  // playing when returned, so settings a test changes afterwards apply to a running cycle.
  engine::ParticleSystem* Make(engine::GameObject* parent = nullptr) {
    engine::GameObject* o = parent ? parent->AddChild("Child") : rt->CreateObject("Fire");
    auto* p = o->AddComponent<engine::ParticleSystem>();
    return p;
  }
  testing_support::TestRuntime rt;
};

TEST_F(ParticleSystemTest, PlaysOnAwakeAndLoopsForever) {
  auto* p = Make();
  EXPECT_TRUE(p->isPlaying());
  EXPECT_TRUE(p->isEmitting());
  rt.Run(30);
  EXPECT_TRUE(p->isEmitting());
  EXPECT_EQ(p->playCount(), 1);
  EXPECT_NEAR(p->particleCount(), 50, 1);  // 10 a second, each living 5 s
}

TEST_F(ParticleSystemTest,
       ACycleThatDoesNotLoopEndsEmissionAfterItsDurationAndStopsWhenTheParticlesDie) {
  auto* p = Make();
  p->loop = false;
  p->duration = 1.0;
  p->startLifetime = 0.5;
  // The system has been playing since Make, and Play leaves a playing system alone. Stopping first
  // is what makes the new cycle begin with the settings above.
  p->Stop();
  p->Play();
  rt.Run(0.9);
  EXPECT_TRUE(p->isEmitting());
  // Now at 1.1 s, past the duration of 1.0 s. Particles born just before the end live until about
  // 1.5 s, so the system still plays here and is stopped only at 1.6 s.
  rt.Run(0.2);
  EXPECT_FALSE(p->isEmitting());
  EXPECT_TRUE(p->isPlaying()) << "the last particles still fly";
  EXPECT_GT(p->particleCount(), 0);
  rt.Run(0.5);
  EXPECT_TRUE(p->isStopped());
  EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmissionSwitchedOffStopsEmittingButNotPlaying) {
  auto* p = Make();
  p->emission.enabled = false;
  EXPECT_FALSE(p->isEmitting());
  rt.Run(1);
  EXPECT_TRUE(p->isPlaying());
  p->emission.enabled = true;
  EXPECT_TRUE(p->isEmitting());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAtOnceAndPlayRestartsTheCycle) {
  auto* p = Make();
  p->startLifetime = 0.5;
  rt.Run(2);
  p->Stop();
  EXPECT_FALSE(p->isEmitting());
  EXPECT_FALSE(p->isPlaying());
  // A plain Stop ends emission and playing but keeps the particles already out. The system counts
  // as stopped only once they are gone, here after their 0.5 s lifetime.
  EXPECT_TRUE(p->IsAlive()) << "the particles out live on";
  EXPECT_FALSE(p->isStopped());
  rt.Run(0.6);
  EXPECT_TRUE(p->isStopped());
  p->Play();  // stop and play: a fresh cycle
  EXPECT_TRUE(p->isEmitting());
  EXPECT_EQ(p->playCount(), 2);
  EXPECT_DOUBLE_EQ(p->time(), 0);
  p->Play();  // a playing system is left alone
  EXPECT_EQ(p->playCount(), 2);
  // Clearing removes the particles too, so the system is stopped without any frame passing.
  p->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(p->isStopped());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsUnlessToldOtherwise) {
  auto* parent = Make();
  auto* child = Make(parent->gameObject());
  parent->Stop();
  EXPECT_FALSE(child->isEmitting());
  // The child was stopped along with its parent, so it is started alone before the parent's
  // Stop(false), which must not reach it.
  child->Play(false);
  parent->Stop(false);
  EXPECT_TRUE(child->isEmitting());
}

TEST_F(ParticleSystemTest, DeactivatingTheObjectStopsItAndReactivatingPlaysItAgain) {
  auto* p = Make();
  p->gameObject()->SetActive(false);
  EXPECT_TRUE(p->isStopped());
  p->gameObject()->SetActive(true);
  EXPECT_TRUE(p->isEmitting());
  auto* quiet = Make();
  // Make has already started the system, so the flag comes too late for that start. It matters at
  // the reactivation below, which must leave the system stopped.
  quiet->playOnAwake = false;
  quiet->gameObject()->SetActive(false);
  quiet->gameObject()->SetActive(true);
  EXPECT_TRUE(quiet->isStopped());
}

TEST_F(ParticleSystemTest, TimeIsScaledAndPausedSystemsWait) {
  auto* p = Make();
  p->loop = false;
  p->duration = 1;
  rt->SetTimeScale(0.5);
  rt.Frames(90);
  EXPECT_TRUE(p->isEmitting()) << "1.5 s of frames are 0.75 s of game time";
  p->Pause();
  rt.Run(5);
  EXPECT_TRUE(p->isPaused());
  p->Play();
  // Play after Pause resumes the cycle: 0.75 s plus 0.6 s at half speed is 1.05 s, just past the
  // duration. A fresh cycle would be at 0.3 s and still emitting.
  rt.Run(0.6);
  EXPECT_FALSE(p->isEmitting());
}

TEST_F(ParticleSystemTest, PlayAndStopByMessage) {
  auto* p = Make();
  p->gameObject()->SendMessage("Stop");
  EXPECT_FALSE(p->isEmitting());
  p->gameObject()->SendMessage("Play");
  EXPECT_TRUE(p->isEmitting());
}

}  // namespace
