// The bottom shortcut bar as the player meets it: the badges that follow the
// client state (mail, items, the expiring-items button, the chapter counter
// and its bubble), the chapter flow that asks for the next chapter once, and
// what each button opens.
#include "ui/widgets/hud/ui_bottom_shortcut.h"

#include <gtest/gtest.h>

#include "core/time/timer.h"
#include "core/util/game/option_extension.h"
#include "core/ui/template_file.h"
#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "data/records/guild_war_records.h"
#include "data/records/mission_records.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/state/state_seams.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/manager.h"
#include "data/store/settings/option.h"
#include "data/tables/manager_decl.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "hud_fixture.h"
#include "ui/framework/ui_facade.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"
#include "ui/widgets/hud/ui_bottom_mission_shortcut.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace HudTest {
namespace {

using Zov::Scene::Ui::Content::UiBottomShortcut;
namespace P = Zov::Data::Source::Packet;
namespace Tables = Zov::Table;
using V = std::vector<std::string>;

class BottomShortcutTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    // The trigger facts that module and guild records report go nowhere here.
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    state.ReportTriggerOwned = [](auto&&...) {};
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(1'700'000'000));
    ASSERT_TRUE(Tables::Manager::game_config.LoadTable(
        R"([{"KEY":"CHAPTER_COMPLETE_BUBBLE_DISPLAY_TIME","VALUE":"3","TYPE":"int"},
            {"KEY":"LOBBY_ITEM_END_TIME_MSG","VALUE":"86400","TYPE":"int"}])",
        false));
    ASSERT_TRUE(Tables::Manager::chapter_base.LoadTable(
        R"([{"KEY":10001,"START_SHORTCUT_GROUP":7001},{"KEY":10002,"LEVEL":0}])", false));
  }
  void TearDown() override {
    for (auto* table : {&Tables::Manager::game_config.dicData}) table->Clear();
    Tables::Manager::chapter_base.dicData.Clear();
    Tables::Manager::item_base.dicData.Clear();
    Tables::Manager::mail_base.dicData.Clear();
    HudFixture::TearDown();
  }
  static int64_t Now() { return static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()); }
  // The chapter of the home base: its missions' counter and story flag, and
  // whether its reward was taken (a chapter without missions is complete).
  static void PostChapter(int32_t rewards, bool watched, bool rewarded = false, int32_t number = 1) {
    auto info = std::make_shared<P::ChapterInfo>();
    info->chapter_number = number;
    info->chapter_data = std::make_shared<P::ChapterData>();
    info->chapter_data->rewarded = rewarded;
    Zov::Data::Manager::UpdateSourceData({info, std::make_shared<P::ChapterMissionInfo>(rewards, watched)});
  }
  static void PostInventory(const std::vector<std::tuple<const char*, int64_t, bool>>& items) {
    auto inventory = std::make_shared<P::Inventory>();
    for (const auto& [id, expire, isNew] : items) {
      P::Item item;
      item.item_id = id;
      item.amount = 1;
      item.expire_time = expire;
      inventory->items[id] = item;
      if (isNew) inventory->is_new_list.push_back(id);
    }
    Zov::Data::Manager::UpdateSourceData({inventory});
  }
  Ref<UiBottomShortcut> OpenBar() {
    auto bar = Open<UiBottomShortcut>("UiBottomShortcut");
    StepFrames(2);
    return bar;
  }
  static bool CounterShows(const Ref<UiBottomShortcut>& bar, const std::string& text) {
    return Shown(bar->widgetChapterReddot) && bar->labelChpaterNew->text() == text;
  }
};

TEST_F(BottomShortcutTest, TheChapterCounterTakesTheFirstCaseThatHolds) {
  auto bar = OpenBar();
  const struct {
    int32_t rewards;
    bool watched;
    bool rewarded;
    const char* counter;  // nullptr: hidden
    bool bubble;
  } cases[] = {
      {150, false, false, "N", false},  // the story first, whatever is ready
      {150, true, false, "99+", false},
      {99, true, false, "99", false},
      {1, true, false, "1", false},
      {0, true, false, "1", true},  // nothing left but the chapter's own reward
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rewards) + (c.watched ? " watched" : ""));
    PostChapter(c.rewards, c.watched, c.rewarded);
    ASSERT_TRUE(Shown(bar->widgetChapter));
    EXPECT_TRUE(CounterShows(bar, c.counter)) << bar->labelChpaterNew->text();
    EXPECT_EQ(Shown(bar->widgetChapterComplete), c.bubble);
  }
  PostChapter(0, true, true);
  EXPECT_FALSE(Shown(bar->widgetChapter)) << "a rewarded chapter hides the block";
  EXPECT_EQ(bar->labelStory->text(), Zov::Extension::ToLocalize(106105));
}

