// The field nodes of the shortcut runner, in the field mode, against the
// field mode's seams: what each asks of the field mode, when it ends, and the
// search's lock, which holds until the field mode calls back.
#include "navigation/shortcut/field_nodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_seam.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/game_config_table.h"
#include "data/tables/to_localize.h"
#include "field/world/se_camera_game_mod.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "support/fake_http_client.h"
#include "screens/field/main/ui_field_main_buttons.h"
#include "data/store/local/local_seams.h"
#include "data/store/local_manager.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "navigation/shortcut/shortcut.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"
#include "ui/framework/ui_lock.h"

namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
namespace Node = Zov::Shortcut::Node;
namespace Table = Zov::Table;

// The field mode is replaced by recording functions: each request adds a line to asked, and the
// callback that would end the node is parked in pending. A test then plays the field mode's part
// by calling pending, overwriting it or dropping it, and watches the end count, the loading lock
// and the list of running shortcuts. Only one callback is held, so a new search or jump destroys
// the one before it. The guild teleport differs, as its answer comes from a fake web client after
// some frames.
class FieldNodesTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Data::Manager::Reset();
    Zov::Data::Local::Manager::Reset();
    ui = std::make_shared<ZovTest::RecordingUi>();
    // The recording UI is installed globally and keeps the message boxes for the tests to read;
    // TearDown takes it out again.
    Zov::UI::SetSeam(ui);
    Zov::Data::Local::LocalSeamsOf().IsGameModeField = [] { return true; };
    Zov::Data::Local::LocalSeamsOf().IsGameModeLobby = [] { return false; };
    auto& seams = Zov::Shortcut::ShortcutSeamsOf();
    seams.SendSearch = [this](const std::string& mainType, int32_t level, const std::string& subType,
                              std::function<void()> done) {
      asked.push_back("search " + mainType + " " + std::to_string(level) + " " + subType);
      // Assigning here destroys any callback still waiting, together with everything it captured,
      // without calling it. The dropped-callback test relies on this.
      pending = std::move(done);
    };
    seams.SendShortCut = [this](int32_t server, int32_t x, int32_t y, const std::string& id,
                                std::function<void()> done) {
      asked.push_back("shortcut " + std::to_string(server) + " " + std::to_string(x) + ":" + std::to_string(y) + " " + id);
      pending = std::move(done);
    };
    seams.MoveCamera = [this](int32_t server, int32_t x, int32_t y, float duration, bool select) {
      // The duration is cut to three characters, so half a second is recorded as "0.5" and not
      // "0.500000"; " select" is added only when the flag is set.
      asked.push_back("move " + std::to_string(server) + " " + std::to_string(x) + ":" + std::to_string(y) + " " +
                      std::to_string(duration).substr(0, 3) + (select ? " select" : ""));
    };
    // The single row is the only kind the search can find in the table; any other pair of texts
    // takes the path without a row.
    ASSERT_TRUE(Table::Manager::field_search.LoadTable(
        R"([{"KEY":7,"LIST_TYPE":1,"MAIN_TYPE":"resource_planet","SUB_TYPE":"metal","_NAME":1,"ICON":""}])", false));
    auto account = std::make_shared<Zov::Data::Source::Packet::Account>();
    // Sector 4 is the player's own, and it shows up in the jump's recorded line.
    account->server_id = 4;
    Zov::Data::Manager::UpdateSourceData({account});
  }
  void TearDown() override {
    Zov::UI::SetSeam(nullptr);
    Table::Manager::field_search.dicData.Clear();
    LoopFixture::TearDown();
  }
  // Counts 1 for a success and 100 for a failure, so a result of 1 means exactly one successful
  // end. It returns right after Execute without stepping frames, so 0 means the node is still
  // waiting. The count is a member, which lets a test see an end that comes later through pending.
  template <class T>
  int Run(const std::shared_ptr<T>& node) {
    ends = 0;
    node->AddOnEndProcess([this](ResultEndProcess r) { ends += r == ResultEndProcess::Success ? 1 : 100; }).Execute();
    return ends;
  }
  std::shared_ptr<ZovTest::RecordingUi> ui;
  std::vector<std::string> asked;
  std::function<void()> pending;
  int ends = 0;
};

