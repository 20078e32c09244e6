// A mine's collect badge: hidden below the threshold while it asks for the
// mine's fresh record once production passes it, the gauge above it,
// the full badge at capacity, and a tap that hides it and collects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/module_fix.h"
#include "lobby/module/module_mines.h"
#include "lobby/module/ui_lobby_module_state_icon.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/sprite.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommonWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace Module = Zov::Scene::Lobby::Module;
using Zov::Scene::Ui::Content::Lobby::UiLobbyModuleStateIconMine;

// Puts a mine record with a known production history in the data store, opens its collect badge
// over a hand-built module object, and reads back visibility, polling, gauge fill and the request
// paths sent. The amount produced follows from the record's start time, its rate and the synced
// clock, so tests move the badge by stepping the clock or replacing the record. Mine() has to run
// before Badge(), which fetches the record by its id. Every time is an offset from this constant,
// which keeps the amounts the same on each run.
constexpr int64_t kNow = 1'700'000'000;

class UiLobbyModuleStateIconMineTest : public CommonFixture {
 protected:
  void SetUp() override {
    Zov::Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
    CommonFixture::SetUp();
    Clock(kNow);
    Zov::Data::Manager::Reset();
    // Module lookups made through this seam are answered from the same store that Mine() fills.
    Zov::Data::StateSeamsOf().GetModule = [](const std::string& id) { return Zov::Data::Manager::Module::Get(id); };
    // 30 percent of the 1000 capacity below puts the line at 300 units, which is 300 seconds at
    // one unit a second.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"MINE_GET_RESOURCE_RATE","VALUE":"30"}])", false));
    ASSERT_TRUE(Zov::Table::Manager::module_mine_2.LoadTable(R"([{"KEY":"mine_2_01","MAX":1000}])", false));
    Open({"UiRoot3dContentsRoot", "UiLobbyModule", "UiLobbyModuleHud", "UiLobbyModuleStateIconMine"});
    // Module entry gets its scene objects here. Each one needs a state pivot at index 0, the slot
    // the badges open on. The lambda captures the fixture, so TearDown has to clear it.
    Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = [this](const std::string& assetName) {
      auto object = Engine::SceneObject::Create(assetName);
      auto module = object->AddComponent<Module::ModuleFix>();
      auto anchor = Engine::SceneObject::Create(assetName + "-pivot");
      anchor->transform()->SetParent(object->transform(), false);
      module->state_pivots.push_back(anchor->transform());
      objects.push_back(module);
      return object;
    };
  }
  // Modules are released first, while the seams and records they were built from still exist. The
  // store, seams and tables are global and would otherwise carry over into the next test.
  void TearDown() override {
    Module::Manager::Release_();
    Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = nullptr;
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = nullptr;
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::module_mine_2.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void Clock(int64_t seconds) { Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(seconds)); }
  // A metal mine of 1,000 that has produced one a second for `seconds`;
  // stopped, it produced them up to a second ago and nothing since, so the
  // amount does not grow while frames run.
  static void Mine(int64_t seconds, bool stopped = false) {
    auto record = std::make_shared<P::mine_module>();
    record->module_id = "mine-1";
    record->module_type = "mine";
    record->level = 1;
    record->resource_type = "metal";
    P::mine_module::Pps entry;
    // A running mine started 310 seconds ago holds 310 units at kNow. A stopped one of 300 starts
    // at kNow - 301 and ends at kNow - 1, which again makes exactly 300.
    entry.start_time = kNow - seconds - (stopped ? 1 : 0);
    entry.pps_base = 1.0;
    record->pps_time_line = {entry};
    if (stopped) {
      // The zero-rate entry closes the one before it: production counts at the old rate up to its
      // start time and adds nothing afterwards.
      P::mine_module::Pps idle;
      idle.start_time = kNow - 1;
      idle.pps_base = 0.0;
      record->pps_time_line.push_back(idle);
    }
    // The id is always the same, so a second call replaces the mine's record; an open badge then
    // picks up the new amount.
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  Ref<UiLobbyModuleStateIconMine> Badge() {
    Module::Manager::OnEnter();
    StepFrames(2);
    // The mine slot's object, as the scene's mine platform holds it.
    auto object = Engine::SceneObject::Create("mine-slot");
    auto module = object->AddComponent<Module::ModuleFix>();
    auto anchor = Engine::SceneObject::Create("mine-slot-pivot");
    anchor->transform()->SetParent(object->transform(), false);
    // The pivot has to be in the list before OpenMineStateIcon(0) asks for index 0.
    module->state_pivots.push_back(anchor->transform());
    module->SetModuleData(Zov::Data::Manager::Module::Get("mine-1"));
    objects.push_back(module);
    auto badge = module->OpenMineStateIcon(0);
    StepFrames(2);
    // Drops the requests sent while entering and opening, so a test sees just the ones it causes.
    TakeCalls();
    return badge;
  }

  std::vector<Ref<Module::ModuleFix>> objects;
};

TEST_F(UiLobbyModuleStateIconMineTest, HiddenBelowTheThresholdAndAskingForTheRecordOncePastIt) {
  // 295 of 1000 is 29.5 percent. One second later it is 296, still under 300.
  Mine(295);  // just under 30 %
  auto badge = Badge();
  ASSERT_TRUE(badge);
  EXPECT_FALSE(badge->IsShown());
  EXPECT_TRUE(badge->IsPolling());
  Clock(kNow + 1);
  StepFrame(1.0);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "still under the line";
  // The amount is 301 at kNow + 6, the first whole second above the line, and 307 when the loop
  // ends, which leaves several frames for the request to go out.
  for (int64_t t = kNow + 2; t <= kNow + 12; ++t) {
    Clock(t);
    StepFrame(1.0);
  }
  Settle();
  const auto calls = TakeCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "/api/user/account/get/module");
}

