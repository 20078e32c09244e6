// A guild's building on the map: its name card by relation, kind and state,
// the durability or stock it moves during its conquer term on the game clock,
// the looping state effects and the completion show, the mine's recall
// button, and the explosion it leaves with.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/object_pool.h"
#include "core/time/timer.h"
#include "core/x/x_date_time.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_war_records.h"
#include "data/records/term.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "display/display_manager.h"
#include "display/display_seams.h"
#include "field/structures/structures.h"
#include "platform/engine/template.h"
#include "structures_fixture.h"

namespace GuildBuildingTest {
namespace {

using namespace StructuresTest;
using Object::GuildBuilding;
using Zov::Extension::ToLocalize;
using State = GuildBuilding::State;

int64_t NowEpoch() { return ::XDateTime::DateTimeToEpoch(Vantel::Utility::Timer::Now()); }

class GuildBuildingTest : public StructuresFixture {
 protected:
  void SetUp() override {
    StructuresFixture::SetUp();
    Vantel::Utility::Timer::Init();  // the term runs on the game clock
    Me("me", 1, 7, 5);
    ASSERT_TRUE(Zov::Table::Manager::guild_building.LoadTable(
        R"([{"KEY":1001,"KIND":1,"HP":100,"_NAME":101661},{"KEY":2001,"KIND":2,"HP":100,"_NAME":101662},
            {"KEY":3001,"KIND":3,"HP":100,"_NAME":101654},{"KEY":4001,"KIND":4,"HP":100,"_NAME":101854}])",
        false));
    auto& display = Zov::Scene::Display::DisplaySeamsOf();
    savedEffect_ = display.GetPooledEffect;
    display.GetPooledEffect = [this](const std::string& name) {
      played.push_back(name);
      auto& pool = pools_[name];
      if (!pool) {
        auto prototype = Engine::SceneObject::Create(name);
        prototype->SetActive(false);
        pool = std::make_shared<Vantel::Framework::ObjectPool<Engine::SceneObject>>(prototype, 4);
      }
      return pool->GetPooledObject(nullptr, nullptr, nullptr);
    };
    display.LoadText = [](int, const std::string&) -> std::optional<std::string> { return std::nullopt; };
    Zov::Scene::Display::DisplayManager::RegisterBuiltInTemplate();
    Engine::Instantiate(Engine::TemplateResources::Load(Zov::Scene::Display::DisplayManager::kResourcePath));
  }
  void TearDown() override {
    Zov::Scene::Display::DisplaySeamsOf().GetPooledEffect = savedEffect_;
    Zov::Table::Manager::guild_building.dicData.Clear();
    pools_.clear();
    StructuresFixture::TearDown();
  }
  static std::shared_ptr<P::guild_building_MapEntity> Building(const std::string& id, int32_t key, int32_t ownerGuild,
                                                               State state, bool empty = false) {
    auto e = Entity<P::guild_building_MapEntity>("guild_building", id, 1, 40, 40);
    e->owner = Person("o", "O", ownerGuild, "TAG");
    e->flags = static_cast<int32_t>(state);
    e->complete_construct = true;
    e->guild_building_info = std::make_shared<P::GuildBuildingEntityInfo>();
    e->guild_building_info->guild_building_key = std::to_string(key);
    e->guild_building_info->bare_info = empty;
    e->guild_building_info->kind = key / 1000;
    return e;
  }
  static void Term(P::guild_building_MapEntity& e, int64_t start, int64_t end) {
    e.conquer_term = std::make_shared<P::Term>();
    e.conquer_term->start_time = start;
    e.conquer_term->end_time = end;
  }
  std::vector<std::string> played;

 private:
  decltype(Zov::Scene::Display::DisplaySeams::GetPooledEffect) savedEffect_;
  std::map<std::string, std::shared_ptr<Vantel::Framework::ObjectPool<Engine::SceneObject>>> pools_;
};

