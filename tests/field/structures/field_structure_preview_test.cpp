// The building mode's preview: the footprint under the finger, the cells
// that refuse a placement, and the requests the confirm button sends.
#include <gtest/gtest.h>

#include "platform/engine/mesh.h"

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/path_records.h"
#include "data/records/skin_records.h"
#include "data/state/base/field_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/map_tables.h"
#include "field/world/sector_manager.h"
#include "core/pool/object_pool.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "display/display_manager.h"
#include "display/display_seams.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "data/state/base/fleet_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "field/structures/field_structure_preview.h"
#include "field/objects/battle_in.h"
#include "field/objects/field_object_manager.h"
#include "field/structures/station.h"
#include "field/world/cull_entities.h"
#include "field/world/area_data.h"
#include "field/world/area_renderer.h"
#include "field/world/se_camera_game_mod.h"
#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "field/world/world_manager.h"
#include "field/world/zone_layer.h"
#include "structures_fixture.h"
#include "support/recording_ui.h"
#include "field/command/ui_field_structure_command.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/widgets/message_box.h"

namespace StructuresTest {
namespace {

using Object::FieldStructurePreview;
using Zov::Extension::ToLocalize;

// Drives the building mode from a touch to the request its confirm button sends. A test fills the
// pending FieldStructInfo, switches the mode on through WorldManager, runs two frames and then
// reads or clicks the FieldStructurePreview instance. The fixture supplies what the checks read:
// protected ranges, default zones, a drawn zone 5 and the item's price. Tables, zones, seams and
// the preview are global and outlive a test, so what a test adds beyond the fixture it also takes
// away, and the mode is switched off before the tables are cleared.
class PreviewTest : public StructuresFixture {
 protected:
  void SetUp() override {
    StructuresFixture::SetUp();
    // Later tests count on these values. With station range 3 the cells 598..599 are protected and
    // 596..597 are free. The default zones are written " 5, 6" with blanks, and the move test
    // expects them read as {5, 6}. A failed ASSERT in SetUp makes GoogleTest skip the test body
    // but still run TearDown.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"FIELD_STATION_PROHIBIT_RANGE","VALUE":"3"},{"KEY":"FIELD_PLANET_PROHIBIT_RANGE","VALUE":"2"},
            {"KEY":"FIELD_MOVE_SPEED_DOWN_RANGE","VALUE":"5"},{"KEY":"AREA_TELEPORT_COOLTIME","VALUE":"7200"},
            {"KEY":"DEFAULT_TELEPORT_AREA","VALUE":" 5, 6"}])",
        false));
    // Zone 5, a default zone, over cells (298..307, 298..307) of sector 1.
    ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(R"([{"KEY":1,"POS_X":0,"POS_Y":0}])", false));
    Zov::Scene::Field::CullEntities::Build(1);
    Zov::Scene::Field::Zone::Renderer::AddCarrier(
        std::make_shared<Zov::Scene::Field::Zone::Carrier>(Zov::FieldPosition(1, 298, 298), 5, 0, true));
    // Item 200201 is the one Start puts into the pending placement. Its CASH of 350 is the price
    // the move test looks for in the gold box, and it is below the 1000 that test gives the
    // player.
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":200201,"CASH":350}])", false));
  }
  void TearDown() override {
    // A test that stops at a failed ASSERT never reaches its own switch-off, so the mode is ended
    // here as well. It comes first, while the tables and the zone the preview was started with
    // still exist, and the base fixture is torn down last.
    Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(false, Engine::Vector3());
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Table::Manager::server_list.dicData.Clear();
    Zov::Scene::Field::Zone::Renderer::Clear();
    StructuresFixture::TearDown();
  }
  // Starts a station move (or a building) of radius r at a touch inside cell (x, y).
  FieldStructurePreview& Start(int32_t r, int32_t x, int32_t y, bool guildArea = false, const char* type = "station") {
    // The pending record has to be complete before the mode goes on, because the mode takes no
    // type or size of its own. r is the side of the square in cells, not half of it: 3 gives nine
    // cells. The null pointer means no check area bounds the placement.
    auto pending = Zov::Data::Manager::Common::FieldStructInfo();
    pending->Set(type, "", "200201", r, nullptr, guildArea);
    const auto cell = Zov::FieldPosition(1, x, y).WorldPosition;
    // WorldPosition is the cell's low corner, so a quarter of a cell is added on both axes. That
    // puts the touch clearly inside the cell, where rounding at a border cannot move it to a
    // neighbour.
    const float q = static_cast<float>(Zov::FieldPosition::GridSize()) * 0.25f;
    Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(true, Engine::Vector3(cell.x + q, 0, cell.z + q));
    StepFrames(2);
    // The reference stays readable after the mode ends. Tests use it then to see that the overlay
    // is gone or that TargetLocation has kept its last value.
    return FieldStructurePreview::Instance();
  }
};

