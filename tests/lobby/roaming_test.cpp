// The roaming ships on the fake clock: a ship flies its path's route and is
// taken back at its end; a touch asks for the day's reward once per kind and
// stops the ship a moment.
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>

#include <memory>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_opening.h"
#include "data/records/account_records.h"
#include "data/store/categories/event.h"
#include "data/store/manager.h"
#include "data/state/state_seams.h"
#include "data/tables/battle_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "lobby/roaming/roaming_event.h"
#include "lobby/roaming/roaming_path.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/allocation_count.h"
#include "support/fake_http_client.h"
#include "support/loop_fixture.h"
#include "support/web_call_data.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_roots.h"

namespace {

using Zov::Scene::Lobby::Roaming::Event;
using Zov::Scene::Lobby::Roaming::PathManager;
using Zov::Scene::Lobby::Roaming::Roamer;
using Zov::Scene::Lobby::Roaming::RoamingPath;

class RoamingTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    namespace Table = Zov::Table;
    ASSERT_TRUE(Table::Manager::roamer_list.LoadTable(
        R"([{"KEY":7,"PREFAB_FILENAME":"scout","TOUCH_REWARD_GROUP":1,"TOUCH_STRING_GROUP":0,"RANDOM_SPAWN":1},
            {"KEY":8,"PREFAB_FILENAME":"hidden","TOUCH_REWARD_GROUP":1,"TOUCH_STRING_GROUP":0,"RANDOM_SPAWN":0}])",
        true));
    ASSERT_TRUE(Table::Manager::roamer_path.LoadTable(R"([{"KEY":1,"PATH_NAME":"route_a","ROAMER_LIST":"scout"}])", true));
    ASSERT_TRUE(Table::Manager::game_config.LoadTable(
        R"([{"KEY":"ROAMER_DEFAULT_COUNT","VALUE":"1","TYPE":"int"},{"KEY":"ROAMER_MAX_COUNT","VALUE":"1","TYPE":"int"},
            {"KEY":"ROAMER_SPAWN_CHECK_DELAY","VALUE":"0","TYPE":"int"},
            {"KEY":"ROAMER_BASIC_TOUCH_REACTION_RATE[1]","VALUE":"0","TYPE":"float"},
            {"KEY":"ROAMER_BASIC_TOUCH_REACTION_RATE[2]","VALUE":"0","TYPE":"float"},
            {"KEY":"ROAMER_BASIC_TOUCH_REACTION_RATE[3]","VALUE":"100","TYPE":"float"},
            {"KEY":"ROAMER_BASIC_TOUCH_SPEECH_BUBBLE_DISPLAY_TIME","VALUE":"3","TYPE":"int"},
            {"KEY":"ROAMER_BASIC_TOUCH_REWARD_MAX_COUNT","VALUE":"5","TYPE":"int"},
            {"KEY":"ROAMER_BASIC_TOUCH_REWARD_DELAY","VALUE":"10","TYPE":"int"}])",
        true));
    // The lobby bundle's templates: one route of three points over 10 s, one ship.
    route_ = Engine::SceneObject::Create("route_a");
    route_->SetActive(false);
    route_->AddComponent<Engine::Animator>();
    auto path = route_->AddComponent<RoamingPath>();
    auto pivot = Engine::SceneObject::Create("pivot");
    pivot->transform()->SetParent(route_->transform());
    path->TargetPivot = pivot->transform();
    const Engine::Vector3 points[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 20}};
    for (const auto& at : points) {
      auto point = Engine::SceneObject::Create("point");
      point->transform()->SetParent(route_->transform());
      point->transform()->localPosition(at);
      path->waypoints.push_back(point->transform());
    }
    path->routeSeconds = 10.0f;
    ship_ = Engine::SceneObject::Create("scout");
    ship_->SetActive(false);
    ship_->AddComponent<Roamer>();
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int, const std::string& name) {
      if (name == "route_a") return route_;
      if (name == "scout") return ship_;
      auto found = assets_.find(name);
      return found != assets_.end() ? found->second : Engine::Ref<Engine::SceneObject>();
    });
    http_ = ZovTest::FakeHttpClient::Install();
    http_->SetResponder([](const Engine::Net::HttpRequest&) {
      return ZovTest::FakeHttpClient::Ok(R"({"status":0,"roamer_touch_count":1})");
    });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
  }
  void TearDown() override {
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Zov::Net::Seams().AccountUserId = nullptr;
    LoopFixture::TearDown();
  }
  std::vector<std::string> RewardCalls() const {
    std::vector<std::string> calls;
    for (const auto& started : http_->Requests()) {
      if (started.request.url.find("/api/common/roamer/reward") == std::string::npos) continue;
      calls.push_back(ZovTest::WebCallData(started.request.body));
    }
    return calls;
  }

  // A further template of the lobby bundle: a two-point route over 10 s, or a ship.
  void AddRoute(const std::string& name) {
    auto route = Engine::SceneObject::Create(name);
    route->SetActive(false);
    auto path = route->AddComponent<RoamingPath>();
    auto pivot = Engine::SceneObject::Create("pivot");
    pivot->transform()->SetParent(route->transform());
    path->TargetPivot = pivot->transform();
    for (float x : {0.0f, 10.0f}) {
      auto point = Engine::SceneObject::Create("point");
      point->transform()->SetParent(route->transform());
      point->transform()->localPosition({x, 0, 0});
      path->waypoints.push_back(point->transform());
    }
    assets_[name] = route;
  }
  void AddShip(const std::string& name) {
    auto ship = Engine::SceneObject::Create(name);
    ship->SetActive(false);
    ship->AddComponent<Roamer>();
    assets_[name] = ship;
  }
  // The roaming settings: ships on entry, ships at most, the three reaction
  // weights; no respawn check, a 3 s stop, 5 rewarded touches a day.
  static void Settings(int defaultCount, int maxCount, float bubble, float explosion, float none) {
    const std::string text =
        R"([{"KEY":"ROAMER_DEFAULT_COUNT","VALUE":")" + std::to_string(defaultCount) + R"(","TYPE":"int"},
            {"KEY":"ROAMER_MAX_COUNT","VALUE":")" + std::to_string(maxCount) + R"(","TYPE":"int"},
            {"KEY":"ROAMER_BASIC_TOUCH_REACTION_RATE[1]","VALUE":")" + std::to_string(bubble) + R"(","TYPE":"float"},
            {"KEY":"ROAMER_BASIC_TOUCH_REACTION_RATE[2]","VALUE":")" + std::to_string(explosion) + R"(","TYPE":"float"},
            {"KEY":"ROAMER_BASIC_TOUCH_REACTION_RATE[3]","VALUE":")" + std::to_string(none) + R"(","TYPE":"float"},
            {"KEY":"ROAMER_BASIC_TOUCH_SPEECH_BUBBLE_DISPLAY_TIME","VALUE":"3","TYPE":"int"},
            {"KEY":"ROAMER_BASIC_TOUCH_REWARD_MAX_COUNT","VALUE":"5","TYPE":"int"},
            {"KEY":"ROAMER_BASIC_TOUCH_REWARD_DELAY","VALUE":"10","TYPE":"int"}])";
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(text, true));
  }
  // The kind (file name) of every slot, in slot order.
  static std::vector<std::string> Kinds() {
    std::vector<std::string> kinds;
    for (const auto& data : Event::Instance()->RoamerDatas()) kinds.push_back(data->TableData->PREFAB_FILENAME);
    return kinds;
  }
  // The pool key of the path each flying ship hangs on.
  static std::vector<std::string> FlyingRoutes() {
    std::vector<std::string> routes;
    for (const auto& ship : Event::Instance()->FlyingRoamers()) {
      auto path = ship->transform()->parent()->GetComponentInParent<RoamingPath>();
      routes.push_back(path ? path->PoolKey() : std::string());
    }
    return routes;
  }

  Engine::Ref<Engine::SceneObject> route_;
  Engine::Ref<Engine::SceneObject> ship_;
  std::map<std::string, Engine::Ref<Engine::SceneObject>> assets_;
  std::shared_ptr<ZovTest::FakeHttpClient> http_;
};

