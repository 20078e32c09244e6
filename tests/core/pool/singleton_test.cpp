#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pool/engine_singleton.h"
#include "core/pool/mono_singleton.h"
#include "core/pool/x_singleton.h"
#include "core/pool/x_singleton_scene_object.h"
#include "platform/engine/scene_manager.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace Zov::Test {

std::vector<std::string>* g_calls = nullptr;
void Note(const std::string& s) {
  if (g_calls) g_calls->push_back(s);
}

class Manager : public XSingletonSceneObject<Manager> {
 public:
  static constexpr const char* FullName = "Zov.Test.Manager";
  void Init() override { Note("Init " + name()); }
  void Release() override { Note("Release " + name()); }
  void OnBeginDestroy() override { Note("OnBeginDestroy " + name()); }
};

class FieldManager : public MonoSingleton<FieldManager> {
 public:
  bool fail_init = false;
  void Init() override {
    Note("Init " + name());
    if (fail_init) throw std::runtime_error("init failed");
  }
  void Release() override { Note("Release " + name()); }
};

class PathManager : public Vantel::Framework::EngineSingleton<PathManager> {
 public:
  bool failInitialize = false;

 protected:
  void OnInitialize() override {
    // Before anything reads the object, which would install the destroy notice.
    if (failInitialize) throw std::runtime_error("initialise failed");
    Note("OnInitialize " + name());
  }
};

struct Plain {
  int value = 0;
};

}  // namespace Zov::Test

namespace {

using Engine::SceneManager;
using Engine::SceneObject;
using namespace Zov::Test;

class SingletonTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    g_calls = &calls;
    SceneManager::SetBuildScenes({"A", "B"});
  }
  void TearDown() override {
    LoopFixture::TearDown();
    g_calls = nullptr;
  }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;
};

using V = std::vector<std::string>;

TEST_F(SingletonTest, SceneObjectSingletonIsCreatedOnceUnderTheContainer) {
  SceneManager::LoadScene("A");
  EXPECT_FALSE(Manager::IsValid());
  auto m = Manager::Instance();
  ASSERT_TRUE(m);
  EXPECT_TRUE(Manager::Instance() == m);
  EXPECT_EQ(Take(), (V{"Init XSingletonSceneObject_Zov.Test.Manager"}));
  auto container = m->transform()->parent();
  ASSERT_TRUE(container);
  EXPECT_EQ(container->sceneObject()->name(), "XSingletonContainer");
  EXPECT_FALSE(container->parent().IsSet());
  EXPECT_EQ(container->childCount(), 1);
  EXPECT_EQ(container->sceneObject()->scene().name(), "DontDestroyOnLoad");

  SceneManager::LoadScene("B");
  EXPECT_TRUE(Manager::Instance() == m);
  EXPECT_TRUE(Take().empty());

  // Destroying it releases; the next read makes and initialises a new one.
  Engine::Destroy(m->sceneObject());
  EXPECT_EQ(Take(), (V{"OnBeginDestroy XSingletonSceneObject_Zov.Test.Manager",
                       "Release XSingletonSceneObject_Zov.Test.Manager"}));
  auto again = Manager::Instance();
  EXPECT_TRUE(again);
  EXPECT_FALSE(again == m);
  EXPECT_EQ(Take(), (V{"Init XSingletonSceneObject_Zov.Test.Manager"}));
  StepFrame();
  EXPECT_EQ(SceneObject::Find("XSingletonContainer")->transform()->childCount(), 1);

  // Quitting forgets the registration without a release; the next read finds the same one.
  Engine::ComponentSystem::ApplicationQuit();
  EXPECT_FALSE(Manager::IsValid());
  EXPECT_TRUE(Manager::Instance() == again);
  EXPECT_EQ(Take(), (V{"Init XSingletonSceneObject_Zov.Test.Manager"}));
}

TEST_F(SingletonTest, SceneObjectSingletonPlacedInASceneMovesUnderTheContainer) {
  SceneManager::RegisterSceneContent("A", [](Engine::Scene) { SceneObject::Create("placed")->AddComponent<Manager>(); });
  SceneManager::LoadScene("A");
  auto placed = SceneObject::Find("placed");
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->transform()->parent()->sceneObject()->name(), "XSingletonContainer");
  auto m = Manager::Instance();
  EXPECT_TRUE(m->sceneObject() == placed);
  EXPECT_EQ(Take(), (V{"Init placed"}));
  SceneManager::LoadScene("B");
  EXPECT_TRUE(placed);
  EXPECT_TRUE(Manager::Instance() == m);
  EXPECT_TRUE(Take().empty());
}

