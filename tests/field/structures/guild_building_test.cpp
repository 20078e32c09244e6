// A guild's building on the map: its name card by relation, kind and state,
// the durability or stock it moves during its conquer term on the game clock,
// the looping state effects and the completion show, the mine's recall
// button, and the explosion it leaves with.
#include <gtest/gtest.h>

#include <limits>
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
#include "field/objects/field_object_manager.h"
#include "field/structures/structures.h"
#include "platform/engine/template.h"
#include "core/util/text/string_format.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "structures_fixture.h"
#include "ui/content/guild/guild_building/ui_guild_building_fleet_info.h"
#include "ui/content/guild/guild_building/ui_guild_building_info.h"
#include "ui/content/guild/guild_building/ui_guild_building_maintenance.h"
#include "data/tables/skill_tables.h"
#include "ui/content/guild/guild_building/ui_guild_building_storage.h"
#include "ui/content/guild/guild_building/ui_popup_guild_building_status.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_table_view.h"
#include "ui/kit/x/xui_toggle_button.h"

namespace GuildBuildingTest {
namespace {

using namespace StructuresTest;
using Object::GuildBuilding;
using Zov::Extension::ToLocalize;
using State = GuildBuilding::State;

// 2026-01-01 00:00:00 UTC.
constexpr int64_t kGuildBuildingTestNow = 1'767'225'600;

int64_t NowEpoch() { return ::XDateTime::DateTimeToEpoch(Vantel::Utility::Timer::Now()); }

class GuildBuildingTest : public StructuresFixture {
 protected:
  std::vector<std::string> ExtraFrames() const override {
    return {"UiPopupGuildBuildingStatus", "UiGuildBuildingStorage", "UiGuildBuildingMaintenance", "UiPopupGuildMaintenance",
            "UiGuildBuildingInfo"};
  }
  void SetUp() override {
    StructuresFixture::SetUp();
    // The term runs on the game clock, set to a whole second. Terms are whole
    // epoch seconds taken from the clock rounded to the nearest second; a
    // clock read from the device sits anywhere in its second, and at just
    // under half past it every value the term gives is off by half a second.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kGuildBuildingTestNow));
    Me("me", 1, 7, 5);
    ASSERT_TRUE(Zov::Table::Manager::guild_building.LoadTable(
        R"([{"KEY":1001,"KIND":1,"HP":100,"_NAME":101661},{"KEY":2001,"KIND":2,"HP":100,"_NAME":101662},
            {"KEY":3001,"KIND":3,"HP":100,"_NAME":101654},{"KEY":4001,"KIND":4,"HP":100,"_NAME":101854}])",
        false));
    RecordPlayedEffects();
  }
  void TearDown() override {
    Zov::Table::Manager::guild_building.dicData.Clear();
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

// Durability and stock come from the server: values at the ends of their
// ranges, or a mining rate no mine has, move within the fields' ranges and
// never wrap to the other end.
TEST_F(GuildBuildingTest, ExtremeServerValuesStayWithinTheirRangesOverTheTerm) {
  const int64_t now = NowEpoch();
  // A term that has not begun holds the whole durability.
  auto taken = Building("gb-full", 1001, 7, State::ATTACKED);
  taken->guild_building_info->current_hp = std::numeric_limits<int32_t>::max();
  Term(*taken, now + 10, now + 20);
  auto fortress = Show<GuildBuilding>(taken);
  StepFrames(2);
  EXPECT_EQ(fortress->HP(), std::numeric_limits<int32_t>::max());

  // A durability below any the row allows rises toward the row's maximum.
  auto repairing = Building("gb-low", 1001, 7, State::REPAIRING);
  repairing->guild_building_info->current_hp = std::numeric_limits<int32_t>::min() + 1;
  Term(*repairing, now - 10, now + 10);
  auto repaired = Show<GuildBuilding>(repairing);
  StepFrames(2);
  EXPECT_LE(repaired->HP(), 100);
  StepFrame(11.0);
  StepFrames(2);
  EXPECT_EQ(repaired->HP(), 100);

  // A rate past any stock empties the mine at once; it never wraps to a full one.
  auto mining = Building("gb-rate", 4001, 7, State::NORMAL);
  mining->guild_building_info->amount = 100;
  mining->guild_building_info->dps = std::numeric_limits<float>::max();
  Term(*mining, now - 5, now + 60);
  auto mine = Show<GuildBuilding>(mining);
  StepFrames(2);
  EXPECT_EQ(mine->RemainResourceAmount(), 0);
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

// A model's own completion life time is kept to the frame, not rounded up
// to whole seconds.
TEST_F(GuildBuildingTest, TheModelComesBackWhenItsOwnCompletionLifeTimeEnds) {
  auto& seams = Zov::Scene::Field::Object::FieldObjectSeamsOf();
  const auto saved = seams.TakePooled;
  std::vector<Engine::Ref<Engine::SceneObject>> models;
  seams.TakePooled = [&models, saved](const std::string& bundle,
                                      const std::string& name) -> std::optional<Zov::Scene::Field::Object::FieldObjectSeams::Taken> {
    if (bundle == "worldobject") return saved ? saved(bundle, name) : std::nullopt;
    auto model = Engine::SceneObject::Create(name);
    model->AddComponent<Object::EffectInfo>()->ConstructCompleteDuration = 1.3f;
    models.push_back(model);
    Zov::Scene::Field::Object::FieldObjectSeams::Taken taken;
    taken.object = model;
    taken.instantiated = true;
    return taken;
  };
  ASSERT_TRUE(Zov::Table::Manager::guild_building.LoadTable(
      R"([{"KEY":2001,"KIND":2,"HP":100,"_NAME":101662,"PREFAB_NAME":"guild_storage"}])", false));
  auto fresh = Building("gb-quick", 2001, 7, State::NORMAL);
  fresh->complete_time = NowEpoch();
  auto done = Show<GuildBuilding>(fresh);
  seams.TakePooled = saved;
  ASSERT_TRUE(done->RenderingObject()) << "the model with its effect settings";
  EXPECT_FALSE(done->IsRenderingObjectShown());
  RunFor(1.2);
  EXPECT_FALSE(done->IsRenderingObjectShown());
  RunFor(0.2);
  EXPECT_TRUE(done->IsRenderingObjectShown()) << "shown after 1.3 s, not 2";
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

// The server refusing the member's bank record opens no page and tells of no
// empty stock: the screen stays as it was.
TEST_F(GuildBuildingTest, ARefusedBankRecordOpensNoWithdrawal) {
  using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuildingStorage;
  answers["/api/guild/building/guild_storage_personal_status"] = R"({"status":4})";
  auto storage = Show<GuildBuilding>(Building("gb-r", 2001, 7, State::NORMAL));
  storage->Selected(true);
  StepFrames(2);
  ui->toasts.clear();
  TapButton(Kind::resorce_return);
  Settle();
  EXPECT_FALSE(Zov::UI_::GetTopContent<UiGuildBuildingStorage>());
  for (const auto& toast : ui->toasts) EXPECT_NE(toast, ToLocalize(102947));
}

// ---- the status popup, opened from the ring's status button ----

using StatusPopup = Zov::Scene::Ui::Content::Guild::GuildBuilding::UiPopupGuildBuildingStatus;
using MemberRow = Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuildingFleetInfo;

template <class T>
bool GbtShown(const Ref<T>& c) {
  return c && c->sceneObject()->activeInHierarchy();
}

class GuildBuildingStatusTest : public GuildBuildingTest {
 protected:
  // Taps the building's status button and returns the popup the answer opened.
  Ref<StatusPopup> OpenStatus(const std::shared_ptr<P::guild_building_MapEntity>& e) {
    // One building on the field at a time, as a tap on the next one leaves the last.
    if (shown_) shown_->Deactivate();
    auto building = Show<GuildBuilding>(e);
    shown_ = building;
    building->Selected(true);
    StepFrames(2);
    TapButton(Kind::status);
    Settle();
    return Zov::UI_::GetTopPopup<StatusPopup>();
  }
  std::vector<Ref<MemberRow>> Rows(const Ref<StatusPopup>& popup) {
    std::vector<Ref<MemberRow>> out;
    for (const auto& item : popup->ListView->ItemList()) {
      if (auto row = item.As<MemberRow>()) out.push_back(row);
    }
    return out;
  }
  // The building the last OpenStatus tapped.
  Ref<GuildBuilding> ShownBuilding() const { return shown_; }

 private:
  Ref<GuildBuilding> shown_;
};

// Each kind and state tells its status and offers its own action, whose tap
// opens the dispatch screen at the building.
TEST_F(GuildBuildingStatusTest, EachKindAndStateShowsItsStatusAndItsAction) {
  answers["/api/user/account/battle/get_guild_building_fleets"] = R"({"status":0,"max_ship_count":100,"fleet_list":[]})";
  answers["/api/guild/building/guild_storage_status"] = R"({"status":0,"guild_storage_status":{}})";
  answers["/api/guild/building/guild_maintenance_status"] = R"({"status":0,"guild_maintenance_status":{}})";
  struct Case {
    const char* name;
    int32_t key;
    int32_t ownerGuild;
    State state;
    bool empty;
    int32_t status;   // 0: the status line is hidden
    int32_t confirm;  // 0: no confirm button
    std::string dispatch;
  };
  const std::vector<Case> cases{
      {"own fortress being built", 1001, 7, State::CONSTRUCT, false, 102252, 100102, "depart 100102 gb-s"},
      {"own fortress under attack", 1001, 7, State::ATTACKED, false, 102262, 101661, "depart 101661 gb-s"},
      {"own fortress to repair", 1001, 7, State::NEED_REPAIR, false, 101993, 100180, "depart 103021 gb-s"},
      {"own empty fortress", 1001, 7, State::NORMAL, true, 102920, 102921, "depart 102921 gb-s"},
      {"another guild's fortress", 1001, 9, State::NORMAL, false, 0, 101661, "depart 101661 gb-s"},
      {"own storage being built", 2001, 7, State::CONSTRUCT, false, 102252, 100102, "depart 100102 gb-s action 9 limit 0"},
      {"own storage", 2001, 7, State::NORMAL, false, 102949, 0, ""},
      {"own dock", 3001, 7, State::NORMAL, false, 100661, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    auto popup = OpenStatus(Building("gb-s", c.key, c.ownerGuild, c.state, c.empty));
    ASSERT_TRUE(popup && popup->IsOpened());
    EXPECT_EQ(popup->LabelTitle->text(), ToLocalize(StatusPopup::kTextTitle));
    EXPECT_EQ(popup->LabelCoordinate->text(), "X 40 : Y 40");
    if (c.status == 0) {
      EXPECT_FALSE(GbtShown(popup->LabelStatus));
    } else {
      // The popup is pooled: a foreign fortress's hidden line must not stay hidden.
      EXPECT_TRUE(GbtShown(popup->LabelStatus));
      EXPECT_EQ(popup->LabelStatus->text(), ToLocalize(c.status));
    }
    EXPECT_EQ(GbtShown(popup->ButtonConfirm), c.confirm != 0);
    if (c.confirm != 0) {
      EXPECT_EQ(popup->LabelConfirm->text(), ToLocalize(c.confirm));
      EXPECT_FALSE(GbtShown(popup->ButtonReturn)) << "no fleet of the player's there";
      EXPECT_FLOAT_EQ(popup->ButtonConfirm->transform()->localPosition().x, 0.0f)
          << "the button grid closed the gap of the hidden Return";
      Tap(popup->ButtonConfirm);
      EXPECT_FALSE(popup->IsOpened());
      EXPECT_EQ(opened, std::vector<std::string>{c.dispatch});
    } else {
      Tap(popup->BtnClose);
      EXPECT_FALSE(popup->IsOpened());
    }
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
  }
}

// The members at a fortress: the player, a fellow member and a foreign
// member with its tag, every name and tag as text. Only the guild master
// sends the fellow member home, after a question naming the member.
TEST_F(GuildBuildingStatusTest, TheMemberRowsNameEachFleetAndTheMasterSendsAFellowHome) {
  answers["/api/user/account/battle/get_guild_building_fleets"] =
      R"({"status":0,"max_ship_count":100,"fleet_list":[)"
      R"({"account_id":"me","name":"Me","guild_id":7,"profile_image":"icon_commander_03","departure_ships":{"1101":40}},)"
      R"({"account_id":"mate","name":"[00FF00]Mate","guild_id":7,"profile_image":"icon_commander_07",)"
      R"("departure_ships":{"1101":50,"1102":30}},)"
      R"({"account_id":"foe","name":"Foe","guild_id":9,"guild_short_name":"[FF0000]X","useless_ship_count":3}]})";
  auto popup = OpenStatus(Building("gb-f", 1001, 7, State::NORMAL));
  ASSERT_TRUE(popup);
  auto rows = Rows(popup);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(GbtShown(popup->LabelEmptyNotice));
  EXPECT_EQ(rows[0]->LabelUsername->text(), "[B1FF2E]Me");
  EXPECT_EQ(rows[1]->LabelUsername->text(), "[A0CFFA]" + Widgets::EscapeMarkup("[00FF00]Mate"));
  EXPECT_EQ(rows[2]->LabelUsername->text(), "[FF504F]" + Widgets::EscapedTag("[FF0000]X") + " Foe");
  EXPECT_EQ(rows[1]->LabelInfo->text(), "[A4A4A3]" + ToLocalize(MemberRow::kTextShips) + ":[-]80");
  ASSERT_TRUE(rows[0]->ImgProfile && rows[1]->ImgProfile);
  EXPECT_TRUE(GbtShown(rows[1]->ImgProfile));
  EXPECT_NE(rows[0]->ImgProfile->SpriteIcon->spriteName, rows[1]->ImgProfile->SpriteIcon->spriteName)
      << "each member's own portrait";
  EXPECT_EQ(rows[2]->LabelDestroyShipCount->text(), "[91C1F2]" + ToLocalize(MemberRow::kTextDestroyed) + " [-]3");
  EXPECT_EQ(rows[0]->LabelDestroyShipCount->text(),
            "[91C1F2]" + ToLocalize(MemberRow::kTextDestroyed) + "[-] " + ToLocalize(MemberRow::kTextNone));
  // Three fleets, 120 ships of at most 100: the count is red.
  EXPECT_EQ(popup->LabelExtraInfo1->text(), "3");
  EXPECT_EQ(popup->LabelExtraInfo2->text(), "[ff0000]120[-]/100");
  EXPECT_FALSE(GbtShown(rows[0]->ButtonMinus)) << "not the master's own fleet";
  EXPECT_FALSE(GbtShown(rows[2]->ButtonMinus)) << "not another guild's fleet";
  ASSERT_TRUE(GbtShown(rows[1]->ButtonMinus));

  TakeCalls();
  Tap(rows[1]->ButtonMinus);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().message, Zov::Text::Format(ToLocalize(StatusPopup::kTextSendHomeAsk),
                                                        Widgets::EscapeMarkup("[00FF00]Mate")));
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/defence_support_return"});
  EXPECT_NE(LastBody().find(R"("target_account_id":"mate")"), std::string::npos) << LastBody();

  // A member of rank 4 sees no send-home button.
  Zov::UI_::CloseAllPopUp();
  StepFrames(2);
  Me("me", 1, 7, 4);
  popup = OpenStatus(Building("gb-f", 1001, 7, State::NORMAL));
  ASSERT_TRUE(popup);
  rows = Rows(popup);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(GbtShown(rows[1]->ButtonMinus));
}

// A row unfolds by its arrow: a fleet to its captains and the ships it has
// (none of a type it lacks) with the destroyed-ships line, a repair dock's
// member to every ship type it left, a bank's depositor to the resources.
TEST_F(GuildBuildingStatusTest, ARowUnfoldsToWhatTheMemberHasAtTheBuilding) {
  answers["/api/user/account/battle/get_guild_building_fleets"] =
      R"({"status":0,"max_ship_count":100,"fleet_list":[{"account_id":"mate","name":"Mate","guild_id":7,)"
      R"("captain":{"hero_id":"1001","level":3},"departure_ships":{"1101":5,"1102":0},"useless_ship_count":2}]})";
  auto popup = OpenStatus(Building("gb-f", 1001, 7, State::NORMAL));
  ASSERT_TRUE(popup);
  auto rows = Rows(popup);
  ASSERT_EQ(rows.size(), 1u);
  auto row = rows[0];
  EXPECT_FALSE(GbtShown(row->FleetInfo)) << "a row opens folded";
  EXPECT_FALSE(GbtShown(row->WidgetDestroyShip));
  Tap(row->ToggleArrow);
  EXPECT_TRUE(GbtShown(row->FleetInfo));
  EXPECT_TRUE(GbtShown(row->WidgetDestroyShip));
  EXPECT_FALSE(GbtShown(row->ResourceInfo));
  EXPECT_EQ(row->DetailEntryCount(), 2) << "the captain and the one ship type with ships";
  Tap(row->ToggleArrow);
  EXPECT_FALSE(GbtShown(row->FleetInfo));
  EXPECT_FALSE(GbtShown(row->WidgetDestroyShip));
  Zov::UI_::CloseAllPopUp();
  StepFrames(2);

  answers["/api/guild/building/guild_maintenance_status"] =
      R"({"status":0,"guild_maintenance_status":{"mate":{"account_id":"mate","name":"Mate",)"
      R"("ships_data":{"accepted_ships":{"1101":2,"1102":0}}}}})";
  popup = OpenStatus(Building("gb-d", 3001, 7, State::NORMAL));
  ASSERT_TRUE(popup);
  rows = Rows(popup);
  ASSERT_EQ(rows.size(), 1u);
  Tap(rows[0]->ToggleArrow);
  EXPECT_TRUE(GbtShown(rows[0]->FleetInfo));
  EXPECT_FALSE(GbtShown(rows[0]->WidgetDestroyShip)) << "a dock's row has no destroyed-ships line";
  EXPECT_EQ(rows[0]->DetailEntryCount(), 2) << "a dock lists every ship type it holds";
  Zov::UI_::CloseAllPopUp();
  StepFrames(2);

  answers["/api/guild/building/guild_storage_status"] =
      R"({"status":0,"guild_storage_status":{"mate":{"account_id":"mate","name":"Mate","stock":{"mineral":10}}}})";
  popup = OpenStatus(Building("gb-b", 2001, 7, State::NORMAL));
  ASSERT_TRUE(popup);
  rows = Rows(popup);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(GbtShown(rows[0]->ResourceInfo));
  Tap(rows[0]->ToggleArrow);
  EXPECT_TRUE(GbtShown(rows[0]->ResourceInfo));
  EXPECT_FALSE(GbtShown(rows[0]->FleetInfo));
}

// A bank's depositors with their whole amounts, and the counters over them.
TEST_F(GuildBuildingStatusTest, ABanksRowsShowTheWholeAmountsAndTheirTotal) {
  answers["/api/guild/building/guild_storage_status"] =
      R"({"status":0,"guild_storage_status":{"mate":{"account_id":"mate","name":"Mate","stock":{"mineral":10.9,"gas":5.5}}}})";
  auto popup = OpenStatus(Building("gb-b", 2001, 7, State::NORMAL));
  ASSERT_TRUE(popup);
  auto rows = Rows(popup);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->LabelResourceMineral->text(), "10");
  EXPECT_EQ(rows[0]->LabelResourceGas->text(), "5");
  EXPECT_EQ(rows[0]->LabelInfo->text(), "[A4A4A3]" + ToLocalize(MemberRow::kTextStock) + ":[-]15");
  EXPECT_EQ(popup->LabelExtraInfo1->text(), "1");
  EXPECT_EQ(popup->LabelExtraInfo2->text(), "15");
  EXPECT_FALSE(GbtShown(rows[0]->ButtonMinus));
}

// Depositors whose stocks together pass what 64 bits count total at the end
// of that range, never a wrapped negative figure.
TEST_F(GuildBuildingStatusTest, ABanksTotalPastSixtyFourBitsStaysAtTheEndOfTheRange) {
  answers["/api/guild/building/guild_storage_status"] =
      R"({"status":0,"guild_storage_status":{"a":{"account_id":"a","name":"A","stock":{"mineral":9.0e18}},)"
      R"("b":{"account_id":"b","name":"B","stock":{"gas":9.0e18}}}})";
  auto popup = OpenStatus(Building("gb-b", 2001, 7, State::NORMAL));
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->LabelExtraInfo1->text(), "2");
  EXPECT_EQ(popup->LabelExtraInfo2->text(), "9,223,372,036,854,775,807");
}

// A mine nobody mines shows no speed; an empty fortress shows "none" for its
// counters and the empty notice.
TEST_F(GuildBuildingStatusTest, NoMinersAndNoFleetsShowNone) {
  answers["/api/guild/building/mining_info"] =
      R"({"status":0,"mining_info":{"start_time":0,"mining_account_speed":0,"mining_station_speed":2,"fleet_list":[]}})";
  auto mine = Building("gb-m", 4001, 7, State::NORMAL);
  auto popup = OpenStatus(mine);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->LabelStatus->text(), ToLocalize(102080));
  EXPECT_EQ(popup->LabelExtraInfo1->text(), ToLocalize(StatusPopup::kTextNone));
  EXPECT_EQ(popup->LabelExtraInfo2->text(), ToLocalize(StatusPopup::kTextNone));
  Zov::UI_::CloseAllPopUp();
  StepFrames(2);

  answers["/api/user/account/battle/get_guild_building_fleets"] = R"({"status":0,"max_ship_count":100,"fleet_list":[]})";
  popup = OpenStatus(Building("gb-e", 1001, 7, State::NORMAL, true));
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->LabelExtraInfo1->text(), ToLocalize(StatusPopup::kTextNone));
  EXPECT_EQ(popup->LabelExtraInfo2->text(), ToLocalize(StatusPopup::kTextNone));
  EXPECT_TRUE(GbtShown(popup->LabelEmptyNotice));
  EXPECT_EQ(popup->LabelEmptyNotice->text(), ToLocalize(102930));
}