// For the table kind, level 0 is raised to 1 and level 6 is kept. For "monster" and "none", which
// have no row, the given 9 is ignored and the search goes out at level 1.
TEST_F(FieldNodesTest, ASearchTakesItsKindFromTheTableOrItsOwnTextsAndHoldsTheLockUntilAnswered) {
  struct Case {
    const char* name;
    const char* mainType;
    const char* subType;
    int32_t level;
    std::string asked;
  };
  const Case cases[] = {
      {"a table kind at level 0 searches level 1", "resource_planet", "metal", 0, "search resource_planet 1 metal"},
      {"a table kind keeps its level", "resource_planet", "metal", 6, "search resource_planet 6 metal"},
      {"a kind without a row searches its texts at level 1", "monster", "none", 9, "search monster 1 none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    asked.clear();
    auto node = Shortcut::Create<Node::SearchFieldObject>();
    ASSERT_TRUE(node);
    node->SetSearchInfo(c.mainType, c.subType, c.level);
    EXPECT_EQ(Run(node), 0);
    EXPECT_EQ(asked, std::vector<std::string>{c.asked});
    EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), 1) << "the lock holds while the search is out";
    ASSERT_TRUE(pending);
    // The exchange empties pending before the callback runs, so the slot is free if the callback
    // asks for something new, and the old callback is destroyed once the call is done.
    std::exchange(pending, nullptr)();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), 0);
  }
}

// The field mode keeps one pending callback: a later request takes its
// place and the mode's end forgets it. The search's lock comes down either way.
TEST_F(FieldNodesTest, ASearchWhoseCallbackIsDroppedStillLowersTheLock) {
  struct Case {
    const char* name;
    bool jumpNext;  // else the field mode forgets the callback
  };
  const Case cases[] = {{"a jump asked next takes the callback's place", true},
                        {"the field mode ends and forgets the callback", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The node stays alive through the checks below, so the lock must come down because the
    // callback was destroyed, not because the node was.
    auto node = Shortcut::Create<Node::SearchFieldObject>();
    ASSERT_TRUE(node);
    node->SetSearchInfo("resource_planet", "metal", 1);
    Run(node);
    ASSERT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), 1);
    if (c.jumpNext) {
      auto jump = Shortcut::Create<Node::SelectFieldPosition>();
      jump->SetLocation(12, 34, "e-1");
      // The jump stores its own callback in pending, which destroys the search's callback
      // uncalled.
      Run(jump);
    } else {
      pending = nullptr;
    }
    EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), 0) << "touches would stay blocked";
    // Only the search is counted, because in the first case the jump is still running at this
    // point.
    const auto& running = Shortcut::RunningShortcuts();
    EXPECT_EQ(std::count(running.begin(), running.end(), std::string(Node::SearchFieldObject::kFullName)), 0)
        << "a search that can never end is not under way: guides would wait for it for good";
    // Dropping the jump's callback as well must leave no shortcut running in either case.
    pending = nullptr;
    EXPECT_FALSE(Shortcut::IsRunningShortcut());
  }
}

// A jump whose node is let go while the field mode still holds its callback,
// and a jump whose callback the field mode forgets, leave nothing under way;
// the forgotten one's end callbacks never run.
TEST_F(FieldNodesTest, AJumpThatCanNeverEndLeavesNothingUnderWay) {
  {
    // The block holds the only named reference to the node, so leaving it lets the node go while
    // pending still has the callback. That works only if the callback does not keep the node
    // alive.
    auto jump = Shortcut::Create<Node::SelectFieldPosition>();
    jump->SetLocation(12, 34, "e-1");
    Run(jump);
    ASSERT_TRUE(Shortcut::IsRunningShortcut());
  }
  EXPECT_FALSE(Shortcut::IsRunningShortcut()) << "the node let go";
  ASSERT_TRUE(pending);
  // The late answer finds its node gone and must do nothing: it neither crashes nor counts an end.
  std::exchange(pending, nullptr)();
  EXPECT_EQ(ends, 0);

  auto jump = Shortcut::Create<Node::SelectFieldPosition>();
  jump->SetLocation(1, 2, "");
  Run(jump);
  ASSERT_TRUE(Shortcut::IsRunningShortcut());
  // This time the node is still held and only its callback goes, so the running state has to
  // follow the callback too.
  pending = nullptr;
  EXPECT_FALSE(Shortcut::IsRunningShortcut()) << "the callback forgotten";
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(jump->IsUnderWay());
}

TEST_F(FieldNodesTest, AJumpWaitsForTheCameraAndAFocusEndsAtOnce) {
  auto jump = Shortcut::Create<Node::SelectFieldPosition>();
  jump->SetLocation(12, 34, "e-1");
  EXPECT_EQ(Run(jump), 0);
  // SetLocation takes no sector, so the 4 comes from the account record.
  EXPECT_EQ(asked, std::vector<std::string>{"shortcut 4 12:34 e-1"}) << "the player's own sector";
  std::exchange(pending, nullptr)();
  EXPECT_EQ(ends, 1);

  asked.clear();
  auto focus = Shortcut::Create<Node::FocusFieldPosition>();
  // Unlike the jump, the focus carries its own sector: the recorded line has 2, not the player's
  // 4.
  focus->SetFieldPosition(Zov::FieldPosition(2, 600, 601));
  // No callback is called and no frame is stepped, so the end must happen inside Execute.
  EXPECT_EQ(Run(focus), 1) << "ends before the camera arrives";
  EXPECT_EQ(asked, std::vector<std::string>{"move 2 600:601 0.5"});
}

