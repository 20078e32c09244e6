// The cinematic's scene tracks on the fake clock: the game speed and the
// camera shake undone when their clip stops or a hold pauses the story, the
// camera pose handed to the home base as it stood at the clip's first frame,
// sounds played once per timeline, and module objects put into the story's
// states once, retried while the object is not there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "data/state/signal_records.h"
#include "data/store/categories/tutorial.h"
#include "data/store/manager.h"
#include "lobby/cinematic/timeline_scene_tracks.h"
#include "lobby/cinematic/timeline_tracks.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/module_mines.h"
#include "lobby/module/module_state_effect.h"
#include "platform/engine/animator.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/playable_director.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/loop_fixture.h"
#include "ui/kit/timeline.h"

namespace {

namespace TC = Zov::Scene::TutorialCinematic;
namespace TL = Zov::Scene::TutorialCinematic::TimeLine;
using Zov::Scene::Lobby::Module::ModuleState;

// Plays small timelines built in code and checks what their clips leave behind in the time scale,
// a camera, the data store and the module objects. A test adds clips to an inactive template with
// Timeline and Track, then Play fetches it by name through the pool's bundle loader, and RunFor
// moves the story on. Audio calls and module look-ups go to seams that write to trace_, so their
// order and number can be compared. The loader, the seams and the time scale are shared and are
// put back in TearDown.
class CinematicSceneTracksTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The camera test reads a record back from this store, and one left by an earlier test would
    // let it pass wrongly.
    Zov::Data::Manager::Reset();
    TC::RegisterCinematicTrackTypes();
    // Templates are matched by name and the first match wins, so names must differ within a test.
    // An unknown name gives an empty reference.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int, const std::string& name) {
      for (const auto& timeline : timelines_) {
        if (timeline->name() == name) return timeline;
      }
      return Engine::Ref<Engine::SceneObject>();
    });
    auto& seams = Zov::Scene::Lobby::LobbySeamsOf();
    // Volume and fade are written as tenths cut to whole numbers: a volume of 1.0 reads v10 and a
    // fade of 1.5 s reads f15.
    seams.PlayCinematicAudio = [this](const std::string& clip, bool loop, float volume, float fadeIn, int overlap) {
      trace_.push_back("play " + clip + (loop ? " loop" : "") + " v" + std::to_string(static_cast<int>(volume * 10)) +
                       " f" + std::to_string(static_cast<int>(fadeIn * 10)) + " o" + std::to_string(overlap));
      return true;
    };
    seams.StopAudioByClipName = [this](const std::string& clip, float fadeOut) {
      trace_.push_back("stop " + clip + " f" + std::to_string(static_cast<int>(fadeOut * 10)));
    };
    // The look-up is traced even when moduleObject_ is empty, so the trace counts tries and not
    // finds. The member is read at each call, which lets a test supply the object later.
    seams.GetModuleObject = [this](const std::string& assetName) {
      trace_.push_back("module object " + assetName);
      return moduleObject_;
    };
  }
  void TearDown() override {
    // The loader and the seams capture this fixture, so they are dropped before it goes away.
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Zov::Scene::Lobby::LobbySeamsOf() = {};
    Engine::FrameLoop::Main().MutableTime().timeScale = 1.0;
    LoopFixture::TearDown();
  }
  Engine::Ref<Engine::SceneObject> Timeline(const std::string& name, double duration) {
    auto object = Engine::SceneObject::Create(name);
    object->SetActive(false);
    object->AddComponent<Engine::PlayableDirector>()->duration = duration;
    timelines_.push_back(object);
    return object;
  }
  template <class Clip>
  Engine::Ref<Clip> Track(const Engine::Ref<Engine::SceneObject>& timeline, double start, double duration) {
    auto track = Engine::SceneObject::Create("track");
    track->transform()->SetParent(timeline->transform());
    auto clip = track->AddComponent<Clip>();
    clip->start = start;
    clip->duration = duration;
    return clip;
  }
  static Engine::Ref<Engine::PlayableDirector> Play(const std::string& name) {
    DevKit_::_Timeline::Timeline::instance()->Play(name, nullptr);
    return DevKit_::_Timeline::Timeline::instance()->playableDirector();
  }
  static double TimeScale() { return Engine::FrameLoop::Main().Time().timeScale; }

  std::vector<Engine::Ref<Engine::SceneObject>> timelines_;
  Engine::Ref<Engine::SceneObject> moduleObject_;
  std::vector<std::string> trace_;
};