TEST_F(GuildBuildingTest, TheNameCardTellsTheGuildsStateOfEachKind) {
  const auto plain = [](int32_t id) { return " [" + ToLocalize(id) + "]"; };
  const auto alarm = [](int32_t id) { return " [-][FE6161][" + ToLocalize(id) + "][-]"; };
  struct Case {
    const char* name;
    int32_t key;
    int32_t ownerGuild;
    State state;
    bool empty;
    std::string suffix;
  };
  const std::vector<Case> cases{
      {"own storage being built", 2001, 7, State::CONSTRUCT, false, plain(102252)},
      {"own storage", 2001, 7, State::NORMAL, false, plain(102949)},
      {"own storage, attacked", 2001, 7, State::ATTACKED, false, plain(102949)},
      {"own empty fortress to repair", 1001, 7, State::NEED_REPAIR, true, alarm(101993)},
      {"own empty fortress", 1001, 7, State::NORMAL, true, plain(102920)},
      {"own fortress taken", 1001, 7, State::ATTACKED, false, alarm(102262)},
      {"own fortress repairing", 1001, 7, State::REPAIRING, false, plain(100494)},
      {"own fortress", 1001, 7, State::NORMAL, false, plain(102921)},
      {"own fortress, no state", 1001, 7, State::NONE, false, ""},
      {"own empty dock", 3001, 7, State::NORMAL, true, plain(102920)},
      {"own dock", 3001, 7, State::NORMAL, false, plain(100661)},
      {"own empty mine", 4001, 7, State::NORMAL, true, plain(102080)},
      {"own mine", 4001, 7, State::NORMAL, false, plain(102975)},
      {"another guild's fortress", 1001, 9, State::ATTACKED, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto building = Show<GuildBuilding>(Building(std::string("gb-") + c.name, c.key, c.ownerGuild, c.state, c.empty));
    const std::string color = c.ownerGuild == 7 ? "[89D8FF]" : "[FFFFFF]";
    const auto* row = Zov::Table::Manager::guild_building.GetItem(c.key);
    EXPECT_EQ(building->NameCard(), color + "[[]TAG] " + ToLocalize(row->NAME_) + c.suffix);
  }
  // The player's guild holds another guild's fortress: the alarm shows to it.
  auto e = Building("gb-held", 1001, 9, State::ATTACKED);
  e->occupant = Person("me", "Me", 7, "OURS");
  EXPECT_EQ(Show<GuildBuilding>(e)->NameCard(), "[FFFFFF][[]TAG] " + ToLocalize(101661) + alarm(102262));
  // A guild tag that reads as a colour stays text.
  auto marked = Building("gb-marked", 2001, 9, State::NORMAL);
  marked->owner->guild_short_name = "FF0000";
  EXPECT_EQ(Show<GuildBuilding>(marked)->NameCard().find("[FF0000]"), std::string::npos);
}

TEST_F(GuildBuildingTest, DurabilityAndStockMoveOverTheConquerTerm) {
  const int64_t now = NowEpoch();
  // A taken fortress drains from its durability to 0 at the term's end.
  auto taken = Building("gb-taken", 1001, 7, State::ATTACKED);
  taken->guild_building_info->current_hp = 80;
  Term(*taken, now - 10, now + 10);
  auto fortress = Show<GuildBuilding>(taken);
  EXPECT_EQ(fortress->HP(), 80) << "the record's value until the timer updates";
  ASSERT_TRUE(fortress->RemainTimer());
  StepFrames(2);  // a timer's first step begins it, the next updates
  EXPECT_NEAR(fortress->HP(), 40, 2);
  StepFrame(11.0);
  StepFrames(2);
  EXPECT_EQ(fortress->HP(), 0);

  // A repairing one rises from its durability to the row's maximum.
  auto repairing = Building("gb-repair", 1001, 7, State::REPAIRING);
  repairing->guild_building_info->current_hp = 40;
  Term(*repairing, NowEpoch() - 10, NowEpoch() + 10);
  auto repaired = Show<GuildBuilding>(repairing);
  StepFrames(2);
  EXPECT_NEAR(repaired->HP(), 70, 2);
  StepFrame(11.0);
  StepFrames(2);
  EXPECT_EQ(repaired->HP(), 100);

  // A mine's stock runs down by its rate and never below 0.
  auto mining = Building("gb-mine", 4001, 7, State::NORMAL);
  mining->guild_building_info->amount = 100;
  mining->guild_building_info->dps = 10.0f;
  Term(*mining, NowEpoch() - 5, NowEpoch() + 60);
  auto mine = Show<GuildBuilding>(mining);
  EXPECT_EQ(mine->ResourceTypeString(), "mineral");
  StepFrames(2);
  EXPECT_NEAR(static_cast<double>(mine->RemainResourceAmount()), 50.0, 10.0) << "epoch seconds are whole";
  StepFrame(20.0);
  StepFrames(2);
  EXPECT_EQ(mine->RemainResourceAmount(), 0);

  // A term already over starts no timer: the record's values stand.
  auto over = Building("gb-over", 1001, 7, State::ATTACKED);
  over->guild_building_info->current_hp = 55;
  Term(*over, NowEpoch() - 20, NowEpoch() - 1);
  auto still = Show<GuildBuilding>(over);
  StepFrames(3);
  EXPECT_FALSE(still->RemainTimer());
  EXPECT_EQ(still->HP(), 55);
}

TEST_F(GuildBuildingTest, StateEffectsLoopOnceAndTheCompletionShowHidesTheModelForItsLifeTime) {
  auto burning = Building("gb-fx", 1001, 7, State::ATTACKED);
  auto building = Show<GuildBuilding>(burning);
  EXPECT_EQ(building->EffectName(), GuildBuilding::kEffectFire);
  building->SetEntity(Building("gb-fx", 1001, 7, State::ATTACKED), true);
  EXPECT_EQ(played, std::vector<std::string>{GuildBuilding::kEffectFire}) << "the same state keeps its effect playing";
  building->SetEntity(Building("gb-fx", 1001, 7, State::REPAIRING), true);
  EXPECT_EQ(building->EffectName(), GuildBuilding::kEffectRepair);
  played.clear();

  // Completed a moment ago: hidden while the completion plays, shown after.
  auto fresh = Building("gb-new", 2001, 7, State::NORMAL);
  fresh->complete_time = NowEpoch();
  auto done = Show<GuildBuilding>(fresh);
  EXPECT_EQ(done->EffectName(), "");
  EXPECT_EQ(played, std::vector<std::string>{GuildBuilding::kEffectComplete});
  EXPECT_FALSE(done->IsRenderingObjectShown());
  StepFrame(2.5);
  StepFrames(2);
  EXPECT_TRUE(done->IsRenderingObjectShown());
  // Completed long ago: no show.
  played.clear();
  auto old = Building("gb-old", 2001, 7, State::NORMAL);
  old->complete_time = NowEpoch() - 60;
  EXPECT_TRUE(Show<GuildBuilding>(old)->IsRenderingObjectShown());
  EXPECT_TRUE(played.empty());

  // Leaving the map explodes where the model stood.
  building->Destroy(building->EntityData());
  EXPECT_EQ(played, std::vector<std::string>{"fx_field_battle_explosion_e01"});
}

TEST_F(GuildBuildingTest, AMineWithTheOwnHarvestingFleetOffersTheRecallInPlaceOfMining) {
  P::FleetInfo fleet;
  fleet.fleet_id = "f-1";
  fleet.entity_id = "e-f-1";
  fleet.event_command = static_cast<int32_t>(P::FleetCarrierEntityCommand::RESOURCE_PLANET_HARVEST_EVENT);
  fleet.target_info = std::make_shared<P::FleetInfo::TargetInfo>();
  fleet.target_info->object_id = "gb-mine";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{fleet})});
  auto mine = Show<GuildBuilding>(Building("gb-mine", 4001, 7, State::NORMAL));
  mine->Selected(true);
  StepFrames(2);
  EXPECT_EQ(Ring(), (std::vector<Kind>{Kind::view, Kind::status, Kind::back}));
  TapButton(Kind::back);
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().title, ToLocalize(101671));
  EXPECT_EQ(ui->boxes.back().message, ToLocalize(102191));
  ui->CloseLast(Zov::Scene::Ui::Result::Ok);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/harvest_fleet_return"});
  EXPECT_NE(LastBody().find(R"("target_entity_id":"gb-mine")"), std::string::npos) << LastBody();
}

}  // namespace
}  // namespace GuildBuildingTest

