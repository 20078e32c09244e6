// The tutorial's focus overlay as a new account meets it: a step that finds a
// command-ring button of the home base or of the galaxy map through the
// scene-object finder, dims the screen around it and lets only a tap on it
// through; the search's limits and endings; and the dimming's pieces.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_frame_pool.h"
#include "core/util/scene/find_scene_object.h"
#include "core/util/scene/scene_object_id.h"
#include "platform/engine/layers.h"
#include "platform/widgets/box_collider.h"
#include "ui/widgets/world/world_seams.h"
#include "screens/progress/focus/target_trace.h"
#include "data/records/module_records.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "field/command/ui_field_object_command.h"
#include "field/hud/ui_field_object_hud.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "ui/content/lobby/ui_lobby.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/element_button.h"
#include "screens/progress/focus/focus_effects.h"
#include "screens/progress/focus/ui_focus.h"
#include "screens/progress/focus/ui_focus_object.h"
#include "screens/progress/focus/ui_frame_background.h"
#include "ui/widgets/common/common_fixture.h"

namespace ProgressTest {
namespace {

using Engine::Ref;
using Zov::UI_;
using Zov::Shortcut::ResultEndProcess;
namespace Focus = Zov::Scene::Ui::Content::Focus;
namespace P = Zov::Data::Source::Packet;
using BT = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton::Type;
using Kind = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommandButton::ButtonType;
using Focus::RectInt;

// A module whose ring holds the buttons the test gives it.
class RingModule : public Zov::Scene::Lobby::Module::LobbyModule {
 public:
  std::vector<BT> buttons;

 protected:
  void SetCommandMenu(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand& ring) override {
    for (BT t : buttons) ring.SetNextButton(t);
  }
};

class FocusFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    Zov::Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiGuideContentsPage", "UiFocus", "UiFocusObject", "UiFrameNotFindMessage", "UiFrameEdge",
          "UiFrameTouchPoint", "UiFrameTouchPointArrow", "UiFrameBubble", "UiRoot3dContentsRoot",
          "UiLobbyModuleCommandRoot", "UiLobbyModuleCommand", "UiFieldHudRoot", "UiFieldObjectHudRoot",
          "UiFieldObjectCommandRoot", "UiFieldObjectCommand", "UiMain"});
    // The home base with its main page on top: no other page is open.
    Zov::UiFacadeSeamsOf().IsGameModeLobby = [] { return true; };
    ASSERT_TRUE(mode->OpenUiFrame<Zov::Scene::Ui::Content::Lobby::Main::UiMain>(true));
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"TUTORIAL_STEP_SKIP_WAITING_TIME","VALUE":"1","TYPE":"float"}])", false));
    auto& seams = Zov::Scene::Ui::FrameworkSeamsOf();
    savedRun = seams.RunShortcut;
    seams.RunShortcut = [this](int32_t type, int32_t shortcut) {
      shortcuts.push_back(std::to_string(type) + ":" + std::to_string(shortcut));
    };
  }
  void TearDown() override {
    Zov::Scene::Ui::FrameworkSeamsOf().RunShortcut = savedRun;
    Zov::UiFacadeSeamsOf().IsGameModeLobby = nullptr;
    Zov::Table::Manager::object_focus.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }

  // The home base's ring over a storage module, holding these buttons.
  Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand> OpenLobbyRing(std::vector<BT> buttons) {
    auto record = std::make_shared<P::storage_module>();
    record->module_id = "module-storage-1";
    record->module_type = "storage";
    record->level = 1;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
    StepFrame();
    auto object = Engine::SceneObject::Create("storage");
    auto module = object->AddComponent<RingModule>();
    module->SetModuleData(Zov::Data::Manager::Module::Get("module-storage-1"));
    module->buttons = std::move(buttons);
    module->OpenCommand();
    StepFrames(2);
    auto root = UI_::OpenRoot3dModuleCommandRoot(false);
    return root ? root->GetOpened<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand>()
                : Ref<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand>();
  }

  // The overlay as the tutorial's focus node opens it.
  Ref<Focus::UiFocus> OpenFocus(float waiting = 0.0f, bool closeOnBg = false, bool background = true) {
    auto focus = UI_::OpenGuideContent<Focus::UiFocus>();
    if (!focus) return focus;
    focus->SetOnCompleteFindObject([this](bool all) { finds.push_back(all); })
        .SetOnClose([this](ResultEndProcess r) { closes.push_back(r); })
        .SetWaitingTime(waiting)
        .SetCloseOnBgClick(closeOnBg)
        .SetShowBackground(background)
        .SetInactiveTouchTarget(false)
        .SetInactivateBg(false);
    return focus;
  }

  // A finger down and up at a world point that `camera` draws.
  void TapAt(const Ref<Engine::Camera>& camera, Engine::Vector3 world) {
    const Engine::Vector3 p = camera->WorldToScreenPoint(world);
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame(0.05);
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(3);
  }
  void Tap3dObject(const Ref<Engine::SceneObject>& object) {
    ASSERT_TRUE(object);
    auto button = object->GetComponentInChildren<Widgets::Button>(true);
    ASSERT_TRUE(button);
    TapAt(UI_::Root3d()->UiCamera, button->transform()->position());
  }
  static Focus::FocusData Step(const std::string& id, const std::string& type, int32_t shortcut = 0,
                               bool next = false, std::vector<std::string> effects = {"TouchPointArrow"},
                               int32_t description = 0) {
    return Focus::FocusData(id, type, description, shortcut, shortcut ? 1 : 0, next, std::move(effects));
  }

  std::function<void(int32_t, int32_t)> savedRun;
  std::vector<std::string> shortcuts;
  std::vector<bool> finds;
  std::vector<ResultEndProcess> closes;
};

