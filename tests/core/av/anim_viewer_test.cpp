// The animation viewer's scene: a character with an animator whose states
// are the clips, the example project's catalogue, the three controllers and
// the manager, with a screens' stand-in that records what it is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/x/av/x_av_camera.h"
#include "core/x/av/x_av_manager.h"
#include "core/x/av/x_av_time_line.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Input;
using Engine::KeyCode;
using Row = XAVParamRow;
using Control = XAVParamRow::Control;

// Each callback appends one entry to heard, in call order, so a test can check what was announced,
// how often and in what sequence. Nothing clears the list by itself; tests empty it just before
// the step they measure. An empty target is recorded as "target none", which keeps it apart from
// "cleared".
class RecordingAvScreens : public XAVUIManagerBase {
 public:
  std::vector<std::string> heard;
  void OnTargetCleared() override { heard.push_back("cleared"); }
  void OnTargetChanged(const Engine::Ref<Engine::SceneObject>& target) override {
    heard.push_back("target " + (target ? target->name() : std::string("none")));
  }
  void OnAnimationClipChanaged() override { heard.push_back("clip"); }
  void OnAnimationEventChanaged() override { heard.push_back("events"); }
  void UpdateTimeLine() override { heard.push_back("time line"); }
};

// Puts the project, the recording screens, all three controllers and the manager on one object. No
// target is loaded here, so every test starts on the no-animation controller and has to call
// ReloadTarget itself.
class AnimViewerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    auto scene = Engine::SceneObject::Create("viewer");
    project = scene->AddComponent<XAVProjectExample>();
    screens = scene->AddComponent<RecordingAvScreens>();
    legacy = scene->AddComponent<XAVAnimationController_Legacy>();
    animator = scene->AddComponent<XAVAnimationController_Animator>();
    no_ani = scene->AddComponent<XAVAnimationController_NoAni>();
    manager = scene->AddComponent<XAVManager>();
    // The manager's references are filled in before the first frame, so they are in place when its
    // start-up runs in the StepFrame below.
    manager->project = project;
    manager->ui_manager = screens;
    manager->controller_legacy = legacy;
    manager->controller_animator = animator;
    manager->controller_no_ani = no_ani;
    StepFrame();
  }

  // "pilot": idle (1 s, 30 frames) and attack (2 s, 60 frames, one stored event).
  Engine::Ref<Engine::SceneObject> MakePilot() {
    // The order in which the states are added is the order of the clips, so idle is index 0 and
    // attack index 1; the arrow key test relies on it. The event key is tied to its clip only by
    // stateName, which must match the state's name exactly.
    auto pilot = Engine::SceneObject::Create("pilot");
    pilot->AddComponent<Engine::Animator>();
    auto idle = pilot->AddComponent<Engine::AnimatorState>();
    idle->stateName = "idle";
    idle->length = 1.0f;
    idle->loop = true;
    auto attack = pilot->AddComponent<Engine::AnimatorState>();
    attack->stateName = "attack";
    attack->length = 2.0f;
    auto key = pilot->AddComponent<Engine::AnimationEventKey>();
    key->stateName = "attack";
    key->time = 1.0f;
    key->functionName = "Shot";
    pilot->AddComponent<XAVExampleEventHandler>();
    return pilot;
  }

  // The viewer acts on the release of a key, so the press needs a frame of its own before the
  // release is seen in the next. Each call therefore runs two frames, which also moves a playing
  // clip forward.
  void Release(KeyCode key) {
    Input::PressKey(key);
    StepFrame();
    Input::ReleaseKey(key);
    StepFrame();
  }
  // Turns the rate back into a whole frame. Adding 0.4 before the cut absorbs float error: at 0.1
  // s of the 2 s clip, 0.05 x 60 may come out as 2.9999, which still gives 3. A clip must be
  // selected, since its info is read unchecked.
  int CurrentFrame() const {
    auto c = manager->controller();
    return static_cast<int>(c->cur_ani_rate() * static_cast<float>(c->cur_ani_info()->total_frame) + 0.4f);
  }

  Engine::Ref<XAVProjectExample> project;
  Engine::Ref<RecordingAvScreens> screens;
  Engine::Ref<XAVAnimationController_Legacy> legacy;
  Engine::Ref<XAVAnimationController_Animator> animator;
  Engine::Ref<XAVAnimationController_NoAni> no_ani;
  Engine::Ref<XAVManager> manager;
};