TEST_F(PreviewTest, FootprintSnapsToCells) {
  using V = std::vector<Engine::Vector2Int>;
  auto& even = Start(2, 100, 100);
  // TargetLocation is the footprint's lowest cell, not the touched one. With the touch a quarter
  // into cell 100, two cells reach from 99 to 100, and three cells, further down, from 98 to 100.
  EXPECT_EQ(even.TargetLocation, (Engine::Vector2Int{99, 99}));
  EXPECT_EQ(even.check_spots, (V{{99, 99}, {99, 100}, {100, 99}, {100, 100}}));
  // The even footprint is centred on the corner the four cells share.
  const auto shared = Zov::FieldPosition(1, 100, 100).WorldPosition;
  EXPECT_FLOAT_EQ(even.Position().x, shared.x);
  EXPECT_FLOAT_EQ(even.Position().z, shared.z);
  Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(false, Engine::Vector3());

  auto& odd = Start(3, 100, 100);
  EXPECT_EQ(odd.TargetLocation, (Engine::Vector2Int{98, 98}));
  EXPECT_EQ(odd.check_spots.size(), 9u);
  EXPECT_EQ(odd.check_spots.back(), (Engine::Vector2Int{100, 100}));
}

// The footprint follows a drag that starts on it; a drag that starts beside
// it ends the placement.
// The square over the footprint: the footprint's size, on its centre, green
// where the structure may stand and red where it may not, gone with the mode.
TEST_F(PreviewTest, TheOverlayCoversTheFootprintInTheColourOfItsValidity) {
  const float g = static_cast<float>(Zov::FieldPosition::GridSize());
  struct Case {
    const char* name;
    int32_t r, x, y;
    bool valid;
  };
  // Traced to cells, the first case covers 303..304 and the second 301..303 on both axes, all
  // within zone 5 at 298..307. The third covers 598..599 by 600..601, which the council's range of
  // 3 reaches.
  for (const auto& c : std::vector<Case>{{"a free square in a default zone", 2, 304, 304, true},
                                         {"three cells wide, free", 3, 303, 303, true},
                                         {"beside the council", 2, 599, 601, false}}) {
    SCOPED_TRACE(c.name);
    auto& preview = Start(c.r, c.x, c.y);
    auto overlay = preview.plane_overray();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(preview.IsOverlayValid(), c.valid);
    const auto scale = overlay->transform()->localScale();
    // The mesh is one unit wide, so the scale alone carries the size: a footprint of two cells is
    // scaled to 2 * g. If the mesh had any other width, the same scale would draw a square that no
    // longer matches the cells.
    EXPECT_FLOAT_EQ(scale.x, c.r * g);
    EXPECT_FLOAT_EQ(scale.z, c.r * g);
    EXPECT_FLOAT_EQ(overlay->transform()->position().x, preview.Position().x);
    EXPECT_FLOAT_EQ(overlay->transform()->position().z, preview.Position().z);
    auto filter = overlay->sceneObject()->GetComponent<Engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->mesh);
    EXPECT_FLOAT_EQ(filter->mesh->boundsMax.x - filter->mesh->boundsMin.x, 1.0f) << "a unit square, scaled";
    ASSERT_TRUE(overlay->material);
    const auto colour = overlay->material->GetColor(FieldStructurePreview::kOverlayColorProperty);
    EXPECT_EQ(colour.g, c.valid ? 1.0f : 0.0f);
    EXPECT_EQ(colour.r, c.valid ? 0.0f : 1.0f);
    Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(false, Engine::Vector3());
    StepFrames(2);
    // Two things are checked: the preview has let go of its handle, and the test's own reference,
    // taken while the square existed, has gone empty. The second shows that the object itself was
    // destroyed and not just forgotten.
    EXPECT_FALSE(preview.plane_overray()) << "the mode is off";
    EXPECT_FALSE(overlay) << "the square went with the mode";
  }
}

// Goes through a real camera and the input records instead of calling the preview directly, so
// picking from screen to ground takes part. The camera has to be in the seam and looking at cell
// (100, 100) before the mode starts, since the drag points are worked out with its lens.
TEST_F(PreviewTest, ADragOnTheFootprintMovesItAndOneBesideItEndsThePlacement) {
  auto object = Engine::SceneObject::Create("FieldCamera");
  object->transform()->localEulerAngles(Engine::Vector3(55.0f, 0.0f, 0.0f));
  auto lens = object->AddComponent<Engine::Camera>();
  lens->fieldOfView = 30.0f;
  lens->farClipPlane = 5000.0f;
  auto camera = object->AddComponent<Zov::Scene::Display::Camera::SECameraGameMod>();
  Object::FieldObjectSeamsOf().FieldModeCamera = [camera] { return camera; };
  StepFrame();
  camera->MoveToTarget(Zov::FieldPosition(1, 100, 100).WorldPosition);
  Zov::Scene::Field::WorldManager::OnEnter();  // the picking plane under the look point
  StepFrame();
  // Turns a cell into the screen point that shows it, using the same quarter offset as Start. A
  // drag posted at screenOf(x, y) therefore means the same spot on the ground as Start with that
  // cell.
  const auto screenOf = [&lens](int32_t x, int32_t y) {
    const auto w = Zov::FieldPosition(1, x, y).WorldPosition;
    const float q = static_cast<float>(Zov::FieldPosition::GridSize()) * 0.25f;
    const auto p = lens->WorldToScreenPoint(Engine::Vector3(w.x + q, 0, w.z + q));
    return Engine::Vector2(p.x, p.y);
  };
  const auto post = [](auto record, Engine::Vector2 at) {
    record->TouchPosition = at;
    Zov::Data::Manager::UpdateSourceData({record});
  };
  namespace In = Zov::Data::Source::GameViewInput;

  auto& preview = Start(2, 100, 100);
  ASSERT_TRUE(preview.IsShown());
  // The drag has to begin on the footprint to take hold of it: Start covers 99..100 on both axes
  // and (100, 100) is one of those cells. Dragging to (104, 97) then makes that the highest cell,
  // so the lowest becomes (103, 96).
  post(std::make_shared<In::DragStart>(), screenOf(100, 100));
  post(std::make_shared<In::Drag>(), screenOf(104, 97));
  StepFrames(2);
  EXPECT_TRUE(preview.IsShown());
  EXPECT_EQ(preview.TargetLocation, (Engine::Vector2Int{103, 96})) << "the footprint snapped under the finger";
  post(std::make_shared<In::DragEnd>(), screenOf(104, 97));

  // The footprint now covers 103..104 by 96..97, so (90, 110) lies beside it on both axes. The
  // earlier drag was closed with DragEnd, which makes this start a new gesture.
  post(std::make_shared<In::DragStart>(), screenOf(90, 110));
  StepFrames(2);
  EXPECT_FALSE(preview.IsShown()) << "a drag beside the footprint leaves the placement";
  post(std::make_shared<In::Drag>(), screenOf(80, 80));
  StepFrames(2);
  // If the drag to (80, 80) were still followed, the target would have left (103, 96).
  EXPECT_EQ(preview.TargetLocation, (Engine::Vector2Int{103, 96})) << "an ended placement no longer follows drags";

  Zov::Scene::Field::WorldManager::OnLeave();
  Engine::ObjectOps::Destroy(object);
}

