// The field camera as the player drives it: the store's game-view input
// records (what the touch frame posts for touches no widget took) pan, glide,
// zoom and pick on the fake clock; construct mode scrolls at the screen edges;
// follow and the timed moves; and real touches through the UI camera, where a
// drag that starts on a control leaves the map alone.
#include "field/world/se_camera_game_mod.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/util/game/option_extension.h"
#include "data/records/map_entity_records.h"
#include "data/state/base/field_targets.h"
#include "data/state/signal_records.h"
#include "data/store/categories/council.h"
#include "data/store/manager.h"
#include "data/store/store_calls.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "field/objects/field_object.h"
#include "field/world/sector_manager.h"
#include "field/world/world_manager.h"
#include "field_fixture.h"
#include "platform/engine/camera.h"
#include "platform/engine/mouse_wheel.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/rx/observable.h"
#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_frame_template_list.h"
#include "data/store/local/local_seams.h"
#include "platform/engine/input.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "support/recording_ui.h"
#include "ui/framework/ui_game_view_input.h"
#include "ui/framework/ui_roots.h"

namespace {

using Camera = Zov::Scene::Display::Camera::SECameraGameMod;
namespace In = Zov::Data::Source::GameViewInput;
namespace Obj = Zov::Scene::Field::Object;
using Engine::Vector2;
using Engine::Vector3;

// Sets up one sector, a tilted field camera looking at kHome and the picking plane beneath it,
// then drives the camera mostly by posting input records to the data store. The camera answers in
// two ways: by moving, which tests read from LookAt and Distance, and by issuing show and hide
// commands, which the two callbacks collect in shown_ and hideCount_. Frames advance only through
// StepFrame, StepFrames and RunFor, so gliding and following can be checked step by step.
class FieldCameraTest : public ZovTest::FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    Zov::Data::Source::Packet::ServerInfo info;
    info.server_id = 1;
    // The sector has to exist and be the current one before the camera moves, because pans are
    // held inside the current sector's rectangle.
    Zov::Scene::Field::Sector::Manager::BuildGalaxy({info});
    Zov::Scene::Field::Sector::Manager::CurrentLookAtSectorId(1);
    auto object = Engine::SceneObject::Create("FieldCamera");
    object->transform()->localEulerAngles(Vector3(55.0f, 0.0f, 0.0f));
    auto engineCamera = object->AddComponent<Engine::Camera>();
    engineCamera->fieldOfView = 30.0f;
    engineCamera->farClipPlane = 5000.0f;
    camera_ = object->AddComponent<Camera>();
    // Sets the near bound of the zoom; the pinch test reaches exactly this 100.
    camera_->distance_min = 100.0f;
    Obj::FieldObjectSeamsOf().FieldModeCamera = [this] { return camera_; };
    // This frame has to come before MoveToTarget, since the start-up reset would otherwise act on
    // a camera that was already placed.
    StepFrame();  // the camera starts: construct mode off, reset to its start distance
    camera_->MoveToTarget(kHome);
    Zov::Scene::Field::WorldManager::OnEnter();  // the picking plane under the look point
    StepFrame();
    // The handles are kept as members because TearDown has to pass the same ones to remove the
    // callbacks. They capture this, so a callback left registered would write into a destroyed
    // fixture.
    hides_ = Zov::Data::MakeCallback<Zov::Data::Target::OnHideFieldCommand>([this](const auto&) { ++hideCount_; });
    shows_ = Zov::Data::MakeCallback<Zov::Data::Target::OnShowFieldCommand>(
        [this](const std::shared_ptr<Zov::Data::Target::OnShowFieldCommand>& t) { shown_.push_back(t->Data()); });
    Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hides_);
    Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnShowFieldCommand>(shows_);
  }
  void TearDown() override {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hides_);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnShowFieldCommand>(shows_);
    Zov::Scene::Field::WorldManager::OnLeave();
    Zov::Scene::Field::WorldManager::Release();
    // The option is global state that the tap test switches on; putting it back keeps the layer
    // order of later tests independent of it.
    Zov::OptionExtension::Set(Zov::Data::SystemOptionType::convenience_shipselect, false);
    FieldFixture::TearDown();
  }

  // Records go in through the store's update, so the camera gets them as a subscriber and not by a
  // direct call. A camera that has stopped listening therefore ignores them.
  static void Post(Zov::Data::SourceDataPtr record) { Zov::Data::Manager::UpdateSourceData({std::move(record)}); }
  static void DragStart(Vector2 at) {
    auto r = std::make_shared<In::DragStart>();
    r->TouchPosition = at;
    Post(r);
  }
  // The position and the change are separate fields: a pan follows the change, while construct
  // mode scrolls by where the finger is, even with a change of zero.
  static void Drag(Vector2 at, Vector2 delta) {
    auto r = std::make_shared<In::Drag>();
    r->TouchPosition = at;
    r->Delta = delta;
    Post(r);
  }
  static void DragEnd(Vector2 at) {
    auto r = std::make_shared<In::DragEnd>();
    r->TouchPosition = at;
    Post(r);
  }
  static void Tap(Vector2 at) {
    auto r = std::make_shared<In::Click>();
    r->TouchPosition = at;
    Post(r);
  }
  static void Pinch(float delta) {
    auto r = std::make_shared<In::Pinch>();
    r->Delta = delta;
    Post(r);
  }
  // Projects through the game camera as it stands now, so a result goes stale once the camera
  // moves or zooms.
  Vector2 ScreenOf(Vector3 world) const {
    const Vector3 s = camera_->GameCamera()->WorldToScreenPoint(world);
    return Vector2(s.x, s.y);
  }
  static Vector2 Centre() {
    return Vector2(static_cast<float>(Engine::Screen::width()) * 0.5f, static_cast<float>(Engine::Screen::height()) * 0.5f);
  }
  // A map object with its touch box on `layer` around `at`; `picker` puts a
  // picker on the box that names the object.
  Engine::Ref<Obj::FieldObject> MapObject(const std::string& id, Vector3 at, int layer, bool picker = true) {
    // The touch box is a child of the object and becomes its child 0, which the tap test relies on
    // to find the picker. It lies flat, 30 by 30 units and 1 high, so objects more than 30 units
    // apart along an axis do not overlap.
    auto root = Engine::SceneObject::Create(id);
    root->transform()->position(at);
    auto object = root->AddComponent<Obj::FieldObject>();
    object->Id = id;
    auto box = Engine::SceneObject::Create("Plane");
    box->layer(layer);
    // With false the box keeps its local placement and so ends up at the root's position; keeping
    // its world placement would leave it at the origin.
    box->transform()->SetParent(root->transform(), false);
    box->AddComponent<Widgets::BoxCollider>()->size = Vector3(30, 1, 30);
    if (picker) box->AddComponent<Obj::IFieldObjectPicker>()->Target = Engine::Ref<Obj::IFieldObjectSelectable>(object);
    return object;
  }

  static constexpr Vector3 kHome{3000.0f, 0.0f, 3000.0f};
  Engine::Ref<Camera> camera_;
  Zov::Data::Callback<Zov::Data::Target::OnHideFieldCommand> hides_;
  Zov::Data::Callback<Zov::Data::Target::OnShowFieldCommand> shows_;
  int hideCount_ = 0;
  std::vector<std::shared_ptr<Zov::Data::Source::ShowFieldCommand>> shown_;
};

