/*
 * Drives simulated touches and keys through the UI's input dispatch frame by frame and compares
 * what the widgets receive with an expected, ordered list of strings. Small recorder components
 * turn the messages an object gets into text lines and append them to one shared trace, which the
 * fixture owns and publishes through a global pointer while a test runs. The fixture fixes the
 * screen size, builds a root and a panel, and converts UI units to pixels so that a touch can be
 * aimed at a box. A test queues input, steps the loop so that the dispatch sees it, then checks
 * the trace, the widgets or the dispatch's static state. Because order is compared as well as
 * content, a changed message sequence fails here even when the same messages are sent.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/messages.h"
#include "platform/engine/ray.h"
#include "platform/engine/screen.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/drag_drop_item.h"
#include "platform/widgets/event_listener.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/key_navigation.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"
#include "platform/engine/log.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/ui_root_with_camera.h"

namespace {

using Engine::Input;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using namespace Widgets;

// Points at the running test's trace and is null outside a test. The recorders have no reference
// to the fixture, so they write through this and check it first; a message that arrives once
// TearDown has cleared it is dropped.
std::vector<std::string>* g_trace = nullptr;

// Writes every touch message it gets as "<object> <message>[ <arg>]".
class Recorder : public Engine::Component {
 public:
  Recorder() = default;
  Recorder(const Recorder&) = default;
  // The receiver's name comes first, so that one trace can hold the messages of several objects
  // and still show who got what, and in which order.
  void Log(const std::string& line) {
    if (g_trace) g_trace->push_back(sceneObject()->name() + " " + line);
  }
  void OnPress(bool down) { Log(down ? "press" : "release"); }
  void OnClick() { Log("click"); }
  void OnSelect(bool on) { Log(on ? "select" : "deselect"); }
  void OnDragStart() { Log("dragstart"); }
  // The casts cut fractions off towards zero, so tests should move touches by whole pixels. From
  // 60 pixels right of At(-200, 0), x = 720, to At(200, 0), x = 1260, the line reads "drag 540,0".
  void OnDrag(Vector2 d) { Log("drag " + std::to_string(int(d.x)) + "," + std::to_string(int(d.y))); }
  void OnDragEnd() { Log("dragend"); }
  // The argument is the dragged object, not the receiver: "Target over Source" means that Target
  // was told Source is now above it.
  void OnDragOver(Ref<SceneObject> o) { Log("over " + o->name()); }
  void OnDragOut(Ref<SceneObject> o) { Log("out " + o->name()); }
  void OnTooltip(bool show) { Log(show ? "hold" : "unhold"); }
  void OnChildChanged() { Log("child changed"); }
  void OnClickItem(int item) { Log("item " + std::to_string(item)); }
};

// Writes the hover messages only, so the other tests' traces stay as they are.
class HoverRecorder : public Engine::Component {
 public:
  HoverRecorder() = default;
  HoverRecorder(const HoverRecorder&) = default;
  void OnHover(bool on) {
    if (g_trace) g_trace->push_back(sceneObject()->name() + (on ? " hover" : " unhover"));
  }
};

// Writes the double clicks only, for the same reason.
class DoubleClickRecorder : public Engine::Component {
 public:
  DoubleClickRecorder() = default;
  DoubleClickRecorder(const DoubleClickRecorder&) = default;
  void OnDoubleClick() {
    if (g_trace) g_trace->push_back(sceneObject()->name() + " double");
  }
};

// The initialiser runs before main, so the names are bound to their handlers before a test sends a
// message. A handler added to a recorder must be registered here too, under the exact message
// name, or sending that name will not reach it.
const bool kRecorderMessages = [] {
  using M = Engine::Messages;
  M::Register<Recorder>("OnPress", &Recorder::OnPress);
  M::Register<HoverRecorder>("OnHover", &HoverRecorder::OnHover);
  M::Register<Recorder>("OnClick", &Recorder::OnClick);
  M::Register<DoubleClickRecorder>("OnDoubleClick", &DoubleClickRecorder::OnDoubleClick);
  M::Register<Recorder>("OnSelect", &Recorder::OnSelect);
  M::Register<Recorder>("OnDragStart", &Recorder::OnDragStart);
  M::Register<Recorder>("OnDrag", &Recorder::OnDrag);
  M::Register<Recorder>("OnDragEnd", &Recorder::OnDragEnd);
  M::Register<Recorder>("OnDragOver", &Recorder::OnDragOver);
  M::Register<Recorder>("OnDragOut", &Recorder::OnDragOut);
  M::Register<Recorder>("OnTooltip", &Recorder::OnTooltip);
  M::Register<Recorder>("OnChildChanged", &Recorder::OnChildChanged);
  M::Register<Recorder>("OnClickItem", &Recorder::OnClickItem);
  return true;
}();

// A part that logs the drag-and-drop steps it extends.
class PartItem : public DragDropItem {
 public:
  PartItem() = default;
  PartItem(const PartItem&) = default;
  // The line is written before the base step runs, so the trace shows the call even if the base
  // step sends messages or changes objects itself.
  void OnClone(Ref<SceneObject> original) override {
    if (g_trace) g_trace->push_back("clone of " + original->name());
    DragDropItem::OnClone(original);
  }
  // The surface is null when the finger lifts over nothing, so it is tested before its name is
  // read. Logging comes ahead of the base call because a dragged copy no longer exists once its
  // drop has been handled.
  void OnDragDropRelease(Ref<SceneObject> surface) override {
    if (g_trace) g_trace->push_back("dropped on " + (surface ? surface->name() : std::string("nothing")));
    DragDropItem::OnDragDropRelease(surface);
  }
};

// A UI root 720 units high on a 1920 by 1080 screen; 1.5 pixels a unit, the
// screen's centre (960, 540) at the root's origin.
class TouchTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    g_trace = &trace;
    Engine::Screen::SetResolution(1920, 1080);
    root = ZovTest::UiRootWithCamera("UI Root", 5);
    panel = WidgetTools::AddChild(root->sceneObject(), "Panel")->AddComponent<Panel>();
  }
  // The pointer is cleared before the base fixture tears the loop down, so whatever the recorders
  // are sent during that teardown does not end up in the trace.
  void TearDown() override {
    g_trace = nullptr;
    LoopFixture::TearDown();
  }
  // A 200 by 200 box at (x, y) units, with a recorder.
  Ref<SceneObject> Box(const std::string& name, float x, float y, int depth, const Ref<SceneObject>& parent = {}) {
    // Without a parent the box hangs under the fixture's panel. Depth is what decides between
    // overlapping boxes there: the higher one takes the touch.
    auto w = WidgetTools::AddWidget<Widget>(parent ? parent : panel->sceneObject(), depth);
    w->sceneObject()->name(name);
    w->transform()->localPosition({x, y, 0});
    w->SetDimensions(200, 200);
    w->sceneObject()->AddComponent<BoxCollider>();
    // The collider takes its size from the widget, so this has to follow both SetDimensions and
    // the adding of the BoxCollider.
    w->ResizeCollider();
    w->sceneObject()->AddComponent<Recorder>();
    return w->sceneObject();
  }
  // Converts root units to screen pixels: At(-200, 0) is 960 - 300 = 660 across and 540 up. It
  // holds just for the resolution set in SetUp and a root of 720 units.
  static Vector2 At(float x, float y) { return {960 + x * 1.5f, 540 + y * 1.5f}; }
  // The touch begins and ends with no frame between. The two frames that follow let the dispatch
  // deliver both the press and the release before the caller reads the trace; at 0.02 s a frame, a
  // tap costs 0.04 s.
  void Tap(Vector2 p) {
    Input::BeginTouch(0, p);
    Input::EndTouch(0, p);
    StepFrames(2);
  }

  std::vector<std::string> trace;
  Ref<UiRoot> root;
  Ref<Panel> panel;
};

TEST_F(TouchTest, TapReachesTheTopColliderAndNotAClippedOne) {
  Box("Under", 0, 0, 1);
  Box("Top", 0, 0, 5);
  int global = 0;
  // The global listener writes into the same trace as the recorders, which is how the test proves
  // that it runs after the object's own OnClick and not just that it runs.
  UiCamera::onClick().AddListener([&](Ref<SceneObject> o) {
    ++global;
    trace.push_back("global " + o->name());
  });
  Tap(At(0, 0));
  EXPECT_EQ(trace, (std::vector<std::string>{"Top press", "Top select", "Top release", "Top click", "global Top"}));

  // A clipped panel's box is not hit where the clip hides it: the touch goes
  // to what lies under it.
  trace.clear();
  // The clip region is centred on x = 300 and 100 wide, so it spans 250 to 350, while the Hidden
  // box spans -100 to 100 and lies wholly outside it. The panel's depth of 10 puts it in front, so
  // if the hit test ignored clipping, Hidden would take this tap instead of Top.
  auto clipped = WidgetTools::AddChild(root->sceneObject(), "Clipped")->AddComponent<Panel>();
  clipped->depth(10);
  clipped->clipping = Clipping::SoftClip;
  clipped->baseClipRegion({300, 0, 100, 100});
  Box("Hidden", 0, 0, 0, clipped->sceneObject());
  Tap(At(0, 0));
  // There is no "Top select" this time: Top is still selected from the first tap, and pressing the
  // selected object again does not repeat the message.
  EXPECT_EQ(trace, (std::vector<std::string>{"Top press", "Top release", "Top click", "global Top"}));

  // Nothing hit: no messages, no global click; the selection is cleared.
  trace.clear();
  Tap(At(600, 0));
  EXPECT_EQ(trace, (std::vector<std::string>{"Top deselect"}));
  EXPECT_EQ(global, 2);
  EXPECT_FALSE(UiCamera::selectedObject());
}

// Two clicks on one object inside the delay make a double click after the
// second click; a slow pair, a pair on two objects and the third click of a
// quick run do not.
TEST_F(TouchTest, TwoQuickClicksOnOneObjectMakeADoubleClick) {
  Box("A", -200, 0, 1)->AddComponent<DoubleClickRecorder>();
  Box("B", 200, 0, 1)->AddComponent<DoubleClickRecorder>();
  // Runs one series of taps and returns just the click and double lines, leaving out presses,
  // releases and selection changes, which depend on what was selected before. The trace is cleared
  // on entry, so the result covers this series alone.
  const auto clicks = [&](std::vector<Vector2> taps) {
    trace.clear();
    for (const Vector2 p : taps) Tap(p);  // each tap takes two frames, 0.04 s
    std::vector<std::string> got;
    for (const auto& line : trace)
      if (line.ends_with(" click") || line.ends_with(" double")) got.push_back(line);
    RunFor(1.0);  // the next pair starts afresh
    return got;
  };
  EXPECT_EQ(clicks({At(-200, 0), At(-200, 0)}), (std::vector<std::string>{"A click", "A click", "A double"}));
  // A double click uses up both of its clicks. If the second click could also open a new pair, the
  // third would give another "A double" here.
  EXPECT_EQ(clicks({At(-200, 0), At(-200, 0), At(-200, 0)}),
            (std::vector<std::string>{"A click", "A click", "A double", "A click"}));
  EXPECT_EQ(clicks({At(-200, 0), At(200, 0)}), (std::vector<std::string>{"A click", "B click"}));

  Tap(At(-200, 0));
  // The wait lasts the full delay, and the frames of the second tap come on top of it, so the gap
  // between the two clicks is longer than the delay allows. The object is the same and already
  // selected, which leaves time as the one reason no double click follows.
  RunFor(UiCamera::doubleClickDelay);
  trace.clear();
  Tap(At(-200, 0));
  EXPECT_EQ(trace, (std::vector<std::string>{"A press", "A release", "A click"}));
}

TEST_F(TouchTest, DragSendsDeltasOverAndOutAndNoClick) {
  Box("Source", -200, 0, 1);
  Box("Target", 200, 0, 1);
  Input::BeginTouch(0, At(-200, 0));
  StepFrame();
  Input::MoveTouch(0, At(-200, 0) + Vector2{30, 0});  // under the threshold: no drag yet
  StepFrame();
  EXPECT_FALSE(UiCamera::isDragging());
  Input::MoveTouch(0, At(-200, 0) + Vector2{60, 0});
  StepFrame();
  EXPECT_TRUE(UiCamera::isDragging());
  Input::MoveTouch(0, At(200, 0));
  StepFrame();
  Input::EndTouch(0, At(200, 0));
  StepFrame();
  // The first delta is 30, not 60, because deltas count from the previous frame and the earlier 30
  // pixels passed before the drag began. Release comes ahead of dragend, and no click follows once
  // a drag has started.
  EXPECT_EQ(trace, (std::vector<std::string>{"Source press", "Source select", "Source dragstart", "Source drag 30,0",
                                             "Source drag 540,0", "Source out Source", "Target over Source",
                                             "Source release", "Source dragend"}));
  EXPECT_FALSE(UiCamera::isDragging());
}

TEST_F(TouchTest, HoldFiresOnceAfterTheDelayAndEndsOnRelease) {
  Box("Icon", 0, 0, 1);
  Input::BeginTouch(0, At(0, 0));
  StepFrame(0.1);
  // Time held so far is 0.1 + 0.85 = 0.95 s, just short of the delay. The four frames of 0.05 s
  // below bring it to 1.15 s, so the hold falls inside them, and the count afterwards shows that
  // the remaining frames do not send it again.
  RunFor(0.85, 0.05);  // 0.95 s held
  EXPECT_EQ(trace, (std::vector<std::string>{"Icon press", "Icon select"}));
  StepFrames(4, 0.05);
  EXPECT_EQ(trace.back(), "Icon hold");
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "Icon hold"), 1);
  Input::EndTouch(0, At(0, 0));
  StepFrame();
  // A hold does not cancel the click: "unhold" is sent first, then the usual release and click.
  EXPECT_EQ(trace, (std::vector<std::string>{"Icon press", "Icon select", "Icon hold", "Icon unhold", "Icon release",
                                             "Icon click"}));
}

TEST_F(TouchTest, ButtonRunsHandlersOnlyWhileEnabledAndDropsOneShots) {
  auto o = Box("Ok", 0, 0, 1);
  auto button = o->AddComponent<Button>();
  std::vector<std::string> clicks;
  // Button::current() is set while the handlers run, so a handler shared by several buttons can
  // tell which one was clicked. It is null again after the click, as checked below.
  button->onClick.Add([&] { clicks.push_back(Button::current() == button.Get() ? "always" : "?"); });
  button->onClick.Add([&] { clicks.push_back("once"); }, true);
  Tap(At(0, 0));
  Tap(At(0, 0));
  EXPECT_EQ(clicks, (std::vector<std::string>{"always", "once", "always"}));
  EXPECT_EQ(Button::current(), nullptr);

  // Pressed tint while down, back on release.
  auto w = o->GetComponent<Widget>();
  Input::BeginTouch(0, At(0, 0));
  StepFrame();
  EXPECT_EQ(button->state(), Button::State::Pressed);
  EXPECT_EQ(w->color, button->pressed);
  Input::EndTouch(0, At(0, 0));
  StepFrame();
  EXPECT_EQ(w->color, button->defaultColor());

  // Disabled: its collider is off, so the touch passes to what lies under it.
  Box("Back", 0, 0, 0);
  clicks.clear();
  trace.clear();
  button->isEnabled(false);
  EXPECT_EQ(w->color, button->disabledColor);
  Tap(At(0, 0));
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(trace.front(), "Back press");
  button->isEnabled(true);
  Tap(At(0, 0));
  // One entry and not two: the one-shot handler was removed after its first run, and switching the
  // button off and on does not bring it back.
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(TouchTest, AThrowingClickHandlerIsLoggedAndLeavesTheButtonUsable) {
  ZovTest::LogCapture log;
  auto button = Box("Ok", 0, 0, 1)->AddComponent<Button>();
  std::vector<std::string> clicks;
  bool fail = true;
  button->onClick.Add([&] {
    if (fail) throw std::runtime_error("handler failed");
  });
  button->onClick.Add([&] { clicks.push_back("after"); });
  Tap(At(0, 0));
  EXPECT_EQ(log.Texts(Engine::LogLevel::Exception), (std::vector<std::string>{"handler failed"}));
  EXPECT_EQ(Button::current(), nullptr);
  fail = false;
  Tap(At(0, 0));
  // Two entries for two taps: the first tap ran this handler although the one before it threw. The
  // exception ends its own handler, not the list, and Button::current() is still reset on that
  // path.
  EXPECT_EQ(clicks, (std::vector<std::string>{"after", "after"}));
}

// A button that keeps its own enabled state, as a kit's button may.
class LockableButton : public Button {
 public:
  LockableButton() = default;
  LockableButton(const LockableButton&) = default;
  bool locked = false;
  bool isEnabled() const override { return !locked && Button::isEnabled(); }
  // Sets the flag alone and does not pass the value on to Button's setter, so Button's own enabled
  // state stays as it was. The click is refused through the overridden getter.
  void isEnabled(bool value) override { locked = !value; }
};

TEST_F(TouchTest, ClickRunsTheSingleActionsAroundTheListAndHonoursAnOverriddenEnabledState) {
  auto button = Box("Ok", 0, 0, 1)->AddComponent<LockableButton>();
  std::vector<std::string> steps;
  auto step = [&](const char* name) {
    steps.push_back(std::string(name) + (Button::current() == button.Get() ? " current" : " none"));
  };
  button->onBeforeClick = [&] { step("before"); };
  button->onClick.Add([&] { step("list"); });
  button->onAfterClick = [&] { step("after"); };
  Tap(At(0, 0));
  // The current button is cleared between the list and onAfterClick, so an after action cannot
  // rely on Button::current().
  EXPECT_EQ(steps, (std::vector<std::string>{"before current", "list current", "after none"}));

  // The dispatch asks the override: a locked button runs nothing.
  steps.clear();
  Button& base = *button.Get();
  base.isEnabled(false);
  EXPECT_FALSE(base.isEnabled());
  Tap(At(0, 0));
  EXPECT_TRUE(steps.empty());
}

TEST_F(TouchTest, AButtonTakesItsWidgetsColourNowAsItsNormalColourWhenAsked) {
  auto o = Box("Ok", 0, 0, 1);
  auto w = o->GetComponent<Widget>();
  w->color = {1, 0, 0, 1};
  auto button = o->AddComponent<Button>();
  EXPECT_EQ(button->defaultColor(), w->color);
  w->color = {0, 0, 1, 1};
  button->SetState(Button::State::Pressed);
  button->SetState(Button::State::Normal);
  EXPECT_EQ(w->color, Engine::Color(1, 0, 0, 1));  // the colour read at the start
  w->color = {0, 0, 1, 1};
  // Replaces the remembered normal colour with the one the widget has now. Passing through Pressed
  // afterwards overwrites the widget's colour, so the blue seen on the return to Normal must come
  // from the remembered value and is not just left over from the assignment.
  button->CacheDefaultColor();
  button->SetState(Button::State::Pressed);
  button->SetState(Button::State::Normal);
  EXPECT_EQ(w->color, Engine::Color(0, 0, 1, 1));
}

TEST_F(TouchTest, AButtonDisabledBeforeItWakesComesBackInItsOwnColour) {
  auto o = Box("Tab", 0, 0, 1);
  o->SetActive(false);
  auto w = o->GetComponent<Widget>();
  w->color = {0.16f, 0.2f, 0.28f, 1};
  auto button = o->AddComponent<Button>();
  // The object is inactive, so the button has not woken yet. Its normal colour has to be
  // remembered before the disabled look is painted on; if it were first read on waking, the button
  // would take disabledColor as its own and come back greyed.
  button->isEnabled(false);
  EXPECT_EQ(w->color, button->disabledColor);
  o->SetActive(true);  // wakes now, showing the disabled look
  button->isEnabled(true);
  EXPECT_EQ(w->color, Engine::Color(0.16f, 0.2f, 0.28f, 1));
}

TEST_F(TouchTest, TheObjectAFingerIsDownOnIsHoveredUntilItLifts) {
  auto a = Box("A", -300, 0, 1);
  auto b = Box("B", 300, 0, 1);
  a->AddComponent<HoverRecorder>();
  b->AddComponent<HoverRecorder>();
  Input::BeginTouch(0, At(-300, 0));
  StepFrame();
  EXPECT_EQ(UiCamera::hoveredObject(), a);
  Input::EndTouch(0, At(-300, 0));
  StepFrame();
  EXPECT_FALSE(UiCamera::hoveredObject());
  Input::BeginTouch(0, At(300, 0));
  StepFrame();
  // The newer touch takes the hover over: B is unhovered and A hovered while the first finger is
  // still down on B. Lifting that first finger must then leave A's hover alone, since it no longer
  // belongs to that touch.
  Input::BeginTouch(1, At(-300, 0));
  StepFrame();
  Input::EndTouch(0, At(300, 0));
  StepFrame();
  // The second finger's object stays hovered when the first finger lifts.
  EXPECT_EQ(UiCamera::hoveredObject(), a);
  std::vector<std::string> hovers;
  for (const auto& line : trace) {
    if (line.find("hover") != std::string::npos) hovers.push_back(line);
  }
  EXPECT_EQ(hovers, (std::vector<std::string>{"A hover", "A unhover", "B hover", "B unhover", "A hover"}));
}

TEST_F(TouchTest, ToggleGroupKeepsOneOnAndOnlyOptionalGroupsGoEmpty) {
  std::vector<Ref<Toggle>> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    auto t = Box("T" + std::to_string(i), -300.0f + 300.0f * i, 0, 1)->AddComponent<Toggle>();
    t->group = 7;
    // The toggle is captured by value because t is a loop variable and would be gone when the
    // handler runs; changes outlives the taps and is captured by reference.
    t->onChange.Add([&changes, t] {
      changes.push_back(Toggle::current()->sceneObject()->name() + (t->value() ? " on" : " off"));
    });
    toggles.push_back(t);
  }
  toggles[0]->startsActive = true;
  StepFrame();  // Start: the first is on, silently
  EXPECT_TRUE(toggles[0]->value());
  EXPECT_TRUE(changes.empty());

  Tap(At(0, 0));  // the second: on, the first goes off
  // The toggle that goes off reports before the one that comes on, so at the first notice T1's
  // handler has not run yet.
  EXPECT_EQ(changes, (std::vector<std::string>{"T0 off", "T1 on"}));
  EXPECT_EQ(Toggle::GetActiveToggle(7), toggles[1]);
  changes.clear();
  Tap(At(0, 0));  // the last one on stays on
  EXPECT_TRUE(toggles[1]->value());
  EXPECT_TRUE(changes.empty());

  // The option is set on the whole group. The next tap on the one active toggle may then switch it
  // off, and GetActiveToggle has nothing to return.
  for (auto& t : toggles) t->optionCanBeNone = true;
  Tap(At(0, 0));
  EXPECT_FALSE(toggles[1]->value());
  EXPECT_FALSE(Toggle::GetActiveToggle(7));

  // Toggles outside a group are independent.
  toggles[2]->group = 0;
  // Group 0 means no group. With toggles[2] taken out of group 7, switching it on leaves
  // toggles[0] on; inside the group the second call would have switched the first one off.
  toggles[0]->value(true);
  toggles[2]->value(true);
  EXPECT_TRUE(toggles[0]->value());
  EXPECT_TRUE(toggles[2]->value());
}

TEST_F(TouchTest, NamedMessagesGoUpAndDownAndReportAMissingReceiver) {
  ZovTest::LogCapture log;
  auto page = Box("Page", 0, 0, 1);
  auto list = WidgetTools::AddChild(page, "List");
  auto row = Box("Row", 0, 0, 2, list);

  // The message climbs from the row through its parents and does not stop at the first receiver.
  // List lies between the two and has no recorder, so it is passed over. The any holds an int, the
  // type OnClickItem takes.
  EXPECT_TRUE(Engine::Messages::SendUpwards(row, "OnClickItem", std::any(4)));
  EXPECT_EQ(trace, (std::vector<std::string>{"Row item 4", "Page item 4"}));
  trace.clear();
  EXPECT_TRUE(Engine::Messages::Broadcast(page, "OnChildChanged"));
  EXPECT_EQ(trace, (std::vector<std::string>{"Page child changed", "Row child changed"}));

  // No receiver: an error when one is required, silence otherwise.
  EXPECT_FALSE(Engine::Messages::SendUpwards(list, "OnNothing", {}, Engine::SendMessageOptions::DontRequireReceiver));
  EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
  auto lone = SceneObject::Create("Lone");
  // No options are passed, so a receiver is required: the call returns false and also logs the
  // error. The call above returned false in silence.
  EXPECT_FALSE(Engine::Messages::SendUpwards(lone, "OnChildChanged"));
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error), (std::vector<std::string>{"SendMessage OnChildChanged has no receiver!"}));
  // Inactive objects take no messages.
  trace.clear();
  row->SetActive(false);
  Engine::Messages::Broadcast(page, "OnChildChanged");
  EXPECT_EQ(trace, (std::vector<std::string>{"Page child changed"}));
}

TEST_F(TouchTest, ProgressBarStepsAndSliderFollowsTheTouch) {
  // A 400-unit bar centred at the origin, its foreground growing from the left.
  auto back = WidgetTools::AddWidget<Widget>(panel->sceneObject(), 1);
  back->SetDimensions(400, 40);
  auto fore = WidgetTools::AddWidget<Widget>(back->sceneObject(), 2);
  // With its pivot on the left edge and its place at -200, the foreground grows rightwards from
  // the bar's left end as its width changes. At 0.25 it is 400 * 0.25 = 100 wide and the thumb
  // sits at -200 + 100 = -100.
  fore->pivot(Pivot::Left);
  fore->transform()->localPosition({-200, 0, 0});
  fore->SetDimensions(400, 40);
  auto thumb = WidgetTools::AddChild(back->sceneObject(), "Thumb");
  back->sceneObject()->AddComponent<BoxCollider>();
  back->ResizeCollider();
  auto slider = back->sceneObject()->AddComponent<Slider>();
  slider->foregroundWidget = fore;
  slider->backgroundWidget = back;
  slider->thumb = thumb->transform();
  std::vector<float> changes;
  slider->onChange.Add([&] { changes.push_back(ProgressBar::current()->value()); });

  slider->value(0.25f);
  EXPECT_EQ(fore->width(), 100);
  EXPECT_FLOAT_EQ(thumb->transform()->localPosition().x, -100.0f);
  slider->value(0.25f);  // unchanged: no notice
  slider->Set(2.0f, false);  // clamped, silently
  EXPECT_EQ(fore->width(), 400);
  EXPECT_EQ(changes, (std::vector<float>{0.25f}));

  // Five steps: 0, 0.25, .. 1; values between snap, and a move inside a step is no change.
  slider->numberOfSteps = 5;
  // Five steps leave four intervals: 0.3 * 4 = 1.2 snaps to 1, giving 0.25. The value was 1 after
  // the clamp, so this is a second notice. Next, 0.2 * 4 = 0.8 also snaps to 1, so nothing changes
  // and the count stays at 2.
  slider->value(0.3f);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  slider->value(0.2f);
  EXPECT_EQ(changes.size(), 2u);

  // Pressing at 100 units right of the centre, then dragging to the right end.
  slider->numberOfSteps = 0;
  Input::BeginTouch(0, At(100, 0));
  StepFrame();
  // The press alone sets the value, without a drag: (100 + 200) / 400 = 0.75. At 250 the sum gives
  // 450 / 400, which is held at 1.
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  Input::MoveTouch(0, At(250, 0));  // past the end: clamped
  StepFrame();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  Input::EndTouch(0, At(250, 0));
  StepFrame();
  EXPECT_EQ(fore->width(), 400);

  // Inverted direction reads from the other end.
  slider->fillDirection = ProgressBar::FillDirection::RightToLeft;
  // The same point as before now counts from the right end: 1 - 0.75 = 0.25.
  Tap(At(100, 0));
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

TEST_F(TouchTest, DraggedCopyFollowsTheFingerAndDropsOnTheSurfaceUnderIt) {
  auto part = Box("Part", -200, 0, 1);
  auto item = part->AddComponent<PartItem>();
  item->cloneOnDrag = true;
  auto slot = Box("Slot", 200, 0, 1);
  std::vector<std::string> presses;
  UiCamera::onPress().AddListener([&](Ref<SceneObject> o, bool down) {
    presses.push_back((o ? o->name() : std::string("none")) + (down ? " down" : " up"));
  });

  Input::BeginTouch(0, At(-200, 0));
  StepFrame();
  Input::MoveTouch(0, At(-200, 0) + Vector2{60, 0});  // the drag starts: a copy is made
  StepFrame();
  Ref<PartItem> copy;
  // The copy is made inside the drag start and not handed back, so the test finds it as the other
  // PartItem in the scene.
  for (auto& p : Engine::FindObjectsOfType<PartItem>()) {
    if (p != item) copy = p;
  }
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->isDragging());
  EXPECT_FALSE(item->isDragging());
  Input::MoveTouch(0, At(200, 30));  // the copy follows, the item stays
  StepFrame();
  // The finger went down on the box's centre, so the copy's centre ends up exactly at the finger,
  // including the distance covered before the drag was recognised.
  EXPECT_NEAR(copy->transform()->localPosition().x, 200.0f, 1e-3f);
  EXPECT_NEAR(copy->transform()->localPosition().y, 30.0f, 1e-3f);
  EXPECT_EQ(part->transform()->localPosition(), (Engine::Vector3{-200, 0, 0}));
  trace.clear();
  Input::EndTouch(0, At(200, 30));
  StepFrame();
  EXPECT_NE(std::find(trace.begin(), trace.end(), "dropped on Slot"), trace.end());
  // The Ref turns false when its object is destroyed, so holding one to the copy does not keep it
  // alive. The global press listener saw just Part, both down and up: the touch stays with the
  // pressed object and does not move to the copy.
  EXPECT_FALSE(copy);  // the copy is gone after its drop
  EXPECT_EQ(presses, (std::vector<std::string>{"Part down", "Part up"}));

  // The item itself, without a copy, stays where it is let go; a release
  // over nothing drops on nothing.
  item->cloneOnDrag = false;
  item->restriction = DragDropItem::Restriction::Vertical;
  Input::BeginTouch(0, At(-200, 0));
  StepFrame();
  Input::MoveTouch(0, At(-200, 0) + Vector2{60, 0});  // sideways: refused
  StepFrame();
  EXPECT_FALSE(item->isDragging());
  Input::EndTouch(0, At(-200, 0) + Vector2{60, 0});
  StepFrame();
  item->restriction = DragDropItem::Restriction::None;
  Input::BeginTouch(0, At(-200, 0));
  StepFrame();
  Input::MoveTouch(0, At(-500, 200));
  StepFrame();
  EXPECT_TRUE(item->isDragging());
  trace.clear();
  Input::EndTouch(0, At(-500, 200));
  StepFrame();
  EXPECT_NE(std::find(trace.begin(), trace.end(), "dropped on nothing"), trace.end());
  EXPECT_NEAR(part->transform()->localPosition().x, -500.0f, 1e-3f);
  EXPECT_NEAR(part->transform()->localPosition().y, 200.0f, 1e-3f);
  // The collider must be on after the drop, or the item could not be touched and picked up again.
  EXPECT_TRUE(part->GetComponent<BoxCollider>()->enabled());

  // Selection set by hand tells both objects.
  trace.clear();
  UiCamera::selectedObject(slot);
  UiCamera::selectedObject(Ref<SceneObject>());
  // Part is still selected from the presses above, so it is told first. Selecting an empty
  // reference sends just the deselect.
  EXPECT_EQ(trace, (std::vector<std::string>{"Part deselect", "Slot select", "Slot deselect"}));
}

TEST_F(TouchTest, KeysTypedTextAndKeyboardAreSeenForOneFrame) {
  Input::PressKey(Engine::KeyCode::Escape);
  Input::ReleaseKey(Engine::KeyCode::Escape);
  Input::TypeText("ab");
  std::vector<std::string> seen;
  auto h = Loop().Subscribe(Engine::Phase::Update, [&] {
    std::string s = Input::GetKeyDown(Engine::KeyCode::Escape) ? "down" : "";
    if (Input::GetKeyUp(Engine::KeyCode::Escape)) s += "up";
    seen.push_back(s + "|" + Input::inputString());
  });
  StepFrames(3);
  Loop().Unsubscribe(h);
  // Both key events were queued before the first frame, yet down and up are seen in separate
  // frames, so even a very short key press is noticed. Typed text comes with the first frame and
  // is gone in the second.
  EXPECT_EQ(seen, (std::vector<std::string>{"down|ab", "up|", "|"}));

  Input::SetCompositionString("ka");
  EXPECT_EQ(Input::compositionString(), "ka");
  Engine::TouchScreenKeyboard::SetArea(true, Engine::Rect{0, 0, 1920, 270});
  // 270 of 1080 screen pixels is 0.25. A hidden keyboard counts as 0 even though the same area is
  // passed.
  EXPECT_FLOAT_EQ(Engine::TouchScreenKeyboard::HeightRatio(), 0.25f);
  Engine::TouchScreenKeyboard::SetArea(false, Engine::Rect{0, 0, 1920, 270});
  EXPECT_FLOAT_EQ(Engine::TouchScreenKeyboard::HeightRatio(), 0.0f);
}

TEST_F(TouchTest, TheDispatchKeepsTheLastTouchItsCameraAndTheKeyOfTheFrame) {
  Box("A", 100, 50, 1);
  EXPECT_FALSE(UiCamera::currentCamera());
  EXPECT_EQ(UiCamera::currentScheme(), ControlScheme::Touch);
  Input::BeginTouch(0, At(100, 50));
  StepFrame();
  EXPECT_EQ(UiCamera::currentCamera(), root->GetComponentInChildren<Engine::Camera>());
  EXPECT_EQ(UiCamera::lastTouchPosition(), At(100, 50));
  EXPECT_NEAR(UiCamera::lastWorldPosition().x, 100.0f, 1e-3f);
  EXPECT_NEAR(UiCamera::lastWorldPosition().y, 50.0f, 1e-3f);
  // A release over nothing moves the screen position only.
  Input::EndTouch(0, At(500, 300));
  StepFrame();
  EXPECT_EQ(UiCamera::lastTouchPosition(), At(500, 300));
  EXPECT_NEAR(UiCamera::lastWorldPosition().x, 100.0f, 1e-3f);

  // The key of the frame is the first to go down in it, for that frame only.
  std::vector<Engine::KeyCode> keys;
  auto h = Loop().Subscribe(Engine::Phase::Update, [&] { keys.push_back(UiCamera::currentKey()); });
  Input::PressKey(Engine::KeyCode::LeftControl);
  Input::PressKey(Engine::KeyCode::V);
  StepFrames(2);
  Loop().Unsubscribe(h);
  // The second frame gives None although both keys are still held: currentKey reports a key going
  // down, while GetKey reports a key being held.
  EXPECT_EQ(keys, (std::vector<Engine::KeyCode>{Engine::KeyCode::LeftControl, Engine::KeyCode::None}));
  EXPECT_TRUE(Input::GetKey(Engine::KeyCode::V));
}

TEST_F(TouchTest, TouchesOnNothingGoToTheFallThroughObjectWhichIsNotOverTheUI) {
  Box("A", 0, 0, 1);
  auto world = SceneObject::Create("World");
  world->AddComponent<Recorder>();
  // The World object has no collider and lies outside the UI root. It gets the full run of
  // messages, selection included, for touches that hit nothing; isOverUI is how a listener tells
  // such a touch from one on a widget.
  UiCamera::fallThrough(world);
  std::vector<std::string> overUI;
  auto h = UiCamera::onPress().AddListener([&](Ref<SceneObject> o, bool down) {
    if (down) overUI.push_back(o->name() + (UiCamera::currentTouch()->isOverUI() ? " over" : " not over"));
  });
  Tap(At(500, 300));
  Tap(At(0, 0));
  // The listener writes to a local vector, so it is removed before that vector goes out of scope.
  UiCamera::onPress().RemoveListener(h);
  EXPECT_EQ(overUI, (std::vector<std::string>{"World not over", "A over"}));
  // The press is sent before the selection moves: A hears its press, then World is deselected and
  // A selected.
  EXPECT_EQ(trace, (std::vector<std::string>{"World press", "World select", "World release", "World click",
                                              "A press", "World deselect", "A select", "A release", "A click"}));
}

TEST_F(TouchTest, AnEventListenerHearsPressesAndDragsOnAnObjectWithoutItsOwnComponent) {
  auto handle = Box("Handle", 0, 0, 1);
  auto listener = EventListener::Get(handle);
  EXPECT_EQ(EventListener::Get(handle), listener);  // one per object
  std::vector<std::string> heard;
  listener->onPress.AddListener([&](Ref<SceneObject> o, bool down) { heard.push_back(o->name() + (down ? " down" : " up")); });
  listener->onDrag.AddListener([&](Ref<SceneObject>, Vector2 d) { heard.push_back("drag " + std::to_string(int(d.x))); });
  Input::BeginTouch(0, At(0, 0));
  StepFrame();
  Input::MoveTouch(0, At(0, 0) + Vector2{60, 0});
  StepFrame();
  Input::MoveTouch(0, At(0, 0) + Vector2{90, 0});
  StepFrame();
  Input::EndTouch(0, At(0, 0) + Vector2{90, 0});
  StepFrame();
  // The drag begins in the same frame as the whole 60 pixel move, so its first delta is the full
  // 60. The next one, from 60 to 90, is 30.
  EXPECT_EQ(heard, (std::vector<std::string>{"Handle down", "drag 60", "drag 30", "Handle up"}));
}

TEST_F(TouchTest, InputMethodSettingsAndTheClipboardKeepTheirValues) {
  EXPECT_EQ(Input::imeCompositionMode(), Engine::ImeCompositionMode::Auto);
  Input::imeCompositionMode(Engine::ImeCompositionMode::On);
  Input::compositionCursorPos({120, 980});
  Engine::Clipboard::text("copied");
  StepFrames(2);  // not cleared with the frame's input
  EXPECT_EQ(Input::imeCompositionMode(), Engine::ImeCompositionMode::On);
  EXPECT_EQ(Input::compositionCursorPos(), (Vector2{120, 980}));
  EXPECT_EQ(Engine::Clipboard::text(), "copied");
}

TEST_F(TouchTest, AnImageButtonShowsTheSpriteOfItsState) {
  auto o = Box("Close", 0, 0, 1);
  auto icon = WidgetTools::AddWidget<Sprite>(o, 2);
  auto button = o->AddComponent<ImageButton>();
  button->target = icon;
  button->normalSprite = "close";
  button->pressedSprite = "close_down";
  button->disabledSprite = "close_off";
  // The sprite names were filled in after the button was added, so the state is set once more to
  // put the normal sprite on the icon.
  button->SetState(Button::State::Normal);
  EXPECT_EQ(icon->spriteName, "close");
  Input::BeginTouch(0, At(0, 0));
  StepFrame();
  EXPECT_EQ(icon->spriteName, "close_down");
  Input::EndTouch(0, At(0, 0));
  StepFrame();
  EXPECT_EQ(icon->spriteName, "close");
  button->isEnabled(false);
  EXPECT_EQ(icon->spriteName, "close_off");
  button->disabledSprite.clear();  // a state without its own sprite shows the normal one
  // Clearing the name does not repaint the icon. Disabling the button again, although it is
  // disabled already, applies the state's look anew and brings in the fallback.
  button->isEnabled(false);
  EXPECT_EQ(icon->spriteName, "close");
}

TEST_F(TouchTest, ThePointerRayRunsFromTheCurrentCameraThroughTheLastTouch) {
  // Before the first touch there is no current camera, and the ray is a plain default: from the
  // origin along +z.
  const Engine::Ray none = UiCamera::currentRay();
  EXPECT_EQ(none.origin, (Engine::Vector3{}));
  EXPECT_EQ(none.direction, (Engine::Vector3{0, 0, 1}));
  Box("A", 100, 50, 1);
  Input::BeginTouch(0, At(-150, 80));  // off the box: the ray follows the screen point all the same
  StepFrame();
  const Engine::Ray ray = UiCamera::currentRay();
  // It crosses the UI's plane where the touch is, in front of the camera.
  const Engine::Plane ui({0, 0, 0}, {0, 1, 0}, {1, 1, 0});
  float enter = 0;
  ASSERT_TRUE(ui.Raycast(ray, enter));
  // The ray is in world space, so the crossing point is brought back into the root's units before
  // it is compared with the touch. The point (-150, 80) is off the box, which spans 0 to 200
  // across.
  const Engine::Vector3 local = root->transform()->InverseTransformPoint(ray.GetPoint(enter));
  EXPECT_NEAR(local.x, -150.0f, 1e-2f);
  EXPECT_NEAR(local.y, 80.0f, 1e-2f);
  Input::EndTouch(0, At(-150, 80));
  StepFrame();
}

TEST_F(TouchTest, KeyNavigationMovesTheSelectionAndTheControllerOnTabAndArrows) {
  auto name = Box("Name", -300, 0, 1);
  auto mail = Box("Mail", 0, 0, 1);
  auto send = Box("Send", 300, 0, 1);
  auto nav = name->AddComponent<KeyNavigation>();
  nav->onDown = mail;
  nav->onRight = send;
  nav->onUp = send;
  UiCamera::selectedObject(name);
  trace.clear();

  // One row for each key tried. The expected name depends on the links set above, where Mail is
  // down and Send is both right and up.
  struct Step {
    Engine::KeyCode key;
    bool shift;
    const char* target;  // nullptr: no move
  };
  const Step steps[] = {
      {Engine::KeyCode::Tab, false, "Mail"},       // no Tab target: down
      {Engine::KeyCode::Tab, true, "Send"},        // Shift-Tab: up
      {Engine::KeyCode::RightArrow, false, "Send"},
      {Engine::KeyCode::LeftArrow, false, nullptr},  // no left side
      {Engine::KeyCode::Return, false, nullptr},     // not a navigation key
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(static_cast<int>(st.key));
    Ref<SceneObject> target = nav->GetTarget(st.key, st.shift);
    EXPECT_EQ(target ? target->name() : std::string("none"), st.target ? st.target : "none");
  }

  // A step selects the target (with its messages) and puts the controller on it.
  EXPECT_TRUE(nav->SelectNext());
  EXPECT_EQ(UiCamera::selectedObject(), mail);
  EXPECT_EQ(UiCamera::controller().current, mail);
  EXPECT_EQ(trace, (std::vector<std::string>{"Name deselect", "Mail select"}));
  // Shift held on the input turns Tab upwards.
  Input::PressKey(Engine::KeyCode::LeftShift);
  StepFrame();
  // The links used are those of nav's own object, Name, although Mail is selected by now. That is
  // why Shift-Tab leads to Name's upper neighbour, Send.
  EXPECT_TRUE(nav->OnKey(Engine::KeyCode::Tab));
  EXPECT_EQ(UiCamera::selectedObject(), send);
  Input::ReleaseKey(Engine::KeyCode::LeftShift);
  StepFrame();
  // An explicit Tab target wins; an inactive target is no move at all.
  nav->onTab = send;
  mail->SetActive(false);
  EXPECT_EQ(nav->GetTarget(Engine::KeyCode::Tab, false), send);
  nav->onTab = {};
  EXPECT_EQ(nav->GetTarget(Engine::KeyCode::Tab, false), send);  // down is off: right
  nav->onRight = {};
  // Up still points to Send, but plain Tab does not fall back to it. With down inactive and no Tab
  // or right target, OnKey returns false and leaves the selection where it was.
  EXPECT_FALSE(nav->OnKey(Engine::KeyCode::Tab));
  EXPECT_EQ(UiCamera::selectedObject(), send);
}

}  // namespace