TEST_F(AnimViewerTest, EditorRowsEncodeIntoTheEventsThreeParameters) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
    std::string string_param;
    int int_param;
    float float_param;
  };
  // Every case starts from an event holding "old", 5 and 2.5.
  const Case cases[] = {
      {"no parameter clears all three", {}, "", 0, 0.0f},
      {"an unnamed int", {{"", Control::InputInt, false, "7"}}, "old", 7, 2.5f},
      {"an unnamed float", {{"", Control::InputFloat, false, "1.5"}}, "old", 5, 1.5f},
      {"an unnamed text", {{"", Control::InputText, false, "boom"}}, "boom", 5, 2.5f},
      {"an unnamed choice", {{"", Control::List, false, "red"}}, "red", 5, 2.5f},
      {"an unnamed bool changes nothing", {{"", Control::Toggle, true, ""}}, "old", 5, 2.5f},
      {"one named row is text, never typed", {{"rate", Control::InputFloat, false, "1"}}, "rate=1;", 5, 2.5f},
      {"a named bool", {{"loop", Control::Toggle, false, ""}}, "loop=False;", 5, 2.5f},
      {"two named rows in row order",
       {{"b", Control::InputInt, false, "2"}, {"a", Control::List, false, "green"}},
       "b=2;a=green;",
       5,
       2.5f},
      {"an empty row gives nothing",
       {{"a", Control::InputText, false, ""}, {"b", Control::InputText, false, "x"}},
       "b=x;",
       5,
       2.5f},
      {"unnamed rows among several give their value alone",
       {{"", Control::InputText, false, "v"}, {"k", Control::InputText, false, "w"}},
       "v;k=w;",
       5,
       2.5f},
      {"all rows empty give empty text",
       {{"a", Control::InputText, false, ""}, {"b", Control::List, false, ""}},
       "",
       5,
       2.5f},
  };
  for (const auto& c : cases) {
    // A new event for each row keeps one row's writes out of the next. The old values that remain
    // show which parameters the argument left alone.
    Engine::AnimationEvent e;
    e.stringParameter = "old";
    e.intParameter = 5;
    e.floatParameter = 2.5f;
    const auto arg = XAVBuildEventArg(c.rows);
    // This has to stop the test rather than just note a failure, because the argument is
    // dereferenced on the next line.
    ASSERT_TRUE(arg.has_value()) << c.what;
    XAVAnimInfo::UpdateEventParameter(e, *arg);
    EXPECT_EQ(e.stringParameter, c.string_param) << c.what;
    EXPECT_EQ(e.intParameter, c.int_param) << c.what;
    EXPECT_FLOAT_EQ(e.floatParameter, c.float_param) << c.what;
  }
  EXPECT_FALSE(XAVBuildEventArg({{"", Control::InputInt, false, "x7"}}))
      << "an unnamed int that is no number makes no argument, so nothing is cleared";
  // Empty text is no number either, so an unnamed float field left blank gives no argument at all.
  // That differs from an empty row list, which gives an argument that clears all three parameters.
  EXPECT_FALSE(XAVBuildEventArg({{"", Control::InputFloat, false, ""}}));
  EXPECT_EQ(XAVBuildEventArg({{"n", Control::InputInt, false, "x7"}}), XAVArg(std::string("n=x7;")))
      << "a named row is text as typed";
  // What was written reads back through the parser, pieces without a key by position.
  XArgParser parser;
  // "v" has no key and stands first, so it is found under "0"; "w" is found under its own key.
  parser.DoParse("v;k=w;");
  EXPECT_EQ(parser.GetString("0", ""), "v");
  EXPECT_EQ(parser.GetString("k", ""), "w");
}