// The mine's list leads with the player's first fleet; the rest keep the
// server's order, a second own fleet among them.
TEST_F(GuildBuildingStatusTest, TheMinersListLeadsWithThePlayersFirstFleetAndKeepsTheRest) {
  answers["/api/guild/building/mining_info"] =
      R"({"status":0,"mining_info":{"start_time":0,"mining_account_speed":1,"mining_station_speed":2,"fleet_list":[)"
      R"({"account_id":"mate","name":"Mate","guild_id":7},{"account_id":"me","name":"MeA","guild_id":7},)"
      R"({"account_id":"other","name":"Other","guild_id":7},{"account_id":"me","name":"MeC","guild_id":7}]}})";
  auto popup = OpenStatus(Building("gb-order", 4001, 7, State::NORMAL));
  ASSERT_TRUE(popup);
  std::vector<std::string> names;
  for (const auto& row : Rows(popup)) names.push_back(row->LabelUsername->text());
  ASSERT_EQ(names.size(), 4u);
  EXPECT_NE(names[0].find("MeA"), std::string::npos);
  EXPECT_NE(names[1].find("Mate"), std::string::npos);
  EXPECT_NE(names[2].find("Other"), std::string::npos);
  EXPECT_NE(names[3].find("MeC"), std::string::npos);
}