// A placement bounded by a check area draws the teleport area around its
// centre while the mode is on.
TEST_F(PreviewTest, ABoundedPlacementDrawsItsTeleportAreaUntilTheModeEnds) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"GUILD_TELEPORT_CELL_RANGE","VALUE":"21"}])", true));
  const auto customAreas = [] {
    int n = 0;
    for (const auto& area : Zov::Scene::Field::Area::AreaData::Saved()) n += area->CenterTargetId == "custom_area_";
    return n;
  };
  auto pending = Zov::Data::Manager::Common::FieldStructInfo();
  // The rectangle starts at (290, 410) and is 20 cells wide and high, so its middle is 290 + 10 by
  // 410 + 10, or (300, 420). The touch is on the same cell, and the drawn area is expected there.
  const std::vector<Engine::Rect> around{Engine::Rect(290, 410, 20, 20)};
  pending->Set("station", "", "200201", 2, &around, false);
  Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(true, Zov::FieldPosition(1, 300, 420).WorldPosition);
  StepFrames(2);
  ASSERT_EQ(customAreas(), 1);
  // Saved() may hold other areas too, so the loop picks out the placement's one by its
  // CenterTargetId. The ASSERT on the count above keeps the loop from passing without having
  // checked anything.
  for (const auto& area : Zov::Scene::Field::Area::AreaData::Saved()) {
    if (area->CenterTargetId != "custom_area_") continue;
    EXPECT_EQ(area->FieldPosition.LocationInSector, (Engine::Vector2Int{300, 420}));
    EXPECT_EQ(area->AreaLayer, Zov::Scene::Field::Area::AreaData::Layer::TeleportArea);
    EXPECT_EQ(area->AreaType, Zov::Scene::Field::Area::AreaData::Type::GuildTeleportArea);
  }
  Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(false, Engine::Vector3());
  // No frame runs between switching the mode off and counting, so the area has to be gone by the
  // time the call returns.
  EXPECT_EQ(customAreas(), 0);
}

TEST_F(PreviewTest, ProtectedSquaresAndOtherStructuresRefuse) {
  EXPECT_TRUE(Start(2, 599, 601).CheckInsideCouncilArea()) << "cells 598..599 are inside range 3";
  EXPECT_FALSE(Start(2, 597, 601).CheckInsideCouncilArea()) << "cells 596..597 are outside";
  // A structure that covers a footprint cell blocks it, the own station included.
  auto e = Entity<P::station_MapEntity>("station", "me", 1, 300, 300);
  e->entity_size = 2;
  auto& pool = Object::FieldObjectSeamsOf().TakePooled;
  // pool is a reference to the global seam, so assigning to it changes what the object manager
  // takes from. The copy in saved is needed to put the former function back at the end of the
  // test.
  const auto saved = pool;
  auto made = Engine::SceneObject::Create("station");
  made->AddComponent<Object::Station>();
  pool = [made](const std::string&, const std::string&) -> std::optional<Object::FieldObjectSeams::Taken> {
    Object::FieldObjectSeams::Taken take;
    take.object = made;
    return take;
  };
  Object::Manager::OnEnter();
  // Either outcome will do: the call reports that it loaded the object, or the object can already
  // be found under its id "me". Without this, the check over the station could not tell a working
  // block from a station that is absent.
  ASSERT_TRUE(Object::Manager::LoadFieldObject(e) || Object::Manager::Find("me"));
  // Touches at 304 and 301 give the footprints 303..304 and 300..301. Both lie in default zone 5,
  // so the zone cannot explain the difference: what separates them is the station placed at (300,
  // 300).
  EXPECT_TRUE(Start(2, 304, 304).CheckEnable()) << "beside the station, in a default zone";
  EXPECT_FALSE(Start(2, 301, 301).CheckEnable()) << "over the station";
  EXPECT_FALSE(FieldStructurePreview::Instance().IsOverlayValid());
  // The manager leaves while the seam and the object it took are still in place. Only afterwards
  // is the former pool function restored and the object destroyed.
  Object::Manager::OnLeave();
  pool = saved;
  Engine::DestroyImmediate(made);
}

