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
using Result = GoogleMobileAdsController::AdResultType;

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
  struct Case {
    const char* name;
    bool showFails, closedEarly;
    Result result;
  };
  for (const Case& c : {Case{"reward", false, false, Result::Success}, Case{"show fails", true, false, Result::AdShowFail},
                        Case{"closed early", false, true, Result::None}}) {
    SCOPED_TRACE(c.name);
    Ads(false, c.showFails, c.closedEarly);
    auto ads = GoogleMobileAdsController::Instance();
    ads->LoadAd();
    const bool waits = std::string(c.name) == "reward";  // later cases find the next ad loaded
    std::vector<Result> heard;
    ads->WatchAd([&](Result r) { heard.push_back(r); });
    if (waits) {
      EXPECT_EQ(ui->lockCount, 1);  // until the ad is loaded
    }
    StepFrames(8);
    EXPECT_EQ(heard, std::vector<Result>{c.result});
    EXPECT_EQ(ui->lockCount, 0);
    EXPECT_FALSE(ads->isShowRunning());
    EXPECT_TRUE(ads->isLoaded());  // the next ad is on its way
  }
}

TEST_F(AdsTest, AFailedLoadAnswersShowFailWithoutTheLockAndASecondWatchReplacesTheFirst) {
  Ads(true, false, false);
  auto ads = GoogleMobileAdsController::Instance();
  ads->LoadAd();
  StepFrames(2);
  std::vector<Result> heard;
  ads->WatchAd([&](Result r) { heard.push_back(r); });
  EXPECT_EQ(heard, std::vector<Result>{Result::AdShowFail});
  EXPECT_TRUE(ui->lockCalls.empty());

  // Two watches in a row: one show task, and only the second caller hears.
  Ads(false, false, false);
  StepFrames(2);  // the reload after the failure fails too; it is remembered
  ads->WatchAd([&](Result r) { heard.push_back(Result(10 + static_cast<int>(r))); });
  StepFrames(2);
  std::vector<std::string> first, second;
  ads->WatchAd([&](Result) { first.push_back("first"); });
  ads->WatchAd([&](Result r) { second.push_back(r == Result::Success ? "success" : "other"); });
  EXPECT_TRUE(ads->isShowRunning());
  EXPECT_EQ(ui->lockCount, 1);
  StepFrames(8);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<std::string>{"success"});
  EXPECT_EQ(ui->lockCount, 0);
}

}  // namespace