// The miners' speeds come per second as floats and show per hour rounded to
// the nearest whole number (300 an hour is 0.0833333 a second, a float just
// under it); the amount mined so far and speeds past what 64 bits count stay
// at the end of that range.
TEST_F(GuildBuildingStatusTest, MiningSpeedsShowPerHourRoundedAndHeldToTheirRange) {
  const std::string biggest = "9,223,372,036,854,775,807";
  struct Case {
    const char* speeds;
    std::string perHour;
    std::string mined;
  };
  for (const auto& c : {Case{R"("mining_account_speed":0.0833333,"mining_station_speed":0.1666667)",
                             "300 + [FF8E00FF]600[-]/h", ""},
                        Case{R"("mining_account_speed":3.4e38,"mining_station_speed":3.4e38)",
                             biggest + " + [FF8E00FF]" + biggest + "[-]/h", biggest}}) {
    SCOPED_TRACE(c.speeds);
    answers["/api/guild/building/mining_info"] = std::string(R"({"status":0,"mining_info":{"start_time":)") +
                                                 std::to_string(NowEpoch() - 10) + "," + c.speeds +
                                                 R"(,"fleet_list":[]}})";
    auto mine = Building("gb-speed", 4001, 7, State::NORMAL);
    mine->guild_building_info->amount = 1'000'000;
    Term(*mine, NowEpoch() - 10, NowEpoch() + 600);
    auto popup = OpenStatus(mine);
    ASSERT_TRUE(popup);
    StepFrames(3);
    EXPECT_EQ(popup->LabelExtraInfo2->text(), c.perHour);
    if (!c.mined.empty()) {
      EXPECT_EQ(popup->LabelExtraInfo1->text(), c.mined);
    }
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
  }
}