// The home base: the step finds the ring's upgrade button, dims around it,
// keeps the neighbouring button from a tap, and lets the tap on the focused
// one through to the module's own action before reporting Success.
TEST_F(FocusFixture, AHomeBaseRingButtonIsFocusedAndOnlyItsTapGoesThrough) {
  std::vector<int32_t> lockers;
  auto& locker = Zov::Scene::Lobby::LobbySeamsOf().OpenLockerInventory;
  const auto lockerBefore = locker;
  locker = [&lockers](int32_t type) { lockers.push_back(type); };
  auto ring = OpenLobbyRing({BT::Info, BT::EquipmentInventory});
  ASSERT_TRUE(ring);
  const std::string id(Zov::Scene::Ui::Content::Lobby::ButtonTypeName(BT::EquipmentInventory));
  auto focus = OpenFocus();
  ASSERT_TRUE(focus);
  focus->FindTarget(-1.0f, true, {Step(id, "MenuRingCommand")});
  EXPECT_EQ(finds, std::vector<bool>{true});
  StepFrames(2);
  ASSERT_EQ(focus->openedUiFocusObjects().size(), 1u);
  auto object = focus->openedUiFocusObjects()[0];
  const RectInt rect = object->TargetRect();
  EXPECT_GT(rect.width, 0);
  EXPECT_GT(rect.height, 0);
  ASSERT_EQ(object->EffectFrames().size(), 1u) << "the arrow of the step";
  EXPECT_TRUE(object->EffectFrames()[0].As<Focus::Effect::UiFrameTouchPointArrow>());
  // The dimming covers everything but the button: four pieces around it.
  EXPECT_EQ(focus->uiframeBackground->currentRects().size(), 4u);

  // The other button of the ring, outside the cut-out: the tap stops at the overlay.
  Tap3dObject(ring->FindButtonSceneObject(BT::Info));
  EXPECT_TRUE(focus->IsOpened());
  EXPECT_TRUE(closes.empty());
  EXPECT_TRUE(ring->IsOpened()) << "the ring never heard the tap";

  Tap3dObject(ring->FindButtonSceneObject(BT::EquipmentInventory));
  EXPECT_EQ(closes, std::vector<ResultEndProcess>{ResultEndProcess::Success});
  EXPECT_FALSE(UI_::IsOpenedFocus());
  EXPECT_EQ(lockers, std::vector<int32_t>{1}) << "the focused button acted";
  EXPECT_TRUE(shortcuts.empty());
  locker = lockerBefore;
}

