// The trusted time: the last server time a probe read, carried on by the
// runtime's monotonic time; never by the device's clock or the time scale.
// Times from a broken server clock or from an older answer are refused.

#include "src/state/trusted_time.h"

#include <gtest/gtest.h>

#include "tests/support/test_runtime.h"

namespace {

using velmora::TrustedTime;

engine::Instant At(const char* iso) { return *engine::ParseIso8601(iso); }

struct Trusted : ::testing::Test {
  testing_support::TestRuntime rt;
  engine::LogCapture log;
  int accepted = 0;

  void SetUp() override {
    TrustedTime::ResetForTests();
    TrustedTime::OnAccepted.Add([this] { ++accepted; });
  }
  void TearDown() override { TrustedTime::ResetForTests(); }
};

TEST_F(Trusted, FollowsTheServerAndTheRunningTimeOnly) {
  EXPECT_FALSE(TrustedTime::Now().has_value()) << "no time before a server answered";
  ASSERT_TRUE(TrustedTime::Offer(At("2027-01-15T10:00:00Z"), "test"));
  rt.Run(2);
  EXPECT_EQ(engine::FormatIso8601(*TrustedTime::Now()), "2027-01-15T10:00:02Z");

  auto& wall = dynamic_cast<engine::SteppedWallClock&>(rt->wallClock());
  wall.Set(At("2027-01-25T10:00:00Z"));  // the player moves the device's date on
  rt->SetTimeScale(0);                   // and the game stands still
  rt.Frames(60);
  EXPECT_EQ(engine::FormatIso8601(*TrustedTime::Now()), "2027-01-15T10:00:03Z");
  EXPECT_EQ(accepted, 1);
}

struct OfferCase {
  const char* name;
  const char* offered;  // a trusted time of 2027-01-15T10:00:00Z stands
  bool accepted;
  const char* logLine;
};

std::ostream& operator<<(std::ostream& os, const OfferCase& c) { return os << c.name; }

class Offers : public Trusted, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(Offers, AreAcceptedOrRefusedWithALogLine) {
  const OfferCase& c = GetParam();
  ASSERT_TRUE(TrustedTime::Offer(At("2027-01-15T10:00:00Z"), "first"));
  EXPECT_EQ(TrustedTime::Offer(At(c.offered), "second"), c.accepted);
  EXPECT_EQ(engine::FormatIso8601(*TrustedTime::Now()),
            c.accepted ? c.offered : "2027-01-15T10:00:00Z");
  EXPECT_EQ(accepted, c.accepted ? 2 : 1);
  if (*c.logLine) {
    EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Offers, ::testing::Values(
    OfferCase{"Later", "2027-02-01T00:00:00Z", true, ""},
    OfferCase{"AFewMinutesEarlier", "2027-01-15T09:56:00Z", true, ""},
    OfferCase{"MoreThanFiveMinutesEarlier", "2027-01-15T09:54:59Z", false,
              "TrustedTime: second read 2027-01-15T09:54:59Z, more than 5 minutes before"},
    OfferCase{"BeforeThisVersionWasMade", "2019-06-01T00:00:00Z", false,
              "before this version of the game (2026-12-01T00:00:00Z); refused, the last "
              "good time kept"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Trusted, TheFirstTimeIsRefusedTooWhenItIsBeforeThisVersion) {
  EXPECT_FALSE(TrustedTime::Offer(At("1999-01-01T00:00:00Z"), "probe"));
  EXPECT_FALSE(TrustedTime::HasTime());
  TrustedTime::earliestServerTime = At("1990-01-01T00:00:00Z");
  EXPECT_TRUE(TrustedTime::Offer(At("1999-01-01T00:00:00Z"), "probe")) << "the setting decides";
}

}  // namespace