// The completion time counts down on the game clock, stays at zero once the
// time is up.
TEST_F(GuildBuildingStatusTest, TheCompletionTimeCountsDown) {
  answers["/api/user/account/battle/get_guild_building_fleets"] = R"({"status":0,"max_ship_count":100,"fleet_list":[]})";
  auto e = Building("gb-c", 1001, 7, State::CONSTRUCT);
  // Opening takes a fraction of a second, so the term ends 3,605 s and that
  // fraction from the reading.
  Term(*e, NowEpoch() - 100, NowEpoch() + 3'605);
  auto popup = OpenStatus(e);
  ASSERT_TRUE(popup && popup->IsOpened());
  ASSERT_TRUE(GbtShown(popup->LabelCompleteTime));
  EXPECT_EQ(popup->LabelCompleteTime->text(), "01:00:04");
  RunFor(2.0);
  EXPECT_EQ(popup->LabelCompleteTime->text(), "01:00:02");
  RunFor(3'603.0, 0.5);
  EXPECT_EQ(popup->LabelCompleteTime->text(), "00:00:00");
  RunFor(2.0);
  EXPECT_EQ(popup->LabelCompleteTime->text(), "00:00:00");
}

// At the end of the building's term the server tells what the building is
// now: the popup reads the details of its kind again and shows the building
// as it is, with the counts of that answer rather than the state and the
// placeholders of its opening. The answer is the popup's only while that
// popup stays open: one that comes after it closed fills nothing, not even
// the popup opened again for another building.
TEST_F(GuildBuildingStatusTest, AtTheEndOfTheTermThePopupReadsTheBuildingAgainWhileItStaysOpen) {
  constexpr const char* kFleets = "/api/user/account/battle/get_guild_building_fleets";
  constexpr const char* kStorage = "/api/guild/building/guild_storage_status";
  const std::string storage =
      R"({"status":0,"guild_storage_status":{"mate":{"account_id":"mate","name":"Mate","stock":{"mineral":10.9,"gas":5.5}}}})";
  answers[kFleets] = R"({"status":0,"max_ship_count":100,"fleet_list":[]})";
  unanswered.insert(kStorage);
  // A bank under construction whose term ends in 3 s; the field's update
  // then brings it built, with no term (the store holds the records).
  std::vector<std::shared_ptr<P::guild_building_MapEntity>> records;
  const auto openBeingBuilt = [&] {
    auto e = Building("gb-t", 2001, 7, State::CONSTRUCT);
    Term(*e, NowEpoch() - 100, NowEpoch() + 3);
    auto popup = OpenStatus(e);
    EXPECT_TRUE(popup && popup->IsOpened());
    if (!popup) return popup;
    EXPECT_EQ(popup->LabelStatus->text(), ToLocalize(102252));
    TakeCalls();
    // The field's update comes as the term ends, before the popup reads again.
    const auto term = ShownBuilding()->RemainTimer();
    EXPECT_TRUE(term && term->IsWorking());
    for (int step = 0; step < 50 && term && term->IsWorking(); ++step) StepFrame(0.1);
    records.push_back(Building("gb-t", 2001, 7, State::NORMAL));
    ShownBuilding()->SetEntity(records.back(), false);
    EXPECT_TRUE(TakeCalls().empty());
    RunFor(1.2, 0.1);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{kStorage}) << "the built bank's own details";
    return popup;
  };

  auto popup = openBeingBuilt();
  ASSERT_TRUE(popup);
  AnswerHeld(kStorage, storage);
  Settle();
  ASSERT_TRUE(popup->IsOpened());
  EXPECT_EQ(popup->LabelStatus->text(), ToLocalize(102949));
  EXPECT_FALSE(GbtShown(popup->CompletiontimeZone));
  EXPECT_FALSE(GbtShown(popup->ButtonConfirm)) << "a built bank offers no building";
  EXPECT_EQ(popup->LabelStaticExtraInfo1->text(), ToLocalize(102951));
  EXPECT_EQ(popup->LabelExtraInfo1->text(), "1");
  EXPECT_EQ(popup->LabelExtraInfo2->text(), "15");
  EXPECT_EQ(Rows(popup).size(), 1u);
  RunFor(3.0, 0.5);
  EXPECT_TRUE(TakeCalls().empty()) << "a building without a term is read once";
  Tap(popup->BtnClose);
  StepFrames(25);

  // Closed while the call is on its way, and the status tapped again: the
  // new call goes behind the first (one call is on the wire at a time).
  popup = openBeingBuilt();
  ASSERT_TRUE(popup);
  Tap(popup->BtnClose);
  ASSERT_FALSE(popup->IsOpened());
  ShownBuilding()->Selected(true);
  StepFrames(2);
  TapButton(Kind::status);
  AnswerHeld(kStorage, storage);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(popup->Building().entityId.empty()) << "the late answer gave the closed popup nothing";
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kStorage}) << "the tap's own call";
  AnswerHeld(kStorage, storage);
  Settle();
  auto again = Zov::UI_::GetTopPopup<StatusPopup>();
  ASSERT_TRUE(again && again->IsOpened());
  EXPECT_EQ(again->LabelStatus->text(), ToLocalize(102949));
  EXPECT_EQ(Rows(again).size(), 1u);
}

