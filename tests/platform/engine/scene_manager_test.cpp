/*
 * Checks how scenes are loaded, replaced, added and unloaded, and what becomes of the objects in
 * them. The fixture registers content for four named scenes, each making two Marker objects.
 * Marker hooks and the manager's loaded and unloaded events write to one list, so a test can
 * compare the exact order of destruction, waking and notices. Direct loads finish inside the call,
 * while asynchronous operations need frames stepped through the loop fixture.
 */
#include "platform/engine/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::LoadSceneMode;
using Engine::Ref;
using Engine::Scene;
using Engine::SceneManager;
using Engine::SceneObject;

class Marker : public Engine::Component {
 public:
  // Static because the content functions create the markers, out of a test's reach; null turns the
  // recording off.
  static inline std::vector<std::string>* log = nullptr;
  std::string label;

 protected:
  void Awake() override {
    // Awake sees the whole scene: every object of the content already exists.
    if (log) log->push_back("Awake " + name() + " sees " + std::to_string(Engine::FindObjectsOfType<Marker>().size()));
  }
  void OnDestroy() override {
    if (log) log->push_back("OnDestroy " + name());
  }
};

class SceneManagerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Marker::log = &calls;
    // The position in this list is the build index: Intro 0, Lobby 1, Field 2. Extra gets content
    // below but no place here, so it can be loaded by name and reports -1.
    SceneManager::SetBuildScenes({"Intro", "Lobby", "Field"});
    for (const char* name : {"Intro", "Lobby", "Field", "Extra"}) {
      // Runs at each load of the scene, long after this loop. The captured pointer stays valid
      // because it points to a string literal.
      SceneManager::RegisterSceneContent(name, [name](Scene) {
        for (int i = 0; i < 2; ++i) {
          SceneObject::Create(std::string(name) + std::to_string(i))->AddComponent<Marker>();
        }
      });
    }
    SceneManager::sceneLoaded().AddListener(
        [this](Scene s, LoadSceneMode m) { calls.push_back("loaded " + s.name() + (m == LoadSceneMode::Single ? " single" : " additive")); });
    SceneManager::sceneUnloaded().AddListener([this](Scene s) { calls.push_back("unloaded " + s.name()); });
  }
  void TearDown() override {
    // The base goes first, while the log still points to a live list, so a hook that runs during
    // it has somewhere to write. The pointer is cleared afterwards because the list dies with the
    // fixture.
    LoopFixture::TearDown();
    Marker::log = nullptr;
  }
  std::vector<std::string> calls;
};

