// The tool components that act: the template linker's instances, the two
// components that put their object away, the JSON viewer's column links and
// the play services' answer rule.
#include "core/x/x_dev_tools.h"

#include <gtest/gtest.h>

#include "platform/engine/legacy_animation.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/scene_object.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

class XDevToolsTest : public ZovTest::LoopFixture {};

TEST_F(XDevToolsTest, TheTemplateLinkerMakesNamedInstancesAndFindsThem) {
  auto holder = Engine::SceneObject::Create("holder");
  auto a = Engine::SceneObject::Create("shield");
  auto b = Engine::SceneObject::Create("engine");
  auto linker = holder->AddComponent<XTemplateLinker>();
  linker->parent = holder->transform();
  // The empty entry takes no place in spawn_list, so the engine is template 2 but instance 1;
  // template and instance indices must not be mixed.
  linker->template_list = {a, {}, b};
  StepFrame();  // spawns on start
  ASSERT_EQ(linker->spawn_list.size(), 2u) << "a missing template is skipped";
  EXPECT_EQ(linker->GetSpawnObject("engine"), linker->spawn_list[1]);
  EXPECT_NE(linker->GetSpawnObject("engine"), b) << "an instance, not the template";
  EXPECT_EQ(linker->spawn_list[0]->transform()->parent(), holder->transform());
  EXPECT_FALSE(linker->GetSpawnObject(-1));
  EXPECT_FALSE(linker->GetSpawnObject(2));
  EXPECT_FALSE(linker->GetSpawnObject("hull"));

  // The argument leaves the new instances inactive. The list now holds entries 0 and 1 from the
  // start and 2 and 3 from this call, so entry 3 shows the flag and entry 0 shows SetActiveObject.
  linker->SpawnAll(true);
  ASSERT_EQ(linker->spawn_list.size(), 4u) << "a second call appends";
  EXPECT_FALSE(linker->spawn_list[3]->activeSelf());
  linker->SetActiveObject(false);
  EXPECT_FALSE(linker->spawn_list[0]->activeSelf());
}

// The wrapper remembers the clip last asked for; a sampled clip shows its pose
// at the time given but is left neither playing nor enabled.
TEST_F(XDevToolsTest, TheAnimationWrapperPlaysSamplesAndRemembersTheClip) {
  auto o = Engine::SceneObject::Create("model");
  auto anim = o->AddComponent<Engine::Animation>();
  anim->AddClip("idle", 2.0f);
  anim->AddClip("fire", 1.0f);
  anim->clip = "idle";
  auto x = o->AddComponent<XAnimation>();
  x->Init();
  EXPECT_EQ(x->cached_animation, anim) << "the object's own animation";
  EXPECT_EQ(x->cur_animation_name(), "idle") << "the default clip's name";

  x->Play("fire");
  EXPECT_EQ(x->cur_animation_name(), "fire");
  EXPECT_TRUE(x->IsPlaying());
  EXPECT_EQ(anim->playing(), "fire");
  // Play without a name starts the default clip but does not record it, so cur_animation_name can
  // differ from what is playing.
  x->Play();
  EXPECT_EQ(anim->playing(), "idle") << "the default clip";
  EXPECT_EQ(x->cur_animation_name(), "fire") << "the name stays";

  x->Sample("fire", 0.25f);
  EXPECT_EQ(x->cur_animation_name(), "fire");
  EXPECT_FALSE(x->IsPlaying()) << "played and stopped at once";
  EXPECT_EQ(anim->sampleCount(), 1);
  // The test stops here on a missing state, as the lines below dereference it.
  ASSERT_NE(x->GetAnimationState("fire"), nullptr);
  EXPECT_FLOAT_EQ(x->GetAnimationState("fire")->time, 0.25f);
  EXPECT_FLOAT_EQ(x->GetAnimationState("fire")->weight, 1.0f);
  EXPECT_FALSE(x->GetAnimationState("fire")->enabled);
  EXPECT_EQ(x->GetAnimationState("walk"), nullptr);

  // Without a default clip the name is none; without an animation nothing acts.
  anim->clip.clear();
  x->Init();
  EXPECT_EQ(x->cur_animation_name(), "");
  auto bare = Engine::SceneObject::Create("bare")->AddComponent<XAnimation>();
  bare->Init();
  bare->Play("fire");
  bare->Sample("fire", 1.0f);
  EXPECT_FALSE(bare->IsPlaying());
  EXPECT_EQ(bare->GetAnimationState("fire"), nullptr);
  // The request is recorded even though there is no animation to play it.
  EXPECT_EQ(bare->cur_animation_name(), "fire");
}