namespace GuildBuildingTest {
namespace {

// One tap per command of the player's guild's buildings: the call it sends
// (with its fields) or the page it opens.
TEST_F(GuildBuildingTest, EachCommandReachesItsCallOrItsDispatch) {
  struct Case {
    const char* name;
    int32_t key;
    State state;
    bool empty;
    Kind button;
    std::string call;  // the path, or empty for none
    std::string field;  // a fragment of the request body
    std::string page;   // what the seams opened, or empty
  };
  const std::vector<Case> cases{
      {"status of a storage", 2001, State::NORMAL, false, Kind::status, "/api/guild/building/guild_storage_status",
       R"("target_entity_id":"gb-1")", ""},
      {"status of a dock", 3001, State::NORMAL, false, Kind::status, "/api/guild/building/guild_maintenance_status",
       R"("target_entity_id":"gb-1")", ""},
      {"status of a fortress", 1001, State::NORMAL, false, Kind::status,
       "/api/user/account/battle/get_guild_building_fleets", R"("target_entity_id":"gb-1")", ""},
      {"status of a mine being built", 4001, State::CONSTRUCT, false, Kind::status,
       "/api/user/account/battle/get_guild_building_fleets", R"("target_entity_id":"gb-1")", ""},
      {"storing", 2001, State::NORMAL, false, Kind::resorce_save, "/api/guild/building/guild_storage_personal_status",
       R"("is_save":true)", ""},
      {"carrying out", 2001, State::NORMAL, false, Kind::resorce_return,
       "/api/guild/building/guild_storage_personal_status", R"("is_save":false)", ""},
      {"the dock's repairs", 3001, State::NORMAL, false, Kind::repair_ship,
       "/api/guild/building/guild_maintenance_personal_status", R"("target_entity_id":"gb-1")", ""},
      {"building an empty fortress", 1001, State::CONSTRUCT, true, Kind::build, "", "", "depart 100102 gb-1"},
      {"building an empty storage", 2001, State::CONSTRUCT, true, Kind::build, "", "",
       "depart 100102 gb-1 action 9 limit 0"},
      {"building with fleets there", 2001, State::CONSTRUCT, false, Kind::build,
       "/api/user/account/battle/get_guild_building_fleets", R"("target_entity_id":"gb-1")", ""},
      {"defending an empty fortress", 1001, State::NORMAL, true, Kind::defense_support, "", "", "depart 102921 gb-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    auto building = Show<GuildBuilding>(Building("gb-1", c.key, 7, c.state, c.empty));
    building->Selected(true);
    StepFrames(2);
    Settle();
    TakeCalls();
    TapButton(c.button);
    Settle();
    const auto sent = TakeCalls();
    if (c.call.empty()) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent, std::vector<std::string>{c.call});
      EXPECT_NE(LastBody().find(c.field), std::string::npos) << LastBody();
    }
    EXPECT_EQ(opened, c.page.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.page});
    building->Deactivate();
  }
}

TEST_F(GuildBuildingTest, CarryingOutAnEmptyStockOnlyTellsSo) {
  answers["/api/guild/building/guild_storage_personal_status"] =
      R"({"status":0,"guild_storage_personal":{"stock_data":{"mineral":0,"gas":0}}})";
  auto storage = Show<GuildBuilding>(Building("gb-s", 2001, 7, State::NORMAL));
  storage->Selected(true);
  StepFrames(2);
  TapButton(Kind::resorce_return);
  Settle();
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(102947));
}

}  // namespace
}  // namespace GuildBuildingTest