TEST_F(BottomShortcutTest, TheBubbleHidesAfterItsTimeAndSleepStopsItsTimer) {
  auto bar = OpenBar();
  PostChapter(0, true);
  ASSERT_TRUE(Shown(bar->widgetChapterComplete));
  RunFor(2.5);
  EXPECT_TRUE(Shown(bar->widgetChapterComplete));
  RunFor(1);
  EXPECT_FALSE(Shown(bar->widgetChapterComplete)) << "three seconds of the game setting";

  PostChapter(0, true);
  ASSERT_TRUE(Shown(bar->widgetChapterComplete));
  SleepHud();
  RunFor(5);
  EXPECT_TRUE(Shown(bar->widgetChapterComplete)) << "sleep stops the timer and leaves the bubble";
  WakeHud();
  EXPECT_TRUE(Shown(bar->widgetChapterComplete)) << "the wake-up recomputes: still ready, a fresh bubble";
  RunFor(3.5);
  EXPECT_FALSE(Shown(bar->widgetChapterComplete));
}

TEST_F(BottomShortcutTest, AFinishedChapterAsksForTheNextOnceEvenInTheField) {
  inLobby = false;
  auto bar = OpenBar();
  auto count = [this] {
    const V paths = Paths();
    return std::count(paths.begin(), paths.end(), "/api/user/chapter/open_new_chapter");
  };
  http->SetResponder([](const Engine::Net::HttpRequest&) -> std::optional<Engine::Net::HttpResponse> {
    return std::nullopt;  // the server is slow: every request stays open
  });
  PostChapter(0, true, true);
  EXPECT_FALSE(Shown(bar->widgetChapter)) << "no chapter block in the field";
  EXPECT_EQ(count(), 1);
  PostChapter(2, true, true);
  EXPECT_EQ(count(), 1) << "a request is outstanding";
  http->Respond(http->Requests().size() - 1,
                FakeHttpClient::Ok(R"({"status":0,"chapter_info":{"chapter_number":2,"chapter_data":{}}})"));
  StepFrames(3);
  PostChapter(2, true, true);
  EXPECT_EQ(count(), 2) << "after a success the bar asks again";
  http->Respond(http->Requests().size() - 1, FakeHttpClient::HttpError(500, "down"));
  StepFrames(3);
  PostChapter(2, true, true);
  EXPECT_EQ(count(), 2) << "after a failure the bar stays quiet";
}

// A request still unanswered when the bar closes is dropped with the bar's
// opening: opened again, the bar asks again, and the late answer of the first
// request changes nothing of the new one's wait.
TEST_F(BottomShortcutTest, ARequestUnansweredWhenTheBarClosedDoesNotKeepItsNextOpeningWaiting) {
  inLobby = false;
  constexpr const char* kNext = "/api/user/chapter/open_new_chapter";
  auto count = [this, kNext] {
    const V paths = Paths();
    return std::count(paths.begin(), paths.end(), kNext);
  };
  // The server holds the chapter requests and answers the rest at once.
  http->SetResponder([kNext](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    if (r.url.find(kNext) != std::string::npos) return std::nullopt;
    return FakeHttpClient::Ok(R"({"status":0})");
  });
  auto bar = OpenBar();
  PostChapter(0, true, true);
  ASSERT_EQ(count(), 1);
  const size_t first = http->Requests().size() - 1;
  bar->Close();
  StepFrames(3);

  auto again = main->ControllerbleLayer->OpenUiFrame<UiBottomShortcut>(false);
  StepFrames(2);
  ASSERT_EQ(again, bar);
  http->Respond(first, FakeHttpClient::Ok(R"({"status":0})"));
  StepFrames(3);
  PostChapter(2, true, true);
  StepFrames(3);
  EXPECT_EQ(count(), 2) << "the reopened bar asked again";
  PostChapter(2, true, true);
  StepFrames(3);
  EXPECT_EQ(count(), 2) << "its own request is outstanding";
}

