// The world manager: the touch plane kept under the camera's look point and
// the look point posted to the store, a station's warp-out hidden and shown
// on time (one effect for two calls), the own teleport's input lock and
// camera jumps, and the structure-building mode putting the zone layer back
// as it was.
#include "field/world/world_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "data/records/socket/notice_messages.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/field_targets.h"
#include "data/state/signal_records.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/manager.h"
#include "field/objects/field_object.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/zone_layer.h"
#include "field_fixture.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "support/recording_ui.h"

namespace {

using Zov::Scene::Field::WorldManager;
using Camera = Zov::Scene::Display::Camera::SECameraGameMod;
namespace P = Zov::Data::Source::Packet;

class WorldManagerTest : public ZovTest::FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
    auto object = Engine::SceneObject::Create("field camera");
    camera_ = object->AddComponent<Camera>();
    StepFrame();  // the camera starts (and resets) before the test places it
    camera_->Distance = 100.0f;
    object->transform()->rotation(Engine::Quaternion::Euler(45.0f, 0.0f, 0.0f));
    camera_->MoveToTarget(Engine::Vector3(300, 0, 400));
    Zov::Scene::Field::Object::FieldObjectSeamsOf().FieldModeCamera = [this] { return camera_; };
    auto account = std::make_shared<Zov::Data::Target::Account>();
    account->account_id = "me";
    Zov::Data::Manager::Common::SetAccount(account);
  }
  void TearDown() override {
    WorldManager::OnLeave();
    WorldManager::Release();
    FieldFixture::TearDown();
  }
  static void Teleport(std::vector<std::shared_ptr<P::MapEntity>> stations) {
    auto notice = std::make_shared<Zov::Net::Socket::Protocol::STATION_ENTITY_MOVE_START_NOTIFY>();
    notice->entities = std::move(stations);
    Zov::Data::Manager::UpdateSourceData({notice});
  }
  static void ExpectNear(Engine::Vector3 a, Engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
  }
  Engine::Vector3 LookPoint() const { return camera_->GetLookPosition(); }

  std::shared_ptr<ZovTest::RecordingUi> ui_;
  Engine::Ref<Camera> camera_;
};

TEST_F(WorldManagerTest, TheTouchPlaneFollowsTheLookPointAndTheLookPointReachesTheStore) {
  WorldManager::OnEnter();
  auto plane = WorldManager::PickingObjectTransform();
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->sceneObject()->name(), "field_picking");
  EXPECT_EQ(plane->sceneObject()->layer(), 12);
  auto box = plane->sceneObject()->GetComponent<Widgets::BoxCollider>();
  ASSERT_TRUE(box);
  ExpectNear(box->size, Engine::Vector3(800, 1, 800));
  ExpectNear(plane->position(), Engine::Vector3(300, 0, 400));

  camera_->MoveToTarget(Engine::Vector3(520, 0, 610));
  StepFrame();
  ExpectNear(plane->position(), Engine::Vector3(520, 0, 610));
  auto look = Zov::Data::Manager::Field::CameraLookAt();
  ASSERT_TRUE(look);
  ExpectNear(look->LookAt, LookPoint());

  // After the field is left the plane stays where it was.
  WorldManager::OnLeave();
  camera_->MoveToTarget(Engine::Vector3(10, 0, 10));
  StepFrame();
  ExpectNear(plane->position(), Engine::Vector3(520, 0, 610));
}