TEST_F(SingletonTest, MonoSingletonRegistersOnCreationAndLogsSeveralInstances) {
  ZovTest::LogCapture log;
  SceneManager::LoadScene("A");
  EXPECT_FALSE(FieldManager::Instance().IsSet());
  EXPECT_TRUE(log.Lines().empty());
  auto first = SceneObject::Create("first")->AddComponent<FieldManager>();
  EXPECT_EQ(Take(), (V{"Init first"}));
  auto second = SceneObject::Create("second")->AddComponent<FieldManager>();
  EXPECT_TRUE(Take().empty());  // a second one does not replace the first
  EXPECT_TRUE(FieldManager::Instance() == first);

  // Two components and no registration: one error line, the first found wins.
  Engine::ComponentSystem::ApplicationQuit();
  EXPECT_TRUE(FieldManager::Instance() == first);
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
            (V{"[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
               "the scene might fix it."}));
  EXPECT_EQ(Take(), (V{"Init first"}));
  // Destroying the other one releases the registered one and clears it.
  Engine::Destroy(second->sceneObject());
  EXPECT_EQ(Take(), (V{"Release first"}));
  EXPECT_FALSE(FieldManager::IsValid());
  EXPECT_TRUE(FieldManager::Instance() == first);
  EXPECT_EQ(Take(), (V{"Init first"}));
  // It ends with its scene.
  SceneManager::LoadScene("B");
  EXPECT_EQ(Take(), (V{"Release first"}));
  EXPECT_FALSE(FieldManager::IsValid());
}

TEST_F(SingletonTest, MonoSingletonSwallowsAnInitError) {
  auto o = SceneObject::Create("o");
  o->SetActive(false);
  auto m = o->AddComponent<FieldManager>();
  m->fail_init = true;
  o->SetActive(true);  // the creation step's Init throws: logged by the engine
  Take();
  Engine::ComponentSystem::ApplicationQuit();
  EXPECT_TRUE(FieldManager::Instance() == m);  // swallowed; the registration stays
  EXPECT_EQ(Take(), (V{"Init o"}));
}

TEST_F(SingletonTest, EngineSingletonSearchesAgainAfterItsObjectIsDestroyed) {
  EXPECT_FALSE(PathManager::Instance().IsSet());
  auto a = SceneObject::Create("a")->AddComponent<PathManager>();
  EXPECT_TRUE(Take().empty());  // nothing until first use
  EXPECT_TRUE(PathManager::Instance() == a);
  EXPECT_TRUE(PathManager::Instance() == a);
  EXPECT_EQ(Take(), (V{"OnInitialize a"}));
  auto b = SceneObject::Create("b")->AddComponent<PathManager>();
  Engine::Destroy(a->sceneObject());
  EXPECT_FALSE(PathManager::IsValid());
  EXPECT_TRUE(PathManager::Instance() == b);
  EXPECT_EQ(Take(), (V{"OnInitialize b"}));
}

// The registration must not outlive its instance by any path: a manager
// component destroyed on its own (its object stays, so no destroy notice
// comes) or one whose OnInitialize threw before its destroy notice was
// installed would otherwise leave Instance answering none for good.
TEST_F(SingletonTest, EngineSingletonSearchesAgainWhenItsInstanceIsGoneWithoutANotice) {
  auto a = SceneObject::Create("a")->AddComponent<PathManager>();
  ASSERT_TRUE(PathManager::Instance() == a);
  Engine::Destroy(a);
  StepFrame();
  auto b = SceneObject::Create("b")->AddComponent<PathManager>();
  EXPECT_TRUE(PathManager::Instance() == b);

  Engine::Destroy(b->sceneObject());
  StepFrame();
  auto c = SceneObject::Create("c")->AddComponent<PathManager>();
  c->failInitialize = true;
  EXPECT_TRUE(PathManager::Instance() == c);  // the error is swallowed; the registration stays
  // Through the engine's own accessor: the component base's read would hook it.
  Engine::Destroy(c->Engine::Component::sceneObject());
  StepFrame();
  auto d = SceneObject::Create("d")->AddComponent<PathManager>();
  EXPECT_TRUE(PathManager::Instance() == d);
  EXPECT_EQ(Take(), (V{"OnInitialize a", "OnInitialize b", "OnInitialize d"}));
}

TEST_F(SingletonTest, PlainSingletonIsOneObject) {
  Plain* p = XSingleton<Plain>::instance();
  p->value = 4;
  EXPECT_EQ(XSingleton<Plain>::instance(), p);
  EXPECT_EQ(XSingleton<Plain>::instance()->value, 4);
}

}  // namespace
