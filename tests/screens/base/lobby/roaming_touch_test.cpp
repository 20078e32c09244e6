// What a touched roaming ship does in the home base: by its reaction it
// speaks a line of its text group in a bubble that follows it for the length
// of its stop, explodes where it flies and vanishes at once, or only stops.
// A kind with nothing to say never speaks. Leaving the base closes an open
// bubble and takes every ship back.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "core/ui/ui_page.h"
#include "data/tables/battle_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "display/display_manager.h"
#include "display/display_seams.h"
#include "lobby/roaming/roaming_event.h"
#include "lobby/roaming/roaming_path.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"
#include "ui/widgets/world/ui_hud.h"

namespace CommonWidgetsTest {
namespace {

using Zov::Scene::Lobby::Roaming::Event;
using Zov::Scene::Lobby::Roaming::Roamer;
using Zov::Scene::Lobby::Roaming::RoamingPath;
using Zov::Scene::Ui::Content::UiSpeechBubble;
namespace Lobby = Zov::Scene::Ui::Content::Lobby;

// The two lines of text group 3 as SetUp loads it. Which one a touch speaks is drawn, so the
// bubble test accepts either.
constexpr int32_t kLineA = 100316;
constexpr int32_t kLineB = 102339;

// Settings must run before EnterAndTakeTheShip, because entering works from the tables it loads.
// The bundle loader and the effect seam outlive this fixture and capture it, so TearDown has to
// unhook them before the object dies.
class RoamingTouchTest : public CommonFixture {
 protected:
  void SetUp() override {
    Lobby::RegisterLobbyHudFrames();
    CommonFixture::SetUp();
    Open({"UiRoot3dContentsRoot", "UiLobbyModule", "UiLobbyRoamer", "UiSpeechBubble"});
    namespace Table = Zov::Table;
    ASSERT_TRUE(Table::Manager::roamer_path.LoadTable(R"([{"KEY":1,"PATH_NAME":"route_a","ROAMER_LIST":"scout"}])", true));
    // Group 3 holds the two accepted lines. Group 4 holds a line of a foreign group, so a bubble
    // that ignored the group could show 100001 and fail the test.
    ASSERT_TRUE(Table::Manager::roamer_string_group.LoadTable(
        R"([{"KEY":1,"STRING_GROUP":3,"_STRING":100316},{"KEY":2,"STRING_GROUP":3,"_STRING":102339},
            {"KEY":3,"STRING_GROUP":4,"_STRING":100001}])",
        true));
    route_ = Engine::SceneObject::Create("route_a");
    route_->SetActive(false);
    route_->AddComponent<Engine::Animator>();
    auto path = route_->AddComponent<RoamingPath>();
    auto pivot = Engine::SceneObject::Create("pivot");
    pivot->transform()->SetParent(route_->transform());
    path->TargetPivot = pivot->transform();
    for (const Engine::Vector3 at : {Engine::Vector3{0, 0, 0}, Engine::Vector3{100, 0, 0}}) {
      auto point = Engine::SceneObject::Create("point");
      point->transform()->SetParent(route_->transform());
      point->transform()->localPosition(at);
      path->waypoints.push_back(point->transform());
    }
    // After entering, the tests run the clock for about five seconds at most, well inside a
    // twenty-second route, so a ship is still under way when it is touched.
    path->routeSeconds = 20.0f;
    ship_ = Engine::SceneObject::Create("scout");
    ship_->SetActive(false);
    ship_->AddComponent<Roamer>();
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int, const std::string& name) {
      if (name == "route_a") return route_;
      if (name == "scout") return ship_;
      return Engine::Ref<Engine::SceneObject>();
    });
    // Replaces the effect lookup: notes the name asked for, makes a pool for that name on first
    // use and keeps the handle, so a test can check both what was played and the object itself.
    Zov::Scene::Display::DisplaySeamsOf().GetPooledEffect = [this](const std::string& name) {
      played_.push_back(name);
      auto& pool = effectPools_[name];
      if (!pool) {
        auto prototype = Engine::SceneObject::Create(name);
        prototype->SetActive(false);
        pool = std::make_shared<Vantel::Framework::ObjectPool<Engine::SceneObject>>(prototype, 4);
      }
      auto pooled = pool->GetPooledObject(nullptr, nullptr, nullptr);
      effects_.push_back(pooled);
      return pooled;
    };
    Zov::Scene::Display::DisplayManager::RegisterBuiltInTemplate();
    Engine::Instantiate(Engine::TemplateResources::Load(Zov::Scene::Display::DisplayManager::kResourcePath));
  }
  void TearDown() override {
    // Leaving comes first, while the loader, the effect seam and the tables are still in place for
    // the ships being taken back.
    Event::OnLeave();
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Zov::Scene::Display::DisplaySeamsOf().GetPooledEffect = nullptr;
    // The handles go before the pools that issued them.
    effects_.clear();
    effectPools_.clear();
    Zov::Table::Manager::roamer_list.dicData.Clear();
    Zov::Table::Manager::roamer_path.dicData.Clear();
    Zov::Table::Manager::roamer_string_group.dicData.Clear();
    CommonFixture::TearDown();
  }
  // One kind, "scout", with that text group, and the three reaction weights.
  void Settings(int32_t stringGroup, int speech, int explosion, int none, int ships = 1) {
    // Closes one weight and opens the next key, whose index is still to be added. Settings(3, 100,
    // 0, 0) thus gives 100 to RATE[1] (speech), 0 to RATE[2] (explosion) and 0 to RATE[3] (no
    // reaction).
    const std::string w = R"(","TYPE":"float"},{"KEY":"ROAMER_BASIC_TOUCH_REACTION_RATE[)";
    // A stringGroup of 0 has no row in the string table, which is how a case describes a kind with
    // nothing to say.
    ASSERT_TRUE(Zov::Table::Manager::roamer_list.LoadTable(
        R"([{"KEY":7,"PREFAB_FILENAME":"scout","TOUCH_REWARD_GROUP":1,"TOUCH_STRING_GROUP":)" +
            std::to_string(stringGroup) + R"(,"RANDOM_SPAWN":1}])",
        true));
    // The default count stays 1, so entering brings one ship even when the maximum is raised to 2.
    // The display time of 3 s is also the length of the stop that the later tests wait out.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"ROAMER_DEFAULT_COUNT","VALUE":"1","TYPE":"int"},{"KEY":"ROAMER_MAX_COUNT","VALUE":")" +
            std::to_string(ships) + R"(","TYPE":"int"},
            {"KEY":"ROAMER_SPAWN_CHECK_DELAY","VALUE":"0","TYPE":"int"},
            {"KEY":"ROAMER_BASIC_TOUCH_SPEECH_BUBBLE_DISPLAY_TIME","VALUE":"3","TYPE":"int"},
            {"KEY":"ROAMER_BASIC_TOUCH_REWARD_MAX_COUNT","VALUE":"5","TYPE":"int"},
            {"KEY":"ROAMER_BASIC_TOUCH_REWARD_DELAY","VALUE":"10","TYPE":"int"},
            {"KEY":"ROAMER_BASIC_TOUCH_REACTION_RATE[1]","VALUE":")" +
            std::to_string(speech) + w + "2]\",\"VALUE\":\"" + std::to_string(explosion) + w + "3]\",\"VALUE\":\"" +
            std::to_string(none) + R"(","TYPE":"float"}])",
        true));
    // The kinds are chosen when the scene's component is made: a new one for these settings.
    if (Event::IsValid()) Engine::DestroyImmediate(Event::Instance()->sceneObject());
  }
  // Expects exactly one ship after entering; with none or several it returns an empty reference,
  // which the caller's ASSERT_TRUE turns into a failure. The ship then flies for a second, in
  // steps of 0.05 s, before it is handed over for a touch.
  Engine::Ref<Roamer> EnterAndTakeTheShip() {
    Event::OnEnter();
    auto flying = Event::Instance()->FlyingRoamers();
    if (flying.size() != 1) return {};
    RunFor(1.0, 0.05);
    return flying.front();
  }
  // An empty list can also mean that the contents root did not open. Null frames and frames no
  // longer open are dropped, so the size counts bubbles that are really open.
  static std::vector<Engine::Ref<UiSpeechBubble>> OpenBubbles() {
    auto contents = Zov::UI_::OpenRoot3dContentRoot();
    if (!contents) return {};
    std::vector<Engine::Ref<UiSpeechBubble>> open;
    for (const auto& bubble : contents->GetOpenedAll<UiSpeechBubble>()) {
      if (bubble && bubble->IsOpened()) open.push_back(bubble);
    }
    return open;
  }
  // Starts the search at the ship's parent, which is used without a check. Call it while the ship
  // still hangs under its route, so before a touch that may make it explode.
  static Engine::Ref<RoamingPath> PathOf(const Engine::Ref<Roamer>& ship) {
    return ship->transform()->parent()->GetComponentInParent<RoamingPath>();
  }

  Engine::Ref<Engine::SceneObject> route_;
  Engine::Ref<Engine::SceneObject> ship_;
  std::vector<std::string> played_;
  std::vector<Zov::Scene::Display::DisplayManager::PooledPtr> effects_;
  std::map<std::string, std::shared_ptr<Vantel::Framework::ObjectPool<Engine::SceneObject>>> effectPools_;
};