TEST_F(CinematicSceneTracksTest, ASpeedClipScalesTimeWhileItPlaysAndAHoldPutsItBack) {
  auto story = Timeline("story", 10.0);
  // The speed clip spans 1.0 to 3.0 s and the pause begins at 1.5 s inside it. The scale is thus
  // put back by the hold, well before the speed clip would end.
  Track<TL::Speed::TimeLineSpeed>(story, 1.0, 2.0)->Speed = 0.5f;
  Track<TL::Pause::TimeLinePauseClip>(story, 1.5, 0.5);
  auto director = Play("story");
  ASSERT_TRUE(director);
  RunFor(1.05, 0.05);
  EXPECT_DOUBLE_EQ(TimeScale(), 0.5);
  // Even at half speed, 1.2 s of frames carry the story about 0.6 s, from 1.05 to 1.65, past the
  // pause at 1.5.
  RunFor(1.2, 0.05);
  ASSERT_TRUE(director->isPaused()) << "the pause clip holds the story";
  EXPECT_DOUBLE_EQ(TimeScale(), 1.0) << "the hold undoes the speed";
}

TEST_F(CinematicSceneTracksTest, AShakeWithoutALowerStrengthNeverDropsBelowItsOriginAndEndsThere) {
  auto camera = Engine::SceneObject::Create("camera");
  camera->transform()->position(Engine::Vector3{1, 2, 3});
  auto story = Timeline("story", 5.0);
  auto shake = Track<TL::CameraShake::TimeLineCameraShake>(story, 0.5, 1.0);
  shake->Camera = camera->transform();
  // With strengths 0 and 0.4 the offset is never negative, so x stays within 1.0 and 1.4. The
  // small tolerance in the checks covers float rounding.
  shake->StrengthMin = 0.0f;
  shake->StrengthMax = 0.4f;
  Play("story");
  RunFor(0.55, 0.05);
  bool moved = false;
  // Fifteen frames of 0.05 s go from 0.55 to 1.30 s, all inside the clip, which ends at 1.5 s.
  for (int i = 0; i < 15; ++i) {
    StepFrame(0.05);
    const auto at = camera->transform()->position();
    EXPECT_GE(at.x, 1.0f - 1e-5f);
    EXPECT_GE(at.y, 2.0f - 1e-5f);
    EXPECT_GE(at.z, 3.0f - 1e-5f);
    EXPECT_LE(at.x, 1.4f + 1e-5f);
    // Gathered over the frames and axes, since a single frame may land on the origin. Without it a
    // shake that did nothing would pass the bounds.
    moved = moved || at.x != 1.0f || at.y != 2.0f || at.z != 3.0f;
  }
  EXPECT_TRUE(moved);
  // Goes on to about 1.80 s, past the clip's end, where the camera must be back at its start with
  // no offset left over.
  RunFor(0.5, 0.05);
  const auto end = camera->transform()->position();
  EXPECT_FLOAT_EQ(end.x, 1.0f);
  EXPECT_FLOAT_EQ(end.y, 2.0f);
  EXPECT_FLOAT_EQ(end.z, 3.0f);
}

TEST_F(CinematicSceneTracksTest, TheCameraPoseHandedOverIsTheOneOfTheClipsFirstFrame) {
  auto camera = Engine::SceneObject::Create("camera");
  camera->transform()->position(Engine::Vector3{10, 20, 30});
  auto pivot = Engine::SceneObject::Create("pivot");
  pivot->transform()->SetParent(camera->transform());
  // The pivot's local z is the zoom value handed over. It does not change when the camera moves,
  // so the world position is what tells which frame the pose was taken from.
  pivot->transform()->localPosition(Engine::Vector3{0, 0, -42});
  auto story = Timeline("story", 5.0);
  auto sync = Track<TL::SyncCamera::TimeLineSyncCamera>(story, 0.5, 1.0);
  sync->CameraTransform = camera->transform();
  sync->CameraPivotTransform = pivot->transform();
  Play("story");
  RunFor(0.55, 0.05);
  // The clip began at 0.5 s and runs to 1.5 s, so this move falls inside it. A pose read on a
  // later frame would show 99.
  camera->transform()->position(Engine::Vector3{99, 99, 99});
  RunFor(0.5, 0.05);
  auto posted = Zov::Data::Manager::Tutorial::InitCamera();
  ASSERT_TRUE(posted && posted->Info);
  EXPECT_FLOAT_EQ(posted->Info->WorldPosition.x, 10.0f);
  EXPECT_FLOAT_EQ(posted->Info->WorldPosition.z, 30.0f);
  EXPECT_FLOAT_EQ(posted->Info->ZoomPivotValue, -42.0f);
}

TEST_F(CinematicSceneTracksTest, SoundsPlayOncePerTimelineAndStopByClipName) {
  auto story = Timeline("story", 5.0);
  auto plain = Track<TL::Audio::TimeLineAudio>(story, 0.5, 0.5);
  plain->Clip = "bgm_intro";
  plain->IsLoop = true;
  plain->FadeInDuration = 1.5f;
  auto overlap = Track<TL::Audio::TimeLineAudio>(story, 1.0, 0.5);
  overlap->Clip = "fx_boom";
  overlap->OverlapCount = 2;
  Track<TL::Audio::TimeLineAudio>(story, 1.2, 0.5);  // no clip: nothing plays
  auto stop = Track<TL::Audio::TimeLineStopAudio>(story, 2.0, 0.5);
  stop->Clip = "bgm_intro";
  stop->FadeOutDuration = 0.5f;
  auto director = Play("story");
  RunFor(1.1, 0.05);
  // Going back over the first clip does not play its sound again.
  director->time = 0.4;
  RunFor(0.8, 0.05);
  RunFor(1.0, 0.05);
  // The whole trace is compared, so a repeated sound, or one from the clip without a name, would
  // show as an extra entry.
  EXPECT_EQ(trace_, (std::vector<std::string>{"play bgm_intro loop v10 f15 o0", "play fx_boom v10 f0 o2",
                                              "stop bgm_intro f5"}));
}

