/*
 * Exercises the scene helpers against real objects that each test builds for itself: copying and
 * attaching, searching a tree, screen and quality switches, routines, materials and sound. The
 * tests set up a small tree or a single component, call the helper, and then read the object or
 * the engine setting directly to see what changed. Many cases pass an empty reference, a bad index
 * or an object without the component, where the helper has to return quietly. Frames advance only
 * when a test steps them.
 */
#include "core/x/x_util_scene.h"

#include <gtest/gtest.h>

#include "core/x/x_objects.h"
#include "platform/engine/application.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/screen.h"
#include "platform/engine/texture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Quaternion;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

class XUtilSceneTest : public ZovTest::LoopFixture {};

// An empty component, so that the searches below can match only where a test has put one.
struct Marker : Engine::Component {};

TEST_F(XUtilSceneTest, InstantiateUnderAParentKeepsTheTemplatesLocalPlacement) {
  Ref<SceneObject> holder = SceneObject::Create("holder");
  Ref<SceneObject> tmpl = SceneObject::Create("slot");
  tmpl->transform()->SetParent(holder->transform(), false);
  tmpl->transform()->localPosition({1, 2, 3});
  tmpl->transform()->localScale({2, 2, 2});
  tmpl->transform()->localRotation(Quaternion::Euler(0, 30, 0));

  // The new parent is moved, turned and scaled, so a copy that kept its world placement would end
  // with other local values than the template's.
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

  // An empty parent puts the copy at the root of the scene, while an empty template gives an empty
  // result.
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
  // The object ends at 11: its offset of 1 is added to the parent's 10 without the parent's scale
  // of 2.
  XUtil::AttachByWorld(a->transform(), parent->transform());
  EXPECT_EQ(a->transform()->position(), Vector3(11, 0, 0));  // world kept through the attach
  EXPECT_EQ(a->transform()->parent().Get(), parent->transform().Get());

  Ref<SceneObject> b = SceneObject::Create("b");
  b->transform()->localPosition({1, 0, 0});
  XUtil::AttachByLocal(b->transform(), parent->transform());
  EXPECT_EQ(b->transform()->localPosition(), Vector3(1, 0, 0));
  EXPECT_EQ(b->transform()->localScale(), Vector3(1, 1, 1));
  // Here the local offset is kept and the parent's scale applies to it: 10 + 2 x 1 = 12.
  EXPECT_EQ(b->transform()->position(), Vector3(12, 0, 0));
}

TEST_F(XUtilSceneTest, FindsDepthFirstAndSetsLayersOnTheWholeTree) {
  Ref<SceneObject> root = SceneObject::Create("root");
  Ref<SceneObject> first = SceneObject::Create("first");
  // Two objects share the name "target". One lies a level deeper but under the first child; the
  // other is a direct child of the root. A search level by level would return the second one, a
  // depth-first search the first.
  Ref<SceneObject> deep = SceneObject::Create("target");
  Ref<SceneObject> later = SceneObject::Create("target");
  first->transform()->SetParent(root->transform(), false);
  deep->transform()->SetParent(first->transform(), false);
  later->transform()->SetParent(root->transform(), false);
  deep->AddComponent<Marker>();

  EXPECT_EQ(XUtil::FindTransform("target", root->transform()).Get(), deep->transform().Get());
  // The search includes the transform it starts from.
  EXPECT_EQ(XUtil::FindTransform("root", root->transform()).Get(), root->transform().Get());
  EXPECT_FALSE(XUtil::FindTransform("none", root->transform()));
  EXPECT_TRUE(XUtil::FindComponent<Marker>("target", root->transform()));
  Ref<Marker> kept = deep->GetComponent<Marker>();
  XUtil::FindComponent<Marker>("first", root->transform(), kept);  // no Marker there: unchanged
  EXPECT_EQ(kept.Get(), deep->GetComponent<Marker>().Get());
  // The search upwards begins at the object itself, so a Marker on it is found before its parents
  // are looked at. From "below" it takes one step up, and from the second "target" it meets none
  // on the way to the root.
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
  // The component is gone from lookups at once, with no frame stepped in between.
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
  // This direct call keeps level 2 but clears the "expensive" flag. If the helper passed the same
  // level on again, the flag would turn true and the last check would fail.
  Engine::QualitySettings::SetQualityLevel(2, false);
  XUtil::SetQualityLevel(2);  // same level: nothing changes
  EXPECT_FALSE(Engine::QualitySettings::lastChangeWasExpensive());
  XUtil::AppQuit();
  EXPECT_TRUE(Engine::Application::isQuitRequested());
}

// The type adds nothing of its own. The static values come from the template instance made for it,
// so they are not shared with an XInfo of another type.
struct ScreenInfo : XInfo<ScreenInfo> {};

TEST_F(XUtilSceneTest, InfoReadsTheScreenAgainstItsBase) {
  Engine::Screen::SetResolution(2560, 1440);
  ScreenInfo::InitInfo();
  EXPECT_EQ(ScreenInfo::screenWidth, 2560.0f);
  // The base size follows from the rates: 2560 / 1280 = 2 across and 1440 / 720 = 2 down.
  EXPECT_EQ(ScreenInfo::screenRateX, 2.0f);
  EXPECT_EQ(ScreenInfo::screenRateY, 2.0f);
  StepFrame(0.25);
  // Tick comes after the step, so that it picks up the length of that frame.
  ScreenInfo::Tick();
  EXPECT_FLOAT_EQ(ScreenInfo::deltaTime, 0.25f);
}