TEST_F(FieldCameraTest, StartsAtItsStartDistanceAndLookPointNamesAgree) {
  EXPECT_FLOAT_EQ(camera_->Distance, 175.0f);
  EXPECT_FALSE(camera_->IsConstructMode());
  // Compared with a tolerance because the look point is worked out from the camera's placement and
  // not simply stored.
  const Vector3 look = camera_->LookAt();
  EXPECT_NEAR(look.x, kHome.x, 1e-2);
  EXPECT_NEAR(look.z, kHome.z, 1e-2);
  EXPECT_EQ(camera_->LookAt(), camera_->GetLookPosition());
  // A move with no distance set takes the start distance first.
  camera_->Distance = 0.0f;
  camera_->MoveToTarget(Vector3(4000, 0, 4000));
  EXPECT_FLOAT_EQ(camera_->Distance, 175.0f);
  EXPECT_NEAR(camera_->LookAt().x, 4000.0f, 1e-2);
}

TEST_F(FieldCameraTest, ADragKeepsTheMapUnderTheFingerThenGlidesOnAndComesToRest) {
  const Vector2 p = Centre();
  const Vector2 d(40.0f, 25.0f);
  Vector3 under;
  // Notes the map point beneath the finger before the drag. After the drag the same point has to
  // project to p + d, which tests the pan without assuming a scale from pixels to world units.
  ASSERT_TRUE(camera_->ScreenToLookAt(under, p));
  DragStart(p);
  Drag(p, d);
  const Vector2 now = ScreenOf(under);
  EXPECT_NEAR(now.x, p.x + d.x, 0.5f) << "the map point under the finger moved with it";
  EXPECT_NEAR(now.y, p.y + d.y, 0.5f);
  EXPECT_EQ(hideCount_, 1) << "a drag hides the command menu";

  // A fast drag: after release the look point keeps going the same way.
  for (int i = 0; i < 4; ++i) {
    // A frame passes before each drag, so the 60 pixels are spread over time and give the release
    // a speed to glide with.
    StepFrame();
    Drag(p, Vector2(60.0f, 0.0f));
  }
  // Read before the release, so the next frame's position shows the glide alone.
  const float released = camera_->LookAt().x;
  const float height = camera_->LookAt().y;
  DragEnd(p);
  EXPECT_TRUE(camera_->IsGliding());
  StepFrame();
  const float firstStep = camera_->LookAt().x;
  EXPECT_LT(firstStep, released) << "the map went on to the right, so the look point to the left";
  RunFor(3.0);
  EXPECT_FALSE(camera_->IsGliding()) << "at rest the glide ends by itself";
  const float rest = camera_->LookAt().x;
  EXPECT_LT(rest, firstStep);
  EXPECT_NEAR(camera_->LookAt().y, height, 1e-3) << "the glide keeps the height of the look point";
  // The exact comparison after five more frames proves that the glide has ended and is not merely
  // creeping below a tolerance.
  StepFrames(5);
  EXPECT_EQ(camera_->LookAt().x, rest);
}

