// The field HUD's main frame as the map's taps reach it: the field camera
// posts HideFieldCommand then ShowFieldCommand, and the frame selects the
// object (whose command ring then takes taps through the 3D UI camera) or
// opens the empty-cell command, refuses map areas that are not open, closes
// everything on the next ground tap, dims another sector, queues the
// first-kill popup once, announces the planet area under the camera and
// hands a turret's attack to the turret and the council.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/map_entity_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/signal_records.h"
#include "data/state/state_seams.h"
#include "data/store/local/data_local.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "field/hud/ui_field_object_text_effect.h"
#include "field/objects/field_object_manager.h"
#include "data/records/socket/notice_messages.h"
#include "field/structures/station.h"
#include "field/structures/structures.h"
#include "field/world/cull_entities.h"
#include "field/world/sector_manager.h"
#include "field/world/zone_layer.h"
#include "platform/widgets/sprite.h"
#include "field/command/ui_field_command.h"
#include "screens/field/mainframe/ui_field_main_frame.h"
#include "ui/framework/ui_lock.h"
#include "field/structures/structures_fixture.h"

namespace FieldMainFrameTest {
namespace {

using namespace StructuresTest;
using Zov::Extension::ToLocalize;
using MainFrame = Zov::Scene::Ui::Content::Field::Main::UiFieldMainFrame;
namespace Sector = Zov::Scene::Field::Sector;
namespace Src = Zov::Data::Source;
namespace T = Zov::Data::Target;

constexpr int32_t kOpenArea = 2;
constexpr int32_t kClosedArea = 3;

class FieldMainFrameTest : public StructuresFixture {
 protected:
  std::vector<std::string> ExtraFrames() const override {
    return {"UiFieldMainFrame", "UiFieldTextEffectRoot", "UiFieldObjectTextEffect", "UiFieldObjectDamageText"};
  }
  void SetUp() override {
    StructuresFixture::SetUp();
    Zov::Data::StateSeamsOf().MyServerId = [] { return int64_t{1}; };
    Zov::Scene::Ui::Content::Field::Main::FieldMainFrameSeams().SetCameraActive = [this](bool on) {
      cameraSwitches.push_back(on);
    };
    // Sector 1 in view; zone (0, 0) is an open area, zone (1, 0) one not
    // yet opened, everything else lies in no area.
    ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(R"([{"KEY":1,"POS_X":0,"POS_Y":0}])", false));
    ASSERT_TRUE(Zov::Table::Manager::map_area.LoadTable(
        R"([{"KEY":2,"_ERROR_MSG":0},{"KEY":3,"_ERROR_MSG":100101}])", false));
    Zov::Scene::Field::CullEntities::Build(1);
    Sector::Manager::CurrentLookAtSectorId(1);
    Sector::Manager::RefreshZoneArea(1, kOpenArea, {{0, 0}}, true, 0, "");
    Sector::Manager::RefreshZoneArea(1, kClosedArea, {{1, 0}}, false, 0, "");
    auto areas = Zov::Data::Manager::GetTargetData<T::TargetSectorAchievementAreaHistoryList>();
    ASSERT_TRUE(areas);
    auto history = std::make_shared<T::SectorAchievementAreaHistory>(1);
    history->OpenAreaIds = {kOpenArea};
    areas->AreaHistoryList[1] = history;
    zone = Zov::FieldPosition::ZoneSize();
    ASSERT_EQ(Sector::FieldPositionExtension::GetAreaId(Cell(1, 1)), kOpenArea);
    ASSERT_EQ(Sector::FieldPositionExtension::GetAreaId(Cell(zone + 1, 1)), kClosedArea);

