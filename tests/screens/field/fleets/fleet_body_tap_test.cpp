// A tap on a fleet entry's body asks the server, over the real socket, to
// move the map view to the fleet: a fleet that stays somewhere sends its
// cell, a moving one only its entity id.
#include <gtest/gtest.h>

#include <functional>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager.h"
#include "net/socket/socket_manager.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "support/loopback_socket_session.h"
#include "screens/field/fleets/ui_fleet.h"
#include "screens/field/fleets/ui_fleet_slot.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Command = P::FleetCarrierEntityCommand;
using Zov::Scene::Ui::Content::Field::Main::UiFleetSlot;
// All times in the fixture hang on this instant. Fleet() starts a march 10 s before it and ends it
// 50 s after, so each fleet is under way when tapped.
constexpr int64_t kFleetBodyNow = 1'700'000'000;

// Each test gets an open slot panel template, a clock fixed at kFleetBodyNow and a connected
// loopback socket. Taps go through the real widgets, and ShortCuts() then reads what reached the
// server side.
class FleetBodyTapTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFleetSlot", "MessageBox"});
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"4"}])", false));
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kFleetBodyNow));
    // The folded state is static, so it outlives any one panel. It is reset before the panel
    // opens, whatever an earlier test left in it.
    UiFleetSlot::IsFoldedState() = false;
    ASSERT_TRUE(socket.Connect());
  }
  // The socket goes down before the base fixture it steps frames through. The config table is
  // static and would otherwise carry its row into the next test.
  void TearDown() override {
    socket.Disconnect();
    T::Manager::game_config.dicData.Clear();
    CommonFixture::TearDown();
  }
  static P::FleetInfo Fleet(const std::string& id, Command command) {
    P::FleetInfo f;
    f.fleet_id = id;
    f.entity_id = "e-" + id;
    f.event_command = static_cast<int32_t>(command);
    f.start_time = kFleetBodyNow - 10;
    f.end_time = kFleetBodyNow + 50;
    f.location = {12, 34};
    f.departure_ships["101"] = 3;
    return f;
  }
  // The shortcut requests the server has received, as their JSON texts.
  std::vector<std::string> ShortCuts(size_t expected) { return socket.Received(1090, expected); }
  ZovTest::LoopbackSocketSession socket{[this](double dt) { StepFrame(dt); }};
};

TEST_F(FleetBodyTapTest, AStayingFleetSendsItsCellAndAMovingOneOnlyItsId) {
  // The order of this list matters: the checks below take entry 0 as the staying fleet and entry 1
  // as the moving one.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{
      Fleet("stay", Command::RESOURCE_PLANET_HARVEST_EVENT), Fleet("move", Command::MONSTER_BATTLE_DEPART)})});
  auto panel = Zov::UI_::Controllable()->OpenUiFrame<UiFleetSlot>(false);
  StepFrames(90);  // the entries slide to their rows
  ASSERT_TRUE(panel);
  ASSERT_EQ(panel->ActivatedUiFleets().size(), 2u);
  Tap(panel->ActivatedUiFleets()[0]->ButtonFoldingRoot());
  auto sent = ShortCuts(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(R"("entity_id":"e-stay")"), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find("[12,34]"), std::string::npos) << sent[0];

  Tap(panel->ActivatedUiFleets()[1]->ButtonFoldingRoot());
  // Received requests accumulate, so the second tap is awaited as a total of two and its request
  // is read at index 1.
  sent = ShortCuts(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[1].find(R"("entity_id":"e-move")"), std::string::npos) << sent[1];
  // Both fleets are built with the cell 12, 34, so a null here means the sender dropped the cell,
  // not that the record lacked one.
  EXPECT_NE(sent[1].find(R"("location":null)"), std::string::npos) << "a moving fleet's cell is left out: " << sent[1];
}

}  // namespace