// The camera reports every frame; the store is handed the look point only
// when it is not the one the store holds: after a move, and after the store's
// look point was made afresh (as a reset of the store does).
TEST_F(WorldManagerTest, TheStoreIsHandedTheLookPointOnlyWhenItDiffersFromTheOneItHolds) {
  std::vector<Engine::Vector3> handed;
  // The records themselves, kept as a reader may keep them: one handed out
  // never changes afterwards (the camera's records are reused).
  std::vector<std::shared_ptr<Zov::Data::Source::FieldCameraLookAtUpdate>> records;
  const auto heard = std::make_shared<Zov::Data::UpdateEvent>(
      [&handed, &records](const Zov::Data::SourceDataPtr& record) {
        if (auto look = std::dynamic_pointer_cast<Zov::Data::Source::FieldCameraLookAtUpdate>(record)) {
          handed.push_back(look->LookAt);
          records.push_back(look);
        }
        return false;
      },
      [] {});
  const auto keys = Zov::Data::Source::FieldCameraLookAtUpdate().DataKeys();
  Zov::Data::Manager::ResisterUpdateEvent(keys, heard);
  struct Step {
    const char* what;
    std::optional<Engine::Vector3> moveTo;  // none: the camera stays
    bool storeMadeAfresh;
    int frames;
    size_t handedAfter;
  };
  const Step steps[] = {
      {"the first frame on the map", std::nullopt, false, 1, 1},
      {"a still camera hands nothing more", std::nullopt, false, 5, 1},
      {"a move hands it once", Engine::Vector3(520, 0, 610), false, 1, 2},
      {"and resting there nothing", std::nullopt, false, 5, 2},
      {"a second move", Engine::Vector3(530, 0, 600), false, 3, 3},
      {"the store's point made afresh: handed again", std::nullopt, true, 3, 4},
  };
  WorldManager::OnEnter();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.moveTo) camera_->MoveToTarget(*step.moveTo);
    if (step.storeMadeAfresh) {
      Zov::Data::Manager::Field::SetCameraLookAt(std::make_shared<Zov::Data::Target::OnFieldCameraLookAtUpdate>());
    }
    for (int i = 0; i < step.frames; ++i) StepFrame();
    ASSERT_EQ(handed.size(), step.handedAfter);
    ExpectNear(handed.back(), LookPoint());
    ExpectNear(Zov::Data::Manager::Field::CameraLookAt()->LookAt, LookPoint());
    for (size_t i = 0; i < records.size(); ++i) ExpectNear(records[i]->LookAt, handed[i]);
  }
  Zov::Data::Manager::UnresisterUpdateEvent(keys, heard);
}

TEST_F(WorldManagerTest, TwoWarpOutsOfOneStationAreTrackedOnceAndShowItAgainOnTime) {
  WorldManager::OnEnter();
  auto object = Engine::SceneObject::Create("station");
  auto station = object->AddComponent<Zov::Scene::Field::Object::FieldObject>();
  station->Id = "st-1";
  WorldManager::PlayWarpOutEffect(station, Engine::Vector3(), 2.7f);
  EXPECT_FALSE(station->IsRenderingObjectShown());
  EXPECT_EQ(WorldManager::WarpOutMapEntityIds(), std::vector<std::string>{"st-1"});
  RunFor(0.5);
  WorldManager::PlayWarpOutEffect(station, Engine::Vector3(), 2.7f);
  EXPECT_FALSE(station->IsRenderingObjectShown()) << "the second call hides it again";
  EXPECT_EQ(WorldManager::WarpOutMapEntityIds().size(), 1u);
  RunFor(0.6);
  EXPECT_TRUE(station->IsRenderingObjectShown()) << "shown a second after the first call";
  RunFor(1.7);
  EXPECT_TRUE(WorldManager::WarpOutMapEntityIds().empty()) << "tracked until the first call's end";
  EXPECT_EQ(WorldManager::PendingTimerCount(), 0u) << "a timer that fired is gone";

  // Without an id nothing is hidden or tracked.
  auto anonymous = Engine::SceneObject::Create("x")->AddComponent<Zov::Scene::Field::Object::FieldObject>();
  WorldManager::PlayWarpOutEffect(anonymous, Engine::Vector3(), 2.7f);
  EXPECT_TRUE(anonymous->IsRenderingObjectShown());
  EXPECT_TRUE(WorldManager::WarpOutMapEntityIds().empty());
}

// Every station warping out runs its own timers; once they fire none is
// kept, however many warps a session sees.
TEST_F(WorldManagerTest, AWarpOutsTimersAreGoneOnceTheyFire) {
  WorldManager::OnEnter();
  std::vector<Engine::Ref<Zov::Scene::Field::Object::FieldObject>> stations;
  for (int i = 0; i < 20; ++i) {
    auto station = Engine::SceneObject::Create("station")->AddComponent<Zov::Scene::Field::Object::FieldObject>();
    station->Id = "st-" + std::to_string(i);
    WorldManager::PlayWarpOutEffect(station, Engine::Vector3(), 2.0f);
    stations.push_back(station);
  }
  EXPECT_EQ(WorldManager::PendingTimerCount(), 40u) << "two per warp-out";
  RunFor(1.2);
  EXPECT_EQ(WorldManager::PendingTimerCount(), 20u) << "the one-second timers fired";
  RunFor(1.0);
  EXPECT_EQ(WorldManager::PendingTimerCount(), 0u);
  for (const auto& station : stations) EXPECT_TRUE(station->IsRenderingObjectShown());
  EXPECT_TRUE(WorldManager::WarpOutMapEntityIds().empty());
}