// The galaxy map: the ring's button is found the same way and the trace
// follows it when the ring moves; a step with a shortcut runs it instead of
// the button.
TEST_F(FocusFixture, AFieldRingButtonIsFollowedAndAStepWithAShortcutRunsItInsteadOfTheButton) {
  auto contents = UI_::OpenRoot3dContentRoot();
  ASSERT_TRUE(contents);
  auto hud = contents->OpenUiFrame<Zov::Scene::Ui::Content::Field::UiFieldHudRoot>(false);
  ASSERT_TRUE(hud);
  auto commandRoot = hud->OpenUiFrame<Zov::Scene::Ui::Content::Field::UiFieldObjectCommandRoot>(false);
  ASSERT_TRUE(commandRoot);
  auto ring = commandRoot->OpenUiFrame<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommand>(false);
  ASSERT_TRUE(ring);
  ring->Init();
  std::vector<std::string> clicks;
  using Content = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommandButton::Content;
  ring->SetButtons({Content(Kind::view, [&clicks] { clicks.push_back("view"); }),
                    Content(Kind::attack, [&clicks] { clicks.push_back("attack"); })});
  StepFrames(2);
  const std::string attack(Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommandButton::TypeName(Kind::attack));

  auto focus = OpenFocus();
  focus->FindTarget(-1.0f, true, {Step(attack, "MenuRingCommand", 4242)});
  StepFrames(2);
  ASSERT_EQ(focus->openedUiFocusObjects().size(), 1u);
  auto object = focus->openedUiFocusObjects()[0];
  const RectInt before = object->TargetRect();
  // The ring follows its map object: the trace and the cut-out follow it.
  ring->transform()->localPosition(ring->transform()->localPosition() + Engine::Vector3{40, 30, 0});
  StepFrames(2);
  const RectInt after = object->TargetRect();
  EXPECT_NE(after.x, before.x);
  EXPECT_NE(after.y, before.y);
  EXPECT_EQ(after.width, before.width);
  EXPECT_EQ(object->widgetTargetTrace->width(), after.width);
  const auto pieces = focus->uiframeBackground->currentRects();
  for (const auto& piece : pieces) {
    const bool overlaps = piece.x < after.xMax() && after.x < piece.xMax() && piece.y < after.yMax() &&
                          after.y < piece.yMax();
    EXPECT_FALSE(overlaps) << "a dim piece over the moved target";
  }

  auto button = ring->ShownMenu()->GetButton(Kind::attack);
  ASSERT_TRUE(button);
  Tap3dObject(button->sceneObject());
  EXPECT_EQ(closes, std::vector<ResultEndProcess>{ResultEndProcess::Success});
  EXPECT_EQ(shortcuts, std::vector<std::string>{"1:4242"});
  EXPECT_TRUE(clicks.empty()) << "a step with a shortcut keeps the touch from the button";
}