TEST_F(AnimViewerTest, ATargetWithAnAnimatorListsItsStatesAsClips) {
  EXPECT_EQ(manager->controller(), no_ani) << "no target: the no-animation controller";
  EXPECT_EQ(XAVHelper::GetTargetName(), "");
  EXPECT_EQ(XAVHelper::GetCurAnimationClip(), nullptr);

  auto pilot = MakePilot();
  manager->ReloadTarget(pilot);
  EXPECT_EQ(manager->controller(), animator);
  EXPECT_EQ(XAVHelper::GetTargetName(), "pilot");
  ASSERT_EQ(animator->info_list.size(), 2u);
  EXPECT_EQ(animator->info_list[0]->name(), "idle");
  EXPECT_EQ(animator->info_list[0]->total_frame, 30);
  EXPECT_EQ(animator->info_list[1]->total_frame, 60);
  ASSERT_EQ(animator->info_list[1]->events.size(), 1u) << "the state's event keys are the clip's events";
  EXPECT_EQ(animator->info_list[1]->events[0]->functionName, "Shot");
  EXPECT_EQ(screens->heard, (std::vector<std::string>{"target pilot"}));
  // The count is checked after the reload, with no frame in between, so the catalogue must be
  // ready as soon as ReloadTarget returns.
  ASSERT_EQ(project->event_info_list.size(), 6u) << "the example catalogue is rebuilt for the target";

  animator->SelectClip("attack");
  EXPECT_EQ(animator->cur_ani_index, 1);
  // The selection must stay on index 1 rather than fall back to the first clip or to none.
  animator->SelectClip("missing");
  EXPECT_EQ(animator->cur_ani_index, 1) << "an unknown name changes nothing";

  // The reload button reads the current target again, its clips afresh.
  screens->heard.clear();
  // An empty reference means "the current target again", not "no target"; dropping the target is
  // left to ClearTarget. Screens hear the same announcement as for a first load.
  manager->ReloadTarget({});
  EXPECT_EQ(manager->controller(), animator);
  EXPECT_EQ(animator->info_list.size(), 2u);
  EXPECT_EQ(screens->heard, (std::vector<std::string>{"target pilot"}));

  screens->heard.clear();
  manager->ClearTarget();
  // The frame lets the destruction finish before the reference is tested; the local pilot does not
  // keep the object alive.
  StepFrame();
  EXPECT_FALSE(pilot) << "clearing destroys the target";
  EXPECT_EQ(manager->controller(), no_ani);
  EXPECT_TRUE(animator->info_list.empty());
  EXPECT_EQ(screens->heard, (std::vector<std::string>{"cleared"}));

  auto prop = Engine::SceneObject::Create("crate");
  screens->heard.clear();
  // Screens are still told, but with an empty target, so they can drop what they showed of an
  // earlier one.
  manager->ReloadTarget(prop);
  EXPECT_EQ(manager->controller(), no_ani) << "a target without an animator is not taken";
  EXPECT_EQ(screens->heard, (std::vector<std::string>{"target none"}));

  // A target destroyed elsewhere: clearing still drops its clips.
  auto other = MakePilot();
  manager->ReloadTarget(other);
  // The manager is left holding a reference to a dead object, so the clearing below cannot depend
  // on the target still being there.
  Engine::ObjectOps::DestroyImmediate(Engine::Ref<Engine::Object>(other));
  manager->ClearTarget();
  EXPECT_TRUE(animator->info_list.empty());
}

TEST_F(AnimViewerTest, TheArrowKeysStepFramesAndClipsWithinBounds) {
  // Attack has 60 frames over 2 s, so one step is 1/30 s. It must be paused here, or the frames
  // run by Release would move the time as well.
  manager->ReloadTarget(MakePilot());
  animator->SelectClip("attack");
  ASSERT_FALSE(animator->IsPlaying());
  screens->heard.clear();

  Release(KeyCode::LeftArrow);
  EXPECT_EQ(CurrentFrame(), 0) << "frame 0 stays at 0";
  for (int i = 0; i < 3; ++i) Release(KeyCode::RightArrow);
  EXPECT_EQ(CurrentFrame(), 3);
  // Three steps of 1/30 s make 0.1 s.
  EXPECT_NEAR(animator->cur_ani_time(), 0.1f, 1e-5);
  // One press of left and three of right: the press at frame 0 is counted too, though the frame
  // did not change.
  EXPECT_EQ(screens->heard.size(), 4u) << "each step redraws the time line";
  Release(KeyCode::LeftArrow);
  EXPECT_EQ(CurrentFrame(), 2);

  // Sampling at the clip's full length puts it on frame 60, so the next step has nowhere to go.
  animator->Sample(2.0f);
  Release(KeyCode::RightArrow);
  EXPECT_EQ(CurrentFrame(), 60) << "the last frame stays the last";

  // Space and an arrow released in the same frame: only play.
  Input::PressKey(KeyCode::Space);
  Input::PressKey(KeyCode::LeftArrow);
  StepFrame();
  Input::ReleaseKey(KeyCode::Space);
  Input::ReleaseKey(KeyCode::LeftArrow);
  StepFrame();
  EXPECT_TRUE(animator->IsPlaying());
  // The same key stops playback again, which also leaves the clip paused for the steps below.
  Release(KeyCode::Space);
  EXPECT_FALSE(animator->IsPlaying());

  screens->heard.clear();
  Release(KeyCode::DownArrow);
  EXPECT_EQ(animator->cur_ani_index, 1) << "down at the last clip selects nothing";
  Release(KeyCode::UpArrow);
  EXPECT_EQ(animator->cur_ani_index, 0);
  Release(KeyCode::UpArrow);
  EXPECT_EQ(animator->cur_ani_index, 0);
  // Three releases but a single notice: pressing down at the last clip or up at the first
  // announces nothing, as the selection did not move.
  EXPECT_EQ(screens->heard, (std::vector<std::string>{"clip"}));
}