// Protected ranges at the end of the settings' range reach every cell; the
// squares' edges are measured without wrapping.
TEST_F(PreviewTest, ProtectedRangesAtTheEndOfTheirRangeCoverEveryCell) {
  // 2147483647 is the largest int32 value. Added in 32 bits to the planet's X of 10 it would wrap
  // to -2147483639, and a square with that edge would miss the footprint at 99..100. Measured
  // without wrapping, the edge is 2147483657 and the cells are inside.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"FIELD_STATION_PROHIBIT_RANGE","VALUE":"2147483647"},
          {"KEY":"FIELD_PLANET_PROHIBIT_RANGE","VALUE":"2147483647"},{"KEY":"FIELD_MOVE_SPEED_DOWN_RANGE","VALUE":"5"},
          {"KEY":"DEFAULT_TELEPORT_AREA","VALUE":"5"}])",
      false));
  ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(R"([{"KEY":"P1","AREA_NUM":1,"X":10,"Y":10}])", false));
  auto& preview = Start(2, 100, 100);
  EXPECT_TRUE(preview.CheckInsideCouncilArea());
  EXPECT_TRUE(preview.CheckInsideOccupationPlanetArea());
  EXPECT_FALSE(preview.CheckEnable());
  // The fixture's TearDown clears game_config, item_base and server_list, so the planet table
  // loaded here is emptied by the test.
  Zov::Table::Manager::planet_etc.dicData.Clear();
}

// Every active map object blocks the cells it covers, a battle under way
// included, not only the fixed structures.
TEST_F(PreviewTest, ABattleOnTheMapBlocksThePlacementOverIt) {
  auto e = Entity<P::battle_in_MapEntity>("battle_in", "fight", 1, 300, 300);
  e->entity_size = 2;
  auto& pool = Object::FieldObjectSeamsOf().TakePooled;
  const auto saved = pool;
  auto made = Engine::SceneObject::Create("battle_in");
  made->AddComponent<Object::BattleIn>();
  pool = [made](const std::string& bundle, const std::string&) -> std::optional<Object::FieldObjectSeams::Taken> {
    // Just the bundle of the battle gets the prepared object. A request for another one, such as a
    // station model from fieldobjects_station, gets nothing, so the same object cannot stand for
    // two things at once.
    if (bundle != "worldobject") return std::nullopt;
    Object::FieldObjectSeams::Taken take;
    take.object = made;
    return take;
  };
  Object::Manager::OnEnter();
  ASSERT_TRUE(Object::Manager::LoadFieldObject(e) || Object::Manager::Find("fight"));
  EXPECT_TRUE(Start(2, 304, 304).CheckEnable()) << "beside the battle";
  EXPECT_FALSE(Start(2, 301, 301).CheckEnable()) << "over the battle";
  Object::Manager::OnLeave();
  pool = saved;
  Engine::DestroyImmediate(made);
}