    frame = mode->OpenUiFrame<MainFrame>(false);
    ASSERT_TRUE(frame);
    StepFrames(3);
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::Field::Main::FieldMainFrameSeams() = {};
    Zov::Data::StateSeamsOf().MyServerId = nullptr;
    Zov::Table::Manager::map_area.dicData.Clear();
    Zov::Table::Manager::server_list.dicData.Clear();
    StructuresFixture::TearDown();
  }
  static Zov::FieldPosition Cell(int32_t x, int32_t y, int32_t sector = 1) {
    return Zov::FieldPosition(sector, Engine::Vector2Int{x, y});
  }
  // A tap on the ground as the field camera posts it (no hide before it).
  void TapGround(const Zov::FieldPosition& cell) {
    auto show = std::make_shared<Src::ShowFieldCommand>();
    show->FieldPosition = cell;
    Zov::Data::Manager::UpdateSourceData({show});
    StepFrames(3);
  }
  // A tap on a map object as the field camera posts it.
  void TapObject(const Ref<Object::FieldObject>& object) {
    auto show = std::make_shared<Src::ShowFieldCommand>();
    show->Selected = object;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Src::HideFieldCommand>(), show});
    StepFrames(3);
  }
  Ref<Object::Station> StationAt(const std::string& owner, int32_t x, int32_t y) {
    // A station's entity id is its owner's account id.
    auto entity = Entity<P::station_MapEntity>("station", owner, 1, x, y);
    entity->owner = Person(owner, "Cmdr " + owner);
    return Show<Object::Station>(entity);
  }
  // The cell command's ring, when the command opened one.
  std::vector<Kind> CellRing() {
    auto command = frame->FieldCommand();
    auto ring = command ? command->Command() : nullptr;
    auto menu = ring && ring->IsOpened() ? ring->ShownMenu() : nullptr;
    std::vector<Kind> kinds;
    if (menu) kinds = menu->ButtonTypes();
    return kinds;
  }

  // The first-kill popups queued: waiting, running or opened.
  int FirstKills() const {
    namespace OT = Zov::Data::Local::OrderedToast;
    int n = 0;
    if (auto toasts = Zov::Data::Local::DataLocal::OrderedToastMessage()) {
      if (std::dynamic_pointer_cast<OT::Process::PlayFirstKill>(toasts->CurrentProcess())) ++n;
      for (const auto& process : toasts->Processes()) {
        if (std::dynamic_pointer_cast<OT::Process::PlayFirstKill>(process)) ++n;
      }
    }
    for (const auto& popup : ui->PopupClasses()) {
      if (popup.find("FirstKill") != std::string::npos) ++n;
    }
    return n;
  }

  Ref<MainFrame> frame;
  std::vector<bool> cameraSwitches;
  int32_t zone = 1;
};

TEST_F(FieldMainFrameTest, AGroundTapOpensTheCellCommandAndTheNextGroundTapOnlyClosesIt) {
  EXPECT_EQ(cameraSwitches, std::vector<bool>{true}) << "the mode's camera goes on with the HUD";
  TapGround(Cell(4, 5));
  ASSERT_TRUE(frame->FieldCommand());
  EXPECT_TRUE(frame->IsFieldCommandOpened());
  EXPECT_FALSE(CellRing().empty()) << "in the player's own sector the ring shows commands";
  // The ring follows the centre of the tapped cell.
  const float half = static_cast<float>(Zov::FieldPosition::GridSize()) * 0.5f;
  const Engine::Vector3 world = Cell(4, 5).WorldPosition;
  EXPECT_FLOAT_EQ(frame->PickingPosition()->position().x, world.x + half);
  EXPECT_FLOAT_EQ(frame->PickingPosition()->position().z, world.z + half);

  auto first = frame->FieldCommand();
  TapGround(Cell(6, 6));
  EXPECT_FALSE(frame->IsFieldCommandOpened()) << "a ground tap while a command shows only closes it";
  EXPECT_FALSE(first->IsOpened()) << "the command page is closed, not left behind its page's Back";
  TapGround(Cell(6, 6));
  EXPECT_TRUE(frame->FieldCommand());
}

TEST_F(FieldMainFrameTest, CellsOutsideOpenAreasAreRefusedAndOnlyTheOwnSectorExplainsWhy) {
  struct Case {
    const char* what;
    Zov::FieldPosition cell;
    bool opens;
    std::vector<std::string> toasts;
  };
  const std::vector<Case> cases = {
      {"an open area", Cell(1, 1), true, {}},
      {"an area not opened yet, in the station's sector", Cell(zone + 1, 1), false, {ToLocalize(100101)}},
      {"no area, and no map_area row for -1", Cell(zone * 5 + 1, zone * 5 + 1), false, {}},
  };
  // The player's station stands in sector 1.
  auto station = std::make_shared<P::Station>();
  station->location = {100, 100};
  Zov::Data::Manager::UpdateSourceData({station});
  for (const auto& c : cases) {
    ui->toasts.clear();
    TapGround(c.cell);
    EXPECT_EQ(static_cast<bool>(frame->FieldCommand()), c.opens) << c.what;
    EXPECT_EQ(ui->toasts, c.toasts) << c.what;
    if (frame->IsFieldCommandOpened()) TapGround(c.cell);
  }
}