TEST_F(BottomShortcutTest, TheItemMarkAndTheExpiringItemsButtonFollowTheInventory) {
  ASSERT_TRUE(Tables::Manager::item_base.LoadTable(R"([{"KEY":9001,"KIND":16},{"KEY":9002,"KIND":11}])", false));
  auto bar = OpenBar();
  EXPECT_FALSE(Shown(bar->spriteItemNew));
  EXPECT_FALSE(Shown(bar->buttonItemLimit));

  PostInventory({{"9001", 0, true}, {"9002", 0, false}});
  EXPECT_FALSE(Shown(bar->spriteItemNew)) << "a new item kept out of every tab";
  PostInventory({{"9001", 0, true}, {"9100", 0, true}});
  EXPECT_TRUE(Shown(bar->spriteItemNew)) << "a new item without a row";
  EXPECT_FALSE(Shown(bar->buttonItemLimit)) << "no expiry, no button";

  PostInventory({{"9002", Now() - 3600, false}, {"9001", Now() + 7200, false}, {"9100", Now() + 90000, false}});
  ASSERT_TRUE(Shown(bar->buttonItemLimit)) << "an item that expired an hour ago still counts";
  Tap(bar->buttonItemLimit);
  const auto& queued = Zov::Data::Local::OrderedToast::OrderedToast::GetTarget()->Processes();
  ASSERT_EQ(queued.size(), 1u);
  auto expiration = std::dynamic_pointer_cast<Zov::Data::Local::OrderedToast::Process::OpenUiItemExpiration>(queued[0]);
  ASSERT_TRUE(expiration);
  EXPECT_EQ(expiration->ExpireItems(), (V{"9002", "9001"})) << "the first to expire first; a day ahead is not soon";

  // Nothing expiring soon any more: the button goes and its tap with it.
  PostInventory({{"9100", Now() + 90000, false}});
  EXPECT_FALSE(Shown(bar->buttonItemLimit));
  EXPECT_TRUE(bar->buttonItemLimit->onClick.empty());
}

TEST_F(BottomShortcutTest, TheMailMarkFollowsTheBadgesTheWakeUpAsksFor) {
  ASSERT_TRUE(Tables::Manager::mail_base.LoadTable(R"([{"KEY":1,"CATEGORY":"system"}])", false));
  answer = [](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    if (r.url.find("get_badges") == std::string::npos) return FakeHttpClient::Ok(R"({"status":0})");
    return FakeHttpClient::Ok(R"({"status":0,"badge_list":{"1":{"unread":2,"total":3}}})");
  };
  auto bar = Open<UiBottomShortcut>("UiBottomShortcut");
  EXPECT_FALSE(Shown(bar->spriteMailNew));
  StepFrames(5);
  EXPECT_EQ(Paths().front(), "/api/user/account/message/get_badges");
  EXPECT_TRUE(Shown(bar->spriteMailNew));
}

TEST_F(BottomShortcutTest, TheButtonsOpenTheirFeatures) {
  ZovTest::LogCapture log;
  auto bar = OpenBar();
  Tap(bar->buttonMail);
  Tap(bar->buttonCaptain);
  EXPECT_EQ(shortcuts, (V{"Zov.Shortcut.Node.OpenUiMailMain", "Zov.Shortcut.Node.OpenUiCaptainList"}));

  // The chapter: its story's shortcut group first, marked watched when it ends.
  PostChapter(0, false);
  shortcuts.clear();
  Tap(bar->buttonChapter);
  ASSERT_EQ(shortcuts, (V{"group 7001"}));
  const V before = Paths();
  EXPECT_EQ(std::count(before.begin(), before.end(), "/api/user/chapter/set_cutscene_seen"), 0);
  groupEnds.at(0)();
  EXPECT_EQ(Paths().back(), "/api/user/chapter/set_cutscene_seen");
  PostChapter(0, true);
  shortcuts.clear();
  Tap(bar->buttonChapter);
  EXPECT_EQ(shortcuts, (V{"Zov.Shortcut.Node.OpenUiPopupChapterMission"}));

  // Not in a guild and never was: the join information, which is not built yet.
  Tap(bar->buttonGuild);
  EXPECT_TRUE(log.Contains("UI: the frame class Zov.Scene.Ui.Content.Guild.UiPopupGuildJoinInfo is not built yet"));
  // Out of the guild the player was in: the guild list, asking for nothing.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(42, 1)});
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(0, 0)});
  const size_t sent = http->Requests().size();
  Tap(bar->buttonGuild);
  EXPECT_TRUE(log.Contains("UI: the frame class Zov.Scene.Ui.Content.Guild.UiGuildCreateAndList is not built yet"));
  EXPECT_EQ(http->Requests().size(), sent);
  Tap(bar->buttonItem);
  EXPECT_TRUE(Zov::UI_::FrameClassByName("Zov.Scene.Ui.Content.Inventory.UiInventoryMain"))
      << "the class the button opens exists";
  EXPECT_FALSE(log.Contains("UI: the frame class Zov.Scene.Ui.Content.Inventory.UiInventoryMain is not built yet"));
}