TEST_F(RoamingTest, AShipFliesItsRouteOnTheClockAndIsTakenBackAtItsEnd) {
  Event::OnEnter();
  auto flying = Event::Instance()->FlyingRoamers();
  ASSERT_EQ(flying.size(), 1u) << "the one spawnable kind flies on entry";
  ASSERT_EQ(Event::Instance()->RoamerDatas().size(), 1u);
  auto ship = flying.front();
  auto path = ship->transform()->parent()->GetComponentInParent<RoamingPath>();
  ASSERT_TRUE(path);
  EXPECT_EQ(PathManager::Instance()->ActivatedCount(), 1u);
  struct Point {
    double at;
    Engine::Vector3 where;
  };
  // Two legs of equal share: 5 s each.
  const std::vector<Point> route = {{2.5, {5, 0, 0}}, {2.5, {10, 0, 0}}, {2.5, {10, 0, 10}}};
  for (const auto& point : route) {
    RunFor(point.at, 0.05);
    const auto at = ship->transform()->position();
    EXPECT_NEAR(at.x, point.where.x, 0.2);
    EXPECT_NEAR(at.z, point.where.z, 0.2);
  }
  RunFor(2.6, 0.05);
  EXPECT_TRUE(Event::Instance()->FlyingRoamers().empty()) << "the route's end takes the ship back";
  EXPECT_EQ(PathManager::Instance()->ActivatedCount(), 0u);
  EXPECT_FALSE(ship->sceneObject()->activeSelf());
  Event::OnLeave();
}