TEST_F(FieldMainFrameTest, ACellOfAnotherSectorOpensTheCommandWithoutButtons) {
  Me("me", 7, 0, 0);
  TapGround(Cell(1, 1));
  ASSERT_TRUE(frame->FieldCommand()) << "viewing is allowed";
  EXPECT_TRUE(CellRing().empty()) << "commands only in the player's own sector";
}

TEST_F(FieldMainFrameTest, OwnObjectsAreSelectableInClosedAreasOthersAreNot) {
  auto mine = StationAt("me", zone + 2, 2);
  auto theirs = StationAt("other", zone + 4, 4);
  TapObject(theirs);
  EXPECT_FALSE(frame->SelectedObject()) << "another player's station in a closed area";
  EXPECT_TRUE(Ring().empty());

  TapObject(mine);
  EXPECT_EQ(frame->SelectedObject().InstanceId(), mine.InstanceId());
  EXPECT_FALSE(Ring().empty()) << "the station opened its ring when told it was selected";
  EXPECT_TRUE(frame->FieldObjectCommand()) << "the ring open on the command root";

  // A tap on the ground lets go of the station and closes its ring.
  TapGround(Cell(1, 1));
  EXPECT_FALSE(frame->SelectedObject());
  EXPECT_FALSE(frame->FieldObjectCommand());
  EXPECT_TRUE(Ring().empty());
  EXPECT_FALSE(frame->FieldCommand()) << "that tap only closed the selection";
}

// The player's occupied field stands for the player as the station does: it
// is selectable in a closed area too, another player's is not.
TEST_F(FieldMainFrameTest, OwnOccupiedFieldsAreSelectableInClosedAreasOthersAreNot) {
  auto OccupiedBy = [&](const std::string& occupant, int32_t x) {
    auto entity = Entity<P::field_occupation_MapEntity>("field_occupation", "fo-" + occupant, 1, x, 2);
    entity->occupant = Person(occupant, "Cmdr " + occupant);
    return Show<Object::FieldOccupation>(entity);
  };
  auto theirs = OccupiedBy("other", zone + 4);
  auto mine = OccupiedBy("me", zone + 2);
  TapObject(theirs);
  EXPECT_FALSE(frame->SelectedObject()) << "another player's field in a closed area";

  TapObject(mine);
  EXPECT_EQ(frame->SelectedObject().InstanceId(), mine.InstanceId());
  EXPECT_FALSE(Ring().empty()) << "the field opened its ring when told it was selected";
}

TEST_F(FieldMainFrameTest, ASelectedStationsRingTakesTapsThroughThe3dCamera) {
  auto mine = StationAt("me", 2, 2);
  TapObject(mine);
  ASSERT_FALSE(Ring().empty());
  const size_t before = opened.size();
  TapButton(Ring().front());
  EXPECT_GT(opened.size() + calls.size() + ui->toasts.size(), before) << "the ring's first button acted";
}

TEST_F(FieldMainFrameTest, AnotherSectorInViewDimsTheScreenAndLocksInputForTheToast) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"TOAST_CENTER_ANI_TIME","VALUE":"1.5"}])", false));
  auto view = [](int32_t sector) {
    auto record = std::make_shared<Src::ViewSectorChanged>();
    record->SectorId = sector;
    Zov::Data::Manager::UpdateSourceData({record});
  };
  view(4);
  ASSERT_TRUE(frame->spriteDim);
  EXPECT_TRUE(frame->spriteDim->sceneObject()->activeSelf());
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(MainFrame::kTextViewSector), 4)});
  EXPECT_EQ(ui->lockCount, 1);
  StepFrames(80);  // 1.6 s
  EXPECT_EQ(ui->lockCount, 0) << "the timer lowers the lock";

  ui->toasts.clear();
  view(-1);
  EXPECT_FALSE(frame->spriteDim->sceneObject()->activeSelf());
  EXPECT_TRUE(ui->toasts.empty()) << "none for a negative id";
  view(1);
  EXPECT_FALSE(frame->spriteDim->sceneObject()->activeSelf());
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(MainFrame::kTextViewSector), 1)});

  // A frame that goes while its toast plays lowers its lock with it.
  view(4);
  EXPECT_EQ(ui->lockCount, 1);
  Engine::DestroyImmediate(frame->sceneObject());
  StepFrames(2);
  EXPECT_EQ(ui->lockCount, 0) << "no input left locked";
  Zov::Table::Manager::game_config.dicData.Clear();
}