// The popup opens after the details loaded: a refusal of any kind's status
// call opens nothing, not an empty popup read from the error's body.
TEST_F(GuildBuildingStatusTest, ARefusedStatusCallOpensNoPopup) {
  struct Case {
    const char* path;
    int32_t key;
  };
  for (const Case& c : {Case{"/api/user/account/battle/get_guild_building_fleets", 1001},
                        Case{"/api/guild/building/guild_storage_status", 2001},
                        Case{"/api/guild/building/guild_maintenance_status", 3001},
                        Case{"/api/guild/building/mining_info", 4001}}) {
    SCOPED_TRACE(c.path);
    answers[c.path] = R"({"status":4})";
    TakeCalls();
    auto popup = OpenStatus(Building("gb-x" + std::to_string(c.key), c.key, 7, State::NORMAL));
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{c.path});
    EXPECT_FALSE(popup && popup->IsOpened());
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
  }
}

// Retrieval asks with the building's name and sends its key on Yes; an
// officer below rank 4 is told why not.
TEST_F(GuildBuildingStatusTest, RetrievalAsksAndSendsTheBuildingsKey) {
  answers["/api/guild/building/guild_storage_status"] = R"({"status":0,"guild_storage_status":{}})";
  auto popup = OpenStatus(Building("gb-r", 2001, 7, State::NORMAL));
  ASSERT_TRUE(popup && GbtShown(popup->ButtonCollection));
  TakeCalls();
  Tap(popup->ButtonCollection);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().message, Zov::Text::Format(ToLocalize(StatusPopup::kTextRetrieveAsk), ToLocalize(101662)));
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/guild/building/retrieve"});
  EXPECT_NE(LastBody().find("2001"), std::string::npos) << LastBody();

  Me("me", 1, 7, 3);
  popup = OpenStatus(Building("gb-r", 2001, 7, State::NORMAL));
  ASSERT_TRUE(popup);
  EXPECT_FALSE(GbtShown(popup->ButtonCollection)) << "a member below rank 4 has no retrieve button";
}