TEST_F(FieldCameraTest, ASlowDragDoesNotGlideAndADragStartOrTapStopsAGlide) {
  const Vector2 p = Centre();
  DragStart(p);
  StepFrame();
  // One pixel in one frame is too slow to start a glide, so the look point has to stay exactly
  // where the drag left it.
  Drag(p, Vector2(1.0f, 0.0f));
  DragEnd(p);
  const Vector3 at = camera_->LookAt();
  StepFrame();
  EXPECT_FALSE(camera_->IsGliding());
  EXPECT_EQ(camera_->LookAt(), at);

  // Two rounds with the same fast drag: round 0 stops the glide with a new drag start, round 1
  // with a tap.
  for (auto stop : {0, 1}) {
    DragStart(p);
    for (int i = 0; i < 4; ++i) {
      StepFrame();
      Drag(p, Vector2(0.0f, 80.0f));
    }
    DragEnd(p);
    StepFrame();
    // Asserted first, because a glide that had not begun would make the stop check below pass for
    // nothing.
    ASSERT_TRUE(camera_->IsGliding());
    if (stop == 0) DragStart(p);
    else Tap(p);
    EXPECT_FALSE(camera_->IsGliding()) << (stop == 0 ? "drag start" : "tap");
    // Ends the drag that round 0 opened and clears the input state, so the second round starts
    // without leftovers from the first.
    DragEnd(p);
    camera_->OnResetInput();
  }
}

TEST_F(FieldCameraTest, APinchZoomsBetweenTheBoundsAroundTheSameLookPoint) {
  struct Case {
    float pinch, distance;
  };
  // Spreading the fingers (a positive change) brings the camera closer.
  const Case cases[] = {{1.0f, 125.0f}, {-1.0f, 175.0f}, {-2.0f, 275.0f}, {10.0f, 100.0f}, {-10.0f, 275.0f}};
  const Vector3 look = camera_->LookAt();
  // The cases run on from one another, at 50 units of distance per unit of pinch. From 175, a
  // pinch of 1 gives 125, -1 returns to 175 and -2 gives 275. Then 10 would give -225 and is held
  // at 100, and -10 would give 600 and is held at 275.
  for (const auto& c : cases) {
    Pinch(c.pinch);
    EXPECT_FLOAT_EQ(camera_->Distance, c.distance) << c.pinch;
    EXPECT_NEAR(camera_->LookAt().x, look.x, 1e-2);
    EXPECT_NEAR(camera_->LookAt().z, look.z, 1e-2);
  }
  camera_->ResetCamera();
  EXPECT_FLOAT_EQ(camera_->Distance, 175.0f);
}

TEST_F(FieldCameraTest, PansStayInsideTheCurrentSector) {
  // The sector's low corner: a drag far past it is held just inside.
  camera_->MoveToTarget(Vector3(100, 0, 100));
  StepFrame();
  // OnMove takes the direction in which the look point goes, the reverse of a drag's change:
  // negative values lead towards the low corner here, whereas a drag to the right moves the look
  // point left.
  for (int i = 0; i < 30; ++i) camera_->OnMove(Vector2(-500.0f, -500.0f));
  const auto rect = Zov::Scene::Field::Sector::Manager::CurrentSectorRect();
  // The look point is held 0.01 inside the edge and not on it, so it still belongs to the sector.
  EXPECT_NEAR(camera_->LookAt().x, rect.xMin() + 0.01f, 0.05f);
  EXPECT_NEAR(camera_->LookAt().z, rect.yMin() + 0.01f, 0.05f);
}