// A next-button step takes no touch before the skip wait, then ends with
// Success and never runs its shortcut.
TEST_F(FocusFixture, ANextButtonStepWaitsOutTheSkipTimeAndRunsNoShortcut) {
  auto ring = OpenLobbyRing({BT::Info, BT::EquipmentInventory});
  ASSERT_TRUE(ring);
  const std::string id(Zov::Scene::Ui::Content::Lobby::ButtonTypeName(BT::Info));
  // From its object_focus row, as the tutorial's focus node reads it.
  ASSERT_TRUE(Zov::Table::Manager::object_focus.LoadTable(
      R"([{"KEY":1,"GROUP":31,"EFF_RES_NAME":"Edge:TouchPoint","OBJECT_ID":")" + id +
          R"(","OBJECT_TYPE":"MenuRingCommand","DESC":101671,"SHORTCUT":77,"SHORTCUT_TYPE":1,"IS_NEXT_BUTTON":1}])",
      false));
  auto focus = OpenFocus();
  focus->FindTarget(31, -1.0f, true);
  StepFrames(2);
  ASSERT_EQ(focus->openedUiFocusObjects().size(), 1u);
  auto object = focus->openedUiFocusObjects()[0];
  // "Edge:TouchPoint" names two effects; the description adds a bubble.
  const auto effects = object->EffectFrames();
  ASSERT_EQ(effects.size(), 3u);
  EXPECT_TRUE(effects[0].As<Focus::Effect::UiFrameEdge>());
  EXPECT_TRUE(effects[1].As<Focus::Effect::UiFrameTouchPoint>());
  EXPECT_TRUE(effects[2].As<Focus::Effect::UiFrameBubble>());

  Tap3dObject(ring->FindButtonSceneObject(BT::Info));
  EXPECT_TRUE(closes.empty()) << "touched within the skip wait";
  RunFor(1.1);
  Tap3dObject(ring->FindButtonSceneObject(BT::Info));
  EXPECT_EQ(closes, std::vector<ResultEndProcess>{ResultEndProcess::Success});
  EXPECT_TRUE(shortcuts.empty());
  EXPECT_TRUE(ring->IsOpened()) << "a next button does not reach the button under it";
  // The effects went back to the pool, unattached.
  for (const auto& effect : effects) EXPECT_FALSE(effect->sceneObject()->activeSelf());
}

// The search: a target that shows up later is found within the limit; one
// that never shows gives up at the limit; a target under a popup is not the
// top-most element; a group of no steps is found at once.
TEST_F(FocusFixture, TheSearchFindsLateTargetsWithinItsLimitAndGivesUpAfterIt) {
  auto ring = OpenLobbyRing({BT::Info, BT::EquipmentInventory});
  ASSERT_TRUE(ring);
  const std::string id(Zov::Scene::Ui::Content::Lobby::ButtonTypeName(BT::Info));
  ring->sceneObject()->SetActive(false);
  auto focus = OpenFocus(3.0f);
  focus->FindTarget(5.0f, true, {Step(id, "MenuRingCommand")});
  RunFor(2.0);
  EXPECT_TRUE(finds.empty()) << "still searching";
  ring->sceneObject()->SetActive(true);
  StepFrames(2);
  EXPECT_EQ(finds, std::vector<bool>{true});
  RunFor(2.8);
  EXPECT_TRUE(closes.empty()) << "the waiting time runs from the find";
  RunFor(0.4);
  EXPECT_EQ(closes, std::vector<ResultEndProcess>{ResultEndProcess::Success});

  // Never found: Fail at about the limit, the missing target ignored.
  finds.clear();
  closes.clear();
  focus = OpenFocus();
  focus->FindTarget(5.0f, true, {Step("NoSuchButton", "MenuRingCommand")});
  RunFor(4.9);
  EXPECT_TRUE(closes.empty());
  RunFor(0.3);
  EXPECT_EQ(finds, std::vector<bool>{false});
  EXPECT_EQ(closes, std::vector<ResultEndProcess>{ResultEndProcess::Fail});

  // Group 0: no steps, found in the first pass; the whole screen is dimmed.
  closes.clear();
  focus = OpenFocus(1.0f);
  focus->FindTarget(0, -1.0f, true);
  StepFrames(2);
  EXPECT_TRUE(focus->isFindAllFocusObject());
  ASSERT_EQ(focus->uiframeBackground->currentRects().size(), 1u);
  RunFor(1.2);
  EXPECT_EQ(closes, std::vector<ResultEndProcess>{ResultEndProcess::Success});
}