TEST_F(AnimViewerTest, EventsAreAddedMovedEditedAndDeletedByIdentityAndKept) {
  manager->ReloadTarget(MakePilot());
  animator->SelectClip("attack");
  auto info = animator->cur_ani_info();
  screens->heard.clear();

  // The two added events are equal in every value, so only their identity tells them apart in the
  // edits below. With the stored "Shot" at index 0 they take indexes 1 and 2.
  info->AddAnimEvent("Hit", *XAVBuildEventArg({{"rate", Control::InputFloat, false, "1"}}), 0.5f);
  info->AddAnimEvent("Hit", *XAVBuildEventArg({{"rate", Control::InputFloat, false, "1"}}), 0.5f);
  ASSERT_EQ(info->events.size(), 3u);
  EXPECT_EQ(info->events[1]->stringParameter, "rate=1;");
  EXPECT_FLOAT_EQ(info->events[1]->time, 0.5f) << "appended after the one at 1 s, not sorted";
  // The clip's own list must follow each change, because the clips are built again from it when
  // the target is reloaded.
  EXPECT_EQ(info->clip->stored_events, info->events) << "saved with the clip";

  // Holding the event itself rather than its index keeps the handle good when a deletion shifts
  // the list.
  auto second = info->events[2];
  info->SetAnimEventTime(second, 1.5f);
  // An unnamed int writes only the int parameter, so the text from the first argument survives the
  // change of function.
  info->EditAnimEvent(second, "SimpleInt", *XAVBuildEventArg({{"", Control::InputInt, false, "7"}}));
  EXPECT_FLOAT_EQ(info->events[1]->time, 0.5f) << "the twin with equal values is left alone";
  EXPECT_EQ(info->events[1]->functionName, "Hit");
  EXPECT_FLOAT_EQ(second->time, 1.5f);
  EXPECT_EQ(second->functionName, "SimpleInt");
  EXPECT_EQ(second->intParameter, 7);
  EXPECT_EQ(second->stringParameter, "rate=1;") << "a typed int keeps the text";

  // Removing index 1 moves the held event from index 2 to index 1, which shows that the twin went
  // and not the edited one.
  info->DeleteAnimEvent(info->events[1]);
  ASSERT_EQ(info->events.size(), 2u);
  EXPECT_EQ(info->events[1], second);
  // A new event object matches none in the list by identity.
  info->DeleteAnimEvent(std::make_shared<Engine::AnimationEvent>());
  EXPECT_EQ(info->events.size(), 2u) << "an event that is not there changes nothing";
  // Two additions, one move, one edit and one deletion make five. The deletion that found nothing
  // is not announced.
  EXPECT_EQ(screens->heard.size(), 5u) << "each change is announced once";

  // The clip keeps them when the target is loaded again from its record.
  animator->SelectClip("idle");
  animator->SelectClip("attack");
  // "Shot" and the edited event remain after switching away and back.
  EXPECT_EQ(animator->cur_ani_info()->events.size(), 2u);
}

// A handler of its own class, deriving from the example: only what it
// registered itself is listed, in its order, and an operation whose parameter
// is no int, float or text is skipped.
class DerivedHandler : public XAVExampleEventHandler {
 public:
  // The bodies are empty because the catalogue needs only the registered names and parameter
  // types. Flag takes a bool, the type expected to be left out.
  void Boom() {}
  void Count(int32_t) {}
  void Flag(bool) {}
  void Label(const std::string&) {}
};

TEST_F(AnimViewerTest, TheCatalogueFromAHandlerListsItsOwnOperationsByParameter) {
  // Registration has to come before InitEvent_Auto, which lists what is registered for the
  // handler's class. The order of these calls is the order of the names expected below.
  Engine::Messages::Register<DerivedHandler>("Boom", &DerivedHandler::Boom);
  Engine::Messages::Register<DerivedHandler>("Count", &DerivedHandler::Count);
  Engine::Messages::Register<DerivedHandler>("Flag", &DerivedHandler::Flag);
  Engine::Messages::Register<DerivedHandler>("Label", &DerivedHandler::Label);
  // This local project hides the fixture's member, so the rebuilt catalogues stay off the project
  // the manager uses.
  auto project = Engine::SceneObject::Create("project")->AddComponent<XAVProjectExample>();
  // With no target the project still offers its six fixed entries, which gives the automatic
  // listing something to replace.
  project->InitEvent({});
  ASSERT_EQ(project->event_info_list.size(), 6u);

  auto handler = Engine::SceneObject::Create("target")->AddComponent<DerivedHandler>();
  project->InitEvent_Auto(handler);
  std::vector<std::string> names;
  for (const auto& e : project->event_info_list) names.push_back(e->function_name);
  // Three names and not nine: the six earlier entries are replaced, the base class's operations
  // are not added, and Flag is skipped.
  EXPECT_EQ(names, (std::vector<std::string>{"Boom", "Count", "Label"})) << "the example's own not inherited";
  EXPECT_TRUE(project->GetEventInfo("Boom")->param_list.empty());
  ASSERT_EQ(project->GetEventInfo("Count")->param_list.size(), 1u);
  EXPECT_TRUE(project->GetEventInfo("Count")->param_list[0]->is_integer());
  EXPECT_TRUE(project->GetEventInfo("Count")->param_list[0]->unnamed());
  EXPECT_TRUE(project->GetEventInfo("Label")->param_list[0]->is_string());

  auto example = Engine::SceneObject::Create("sample")->AddComponent<XAVExampleEventHandler>();
  // The same call with a handler of the base class lists the base's own six operations, so the
  // list follows the class of the handler it is given.
  project->InitEvent_Auto(example);
  ASSERT_EQ(project->event_info_list.size(), 6u);
  EXPECT_EQ(project->event_info_list[3]->function_name, "SimpleInt");
  EXPECT_TRUE(project->GetEventInfo("SimpleFloat")->param_list[0]->is_float());

  // An empty reference must not leave the six entries of the previous handler in place.
  project->InitEvent_Auto(Engine::Ref<DerivedHandler>());
  EXPECT_TRUE(project->event_info_list.empty()) << "none empties the catalogue";
}

