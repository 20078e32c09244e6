// The cinematic's labels and 3D UI: typing paced by its durations on the
// game clock, finishing at once, a text of its id, children filling their
// container, and an element that follows a scene point only while it is in
// view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/manager.h"
#include "data/tables/table_services.h"
#include "lobby/cinematic/cinematic_labels.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace TC = Zov::Scene::TutorialCinematic;

// Drives the typing label, the child filler and the scene-point follower frame by frame on the
// fake clock, and reads the result off the widgets and objects they change. SetUp puts five known
// texts into the shared string table, and the tests name them by key. MakeTyping builds a label
// with its typing component, and a test then starts it by hand and steps frames. The table, the
// language hook and the time scale are shared state, so TearDown puts them back.
class CinematicLabelsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    // The lengths matter to the tests: key 1 has ten characters, so 2.0 s gives 0.2 s each, key 3
    // is empty, and key 5 holds a character of two bytes. A failed load here keeps the test body
    // from running.
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([
      {"KEY":1,"ENG":"0123456789"},
      {"KEY":2,"ENG":"abc"},
      {"KEY":3,"ENG":""},
      {"KEY":4,"ENG":"xy"},
      {"KEY":5,"ENG":"héllo"}
    ])",
                                                          false));
  }
  void TearDown() override {
    Zov::Table::Manager::str_table.dicData.Clear();
    Zov::Table::TableServices().systemLanguage = nullptr;
    // The first typing test ends at half speed, and the next test's durations would be off without
    // this.
    Engine::FrameLoop::Main().MutableTime().timeScale = 1.0;
    LoopFixture::TearDown();
  }
  // Label and typing component share one object. label_ is replaced by each call, so after a
  // second call the expectations read the newer label. The segments are set after the component is
  // added, so they must be in place before OnTypingStart.
  Engine::Ref<TC::LabelTyping> MakeTyping(std::vector<TC::TypingData> segments) {
    auto object = Engine::SceneObject::Create("typing");
    label_ = object->AddComponent<Widgets::Label>();
    auto typing = object->AddComponent<TC::LabelTyping>();
    typing->_typingData = std::move(segments);
    return typing;
  }
  Engine::Ref<Widgets::Label> label_;
};

// Typing starts in a frame's work: its first step counts that frame's time.
TEST_F(CinematicLabelsTest, TypingShowsEachCharacterOnItsShareOfTheDuration) {
  auto typing = MakeTyping({{1, 2.0f}});
  StepFrame(0.05);
  typing->OnTypingStart();
  EXPECT_EQ(label_->text(), "") << "the first character comes a frame later";
  StepFrame(0.05);
  EXPECT_EQ(label_->text(), "0");
  // The share of a character is 2.0 / 10 = 0.2 s, and a character shows at the start of its share.
  // At 1.75 s, 1.75 / 0.2 = 8.75, so eight shares are over and the ninth character is up. At 1.85
  // s the quotient is 9.25 and the tenth joins.
  RunFor(1.7, 0.05);  // 1.75 s counted
  EXPECT_EQ(label_->text(), "012345678");
  RunFor(0.1, 0.05);  // 1.85 s: past 9 x 0.2
  EXPECT_EQ(label_->text(), "0123456789");
  EXPECT_FALSE(typing->IsTypingFinish) << "the last character shows for a frame first";
  StepFrame(0.05);
  EXPECT_TRUE(typing->IsTypingFinish);

  // At half speed the same text takes twice as long.
  Engine::FrameLoop::Main().MutableTime().timeScale = 0.5;
  // One frame runs at the new scale before the start, because the first step counts the time of
  // the frame it starts in.
  StepFrame(0.05);
  typing->OnTypingStart();
  RunFor(3.5, 0.05);  // 1.75 s of game time
  EXPECT_EQ(label_->text(), "012345678");
  RunFor(0.2, 0.05);
  EXPECT_EQ(label_->text(), "0123456789");
}

TEST_F(CinematicLabelsTest, SegmentsFollowOneAnotherAndAnEmptyOneIsSkipped) {
  // "abc" in 0.3 s and "xy" in 0.2 s both give 0.1 s a character, so at 0.25 s the third letter of
  // "abc" is up.
  auto typing = MakeTyping({{2, 0.3f}, {3, 1.0f}, {4, 0.2f}});
  StepFrame(0.05);
  typing->OnTypingStart();
  RunFor(0.25, 0.05);
  EXPECT_EQ(label_->text(), "abc");
  EXPECT_FALSE(typing->IsTypingFinish);
  StepFrame(0.05);
  EXPECT_EQ(label_->text(), "") << "the next segment clears the label";
  // The flag speaks of the current segment, not of the list: it is true here for the empty text
  // while "xy" is still to come.
  EXPECT_TRUE(typing->IsTypingFinish);
  // 0.3 s is less than the 1.0 s stated for the empty segment, so "xy" could not be up if that
  // time were waited out.
  RunFor(0.3, 0.05);
  EXPECT_EQ(label_->text(), "xy") << "the empty segment ended at once";

  // Five characters in 0.5 s give 0.1 s each, so 0.08 s shows one and 0.13 s two. Counting bytes
  // would make six shares and could leave half of the accented letter on the label.
  auto accented = MakeTyping({{5, 0.5f}});
  accented->OnTypingStart();
  StepFrame(0.08);
  EXPECT_EQ(label_->text(), "h");
  StepFrame(0.05);
  EXPECT_EQ(label_->text(), "h\xC3\xA9") << "a character is a whole UTF-8 sequence";
}