TEST_F(FieldCameraTest, ATapPicksByTheOptionsLayerOrderFallsThroughAndPicksEmptyCells) {
  const Vector3 spot = kHome;
  auto onA = MapObject("a", spot, 10);
  // Object b sits 2 units above a, so a ray from the camera meets b first. Getting a with the
  // option on therefore shows that the layer order decides and not the distance.
  auto onB = MapObject("b", spot + Vector3(0, 2, 0), 16);
  StepFrame();
  const Vector2 at = ScreenOf(spot);

  Zov::OptionExtension::Set(Zov::Data::SystemOptionType::convenience_shipselect, false);
  // InitCamera runs after each change of the option, so that the new layer order is in force when
  // the tap comes.
  camera_->InitCamera();
  Tap(at);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0]->Selected.Get(), onB.Get()) << "option off: the second layer first";
  EXPECT_EQ(hideCount_, 1);

  Zov::OptionExtension::Set(Zov::Data::SystemOptionType::convenience_shipselect, true);
  camera_->InitCamera();
  Tap(at);
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[1]->Selected.Get(), onA.Get()) << "option on: the first layer first";

  // A box without a picker falls through to the other layer; each layer hit hides once.
  Engine::ObjectOps::Destroy(onA->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<Obj::IFieldObjectPicker>());
  StepFrame();
  hideCount_ = 0;
  Tap(at);
  ASSERT_EQ(shown_.size(), 3u);
  EXPECT_EQ(shown_[2]->Selected.Get(), onB.Get());
  // With the option still on, layer 10 is hit first and hides once without finding a picker, then
  // layer 16 hides again and supplies b.
  EXPECT_EQ(hideCount_, 2);

  // Away from any object: the cell under the tap, nothing selected.
  const float half = static_cast<float>(Zov::FieldPosition::GridSize()) * 0.5f;
  const Vector3 empty =
      Zov::FieldPosition::FromWorldPostion(kHome + Vector3(60, 0, 40)).WorldPosition + Vector3(half, 0, half);
  Tap(ScreenOf(empty));
  ASSERT_EQ(shown_.size(), 4u);
  EXPECT_FALSE(shown_[3]->Selected);
  ASSERT_TRUE(shown_[3]->FieldPosition.has_value());
  EXPECT_EQ(shown_[3]->FieldPosition->LocationInSector, Zov::FieldPosition::FromWorldPostion(empty).LocationInSector);

  // A tap that meets nothing at all does nothing.
  Zov::Scene::Field::WorldManager::PickingObjectTransform()->sceneObject()->SetActive(false);
  Tap(ScreenOf(empty));
  EXPECT_EQ(shown_.size(), 4u);
}

