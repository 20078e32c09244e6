// The game view input: touches that hit no widget become the store's input
// records, which the class-wide streams follow while the frame is awake.
#include "ui/framework/ui_game_view_input.h"

#include <gtest/gtest.h>

#include "data/state/base/field_targets.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "framework_fixture.h"
#include "platform/engine/input.h"

namespace UiFrameworkTest {
namespace {

using Engine::Input;
using Engine::Vector2;
using Zov::Scene::Ui::UiGameViewInput;

// Turns each class-wide stream into lines of text through Trace, so that a test can compare kind,
// position and order in one list. Touches are fed in through Engine::Input, frames are stepped to
// have them handled, and Inputs() then takes the lines.
class GameViewInputTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    // The store is reached through static calls, so it is reset first to keep a test from starting
    // with what an earlier one left.
    Zov::Data::Manager::Reset();
    // The flag is read at each call, so a test can move between home and field by setting inField
    // alone.
    Zov::Data::Local::LocalSeamsOf().IsGameModeField = [this] { return inField; };
    // Behind the page's widgets: a collider over the whole screen.
    Engine::TemplateBuilder frame("UiGameViewInput");
    // At depth -100 the frame lies behind the controls that the tests add at depth 50, so those
    // get a touch before it does.
    frame.Active(false)
        .Add<UiGameViewInput>()
        .Add<Widgets::Widget>({{"width", 4000}, {"height", 4000}, {"depth", -100}})
        .Add<Widgets::BoxCollider>({{"size", Engine::Vector3(4000, 4000, 0)}});
    Install({frame.Make()});
    MakeRoots();
    auto v2 = [](const std::string& kind) {
      return [kind](const Vector2& v) { Trace(kind + " " + std::to_string(int(v.x)) + "," + std::to_string(int(v.y))); };
    };
    // The streams belong to the class and not to a frame, so they can be followed before one is
    // opened and go on across several frames in one test.
    subs.Add(UiGameViewInput::ObservableOnClick().Subscribe(v2("click")));
    subs.Add(UiGameViewInput::ObservableOnDragStart().Subscribe(v2("drag start")));
    subs.Add(UiGameViewInput::ObservableOnDrag().Subscribe(v2("drag")));
    subs.Add(UiGameViewInput::ObservableOnDragEnd().Subscribe(v2("drag end")));
    subs.Add(UiGameViewInput::ObservableOnPinchStart().Subscribe([](const Rx::Unit&) { Trace("pinch start"); }));
    subs.Add(UiGameViewInput::ObservableOnPinch().Subscribe([](float d) { Trace("pinch " + std::to_string(int(d))); }));
    subs.Add(UiGameViewInput::ObservableOnPinchEnd().Subscribe([](const Rx::Unit&) { Trace("pinch end"); }));
  }
  void TearDown() override {
    // The static streams outlive the fixture; without this the old subscriptions would trace along
    // in the next test and double its lines.
    subs.Dispose();
    FrameworkFixture::TearDown();
  }
  // Steps a frame and throws away what the opening traced, so a test sees only the lines of its
  // own touches.
  Ref<UiGameViewInput> Open() {
    auto input = main->ControllerbleLayer->OpenUiFrame<UiGameViewInput>(false);
    StepFrame();
    Take();
    return input;
  }
  // Takes the traced lines, leaving out those that begin with "sound" or "trigger". Taking empties
  // the trace, so each call returns only what came since the last one.
  V Inputs() {
    V out;
    for (const auto& line : Take()) {
      if (line.rfind("sound", 0) != 0 && line.rfind("trigger", 0) != 0) out.push_back(line);
    }
    return out;
  }
  bool inField = false;
  Rx::CompositeDisposable subs;
};