// The bank's buttons open its page the way they were tapped, filled with
// the member's record; the dock's opens the dock or the running repair.
TEST_F(GuildBuildingStatusTest, TheBankAndTheDockOpenTheirPagesWithTheMembersRecord) {
  using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuildingMaintenance;
  using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuildingStorage;
  using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiPopupGuildMaintenance;
  answers["/api/guild/building/guild_storage_personal_status"] =
      R"({"status":0,"guild_storage_personal":{"last_date_stock":1900,"stock_data":{"mineral":25000.7,"gas":12},"storage_max_stock":100000}})";
  for (const bool save : {true, false}) {
    SCOPED_TRACE(save ? "deposit" : "withdrawal");
    auto bank = Show<GuildBuilding>(Building("gb-bank", 2001, 7, State::NORMAL));
    bank->Selected(true);
    StepFrames(2);
    TapButton(save ? Kind::resorce_save : Kind::resorce_return);
    Settle();
    auto page = Zov::UI_::GetTopContent<UiGuildBuildingStorage>();
    ASSERT_TRUE(page && page->IsOpened());
    EXPECT_EQ(page->StorageId(), "gb-bank");
    EXPECT_EQ(page->action_type, save ? UiGuildBuildingStorage::ActionType::Save : UiGuildBuildingStorage::ActionType::Return);
    EXPECT_EQ(page->LabelTitleTop->text(), ToLocalize(save ? 102940 : 103023));
    EXPECT_EQ(page->saved_resource_list[0], 25000) << "whole amounts";
    EXPECT_EQ(page->saved_resource_list[2], 12);
    EXPECT_EQ(page->daily_current, 1900);
    EXPECT_EQ(page->total_max, 100000);
    EXPECT_EQ(page->DailyMaximumInfo->sceneObject()->activeSelf(), save);
    EXPECT_EQ(page->ReturnNoticeInfo->sceneObject()->activeSelf(), !save);
    page->Close();
    StepFrames(2);
    bank->Deactivate();
  }

  const auto now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  struct Case {
    const char* name;
    int64_t end;
    bool popup;
  };
  for (const auto& c : std::vector<Case>{{"nothing running", 0, false}, {"a repair running", now + 600, true}}) {
    SCOPED_TRACE(c.name);
    answers["/api/guild/building/guild_maintenance_personal_status"] =
        R"({"status":0,"guild_maintenance_personal":{"start_time":0,"end_time":)" + std::to_string(c.end) +
        R"(,"repair_ships":{"101":2,"102":3},"max_accepted_ships_count":40}})";
    auto dock = Show<GuildBuilding>(Building("gb-dock", 3001, 7, State::NORMAL));
    dock->Selected(true);
    StepFrames(2);
    TapButton(Kind::repair_ship);
    Settle();
    auto popup = Zov::UI_::GetTopPopup<UiPopupGuildMaintenance>();
    auto page = Zov::UI_::GetTopContent<UiGuildBuildingMaintenance>();
    if (c.popup) {
      ASSERT_TRUE(popup && popup->IsOpened());
      EXPECT_EQ(popup->labelShipCount->text(), "5");
      popup->Close();
    } else {
      ASSERT_TRUE(page && page->IsOpened());
      EXPECT_EQ(page->targetId, "gb-dock");
      EXPECT_EQ(page->LabelRequireShip->text(), "0 / 40");
      page->Close();
    }
    StepFrames(2);
    dock->Deactivate();
  }
}