// While the council's forced-move command is on, a tapped station is offered
// as the action's target instead of opening the command menu; any other
// object still opens it, and so does a station once the command is off.
TEST_F(FieldCameraTest, TheForcedMoveCommandAsksAboutATappedStationInsteadOfOpeningItsMenu) {
  using Council = Zov::Data::Manager::Council;
  const auto ui = ZovTest::RecordingUi::Install();
  // The question is put together from two tables: row 208 of council_hall names string 5208,
  // "Forced move", which fills {1}, and the station's name fills {0}.
  Zov::Table::Manager::str_table.LoadTable(
      R"([{"KEY":100944,"ENG":"Use {1} on {0}?"},{"KEY":5208,"ENG":"Forced move"}])", false);
  Zov::Table::Manager::council_hall.LoadTable(R"([{"KEY":208,"_NAME":5208}])", false);
  std::vector<std::string> targets;
  // Stands in for the server call and notes the target only. The completion callback is not run,
  // so the command stays on until the test switches it off.
  Zov::Data::Calls().CouncilAbilityUse = [&targets](int64_t, const std::string&, const std::string& target,
                                                    std::function<void(bool)>) { targets.push_back(target); };
  auto station = MapObject("st-1", kHome, 16);
  // The record is given the cell that the object really stands in, so entity data and world
  // position agree.
  const Engine::Vector2Int cell = Zov::FieldPosition::FromWorldPostion(kHome).LocationInSector;
  const auto record = Station("st-1", cell.x, cell.y, "Kim");
  station->SetEntity(record, true);
  // 80 units away, clear of the station's box, so the two taps cannot hit the same object.
  auto other = MapObject("other", kHome + Vector3(80, 0, 0), 16);
  StepFrame();
  // Both screen points are taken once and reused for the later taps; this holds because taps leave
  // the camera where it is.
  const Vector2 atStation = ScreenOf(station->sceneObject()->transform()->position());
  const Vector2 atOther = ScreenOf(other->sceneObject()->transform()->position());

  Council::ForceMoveCommand = true;
  Council::CouncilFieldActionTableItem = Zov::Table::Manager::council_hall.GetItem(208);
  Tap(atStation);
  EXPECT_EQ(ui->BoxMessages(), (std::vector<std::string>{"Use Forced move on Kim?"}));
  EXPECT_TRUE(shown_.empty()) << "no command menu for the offered station";
  // Declining must not send anything. The check after the second answer expects exactly one
  // target, so a call made here would show up there.
  ui->CloseLast(Zov::Scene::Ui::Result::No);

  Tap(atOther);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0]->Selected.Get(), other.Get());
  EXPECT_EQ(ui->BoxMessages().size(), 1u) << "only stations are offered";

  Tap(atStation);  // declined before: the mode is still on and asks again
  ASSERT_EQ(ui->BoxMessages().size(), 2u);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  EXPECT_EQ(targets, std::vector<std::string>{"st-1"}) << "the station's entity id is the target";

  Council::ForceMoveCommand = false;
  // The table item is let go before council_hall is cleared below, so the command does not keep
  // pointing at a removed row.
  Council::CouncilFieldActionTableItem = nullptr;
  Tap(atStation);
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[1]->Selected.Get(), station.Get());
  EXPECT_EQ(ui->BoxMessages().size(), 2u);

  Zov::Table::Manager::str_table.dicData.Clear();
  Zov::Table::Manager::council_hall.dicData.Clear();
  // Takes the recording interface out again, as it belongs to this test and not to the fixture's
  // teardown.
  Zov::UI::SetSeam(nullptr);
}

TEST_F(FieldCameraTest, ConstructModeScrollsAtTheEdgesOnlyAndTapsDoNothing) {
  camera_->IsConstructMode(true);
  EXPECT_EQ(hideCount_, 1) << "switching on hides the command menu";
  camera_->IsConstructMode(true);
  EXPECT_EQ(hideCount_, 1) << "the same value again does nothing";
  const float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
  struct Case {
    const char* name;
    Vector2 at;
    float dx, dz;  // sign of the look point's move (0: none)
  };
  const Case cases[] = {
      {"middle", Vector2(w * 0.5f, h * 0.5f), 0, 0},  {"top", Vector2(w * 0.5f, h * 0.9f), 0, 1},
      {"bottom", Vector2(w * 0.5f, h * 0.2f), 0, -1}, {"left", Vector2(w * 0.1f, h * 0.5f), -1, 0},
      {"right", Vector2(w * 0.9f, h * 0.5f), 1, 0},
  };
  for (const auto& c : cases) {
    // Read anew for each case, since the look point carries on from where the previous case left
    // it.
    const Vector3 before = camera_->LookAt();
    DragStart(c.at);
    const Vector3 afterStart = camera_->LookAt();
    // The change is zero on purpose: the step has to come from the finger's position near an edge.
    // A drag start and a drag each scroll by one step.
    Drag(c.at, Vector2(0, 0));
    const Vector3 after = camera_->LookAt();
    DragEnd(c.at);
    // Three idle frames show that scrolling is tied to input records; a finger held still or
    // lifted moves nothing, and no glide follows.
    StepFrames(3);
    EXPECT_FALSE(camera_->IsGliding()) << c.name;
    EXPECT_EQ(camera_->LookAt(), after) << c.name << ": no scrolling while the finger rests";
    const Vector3 stepOne = afterStart - before, stepTwo = after - afterStart;
    for (const Vector3& step : {stepOne, stepTwo}) {
      if (c.dx == 0) EXPECT_NEAR(step.x, 0.0f, 1e-3) << c.name;
      else EXPECT_NEAR(step.x, c.dx * 1.0f, 1e-3) << c.name << ": 10 pixels at 0.1 a pixel";
      // Sideways a step is exactly 1 unit, but the camera is tilted, so for the depth axis only
      // the direction and a least size of 0.5 are checked.
      if (c.dz == 0) EXPECT_NEAR(step.z, 0.0f, 1e-3) << c.name;
      else EXPECT_GT(step.z * c.dz, 0.5f) << c.name;
      EXPECT_NEAR(step.y, 0.0f, 1e-4) << c.name;
    }
  }
  // An object with a picker is placed near the look point, so the empty result comes from the mode
  // and not from a lack of something to pick.
  auto object = MapObject("a", kHome, 16);
  StepFrame();
  Tap(ScreenOf(camera_->LookAt()));
  EXPECT_TRUE(shown_.empty()) << "no pick in construct mode";

  // Off again: drags pan and taps pick.
  camera_->IsConstructMode(false);
  Tap(ScreenOf(object->transform()->position()));
  EXPECT_EQ(shown_.size(), 1u);
  const Vector3 before = camera_->LookAt();
  DragStart(Centre());
  Drag(Centre(), Vector2(30, 0));
  EXPECT_LT(camera_->LookAt().x, before.x - 1.0f);
}