// A confirmed move asks in the box of how it is paid: the gold box priced
// from the item's row without the item, the item's own box with it. Yes
// sends the move to the footprint the preview holds when the player answers;
// No and a touch beside the box send nothing.
TEST_F(PreviewTest, AConfirmedMoveAsksInTheBoxOfItsPaymentAndSendsOnlyOnYes) {
  using Zov::Scene::Ui::Content::Popup::MessageBox;
  enum class Answer { Yes, No, Background };
  struct Case {
    const char* what;
    bool held;
    Answer answer;
    bool moveOnFirst = false;  // another placement begins before the answer
  };
  const Case cases[] = {
      {"gold, yes", false, Answer::Yes},
      {"gold, no", false, Answer::No},
      {"item, yes", true, Answer::Yes},
      {"item, beside the box", true, Answer::Background},
      {"gold, yes after another placement began", false, Answer::Yes, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Gold enough for the move: short, the gold box's Yes leads to the store.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(1000)});
    // An amount of 0 is posted rather than nothing, because the inventory is kept from one case to
    // the next. The last gold case follows two item cases, and the two items they gave have to be
    // taken back or the box would offer the item instead.
    P::Item held;
    held.item_id = "200201";
    held.amount = c.held ? 2 : 0;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{held})});
    ASSERT_EQ(Zov::Data::Manager::Common::GetItemCountInInventory(200201), c.held ? 2 : 0);

    auto& preview = Start(2, 300, 300);
    EXPECT_EQ(preview.DefaultTeleportArea(), (std::vector<int32_t>{5, 6}));
    EXPECT_TRUE(preview.IsDefaultArea());
    ASSERT_TRUE(preview.Command());
    // The ghost's command: confirm, then cancel.
    ASSERT_EQ(preview.Command()->Menus[1]->ButtonTypes(), (std::vector<Kind>{Kind::movement, Kind::cancel}));
    // Noted before the tap, since the tap ends the mode. The touch in cell 300 gives (299, 299),
    // which lies in zone 5 and so passes as a default area.
    Engine::Vector2Int location = preview.TargetLocation;
    Tap3d(preview.Command()->Menus[1]->GetButton(Kind::movement)->uibutton);
    EXPECT_FALSE(preview.IsShown()) << "the building mode ends at the confirm";
    StepFrames(25);  // the box's open tween

    auto box = Zov::UI_::GetTopPopup<MessageBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(ui->OpenBoxCount(), 0u) << "not the plain Yes/No box";
    EXPECT_EQ(box->labelTitle->text(), "Relocate");
    EXPECT_EQ(box->labelMessage->text(), "Relocate your station to this place?");
    EXPECT_TRUE(box->buttonCancel->sceneObject()->activeInHierarchy());
    {
      // Over the dim, and a touch on it closes the box.
      auto top = Zov::UI_::PopupPage()->CurrentTopPage().Value();
      auto property = std::dynamic_pointer_cast<Zov::Scene::Ui::UiPopupPage::Property>(top->Content);
      ASSERT_TRUE(property);
      EXPECT_FALSE(property->IsHideBackground);
      EXPECT_TRUE(property->IsCloseOnClickBackground);
    }
    // Exactly one way of paying is offered, chosen by whether the item is in the inventory. The
    // player holds two in the item cases, yet the label reads 1: it shows what the move costs, not
    // what is in stock.
    EXPECT_EQ(box->buttonGold->sceneObject()->activeInHierarchy(), !c.held);
    EXPECT_EQ(box->buttonUseItem->sceneObject()->activeInHierarchy(), c.held);
    if (c.held) {
      EXPECT_EQ(box->labelUseItem->text(), "Relocate");
      EXPECT_EQ(box->labelItemCount->text(), "1");
    } else {
      EXPECT_EQ(box->labelUseGold->text(), "Relocate");
      EXPECT_NE(box->labelGoldCount->text().find("350"), std::string::npos) << box->labelGoldCount->text();
    }
    // The open box belongs to the first placement at (299, 299). Starting a second one in cell 290
    // moves the preview's target to (289, 289), and ending the mode keeps that value. The request
    // is expected to carry the later cell, so the target is read at the answer and not stored when
    // the box opens.
    if (c.moveOnFirst) {
      Start(2, 290, 290);
      location = FieldStructurePreview::Instance().TargetLocation;
      ASSERT_NE(location, (Engine::Vector2Int{299, 299}));
      Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(false, Engine::Vector3());
      StepFrames(2);
    }
    // The result is dropped on purpose: requests recorded before the answer must not be counted as
    // sent by it.
    TakeCalls();
    switch (c.answer) {
      case Answer::Yes:
        Tap(c.held ? box->buttonUseItem : box->buttonGold);
        break;
      case Answer::No:
        Tap(box->buttonCancel);
        break;
      case Answer::Background:
        // The fixture's popup page has a dim without a size to touch.
        Zov::UI_::PopupPage()->uibuttonBackground->onClick.Execute();
        StepFrames(3);
        break;
    }
    Settle();
    EXPECT_FALSE(Zov::UI_::GetTopPopup<MessageBox>()) << "the answer closes the box";
    if (c.answer != Answer::Yes) {
      EXPECT_EQ(TakeCalls(), std::vector<std::string>{});
    } else {
      EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/module/move"});
      const std::string body = LastBody();
      // The body is searched piece by piece, so the order of its fields does not matter. The item
      // id is expected in both kinds of payment, and is_gold alone tells them apart.
      EXPECT_NE(body.find("\"move_location\":[" + std::to_string(location.x) + "," + std::to_string(location.y) + "]"),
                std::string::npos)
          << body;
      EXPECT_NE(body.find(c.held ? R"("is_gold":false)" : R"("is_gold":true)"), std::string::npos) << body;
      EXPECT_NE(body.find(R"("is_random":false)"), std::string::npos) << body;
      EXPECT_NE(body.find(R"("item_id":"200201")"), std::string::npos) << body;
    }
    // The next case needs a clean start: no mode, no popup and enough frames for the box to finish
    // closing. Otherwise GetTopPopup could return the box of this case.
    Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(false, Engine::Vector3());
    Zov::UI_::CloseAllPopUp();
    StepFrames(25);
  }
}

TEST_F(PreviewTest, GuildZoneMoveAsksThenSends) {
  // The last argument asks for a move into the guild's zone. The same cells are accepted for a
  // plain move, as they lie in default zone 5, so the refusal comes from this flag and no box may
  // open.
  auto& preview = Start(2, 300, 300, true);
  // Not in the guild's zone: refused with the station's message, the mode stays.
  preview.OnClickMoveStation();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(100951)});
  EXPECT_TRUE(preview.IsShown());
  EXPECT_EQ(ui->OpenBoxCount(), 0u);
}