// Two flights on one route take two objects of its pool; a stopped path
// handed out again runs only its new flight's end handlers; switching the
// path manager off takes every flight still out back to its pool.
TEST_F(RoamingTest, PathsComeFromTheirRoutesPoolAndGoBackWhenStoppedEndedOrTheManagerIsSwitchedOff) {
  auto manager = PathManager::Instance();
  ASSERT_TRUE(manager->Initialize());
  auto a = manager->GetPath("route_a");
  auto b = manager->GetPath("route_a");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(manager->ActivatedCount(), 2u);
  EXPECT_FALSE(manager->GetPath("route_b")) << "no template of that name";

  std::vector<std::string> ended;
  a->OnPathEnd.push_back([&ended] { ended.push_back("first flight"); });
  a->Stop();
  EXPECT_TRUE(ended.empty()) << "a stop drops the end handlers uncalled";
  EXPECT_FALSE(a->sceneObject()->activeSelf());
  auto again = manager->GetPath("route_a");
  ASSERT_EQ(again, a) << "the stopped path is handed out again";
  again->OnPathEnd.push_back([&ended] { ended.push_back("second flight"); });
  again->OnEnd();
  EXPECT_EQ(ended, (std::vector<std::string>{"second flight"}));
  EXPECT_EQ(manager->ActivatedCount(), 1u);

  auto c = manager->GetPath("route_a");
  manager->sceneObject()->SetActive(false);
  EXPECT_EQ(manager->ActivatedCount(), 0u);
  EXPECT_FALSE(b->sceneObject()->activeSelf());
  EXPECT_FALSE(c->sceneObject()->activeSelf());
  manager->sceneObject()->SetActive(true);
}

// Each session loads the route templates anew: the idle path objects of the
// last session's pools go with their dead template, so the persistent path
// manager holds one set of paths, not one more every session.
TEST_F(RoamingTest, AReloginLeavesNoIdlePathsOfTheLastSessionUnderTheManager) {
  auto manager = PathManager::Instance();
  for (int session = 0; session < 3; ++session) {
    SCOPED_TRACE(session);
    if (session > 0) {
      // Re-login: the bundles are unloaded and the template loads again.
      auto fresh = Engine::Instantiate(route_, nullptr, false);
      fresh->name("route_a");
      Engine::Destroy(route_);
      StepFrame();
      route_ = fresh;
    }
    ASSERT_TRUE(manager->Initialize());
    auto a = manager->GetPath("route_a");
    auto b = manager->GetPath("route_a");
    ASSERT_TRUE(a && b);
    a->Stop();
    b->Stop();
    StepFrame();
    EXPECT_EQ(manager->transform()->childCount(), 2) << "this session's two idle paths only";
  }
}