TEST_F(FieldCameraTest, FollowsAnActiveTargetUntilItGoesOrTheMapIsDragged) {
  auto fleet = MapObject("f", kHome + Vector3(100, 0, 0), 16);
  camera_->SetFollowTarget(fleet->Followable());
  // Following happens in the frame update and goes straight to the target's position without
  // easing, so one frame is enough after each change.
  StepFrame();
  EXPECT_NEAR(camera_->LookAt().x, kHome.x + 100.0f, 1e-2);
  fleet->transform()->position(kHome + Vector3(150, 0, 20));
  StepFrame();
  EXPECT_NEAR(camera_->LookAt().x, kHome.x + 150.0f, 1e-2);
  EXPECT_NEAR(camera_->LookAt().z, kHome.z + 20.0f, 1e-2);

  DragStart(Centre());
  Drag(Centre(), Vector2(5, 5));
  EXPECT_FALSE(camera_->FollowTarget()) << "a pan drops the follow target";

  camera_->SetFollowTarget(fleet->Followable());
  // The target still exists and is merely inactive; the camera notices this at its next update and
  // lets go of it.
  fleet->sceneObject()->SetActive(false);
  StepFrame();
  EXPECT_FALSE(camera_->FollowTarget()) << "an inactive target is dropped";
}

TEST_F(FieldCameraTest, ATimedMoveTowardAMovingTransformEndsOnItsLastPosition) {
  auto target = Engine::SceneObject::Create("target")->transform();
  target->position(kHome + Vector3(200, 0, 0));
  int frames = 0;
  bool done = false;
  // The observable gives one value a frame while it moves and completes at the end. The lambdas
  // hold references to locals of this test, so the subscription must not outlive it.
  auto move = camera_->SmoothMoveToTargetObservable(target, 1.0f).Subscribe([&](const Rx::Unit&) { ++frames; },
                                                                             [&] { done = true; });
  RunFor(0.5);
  EXPECT_FALSE(done);
  const float halfway = camera_->LookAt().x;
  // The band of 50 to 150 around the midpoint of 100 shows that the move is under way without
  // fixing its easing curve.
  EXPECT_GT(halfway, kHome.x + 50.0f);
  EXPECT_LT(halfway, kHome.x + 150.0f);
  // The target shifts in mid-move. After 0.5 + 0.6 = 1.1 seconds the one-second move is over, and
  // it has to end at the new place, so the goal is read from the transform as it goes and not once
  // at the start.
  target->position(kHome + Vector3(300, 0, 50));
  RunFor(0.6);
  EXPECT_TRUE(done);
  EXPECT_GT(frames, 10);
  EXPECT_NEAR(camera_->LookAt().x, kHome.x + 300.0f, 1e-2);
  EXPECT_NEAR(camera_->LookAt().z, kHome.z + 50.0f, 1e-2);
  move.Dispose();
}

TEST_F(FieldCameraTest, ADisabledCameraHearsNoInputAndStopsItsGlide) {
  DragStart(Centre());
  for (int i = 0; i < 4; ++i) {
    StepFrame();
    Drag(Centre(), Vector2(70, 0));
  }
  DragEnd(Centre());
  StepFrame();
  ASSERT_TRUE(camera_->IsGliding());
  // Disabling ends the glide at once, without waiting for a frame.
  camera_->enabled(false);
  EXPECT_FALSE(camera_->IsGliding());
  const Vector3 at = camera_->LookAt();
  const float distance = camera_->Distance;
  DragStart(Centre());
  Drag(Centre(), Vector2(50, 50));
  Pinch(1.0f);
  StepFrames(3);
  EXPECT_EQ(camera_->LookAt(), at);
  EXPECT_EQ(camera_->Distance, distance);
  camera_->enabled(true);
  Pinch(1.0f);
  // A single pinch counts: 175 - 50 = 125. The one posted while the camera was off was dropped and
  // not kept for later.
  EXPECT_FLOAT_EQ(camera_->Distance, distance - 50.0f);
}