// A station move into an opened zone that is not a default one: accepted
// only where the guild's land reaches it; otherwise the toast names the
// zones in the way (the footprint's own first, then those attached to it),
// without the placeholder zone 999, the default zones or repeats.
TEST_F(PreviewTest, AMoveIntoAnOpenedZoneNeedsTheGuildsLandAndNamesTheZonesInTheWay) {
  namespace T = Zov::Data::Target;
  const int32_t nameSeven = 990701, nameEight = 990801;
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
      R"([{"KEY":106043,"KOR":"k","ENG":"Closed: {0}"},{"KEY":990701,"KOR":"k","ENG":"Vega"},)"
      R"({"KEY":990801,"KOR":"k","ENG":"Lyra"}])",
      true));
  ASSERT_EQ(ToLocalize(nameSeven), "Vega") << "the test reads its own texts";
  // Zone 7 around cell (355, 355) of sector 1, opened; its planet and zone
  // 8's lie far from the footprint. Zones 999 and 5 have no planet: were
  // they left in, they would show as "[NONE]".
  Zov::Scene::Field::Sector::Manager::CurrentLookAtSectorId(1);
  Zov::Scene::Field::Zone::Renderer::AddCarrier(
      std::make_shared<Zov::Scene::Field::Zone::Carrier>(Zov::FieldPosition(1, 350, 350), 7, 0, true));
  // A zone gets its name through its planet: the row with AREA_NUM 7 has _NAME 990701, which
  // str_table turns into "Vega", and zone 8 leads to "Lyra" in the same way.
  ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(
      R"([{"KEY":"p7","AREA_NUM":7,"_NAME":)" + std::to_string(nameSeven) +
          R"(,"X":900,"Y":900},{"KEY":"p8","AREA_NUM":8,"_NAME":)" + std::to_string(nameEight) +
          R"(,"X":950,"Y":950}])",
      false));
  auto areas = Zov::Data::Manager::GetTargetData<T::TargetSectorAchievementAreaHistoryList>();
  ASSERT_TRUE(areas);
  // Opening zone 7 in the history of sector 1 is what makes IsOpenedArea true. The zone is not in
  // the default list {5, 6}, so the move cannot pass as one into a default zone and has to go
  // through the guild's land.
  auto history = std::make_shared<T::SectorAchievementAreaHistory>(1);
  history->OpenAreaIds = {7};
  areas->AreaHistoryList[1] = history;
  auto zones = Zov::Data::Manager::GetTargetData<T::OnZoneAreaInfos>();
  ASSERT_TRUE(zones);
  const auto zone = [](int32_t id, int32_t guild) {
    Zov::Data::Source::Packet::ZoneAreaInfo z;
    z.area_id = id;
    z.guild_id = guild;
    return z;
  };
  const std::string names = "Vega, Lyra";
  struct Case {
    const char* what;
    int32_t guild;
    const char* guildLandAttached;  // zone 9, the guild's, lists these next to it
    std::string toast;               // empty: accepted, the move's box opens
  };
  // In the first case zone 7 gives Vega, and its attached list "8, 5,999,8" gives Lyra once: 5 is
  // a default zone, 999 the placeholder and the second 8 a repeat. The third case expects [NONE]
  // alone, without Vega or Lyra. Zone 4, next to the guild's land there, has no planet row.
  const std::vector<Case> cases{
      {"no guild: zone 7 and what is attached to it", 0, "7", "Closed: " + names},
      {"the guild's land reaches zone 7", 3, "7", ""},
      {"the guild's land lies elsewhere", 3, "4", "Closed: [NONE]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Me("me", 1, c.guild, 1);
    ASSERT_TRUE(Zov::Table::Manager::map_area.LoadTable(
        std::string(R"([{"KEY":7,"ATTACHED_AREA":"8, 5,999,8"},{"KEY":9,"ATTACHED_AREA":")") + c.guildLandAttached +
            R"("}])",
        false));
    // Guild id 0 stands for no guild, for the player as well as for zone 7. Giving zone 9 to guild
    // 5 when the player has none keeps it owned by someone else. With 0 it would match the
    // player's own id and could look like the guild's land.
    zones->Infos[1] = std::make_shared<T::OnZoneAreaInfos::AreaList>(
        T::OnZoneAreaInfos::AreaList{zone(7, 0), zone(9, c.guild == 0 ? 5 : c.guild)});
    // Toasts pile up in the recorder, and the check compares the whole list, so those of the
    // previous case are removed first.
    ui->toasts.clear();
    auto& preview = Start(2, 355, 355);
    EXPECT_FALSE(preview.IsDefaultArea());
    EXPECT_TRUE(preview.IsOpenedArea());
    preview.OnClickMoveStation();
    if (c.toast.empty()) {
      EXPECT_TRUE(ui->toasts.empty());
      StepFrames(25);
      auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
      ASSERT_TRUE(box) << "the move is asked";
      EXPECT_FALSE(preview.IsShown());
      // Accepting the move only opens the question. Cancelling it closes the box, so the next case
      // does not begin with a popup left open.
      Tap(box->buttonCancel);
      Settle();
    } else {
      EXPECT_EQ(ui->toasts, std::vector<std::string>{c.toast});
      EXPECT_EQ(ui->OpenBoxCount(), 0u);
      EXPECT_TRUE(preview.IsShown()) << "a refused move keeps the preview";
    }
    Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(false, Engine::Vector3());
    StepFrames(1);
  }
  zones->Infos.clear();
  areas->AreaHistoryList.erase(1);
  Zov::Table::Manager::map_area.dicData.Clear();
  Zov::Table::Manager::planet_etc.dicData.Clear();
  Zov::Table::Manager::str_table.dicData.Clear();
}

TEST_F(PreviewTest, BuildingRefusedOnAProtectedCell) {
  // The touch gives the cells 599..600 on both axes, within the council's range. The refusal has
  // to come before any request, which is why the recorded calls are checked as well as the toast.
  auto& preview = Start(2, 600, 600, false, "building");
  preview.OnClickBuilding();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(102255)});
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(preview.IsShown());
}

