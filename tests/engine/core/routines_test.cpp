// Routines and delayed calls: timing on the stepped clock, restart by name,
// and stopping with their component or object.

#include <gtest/gtest.h>

#include "tests/support/test_runtime.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Routine;

// Each routine writes to trace as it passes a point, so a test can compare both the order of the
// steps and, where "@" is used, the frame number in which a step ran.
class Worker : public Component {
 public:
  std::vector<std::string> trace;
  int ticks = 0;
  bool flag = false;

  // The tag is taken by value because a coroutine keeps its parameters in its own frame. A
  // reference would dangle, since the caller's temporary string is gone long before the body
  // resumes to write the end mark.
  Routine Timed(std::string tag, double seconds) {
    trace.push_back(tag + ":begin");
    co_await engine::WaitForSeconds(seconds);
    trace.push_back(tag + ":end@" + std::to_string(runtime().frameCount()));
  }
  Routine Ticker() {
    for (;;) {
      // Counting comes before the wait, so the start itself gives tick 1 and each later frame adds
      // one. The loop has no exit: this routine ends only when something stops it.
      ++ticks;
      co_await engine::NextFrame();
    }
  }
  Routine Inner() {
    trace.push_back("inner:begin");
    co_await engine::NextFrame();
    trace.push_back("inner:end");
  }
  Routine Outer() {
    trace.push_back("outer:begin");
    co_await Inner();
    trace.push_back("outer:after-inner");
  }
  Routine WaitFlag() {
    // The lambda reads the member through this, not a copy of the flag, so a change made by the
    // test between frames is seen at a later check.
    co_await engine::WaitUntil([this] { return flag; });
    trace.push_back("flag");
  }
  Routine EndOfFrameThenMark() {
    co_await engine::EndOfFrame();
    trace.push_back("eof@" + std::to_string(runtime().frameCount()));
  }
  Routine RestartsItself() {
    trace.push_back("self");
    co_await engine::NextFrame();
    RestartSelf();
    trace.push_back("after-restart");  // still runs: the old body goes on until it waits
  }
  // Out of the routine's body, so no compiler takes the restart for recursion.
  void RestartSelf() { StartRoutine("Self", RestartsItself()); }

  // Delayed calls name their target by string and arrive here. The table holds "Later" alone,
  // which makes any other name an unknown method for Dispatch.
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override {
    static constexpr engine::Method<Worker> kMethods[] = {
        {"Later",
         [](Worker& w, const engine::MessageArg&) {
           w.trace.push_back("Later@" + std::to_string(w.runtime().frameCount()));
         }},
    };
    return engine::Dispatch(*this, kMethods, method, arg);
  }
};

// Members are built in the order they are declared, and each initializer uses the one before it:
// the runtime, then the object, then the component. Reordering them would read an unset member.
struct RoutinesTest : ::testing::Test {
  testing_support::TestRuntime rt;
  GameObject* object = rt->CreateObject("W");
  Worker* w = object->AddComponent<Worker>();
};

TEST_F(RoutinesTest, StartsAtOnceAndResumesWhenTheTimeHasPassed) {
  w->StartRoutine("T", w->Timed("t", 0.5));
  EXPECT_EQ(w->trace, (std::vector<std::string>{"t:begin"}));
  EXPECT_TRUE(w->IsRoutineRunning("T"));
  // 29 frames are about 0.483 s, still short of 0.5 s, so this pins the resume to frame 30 exactly
  // and not merely to some time before it.
  rt.Frames(29);
  EXPECT_EQ(w->trace.size(), 1u);
  rt.Frames(1);  // 30 frames of 1/60 s = 0.5 s
  EXPECT_EQ(w->trace.back(), "t:end@30");
  EXPECT_FALSE(w->IsRoutineRunning("T"));
}

TEST_F(RoutinesTest, ZeroWaitAndNextFrameNeverResumeInTheSameFrame) {
  w->StartRoutine(w->Timed("z", 0));
  w->StartRoutine("Tick", w->Ticker());
  // The body has already run up to its first wait inside StartRoutine, before any frame has
  // passed.
  EXPECT_EQ(w->ticks, 1);
  rt.Frames(1);
  EXPECT_EQ(w->trace.back(), "z:end@1");
  EXPECT_EQ(w->ticks, 2);
}

TEST_F(RoutinesTest, TimeScaleSlowsScaledWaits) {
  rt->SetTimeScale(0.5);
  w->StartRoutine(w->Timed("s", 0.5));
  // At half speed a frame adds only 1/120 s of scaled time, so a wait of 0.5 s takes 60 frames
  // instead of 30.
  rt.Frames(59);
  EXPECT_EQ(w->trace.size(), 1u);
  rt.Frames(1);
  EXPECT_EQ(w->trace.back(), "s:end@60");
}

TEST_F(RoutinesTest, StartingUnderARunningNameStopsTheRunningOne) {
  w->StartRoutine("ShowText", w->Timed("first", 0.1));
  w->StartRoutine("ShowText", w->Timed("second", 0.2));
  // 0.5 s is long enough for both waits. "first" would have ended at frame 6 (0.1 s), so its
  // missing end mark shows it was stopped, while "second" ends at frame 12 (0.2 s).
  rt.Run(0.5);
  EXPECT_EQ(w->trace, (std::vector<std::string>{"first:begin", "second:begin", "second:end@12"}));
}