// ---- real touches: the window's touches through the UI camera ----

// The page's root on the UI layer with the touch frame behind its widgets,
// as the field's page holds it, and one control of the page.
class FieldCameraTouchTest : public FieldCameraTest {
 protected:
  // Adds a user interface on top of the base fixture's camera. The touch frame is a 4000 by 4000
  // widget at depth -100, behind everything else on the page, so it receives the touches that no
  // control takes and turns them into the input records the base tests post by hand. The layer is
  // opened and woken before its root, and the frame is opened last, when both are ready.
  void SetUp() override {
    FieldCameraTest::SetUp();
    Zov::Data::Local::LocalSeamsOf().IsGameModeField = [] { return true; };
    Engine::TemplateBuilder frame("UiGameViewInput");
    // The template stays inactive; it is a pattern for the pool, and the frame opened from it
    // below is what takes part in the page.
    frame.Active(false)
        .Add<Zov::Scene::Ui::UiGameViewInput>()
        .Add<Widgets::Widget>({{"width", 4000}, {"height", 4000}, {"depth", -100}})
        .Add<Widgets::BoxCollider>({{"size", Vector3(4000, 4000, 0)}});
    Vantel::Framework::UI::UiFramePool::ClearTemplateList();
    Vantel::Framework::UI::UiFramePool::Initialize(
        Vantel::Framework::UI::UiFrameTemplateList::FromTemplates({frame.Make()}));
    auto rootObject = Engine::SceneObject::Create("UiRoot");
    rootObject->layer(5);
    auto widgetsRoot = rootObject->AddComponent<Widgets::UiRoot>();
    // With the manual height equal to the screen's, one interface unit covers one pixel, so the
    // control's size and place can be read as pixels.
    widgetsRoot->manualHeight = Engine::Screen::height();
    auto camObject = Widgets::WidgetTools::AddChild(rootObject, "Camera");
    camObject->transform()->localPosition({0, 0, -100});
    auto uiCamera = camObject->AddComponent<Engine::Camera>();
    // The mask has just bit 5, the layer given to the root above, so the interface camera leaves
    // map objects on layers 10 and 16 alone.
    uiCamera->cullingMask = 1 << 5;
    uiCamera->nearClipPlane = -1000;
    uiCamera->farClipPlane = 1000;
    uiCamera->depth = 10;
    camObject->AddComponent<Widgets::UiCamera>();
    widgetsRoot->UpdateScale();
    rootObject->AddComponent<Widgets::Panel>();
    main_ = rootObject->AddComponent<Zov::Scene::Ui::UiRoot>();
    main_->UiCamera = uiCamera;
    auto layerObject = Widgets::WidgetTools::AddChild(rootObject, "Controllable");
    layerObject->AddComponent<Widgets::Panel>();
    main_->ControllerbleLayer = layerObject->AddComponent<Zov::Scene::Ui::UiControllerbleLayer>();
    main_->ControllerbleLayer->OnOpen();
    main_->ControllerbleLayer->OnWakeUp();
    main_->OnOpen();
    main_->OnWakeUp();
    ASSERT_TRUE(main_->ControllerbleLayer->OpenUiFrame<Zov::Scene::Ui::UiGameViewInput>(false));
    // A control of the page in the lower left.
    control_ = Widgets::WidgetTools::AddChild(layerObject, "Control");
    // Depth 50 against the touch frame's -100 puts the control in front, so a touch that begins on
    // it goes to the control.
    control_->AddComponent<Widgets::Sprite>()->depth(50);
    control_->AddComponent<Widgets::BoxCollider>()->size = Vector3(200, 200, 0);
    control_->AddComponent<Widgets::Button>();
    control_->transform()->localPosition(Vector3(-400, -200, 0));
    StepFrame();
  }
  void TearDown() override {
    Vantel::Framework::UI::UiFramePool::ClearTemplateList();
    FieldCameraTest::TearDown();
  }
  // One finger from `from` by `by` in `steps` moves, a frame each.
  void Swipe(Vector2 from, Vector2 by, int steps) {
    // Each change of the touch gets its own frame, so the interface camera sees a press, a row of
    // moves and a release. The last move has i equal to steps and lands on the point where the
    // touch ends.
    Engine::Input::BeginTouch(0, from);
    StepFrame();
    for (int i = 1; i <= steps; ++i) {
      Engine::Input::MoveTouch(0, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
      StepFrame();
    }
    Engine::Input::EndTouch(0, from + by);
    StepFrame();
  }
  Vector2 ControlOnScreen() const {
    // Uses the interface camera, not the field camera, because the control lives in the
    // interface's own space.
    const Vector3 p = main_->UiCamera->WorldToScreenPoint(control_->transform()->position());
    return Vector2(p.x, p.y);
  }
  Engine::Ref<Zov::Scene::Ui::UiRoot> main_;
  Engine::Ref<Engine::SceneObject> control_;
};

TEST_F(FieldCameraTouchTest, AFingerOnTheMapPansItButAFingerOnAControlDoesNot) {
  const Vector3 before = camera_->LookAt();
  // Starts 200 pixels right of the centre and ends 100 left of it, 50 pixels a frame. The control
  // begins 300 pixels left of the centre, so the finger stays clear of it.
  Swipe(Centre() + Vector2(200, 0), Vector2(-300, 0), 6);
  const Vector3 panned = camera_->LookAt();
  EXPECT_GT(panned.x, before.x + 5.0f) << "the map followed the finger to the left";
  RunFor(3.0);
  // The glide has to be over before the second swipe; otherwise the map would still be moving and
  // the exact comparison would fail.
  EXPECT_FALSE(camera_->IsGliding());

  const Vector3 rest = camera_->LookAt();
  // The control reaches 100 pixels from its middle, so after a third of the 300 pixels the finger
  // is over open map. The drag still belongs to the control, because the place where it began
  // decides.
  Swipe(ControlOnScreen(), Vector2(0, 300), 6);
  RunFor(1.0);
  EXPECT_EQ(camera_->LookAt(), rest) << "a drag that began on a control is the control's";
}

TEST_F(FieldCameraTouchTest, TwoFingersSpreadingBringTheCameraCloser) {
  // UpdateZoom counts the other way from a pinch: positive means farther out. From 175, 10 would
  // lead to 675 and is held at 275, which leaves room for the zoom in that follows.
  camera_->UpdateZoom(10.0f);  // as far out as it goes
  const float before = camera_->Distance;
  ASSERT_FLOAT_EQ(before, 275.0f);
  const Vector2 c = Centre();
  Engine::Input::BeginTouch(0, c + Vector2(-50, 0));
  StepFrame();
  Engine::Input::BeginTouch(1, c + Vector2(50, 0));
  StepFrame();
  // Both fingers move within one frame, widening the gap from 100 to 102 pixels. Two pixels at a
  // rate of 50 take 100 off the distance, from 275 to 175, which stays above the lower bound so
  // that no clamping hides the result.
  Engine::Input::MoveTouch(0, c + Vector2(-51, 0));
  Engine::Input::MoveTouch(1, c + Vector2(51, 0));
  StepFrames(2);
  Engine::Input::EndTouch(1, c + Vector2(51, 0));
  Engine::Input::EndTouch(0, c + Vector2(-51, 0));
  StepFrames(2);
  EXPECT_FLOAT_EQ(camera_->Distance, before - 2.0f * camera_->zoom_rate) << "two pixels apart";
}

// The desktop window's wheel: a notch away from the player over the map
// brings the camera closer, one towards the player takes it back; a turn
// over a control is not the map's and stays for the window to scroll with.
TEST_F(FieldCameraTouchTest, TheWheelOverTheMapZoomsAndOverAControlLeavesTheMapAlone) {
  const float start = camera_->Distance;
  // A wheel notch counts as half a unit of pinch, so 25 at a rate of 50: the distance goes from
  // 175 to 150 and back.
  const float notch = 0.5f * camera_->zoom_rate;
  Engine::MouseWheel::Turn(Centre(), 1.0f);
  StepFrame();
  EXPECT_FLOAT_EQ(camera_->Distance, start - notch);
  EXPECT_TRUE(Engine::MouseWheel::Taken());
  EXPECT_FALSE(Engine::MouseWheel::Pending()) << "taken once";
  // Further frames without a new turn must not apply the same notch again.
  StepFrames(2);
  EXPECT_FLOAT_EQ(camera_->Distance, start - notch);
  Engine::MouseWheel::Turn(Centre(), -1.0f);
  StepFrame();
  EXPECT_FLOAT_EQ(camera_->Distance, start);

  Engine::MouseWheel::Turn(ControlOnScreen(), 1.0f);
  StepFrames(3);
  EXPECT_FLOAT_EQ(camera_->Distance, start);
  // The earlier turns over the map were taken, so this also shows that a new turn starts out as
  // not taken.
  EXPECT_FALSE(Engine::MouseWheel::Taken()) << "the window scrolls with it";
}

}  // namespace