TEST_F(RoamingTest, ATouchAsksForTheRewardOncePerKindAndStopsTheShipAMoment) {
  Event::OnEnter();
  auto ship = Event::Instance()->FlyingRoamers().front();
  auto path = ship->transform()->parent()->GetComponentInParent<RoamingPath>();
  RunFor(1.0, 0.05);
  ship->OnTouch();
  StepFrames(3);
  ASSERT_EQ(RewardCalls().size(), 1u);
  EXPECT_NE(RewardCalls().front().find(R"("roamer_key":"7")"), std::string::npos) << RewardCalls().front();
  EXPECT_TRUE(path->IsPaused()) << "no bubble to show: the ship only stops";
  const float stoppedAt = path->Elapsed();
  RunFor(2.9, 0.05);
  EXPECT_FLOAT_EQ(path->Elapsed(), stoppedAt);
  ship->OnTouch();
  RunFor(0.2, 0.05);
  EXPECT_FALSE(path->IsPaused()) << "flying again after the stop";
  // A second touch within the reward delay asks nothing.
  ship->OnTouch();
  StepFrames(3);
  EXPECT_EQ(RewardCalls().size(), 1u);
  RunFor(10.5, 0.05);
  ship->OnTouch();
  StepFrames(3);
  EXPECT_EQ(RewardCalls().size(), 2u) << "the kind is open again once the delay has passed";
  Event::OnLeave();
  EXPECT_TRUE(Event::Instance()->FlyingRoamers().empty());
}

TEST_F(RoamingTest, ANewDayStartsTheRewardedTouchesAgainOnlyWhileTheBaseIsShown) {
  using Store = Zov::Data::Manager;
  Store::Reset();
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(1'700'000'000));
  Zov::Data::StateSeamsOf().HeroGetGachaStatus = [] {};
  Zov::Data::Manager::Event::RoamerRewardCount(5);
  Event::OnEnter();
  Store::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::RefreshTime>(1'700'000'000)});
  EXPECT_EQ(Zov::Data::Manager::Event::RoamerRewardCount(), 0);
  Event::OnLeave();
  Zov::Data::Manager::Event::RoamerRewardCount(5);
  Store::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::RefreshTime>(1'700'000'000)});
  EXPECT_EQ(Zov::Data::Manager::Event::RoamerRewardCount(), 5) << "the base is not shown: nobody listens";
}

// The kind opens again after its reward delay whatever the HUD does in the
// meantime: the answer is the ships' business, not the mode page's, so a
// mode page that closes or opens again before it arrives changes nothing.
TEST_F(RoamingTest, TheRewardDelayReopensTheKindThoughTheModePageReopenedBeforeTheAnswer) {
  Vantel::Framework::UI::UiFramePool::Initialize(Vantel::Framework::UI::UiFrameTemplateList::FromTemplates({}));
  auto root = Engine::SceneObject::Create("UiRoot")->AddComponent<Zov::Scene::Ui::UiRoot>();
  auto modeObject = Engine::SceneObject::Create("UiLobby");
  auto mode = modeObject->AddComponent<Zov::Scene::Ui::UiModePage>();
  ASSERT_TRUE(root && mode);
  root->ModePage(mode);
  Vantel::Framework::UI::Opening::Begin(modeObject);

  Event::OnEnter();
  auto ship = Event::Instance()->FlyingRoamers().front();
  ship->OnTouch();
  // The mode page opens again (the way back to the HUD) before the answer.
  Vantel::Framework::UI::Opening::Begin(modeObject);
  StepFrames(3);
  ASSERT_EQ(RewardCalls().size(), 1u);
  RunFor(10.5, 0.05);
  ship->OnTouch();
  StepFrames(3);
  EXPECT_EQ(RewardCalls().size(), 2u) << "the kind stayed closed for the session";
  Event::OnLeave();
  Engine::Destroy(modeObject);
  Engine::Destroy(root->sceneObject());
  Vantel::Framework::UI::UiFramePool::ClearTemplateList();
}

// Five slots over four spawnable kinds: the first four take each kind once,
// the fifth repeats one; three start on entry, each kind on the path row
// that allows it, and a kind left out of the spawn never flies.
TEST_F(RoamingTest, TheSlotsTakeEveryKindOnceBeforeAnyRepeatsAndOnlyTheDefaultCountStarts) {
  namespace Table = Zov::Table;
  Table::Manager::roamer_list.dicData.Clear();
  Table::Manager::roamer_path.dicData.Clear();
  ASSERT_TRUE(Table::Manager::roamer_list.LoadTable(
      R"([{"KEY":1,"PREFAB_FILENAME":"s1","TOUCH_STRING_GROUP":0,"RANDOM_SPAWN":1},
          {"KEY":2,"PREFAB_FILENAME":"s2","TOUCH_STRING_GROUP":0,"RANDOM_SPAWN":1},
          {"KEY":3,"PREFAB_FILENAME":"s3","TOUCH_STRING_GROUP":0,"RANDOM_SPAWN":1},
          {"KEY":4,"PREFAB_FILENAME":"s4","TOUCH_STRING_GROUP":0,"RANDOM_SPAWN":1},
          {"KEY":5,"PREFAB_FILENAME":"s5","TOUCH_STRING_GROUP":0,"RANDOM_SPAWN":0}])",
      true));
  ASSERT_TRUE(Table::Manager::roamer_path.LoadTable(
      R"([{"KEY":1,"PATH_NAME":"r1","ROAMER_LIST":"s1"},{"KEY":2,"PATH_NAME":"r2","ROAMER_LIST":"s2"},
          {"KEY":3,"PATH_NAME":"r3","ROAMER_LIST":"s3"},{"KEY":4,"PATH_NAME":"r4","ROAMER_LIST":"s4"},
          {"KEY":5,"PATH_NAME":"r5","ROAMER_LIST":"s5"}])",
      true));
  for (const char* n : {"1", "2", "3", "4", "5"}) {
    AddShip(std::string("s") + n);
    AddRoute(std::string("r") + n);
  }
  Settings(3, 5, 0, 0, 100);
  Event::OnEnter();
  const auto kinds = Kinds();
  ASSERT_EQ(kinds.size(), 5u);
  EXPECT_EQ(std::set<std::string>(kinds.begin(), kinds.begin() + 4), (std::set<std::string>{"s1", "s2", "s3", "s4"}));
  EXPECT_NE(std::find(kinds.begin(), kinds.begin() + 4, kinds[4]), kinds.begin() + 4) << "the fifth repeats a kind";
  const auto routes = FlyingRoutes();
  ASSERT_EQ(routes.size(), 3u) << "the default count starts, the rest waits for the respawn check";
  for (size_t i = 0; i < routes.size(); ++i) EXPECT_EQ(routes[i], "r" + kinds[i].substr(1)) << "slot " << i;
  Event::OnLeave();
}