TEST_F(XDevToolsTest, TheTimedComponentDeactivatesItsObjectAndNeverDestroysIt) {
  auto quick = Engine::SceneObject::Create("quick");
  quick->AddComponent<XAutoDestructByTime>();  // life time 0
  auto slow = Engine::SceneObject::Create("slow");
  // The object is inactive while life_time is set, so the component is first enabled with 0.5; on
  // an active object it would wake at once with the default 0.
  slow->SetActive(false);
  slow->AddComponent<XAutoDestructByTime>()->life_time = 0.5f;
  slow->SetActive(true);
  StepFrame();
  EXPECT_FALSE(quick->activeSelf()) << "a life time of 0 ends on the first frame";
  EXPECT_TRUE(quick);
  // One frame plus 0.4 s is short of 0.5 s; the next 0.2 s takes it past. The margins leave room
  // for the frame length.
  RunFor(0.4);
  EXPECT_TRUE(slow->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(slow->activeSelf());
  EXPECT_TRUE(slow);

  // Disabled while its object is active: the object goes too.
  auto held = Engine::SceneObject::Create("held");
  auto component = held->AddComponent<XAutoDestructByTime>();
  component->life_time = 10.0f;
  // With 10 s to go, it is the disabling itself and not the timer that deactivates the object.
  component->enabled(false);
  EXPECT_FALSE(held->activeSelf());
}

TEST_F(XDevToolsTest, TheParticleWatcherPutsItsObjectAwayHalfASecondAfterItsParticlesDie) {
  auto bare = Engine::SceneObject::Create("bare");
  bare->AddComponent<XAutoDestructParticle>();
  auto doomed = Engine::SceneObject::Create("doomed");
  // OnlyDeactivate is on by default, as the bare object shows, so destruction has to be asked for.
  doomed->AddComponent<XAutoDestructParticle>()->OnlyDeactivate = false;
  RunFor(0.4);
  EXPECT_TRUE(bare->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(bare->activeSelf()) << "no particle system: put away after 0.5 s";
  EXPECT_TRUE(bare);
  EXPECT_FALSE(doomed) << "without OnlyDeactivate it is destroyed";

  // Enabled again: the wait starts over, one check only.
  auto again = Engine::SceneObject::Create("again");
  auto watcher = again->AddComponent<XAutoDestructParticle>();
  RunFor(0.3);
  // Disabling must cancel the pending check. Enabled again at 0.3 s, the object is due at 0.8 s:
  // still active at 0.6, gone at 0.9. A surviving first check would end it at 0.5.
  watcher->enabled(false);
  watcher->enabled(true);
  RunFor(0.3);
  EXPECT_TRUE(again->activeSelf()) << "0.6 s since the start, 0.3 s since enabled again";
  RunFor(0.3);
  EXPECT_FALSE(again->activeSelf());
}

TEST_F(XDevToolsTest, TheJsonViewerKeepsTheLinksOfColumnsThatRemain) {
  using Asset = XJsonViewerTableLinkInfo::TextAsset;
  auto info = Engine::SceneObject::Create("links")->AddComponent<XJsonViewerTableLinkInfo>();
  auto names = std::make_shared<Asset>(Asset{"names", "[]"});
  auto ranks = std::make_shared<Asset>(Asset{"ranks", "[]"});
  // Columns come from the first record, KEY and NAME in that order; the OTHER of the second record
  // adds none.
  info->text = std::make_shared<Asset>(Asset{"ships", "[{\"KEY\": 1, \"NAME\": \"a\"}, {\"OTHER\": 2}]"});
  // RANK is linked beforehand but is no column of the text, so rebuilding must drop it. NAME keeps
  // its link by name, not by position, as it moves from place 0 to 1.
  info->column_list = {{"NAME", names}, {"RANK", ranks}};
  ASSERT_TRUE(info->MakeColumnList());
  ASSERT_EQ(info->column_list.size(), 2u);
  EXPECT_EQ(info->column_list[0].name, "KEY");
  EXPECT_EQ(info->column_list[0].target_table_text, nullptr);
  EXPECT_EQ(info->GetColumnTargetTableText("NAME"), names);
  EXPECT_EQ(info->GetColumnTargetTableText("RANK"), nullptr) << "a column that went is dropped";

  auto manager = Engine::SceneObject::Create("viewer")->AddComponent<XJsonViewerTableLinkManager>();
  auto empty = Engine::SceneObject::Create("empty")->AddComponent<XJsonViewerTableLinkInfo>();
  manager->link_list = {empty, info};
  EXPECT_EQ(manager->GetLinkTableText("ships", "NAME"), names) << "records without text are skipped";
  EXPECT_EQ(manager->GetLinkTableText("crews", "NAME"), nullptr);

  ZovTest::LogCapture log;
  // An object in place of an array, an array without objects, and text that is no JSON: each fails
  // with one error logged and leaves the old columns alone.
  for (const char* bad : {"{\"KEY\": 1}", "[1, 2]", "not json"}) {
    info->text->text = bad;
    EXPECT_FALSE(info->MakeColumnList()) << bad;
    EXPECT_EQ(info->column_list.size(), 2u) << "left as it was: " << bad;
  }
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
  // An empty array is valid input, so it succeeds with no columns, unlike the failures above.
  info->text->text = "[]";
  ASSERT_TRUE(info->MakeColumnList());
  EXPECT_TRUE(info->column_list.empty());
}

TEST(XPluginAndroidUtilTest, OnlyTheSuccessAnswerMeansAvailable) {
  EXPECT_TRUE(XPluginAndroidUtil::IsAvailableAnswer(0));
  // A nonzero answer counts as unavailable whatever the reason behind it, and so does having no
  // answer.
  for (int answer : {1, 2, 3, 9, 18}) EXPECT_FALSE(XPluginAndroidUtil::IsAvailableAnswer(answer)) << answer;
  EXPECT_FALSE(XPluginAndroidUtil::IsAvailableAnswer(std::nullopt)) << "no services at all";
  EXPECT_FALSE(XPluginAndroidUtil::IsPlayServicesAvailable());
}

}  // namespace