// A guild building's place by its kind: a fortress (KIND 1) in a default
// zone stands wherever no other guild's drawn area reaches; another kind only
// wholly inside the player's guild's own area. An accepted place sends the
// arrange call with the building and the preview's cell, and the mode ends.
TEST_F(PreviewTest, AGuildBuildingStandsWhereItsKindMayAndTheArrangeCarriesItsCell) {
  using Zov::Scene::Field::Area::AreaData;
  using Zov::Scene::Field::Area::AreaRenderer;
  ASSERT_TRUE(Zov::Table::Manager::guild_building.LoadTable(
      R"([{"KEY":3,"KIND":1,"SIZE":2,"PREFAB_NAME":"gb_fortress"},{"KEY":4,"KIND":2,"SIZE":2,"PREFAB_NAME":"gb_storage"}])",
      false));
  Me("me", 1, 7, 1);
  Zov::Scene::Field::Sector::Manager::CurrentLookAtSectorId(1);
  // The guild's own area over cells 290..297, or another guild's over
  // 300..305, by the default zone (298..307).
  const auto area = [](const std::string& id, int32_t x, int32_t size, AreaData::Type type, int32_t owner) {
    return std::make_shared<AreaData>(id, size, Zov::FieldPosition(1, x, x), 1, size, AreaData::Layer::Guild, type, owner);
  };
  struct Case {
    const char* what;
    const char* key;
    int32_t at;
    bool otherGuildNear;
    bool accepted;
  };
  // The fortress touched at 300 covers 299..300. It is outside the own area yet accepted in zone
  // 5, and a single shared cell, (300, 300), is enough for the other guild's area to refuse it.
  // The storage at 295 covers 294..295, inside 290..297 though outside zone 5. At 305 it covers
  // 304..305, in the default zone, which does not help its kind.
  const std::vector<Case> cases{
      {"a fortress clear of other guilds", "3", 300, false, true},
      {"a fortress reaching another guild's area", "3", 300, true, false},
      {"a storage inside the own area", "4", 295, false, true},
      {"a storage outside the own area", "4", 305, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AreaRenderer::UpdateGuildArea({c.otherGuildNear ? area("other", 300, 6, AreaData::Type::OtherGuild, 9)
                                                    : area("own", 290, 8, AreaData::Type::MyGuild, 7)});
    auto pending = Zov::Data::Manager::Common::FieldStructInfo();
    pending->Set("building", c.key, "", 2, nullptr, false);
    const auto cell = Zov::FieldPosition(1, c.at, c.at).WorldPosition;
    const float q = static_cast<float>(Zov::FieldPosition::GridSize()) * 0.25f;
    Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(true, Engine::Vector3(cell.x + q, 0, cell.z + q));
    StepFrames(2);
    auto& preview = FieldStructurePreview::Instance();
    ASSERT_TRUE(preview.IsShown());
    // Copied before the click so that the request is compared with the cell shown when the player
    // confirmed. For the accepted fortress this is (299, 299), not the touched cell 300.
    const auto target = preview.TargetLocation;
    ui->toasts.clear();
    TakeCalls();
    preview.OnClickBuilding();
    Settle();
    if (c.accepted) {
      EXPECT_TRUE(ui->toasts.empty());
      ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/guild/building/arrange"});
      EXPECT_NE(LastBody().find(std::string(R"("building_key":")") + c.key + "\""), std::string::npos) << LastBody();
      EXPECT_NE(LastBody().find(R"("pos_x":)" + std::to_string(target.x)), std::string::npos) << LastBody();
      EXPECT_NE(LastBody().find(R"("pos_y":)" + std::to_string(target.y)), std::string::npos) << LastBody();
      EXPECT_FALSE(preview.IsShown()) << "the mode ends";
    } else {
      EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(102255)});
      EXPECT_TRUE(TakeCalls().empty());
      EXPECT_TRUE(preview.IsShown());
    }
    Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(false, Engine::Vector3());
    StepFrames(1);
  }
  AreaRenderer::Release();
  Zov::Table::Manager::guild_building.dicData.Clear();
}

