// The scene transition popups: the camera flight on the fake clock, the
// sounds of each direction, and the ends of the overlays.
#include "ui/widgets/ui_popup_scene_transition.h"

#include <gtest/gtest.h>

#include "data/store/local/local_seams.h"
#include "widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Popup::SceneTransitionSeamsOf;
using Zov::Scene::Ui::Content::Popup::SceneTransitionUnloading;
using Zov::Scene::Ui::Content::Popup::UiPopupSceneLoading;
using Zov::Scene::Ui::Content::Popup::UiPopupSceneUnloading;

class SceneTransitionTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    InstallFrames({"ui_frame/UiPopupSceneLoading", "ui_frame/UiPopupSceneUnloading", "ui_frame/SceneTransitionUnloading"});
    camera = Engine::SceneObject::Create("GameCamera")->transform();
    camera->position({0, 0, 0});  // looking along +z
    SceneTransitionSeamsOf().GameCameraTransform = [this] { return camera; };
    Zov::Data::Local::LocalSeamsOf().IsGameModeLobby = [this] { return inLobby; };
  }
  float Z() { return camera->position().z; }
  V Sounds() {
    V out;
    for (const auto& line : Take()) {
      if (line.rfind("sound", 0) == 0) out.push_back(line);
    }
    return out;
  }
  Ref<Engine::Transform> camera;
  bool inLobby = true;
};

TEST_F(SceneTransitionTest, TheCameraFliesAlongItsViewAxisAndEndsExactlyWhereItShould) {
  struct Case {
    const char* name;
    bool zoomIn, start, lobby;
    float from, to;
    const char* sound;  // "" for none
  };
  const Case cases[] = {
      {"arrival zoom-in", true, true, true, -10, 0, ""},
      {"arrival zoom-out", false, true, true, 10, 0, ""},
      {"departure zoom-in from the field", true, false, false, 0, 10, "sound 301015"},
      {"departure zoom-out from the base", false, false, true, 0, -10, "sound 301014"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    inLobby = c.lobby;
    camera->position({0, 0, 0});
    auto popup = system->SystemLayer->OpenUiFrame<UiPopupSceneUnloading>(false);
    ASSERT_TRUE(popup);
    Take();
    popup->SetContent(c.zoomIn, c.start, 10, 1);
    StepFrame(0.25);  // its panel has started: the flight begins where it should
    EXPECT_FLOAT_EQ(Z(), c.from);
    EXPECT_EQ(Sounds(), c.sound[0] ? V{c.sound} : V{});
    StepFrames(2, 0.25);
    EXPECT_FLOAT_EQ(Z(), c.from + (c.to - c.from) * 0.5f);
    StepFrames(3, 0.25);
    EXPECT_FLOAT_EQ(Z(), c.to);
    system->SystemLayer->CloseUiFrame(popup);
    StepFrame();
  }
  // The glitch overlay is stretched over the popup's view.
  auto popup = system->SystemLayer->OpenUiFrame<UiPopupSceneUnloading>(false);
  popup->SetContent(true, true, 10, 1);
  StepFrames(2);
  EXPECT_GT(popup->Glitch->transform()->localScale().x, 100.0f);
}

TEST_F(SceneTransitionTest, TheWaitedFlightEndsTheFrameAfterItsRateReachesOne) {
  auto popup = system->SystemLayer->OpenUiFrame<UiPopupSceneLoading>(false);
  ASSERT_TRUE(popup);
  StepFrame();  // its panel has started
  Take();
  inLobby = true;
  bool arrived = false;
  auto waiter = Engine::SceneObject::Create("Waiter")->AddComponent<Widgets::Widget>();
  waiter->StartCoroutine([](Ref<UiPopupSceneLoading> p, bool* done) -> Engine::Routine {
    co_await p->CameraEffect(true, true, 8, 1);
    *done = true;
  }(popup, &arrived));
  StepFrame(0.25);  // the flight begins: rate 0
  EXPECT_EQ(Sounds(), (V{"sound 301016"}));
  EXPECT_FLOAT_EQ(Z(), -8);
  StepFrames(4, 0.25);  // rate exactly 1: at the end, not over yet
  EXPECT_FLOAT_EQ(Z(), 0);
  EXPECT_FALSE(arrived);
  StepFrames(2, 0.25);
  EXPECT_TRUE(arrived);

  // Without a mode camera nothing flies and the wait ends at once.
  SceneTransitionSeamsOf().GameCameraTransform = [] { return Ref<Engine::Transform>(); };
  popup->SetContent(true, true, 10, 1);
  bool again = false;
  waiter->StartCoroutine([](Ref<UiPopupSceneLoading> p, bool* done) -> Engine::Routine {
    co_await p->CameraEffect(true, true, 8, 1);
    *done = true;
  }(popup, &again));
  EXPECT_TRUE(again);
}

TEST_F(SceneTransitionTest, TheBackKeyLeavesItAndItsOverlayEndClosesTheArrival) {
  auto loading = system->SystemLayer->OpenUiFrame<UiPopupSceneLoading>(false);
  auto unloading = system->SystemLayer->OpenUiFrame<UiPopupSceneUnloading>(false);
  ASSERT_TRUE(loading && unloading);
  BackKey();
  EXPECT_TRUE(loading->IsOpened());
  EXPECT_TRUE(unloading->IsOpened());
  RunFor(1.0);  // the overlays fade out: the arrival closes, the departure stays
  EXPECT_FALSE(loading->IsOpened());
  EXPECT_TRUE(unloading->IsOpened());
}

TEST_F(SceneTransitionTest, TheUnloadingObjectClosesShowsTheTransitionAndCallsBack) {
  auto object = Engine::SceneObject::Create("SceneTransitionUnloading");
  object->AddComponent<Widgets::Panel>();
  auto unloading = object->AddComponent<SceneTransitionUnloading>();
  auto shown = Engine::SceneObject::Create("SceneTransition");
  shown->SetActive(false);
  unloading->Set(shown, [&] { Trace(std::string("called back, shown ") + (shown->activeSelf() ? "yes" : "no")); });
  Take();
  unloading->OnEnd();
  EXPECT_EQ(Take(), (V{"called back, shown yes"}));
  unloading->Set({}, nullptr)->OnEnd();  // neither is needed
}

// The patch scene's frame of it: its cover fades in over half a second, and
// the fade's end is the transition's end, once per opening.
TEST_F(SceneTransitionTest, TheUnloadingFramesFadeEndsItOncePerOpening) {
  auto shown = Engine::SceneObject::Create("SceneTransition");
  shown->SetActive(false);
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    shown->SetActive(false);
    auto unloading = main->UncontrollerbleLayer->OpenUiFrame<SceneTransitionUnloading>(false);
    ASSERT_TRUE(unloading);
    int ends = 0;
    bool openWhenCalledBack = true;
    unloading->Set(shown, [&ends, &openWhenCalledBack, unloading] {
      ++ends;
      openWhenCalledBack = unloading->IsOpened();
    });
    RunFor(0.4);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(unloading->IsOpened());
    RunFor(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(openWhenCalledBack) << "the frame closes before the manager is called back";
    EXPECT_FALSE(unloading->IsOpened());
    EXPECT_TRUE(shown->activeSelf());
    RunFor(1.0);
    EXPECT_EQ(ends, 1);
  }
}

}  // namespace
}  // namespace UiWidgetsTest