// The view of a building kind: its description and its abilities in column
// order; a second building reuses the entries and shows only its own.
TEST_F(GuildBuildingStatusTest, TheViewDescribesTheKindWithOneLinePerAbility) {
  using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuildingInfo;
  ASSERT_TRUE(Zov::Table::Manager::guild_building.LoadTable(
      R"([{"KEY":1001,"KIND":1,"HP":100,"_NAME":101661,"_DESC":102957,"ABILITY1":11,"ABILITY3":12},
          {"KEY":2001,"KIND":2,"HP":100,"_NAME":101662,"_DESC":102956,"ABILITY2":13}])",
      false));
  ASSERT_TRUE(Zov::Table::Manager::skill_etc.LoadTable(
      R"([{"KEY":11,"ABILITY_KEY":1,"_NAME":102928,"VALUE":5,"_DESC1":102929},
          {"KEY":12,"ABILITY_KEY":1,"_NAME":102936,"VALUE":7,"_DESC1":102933},
          {"KEY":13,"ABILITY_KEY":1,"_NAME":102951,"VALUE":9,"_DESC1":102952}])",
      false));
  const auto shownNames = [](const Ref<UiGuildBuildingInfo>& page) {
    std::vector<std::string> names;
    for (const auto& a : page->ability_list) {
      if (a && a->sceneObject()->activeSelf()) names.push_back(a->LabelName->text());
    }
    return names;
  };
  Ref<UiGuildBuildingInfo> page;
  for (const auto& [key, names] : std::vector<std::pair<int32_t, std::vector<std::string>>>{
           {1001, {ToLocalize(102928), ToLocalize(102936)}}, {2001, {ToLocalize(102951)}}}) {
    SCOPED_TRACE(key);
    auto building = Show<GuildBuilding>(Building("gb-v", key, 7, State::NORMAL));
    building->Selected(true);
    StepFrames(2);
    TapButton(Kind::view);
    Settle();
    page = Zov::UI_::GetTopContent<UiGuildBuildingInfo>();
    ASSERT_TRUE(page && page->IsOpened());
    EXPECT_EQ(page->LabelDescription->text(), ToLocalize(key == 1001 ? 102957 : 102956));
    EXPECT_EQ(shownNames(page), names);
    page->Close();
    StepFrames(2);
    building->Deactivate();
  }
  EXPECT_EQ(page->ability_list.size(), 2u) << "the second opening reused the entries";
  Zov::Table::Manager::skill_etc.dicData.Clear();
}

}  // namespace
}  // namespace GuildBuildingTest