TEST_F(RoutinesTest, StopByNameLeavesOthersRunning) {
  w->StartRoutine("A", w->Timed("a", 0.1));
  w->StartRoutine("B", w->Timed("b", 0.1));
  w->StopRoutine("A");
  rt.Run(0.2);
  EXPECT_EQ(w->trace, (std::vector<std::string>{"a:begin", "b:begin", "b:end@6"}));
}

TEST_F(RoutinesTest, RoutinesStopWhenTheObjectIsDeactivatedButNotWhenTheComponentIsDisabled) {
  w->StartRoutine("Tick", w->Ticker());
  w->SetEnabled(false);
  rt.Frames(2);
  // One tick from the start plus two frames with the component disabled.
  EXPECT_EQ(w->ticks, 3);
  object->SetActive(false);
  rt.Frames(2);
  EXPECT_EQ(w->ticks, 3);
  EXPECT_FALSE(w->IsRoutineRunning("Tick"));
  object->SetActive(true);
  rt.Frames(2);
  EXPECT_EQ(w->ticks, 3) << "reactivation does not restart routines";
}

TEST_F(RoutinesTest, RoutinesStopWhenTheComponentIsDestroyed) {
  w->StartRoutine("Tick", w->Ticker());
  GameObject::Destroy(w);
  rt.Frames(3);  // would crash or tick if the routine outlived its component
  EXPECT_EQ(object->GetComponent<Worker>(), nullptr);
}

TEST_F(RoutinesTest, InactiveObjectCannotStartARoutine) {
  engine::LogCapture log;
  object->SetActive(false);
  // The argument Timed() is evaluated before StartRoutine can refuse it, yet the trace stays
  // empty: creating a Routine runs none of its body, only starting it does.
  w->StartRoutine("T", w->Timed("t", 0.1));
  EXPECT_TRUE(w->trace.empty());
  EXPECT_TRUE(log.Contains("could not start"));
}

TEST_F(RoutinesTest, AwaitingARoutineRunsItAsANestedStep) {
  w->StartRoutine("O", w->Outer());
  EXPECT_EQ(w->trace, (std::vector<std::string>{"outer:begin", "inner:begin"}));
  // A single frame finishes Inner and carries on with Outer at once. Awaiting a nested routine
  // costs no frame beyond the waits the inner one makes itself.
  rt.Frames(1);
  EXPECT_EQ(w->trace, (std::vector<std::string>{"outer:begin", "inner:begin", "inner:end",
                                                "outer:after-inner"}));
  EXPECT_FALSE(w->IsRoutineRunning("O"));
}

TEST_F(RoutinesTest, ConditionsAndEndOfFrame) {
  w->StartRoutine(w->WaitFlag());
  rt.Frames(3);
  EXPECT_TRUE(w->trace.empty());
  w->flag = true;
  rt.Frames(1);
  EXPECT_EQ(w->trace, (std::vector<std::string>{"flag"}));
  w->trace.clear();
  rt.Frames(1);
  w->StartRoutine(w->EndOfFrameThenMark());
  // Frames so far: three with the flag down, one that saw it raised, one idle. The routine starts
  // after frame 5, so the next end of frame is that of frame 6.
  rt.Frames(1);
  EXPECT_EQ(w->trace, (std::vector<std::string>{"eof@6"}));
}

TEST_F(RoutinesTest, ARoutineMayRestartItselfByName) {
  w->StartRoutine("Self", w->RestartsItself());
  // The start writes the first "self". In each of the two frames the waiting body resumes, starts
  // a successor that writes "self" at once, then writes its own "after-restart" and ends. The name
  // still counts as running because it now belongs to the successor.
  rt.Frames(2);
  EXPECT_EQ(w->trace,
            (std::vector<std::string>{"self", "self", "after-restart", "self", "after-restart"}));
  EXPECT_TRUE(w->IsRoutineRunning("Self"));
}

TEST_F(RoutinesTest, DelayedCallsRunOnceWhenDueAndCanBeCancelled) {
  w->Invoke("Later", 0.25);
  EXPECT_TRUE(w->IsInvoking("Later"));
  rt.Run(0.5);
  EXPECT_EQ(w->trace, (std::vector<std::string>{"Later@15"}));
  EXPECT_FALSE(w->IsInvoking("Later"));

  w->trace.clear();
  w->Invoke("Later", 0.1);
  w->CancelInvoke("Later");
  rt.Run(0.5);
  EXPECT_TRUE(w->trace.empty());
}

TEST_F(RoutinesTest, RepeatingCallsAndUnknownMethods) {
  engine::LogCapture log;
  w->InvokeRepeating("Later", 0, 0.5);
  // The run ends at 1.05 s, well before a fourth call could fall due at about 1.5 s.
  rt.Run(1.05);
  EXPECT_EQ(w->trace.size(), 3u);  // at 1/60 s, 0.5 s and 1.0 s
  w->CancelInvoke();
  w->Invoke("Missing", 0);
  rt.Frames(1);
  EXPECT_TRUE(log.Contains("Missing"));
}

TEST_F(RoutinesTest, DelayedCallsDieWithTheirComponent) {
  w->Invoke("Later", 0.1);
  // The whole object goes here, not just the component, while the call is still pending.
  GameObject::Destroy(object);
  rt.Run(0.5);  // nothing to call any more; must not crash
  EXPECT_EQ(rt->Find("W"), nullptr);
}

}  // namespace