TEST_F(AnimViewerTest, TheExampleHandlerReadsItsTextArgumentsAndSurvivesABadOne) {
  auto pilot = MakePilot();
  auto handler = pilot->GetComponent<XAVExampleEventHandler>();
  Engine::AnimationEvent hit;
  hit.functionName = "Hit";
  hit.stringParameter = "rate=2;";
  // The handler is called directly, with no clip playing, so only the reading of the text is
  // tested. The fallback of 1 below differs from the 2 in the text, so a missed parse would show.
  handler->OnAnimationEvent(hit);
  EXPECT_FLOAT_EQ(handler->arg_parser.GetFloat("rate", 1.0f), 2.0f);
  hit.stringParameter = "rate=2;rate=3;";
  EXPECT_NO_THROW(handler->OnAnimationEvent(hit)) << "a key given twice in a stored file";

  // No target has been loaded in this test, so the fixture project's catalogue must already be
  // filled. The choices offered for a custom parameter come from its names.
  EXPECT_EQ(project->GetEventInfo("Custom")->param_list[0]->GetNames(),
            (std::vector<std::string>{"red", "green", "blue"}));
  EXPECT_TRUE(project->GetEventInfo("Custom")->param_list[0]->is_custom());
  EXPECT_TRUE(project->GetEventInfo("SimpleInt")->param_list[0]->unnamed());
  EXPECT_EQ(project->GetEventInfo("Hit "), nullptr) << "names match exactly";
}

