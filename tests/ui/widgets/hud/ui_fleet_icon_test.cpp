// The fleet icon: the state icon and gauge a fleet's command picks, the time
// gauge counting on the fake clock, the HP gauge and its colours, the
// captain's portrait, the slides, and where a touch takes the field view.
#include "ui/widgets/hud/ui_fleet_icon.h"

#include <gtest/gtest.h>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_war_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "hud_fixture.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/x/xui_color_list.h"

namespace HudTest {
namespace {

using Zov::Scene::Ui::Content::UiFleetIcon;
namespace P = Zov::Data::Source::Packet;
using Fleet = Zov::Data::Target::Fleet;
using V = std::vector<std::string>;
using Vantel::Utility::Timer;

class FleetIconTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    Timer::Sync(Timer::SecondsToTick(1'700'000'000));
    icon = Open<UiFleetIcon>("UiFleetIcon");
    ASSERT_TRUE(icon);
    icon->Init();
  }
  void TearDown() override {
    Zov::Table::Manager::hero_base.dicData.Clear();
    Zov::Table::Manager::hero_list.dicData.Clear();
    HudFixture::TearDown();
  }
  static int64_t Now() { return static_cast<int64_t>(Timer::SynchronizedSecond()); }
  static std::shared_ptr<Fleet> MakeFleet(int32_t command, int64_t start = 0, int64_t end = 0,
                                          const std::string& resource = "") {
    auto record = std::make_shared<P::FleetInfo>();
    record->fleet_id = "f9";
    record->event_command = command;
    record->start_time = start;
    record->end_time = end;
    record->resource_type = resource;
    return std::make_shared<Fleet>(record);
  }
  std::string ShownStateIcon() const {
    std::string shown;
    for (const auto& [name, widget] : std::vector<std::pair<std::string, Ref<Widgets::Widget>>>{
             {"station", icon->widgetStation}, {"moving", icon->widgetMoving}, {"return", icon->widgetReturn},
             {"mining", icon->widgetMining}, {"battle", icon->widgetBattle}, {"trade", icon->widgetTrade},
             {"rescue", icon->widgetRescue}}) {
      if (Shown(widget)) shown += (shown.empty() ? "" : "+") + name;
    }
    return shown;
  }
  Ref<UiFleetIcon> icon;
};

TEST_F(FleetIconTest, TheCommandPicksOneStateIconAndTheGauge) {
  const struct {
    int32_t command;
    const char* resource;
    const char* stateIcon;
    bool time, hp;
  } cases[] = {
      {170, "", "battle", false, true},  {191, "", "return", true, false},  {401, "", "moving", true, false},
      {511, "metal", "mining", true, false}, {511, "wrecked_ship", "rescue", true, false},
      {855, "", "trade", true, false},   {0, "", "station", true, false},
      {311, "", "station", false, false},  // holding a place for the guild: no gauge
      {411, "", "station", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    icon->Init();
    icon->Set(MakeFleet(c.command, Now() - 10, Now() + 10, c.resource));
    EXPECT_EQ(ShownStateIcon(), c.stateIcon);
    EXPECT_TRUE(Shown(icon->widgetIconRoot));
    EXPECT_EQ(Shown(icon->progressbarTime), c.time);
    EXPECT_EQ(Shown(icon->progressbarHp), c.hp);
  }
}

TEST_F(FleetIconTest, TheTimeGaugeCountsOnTheClockUntilTheTaskEnds) {
  const int64_t start = Now() - 10, end = Now() + 10;
  icon->Set(MakeFleet(401, start, end));
  auto gauge = icon->progressbarTime;
  EXPECT_EQ(gauge->min(), Timer::ToEpochFromSeconds(start).Ticks());
  EXPECT_EQ(gauge->max(), Timer::ToEpochFromSeconds(end).Ticks());
  EXPECT_NEAR(gauge->fraction(), 0.5f, 0.01f);
  RunFor(5);
  EXPECT_NEAR(gauge->fraction(), 0.75f, 0.01f);
  RunFor(6);
  EXPECT_FLOAT_EQ(gauge->fraction(), 1.0f);
  const int64_t settled = gauge->value();
  RunFor(3);
  EXPECT_EQ(gauge->value(), settled) << "the per-frame updates end with the task";

  // A task that ended before the icon was set is full at once and follows
  // nothing; one that has not started waits at its start.
  icon->Init();
  icon->Set(MakeFleet(401, Now() - 20, Now() - 5));
  EXPECT_EQ(gauge->value(), gauge->max());
  icon->Init();
  icon->Set(MakeFleet(401, Now() + 5, Now() + 25));
  EXPECT_EQ(gauge->value(), gauge->min());
  RunFor(4);
  EXPECT_EQ(gauge->value(), gauge->min()) << "held at the start until the task starts";
  RunFor(2);
  EXPECT_GT(gauge->value(), gauge->min());
}

// An icon placed in a list that is not shown yet never wakes, so it gets no
// OnDestroy: its gauge's per-frame updates must still end with it.
TEST_F(FleetIconTest, TheTimeGaugeOfAnIconThatNeverWokeEndsWithIt) {
  auto hidden = Engine::SceneObject::Create("HiddenList");
  hidden->SetActive(false);
  auto unwoken = Engine::Instantiate(icon, hidden->transform());
  ASSERT_TRUE(unwoken);
  const size_t before = Loop().CallbackCount(Engine::Phase::Update);
  unwoken->Init();
  unwoken->Set(MakeFleet(401, Now() - 10, Now() + 10));
  EXPECT_EQ(Loop().CallbackCount(Engine::Phase::Update), before + 1) << "the gauge follows the clock";
  Engine::Destroy(hidden);
  RunFor(30);
  EXPECT_EQ(Loop().CallbackCount(Engine::Phase::Update), before);
}

TEST_F(FleetIconTest, TheHpGaugeIsColouredByTheShareLeft) {
  auto colourOf = [this](int64_t value) {
    icon->SetHp(100, value);
    return icon->progressbarHp->Foreground()->color;
  };
  // Entries of the shared colour list: 23 up to a quarter, 22 up to 65 %, 21 above.
  const auto entry = [](int index) { return XUIColorList::SharedColor(index); };
  ASSERT_NE(entry(23), entry(22));
  ASSERT_NE(entry(22), entry(21));
  const std::pair<int64_t, int> bands[] = {{20, 23}, {25, 23}, {26, 22}, {50, 22}, {65, 22}, {66, 21}, {100, 21}};
  for (const auto& [value, index] : bands) EXPECT_EQ(colourOf(value), entry(index)) << value;
  icon->SetHp(100, 30);
  EXPECT_TRUE(Shown(icon->progressbarHp));
  EXPECT_FLOAT_EQ(icon->progressbarHp->max(), 100.0f);
  EXPECT_FLOAT_EQ(icon->progressbarHp->value(), 30.0f);

  // A battle fleet's first Set fills the gauge with its ships; a gauge its
  // owner has set already keeps its values.
  icon->Init();
  auto fleet = MakeFleet(170);
  fleet->Record()->departure_ships = {{"corvette", 30}, {"frigate", 12}};
  icon->Set(fleet);
  EXPECT_FLOAT_EQ(icon->progressbarHp->max(), 42.0f);
  icon->SetHp(42, 7);
  icon->Set(fleet);
  EXPECT_FLOAT_EQ(icon->progressbarHp->value(), 7.0f);
}

TEST_F(FleetIconTest, ThePortraitOfTheCaptain) {
  ASSERT_TRUE(Zov::Table::Manager::hero_base.LoadTable(R"([{"KEY":"h_rin_1","LIST_KEY":"rin"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::hero_list.LoadTable(R"([{"KEY":"rin","ICON":"rin_01"}])", false));
  auto withCaptain = [](const char* key) {
    auto fleet = MakeFleet(0);
    if (key) {
      fleet->Record()->captain = std::make_shared<P::hero>();
      fleet->Record()->captain->hero_id = key;
    }
    return fleet;
  };
  const struct {
    const char* captain;  // nullptr: the fleet has no captain
    const char* sprite;
  } cases[] = {{"h_rin_1", "icon_captain_rin_01"},
               {nullptr, "icon_captain_empty"},
               {"h_unknown", "icon_captain_empty"},
               {"", UiFleetIcon::kNoCaptainSprite}};
  for (const auto& c : cases) {
    icon->Set(withCaptain(c.captain));
    EXPECT_EQ(icon->IconCaptain()->spriteName, c.sprite) << (c.captain ? c.captain : "none");
  }
}

TEST_F(FleetIconTest, EverySubscriberOfASlideGetsTheIconOnceWhenItEnds) {
  auto tween = icon->tweenpositionFleetIconRoot;
  EXPECT_EQ(tween->value(), tween->from) << "a fresh icon waits at the hidden place";
  int first = 0, second = 0;
  auto show = icon->ObservableShow();
  auto a = show.Subscribe([&](const Ref<UiFleetIcon>& got) { first += got.Get() == icon.Get(); });
  auto b = show.Subscribe([&](const Ref<UiFleetIcon>& got) { second += got.Get() == icon.Get(); });
  EXPECT_EQ(first + second, 0);
  RunFor(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(tween->value(), tween->to);
  int hidden = 0;
  auto c = icon->ObservableHide().Subscribe([&](const Ref<UiFleetIcon>&) { ++hidden; });
  RunFor(1);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(first, 1) << "a finished slide stream takes no more";
  EXPECT_EQ(tween->value(), tween->from);

  icon->Show();
  EXPECT_TRUE(icon->sceneObject()->activeSelf());
  EXPECT_EQ(tween->value(), tween->to);
  icon->Hide();
  EXPECT_FALSE(icon->sceneObject()->activeSelf());
  EXPECT_EQ(tween->value(), tween->from);
}

TEST_F(FleetIconTest, ATouchTakesTheFieldViewToTheFleetOrToItsRally) {
  const std::string node = UiFleetIcon::kSelectFieldPositionNode;
  auto moving = MakeFleet(401, Now(), Now() + 60);
  moving->Record()->entity_id = "e-77";
  icon->Set(moving);
  // The node's values go in slots of their own, never as one joined text.
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = nullptr;
  Tap(icon->buttonFleetIconRoot);
  EXPECT_EQ(shortcuts, (V{node + "=0,0,e-77"}));

  // Waiting in a rally, which the board does not show yet: the board is asked for.
  shortcuts.clear();
  icon->Set(MakeFleet(601));
  answer = [](const Engine::Net::HttpRequest&) -> std::optional<Engine::Net::HttpResponse> {
    return FakeHttpClient::Ok(R"({"status":0,"assemble_wait_list":[{"assemble_event":{"attacker_info":
        {"start_location":[12,34]}},"fleet_info":[{"fleet_id":"f1"},{"fleet_id":"f9"}]}]})");
  };
  Tap(icon->buttonFleetIconRoot);
  StepFrames(3);
  EXPECT_EQ(Paths().back(), "/api/guild/war/status");
  EXPECT_EQ(shortcuts, (V{node + "=12,34,"}));
  // Now on the board: no request.
  const size_t sent = http->Requests().size();
  Tap(icon->buttonFleetIconRoot);
  EXPECT_EQ(http->Requests().size(), sent);
  EXPECT_EQ(shortcuts.size(), 2u);

  // A rally that holds the fleet but names no start cell: nowhere to go,
  // and the board, which shows the rally, is not asked again.
  shortcuts.clear();
  auto stray = MakeFleet(601);
  stray->Record()->fleet_id = "f5";
  icon->Set(stray);
  answer = [](const Engine::Net::HttpRequest&) -> std::optional<Engine::Net::HttpResponse> {
    return FakeHttpClient::Ok(R"({"status":0,"assemble_wait_list":[{"assemble_event":{"attacker_info":
        {"start_location":[7]}},"fleet_info":[{"fleet_id":"f5"}]}]})");
  };
  Tap(icon->buttonFleetIconRoot);
  StepFrames(3);
  EXPECT_EQ(Paths().back(), "/api/guild/war/status") << "not on the board yet";
  EXPECT_TRUE(shortcuts.empty());
  const size_t asked = http->Requests().size();
  Tap(icon->buttonFleetIconRoot);
  StepFrames(3);
  EXPECT_EQ(http->Requests().size(), asked) << "the rally is on the board";
  EXPECT_TRUE(shortcuts.empty());

  // A fleet no rally holds, and a failed request: nowhere to go.
  shortcuts.clear();
  auto lone = MakeFleet(601);
  lone->Record()->fleet_id = "f404";
  icon->Set(lone);
  answer = [](const Engine::Net::HttpRequest&) -> std::optional<Engine::Net::HttpResponse> {
    return FakeHttpClient::HttpError(500, "down");
  };
  Tap(icon->buttonFleetIconRoot);
  StepFrames(3);
  EXPECT_TRUE(shortcuts.empty());
}

}  // namespace
}  // namespace HudTest