// Two rows allow the one kind: the first ships take one row each; a ship
// whose name stands inside a longer name in a row's list may fly it.
TEST_F(RoamingTest, TheFirstShipsOfOneKindTakeDifferentPathRows) {
  ASSERT_TRUE(Zov::Table::Manager::roamer_path.LoadTable(
      R"([{"KEY":1,"PATH_NAME":"route_a","ROAMER_LIST":"scout"},{"KEY":2,"PATH_NAME":"route_b","ROAMER_LIST":"big_scout_mk2"}])",
      true));
  AddRoute("route_b");
  Settings(2, 2, 0, 0, 100);
  Event::OnEnter();
  auto routes = FlyingRoutes();
  std::sort(routes.begin(), routes.end());
  EXPECT_EQ(routes, (std::vector<std::string>{"route_a", "route_b"}));
  Event::OnLeave();
}

// The reaction by the weights, drawn many times: a kind with nothing to say
// never gets a bubble, and with 50/30/20 explodes three times in five.
TEST_F(RoamingTest, TheReactionFollowsTheWeightsAndAKindWithNothingToSayNeverGetsABubble) {
  struct Case {
    float bubble, explosion, none;
    int32_t stringGroup;
    double bubbles, explosions;  // expected shares
  };
  const Case cases[] = {
      {50, 30, 20, 0, 0.0, 0.6},
      {50, 30, 20, 4, 0.5, 0.3},
      {0, 0, 100, 4, 0.0, 0.0},
      {0, 100, 0, 0, 0.0, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bubble) + "/" + std::to_string(c.explosion) + "/" + std::to_string(c.none) +
                 " group " + std::to_string(c.stringGroup));
    Settings(1, 1, c.bubble, c.explosion, c.none);
    Event::Instance()->Init();
    Event::RoamerRow row;
    row.TOUCH_STRING_GROUP = c.stringGroup;
    constexpr int kDraws = 4000;
    int bubbles = 0;
    int explosions = 0;
    for (int i = 0; i < kDraws; ++i) {
      const auto reaction = Event::Instance()->GetReactionType(row);
      bubbles += reaction == Event::TouchReactionType::SpeechBubble;
      explosions += reaction == Event::TouchReactionType::Explosion;
    }
    if (c.bubbles == 0.0) {
      EXPECT_EQ(bubbles, 0);
    }
    EXPECT_NEAR(bubbles / double(kDraws), c.bubbles, 0.04);
    EXPECT_NEAR(explosions / double(kDraws), c.explosions, 0.04);
  }
}

