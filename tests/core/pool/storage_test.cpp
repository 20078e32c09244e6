/*
 * Exercises the object pool through real engine frames: popping by resource path, pushing back,
 * and the waits that can hold a push open. The storage singleton owns one pool per resource, and a
 * pool moves its members between an active parent for popped ones and an inactive parent for
 * pushed ones. Filling a pool, delays and push conditions are settled on later frames, so where
 * the tests step the loop is part of what they check. Pools are popped by full path but counted by
 * the last part of it.
 */
#include "core/pool/storage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/particle_system.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/template.h"
#include "support/loop_fixture.h"

namespace {

using Core_::Manager_::Storage_::Pool;
using Core_::Manager_::Storage_::PoolMember;
using Core_::Manager_::Storage_::PushConditionType;
using Core_::Manager_::Storage_::Storage;
using Engine::Ref;

class Marker : public Engine::Component {};
// The comma expression registers the type during static initialisation and then yields true, so
// Marker is known before a test builds a template holding it.
const bool kMarker = (Engine::TemplateTypes::Register<Marker>("StorageTest.Marker"), true);

class StorageTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The storage is a component on a scene object, so it is fetched after the base fixture has
    // set itself up.
    storage = Storage::instance();
  }
  Ref<Storage> storage;
};

TEST_F(StorageTest, TheFirstPopMakesThePoolAndTheNextFrameFillsIt) {
  EXPECT_EQ(storage->name(), "[Singleton] - Storage");
  EXPECT_EQ(Storage::instance(), storage);
  EXPECT_EQ(storage->sceneObject()->scene(), Engine::SceneManager::DontDestroyOnLoadScene());

  Ref<PoolMember> first = storage->Pop("Effects/Spark");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id(), 1);
  EXPECT_EQ(first->name(), "Spark");  // a placeholder: the resource does not load
  // The chain is storage, pool, then the pool's two parents. A popped member sits under the active
  // one, and the other is switched off so that whatever is moved there disappears without being
  // touched itself.
  Ref<Pool> pool = first->pool();
  EXPECT_EQ(pool->name(), "Spark");
  EXPECT_EQ(pool->transform()->parent(), storage->transform());
  EXPECT_EQ(first->transform()->parent(), pool->PopParent());
  EXPECT_TRUE(pool->PopParent()->sceneObject()->activeSelf());
  EXPECT_FALSE(pool->PushParent()->sceneObject()->activeSelf());

  StepFrame();
  // The first pop took id 1 and made nothing else. One frame later 16 spares wait with ids 2 to
  // 17, so the filling adds 16 on top of the popped member.
  ASSERT_EQ(pool->push().size(), 16u);
  EXPECT_EQ(pool->push().front()->id(), 2);
  EXPECT_EQ(pool->push().back()->id(), 17);
  EXPECT_EQ(storage->GetPopCount("Spark"), 1);
  // An empty path yields an empty reference, so a caller has to test the result.
  EXPECT_FALSE(storage->Pop(""));
}

TEST_F(StorageTest, TheLastPushedIsPoppedFirstAndRegisteredResourcesAreCloned) {
  Engine::TemplateResources::Register("Effects/Boom", Engine::TemplateBuilder("Boom").Add<Marker>().Make());
  Ref<Pool> pool = storage->MakePool("Effects/Boom");
  // The pool is made ahead of the first pop so that its capacity is set before members are handed
  // out. A capacity of 1 still lets two members out and takes both back.
  pool->SetCapacity(1);
  auto a = storage->Pop("Effects/Boom");
  auto b = storage->Pop("Effects/Boom");
  EXPECT_TRUE(a->GetComponent<Marker>());
  EXPECT_EQ(a->name(), "Boom");
  // Pushed in the order a, b, they come back as b, a. No frame is stepped in this test, so the
  // next-frame filling cannot mix new members in.
  Storage::PushImmediate(a);
  Storage::PushImmediate(b);
  EXPECT_FALSE(b->sceneObject()->activeInHierarchy());  // under "[Push]"
  EXPECT_TRUE(b->sceneObject()->activeSelf());
  EXPECT_EQ(storage->Pop("Effects/Boom"), b);
  EXPECT_EQ(storage->Pop("Effects/Boom"), a);
  EXPECT_EQ(a->transform()->parent(), pool->PopParent());
}