// The captain dot: lit only while the mother tower is there and a captain
// can be recruited or raised; recomputed on hero-list changes and on changes
// of the command centres there were at wake-up, not on the tower's own.
TEST_F(BottomShortcutTest, TheCaptainDotNeedsTheMotherTowerAndAnUpgradableCaptain) {
  ASSERT_TRUE(Tables::Manager::hero_list.LoadTable(R"([{"KEY":"capA","USE":1,"GRADE":1,"ARCHIVE":0}])", false));
  ASSERT_TRUE(Tables::Manager::hero_base.LoadTable(
      R"([{"KEY":"capA_1","LIST_KEY":"capA","STAR":1,"NEED_ITEM":900,"NEED_NUM":10}])", false));
  auto module = [](auto record, const char* id, const char* type, int32_t level) {
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    if (!Zov::Data::Manager::Module::Get(id)) Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  };
  module(std::make_shared<P::commandcenter_module>(), "cc", "commandcenter", 3);
  auto bar = OpenBar();
  auto dot = [&] { return Shown(bar->reddotCaptain->IconReddot()->spriteReddot); };
  // Ten pieces recruit the captain; the tower is not there yet.
  auto pieces = std::make_shared<P::Inventory>();
  P::Item piece;
  piece.item_id = "900";
  piece.amount = 10;
  pieces->items["900"] = piece;
  Zov::Data::Manager::UpdateSourceData({pieces});
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>()});
  EXPECT_FALSE(dot()) << "no mother tower";

  module(std::make_shared<P::mothertower_module>(), "mt", "mothertower", 1);
  EXPECT_FALSE(dot()) << "the tower's own change recomputes nothing";
  module(std::make_shared<P::commandcenter_module>(), "cc", "commandcenter", 5);
  EXPECT_TRUE(dot()) << "a command-centre change recomputes";

  // Spending the pieces: the hero list's change puts the dot out.
  pieces->items["900"].amount = 3;
  Zov::Data::Manager::UpdateSourceData({pieces});
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>()});
  EXPECT_FALSE(dot());
  Tables::Manager::hero_list.dicData.Clear();
  Tables::Manager::hero_base.dicData.Clear();
}

// While a free recruitment cools down, its timer's end recomputes the
// captain dot once more, even without any other notice.
TEST_F(BottomShortcutTest, TheFreeRecruitsCoolDownEndRecomputesTheCaptainDot) {
  ASSERT_TRUE(Tables::Manager::hero_list.LoadTable(R"([{"KEY":"capA","USE":1,"GRADE":1,"ARCHIVE":0}])", false));
  ASSERT_TRUE(Tables::Manager::hero_base.LoadTable(
      R"([{"KEY":"capA_1","LIST_KEY":"capA","STAR":1,"NEED_ITEM":900,"NEED_NUM":10}])", false));
  auto module = [](auto record, const char* id, const char* type) {
    record->module_id = id;
    record->module_type = type;
    record->level = 1;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  };
  module(std::make_shared<P::mothertower_module>(), "mt", "mothertower");
  auto bar = OpenBar();
  auto dot = [&] { return Shown(bar->reddotCaptain->IconReddot()->spriteReddot); };
  auto pieces = std::make_shared<P::Inventory>();
  P::Item piece;
  piece.item_id = "900";
  piece.amount = 10;
  pieces->items["900"] = piece;
  Zov::Data::Manager::UpdateSourceData({pieces, std::make_shared<P::Heroes>()});
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Gacha>(1, Now() - 10, Now() + 5)});
  EXPECT_FALSE(dot()) << "without a command centre the tower cannot be used";
  // A first command centre opens the tower; the bar follows only the
  // command centres there were when it woke.
  module(std::make_shared<P::commandcenter_module>(), "cc", "commandcenter");
  RunFor(4);
  EXPECT_FALSE(dot());
  RunFor(3);
  EXPECT_TRUE(dot()) << "the cool-down's end";
  Tables::Manager::hero_list.dicData.Clear();
  Tables::Manager::hero_base.dicData.Clear();
}