// An explosion takes the ship back at once, path and all, and the slot is
// touchable on its next flight; a touch on the gone ship does nothing.
TEST_F(RoamingTest, AnExplodedShipVanishesAtOnceAndItsPathGoesBack) {
  Settings(1, 1, 0, 100, 0);
  Event::OnEnter();
  auto ship = Event::Instance()->FlyingRoamers().front();
  ship->OnTouch();
  EXPECT_TRUE(Event::Instance()->FlyingRoamers().empty());
  EXPECT_EQ(PathManager::Instance()->ActivatedCount(), 0u);
  EXPECT_FALSE(ship->sceneObject()->activeSelf());
  ship->OnTouch();
  StepFrames(3);
  EXPECT_EQ(RewardCalls().size(), 1u) << "the touch that exploded it asked once";
  RunFor(10.5, 0.05);
  Event::Instance()->Respawn(1);
  ASSERT_EQ(Event::Instance()->FlyingRoamers().size(), 1u);
  Event::Instance()->FlyingRoamers().front()->OnTouch();
  StepFrames(3);
  EXPECT_EQ(RewardCalls().size(), 2u) << "touchable again on its next flight";
  Event::OnLeave();
}

// A touch once the day's rewarded touches are used up sends nothing and
// keeps the kind closed for good: a new day does not open it again.
TEST_F(RoamingTest, ATouchWithTheDaysRewardsUsedUpClosesTheKindUntilTheKindsGo) {
  Zov::Data::Manager::Event::RoamerRewardCount(5);
  Event::OnEnter();
  auto ship = Event::Instance()->FlyingRoamers().front();
  ship->OnTouch();
  StepFrames(3);
  EXPECT_TRUE(RewardCalls().empty());
  ASSERT_TRUE(Event::Instance()->RoamerDatas().front()->_isRewarded);
  Event::OnRefreshTime();
  ASSERT_EQ(Zov::Data::Manager::Event::RoamerRewardCount(), 0);
  RunFor(11.0, 0.05);
  ship->OnTouch();
  StepFrames(3);
  EXPECT_TRUE(RewardCalls().empty()) << "the kind stays marked";
  Event::OnLeave();
}

// A still home base sends its ships on new paths every few seconds: once the
// pools hold a ship and a path each, a flight's end and the next ship's start
// on a new path ask the heap for nothing.
TEST_F(RoamingTest, ANewFlightOnAPathOfThePoolAllocatesNothing) {
  if (!ZovTest::AllocationCount::Available()) GTEST_SKIP() << "no allocation hooks in this build";
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"ROAMER_DEFAULT_COUNT","VALUE":"1","TYPE":"int"},{"KEY":"ROAMER_MAX_COUNT","VALUE":"1","TYPE":"int"},
          {"KEY":"ROAMER_SPAWN_CHECK_DELAY","VALUE":"1","TYPE":"int"},
          {"KEY":"ROAMER_SPAWN_RATE","VALUE":"100","TYPE":"float"}])",
      true));
  Event::OnEnter();
  ASSERT_EQ(Event::Instance()->FlyingRoamers().size(), 1u);
  // The first flight ends at 10 s and the respawn check sends the ship on a
  // new path within a second: the pools and the lists have grown to it.
  RunFor(11.5, 0.05);
  ASSERT_EQ(Event::Instance()->FlyingRoamers().size(), 1u) << "the ship flies again";
  ASSERT_EQ(PathManager::Instance()->ActivatedCount(), 1u);
  uint64_t made = 0;
  for (int flight = 0; flight < 2; ++flight) {
    {
      ZovTest::AllocationCount count;
      RunFor(11.0, 0.05);
      made += count.Count();
    }
    ASSERT_EQ(Event::Instance()->FlyingRoamers().size(), 1u);
  }
  EXPECT_EQ(made, 0u);
  Event::OnLeave();
}

}  // namespace
