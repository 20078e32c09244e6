// The field object manager: map requests by zone (skip rule and shrunk
// rectangle, as bytes on a real socket), answers matched by sequence id,
// one field object per entity id through add, update, leave and remove, the
// loader's per-step limit, fleets forgotten when they leave and at a socket
// login, and bad records dropped with a line.
#include "field/objects/field_object_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "data/records/socket/connection_messages.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/base/field_entities.h"
#include "data/store/categories/field.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "field/objects/path.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/zone_layer.h"
#include "field_fixture.h"
#include "net/net_seams.h"
#include "net/socket/socket_manager.h"
#include "net/socket/socket_seams.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/loopback_socket_session.h"
#include "support/recording_ui.h"

namespace {

using ObjectMgr = Zov::Scene::Field::Object::Manager;
namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
using Zone = Zov::Scene::Field::Zone::Carrier;

void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }

// Entities as the server's live notice (sequence id 0) brings them to the store.
void AddLive(std::vector<std::shared_ptr<P::MapEntity>> entities) {
  auto notice = std::make_shared<S::MAP_ENTITIES_ADD_NOTIFY>();
  notice->entities = std::move(entities);
  Post({notice});
}

std::shared_ptr<Zone> ZoneAt(int32_t zx, int32_t zy) {
  return std::make_shared<Zone>(Zov::FieldPosition(1, zx * 40, zy * 40), 1, 0, true);
}

class FieldObjectManagerTest : public ZovTest::FieldFixture {
 protected:
  std::shared_ptr<Zov::Data::Target::FieldEntities> Store() { return Zov::Data::Manager::Field::Entities(); }
  size_t Held(const std::string& id) { return Store()->Entities().count(id); }
};

// ---- requests on a real socket ----