TEST_F(StorageTest, DelayedAndConditionalPushes) {
  auto member = storage->Pop("Fx/Delay");
  // The wait is counted from the latest Push: the first would end at 2.0 s, the second at 1.0 s
  // moves that to 3.0 s. The member is still out at 2.5 s and gone at 3.1 s.
  member->SetPsuhDelay(2.0f);
  auto pool = member->pool();
  member->Push();
  RunFor(1.0);
  member->Push();  // restarts the wait
  RunFor(1.5);
  EXPECT_TRUE(member->sceneObject()->activeInHierarchy());
  RunFor(0.6);
  EXPECT_FALSE(member->sceneObject()->activeInHierarchy());
  EXPECT_EQ(pool->push().back(), member);

  // An inactive member is pushed at once, delay or not.
  auto idle = storage->Pop("Fx/Delay");
  idle->SetPsuhDelay(5.0f);
  idle->sceneObject()->SetActive(false);
  idle->Push();
  EXPECT_EQ(pool->push().back(), idle);

  // Waits for its particle systems to end.
  auto burst = storage->Pop("Fx/Burst");
  auto ps = burst->sceneObject()->AddComponent<Engine::ParticleSystem>();
  // A looping system does not end by itself, so the push stays pending over five frames until Stop
  // lets the condition hold on the next one.
  ps->loop = true;
  burst->SetPushCondition(PushConditionType::ParticleSystemEnd);
  int after = 0;
  burst->AddOnAfterPush([&](const Ref<PoolMember>& m) {
    ++after;
    EXPECT_EQ(m, burst);
  });
  burst->Push();
  StepFrames(5);
  EXPECT_TRUE(burst->sceneObject()->activeInHierarchy());
  ps->Stop();
  StepFrame();
  EXPECT_FALSE(burst->sceneObject()->activeInHierarchy());
  EXPECT_EQ(after, 1);
  // Pushing a member that is already back must not report it a second time.
  Storage::PushImmediate(burst);
  EXPECT_EQ(after, 1);  // the callbacks ran once
}

// A pending push tests the member's condition as it stands each frame: a
// condition changed or cleared after Push is the one that counts.
TEST_F(StorageTest, APendingPushFollowsTheConditionSetAfterIt) {
  auto member = storage->Pop("Fx/Wait");
  bool ready = false;
  // This condition can never hold, so the member would stay out for good unless the pending push
  // picks up a replacement.
  member->SetPushCondition([] { return false; });
  member->Push();
  StepFrames(2);
  ASSERT_TRUE(member->sceneObject()->activeInHierarchy());
  // The lambda captures the flag by reference, so setting it later is seen by the push that is
  // already waiting.
  member->SetPushCondition([&] { return ready; });
  StepFrame();
  EXPECT_TRUE(member->sceneObject()->activeInHierarchy());
  ready = true;
  StepFrame();
  EXPECT_FALSE(member->sceneObject()->activeInHierarchy()) << "the new condition holds";

  auto cleared = storage->Pop("Fx/Wait");
  cleared->SetPushCondition([] { return false; });
  cleared->Push();
  cleared->SetPushCondition(PushConditionType::None);
  StepFrame();
  EXPECT_FALSE(cleared->sceneObject()->activeInHierarchy()) << "no condition left";
}

TEST_F(StorageTest, PoppedMembersByNameAndByComponent) {
  auto a = storage->Pop("Fx/A");
  auto a2 = storage->Pop("Fx/A");
  auto b = storage->Pop("Fx/B");
  a->sceneObject()->AddComponent<Marker>();
  b->sceneObject()->AddComponent<Marker>();
  // Switching b off separates the three queries: the count still includes it and gives 2, while
  // the object list and the membership test leave it out.
  b->sceneObject()->SetActive(false);
  EXPECT_EQ(storage->GetPopCount<Marker>(), 2);
  EXPECT_EQ(storage->GetAllPopObject<Marker>().size(), 1u);
  EXPECT_TRUE(Storage::IsObjectByPoolMember<Marker>(a));
  EXPECT_FALSE(Storage::IsObjectByPoolMember<Marker>(b));

  storage->PushImmediateAll("A");
  EXPECT_EQ(storage->GetPopCount("A"), 0);
  EXPECT_EQ(storage->GetPopCount("B"), 1);
  // Both a and a2 went back. The size is exactly 2 because no frame has passed in which the pool
  // could add its spares.
  EXPECT_EQ(a->pool()->push().size(), 2u);
  (void)a2;

  // Nested pooled objects go back to their own pools before their parent.
  auto outer = storage->Pop("Fx/Outer");
  auto inner = storage->Pop("Fx/Inner");
  // The inner member now hangs under another pool's member. Pushing the outer one must first
  // return the inner to its own pool, or it would be hidden and carried along with the outer.
  inner->transform()->SetParent(outer->transform());
  std::vector<std::string> order;
  outer->AddOnAfterPush([&](const Ref<PoolMember>&) { order.push_back("outer"); });
  inner->AddOnAfterPush([&](const Ref<PoolMember>&) { order.push_back("inner"); });
  Storage::PushImmediate(outer);
  EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer"}));
  EXPECT_EQ(inner->transform()->parent(), inner->pool()->PushParent());
  // The inner one is still listed as popped until the storage pushes it.
  EXPECT_EQ(storage->GetPopCount("Inner"), 1);
}

}  // namespace