TEST_F(CinematicSceneTracksTest, AModuleStateClipActsOnceAndWaitsForItsObject) {
  auto story = Timeline("story", 5.0);
  auto state = Track<TL::LobbyModule::State::TimeLineLobbyModuleState>(story, 0.5, 0.5);
  state->ModuleType = Zov::Data::EModuleType::storage;
  state->ModuleState = ModuleState::Docking;
  auto director = Play("story");
  // The timeline plays a copy of its template.
  auto playing = director->GetComponentInChildren<TL::LobbyModule::State::TimeLineLobbyModuleState>();
  ASSERT_TRUE(playing);
  RunFor(0.6, 0.05);
  EXPECT_EQ(trace_, (std::vector<std::string>{"module object storage"}));
  EXPECT_FALSE(playing->IsDone()) << "no object yet: a later start tries again";

  // The object is put together inactive. Its parts are there before the module wakes, and the
  // active check below then proves that the clip switched it on.
  moduleObject_ = Engine::SceneObject::Create("storage");
  moduleObject_->SetActive(false);
  moduleObject_->AddComponent<Engine::Animator>();
  auto effect = moduleObject_->AddComponent<Zov::Scene::Lobby::ModuleStateEffect>();
  auto module = moduleObject_->AddComponent<Zov::Scene::Lobby::Module::LobbyModule>();
  module->module_state_effect = effect;
  // Back to 0.3, so that 0.3 s of frames cross the clip's start at 0.5 again, this time with an
  // object to find.
  director->time = 0.3;
  RunFor(0.3, 0.05);
  EXPECT_TRUE(playing->IsDone());
  EXPECT_TRUE(moduleObject_->activeSelf()) << "the story shows the module";
  EXPECT_EQ(module->MainState(), ModuleState::Docking);
  director->time = 0.3;
  RunFor(0.3, 0.05);
  // Two look-ups, the failed one and the one that worked. The third crossing of the start asks for
  // nothing.
  EXPECT_EQ(trace_.size(), 2u) << "once per timeline";
}

// The mine track sets the state of a platform's mine without showing the
// platform.
TEST_F(CinematicSceneTracksTest, AMineStateClipSetsTheMineWithoutShowingItsPlatform) {
  namespace M = Zov::Scene::Lobby::Module;
  auto mineTemplate = Engine::SceneObject::Create("mine_gas");
  mineTemplate->SetActive(false);
  // The resource type matches the clip's gas below, and the mine is asked for by that type as well
  // as by its slot.
  mineTemplate->AddComponent<M::ModuleMineSlot>()->resourceType = Zov::Data::EResourceType::gas;
  timelines_.push_back(mineTemplate);  // the bundle loader serves it too
  moduleObject_ = Engine::SceneObject::Create("mineplatform_3");
  auto pivot = Engine::SceneObject::Create("pivot_slot0");
  pivot->transform()->SetParent(moduleObject_->transform());
  moduleObject_->SetActive(false);
  auto platform = moduleObject_->AddComponent<M::ModuleMinePlatform>();
  platform->platformNumber = 3;
  platform->PivotsTransform = moduleObject_->transform();
  // Its creation hook runs with the object: it wakes inactive here, as a
  // platform the story has not shown.
  moduleObject_->SetActive(true);
  moduleObject_->SetActive(false);

  auto story = Timeline("story", 5.0);
  auto clip = Track<TL::LobbyModule::State::Mine::TimeLineLobbyModuleMineState>(story, 0.5, 0.5);
  clip->platformNumber = 3;
  clip->slotNumber = 1;
  clip->ResourceType = Zov::Data::EResourceType::gas;
  clip->ModuleState = ModuleState::Work;
  Play("story");
  RunFor(0.6, 0.05);
  // The clip knows just the platform's number, and 3 leads to the asset name mineplatform_3.
  EXPECT_EQ(trace_, (std::vector<std::string>{"module object mineplatform_3"}));
  auto mine = platform->GetMineSlot(1, Zov::Data::EResourceType::gas);
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->MainState(), ModuleState::Work);
  EXPECT_FALSE(moduleObject_->activeSelf()) << "the platform stays hidden";
  // The pool of mine slots is static and outlives the fixture, so it is emptied here to keep this
  // mine out of later tests.
  M::ModuleMinePlatform::ClearMineSlotPool();
}

}  // namespace