// The gauge shows only above the configured share: exactly at it the badge
// stays hidden and keeps looking.
TEST_F(UiLobbyModuleStateIconMineTest, ExactlyAtTheThresholdTheBadgeStaysHidden) {
  struct Case {
    int64_t produced;
    bool shown;
  };
  // 300 of 1000 is exactly 0.30 and 301 is 0.301, so the pair pins a strict comparison. Production
  // is stopped because a single extra second would carry the first case over the line.
  for (const Case c : {Case{300, false}, Case{301, true}}) {
    SCOPED_TRACE(c.produced);
    Mine(c.produced, true);
    auto badge = Badge();
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->IsShown(), c.shown);
    // Polling is the opposite of being shown: a hidden badge keeps looking, a shown one has
    // stopped.
    EXPECT_EQ(badge->IsPolling(), !c.shown);
    // Badge() enters again on the next round, so this round's modules have to leave first.
    Module::Manager::OnLeave();
    StepFrames(2);
  }
}

TEST_F(UiLobbyModuleStateIconMineTest, TheGaugeAboveTheThresholdTheFullBadgeAtCapacityAndATapCollects) {
  Mine(310);
  auto badge = Badge();
  ASSERT_TRUE(badge);
  ASSERT_TRUE(badge->IsShown());
  EXPECT_TRUE(badge->spriteGatheringRoot->sceneObject()->activeSelf());
  EXPECT_FALSE(badge->spriteFullRoot->sceneObject()->activeSelf());
  EXPECT_NEAR(badge->spriteGatheringGauge->fillAmount(), 0.31f, 1e-3);
  EXPECT_EQ(badge->spriteResourceIcon->spriteName, "icon_resource_metal");

  // 1000 seconds at one a second reaches MAX. The badge stays open and is not touched, so the
  // switch has to come from the record.
  Mine(1000);
  StepFrames(2);
  EXPECT_TRUE(badge->spriteFullRoot->sceneObject()->activeSelf()) << "the record's change refreshed it";
  EXPECT_TRUE(badge->widgetFrontEffectPivot->sceneObject()->activeSelf());

  // The badge lives in the 3D interface, so its world position goes through that camera to get the
  // screen point to touch. Press and release fall in separate frames.
  const Engine::Vector3 p = Zov::UI_::Root3d()->UiCamera->WorldToScreenPoint(badge->buttonTouch->transform()->position());
  Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
  StepFrame(0.05);
  Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
  StepFrame();
  // Checked ahead of Settle(), so the tap itself must hide the badge.
  EXPECT_FALSE(badge->IsShown()) << "hidden before the answer";
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/station/mine/gather"}));
}

// A tap on the mine itself while its collect badge takes taps is the badge's
// tap: it collects instead of opening the ring; without a shown badge the tap
// opens the ring.
TEST_F(UiLobbyModuleStateIconMineTest, ATapOnAMineWithItsCollectBadgeShownCollectsInsteadOfOpeningTheRing) {
  struct Case {
    const char* what;
    int64_t producedFor;
    bool collects;
  };
  // 1000 units is full and 100 is 10 percent, well to either side of the 30 percent line.
  for (const Case& c : {Case{"badge shown", 1000, true}, Case{"badge hidden below the threshold", 100, false}}) {
    SCOPED_TRACE(c.what);
    Mine(c.producedFor);
    Module::Manager::OnEnter();
    StepFrames(2);
    auto object = Engine::SceneObject::Create("mine-slot");
    // Touch handling is under test here, so the object carries a real mine slot instead of the
    // plain module Badge() uses. Its resource type matches the record's "metal".
    auto mine = object->AddComponent<Module::ModuleMineSlot>();
    mine->resourceType = Zov::Data::EResourceType::metal;
    auto anchor = Engine::SceneObject::Create("mine-slot-pivot");
    anchor->transform()->SetParent(object->transform(), false);
    mine->state_pivots.push_back(anchor->transform());
    mine->SetModuleData(Zov::Data::Manager::Module::Get("mine-1"));
    auto badge = mine->OpenMineStateIcon(0);
    ASSERT_TRUE(badge);
    StepFrames(2);
    TakeCalls();
    // Confirms the starting state; without it the tap result would not show which path was taken.
    ASSERT_EQ(badge->IsShown(), c.collects);
    const int32_t ringsBefore = mine->CommandOpenCount();
    mine->OnTouch();
    Settle();
    EXPECT_EQ(TakeCalls(), c.collects ? std::vector<std::string>{"/api/user/station/mine/gather"} : std::vector<std::string>{});
    // Compared with the count before the tap, so a collect must leave it unchanged and a ring must
    // add exactly one.
    EXPECT_EQ(mine->CommandOpenCount(), ringsBefore + (c.collects ? 0 : 1));
    Module::Manager::OnLeave();
    Engine::Destroy(object);
    StepFrames(2);
  }
}

}  // namespace
}  // namespace CommonWidgetsTest