class MapRequestTest : public FieldObjectManagerTest {
 protected:
  void SetUp() override {
    FieldObjectManagerTest::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
    Zov::Net::Web::Manager::SetAccessToken("tok-1");
    ASSERT_TRUE(socket_.Connect());
  }
  void TearDown() override {
    socket_.Disconnect();
    FieldObjectManagerTest::TearDown();
  }
  // The map requests the server received, as their JSON texts: once `expected`
  // have arrived (within two seconds of a busy machine's time), after a short
  // wait for any more.
  std::vector<std::string> Requests(size_t expected = 0) {
    const auto texts = [this] {
      std::vector<std::string> out;
      for (const auto& frame : socket_.server.Received()) {
        if (frame.id == 1060) {
          EXPECT_TRUE(frame.decoded);
          out.push_back(frame.json);
        }
      }
      return out;
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (texts().size() < expected && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return texts();
  }

  ZovTest::LoopbackSocketSession socket_{[this](double dt) { StepFrame(dt); }};
  std::shared_ptr<ZovTest::RecordingUi> ui_;
};

TEST_F(MapRequestTest, ZonesCoveredByTheLastRequestSendNothingAndANewZoneSendsTheShrunkUnion) {
  const auto a = ZoneAt(2, 3), b = ZoneAt(3, 3), c = ZoneAt(3, 4);
  ObjectMgr::RequestEntities({a, b});
  ObjectMgr::RequestEntities({a, b});  // the same zones
  ObjectMgr::RequestEntities({b});     // fewer, all covered
  ObjectMgr::RequestEntities(std::vector<std::shared_ptr<Zone>>{});  // nothing in view: the last zones stay
  ObjectMgr::RequestEntities({b, a, c});  // one more: the union of all three, one cell in on every side
  ObjectMgr::RequestEntities({c, b});  // covered by the last request
  EXPECT_EQ(Requests(2), (std::vector<std::string>{
                            R"({"type":1060,"server_id":1,"location":[[81,121],[159,159]]})",
                            R"({"type":1060,"server_id":1,"location":[[81,121],[159,199]]})",
                        }));
  EXPECT_EQ(ObjectMgr::RefreshedZoneIds(), (std::vector<std::string>{b->Id(), a->Id(), c->Id()}));
}

// ---- answers by sequence id ----

TEST_F(FieldObjectManagerTest, AnAreaIsRefreshedOnceWithTheRecordsOfItsNoticesInArrivalOrder) {
  AddLive({Station("old", 50, 50)});
  ASSERT_EQ(Held("old"), 1u);

  auto response = std::make_shared<S::RESPONSE_MAP_ENTITIES>();
  response->seq_id = 7;
  response->location = {{40, 40}, {120, 120}};
  auto first = std::make_shared<S::MAP_ENTITIES_ADD_NOTIFY>();
  first->seq_id = 7;
  first->entities = {Station("s1", 60, 60)};
  auto second = std::make_shared<S::MAP_ENTITIES_ADD_NOTIFY>();
  second->seq_id = 7;
  second->entities = {Station("s2", 70, 70)};
  Post({response});
  Post({first});
  Post({second});
  EXPECT_EQ(Held("s1"), 0u) << "records of a request reach the store only at its end";
  EXPECT_EQ(ObjectMgr::ReservedRequestAreaCount(), 1u);
  auto end = std::make_shared<S::RESPONSE_MAP_ENTITIES_END>();
  end->seq_id = 7;
  Post({end});
  EXPECT_EQ(Held("s1"), 1u);
  EXPECT_EQ(Held("s2"), 1u);
  EXPECT_EQ(Held("old"), 0u) << "an entity of the area the answer lacks is gone";
  EXPECT_EQ(ObjectMgr::ReservedRequestAreaCount(), 0u);
  EXPECT_EQ(ObjectMgr::RefreshAreaCount(), 0u);
  EXPECT_FALSE(log_->Contains("no requested area")) << "the end was matched";
}

// An answer's corners at the ends of their range: the area's size is taken
// without wrapping, so it still spans every cell between them.
TEST_F(FieldObjectManagerTest, AnAreaWithCornersAtTheEndsOfTheirRangeSpansEveryCellBetween) {
  AddLive({Station("old", 50, 50)});
  auto response = std::make_shared<S::RESPONSE_MAP_ENTITIES>();
  response->seq_id = 9;
  response->location = {{-2147483647 - 1, -2147483647 - 1}, {2147483647, 2147483647}};
  auto notice = std::make_shared<S::MAP_ENTITIES_ADD_NOTIFY>();
  notice->seq_id = 9;
  notice->entities = {Station("s1", 60, 60)};
  auto end = std::make_shared<S::RESPONSE_MAP_ENTITIES_END>();
  end->seq_id = 9;
  Post({response});
  Post({notice});
  Post({end});
  EXPECT_EQ(Held("s1"), 1u);
  EXPECT_EQ(Held("old"), 0u) << "inside the area, and missing from its answer";
}

TEST_F(FieldObjectManagerTest, EndsWithoutTheirRequestOrTheirRecordsAreLoggedAndChangeNothing) {
  const std::string prefix = "[Zov.Scene.Field.Object.Manager] : ";
  auto end = [](int64_t seq) {
    auto e = std::make_shared<S::RESPONSE_MAP_ENTITIES_END>();
    e->seq_id = seq;
    return e;
  };
  Post({end(9)});
  EXPECT_TRUE(log_->Has(prefix + "no requested area.")) << ::testing::PrintToString(log_->Texts());

  auto response = std::make_shared<S::RESPONSE_MAP_ENTITIES>();
  response->seq_id = 8;
  response->location = {{0, 0}, {40, 40}};
  Post({response});
  Post({end(8)});
  EXPECT_TRUE(log_->Has(prefix + "no responsed area."));
  EXPECT_EQ(ObjectMgr::ReservedRequestAreaCount(), 1u) << "the reserved area stays";

  // Sequence id 0 is a live notice: the manager keeps nothing for it.
  auto live = std::make_shared<S::RESPONSE_MAP_ENTITIES>();
  live->seq_id = 0;
  live->location = {{0, 0}, {40, 40}};
  auto liveAdd = std::make_shared<S::MAP_ENTITIES_ADD_NOTIFY>();
  liveAdd->entities = {Station("live", 5, 5)};
  Post({live, liveAdd});
  EXPECT_EQ(ObjectMgr::ReservedRequestAreaCount(), 1u);
  EXPECT_EQ(ObjectMgr::RefreshAreaCount(), 0u);
  EXPECT_EQ(Held("live"), 1u) << "the store applies a live notice itself";
}

// ---- one object per entity id ----

TEST_F(FieldObjectManagerTest, ARecordIsFoundAtItsCellByKind) {
  auto station = Station("st-1", 100, 100, "Ann");
  AddLive({station});
  const auto cell = station->FieldPosition().LocationInGalaxy;
  EXPECT_EQ(ObjectMgr::Find(cell), station);
  EXPECT_EQ(ObjectMgr::Find<P::station_MapEntity>(cell), station);
  EXPECT_FALSE(ObjectMgr::Find<P::path_MapEntity>(cell)) << "no record of that kind lies there";
  EXPECT_FALSE(ObjectMgr::Find<P::station_MapEntity>(Engine::Vector2Int{cell.x + 1, cell.y}));
}

// A guild change registers the records in view again, whichever sector the
// camera looks at: the view's rectangle and the records' cells compare in
// one space, also away from the sector at the galaxy's origin.
TEST_F(FieldObjectManagerTest, ARefreshRegistersTheRecordsInViewInEverySector) {
  auto home = Station("home", 100, 100);
  ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(
      R"([{"KEY":1,"POS_X":0,"POS_Y":0},{"KEY":2,"POS_X":1,"POS_Y":1}])", false));
  auto away = Station("away", 100, 100);  // the same cell of the next sector
  away->server_id = 2;
  AddLive({home, away});
  ObjectMgr::UpdateWorldObjects({home, away}, true);
  FixedSteps(2);
  ASSERT_TRUE(ObjectMgr::Find("away"));
  auto& world = Zov::Data::Target::FieldWorld();
  const auto cull = world.CullAdd;
  std::vector<std::string> registered;
  world.CullAdd = [&registered, cull](const Zov::Data::Target::FieldWorldSeams::EntityPtr& e) {
    registered.push_back(e->id);
    if (cull) cull(e);
  };
  auto camera = Engine::SceneObject::Create("FieldCamera")->AddComponent<Zov::Scene::Display::Camera::SECameraGameMod>();
  Zov::Scene::Field::Object::FieldObjectSeamsOf().FieldModeCamera = [camera] { return camera; };
  for (const auto& station : {home, away}) {
    SCOPED_TRACE(station->id);
    camera->MoveToTarget(station->FieldPosition().WorldPosition);
    registered.clear();
    ObjectMgr::RefreshCurrentView();
    EXPECT_EQ(registered, std::vector<std::string>{station->id});
  }
  world.CullAdd = cull;
}

TEST_F(FieldObjectManagerTest, OneObjectPerEntityIdThroughAddUpdateLeaveAndRemove) {
  auto station = Station("st-1", 100, 100, "Ann");
  AddLive({station});
  ObjectMgr::UpdateWorldObjects({station}, true);
  ObjectMgr::UpdateWorldObjects({station}, true);  // queued once
  EXPECT_EQ(ObjectMgr::WaitForLoadCount(), 1u);
  FixedSteps(2);
  auto object = ObjectMgr::Find("st-1").As<Zov::Scene::Field::Object::FieldObject>();
  ASSERT_TRUE(object);
  EXPECT_EQ(object->SetCount(), 1);
  EXPECT_EQ(object->transform()->position().x, 1000.0f);

  ObjectMgr::UpdateWorldObjects({Station("st-1", 100, 100, "Ann")}, true);
  EXPECT_EQ(object->SetCount(), 1) << "an equal record leaves the object as it is";
  auto renamed = Station("st-1", 100, 100, "Bea");
  ObjectMgr::UpdateWorldObjects({renamed}, true);
  EXPECT_EQ(object->SetCount(), 2);
  EXPECT_EQ(ObjectMgr::Find("st-1").Get(), object.Get()) << "the same object, not a second one";
  ObjectMgr::RefreshCurrentView();
  ObjectMgr::UpdateWorldObjects({renamed}, true);
  EXPECT_EQ(object->SetCount(), 2) << "outside the field mode a refresh does nothing";
  auto cameraObject = Engine::SceneObject::Create("FieldCamera");
  auto camera = cameraObject->AddComponent<Zov::Scene::Display::Camera::SECameraGameMod>();
  camera->MoveToTarget(Engine::Vector3(1000, 0, 1000));
  Zov::Scene::Field::Object::FieldObjectSeamsOf().FieldModeCamera = [camera] { return camera; };
  ObjectMgr::RefreshCurrentView();
  ObjectMgr::UpdateWorldObjects({renamed}, true);
  EXPECT_EQ(object->SetCount(), 3) << "a forced pass applies even an equal record";

  bool removed = false;
  ObjectMgr::ObservableRemove("st-1").Subscribe([&](const bool& r) { removed = r; });
  ObjectMgr::UpdateWorldObjects({}, true);  // out of view
  EXPECT_TRUE(removed);
  EXPECT_FALSE(ObjectMgr::Find("st-1"));
  EXPECT_EQ(Held("st-1"), 1u) << "a fixed object that leaves the view keeps its record";
  EXPECT_EQ(pool_.made["station"], 1);

  ObjectMgr::UpdateWorldObjects({renamed}, true);
  FixedSteps(1);
  EXPECT_TRUE(ObjectMgr::Find("st-1"));
  EXPECT_EQ(pool_.made["station"], 1) << "the pooled object came back";

  // The server removes it: the object goes and whoever waits for it hears none.
  auto remove = std::make_shared<S::MAP_ENTITIES_REMOVE_NOTIFY>();
  remove->entities = {renamed};
  Post({remove});
  EXPECT_FALSE(ObjectMgr::Find("st-1"));
  EXPECT_EQ(Held("st-1"), 0u);

  std::vector<bool> waited;
  ObjectMgr::ObservableFind("ghost").Subscribe([&](const Engine::Ref<Engine::Component>& c) { waited.push_back(!!c); });
  ObjectMgr::Remove("ghost");
  EXPECT_EQ(waited, std::vector<bool>{false});
  bool notInUse = true;
  ObjectMgr::ObservableRemove("ghost").Subscribe([&](const bool& r) { notInUse = r; });
  EXPECT_FALSE(notInUse);
}

// A map object that, on its frame update, takes an object off the map
// (itself, as a path that arrives does, or another).
class RemovingOnUpdate : public Zov::Scene::Field::Object::FieldObject,
                         public Zov::Scene::Field::Object::IFieldObjectUpdater {
 public:
  RemovingOnUpdate() = default;
  RemovingOnUpdate(const RemovingOnUpdate& other) : FieldObject(other) {}
  static inline std::vector<std::string> updated;
  static inline std::string removes;
  void OnUpdate() override {
    updated.push_back(Id);
    if (removes.empty()) return;
    if (Id == "st-a" || Id == removes) ObjectMgr::RemoveFieldObject(removes);
  }
};

// The frame update walks the objects while an update may change them: an
// object removed by an earlier one in the same walk is not updated, and
// nothing breaks.
TEST_F(FieldObjectManagerTest, AnUpdateThatRemovesAnotherObjectDuringTheWalkIsSafe) {
  pool_.kinds["station"] = [](Engine::SceneObject& object) { object.AddComponent<RemovingOnUpdate>(); };
  RemovingOnUpdate::updated.clear();
  RemovingOnUpdate::removes.clear();
  AddLive({Station("st-a", 100, 100), Station("st-b", 110, 110), Station("st-c", 120, 120)});
  ObjectMgr::UpdateWorldObjects({Station("st-a", 100, 100), Station("st-b", 110, 110), Station("st-c", 120, 120)},
                                true);
  FixedSteps(4);
  ASSERT_TRUE(ObjectMgr::Find("st-b"));
  // st-a takes itself off the map during its own update.
  RemovingOnUpdate::updated.clear();
  RemovingOnUpdate::removes = "st-a";
  StepFrame();
  EXPECT_FALSE(ObjectMgr::Find("st-a"));
  EXPECT_EQ(RemovingOnUpdate::updated, (std::vector<std::string>{"st-a", "st-b", "st-c"})) << "the walk goes on";
  // st-b is taken off by an earlier object of the same walk.
  RemovingOnUpdate::updated.clear();
  RemovingOnUpdate::removes = "st-c";
  AddLive({Station("st-a", 100, 100)});
  ObjectMgr::UpdateWorldObjects({Station("st-a", 100, 100)}, true);
  FixedSteps(4);
  RemovingOnUpdate::updated.clear();
  StepFrame();
  EXPECT_FALSE(ObjectMgr::Find("st-c"));
  EXPECT_EQ(std::count(RemovingOnUpdate::updated.begin(), RemovingOnUpdate::updated.end(), "st-c"), 0)
      << "removed before its turn: not updated";
  RemovingOnUpdate::removes.clear();
}

TEST_F(FieldObjectManagerTest, TheLoaderWorksFromTheEndAndLoadsOnePerStepWhileTheQueueIsLong) {
  pool_.Prewarm("station", 25);
  std::vector<ObjectMgr::EntityPtr> many;
  for (int i = 0; i < 25; ++i) many.push_back(Station("s" + std::to_string(i), 10 + i, 10));
  ObjectMgr::AddFieldObjects(many, true);
  FixedSteps(1);
  EXPECT_EQ(ObjectMgr::WaitForLoadCount(), 24u);
  EXPECT_TRUE(ObjectMgr::Find("s24")) << "the records queued last load first";
  FixedSteps(14);
  EXPECT_EQ(ObjectMgr::WaitForLoadCount(), 10u);
  FixedSteps(1);
  EXPECT_EQ(ObjectMgr::WaitForLoadCount(), 0u) << "ten left drain in one step";
  EXPECT_TRUE(ObjectMgr::Find("s0"));

  // A load that has to make a scene object ends its step.
  std::vector<ObjectMgr::EntityPtr> fresh;
  for (int i = 0; i < 3; ++i) fresh.push_back(Station("m" + std::to_string(i), 200 + i, 10));
  for (auto& e : fresh) e->type = "monster";
  ObjectMgr::AddFieldObjects(fresh, true);
  FixedSteps(1);
  EXPECT_EQ(ObjectMgr::WaitForLoadCount(), 2u);

  // Not asynchronous: everything queued loads at once.
  ObjectMgr::AddFieldObjects({Station("now", 300, 10)}, false);
  EXPECT_EQ(ObjectMgr::WaitForLoadCount(), 0u);
  EXPECT_TRUE(ObjectMgr::Find("now"));
  EXPECT_TRUE(ObjectMgr::Find("m0"));
}

// ---- fleets ----

TEST_F(FieldObjectManagerTest, FleetsAreForgottenWhenTheyLeaveTheViewAndAtASocketLogin) {
  auto fleet = Fleet("fleet-1", 10, 10, 1000, 50, 10, 2000);
  auto station = Station("st-1", 20, 20);
  AddLive({fleet, station});
  ObjectMgr::AddFieldObjects({fleet, station}, false);
  auto path = ObjectMgr::Find("fleet-1").As<Zov::Scene::Field::Object::Path>();
  ASSERT_TRUE(path);
  ObjectMgr::UpdateWorldObjects({station}, true);
  EXPECT_FALSE(ObjectMgr::Find("fleet-1"));
  EXPECT_EQ(Held("fleet-1"), 0u) << "forgotten until the server sends it again";
  EXPECT_GE(path->ReleasedFleets(), 1);

  AddLive({fleet});
  ObjectMgr::AddFieldObjects({fleet, station}, false);
  path = ObjectMgr::Find("fleet-1").As<Zov::Scene::Field::Object::Path>();
  ASSERT_TRUE(path);
  const int released = path->ReleasedFleets();
  auto login = std::make_shared<S::RESPONSE_LOGIN>();
  login->result = true;
  Post({login});
  EXPECT_FALSE(ObjectMgr::Find("fleet-1"));
  EXPECT_GT(path->ReleasedFleets(), released);
  EXPECT_EQ(Held("fleet-1"), 0u);
  EXPECT_TRUE(ObjectMgr::Find("st-1")) << "fixed objects stay";
  EXPECT_EQ(Held("st-1"), 1u);
}

// ---- bad records ----

TEST_F(FieldObjectManagerTest, BadRecordsAreLoggedOnceAndDroppedWhileTheRestLoad) {
  auto unknownKind = Station("odd", 30, 30);
  unknownKind->type = "spaceship_wreck";
  auto outside = Station("outside", 5000, 30);
  auto elsewhere = Station("elsewhere", 30, 30);
  elsewhere->server_id = 99;
  auto backwards = Fleet("back", 10, 10, 2000, 50, 10, 1000);
  auto good = Station("good", 40, 40);
  const std::vector<ObjectMgr::EntityPtr> view{unknownKind, outside, elsewhere, backwards, good};
  ObjectMgr::UpdateWorldObjects(view, true);
  FixedSteps(3);
  ObjectMgr::UpdateWorldObjects(view, true);
  FixedSteps(3);
  EXPECT_TRUE(ObjectMgr::Find("good"));
  for (const char* id : {"odd", "outside", "elsewhere", "back"}) EXPECT_FALSE(ObjectMgr::Find(id)) << id;
  const auto warnings = log_->Texts(Engine::LogLevel::Warning);
  EXPECT_EQ(warnings.size(), 4u) << ::testing::PrintToString(warnings);
  EXPECT_TRUE(log_->Has("[Zov.Scene.Field.Object.Manager] : no template spaceship_wreck for entity odd; dropped."));
  EXPECT_TRUE(log_->Has(
      "[Zov.Scene.Field.Object.Manager] : entity back is a path whose time goes backwards at way point 1; dropped."));
}

// An object whose next record the filter rejects does not go on with its
// last one: it leaves the map as if out of view, until a good record comes.
TEST_F(FieldObjectManagerTest, AnObjectWhoseNewRecordIsRejectedLeavesTheMap) {
  auto fleet = Fleet("fleet-1", 10, 10, 1000, 50, 10, 2000);
  auto station = Station("st-1", 20, 20);
  AddLive({fleet, station});
  ObjectMgr::AddFieldObjects({fleet, station}, false);
  ASSERT_TRUE(ObjectMgr::Find("fleet-1"));
  auto backwards = Fleet("fleet-1", 10, 10, 2000, 50, 10, 1000);
  auto outside = Station("st-1", 5000, 20);
  ObjectMgr::UpdateWorldObjects({backwards, outside}, true);
  FixedSteps(2);
  EXPECT_FALSE(ObjectMgr::Find("fleet-1")) << "no fleet on its old route";
  EXPECT_FALSE(ObjectMgr::Find("st-1"));
  EXPECT_EQ(log_->Texts(Engine::LogLevel::Warning).size(), 2u);
  ObjectMgr::UpdateWorldObjects({fleet, station}, true);
  FixedSteps(3);
  EXPECT_TRUE(ObjectMgr::Find("fleet-1"));
  EXPECT_TRUE(ObjectMgr::Find("st-1"));
}

}  // namespace
