// The application object's outside links, analytics events and time scale.

#include "src/app/aplikacija.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/link_opener.h"
#include "src/services/corvenna_cms.h"
#include "tests/support/recording_activity.h"
#include "tests/support/test_runtime.h"

namespace velmora {
namespace {

// CorvennaCMS keeps static state, so it is reset before each test builds its objects and again
// afterwards. The log capture is a member and is therefore already listening when the constructor
// body creates them.
class AplikacijaTest : public ::testing::Test {
 protected:
  AplikacijaTest() {
    CorvennaCMS::ResetForTests();
    activity = &testing_support::InstallRecordingActivity(rt.rt());
    cms = rt->CreateObject("CorvennaCMS")->AddComponent<CorvennaCMS>();
    app = rt->CreateObject("Aplikacija")->AddComponent<Aplikacija>();
  }
  ~AplikacijaTest() override { CorvennaCMS::ResetForTests(); }
  // The test runtime's link opener writes links down in order instead of opening them, which makes
  // the cast valid.
  const std::vector<std::string>& Opened() {
    return static_cast<engine::RecordingLinkOpener&>(rt->links()).opened();
  }

  testing_support::TestRuntime rt;
  testing_support::RecordingActivity* activity = nullptr;
  CorvennaCMS* cms = nullptr;
  Aplikacija* app = nullptr;
  engine::LogCapture log;
};

TEST_F(AplikacijaTest, LinksOpenThroughTheDeviceAndOnlySafeOnes) {
  app->rateUrlGooglePlay = "https://store.example/velmora";
  app->supportMail = "help@velmora.example";
  app->FAQUrls = {"https://velmora.example/faq/0", "https://velmora.example/faq/1"};
  app->siteUrl = "javascript:alert(1)";  // a bad setting is refused, not opened
  app->Rate();
  app->ReportProblem();
  app->VisitFAQ(1);
  // FAQUrls has entries 0 and 1, so page 2 is logged and opens nothing.
  app->VisitFAQ(2);
  app->WatchTrailer();
  app->LikeUsOnSite();
  // Six calls leave four links: the missing help page and the refused site address add no entry.
  // The whole list is compared, so order counts too.
  EXPECT_EQ(Opened(),
            (std::vector<std::string>{"OpenURL: https://store.example/velmora",
                                      "OpenURL: mailto:help@velmora.example?subject=Velmora",
                                      "OpenURL: https://velmora.example/faq/1",
                                      "OpenURL: " + cms->trailerNewChapterLink}));
  EXPECT_TRUE(log.Contains("Aplikacija: no help page 2"));
  EXPECT_TRUE(log.Contains("Runtime: a link is refused"));
}

TEST_F(AplikacijaTest, EventsVideoAndTimeScale) {
  app->FlurryEvent("OpenedShop");
  app->PlayVideo();
  EXPECT_EQ(activity->Count("flurryAnalytics"), 1);
  EXPECT_EQ(activity->Count("startAction"), 0) << "the video action does nothing";
  // The field is only a request; the runtime's own time scale is read after frames have run, which
  // carry the value over.
  app->timeScale = 0.5f;
  rt.Frames(2);
  EXPECT_DOUBLE_EQ(rt->timeScale(), 0.5);
  engine::GameObject* panel = rt->CreateObject("Panel");
  Aplikacija::SetPivotPanel(panel);
  EXPECT_FLOAT_EQ(panel->transform().pivot.y, 0.4f);
}

}  // namespace
}  // namespace velmora
