// The promotion banners' not-today choice: the stored moment's forms, its
// limit at the next midnight, and a stored text that reads as no date.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/time/timer.h"
#include "data/records/skin_records.h"
#include "data/state/commander/common_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/player_prefs.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
using Promotion = Zov::Data::Target::TargetPromotion;
namespace P = Zov::Data::Source::Packet;

constexpr int64_t kLastSecondOfTheDay = 1798415999;  // 2026-12-27 23:59:59 UTC

class PromotionTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    At(kLastSecondOfTheDay);
    Manager::Reset();
  }
  static void At(int64_t epochSeconds) {
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(epochSeconds));
  }
  static void Store(const std::string& text) { Engine::PlayerPrefs::SetString(Promotion::NOT_SHOW_TODAY_CHECK_TIME_KEY, text); }
};

TEST_F(PromotionTest, TheStoredMomentReadsInItsInvariantFormAndTheOldDeviceForms) {
  const auto expected = Promotion::ParseCheckTime("2026-12-27T23:59:59Z");
  ASSERT_TRUE(expected.has_value());
  EXPECT_EQ(Promotion::FormatCheckTime(*expected), "2026-12-27T23:59:59Z");
  for (const char* text : {"2026-12-27 23:59:59", "12/27/2026 11:59:59 PM", "12/27/2026 23:59:59",
                           "27.12.2026 23:59:59", "2026/12/27 23:59:59"}) {
    SCOPED_TRACE(text);
    const auto parsed = Promotion::ParseCheckTime(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Ticks(), expected->Ticks());
  }
  EXPECT_EQ(Promotion::ParseCheckTime("1/1/1970 12:00:00 AM")->Ticks(), Promotion::ParseCheckTime("1970-01-01T00:00:00Z")->Ticks());
  for (const char* text : {"", "not a date", "13/45/2026 10:00:00", "2026-12-27", "12/27/2026 13:00:00 PM",
                           "2026-12-27T23:59:59Zjunk", "99999-01-01T00:00:00Z"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Promotion::ParseCheckTime(text).has_value());
  }
}

TEST_F(PromotionTest, AChoiceLastsUntilOneSecondAfterTheNextMidnight) {
  const auto promotion = Manager::Common::Promotion();
  EXPECT_FALSE(promotion->NotShowToday()) << "no stored choice";
  promotion->NotShowToday(true);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Promotion::NOT_SHOW_TODAY_CHECK_TIME_KEY), "2026-12-27T23:59:59Z");
  EXPECT_TRUE(promotion->NotShowToday());
  At(kLastSecondOfTheDay + 1);
  EXPECT_TRUE(promotion->NotShowToday());
  At(kLastSecondOfTheDay + 2);
  EXPECT_FALSE(promotion->NotShowToday());
  promotion->NotShowToday(false);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Promotion::NOT_SHOW_TODAY_CHECK_TIME_KEY), "1970-01-01T00:00:00Z");

  // An older client's device form still holds; a text that reads as no date is no choice.
  At(kLastSecondOfTheDay);
  Store("12/27/2026 8:00:00 AM");
  EXPECT_TRUE(promotion->NotShowToday());
  Store("27-Dec-2026 garbage");
  EXPECT_FALSE(promotion->NotShowToday());
}

TEST_F(PromotionTest, AnOldDeviceFormAheadOfNowIsNoChoice) {
  // An older client's day-first "05/12/2026" (5 December) reads month first
  // as 12 May; the reverse case reads as a date months ahead. The invariant
  // form this client writes cannot be misread, so it holds as it reads.
  const auto promotion = Manager::Common::Promotion();
  At(1778544000);  // 2026-05-12 00:00:00 UTC
  const struct {
    const char* stored;
    bool notToday;
  } cases[] = {
      {"12/05/2026 10:00:00", false},     // day-first 12 May read as 5 December
      {"2026-05-12T23:00:00Z", true},     // later today: within the day of skew
      {"2026-05-12T23:59:59Z", true},
      {"2026/12/05 10:00:00", false},     // a year-first device form months ahead
      {"2026-05-13T00:00:01Z", true},     // ahead, but in the invariant form: until 14 May 00:00:01
      {"2026-05-13T12:00:00Z", true},
      {"2026-05-14T00:00:01Z", true},
      {"2026-05-11T10:00:00Z", true},     // yesterday's choice lasts until 00:00:01
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Store(c.stored);
    EXPECT_EQ(promotion->NotShowToday(), c.notToday);
  }
}

TEST_F(PromotionTest, BannersNeedTheCommandCentreLevelAndNoChoice) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"PROMOTION_POPUP_AD_COMMAND_CENTER_LV","VALUE":"1"},{"KEY":"PROMOTION_POPUP_AD_CHANGE_TIME","VALUE":"5"}])",
      false));
  const auto promotion = Manager::Common::Promotion();
  P::PromotionData banner;
  banner.KEY = "spring";
  banner.SORT = 2;
  banner.SHORTCUT_INFO = 77;
  Manager::UpdateSourceData({std::make_shared<P::SourcePromotions>(std::vector<P::PromotionData>{banner})});
  ASSERT_EQ(promotion->Promotions.size(), 1u);
  EXPECT_EQ(promotion->Promotions[0]->ShortcutBaseKey, 77);
  EXPECT_TRUE(promotion->IsShowPromotion()) << "without a command centre its level counts as 1";
  EXPECT_EQ(Promotion::BannerChangeTime(), 5);
  promotion->NotShowToday(true);
  EXPECT_FALSE(promotion->IsShowPromotion());
  promotion->NotShowToday(false);
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"PROMOTION_POPUP_AD_COMMAND_CENTER_LV","VALUE":"3"}])", false));
  EXPECT_FALSE(promotion->IsShowPromotion());

  // A command centre that reports level 0 is below a level of 1; only a
  // missing one counts as 1.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"PROMOTION_POPUP_AD_COMMAND_CENTER_LV","VALUE":"1"}])", false));
  auto& seams = Zov::Data::StateSeamsOf();
  const auto savedId = seams.UniqueModuleId;
  const auto savedLevel = seams.UniqueModuleLevel;
  seams.UniqueModuleId = [](Zov::Data::EModuleType) { return std::string("centre"); };
  seams.UniqueModuleLevel = [](Zov::Data::EModuleType) { return 0; };
  EXPECT_FALSE(promotion->IsShowPromotion());
  seams.UniqueModuleLevel = [](Zov::Data::EModuleType) { return 1; };
  EXPECT_TRUE(promotion->IsShowPromotion());
  seams.UniqueModuleId = savedId;
  seams.UniqueModuleLevel = savedLevel;
}

TEST_F(PromotionTest, ABannerRunsItsShortcutOnlyWhenItHasOne) {
  auto& seams = Zov::Data::StateSeamsOf();
  const auto saved = seams.RunShortcut;
  std::vector<std::pair<int32_t, int32_t>> runs;
  seams.RunShortcut = [&runs](int32_t type, int32_t value) { runs.emplace_back(type, value); };
  P::PromotionData data;
  data.SHORTCUT_TYPE = 4;
  data.SHORTCUT_INFO = 77;
  Promotion::PromotionInformation banner;
  banner.Set(data).RunShortcut();
  data.SHORTCUT_INFO = 0;
  banner.Set(data).RunShortcut();
  seams.RunShortcut = saved;
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], std::make_pair(4, 77));
}

}  // namespace