// The background and the back key: a background tap ends with Fail only when
// so set; the back key never passes the overlay; Close on a closed overlay
// answers false and reports nothing.
TEST_F(FocusFixture, BackgroundTapsAndTheBackKeyFollowTheOptions) {
  auto focus = OpenFocus(0.0f, false);
  focus->FindTarget(0, 0.0f, false);
  StepFrames(2);
  TapAt(UI_::Root()->UiCamera, UI_::Root()->transform()->position());
  EXPECT_TRUE(focus->IsOpened()) << "CloseOnBgClick off";
  EXPECT_TRUE(focus->Back());
  EXPECT_TRUE(focus->IsOpened());
  EXPECT_TRUE(focus->Close());
  EXPECT_EQ(closes, std::vector<ResultEndProcess>{ResultEndProcess::Fail});
  EXPECT_FALSE(focus->Close());
  EXPECT_EQ(closes.size(), 1u);

  focus = OpenFocus(0.0f, true);
  focus->FindTarget(0, 0.0f, false);
  StepFrames(2);
  TapAt(UI_::Root()->UiCamera, UI_::Root()->transform()->position());
  EXPECT_EQ(closes, (std::vector<ResultEndProcess>{ResultEndProcess::Fail, ResultEndProcess::Fail}));

  // Closed by its parent page: the caller still hears Fail, once.
  focus = OpenFocus();
  focus->FindTarget(0, 0.0f, false);
  ASSERT_TRUE(focus->ParentPage());
  focus->ParentPage()->CloseUiFrame(focus->Id());
  EXPECT_EQ(closes.size(), 3u);
  EXPECT_EQ(closes.back(), ResultEndProcess::Fail);
}

// Missing targets not ignored: development builds show the list, naming the
// step and why; confirming it ends the overlay with Fail.
TEST_F(FocusFixture, MissingTargetsAreListedOnTheDeveloperPage) {
  auto focus = OpenFocus();
  focus->FindTarget(-1.0f, false, {Step("NoSuchButton", "MenuRingCommand")});
  auto opened = UI_::GetOpenedAllGuideContent(std::type_index(typeid(Focus::UiFrameNotFindMessage)));
  ASSERT_TRUE(opened && opened->size() == 1u);
  auto page = opened->front().As<Focus::UiFrameNotFindMessage>();
  ASSERT_TRUE(page);
  EXPECT_NE(page->labelDesc->text().find("[MenuRingCommand] NoSuchButton"), std::string::npos);
  EXPECT_NE(page->labelDesc->text().find("not found"), std::string::npos);
  EXPECT_TRUE(closes.empty());
  StepFrames(2);
  Tap(page->buttonConfirm);
  EXPECT_EQ(closes, std::vector<ResultEndProcess>{ResultEndProcess::Fail});
}