TEST_F(AnimViewerTest, TheTimeLineConvertsRateSecondsAndFrames) {
  // The time line is given no manager or controller, yet its results below follow the clip the
  // manager has selected.
  auto time_line = Engine::SceneObject::Create("time line")->AddComponent<XAVUITimeLine>();
  EXPECT_EQ(time_line->GetFrame(0.5f), 0) << "no clip: every conversion is 0";
  EXPECT_EQ(time_line->TimeToRate(1.0f), 0.0f);
  manager->ReloadTarget(MakePilot());

  struct Case {
    const char* clip;
    float rate;
    int frame;
  };
  // The expected frame is the rate times the clip's frame total, with halves going to the even
  // number: on idle's 30 frames 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. Attack has 60 frames, so
  // the same rate of 0.5 gives 30 there and 15 on idle.
  const Case frames[] = {
      {"idle", 0.5f, 15},      {"idle", 0.5f / 30, 0}, {"idle", 1.5f / 30, 2},
      {"idle", 2.5f / 30, 2},  {"idle", 1.0f, 30},     {"attack", 0.5f, 30},
  };
  for (const auto& c : frames) {
    animator->SelectClip(c.clip);
    EXPECT_EQ(time_line->GetFrame(c.rate), c.frame) << c.clip << " " << c.rate;
  }
  animator->SelectClip("attack");
  // 2.5 s over a length of 2 s is 1.25, of which 0.25 is kept, so a looping clip reads as a place
  // within its current pass.
  EXPECT_FLOAT_EQ(time_line->TimeToRate(2.5f), 0.25f) << "past the end: the fractional part";
  EXPECT_FLOAT_EQ(time_line->TimeToRate(1.0f), 0.5f);
  EXPECT_FLOAT_EQ(time_line->RateToTime(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(time_line->FrameToTime(15), 0.5f);
  animator->SelectClip("idle");
  // Frame 15 is at 0.5 s in both clips: the conversion depends on the frame rate, not on the
  // clip's length.
  EXPECT_FLOAT_EQ(time_line->FrameToTime(15), 0.5f);

  struct Ticks {
    int total;
    int count;
    float spacing;
  };
  // Each row is the frame total, the ticks and their spacing on a bar 1000 wide. Ten frames get a
  // tick per frame, 100 apart, with none at the two ends, so 9. A hundred frames get one every
  // fifth frame, 50 apart, so 19. For 103 frames the spacing is still five frames, about 48.5, and
  // the count stays 19. A total of 0 must give 0 for both and not divide by it.
  const Ticks ticks[] = {{10, 9, 100.0f}, {100, 19, 50.0f}, {103, 19, 1000.0f / 103 * 5}, {1, 0, 1000.0f}, {0, 0, 0}};
  for (const auto& t : ticks) {
    auto got = XAVFrameTicksFor(t.total, 1000.0f);
    EXPECT_EQ(got.count, t.count) << t.total;
    EXPECT_FLOAT_EQ(got.spacing, t.spacing) << t.total;
  }
  // Each span takes the lowest lane where it meets no other, so three equal spans need three
  // lanes.
  EXPECT_EQ(XAVMarkerLanes({{0, 10}, {0, 10}, {0, 10}}), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(XAVMarkerLanes({{0, 10}, {10, 20}, {21, 30}}), (std::vector<int32_t>{0, 1, 0})) << "touching collides";
  // The third span overlaps the second but starts after the first has ended at 10, so it goes back
  // to lane 0 instead of opening a third.
  EXPECT_EQ(XAVMarkerLanes({{0, 10}, {5, 15}, {11, 20}}), (std::vector<int32_t>{0, 1, 0}));
}

// A slider stored in the older layout takes its value and direction once;
// its track runs inside the widget's border, reversed when inverted.
TEST_F(AnimViewerTest, AnOlderSliderIsUpgradedOnceAndItsTrackRunsAlongTheBar) {
  using D = XAVUITimeSlider::Direction;
  using F = Widgets::ProgressBar::FillDirection;
  struct Case {
    D direction;
    bool inverted;
    F fill;
    Engine::Vector3 start;  // the world point at rate 0 of a 200 x 20 bar at the origin
  };
  // The bar is centred on the origin, so its track runs from -100 to 100 when horizontal and from
  // -10 to 10 when vertical. Inverting swaps the end where rate 0 lies, and the fill direction
  // with it.
  const Case cases[] = {{D::Horizontal, false, F::LeftToRight, {-100, 0, 0}},
                        {D::Horizontal, true, F::RightToLeft, {100, 0, 0}},
                        {D::Vertical, false, F::BottomToTop, {0, -10, 0}},
                        {D::Vertical, true, F::TopToBottom, {0, 10, 0}}};
  for (const auto& c : cases) {
    auto object = Engine::SceneObject::Create("slider");
    auto back = object->AddComponent<Widgets::Widget>();
    back->SetDimensions(200, 20);
    auto slider = object->AddComponent<XAVUITimeSlider>();
    slider->backgroundWidget = back;
    // The old foreground: a filled sprite as long as the bar.
    auto fill = Engine::SceneObject::Create("fill");
    fill->transform()->parent(object->transform());
    auto bar = fill->AddComponent<Widgets::Sprite>();
    bar->type = Widgets::Sprite::Type::Filled;
    bar->SetDimensions(200, 20);
    // The old fields must all be set before the frame below, since that frame performs the upgrade
    // that reads them.
    slider->foreground = fill->transform();
    slider->direction = c.direction;
    slider->mInverted = c.inverted;
    slider->rawValue = 0.25f;
    StepFrame();
    EXPECT_EQ(slider->fillDirection, c.fill);
    // The direction itself is the marker of a finished upgrade: once it reads Upgraded, the old
    // fields are not taken again.
    EXPECT_EQ(slider->direction, D::Upgraded);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_EQ(slider->foregroundWidget, bar) << "the old foreground's widget";
    EXPECT_EQ(slider->GetWorldPosByRate(0.0f), c.start);
    // A rate of 1.5 is held at 1. As the bar is centred on the origin, the far end is the start
    // with its sign turned.
    EXPECT_EQ(slider->GetWorldPosByRate(1.5f), c.start * -1.0f) << "clamped to the far end";
    EXPECT_EQ(slider->inverted(), c.inverted);
    slider->rawValue = 0.75f;
    // The old value is changed and the upgrade called by hand, so a second pass that took it would
    // show as 0.75.
    slider->Upgrade();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f) << "upgraded once";
    Engine::ObjectOps::DestroyImmediate(object);
  }

  // Steps: 0 below one, else the nearest of (steps - 1) x rate, halves to even.
  auto object = Engine::SceneObject::Create("stepped");
  auto slider = object->AddComponent<XAVUITimeSlider>();
  EXPECT_EQ(slider->GetFrame(0.5f), 0);
  // Eleven steps have ten gaps, and 10 x 0.25 is 2.5. The next case is 4 x 0.375, or 1.5. Both
  // must give 2, one rounding down and the other up, which neither rounding all halves up nor all
  // halves down would do.
  slider->numberOfSteps = 11;
  EXPECT_EQ(slider->GetFrame(0.25f), 2) << "2.5 halves to 2";
  slider->numberOfSteps = 5;
  EXPECT_EQ(slider->GetFrame(0.375f), 2) << "1.5 halves to 2";
  EXPECT_FALSE(slider->isColliderEnabled()) << "no collider";
}

TEST_F(AnimViewerTest, TheSliderFollowsPlaybackAndScrubsOnlyWhilePaused) {
  manager->ReloadTarget(MakePilot());
  // A length of 1 s makes rate and seconds the same number, which keeps the figures below easy to
  // follow.
  animator->SelectClip("idle");  // 1 s, looping
  auto object = Engine::SceneObject::Create("time line");
  auto slider = object->AddComponent<XAVUITimeSlider>();
  auto time_line = object->AddComponent<XAVUITimeLine>();
  time_line->slider = slider;
  time_line->label_time = object->AddComponent<Widgets::Label>();
  auto frame_object = Engine::SceneObject::Create("frame label");
  time_line->label_frame = frame_object->AddComponent<Widgets::Label>();
  int changes = 0;
  slider->onChange.Add([&changes] { ++changes; });
  StepFrame();
  // Notices raised while the slider and time line start up are not what is tested, so the count
  // begins again here.
  changes = 0;

  // Scrubbing while paused samples the clip there.
  slider->value(0.5f);
  EXPECT_NEAR(animator->cur_ani_time(), 0.5f, 1e-5);
  EXPECT_EQ(time_line->label_time->text(), "Time : 0.50 / 1.00");
  EXPECT_EQ(time_line->label_frame->text(), "Frame : 15 / 30");

  // Playing: the slider follows without raising its change notice, and
  // a loop past the end reads by its fractional part.
  animator->Play();
  changes = 0;
  // Playback goes on from 0.5 s to about 1.26 s, so the clip has looped once.
  RunFor(0.76, 0.02);
  EXPECT_EQ(changes, 0) << "moved by playback, not by the player";
  // The controller's rate counts the full pass, about 1.26, while the slider shows only 0.26,
  // hence the 1 taken off. The tolerance is one step of 0.02 s.
  EXPECT_NEAR(slider->value(), animator->cur_ani_rate() - 1.0f, 0.02f);
  const float time_before = animator->cur_ani_time();
  // No frame runs between reading the time and checking it, so a difference could only come from
  // the slider sampling the clip at 0.1 s.
  slider->value(0.1f);
  EXPECT_NEAR(animator->cur_ani_time(), time_before, 1e-5) << "moving the slider while playing samples nothing";
  animator->Pasue();

  // A marker let go between frames lands on the nearest whole frame.
  auto info = animator->cur_ani_info();
  info->AddAnimEvent("Shot", XAVArg(), 0.0f);
  // New events are appended, so the last one is the one just added.
  auto event = info->events.back();
  // A rate of 10.4/30 lies between frames 10 and 11 and settles on 10, which is stored as 10/30 s.
  time_line->DropEvent(event, 10.4f / 30);
  EXPECT_NEAR(event->time, 10.0f / 30, 1e-6);
  time_line->DropEvent(event, 1.7f);
  EXPECT_NEAR(event->time, 1.0f, 1e-6) << "clamped to the clip";
}

TEST_F(AnimViewerTest, HelpersFormatFramesAndTimes) {
  // 75 frames at 30 a second are 2 whole seconds and 15 frames over. The part after the colon is
  // padded to two digits, as the next line shows.
  EXPECT_EQ(XAVHelper::ToFrameTimeString(75, 30.0f), "2:15");
  EXPECT_EQ(XAVHelper::ToFrameTimeString(5, 30.0f), "0:05");
  // Without a frame rate the part after the colon is hundredths of a second, so 1.5 s reads 1:50.
  EXPECT_EQ(XAVHelper::ToFrameTimeString(1.5f), "1:50");
  EXPECT_EQ(XAVHelper::ToTimeString(2.5f), "2.5");
  EXPECT_EQ(XAVHelper::ToTimeString(3.0f), "3");
  // At most two decimals are kept, rounded, and closing zeros are dropped, as 2.5 and 3 show
  // above.
  EXPECT_EQ(XAVHelper::ToTimeString(1.256f), "1.26");
}

// Sets up a rig on a pivot with the camera as its child: dragging turns the pivot, while the wheel
// moves the child along its local z or changes its view size. Tests pass touches, wheel and the
// over-a-screen flag straight to Step, so no real input is needed.
class AvCameraTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The resolution has to be set before the rig starts, because its touch area is scaled to the
    // screen there.
    Engine::Screen::SetResolution(1920, 1080, false);
    auto pivot = Engine::SceneObject::Create("pivot");
    camera_object = Engine::SceneObject::Create("camera");
    camera_object->transform()->SetParent(pivot->transform(), false);
    camera_object->transform()->localPosition({0, 0, -10});
    camera = camera_object->AddComponent<Engine::Camera>();
    camera->orthographicSize = 4.0f;
    rig = pivot->AddComponent<XAVCamera>();
    rig->touch_area = Engine::Rect(100, 0, 500, 400);
    rig->camera_object = camera_object;
    // Start-up happens in this frame, after the touch area, the camera and its size of 4 are in
    // place. The reset test expects that size back.
    StepFrame();
  }
  // The phase defaults to Began, so a touch written without one is a new press; a finger already
  // down must be given Moved or Ended.
  Engine::Touch T(int finger, float x, float y, Engine::TouchPhase phase = Engine::TouchPhase::Began) {
    Engine::Touch t;
    t.fingerId = finger;
    t.position = {x, y};
    t.phase = phase;
    return t;
  }
  Engine::Ref<Engine::SceneObject> camera_object;
  Engine::Ref<Engine::Camera> camera;
  Engine::Ref<XAVCamera> rig;
};