// The ghost of the structure rides under the preview: it follows the finger
// freely while the footprint snaps to cells, settles on the footprint when
// the drag ends and goes back to its pool with the mode, as does a guild
// fortress's placement effect.
TEST_F(PreviewTest, TheGhostFollowsTheFingerAndGoesBackToItsPoolWithThePlacementEffect) {
  ASSERT_TRUE(Zov::Table::Manager::guild_building.LoadTable(
      R"([{"KEY":3,"KIND":1,"SIZE":3,"PREFAB_NAME":"gb_fortress"},{"KEY":4,"KIND":2,"SIZE":3,"PREFAB_NAME":"gb_storage"}])",
      false));
  // The row's key is the level of the command centre: the module registered below has level 1, so
  // the station's ghost is expected to be station_lv1.
  ASSERT_TRUE(Zov::Table::Manager::station_base_prefab.LoadTable(R"([{"KEY":1,"PREFAB":"station_lv1"}])", false));
  auto centre = std::make_shared<P::commandcenter_module>();
  centre->module_id = "cc";
  centre->module_type = "commandcenter";
  centre->level = 1;
  Zov::Data::Manager::Module::Resister(centre);
  Zov::Data::Manager::UpdateSourceData({centre});
  // The seam functions below record into these lists by reference. The seams are global, so both
  // have to be reset before the test returns, or a later call would write into lists that no
  // longer exist.
  std::vector<std::string> taken, restored, played;
  auto& pool = Object::FieldObjectSeamsOf().TakePooled;
  const auto saved = pool;
  std::vector<Ref<Engine::SceneObject>> models;
  pool = [&](const std::string& bundle, const std::string& name) -> std::optional<Object::FieldObjectSeams::Taken> {
    taken.push_back(bundle + "/" + name);
    Object::FieldObjectSeams::Taken take;
    take.object = Engine::SceneObject::Create(name);
    // The model is handed out inactive, so the later check that the ghost is active shows that the
    // preview switched it on itself.
    take.object->SetActive(false);
    models.push_back(take.object);
    // Giving back is only recorded here and the object is left alone. The test therefore keeps
    // every model in its own list and destroys them at the end.
    take.restore = [&restored, name] { restored.push_back(name); };
    return take;
  };
  std::shared_ptr<Vantel::Framework::ObjectPool<Engine::SceneObject>> effects;
  Zov::Scene::Display::DisplaySeamsOf().GetPooledEffect = [&](const std::string& name) {
    played.push_back(name);
    if (!effects) {
      auto prototype = Engine::SceneObject::Create(name);
      prototype->SetActive(false);
      effects = std::make_shared<Vantel::Framework::ObjectPool<Engine::SceneObject>>(prototype, 2);
    }
    return effects->GetPooledObject(nullptr, nullptr, nullptr);
  };
  Zov::Scene::Display::DisplayManager::RegisterBuiltInTemplate();
  auto display = Engine::Instantiate(Engine::TemplateResources::Load(Zov::Scene::Display::DisplayManager::kResourcePath));

  const auto building = [&](const char* key) -> FieldStructurePreview& {
    Zov::Data::Manager::Common::FieldStructInfo()->Set("building", key, "", 3, nullptr, false);
    const auto cell = Zov::FieldPosition(1, 100, 100).WorldPosition;
    Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(true, Engine::Vector3(cell.x + 1, 0, cell.z + 1));
    StepFrames(2);
    return FieldStructurePreview::Instance();
  };
  auto& preview = building("3");
  EXPECT_EQ(taken, std::vector<std::string>{"fieldobjects/gb_fortress"});
  auto ghost = preview.RenderingObject();
  ASSERT_TRUE(ghost);
  EXPECT_TRUE(ghost->activeSelf());
  EXPECT_TRUE(preview.HasPlacementEffect());
  EXPECT_EQ(played, std::vector<std::string>{"fx_field_guild_building_structure_e01"});

  // Off the cells' grid the ghost stays under the finger.
  const auto w = Zov::FieldPosition(1, 104, 97).WorldPosition;
  const float g = static_cast<float>(Zov::FieldPosition::GridSize());
  // A footprint of three cells has its centre in the middle of a cell, at half a cell on both
  // axes. The finger is put at 0.3 and 0.7, so a ghost that snapped along with the footprint would
  // miss it by far more than the 0.01 allowed.
  const Engine::Vector3 finger(w.x + g * 0.3f, 0, w.z + g * 0.7f);
  preview.UpdatePosition(finger);
  EXPECT_NEAR(ghost->transform()->position().x, finger.x, 0.01f);
  EXPECT_NEAR(ghost->transform()->position().z, finger.z, 0.01f);
  preview.OnDragEndInput(Engine::Vector2());
  EXPECT_NEAR(ghost->transform()->position().x, preview.Position().x, 0.01f) << "settled on the footprint";
  EXPECT_NEAR(ghost->transform()->position().z, preview.Position().z, 0.01f);

  Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(false, Engine::Vector3());
  StepFrames(2);
  EXPECT_EQ(restored, std::vector<std::string>{"gb_fortress"});
  EXPECT_FALSE(preview.RenderingObject());
  EXPECT_FALSE(preview.HasPlacementEffect());

  // A storage has no placement effect; a station shows its level's model.
  building("4");
  EXPECT_FALSE(FieldStructurePreview::Instance().HasPlacementEffect());
  Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(false, Engine::Vector3());
  StepFrames(2);
  Start(2, 100, 100);
  EXPECT_EQ(taken.back(), "fieldobjects_station/station_lv1");
  // A building placed while the station move shows replaces it: the
  // station's ghost goes back to its pool and only the building's command
  // stays open.
  const auto stationCommand = FieldStructurePreview::Instance().Command();
  ASSERT_TRUE(stationCommand);
  // The mode is switched on again without being switched off first. The new placement itself has
  // to give back the old ghost and close the old command.
  building("4");
  EXPECT_EQ(restored.back(), "station_lv1");
  EXPECT_EQ(taken.back(), "fieldobjects/gb_storage");
  ASSERT_TRUE(FieldStructurePreview::Instance().Command());
  EXPECT_TRUE(FieldStructurePreview::Instance().Command()->IsOpened());
  // The building may reuse the station's command object or open another. If it is the same object,
  // it is rightly open, as checked above. If it is a different one, the station's has to be
  // closed.
  EXPECT_TRUE(stationCommand == FieldStructurePreview::Instance().Command() || !stationCommand->IsOpened())
      << "the station's command is closed";

  // Ending the mode comes first, so the last ghost is given back while the lists and the effect
  // pool still exist. The seams are reset next, and the display and the models are destroyed after
  // nothing uses them any more.
  Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(false, Engine::Vector3());
  StepFrames(2);
  pool = saved;
  Zov::Scene::Display::DisplaySeamsOf().GetPooledEffect = nullptr;
  Engine::DestroyImmediate(display);
  for (auto& model : models) Engine::DestroyImmediate(model);
  Zov::Table::Manager::guild_building.dicData.Clear();
  Zov::Table::Manager::station_base_prefab.dicData.Clear();
}

}  // namespace
}  // namespace StructuresTest