using V = std::vector<std::string>;

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsDontDestroyOnLoadObjects) {
  Scene intro = SceneManager::LoadScene("Intro");
  // Outside a load, AddComponent on an active object wakes the component at once, and Intro0 would
  // see just 1. Here waking is held back until the content function has made both objects.
  EXPECT_EQ(calls, (V{"Awake Intro0 sees 2", "Awake Intro1 sees 2", "loaded Intro single"}));
  EXPECT_EQ(intro.buildIndex(), 0);
  EXPECT_TRUE(SceneManager::GetActiveScene() == intro);
  EXPECT_EQ(intro.rootCount(), 2);

  auto keeper = SceneObject::Create("keeper");
  auto kid = SceneObject::Create("kid");
  kid->transform()->SetParent(keeper->transform());
  Engine::DontDestroyOnLoad(kid);  // the whole tree goes
  EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(kid->scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(keeper->scene().buildIndex(), -1);
  auto doomed = SceneObject::Find("Intro0");
  calls.clear();

  Scene lobby = SceneManager::LoadScene("Lobby");
  // The old scene is gone before the new content wakes, which is why Lobby0 sees 2 markers and not
  // 4.
  EXPECT_EQ(calls, (V{"OnDestroy Intro0", "OnDestroy Intro1", "unloaded Intro", "Awake Lobby0 sees 2",
                      "Awake Lobby1 sees 2", "loaded Lobby single"}));
  EXPECT_FALSE(doomed);
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(kid);
  EXPECT_FALSE(intro.isLoaded());
  // The scene that holds the kept objects is not counted, though keeper and kid are still alive in
  // it.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_TRUE(SceneManager::GetSceneAt(0) == lobby);
  EXPECT_EQ(lobby.buildIndex(), 1);
  EXPECT_NEAR(Loop().Time().timeSinceLevelLoad, 0.0, 1e-9);
}

TEST_F(SceneManagerTest, AdditiveLoadAndUnload) {
  SceneManager::LoadScene("Lobby");
  Scene extra = SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
  EXPECT_EQ(extra.buildIndex(), -1);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  // An additive load leaves the active scene as it was.
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
  EXPECT_TRUE(SceneManager::GetSceneByName("Extra") == extra);
  EXPECT_TRUE(SceneManager::GetSceneByBuildIndex(1) == SceneManager::GetActiveScene());
  EXPECT_EQ(SceneObject::Find("Extra0")->scene().name(), "Extra");
  calls.clear();
  EXPECT_TRUE(SceneManager::UnloadScene(extra));
  EXPECT_EQ(calls, (V{"OnDestroy Extra0", "OnDestroy Extra1", "unloaded Extra"}));
  ZovTest::LogCapture log;
  EXPECT_FALSE(SceneManager::UnloadScene(SceneManager::GetActiveScene()));  // the last one stays
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  // An unknown name gives an invalid scene and logs the second error. The failed load also leaves
  // the current scene in place, as the count below shows.
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere").IsValid());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, AsyncLoadCompletesInALaterFrameAndCanBeHeld) {
  SceneManager::LoadScene("Intro");
  auto op = SceneManager::LoadSceneAsync("Field");
  ASSERT_TRUE(op);
  // Has to be set before the next frame, in which the load would otherwise complete.
  op->allowSceneActivation = false;
  int completed = 0;
  op->completed.AddListener([&](Engine::AsyncOperation&) { ++completed; });
  EXPECT_FALSE(op->isDone);
  StepFrame();
  // A second frame shows that the operation is being held at 0.9 and is not merely one frame late.
  StepFrame();
  EXPECT_FALSE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Intro");
  op->allowSceneActivation = true;
  StepFrame();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Field");
  EXPECT_FALSE(SceneManager::LoadSceneAsync("Nowhere"));
}

TEST_F(SceneManagerTest, ObjectsMadeWithoutALoadGoToADefaultScene) {
  auto o = SceneObject::Create("loose");
  EXPECT_TRUE(o->scene().IsValid());
  EXPECT_EQ(o->scene().buildIndex(), -1);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  // The default scene is replaced like a loaded one, and the loose object goes with it.
  SceneManager::LoadScene("Intro");
  EXPECT_FALSE(o);
}

// The release of unused assets ends in the next frame, so a routine that
// waits for it goes on one frame later, after what the frame destroyed has
// been freed; the collection then keeps every live object.
TEST_F(SceneManagerTest, UnloadingUnusedAssetsEndsInTheNextFrameAndTheCollectionKeepsLiveObjects) {
  auto kept = SceneObject::Create("kept");
  auto gone = SceneObject::Create("gone");
  Engine::Destroy(gone);
  auto op = Engine::Resources::UnloadUnusedAssets();
  ASSERT_TRUE(op);
  int completed = 0;
  op->completed.AddListener([&](Engine::AsyncOperation&) { ++completed; });
  std::vector<std::string> steps;
  // The lambda is a temporary that dies with this statement, before the routine resumes, so
  // captures would dangle. Parameters are copied into the coroutine frame, where the shared
  // pointer also keeps the operation alive.
  Engine::Routines::Start([](std::shared_ptr<Engine::AsyncOperation> wait, std::vector<std::string>* out) -> Engine::Routine {
    co_await wait;
    out->push_back("unloaded");
    Engine::GC::Collect();
    out->push_back("collected");
  }(op, &steps));
  // The routine has started and is waiting by now; asking for the release does not finish it
  // within the call.
  EXPECT_FALSE(op->isDone);
  StepFrame();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(completed, 1);
  StepFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"unloaded", "collected"}));
  EXPECT_FALSE(gone);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->name(), "kept");
}

}  // namespace