TEST_F(AvCameraTest, TheTouchAreaScalesWithTheScreenAndItsFarEdgesAreBounds) {
  // At 1920 x 1080 the area grows by 1.5 in both directions: 100 becomes 150, 500 becomes 750 and
  // 400 becomes 600.
  EXPECT_FLOAT_EQ(rig->touch_area.x, 150);
  EXPECT_FLOAT_EQ(rig->touch_area.width, 750);
  EXPECT_FLOAT_EQ(rig->touch_area.height, 600);
  // The scaled width and height serve as the right and top limits themselves, so x runs from 150
  // to 750 and not to 150 + 750 = 900. The limits are included.
  EXPECT_TRUE(rig->InTouchArea({750, 600})) << "on the edge is inside";
  EXPECT_TRUE(rig->InTouchArea({150, 0}));
  EXPECT_FALSE(rig->InTouchArea({800, 10})) << "x + width would take it, the right edge does not";
  EXPECT_FALSE(rig->InTouchArea({149, 10}));
}

TEST_F(AvCameraTest, ADragTurnsAndTiltsFromTheStartAngleAndASecondFingerIsIgnored) {
  // Starting from 20 degrees rather than 0 shows that the drag adds to the angle the rig had when
  // the finger went down.
  rig->transform()->localEulerAngles({0, 20, 0});
  rig->Step({T(3, 200, 100)}, 0, false);
  ASSERT_TRUE(rig->is_active);
  // Finger 4 is a new press inside the area in the same step, so only the drag already under way
  // keeps it from taking over.
  rig->Step({T(3, 210, 100, Engine::TouchPhase::Moved), T(4, 300, 100)}, 0, false);
  EXPECT_NEAR(rig->transform()->localEulerAngles().y, 30.0f, 1e-3) << "10 px right: 10 degrees";
  EXPECT_EQ(rig->finger_id, 3) << "the second finger starts nothing";
  // x = 900 lies beyond the right limit of 750, but the area is tested only when a drag begins.
  rig->Step({T(3, 900, 110, Engine::TouchPhase::Moved)}, 0, false);
  EXPECT_NEAR(rig->transform()->localEulerAngles().x, 10.0f, 1e-3) << "10 px up tilts; outside the area goes on";
  // Ending the touch frees the rig for another finger; -1 stands for no finger.
  rig->Step({T(3, 900, 110, Engine::TouchPhase::Ended)}, 0, false);
  EXPECT_FALSE(rig->is_active);
  EXPECT_EQ(rig->finger_id, -1);

  rig->Step({T(5, 200, 100)}, 0, true);
  EXPECT_FALSE(rig->is_active) << "over the screens nothing starts";
  // The finger went down over a screen, so sliding off it must not begin a drag halfway through.
  rig->Step({T(5, 200, 100, Engine::TouchPhase::Moved)}, 0, false);
  EXPECT_FALSE(rig->is_active) << "only a touch just begun starts a drag";
}

TEST_F(AvCameraTest, TheWheelZoomsUnlessOverTheScreensAndResetPutsAllBack) {
  rig->Step({}, 2.0f, true);
  EXPECT_NEAR(camera_object->transform()->localPosition().z, -10.0f, 1e-4) << "over a screen: no zoom";
  // The wheel amount is taken off the local z: -10 - 2 = -12.
  rig->Step({}, 2.0f, false);
  EXPECT_NEAR(camera_object->transform()->localPosition().z, -12.0f, 1e-4) << "positive: backwards";

  // In 2D mode the wheel is added to the orthographic size instead, 4 + 1.5 = 5.5.
  rig->is_camera_2d = true;
  rig->Step({}, 1.5f, false);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.5f);

  rig->transform()->localEulerAngles({10, 30, 0});
  // The size returns to its value at start-up, but the local z goes to 0 and not to the -10 given
  // in SetUp, and the rig's angles go to 0.
  rig->ResetCamera();
  EXPECT_NEAR(camera_object->transform()->localPosition().z, 0.0f, 1e-6);
  EXPECT_NEAR(rig->transform()->localEulerAngles().y, 0.0f, 1e-4);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4.0f);
}

}  // namespace