// Counts before it waits, so the start itself gives 1 and each later frame adds one. The loop has
// no end of its own, and the pointer is only borrowed: it must stay valid for as long as the
// routine is stepped.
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
  // The handler object runs the routine, not the starter, so destroying the starter at once leaves
  // it going: 1 from the start plus 3 frames makes 4.
  Engine::ObjectOps::DestroyImmediate(starter);
  StepFrames(3, 0.1);
  EXPECT_EQ(frames, 4);
  EXPECT_TRUE(XRoutineHandler::Instance()->do_not_destroy);
}

TEST_F(XUtilSceneTest, MaterialHelpersChangeTheMeshRenderersOwnMaterialsAndPassByWhatIsNotThere) {
  Ref<SceneObject> bare = SceneObject::Create("bare");
  Ref<SceneObject> model = SceneObject::Create("model");
  auto renderer = model->AddComponent<Engine::MeshRenderer>();
  Engine::Material body("body");
  body.SetColor("_Color", Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
  renderer->SetMaterials({body, Engine::Material("glass")});
  auto tex = std::make_shared<Engine::Texture>(4, 4);

  // The first material is the renderer's own: a change through it stays.
  ASSERT_NE(XUtil::GetMaterial(model), nullptr);
  XUtil::SetAlpha(model, 0.5f);
  XUtil::SetMainTex(model, tex);
  // SetAlpha has to read the colour and write it back with only the alpha replaced, so red and
  // blue keep 0.2 and 0.6.
  const Engine::Color first = renderer->material->GetColor("_Color");
  EXPECT_FLOAT_EQ(first.r, 0.2f);
  EXPECT_FLOAT_EQ(first.b, 0.6f);
  EXPECT_FLOAT_EQ(first.a, 0.5f);
  EXPECT_EQ(renderer->material->mainTexture(), tex);

  // The indexed forms reach a later material and nothing past the count.
  XUtil::SetMainTexByIndex(model, 1, tex);
  XUtil::SetAlphaByIndex(model, 1, 0.25f);
  // With two materials, index 2 is the first one past the end, and -1 lies before the start. Both
  // calls must leave the materials alone: the first one still has alpha 0.5 below, not 0.
  XUtil::SetMainTexByIndex(model, 2, tex);
  XUtil::SetAlphaByIndex(model, -1, 0.0f);
  ASSERT_EQ(XUtil::GetMaterials(model).size(), 2u);
  EXPECT_EQ(XUtil::GetMaterialByIndex(model, 1)->mainTexture(), tex);
  EXPECT_FLOAT_EQ(XUtil::GetMaterialByIndex(model, 1)->GetColor("_Color").a, 0.25f);
  EXPECT_FLOAT_EQ(renderer->material->GetColor("_Color").a, 0.5f);
  EXPECT_FALSE(XUtil::GetMaterialByIndex(model, 2));

  XUtil::SetColor(model, Engine::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(renderer->material->GetColor("_Color").r, 1.0f);

  // Without a mesh renderer there is nothing to read or change.
  EXPECT_EQ(XUtil::GetMaterial(bare), nullptr);
  EXPECT_TRUE(XUtil::GetMaterials(bare).empty());
  // Index 0 is out of range as well when there is no renderer, so callers can test the result
  // instead of looking for the component first.
  EXPECT_FALSE(XUtil::GetMaterialByIndex(bare, 0));
  XUtil::SetAlpha(bare, 0.5f);
  XUtil::SetMainTexByIndex(Ref<SceneObject>(), 0, tex);
}

TEST_F(XUtilSceneTest, SoundHelpersPlayTheObjectsAudioSourceAndPassByWhatIsNotThere) {
  Ref<SceneObject> speaker = SceneObject::Create("speaker");
  auto source = speaker->AddComponent<Engine::AudioSource>();
  Ref<SceneObject> mute = SceneObject::Create("mute");
  auto clip = std::make_shared<Engine::AudioClip>("horn", std::string());

  // A source that has been added but not started counts as silent.
  EXPECT_FALSE(XUtil::IsPlayingSound(speaker));
  XUtil::PlaySound(speaker, clip, true);
  EXPECT_EQ(source->clip, clip);
  EXPECT_TRUE(source->loop);
  EXPECT_TRUE(XUtil::IsPlayingSound(speaker));
  XUtil::StopSound(speaker);
  EXPECT_FALSE(XUtil::IsPlayingSound(speaker));

  // No clip leaves the source as it was; no source or no object is no sound.
  XUtil::PlaySound(speaker, nullptr, false);
  // The sound was stopped just before, so this shows two things: the old clip is not cleared, and
  // it is not started again either.
  EXPECT_EQ(source->clip, clip);
  EXPECT_FALSE(XUtil::IsPlayingSound(speaker));
  XUtil::PlaySound(mute, clip, false);
  XUtil::StopSound(mute);
  EXPECT_FALSE(XUtil::IsPlayingSound(mute));
  EXPECT_FALSE(XUtil::IsPlayingSound(Ref<SceneObject>()));
}

}  // namespace