// A template lists its segments as "<text id> <seconds>"; a list with a bad
// entry is logged and left out whole.
TEST_F(CinematicLabelsTest, ATemplateListsItsSegmentsByTextAndSeconds) {
  // The types are registered before a template is built that sets _typingData by its name.
  TC::RegisterCinematicLabelTypes();
  auto make = [](const std::vector<std::string>& entries) {
    return Engine::TemplateBuilder("typing")
        .Add<Widgets::Label>()
        .Add<TC::LabelTyping>({{"_typingData", entries}})
        .Make()
        ->Instantiate();
  };
  auto made = make({"2 0.3", "4 0.25"});
  auto typing = made->GetComponent<TC::LabelTyping>();
  ASSERT_TRUE(typing);
  ASSERT_EQ(typing->_typingData.size(), 2u);
  EXPECT_EQ(typing->_typingData[1].TextKey, 4);
  EXPECT_FLOAT_EQ(typing->_typingData[1].Duration, 0.25f);
  StepFrame(0.05);
  typing->OnTypingStart();
  RunFor(1.0, 0.05);
  EXPECT_EQ(made->GetComponent<Widgets::Label>()->text(), "xy") << "both segments typed, the second last";

  // The bad entries are a missing duration, a word for the id, a word for the duration, a negative
  // duration, a negative id and trailing text. Each follows a valid entry, so an empty list proves
  // that the good one was dropped too.
  for (const std::string bad : {"2", "two 0.3", "2 soon", "2 -1", "-2 0.3", "2 0.3s"}) {
    SCOPED_TRACE(bad);
    // A new capture for each round, opened before the template is made, so a message from an
    // earlier entry cannot satisfy the check.
    ZovTest::LogCapture log;
    auto broken = make({"2 0.3", bad})->GetComponent<TC::LabelTyping>();
    ASSERT_TRUE(broken);
    EXPECT_TRUE(log.Contains("typing segment '" + bad + "'"));
    EXPECT_TRUE(broken->_typingData.empty());
  }
}

TEST_F(CinematicLabelsTest, FinishShowsTheSegmentAtOnceAndTypesNoMore) {
  auto typing = MakeTyping({{1, 2.0f}, {2, 0.3f}, {4, 0.2f}});
  // A Finish before the start must neither raise the flag nor keep the later start from typing.
  typing->Finish();
  EXPECT_FALSE(typing->IsTypingFinish) << "nothing before the start";
  typing->OnTypingStart();
  // At 0.5 s only the first few of the ten characters are up, so the full text below comes from
  // Finish.
  RunFor(0.5, 0.05);
  typing->Finish();
  EXPECT_EQ(label_->text(), "0123456789");
  EXPECT_TRUE(typing->IsTypingFinish);
  // The three segments last 2.5 s together, so any typing still running would have changed the
  // label by now.
  RunFor(3.0, 0.05);
  EXPECT_EQ(label_->text(), "0123456789") << "the later segments are not typed";

  auto object = Engine::SceneObject::Create("titled");
  auto title = object->AddComponent<Widgets::Label>();
  // The key is set while the object is inactive, because the text is put on the label when the
  // object wakes. The check after SetActive(true) needs no frame.
  object->SetActive(false);
  auto localize = object->AddComponent<TC::LabelLocalize>();
  localize->_localizeKey = 2;
  object->SetActive(true);
  EXPECT_EQ(title->text(), "abc");
}

TEST_F(CinematicLabelsTest, ChildWidgetsFillTheirContainer) {
  auto box = Engine::SceneObject::Create("box");
  box->AddComponent<TC::UiChildFill>();
  // The container runs a frame while still empty, so the test covers children that arrive later.
  StepFrame();
  auto child = Engine::SceneObject::Create("child");
  auto widget = child->AddComponent<Widgets::Widget>();
  child->transform()->SetParent(box->transform());
  // A child without a widget has no anchors to set and must be passed over.
  auto plain = Engine::SceneObject::Create("plain");
  plain->transform()->SetParent(box->transform());
  StepFrame();
  EXPECT_EQ(widget->leftAnchor.target, box->transform());
  EXPECT_EQ(widget->topAnchor.absolute, 0);
  EXPECT_EQ(widget->rightAnchor.target, box->transform());
}

