#include "core/x/x_util_scene.h"

#include <gtest/gtest.h>

#include "core/x/x_objects.h"
#include "platform/engine/application.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/screen.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Quaternion;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

class XUtilSceneTest : public ZovTest::LoopFixture {};

struct Marker : Engine::Component {};

TEST_F(XUtilSceneTest, InstantiateUnderAParentKeepsTheTemplatesLocalPlacement) {
  Ref<SceneObject> holder = SceneObject::Create("holder");
  Ref<SceneObject> tmpl = SceneObject::Create("slot");
  tmpl->transform()->SetParent(holder->transform(), false);
  tmpl->transform()->localPosition({1, 2, 3});
  tmpl->transform()->localScale({2, 2, 2});
  tmpl->transform()->localRotation(Quaternion::Euler(0, 30, 0));

  Ref<SceneObject> parent = SceneObject::Create("list");
  parent->transform()->position({50, 0, 0});
  parent->transform()->localRotation(Quaternion::Euler(0, 90, 0));
  parent->transform()->localScale({3, 3, 3});

  Ref<SceneObject> copy = XUtil::Instantiate(tmpl, parent->transform());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->transform()->parent().Get(), parent->transform().Get());
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(copy->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(copy->transform()->localRotation(), Quaternion::Euler(0, 30, 0));

  Ref<SceneObject> root_copy = XUtil::InstantiateTemplate(tmpl, Ref<Transform>());
  ASSERT_TRUE(root_copy);
  EXPECT_FALSE(root_copy->transform()->parent());
  EXPECT_FALSE(XUtil::Instantiate(Ref<SceneObject>(), parent->transform()));
}

TEST_F(XUtilSceneTest, AttachByWorldAndByLocal) {
  Ref<SceneObject> parent = SceneObject::Create("parent");
  parent->transform()->position({10, 0, 0});
  parent->transform()->localScale({2, 2, 2});
  Ref<SceneObject> a = SceneObject::Create("a");
  a->transform()->localPosition({1, 0, 0});
  XUtil::AttachByWorld(a->transform(), parent->transform());
  EXPECT_EQ(a->transform()->position(), Vector3(11, 0, 0));  // world kept through the attach
  EXPECT_EQ(a->transform()->parent().Get(), parent->transform().Get());

  Ref<SceneObject> b = SceneObject::Create("b");
  b->transform()->localPosition({1, 0, 0});
  XUtil::AttachByLocal(b->transform(), parent->transform());
  EXPECT_EQ(b->transform()->localPosition(), Vector3(1, 0, 0));
  EXPECT_EQ(b->transform()->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(b->transform()->position(), Vector3(12, 0, 0));
}

TEST_F(XUtilSceneTest, FindsDepthFirstAndSetsLayersOnTheWholeTree) {
  Ref<SceneObject> root = SceneObject::Create("root");
  Ref<SceneObject> first = SceneObject::Create("first");
  Ref<SceneObject> deep = SceneObject::Create("target");
  Ref<SceneObject> later = SceneObject::Create("target");
  first->transform()->SetParent(root->transform(), false);
  deep->transform()->SetParent(first->transform(), false);
  later->transform()->SetParent(root->transform(), false);
  deep->AddComponent<Marker>();

  EXPECT_EQ(XUtil::FindTransform("target", root->transform()).Get(), deep->transform().Get());
  EXPECT_EQ(XUtil::FindTransform("root", root->transform()).Get(), root->transform().Get());
  EXPECT_FALSE(XUtil::FindTransform("none", root->transform()));
  EXPECT_TRUE(XUtil::FindComponent<Marker>("target", root->transform()));
  Ref<Marker> kept = deep->GetComponent<Marker>();
  XUtil::FindComponent<Marker>("first", root->transform(), kept);  // no Marker there: unchanged
  EXPECT_EQ(kept.Get(), deep->GetComponent<Marker>().Get());
  EXPECT_EQ(XUtil::FindComponentInParents<Marker>(deep).Get(), kept.Get());
  Ref<SceneObject> below = SceneObject::Create("below");
  below->transform()->SetParent(deep->transform(), false);
  EXPECT_EQ(XUtil::FindComponentInParents<Marker>(below).Get(), kept.Get());
  EXPECT_FALSE(XUtil::FindComponentInParents<Marker>(later));

  XUtil::SetLayerRecursively(root, 5);
  for (const auto& o : {root, first, deep, later, below}) EXPECT_EQ(o->layer(), 5) << o->name();
  XUtil::SetLayerRecursively(Ref<SceneObject>(), 5);  // nothing

  XUtil::EnableBehaviour<Marker>(deep, false);
  EXPECT_FALSE(kept->enabled());
  XUtil::RemoveComponent<Marker>(deep);
  EXPECT_FALSE(deep->GetComponent<Marker>());
}

TEST_F(XUtilSceneTest, ApplicationScreenAndQualitySwitches) {
  XUtil::ScreenSleepTimeout(30);
  EXPECT_EQ(Engine::Screen::sleepTimeout(), 30);
  XUtil::ScreenNeverSleep();
  EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
  XUtil::RunInBackground(true);
  EXPECT_TRUE(Engine::Application::runInBackground());
  XUtil::SetQualityLevel(2);
  EXPECT_EQ(XUtil::GetQualityLevel(), 2);
  EXPECT_TRUE(Engine::QualitySettings::lastChangeWasExpensive());
  Engine::QualitySettings::SetQualityLevel(2, false);
  XUtil::SetQualityLevel(2);  // same level: nothing changes
  EXPECT_FALSE(Engine::QualitySettings::lastChangeWasExpensive());
  XUtil::AppQuit();
  EXPECT_TRUE(Engine::Application::isQuitRequested());
}

struct ScreenInfo : XInfo<ScreenInfo> {};

TEST_F(XUtilSceneTest, InfoReadsTheScreenAgainstItsBase) {
  Engine::Screen::SetResolution(2560, 1440);
  ScreenInfo::InitInfo();
  EXPECT_EQ(ScreenInfo::screenWidth, 2560.0f);
  EXPECT_EQ(ScreenInfo::screenRateX, 2.0f);
  EXPECT_EQ(ScreenInfo::screenRateY, 2.0f);
  StepFrame(0.25);
  ScreenInfo::Tick();
  EXPECT_FLOAT_EQ(ScreenInfo::deltaTime, 0.25f);
}

Engine::Routine CountFrames(int* frames) {
  for (;;) {
    ++*frames;
    co_await Engine::WaitForNextFrame();
  }
}

TEST_F(XUtilSceneTest, RoutinesOutliveTheirStarter) {
  int frames = 0;
  Ref<SceneObject> starter = SceneObject::Create("starter");
  XRoutineHandler::BeginRoutine(CountFrames(&frames));
  EXPECT_EQ(frames, 1);  // runs to its first wait at once
  Engine::ObjectOps::DestroyImmediate(starter);
  StepFrames(3, 0.1);
  EXPECT_EQ(frames, 4);
  EXPECT_TRUE(XRoutineHandler::Instance()->do_not_destroy);
}

}  // namespace