TEST_F(FieldMainFrameTest, AFirstKillWaitingWhenTheFrameOpensIsQueuedOnce) {
  mode->CloseUiFrame(frame);
  StepFrames(2);
  auto kill = Zov::Data::Manager::GetTargetData<T::LastKill>();
  ASSERT_TRUE(kill);
  // A kill whose group gives no reward still announces itself; outside a
  // game mode the popup waits in the queue.
  ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(R"([{"KEY":"pirate_01","FIRST_KILL":0}])", false));
  kill->EnemyGroupKey = "pirate_01";
  kill->IsNotNoticed = true;
  EXPECT_EQ(FirstKills(), 0);
  frame = mode->OpenUiFrame<MainFrame>(false);
  StepFrames(2);
  EXPECT_EQ(FirstKills(), 1);
  EXPECT_FALSE(kill->IsNotNoticed);
  frame->OnRecvMonsterFirstKill(kill);
  EXPECT_EQ(FirstKills(), 1) << "announced once";
  Zov::Table::Manager::enemy_group.dicData.Clear();
}

// The planet area under the camera is announced once on entry: a closed
// area, a guild's (by its tag), an open one; an area without a planet
// and a place in no area are not, and a return to the area last announced
// says nothing again; an area of id 0 entered first is not announced.
TEST_F(FieldMainFrameTest, ThePlanetAreaUnderTheCameraIsAnnouncedOnceOnEntry) {
  Sector::Manager::RefreshZoneArea(1, 0, {{0, 1}}, false, 0, "P0");
  Sector::Manager::RefreshZoneArea(1, 7, {{2, 0}}, false, 0, "P7");
  Sector::Manager::RefreshZoneArea(1, 8, {{3, 0}}, false, 0, "P8");
  Sector::Manager::RefreshZoneArea(1, 9, {{4, 0}}, true, 0, "P9");
  // A planet area whose planet is not known.
  Zov::Scene::Field::Zone::Renderer::AddCarrier(std::make_shared<Zov::Scene::Field::Zone::PlanetArea::Carrier>(
      Cell(5 * zone, 0), 5, 0, true, ""));
  Zov::Data::Manager::GetTargetData<T::TargetSectorAchievementAreaHistoryList>()->AreaHistoryList[1]->OpenAreaIds = {
      kOpenArea, 9};
  P::ZoneAreaInfo guild;
  guild.area_id = 8;
  guild.planet_key = "P8";
  guild.guild_short_name = "AB";
  Zov::Data::Manager::GetTargetData<T::OnZoneAreaInfos>()->Infos[1] =
      std::make_shared<T::OnZoneAreaInfos::AreaList>(T::OnZoneAreaInfos::AreaList{guild});
  auto lookAt = [&](int32_t zx, int32_t zy, int32_t dx = 1) {
    ui->toasts.clear();
    Sector::Manager::CurrentLookAtFieldPosition(Cell(zx * zone + dx, zy * zone + 1));
    StepFrames(1);
    return ui->toasts;
  };
  using Toasts = std::vector<std::string>;
  EXPECT_EQ(lookAt(0, 1), Toasts{}) << "area 0 first: the remembered id starts at 0";
  EXPECT_EQ(lookAt(2, 0), Toasts{ToLocalize(MainFrame::kTextAreaClosed)});
  EXPECT_EQ(lookAt(2, 0, 2), Toasts{}) << "moving inside the area";
  EXPECT_EQ(lookAt(9, 9), Toasts{}) << "no planet area here";
  EXPECT_EQ(lookAt(2, 0), Toasts{}) << "back into the area last announced";
  EXPECT_EQ(lookAt(3, 0), Toasts{Zov::Text::Format(ToLocalize(MainFrame::kTextAreaOfGuild), "AB")});
  EXPECT_EQ(lookAt(4, 0), Toasts{ToLocalize(MainFrame::kTextAreaOpen)});
  EXPECT_EQ(lookAt(0, 0), Toasts{}) << "a zone of no planet area: the remembered area stays";
  EXPECT_EQ(lookAt(4, 0), Toasts{});
  EXPECT_EQ(lookAt(5, 0), Toasts{}) << "a planet area without its planet";
  EXPECT_EQ(lookAt(4, 0), Toasts{ToLocalize(MainFrame::kTextAreaOpen)});
}