// Outside a guild the teleport says so and leaves the field as it is; in one,
// the leader's cell puts the camera beside it and the station's placement
// preview inside the teleport range.
TEST_F(FieldNodesTest, AGuildTeleportPlacesTheStationPreviewAroundTheLeader) {
  auto http = ZovTest::FakeHttpClient::Install();
  std::vector<std::string> paths;
  http->SetResponder([&paths](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    // Keeps the part of the address from "/api" on, so the comparison does not depend on the
    // game's base address set below.
    paths.push_back(r.url.substr(r.url.find("/api")));
    return ZovTest::FakeHttpClient::Ok(R"({"status":0,"location":[300,420]})");
  });
  // The base address, token and enabled flag are set before any node runs, so the teleport's
  // request can go out to the fake client.
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  Zov::Net::Web::Manager::SetAccessToken("tok");
  Zov::Net::Web::Manager::IsEnable(true);
  ASSERT_TRUE(Table::Manager::game_config.LoadTable(R"([{"KEY":"GUILD_TELEPORT_CELL_RANGE","VALUE":"21"}])", false));
  auto cameraObject = Engine::SceneObject::Create("FieldCamera");
  auto camera = cameraObject->AddComponent<Zov::Scene::Display::Camera::SECameraGameMod>();
  camera->enabled(false);
  // The node reaches the camera through this hook, so the camera read later in the test is the one
  // it moved.
  Zov::Scene::Ui::Content::Field::Main::HomeNavigationSeams().fieldCamera = [camera] { return camera; };

  // Without a guild record the node ends at once with a message box. The six frames before the
  // path check give a wrongly sent request time to show up.
  auto alone = Shortcut::Create<Node::UseGuildTeleport>();
  alone->SetItemKey("tp_guild");
  EXPECT_EQ(Run(alone), 1);
  EXPECT_EQ(ui->BoxMessages(), std::vector<std::string>{Zov::Extension::ToLocalize(Node::UseGuildTeleport::kTextNoGuild)});
  StepFrames(6);
  EXPECT_TRUE(paths.empty());

  // From here the player has a guild, so the next node takes the other path.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::MyGuild>(7, 2)});
  auto teleport = Shortcut::Create<Node::UseGuildTeleport>();
  teleport->SetItemKey("tp_guild");
  EXPECT_EQ(Run(teleport), 0) << "waits for the leader's place";
  StepFrames(6);
  EXPECT_EQ(paths, std::vector<std::string>{"/api/guild/war/master_location"});
  // The end is counted only after the frames have delivered the leader's place; right after
  // Execute it was still 0.
  EXPECT_EQ(ends, 1);
  // One cell before the leader's, in the player's sector.
  const auto at = Zov::FieldPosition(camera->LookAt());
  // The leader stands at 300, 420, and one cell less on each axis gives 299, 419.
  EXPECT_EQ(at.LocationInSector, Engine::Vector2Int(299, 419));
  // This local name hides the fixture's pending callback; here it is the placement stored for the
  // station preview.
  const auto pending = Zov::Data::Manager::Common::FieldStructInfo();
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->object_type, "station");
  EXPECT_EQ(pending->item_key, "tp_guild");
  EXPECT_EQ(pending->radius, 2);
  EXPECT_FALSE(pending->is_guild_area_movement);
  ASSERT_EQ(pending->check_inside_area.size(), 1u);
  const auto area = pending->check_inside_area[0];
  // With a range of 21 the area reaches 10 cells to each side of the leader: 300 gives 290 to 310
  // and 420 gives 410 to 430, so both sides measure 20. It is centred on the leader's own cell,
  // not on the camera's 299, 419.
  EXPECT_FLOAT_EQ(area.x, 290.0f);
  EXPECT_FLOAT_EQ(area.y, 410.0f);
  EXPECT_FLOAT_EQ(area.width, 20.0f);
  EXPECT_FLOAT_EQ(area.height, 20.0f);

  // TearDown clears only field_search, so the config rows are removed here along with the camera
  // object this test created.
  Table::Manager::game_config.dicData.Clear();
  Engine::ObjectOps::Destroy(cameraObject);
}

}  // namespace