TEST_F(GameViewInputTest, ATapIsAClickAndOneFingerDragsFromStartToEnd) {
  auto input = Open();
  ASSERT_TRUE(input);
  Input::BeginTouch(0, {300, 600});
  StepFrame();
  Input::EndTouch(0, {300, 600});
  StepFrames(2);
  EXPECT_EQ(Inputs(), (V{"click 300,600"}));

  Input::BeginTouch(0, {100, 100});
  StepFrame();
  Input::MoveTouch(0, {200, 100});  // past the drag threshold
  StepFrame();
  Input::MoveTouch(0, {250, 120});
  StepFrame();
  Input::EndTouch(0, {250, 120});
  StepFrames(2);
  // The number of drag lines in the middle is left open; at least three lines with a start in
  // front and the end at the back mean that the drag was reported between them and no click
  // followed the release.
  const V got = Inputs();
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(got.front().rfind("drag start", 0), 0u) << got.front();
  EXPECT_EQ(got.back(), "drag end 250,120");
  EXPECT_FALSE(input->IsDragging());
}

TEST_F(GameViewInputTest, TwoFingersPinchInsteadOfDraggingAndStillFingersGiveNoSteps) {
  auto input = Open();
  Input::BeginTouch(0, {100, 600});
  StepFrame();
  // The second finger comes down before the first has moved, so no drag has begun that the pinch
  // would have to end.
  Input::BeginTouch(1, {300, 600});
  StepFrame();
  StepFrame();  // the fingers stay still
  Input::MoveTouch(0, {60, 600});
  // The distance grows from 300 - 100 = 200 to 340 - 60 = 280, and the steps must add up to that
  // 80 however many frames they are spread over.
  Input::MoveTouch(1, {340, 600});  // 80 pixels further apart
  StepFrames(2);
  Input::EndTouch(1, {340, 600});
  StepFrames(2);
  Input::EndTouch(0, {60, 600});
  StepFrames(2);
  const V got = Inputs();
  EXPECT_EQ(std::count(got.begin(), got.end(), "pinch start"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "pinch end"), 1);
  int apart = 0;
  for (const auto& line : got) {
    EXPECT_NE(line.rfind("drag start", 0), 0u) << "a second finger at the drag start: no drag";
    // "pinch start" and "pinch end" share the prefix of the steps and have to be left out before
    // stoi, which throws on text without a number.
    if (line.rfind("pinch ", 0) == 0 && line != "pinch start" && line != "pinch end") apart += std::stoi(line.substr(6));
  }
  EXPECT_EQ(apart, 80);

  // Asleep, the frame watches no pinch.
  input->OnSleep();
  Input::BeginTouch(0, {100, 600});
  Input::BeginTouch(1, {300, 600});
  StepFrames(3);
  Input::EndTouch(0, {100, 600});
  Input::EndTouch(1, {300, 600});
  StepFrames(3);
  // rfind from position 0 matches only at the start of a line, so npos means that the line is no
  // pinch record.
  for (const auto& line : Inputs()) EXPECT_EQ(line.rfind("pinch", 0), std::string::npos) << line;
}