// A turret's attack on the council reaches both objects loaded on the map:
// the turret fires and the council shows the damage; a notice about objects
// not loaded here changes nothing.
TEST_F(FieldMainFrameTest, ACouncilTurretAttackReachesTheTurretAndTheCouncil) {
  auto textRoot = Zov::UI_::OpenRoot3dContentRoot()
                      ->OpenUiFrame<Zov::Scene::Ui::Content::Field::UiFieldHudRoot>(false)
                      ->OpenUiFrame<Zov::Scene::Ui::Content::Field::UiFieldTextEffectRoot>(false);
  ASSERT_TRUE(textRoot);
  Zov::UI_::FieldTextEffectRoot(textRoot);
  auto& pool = Object::FieldObjectSeamsOf().TakePooled;
  const auto saved = pool;
  std::vector<Ref<Engine::SceneObject>> made;
  pool = [&made](const std::string&, const std::string& name) -> std::optional<Object::FieldObjectSeams::Taken> {
    auto object = Engine::SceneObject::Create(name);
    if (name == "council_turret") object->AddComponent<Object::CouncilTurret>();
    if (name == "center_council") object->AddComponent<Object::CenterCouncil>();
    made.push_back(object);
    Object::FieldObjectSeams::Taken take;
    take.object = object;
    take.instantiated = true;
    return take;
  };
  Object::Manager::OnEnter();
  auto turretEntity = Entity<P::council_turret_MapEntity>("council_turret", "ct-1", 1, 610, 590);
  auto councilEntity = Entity<P::center_council_MapEntity>("center_council", "cc-1", 1, 600, 600);
  Object::Manager::LoadFieldObject(turretEntity);
  Object::Manager::LoadFieldObject(councilEntity);
  auto turret = Object::Manager::Find("ct-1").As<Object::CouncilTurret>();
  auto council = Object::Manager::Find("cc-1").As<Object::CenterCouncil>();
  ASSERT_TRUE(turret && council);
  auto damageTexts = [&] {
    std::vector<std::string> texts;
    for (auto& text : textRoot->GetComponentsInChildren<Hud::UiFieldObjectDamageText>(true)) {
      if (text->IsOpened()) texts.push_back(text->labelText->text());
    }
    return texts;
  };
  auto attack = [](const std::shared_ptr<P::MapEntity>& council, const std::shared_ptr<P::MapEntity>& turret) {
    auto notice = std::make_shared<Zov::Net::Socket::Protocol::ATTACK_COUNCIL_TURRET_NOTIFY>();
    notice->center_council = council;
    notice->council_turret = turret;
    notice->kill_count = 7;
    Zov::Data::Manager::UpdateSourceData({notice});
  };
  attack(councilEntity, turretEntity);
  StepFrames(1);
  EXPECT_EQ(turret->RecvFireCount(), 1);
  EXPECT_EQ(damageTexts(), std::vector<std::string>{"-7"});

  attack(Entity<P::center_council_MapEntity>("center_council", "cc-9", 1, 600, 600),
         Entity<P::council_turret_MapEntity>("council_turret", "ct-9", 1, 610, 590));
  StepFrames(1);
  EXPECT_EQ(turret->RecvFireCount(), 1);
  EXPECT_EQ(damageTexts().size(), 1u);
  Object::Manager::OnLeave();
  pool = saved;
  Zov::UI_::FieldTextEffectRoot({});
  for (auto& object : made) Engine::DestroyImmediate(object);
}

}  // namespace
}  // namespace FieldMainFrameTest