TEST_F(WorldManagerTest, OnlyTheOwnTeleportLocksInputAndMovesTheCamera) {
  auto station = Zov::Data::Manager::Common::Station();
  ASSERT_TRUE(station);
  station->SetPosition({100, 100});
  station->SetPosition({200, 150});
  WorldManager::OnEnter();
  const Engine::Vector3 before = LookPoint();

  Teleport({Station("other", 40, 40)});
  EXPECT_EQ(ui_->lockCount, 0);
  ExpectNear(LookPoint(), before);

  Teleport({Station("other", 40, 40), Station("me", 200, 150)});
  EXPECT_EQ(ui_->lockCount, 1);
  EXPECT_EQ(ui_->lockLevel, Zov::Scene::Ui::LockType::WithoutUi);
  const float h = static_cast<float>(Zov::FieldPosition::GridSize());
  const Engine::Vector3 from = station->OldPosition().WorldPosition;
  ExpectNear(LookPoint(), Engine::Vector3(from.x + h, 0, from.z + h));
  RunFor(2.6);
  EXPECT_EQ(ui_->lockCount, 1) << "locked for the warp-in's length";
  RunFor(0.2);
  EXPECT_EQ(ui_->lockCount, 0);
  const Engine::Vector3 to = station->Position().WorldPosition;
  ExpectNear(LookPoint(), Engine::Vector3(to.x + h, 0, to.z + h));
}

// Without a position for the player's station the old place is unknown: the
// camera is not sent to the world origin, and after the warp it goes to
// where the notice says the station now stands.
TEST_F(WorldManagerTest, AnOwnTeleportWithoutAStationPositionNeverSendsTheCameraToTheOrigin) {
  Zov::Data::Manager::Common::SetStation(std::make_shared<Zov::Data::Target::StationData>());
  WorldManager::OnEnter();
  const Engine::Vector3 before = LookPoint();
  auto me = Station("me", 200, 150);
  Teleport({me});
  ExpectNear(LookPoint(), before);
  RunFor(2.8);
  EXPECT_EQ(ui_->lockCount, 0) << "the lock is lowered after the warp";
  const float h = static_cast<float>(Zov::FieldPosition::GridSize());
  const Engine::Vector3 to = me->FieldPosition().WorldPosition;
  ExpectNear(LookPoint(), Engine::Vector3(to.x + h, 0, to.z + h));
}

TEST_F(WorldManagerTest, TheBuildingModeShowsTheZoneLayerAndPutsItBackAsItWas) {
  WorldManager::OnEnter();
  EXPECT_TRUE(Zov::Scene::Field::Zone::Renderer::IsActive()) << "shown when no structure is being placed";
  Zov::Scene::Field::Zone::Renderer::SetActive(false);
  WorldManager::SetFieldStructureBuildingMode(true, Engine::Vector3());
  EXPECT_TRUE(Zov::Scene::Field::Zone::Renderer::IsActive());
  EXPECT_TRUE(camera_->IsConstructMode());
  WorldManager::SetFieldStructureBuildingMode(false, Engine::Vector3());
  EXPECT_FALSE(Zov::Scene::Field::Zone::Renderer::IsActive());
  EXPECT_FALSE(camera_->IsConstructMode());

  // Off without the game mode's camera still restores the layer.
  Zov::Scene::Field::Object::FieldObjectSeamsOf().FieldModeCamera = [] { return Engine::Ref<Camera>(); };
  Zov::Scene::Field::Zone::Renderer::SetActive(true);
  WorldManager::SetFieldStructureBuildingMode(true, Engine::Vector3());
  WorldManager::SetFieldStructureBuildingMode(false, Engine::Vector3());
  EXPECT_TRUE(Zov::Scene::Field::Zone::Renderer::IsActive());
}

}  // namespace