// Fingers pinching over a control of the page (a panel above the game view)
// zoom nothing; over the game view itself they do.
TEST_F(GameViewInputTest, APinchStartsOnlyOverTheGameView) {
  auto control = Widgets::WidgetTools::AddChild(main->ControllerbleLayer->sceneObject(), "Panel");
  control->AddComponent<Widgets::Sprite>()->depth(50);
  control->AddComponent<Widgets::BoxCollider>()->size = Engine::Vector3(200, 200, 0);
  auto input = Open();
  // The touch points are derived from the panel's place on the screen: 20 pixels to either side of
  // its centre keeps both fingers on it, while the other case uses a corner away from it.
  const Engine::Vector3 p = main->UiCamera->WorldToScreenPoint(control->transform()->position());
  struct Case {
    const char* where;
    Vector2 first, second;
    int pinchStarts;
  };
  const Case cases[] = {{"over the panel", {p.x - 20, p.y}, {p.x + 20, p.y}, 0},
                        {"over the game view", {40, 40}, {120, 40}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Input::BeginTouch(0, c.first);
    StepFrame();
    Input::BeginTouch(1, c.second);
    StepFrames(3);
    // Both fingers are lifted and frames stepped before the lines are read, so the next case
    // starts with no touch down.
    Input::EndTouch(1, c.second);
    Input::EndTouch(0, c.first);
    StepFrames(2);
    const V got = Inputs();
    EXPECT_EQ(std::count(got.begin(), got.end(), "pinch start"), c.pinchStarts);
  }
}

TEST_F(GameViewInputTest, InTheFieldAClickOnAPageControlHidesTheFieldCommandAndAtHomeItDoesNot) {
  int hides = 0;
  auto heard = Zov::Data::MakeCallback<Zov::Data::Target::OnHideFieldCommand>([&](const auto&) { ++hides; });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(heard);
  // A control of the page, on the controllable layer.
  auto control = Widgets::WidgetTools::AddChild(main->ControllerbleLayer->sceneObject(), "Control");
  control->AddComponent<Widgets::Sprite>()->depth(50);
  control->AddComponent<Widgets::BoxCollider>()->size = Engine::Vector3(100, 100, 0);
  control->AddComponent<Widgets::Button>();
  // Home comes first and the counter is not reset, so the 1 expected in the field is the total of
  // both passes. Closing the frame at the end of each pass leaves just one to react to the next
  // click.
  for (bool field : {false, true}) {
    inField = field;
    auto input = Open();
    const Engine::Vector3 p = main->UiCamera->WorldToScreenPoint(control->transform()->position());
    Input::BeginTouch(0, {p.x, p.y});
    StepFrame();
    Input::EndTouch(0, {p.x, p.y});
    StepFrames(2);
    EXPECT_EQ(hides, field ? 1 : 0) << (field ? "field" : "home");
    EXPECT_EQ(Inputs(), V{});  // the control took the click, not the game view
    main->ControllerbleLayer->CloseUiFrame(input);
  }
}

TEST_F(GameViewInputTest, AClickOverA3dUiObjectGoesToThatObjectAndGivesNoClickRecord) {
  // The 3D UI root, drawn under the 2D UI: its camera is below the main one.
  auto rootObject = RootObject("UiRoot3d", 8);
  auto camera = rootObject->transform()->Find("Camera")->GetComponent<Engine::Camera>();
  // A depth under the main camera's means that the 2D UI, with the game view's screen-wide
  // collider, is met before the object; the click has to be passed on from there.
  camera->depth = -1;
  rootObject->AddComponent<Zov::Scene::Ui::UiRoot3d>()->UiCamera = camera;
  auto target = Widgets::WidgetTools::AddChild(rootObject, "ModuleIcon");
  target->layer(8);
  target->AddComponent<Widgets::Widget>();
  target->AddComponent<Widgets::BoxCollider>()->size = Engine::Vector3(100, 100, 0);
  target->AddComponent<Widgets::Button>()->onClick.Add([] { Trace("3d object clicked"); });

  auto input = Open();
  Input::BeginTouch(0, {360, 640});  // the screen's centre, over the object
  StepFrame();
  Input::EndTouch(0, {360, 640});
  StepFrames(2);
  // The whole list is compared: the object hears the click once, and no "click 360,640" comes with
  // it.
  EXPECT_EQ(Inputs(), (V{"3d object clicked"}));
  EXPECT_TRUE(input->GetComponent<Widgets::BoxCollider>()->enabled());  // back on after the ray

  // The same frame is still open, so this tap also shows that it goes on taking touches after one
  // was passed to the object.
  Input::BeginTouch(0, {40, 40});  // beside it: the game world's
  StepFrame();
  Input::EndTouch(0, {40, 40});
  StepFrames(2);
  EXPECT_EQ(Inputs(), (V{"click 40,40"}));
}

}  // namespace
}  // namespace UiFrameworkTest
