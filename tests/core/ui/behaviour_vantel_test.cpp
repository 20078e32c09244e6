/*
 * Checks how a BehaviourVantel component finds, caches and releases references to its own object,
 * and how its hierarchy helpers work. The Holder subclass counts release calls, so a test can tell
 * whether a first read hooked the destruction. Destroyed components are inspected through
 * Unchecked() with no frame step in between, because their memory only outlives the destruction
 * for the rest of the frame.
 */
#include "core/ui/behaviour_vantel.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using Vantel::Framework::BehaviourVantel;

// The override counts first and then calls the base, so the base's own release work still runs
// under test.
class Holder : public BehaviourVantel {
 public:
  int released = 0;
  void OnDestroyRx() override {
    ++released;
    BehaviourVantel::OnDestroyRx();
  }
};

class Tag : public Engine::Component {};

class BehaviourVantelTest : public ZovTest::LoopFixture {};

TEST_F(BehaviourVantelTest, FirstReadCachesAndHooksTheDestruction) {
  auto o = SceneObject::Create("o");
  auto hooked = o->AddComponent<Holder>();
  auto idle = o->AddComponent<Holder>();
  EXPECT_TRUE(hooked->sceneObject() == o);
  EXPECT_TRUE(hooked->transform() == o->transform());
  Engine::Destroy(o);
  EXPECT_EQ(hooked.Unchecked()->released, 1);
  EXPECT_EQ(idle.Unchecked()->released, 0);  // never read, never hooked
  // This reference was read and cached before the destruction, yet the cached value is not handed
  // out afterwards.
  EXPECT_FALSE(hooked.Unchecked()->sceneObject().IsSet());
}

TEST_F(BehaviourVantelTest, CachedValuesStayUntilClearedAndWritingNoneLooksAgain) {
  auto o = SceneObject::Create("o");
  auto other = SceneObject::Create("other");
  auto h = o->AddComponent<Holder>();
  h->sceneObject(other);  // a written value is returned while not cached
  EXPECT_TRUE(h->sceneObject() == o);
  h->sceneObject(other);  // cached now: the written value is what reads give
  EXPECT_TRUE(h->sceneObject() == other);
  h->sceneObject(Ref<SceneObject>());
  EXPECT_TRUE(h->sceneObject() == o);
  // Quitting clears the caches without ending the hook.
  Engine::ComponentSystem::ApplicationQuit();
  // Nothing is cached after the quit, so this write is passed over and the read finds the
  // component's own transform. The count of 1 at the end shows that reading again after the quit
  // does not hook a second time.
  h->transform(other->transform());
  EXPECT_TRUE(h->transform() == o->transform());
  Engine::Destroy(o);
  EXPECT_EQ(h.Unchecked()->released, 1);
}

TEST_F(BehaviourVantelTest, AMissingRectangleTransformIsLoggedEachTime) {
  ZovTest::LogCapture log;
  auto o = SceneObject::Create("panel");
  auto h = o->AddComponent<Holder>();
  EXPECT_FALSE(h->rectTransform().IsSet());
  EXPECT_FALSE(h->rectTransform().IsSet());
  // Two reads give two lines because a miss is not cached. That is also why the read after
  // AddComponent finds the new component.
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
            (std::vector<std::string>(2, "panel does not have a RectTransform component.")));
  auto rt = o->AddComponent<Engine::RectTransform>();
  EXPECT_TRUE(h->rectTransform() == rt);
}

TEST_F(BehaviourVantelTest, AReadAfterTheComponentIsGoneGivesNone) {
  auto o = SceneObject::Create("o");
  auto h = o->AddComponent<Holder>();
  Engine::Destroy(h);
  Holder* p = h.Unchecked();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->sceneObject().IsSet());
  EXPECT_FALSE(p->transform().IsSet());
  EXPECT_EQ(p->released, 0);  // never hooked
}

TEST_F(BehaviourVantelTest, HierarchyGatheringAndCentering) {
  auto root = SceneObject::Create("root");
  auto h = root->AddComponent<Holder>();
  // With no match the result is an empty optional, not an empty list.
  EXPECT_FALSE(h->GetAllComponentsInHierarchy<Tag>().has_value());
  auto a = SceneObject::Create("a");
  auto b = SceneObject::Create("b");
  a->transform()->SetParent(root->transform());
  b->transform()->SetParent(root->transform());
  b->SetActive(false);
  auto tb = b->AddComponent<Tag>();
  auto ta = a->AddComponent<Tag>();
  auto tr = root->AddComponent<Tag>();
  // Tags were added in the order b, a, root, but come back as root, a, b: tree order decides. The
  // inactive b is included.
  auto all = h->GetAllComponentsInHierarchy<Tag>();
  ASSERT_TRUE(all.has_value());
  ASSERT_EQ(all->size(), 3u);
  EXPECT_TRUE((*all)[0] == tr);
  EXPECT_TRUE((*all)[1] == ta);
  EXPECT_TRUE((*all)[2] == tb);

  a->transform()->position({2, 0, 0});
  b->transform()->position({4, 2, 0});
  // The root moves to the midpoint of (2,0,0) and (4,2,0), which is (3,1,0), while the children
  // keep their world positions. So a's local position becomes (2-3, 0-1, 0) = (-1,-1,0).
  h->CenterOnChildren();
  EXPECT_EQ(root->transform()->position(), Vector3(3, 1, 0));
  EXPECT_EQ(a->transform()->position(), Vector3(2, 0, 0));
  EXPECT_EQ(b->transform()->position(), Vector3(4, 2, 0));
  EXPECT_EQ(a->transform()->localPosition(), Vector3(-1, -1, 0));
}

TEST_F(BehaviourVantelTest, GetTargetObjectAddsTheChildFinderOnce) {
  auto root = SceneObject::Create("root");
  auto deep = SceneObject::Create("deep");
  auto mid = SceneObject::Create("mid");
  mid->transform()->SetParent(root->transform());
  deep->transform()->SetParent(mid->transform());
  auto h = root->AddComponent<Holder>();
  EXPECT_TRUE(h->GetTargetObject("deep") == deep);
  EXPECT_FALSE(h->GetTargetObject("none").IsSet());
  // The finder is itself a BehaviourVantel, so it is counted with the holder. A finder added by
  // each of the two calls would give 3.
  EXPECT_EQ(root->GetComponents<Vantel::Framework::BehaviourVantel>().size(), 2u);  // the holder and the finder
}

}  // namespace