// In a guild the button asks for the guild's information; only its success
// opens the guild's main screen (not built yet: the facade says so).
TEST_F(BottomShortcutTest, InAGuildTheButtonOpensTheGuildOnlyAfterItsInformationCame) {
  auto bar = OpenBar();
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(42, 1)});
  const std::string opened = "UI: the frame class Zov.Scene.Ui.Content.Guild.GuildMain.UiGuildMain is not built yet";
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "answered" : "failed");
    ZovTest::LogCapture log;
    answer = [ok](const Engine::Net::HttpRequest&) -> std::optional<Engine::Net::HttpResponse> {
      if (!ok) return FakeHttpClient::HttpError(500, "down");
      return FakeHttpClient::Ok(
          R"({"status":0,"guild":{"guild_id":42,"name":"Dev Guild","short_name":"DEV","member_count":8,"max_member":30}})");
    };
    Tap(bar->buttonGuild);
    StepFrames(3);
    ASSERT_FALSE(Paths().empty());
    EXPECT_NE(Paths().back().find("/api/guild/"), std::string::npos) << Paths().back();
    EXPECT_EQ(log.Contains(opened), ok);
  }
}

// In a guild the guild button counts what the guild asks of the player
// from each wake-up (here its war board's 3 and a research not donated to,
// which counts 1); out of a guild the count is 0.
TEST_F(BottomShortcutTest, InAGuildTheGuildDotCountsTheGuildsBadgesAtWakeUp) {
  auto bar = OpenBar();
  auto count = [&]() -> std::string {
    auto icon = bar->reddotGuild->IconReddot();
    return Shown(icon->spriteCount) ? icon->labelCount->text() : std::string("-");
  };
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(42, 1),
                                        std::make_shared<P::GuildBattleInfoRefresh>(3, nullptr)});
  SleepHud();
  WakeHud();
  EXPECT_EQ(count(), "4");
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(0, 0)});
  SleepHud();
  WakeHud();
  EXPECT_EQ(count(), "-") << "out of a guild";
}

TEST_F(BottomShortcutTest, TheBadgesStartQuietWithoutTheFeaturesAndTheBannerFollowsItsOption) {
  auto bar = OpenBar();
  // No mother tower: no captain dot; outside a guild: the guild count 0.
  ASSERT_TRUE(bar->reddotCaptain && bar->reddotCaptain->IconReddot());
  EXPECT_FALSE(Shown(bar->reddotCaptain->IconReddot()->spriteReddot));
  ASSERT_TRUE(bar->reddotGuild && bar->reddotGuild->IconReddot());
  EXPECT_FALSE(Shown(bar->reddotGuild->IconReddot()->spriteReddot));
  EXPECT_FALSE(Shown(bar->reddotGuild->IconReddot()->spriteCount));
  // The mission banner follows its system option.
  using Zov::Data::SystemOptionType;
  EXPECT_TRUE(Zov::OptionExtension::IsOn(SystemOptionType::ui_missionbanner));
  EXPECT_TRUE(Shown(bar->_missionRoot));
  // The options page switches it and tells the store.
  for (bool on : {false, true}) {
    Zov::OptionExtension::Set(SystemOptionType::ui_missionbanner, on);
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::OptionUpdated>()});
    EXPECT_EQ(Shown(bar->_missionRoot), on);
  }
  EXPECT_EQ(bar->labelGuild->text(), Zov::Extension::ToLocalize(100366));
}

}  // namespace
}  // namespace HudTest