TEST_F(RoamingTouchTest, ATouchedShipSpeaksExplodesOrOnlyStopsByItsReaction) {
  struct Case {
    const char* what;
    int32_t stringGroup;
    int speech, explosion, none;
    bool speaks, explodes;
  };
  // Each row leaves a single possible outcome, so the random draw cannot change the result. In the
  // fourth, weights 50/50/0 lose the speech part because group 0 has no lines, and explosion is
  // left with 50 of 50. In the second, 100/0/0 loses its whole weight and the ship just stops.
  const Case cases[] = {
      {"a kind with lines and only the speech weight speaks", 3, 100, 0, 0, true, false},
      {"a kind with nothing to say never speaks, whatever its weight", 0, 100, 0, 0, false, false},
      {"only the explosion weight explodes", 3, 0, 100, 0, false, true},
      {"with nothing to say the speech weight is left out of the draw", 0, 50, 50, 0, false, true},
      {"only the weight of no reaction stops the ship", 3, 0, 0, 100, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Settings(c.stringGroup, c.speech, c.explosion, c.none);
    auto ship = EnterAndTakeTheShip();
    ASSERT_TRUE(ship);
    auto path = PathOf(ship);
    ASSERT_TRUE(path);
    // Taken before the touch, since an exploding ship has been taken back by the time the effect's
    // place is compared.
    const Engine::Vector3 where = ship->transform()->position();
    played_.clear();
    ship->OnTouch();
    StepFrames(2);
    EXPECT_EQ(OpenBubbles().size(), c.speaks ? 1u : 0u);
    if (c.explodes) {
      ASSERT_EQ(played_, std::vector<std::string>{Event::kExplosionEffect});
      auto effect = effects_.back()->Target();
      ASSERT_TRUE(effect);
      EXPECT_TRUE(effect->activeSelf());
      EXPECT_FALSE(effect->transform()->parent()) << "placed in the world, not on the ship";
      EXPECT_NEAR(effect->transform()->position().x, where.x, 0.01);
      EXPECT_TRUE(Event::Instance()->FlyingRoamers().empty()) << "the ship vanishes at once";
      EXPECT_FALSE(ship->sceneObject()->activeSelf());
    } else {
      EXPECT_TRUE(played_.empty());
      EXPECT_TRUE(path->IsPaused()) << "the ship stops for its moment";
      EXPECT_EQ(Event::Instance()->FlyingRoamers().size(), 1u);
    }
    // No frame runs between leaving and the check, so the bubble has to close inside OnLeave
    // itself.
    Event::OnLeave();
    EXPECT_TRUE(OpenBubbles().empty());
  }
}

TEST_F(RoamingTouchTest, TheBubbleShowsALineOfTheKindsGroupOverTheShipAndClosesWithItsStop) {
  Settings(3, 100, 0, 0);
  auto ship = EnterAndTakeTheShip();
  ASSERT_TRUE(ship);
  auto path = PathOf(ship);
  ship->OnTouch();
  StepFrames(2);
  auto bubbles = OpenBubbles();
  ASSERT_EQ(bubbles.size(), 1u);
  auto bubble = bubbles.front();
  // It opens on the roamer page inside the home base's HUD page.
  auto roamerPage = bubble->ParentPage();
  ASSERT_TRUE(roamerPage.As<Lobby::UiLobbyRoamer>());
  EXPECT_TRUE(roamerPage->ParentPage().As<Lobby::UiLobbyModule>());
  const std::string line = bubble->labelSpeech->text();
  EXPECT_TRUE(line == Zov::Extension::ToLocalize(kLineA) || line == Zov::Extension::ToLocalize(kLineB)) << line;
  // Were both texts localized to empty strings, the comparison above would pass on an empty label;
  // this check rules that out.
  EXPECT_FALSE(line.empty());
  ASSERT_TRUE(bubble->FollowTargetInGame);
  EXPECT_EQ(bubble->FollowTargetInGame->FollowTarget(), ship->transform());
  // A touch during the stop does nothing: no second bubble.
  ship->OnTouch();
  StepFrames(2);
  EXPECT_EQ(OpenBubbles().size(), 1u);
  // Just over the 3 s display time from Settings, so the stop begun by the first touch has run
  // out.
  RunFor(3.1, 0.05);
  EXPECT_TRUE(OpenBubbles().empty()) << "the bubble lasts as long as the stop";
  EXPECT_FALSE(path->IsPaused());
  // Touched again, it speaks again; leaving the base then closes the bubble
  // and takes the ship back.
  ship->OnTouch();
  StepFrames(2);
  ASSERT_EQ(OpenBubbles().size(), 1u);
  Event::OnLeave();
  StepFrames(2);
  EXPECT_TRUE(OpenBubbles().empty());
  EXPECT_FALSE(ship->sceneObject()->activeSelf());
  EXPECT_TRUE(Event::Instance()->FlyingRoamers().empty());
}

// A bubble closed by something else than its ship's stop (its page went)
// goes back to the frame pool while its ship still stands; the next ship's
// bubble may be that very frame, and the first ship's stop ending must leave
// it open.
TEST_F(RoamingTouchTest, AStopThatEndsLeavesTheNextShipsBubbleAloneThoughItIsTheSameFrame) {
  Settings(3, 100, 0, 0, 2);
  auto first = EnterAndTakeTheShip();
  ASSERT_TRUE(first);
  Event::Instance()->Respawn(1);
  const auto flying = Event::Instance()->FlyingRoamers();
  ASSERT_EQ(flying.size(), 2u);
  auto second = flying.back();
  first->OnTouch();
  StepFrames(2);
  ASSERT_EQ(OpenBubbles().size(), 1u);
  auto firstBubble = OpenBubbles().front();
  // Something else closes it (its page goes), and the frame is free again.
  firstBubble->Close();
  StepFrames(2);
  ASSERT_TRUE(OpenBubbles().empty());
  // Staggers the stops: the first runs from 0 to 3 s, the second from about 1 to 4 s. The 2 s
  // below lead just past 3 s, where one ship flies again and the other still stands; the last
  // second passes 4 s and ends the second stop too.
  RunFor(1.0, 0.05);
  second->OnTouch();
  StepFrames(2);
  ASSERT_EQ(OpenBubbles().size(), 1u);
  auto secondBubble = OpenBubbles().front();
  RunFor(2.0, 0.05);
  ASSERT_FALSE(PathOf(first)->IsPaused()) << "the first ship's stop is over";
  // Whether the pool handed out the same frame again is noted in the message and not asserted,
  // since the bubble must stay in both cases.
  EXPECT_EQ(OpenBubbles().size(), 1u) << "the second ship still stands: its bubble stays"
                                      << (secondBubble == firstBubble ? " (the same frame)" : "");
  RunFor(1.0, 0.05);
  EXPECT_TRUE(OpenBubbles().empty()) << "and closes with its own stop";
}

}  // namespace
}  // namespace CommonWidgetsTest