TEST_F(CinematicLabelsTest, AnElementFollowsItsPointOnlyWhileThePointIsInView) {
  auto mainCamera = Engine::SceneObject::Create("main")->AddComponent<Engine::Camera>();
  auto uiCamera = Engine::SceneObject::Create("ui")->AddComponent<Engine::Camera>();
  uiCamera->orthographic = true;
  auto pivot = Engine::SceneObject::Create("pivot");
  auto element = Engine::SceneObject::Create("element");
  auto root = Engine::SceneObject::Create("root");
  // The root stays inactive until the cameras, the pivot and the element are set. The follower
  // sits below it, so activating the root wakes both with their fields filled.
  root->SetActive(false);
  auto follower = Engine::SceneObject::Create("follower");
  follower->transform()->SetParent(root->transform());
  auto ui = follower->AddComponent<TC::TutorialCinematic3dUi>();
  ui->_pivotHud = pivot->transform();
  ui->_uiRoot = element->transform();
  auto rootComponent = root->AddComponent<TC::TutorialCinematic3dUiRoot>();
  rootComponent->_mainCamera = mainCamera;
  rootComponent->_3dUiCamera = uiCamera;
  root->SetActive(true);
  ASSERT_EQ(ui->_mainCamera, mainCamera) << "the root hands its cameras down";

  pivot->transform()->position(Engine::Vector3{0, 0, 10});  // in front of the camera
  StepFrame();
  EXPECT_TRUE(element->activeSelf());
  pivot->transform()->position(Engine::Vector3{0, 0, -10});  // behind it
  StepFrame();
  EXPECT_FALSE(element->activeSelf());
  // The pivot is still behind the camera, so the element can only come back because the flag is
  // off.
  ui->_followOnVisible = false;
  StepFrame();
  EXPECT_TRUE(element->activeSelf()) << "shown whatever the point";
}

// The view's edges count as off screen; an orthographic view shows a point
// whatever its depth. A shown element sits at the UI camera's point of the
// same place, its depth scaled by the projection factor.
TEST_F(CinematicLabelsTest, TheViewsEdgesHideTheElementAndAShownOneIsPlacedThroughTheUiCamera) {
  auto mainCamera = Engine::SceneObject::Create("main")->AddComponent<Engine::Camera>();
  mainCamera->orthographic = true;
  mainCamera->SetAspect(1.0f);  // the view spans -5..5 on both axes
  auto uiCamera = Engine::SceneObject::Create("ui")->AddComponent<Engine::Camera>();
  auto pivot = Engine::SceneObject::Create("pivot");
  auto element = Engine::SceneObject::Create("element");
  auto ui = Engine::SceneObject::Create("follower")->AddComponent<TC::TutorialCinematic3dUi>();
  ui->_pivotHud = pivot->transform();
  ui->_uiRoot = element->transform();
  ui->_viewportProjectionValue = 0.5f;
  ui->SetCamera(mainCamera, uiCamera);
  struct Case {
    const char* what;
    Engine::Vector3 at;
    bool shown;
  };
  // With a view of -5..5, x = 5 is viewport 1 and x = -5 is viewport 0, and both count as outside.
  // The inside point (4, -4) is viewport (0.9, 0.1).
  const Case cases[] = {
      {"right edge", {5, 0, 10}, false},  {"left edge", {-5, 0, 10}, false}, {"top edge", {0, 5, 10}, false},
      {"bottom edge", {0, -5, 10}, false}, {"inside", {4, -4, 10}, true},   {"behind, orthographic", {1, 1, -10}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The element starts in the opposite state, so the follower itself has to switch it and a
    // leftover from the last case cannot pass.
    element->SetActive(!c.shown);
    pivot->transform()->position(c.at);
    StepFrame();
    EXPECT_EQ(element->activeSelf(), c.shown);
    if (!c.shown) continue;
    const auto v = mainCamera->WorldToViewportPoint(c.at);
    // The depth is the main camera's, times the factor: 0.5 x 10 = 5 for the inside point and 0.5
    // x -10 = -5 for the one behind.
    const auto expected = uiCamera->ViewportToWorldPoint(Engine::Vector3{v.x, v.y, 0.5f * v.z});
    const auto placed = element->transform()->position();
    EXPECT_NEAR(placed.x, expected.x, 1e-4);
    EXPECT_NEAR(placed.y, expected.y, 1e-4);
    EXPECT_NEAR(placed.z, expected.z, 1e-4);
  }
}

}  // namespace