// The dimming: the pieces around one or two cut-outs, their reuse, and the
// rebuild after a size change or a hide.
TEST_F(FocusFixture, TheDimmingCoversAllButTheCutOutsAndReusesItsItems) {
  auto focus = OpenFocus(0.0f, false, true);
  ASSERT_TRUE(focus);
  auto bg = focus->uiframeBackground;
  auto widget = bg->sceneObject()->GetComponent<Widgets::Widget>();
  widget->SetDimensions(100, 50);
  struct Case {
    const char* name;
    std::vector<RectInt> cuts;
    std::vector<RectInt> pieces;
  };
  const Case cases[] = {
      {"no cut-out", {}, {{0, 0, 100, 50}}},
      {"inside", {{40, 10, 20, 20}}, {{0, 30, 100, 20}, {0, 0, 100, 10}, {0, 10, 40, 20}, {60, 10, 40, 20}}},
      {"on the left edge", {{0, 10, 20, 20}}, {{0, 30, 100, 20}, {0, 0, 100, 10}, {20, 10, 80, 20}}},
      {"over everything", {{-10, -10, 200, 100}}, {}},
      {"only touching", {{100, 0, 30, 50}}, {{0, 0, 100, 50}}},
      {"outside", {{300, 300, 10, 10}}, {{0, 0, 100, 50}}},
      {"two overlapping",
       {{40, 10, 20, 20}, {50, 20, 30, 20}},
       {{0, 40, 100, 10}, {0, 30, 50, 10}, {80, 30, 20, 10}, {0, 0, 100, 10}, {0, 10, 40, 20}, {60, 10, 40, 10},
        {80, 20, 20, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bg->SetBackground(c.cuts);
    EXPECT_EQ(bg->currentRects(), c.pieces);
    ASSERT_EQ(bg->visibleItems().size(), c.pieces.size());
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      auto item = bg->visibleItems()[i];
      EXPECT_TRUE(item->sceneObject()->activeSelf());
      EXPECT_EQ(item->transform()->localPosition().x, c.pieces[i].x);
      EXPECT_EQ(item->widget()->width(), c.pieces[i].width);
    }
  }
  // Seven items were the most ever needed: the stack holds them all now.
  bg->SetBackground({{40, 10, 20, 20}});
  const auto items = bg->visibleItems();
  EXPECT_EQ(items.size() + bg->pooledItemCount(), 7u);
  // The same cut-outs and size: nothing is touched.
  items[0]->transform()->localPosition(Engine::Vector3{-999, 0, 0});
  bg->SetBackground({{40, 10, 20, 20}});
  EXPECT_EQ(bg->visibleItems()[0]->transform()->localPosition().x, -999.0f);
  // A new size alone rebuilds.
  widget->SetDimensions(120, 50);
  bg->SetBackground({{40, 10, 20, 20}});
  EXPECT_EQ(bg->currentRects()[0], (RectInt{0, 30, 120, 20}));
  // Hidden and shown again, the same cut-outs rebuild.
  bg->sceneObject()->SetActive(false);
  EXPECT_TRUE(bg->visibleItems().empty());
  bg->sceneObject()->SetActive(true);
  widget->SetDimensions(120, 50);
  bg->SetBackground({{40, 10, 20, 20}});
  EXPECT_EQ(bg->visibleItems().size(), 4u);
}


// A 3D target is traced as a square from its colliders: its side is the
// larger of their width and height over the viewport depth and the mode's
// projection value (floor(m / (z * p) * 0.25 * 100)), and it follows the
// object as it moves nearer.
TEST_F(FocusFixture, AThreeDimensionalTargetIsASquareThatFollowsItsDistance) {
  auto cameraObject = Engine::SceneObject::Create("gameCamera");
  auto camera = cameraObject->AddComponent<Engine::Camera>();
  auto& world = Zov::Scene::Ui::Content::WorldSeamsOf();
  const auto savedMode = world.CurrentGameMode;
  world.CurrentGameMode = [camera]() -> std::optional<Zov::Scene::Ui::Content::GameModeView> {
    Zov::Scene::Ui::Content::GameModeView view;
    view.game_camera = camera;
    view.ViewportProjectionValue = 1.0f;
    return view;
  };
  auto module = Engine::SceneObject::Create("module");
  module->AddComponent<Zov::Utility::SceneObjectID::ComponentSceneObjectID>()->Id = "module-1";
  auto colliderObject = Engine::SceneObject::Create("collider");
  colliderObject->transform()->SetParent(module->transform(), false);
  colliderObject->layer(Engine::LayerMask::NameToLayer("ModuleCollider"));
  colliderObject->AddComponent<Widgets::BoxCollider>()->size = Engine::Vector3{10, 6, 2};
  module->transform()->position(Engine::Vector3{0, 0, 32});
  StepFrame();

  auto focus = OpenFocus();
  focus->FindTarget(-1.0f, true, {Step("module-1", "SceneObjects")});
  StepFrames(2);
  ASSERT_EQ(focus->openedUiFocusObjects().size(), 1u);
  auto object = focus->openedUiFocusObjects()[0];
  // floor(10 / 32 * 0.25 * 100) = floor(7.8125)
  EXPECT_EQ(object->TargetRect().width, 7);
  EXPECT_EQ(object->TargetRect().height, 7);
  module->transform()->position(Engine::Vector3{0, 0, 16});
  StepFrames(2);
  EXPECT_EQ(object->TargetRect().width, 15) << "floor(10 / 16 * 25): followed at the end of the frame";
  EXPECT_EQ(object->widgetTargetTrace->width(), 15);
  // A touch on the square completes a step that has no button to forward to.
  TapAt(UI_::Root()->UiCamera, object->buttonDummy->transform()->position());
  EXPECT_EQ(closes, std::vector<ResultEndProcess>{ResultEndProcess::Success});

  world.CurrentGameMode = savedMode;
  Engine::DestroyImmediate(module);
  Engine::DestroyImmediate(cameraObject);
}


// The bubble stands where the screen has room: below a target in the upper
// part, above one in the lower part, right of a target in the left third,
// left of one in the right third, centred in the middle; its body fits the
// step's text.
TEST_F(FocusFixture, TheBubbleTurnsAwayFromTheBorderItsTargetIsNearAndFitsItsText) {
  auto screen = Engine::SceneObject::Create("screen");
  screen->transform()->SetParent(UI_::Root()->transform(), false);
  screen->layer(Engine::LayerMask::NameToLayer("UI"));
  screen->AddComponent<Widgets::Widget>()->SetDimensions(720, 1280);
  auto handle = Vantel::Framework::UI::UiFramePool::GetUiFrameFromPool<Focus::Effect::UiFrameBubble>(
      screen->transform());
  ASSERT_TRUE(handle);
  auto bubble = handle->Target().As<Focus::Effect::UiFrameBubble>();
  ASSERT_TRUE(bubble);
  bubble->sceneObject()->SetActive(true);
  auto target = Engine::SceneObject::Create("target");
  target->transform()->SetParent(screen->transform(), false);
  auto targetWidget = target->AddComponent<Widgets::Widget>();
  targetWidget->SetDimensions(40, 40);

  struct Case {
    Engine::Vector3 at;
    int x;  // in half-widths of the body, plus the gap on its side
    bool below;
  };
  const Case cases[] = {
      {{-300, 560, 0}, +1, true},   // top left: below and to the right
      {{0, 500, 0}, 0, true},       // top middle: below, centred
      {{300, -500, 0}, -1, false},  // bottom right: above and to the left
      {{-300, -40, 0}, +1, true},   // the middle row of faces still counts as upper
      {{-300, -150, 0}, +1, false}, // the row below it is the lower part
  };
  for (const auto& c : cases) {
    target->transform()->localPosition(c.at);
    bubble->SetTarget(targetWidget, Step("t", "Widget", 0, false, {}, 101671));
    StepFrame();
    bubble->RefreshUI();  // as the focus object does at the end of each frame
    const int w = bubble->widgetPivot->width(), h = bubble->widgetPivot->height();
    const Engine::Vector3 body = bubble->widgetPivot->transform()->localPosition();
    const int gapX = bubble->_bubbleOffset.x, gapY = bubble->_bubbleOffset.y;
    EXPECT_EQ(static_cast<int>(body.x), c.x == 0 ? 0 : c.x * (w / 2 + gapX)) << c.at.x << "," << c.at.y;
    EXPECT_EQ(static_cast<int>(body.y), c.below ? -(h / 2) - gapY : h / 2 + gapY) << c.at.x << "," << c.at.y;
    EXPECT_EQ(bubble->widgetTargetTrace->pivot(), c.below ? Widgets::Pivot::Bottom : Widgets::Pivot::Top);
  }

  // The body is the label plus the background's margins on each side.
  const int shortWidth = bubble->widgetPivot->width();
  EXPECT_EQ(shortWidth, bubble->labelText->width() + 32);
  EXPECT_EQ(bubble->widgetPivot->height(), bubble->labelText->height() + 24);
  EXPECT_EQ(bubble->labelText->text(), "Notice");
  bubble->SetTarget(targetWidget, Step("t", "Widget", 0, false, {}, 103694));
  EXPECT_GT(bubble->widgetPivot->width(), shortWidth) << "a longer text widens the body";

  bubble->sceneObject()->SetActive(false);
  handle->RestoreToPool();
  Engine::DestroyImmediate(target);
  Engine::DestroyImmediate(screen);
}

}  // namespace
}  // namespace ProgressTest
