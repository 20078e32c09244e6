// Rewarded ads over the stand-in advertising SDK: what the caller hears for
// each way a show ends, and the input lock of the show task.
#include "startup/platform/google_mobile_ads_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/ui_seam.h"
#include "startup/platform/sdk_settings.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Utility::Ads::GoogleMobileAdsController;
using GoogleMobileAdsControllerResult = GoogleMobileAdsController::AdResultType;

class AdsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui = ZovTest::RecordingUi::Install();
  }
  void TearDown() override {
    Zov::UI::SetSeam(nullptr);
    LoopFixture::TearDown();
  }
  void Ads(bool loadFails, bool showFails, bool closedEarly) {
    auto settings = std::make_shared<Zov::Platform::Sdk::SdkSettings>();
    settings->ads.load_fails = loadFails;
    settings->ads.show_fails = showFails;
    settings->ads.closed_early = closedEarly;
    Zov::Platform::Sdk::SetSdkSettings(settings);
  }
  std::shared_ptr<ZovTest::RecordingUi> ui;
};

TEST_F(AdsTest, EachEndOfAShowIsHeardOnceAndTheLockIsLowered) {
  using R = GoogleMobileAdsControllerResult;
  struct Case {
    const char* name;
    bool showFails, closedEarly;
    std::vector<R> heard;  // an ad closed before its reward is not heard
  };
  for (const Case& c : {Case{"reward", false, false, {R::Success}}, Case{"show fails", true, false, {R::AdShowFail}},
                        Case{"closed early", false, true, {}}}) {
    SCOPED_TRACE(c.name);
    Ads(false, c.showFails, c.closedEarly);
    auto ads = GoogleMobileAdsController::Instance();
    ads->LoadAd();
    const bool waits = std::string(c.name) == "reward";  // later cases find the next ad loaded
    std::vector<R> heard;
    ads->WatchAd([&](R r) { heard.push_back(r); });
    if (waits) {
      EXPECT_EQ(ui->lockCount, 1);  // until the ad is loaded
    }
    StepFrames(8);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(ui->lockCount, 0);
    EXPECT_FALSE(ads->isShowRunning());
    EXPECT_TRUE(ads->isLoaded());  // the next ad is on its way
  }
  // The callback of the ad closed early stays kept until the next watch
  // replaces it: only that watch's caller hears its reward.
  Ads(false, false, false);
  auto ads = GoogleMobileAdsController::Instance();
  std::vector<R> heard;
  ads->WatchAd([&](R r) { heard.push_back(r); });
  StepFrames(8);
  EXPECT_EQ(heard, std::vector<R>{R::Success});
}

TEST_F(AdsTest, AFailedLoadAnswersShowFailWithoutTheLockAndASecondWatchReplacesTheFirst) {
  Ads(true, false, false);
  auto ads = GoogleMobileAdsController::Instance();
  ads->LoadAd();
  StepFrames(2);
  std::vector<GoogleMobileAdsControllerResult> heard;
  ads->WatchAd([&](GoogleMobileAdsControllerResult r) { heard.push_back(r); });
  EXPECT_EQ(heard, std::vector<GoogleMobileAdsControllerResult>{GoogleMobileAdsControllerResult::AdShowFail});
  EXPECT_TRUE(ui->lockCalls.empty());

  // Two watches in a row: one show task, and only the second caller hears.
  Ads(false, false, false);
  StepFrames(2);  // the reload after the failure fails too; it is remembered
  ads->WatchAd([&](GoogleMobileAdsControllerResult r) { heard.push_back(GoogleMobileAdsControllerResult(10 + static_cast<int>(r))); });
  StepFrames(2);
  std::vector<std::string> first, second;
  ads->WatchAd([&](GoogleMobileAdsControllerResult) { first.push_back("first"); });
  ads->WatchAd([&](GoogleMobileAdsControllerResult r) { second.push_back(r == GoogleMobileAdsControllerResult::Success ? "success" : "other"); });
  EXPECT_TRUE(ads->isShowRunning());
  EXPECT_EQ(ui->lockCount, 1);
  StepFrames(8);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<std::string>{"success"});
  EXPECT_EQ(ui->lockCount, 0);
}

// The show task's input lock belongs to the controller: a controller that
// goes while it waits for its ad leaves no lock behind.
TEST_F(AdsTest, AControllerThatGoesWhileItsShowWaitsLowersItsLock) {
  Ads(false, false, false);
  auto ads = GoogleMobileAdsController::Instance();
  int heard = 0;
  ads->WatchAd([&](GoogleMobileAdsControllerResult) { ++heard; });  // the ad loads in a later frame
  ASSERT_EQ(ui->lockCount, 1);
  Engine::Destroy(ads->sceneObject());
  StepFrames(4);
  EXPECT_EQ(ui->lockCount, 0);
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(GoogleMobileAdsController::IsValid());
}

}  // namespace
