#include "core/pool/object_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pool/object_pool_base.h"
#include "core/pool/qn_object_pool.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Vantel::Framework::IPooledObjectCarrier;
using Vantel::Framework::IPooledTarget;
using Vantel::Framework::ObjectPool;
using Vantel::Framework::ObjectPoolBase;
using Vantel::Framework::PooledObject;

int g_clones = 0;

// A row template; every clone counts itself and its hand-outs.
class PooledRow : public Engine::Component, public IPooledTarget {
 public:
  PooledRow() = default;
  PooledRow(const PooledRow& other) : Engine::Component(other) { ++g_clones; }
  void OnAddFromPool() override { ++handedOut; }
  int handedOut = 0;
};

class ObjectPoolTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    g_clones = 0;
    auto o = SceneObject::Create("Row");
    o->SetActive(false);
    row = o->AddComponent<PooledRow>();
  }
  Ref<PooledRow> row;
};

TEST_F(ObjectPoolTest, HandsOutNewClonesThenReusesTheOldestFirst) {
  auto pool = std::make_shared<ObjectPool<PooledRow>>(row);
  EXPECT_EQ(pool->PooledObjectCount(), 0);
  EXPECT_EQ(g_clones, 0);

  int loads = 0, befores = 0;
  auto onLoad = [&](const Ref<PooledRow>&) { ++loads; };
  auto onBeforeGet = [&](const Ref<PooledRow>&) { ++befores; };
  auto a = pool->GetPooledObject(onLoad, onBeforeGet);
  auto b = pool->GetPooledObject(onLoad, onBeforeGet);
  auto c = pool->GetPooledObject(onLoad, onBeforeGet);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(loads, 3);
  EXPECT_EQ(befores, 3);
  EXPECT_EQ(g_clones, 3);
  const Ref<PooledRow> ra = a->Target(), rb = b->Target(), rc = c->Target();
  EXPECT_EQ(ra->handedOut, 1);

  a->RestoreToPool();
  b->RestoreToPool();
  c->RestoreToPool();
  EXPECT_FALSE(ra->sceneObject()->activeSelf());  // taken back deactivated
  EXPECT_EQ(pool->PooledObjectCount(), 3);

  // Reuse: no onLoad, onBeforeGet and OnAddFromPool again, first in first out.
  std::vector<Ref<PooledRow>> order;
  for (int i = 0; i < 3; ++i) order.push_back(pool->GetPooledObject(onLoad, onBeforeGet)->Target());
  EXPECT_EQ(order, (std::vector<Ref<PooledRow>>{ra, rb, rc}));
  EXPECT_EQ(loads, 3);
  EXPECT_EQ(befores, 6);
  EXPECT_EQ(ra->handedOut, 2);
  EXPECT_EQ(g_clones, 3);
  // The pool neither activates nor places what it hands out.
  EXPECT_FALSE(ra->sceneObject()->activeSelf());
}

TEST_F(ObjectPoolTest, PreloadIsBoundedByTheThresholdAndTheCount) {
  auto pool = std::make_shared<ObjectPool<PooledRow>>(row);
  std::vector<int> made;
  for (int i = 0; i < 4; ++i) {
    const int before = g_clones;
    pool->Preload(10, 4);
    made.push_back(g_clones - before);
  }
  EXPECT_EQ(made, (std::vector<int>{4, 4, 2, 0}));
  EXPECT_EQ(pool->PooledObjectCount(), 10);

  // The constructor's preload is bounded by its threshold too.
  auto preloaded = std::make_shared<ObjectPool<PooledRow>>(row, 4, 6);
  EXPECT_EQ(preloaded->PooledObjectCount(), 4);
}

TEST_F(ObjectPoolTest, AnObjectIsQueuedOnceHoweverOftenItIsRestored) {
  auto pool = std::make_shared<ObjectPool<PooledRow>>(row);
  auto handle = pool->GetPooledObject();
  const Ref<PooledRow> object = handle->Target();
  int restores = 0;
  handle->OnRestore([&](const Ref<PooledRow>& r) {
    ++restores;
    EXPECT_EQ(r, object);
  });
  EXPECT_FALSE(handle->IsRestored());
  handle->RestoreToPool();
  EXPECT_TRUE(handle->IsRestored());
  EXPECT_FALSE(handle->Target());
  handle->RestoreToPool();
  EXPECT_EQ(restores, 1);
  EXPECT_EQ(pool->PooledObjectCount(), 1);

  // Through the pool as well: the same object is never handed to two users.
  pool->RestoreToPool(object);
  EXPECT_EQ(pool->PooledObjectCount(), 1);
  auto first = pool->GetPooledObject();
  auto second = pool->GetPooledObject();
  EXPECT_NE(first->Target(), second->Target());
}

TEST_F(ObjectPoolTest, RestoringWithoutAPoolOrWithoutTheObject) {
  // A handle without a pool destroys its object.
  auto o = SceneObject::Create("loose");
  PooledObject<SceneObject> loose(nullptr, o);
  loose.RestoreToPool();
  EXPECT_FALSE(o);

  // A handle whose object is gone calls OnRestore with nothing and queues nothing.
  auto pool = std::make_shared<ObjectPool<PooledRow>>(row);
  auto handle = pool->GetPooledObject();
  Engine::Destroy(handle->Target()->sceneObject());
  bool called = false;
  handle->OnRestore([&](const Ref<PooledRow>& r) {
    called = true;
    EXPECT_FALSE(r);
  });
  handle->RestoreToPool();
  EXPECT_TRUE(called);
  EXPECT_EQ(pool->PooledObjectCount(), 0);
  EXPECT_TRUE(handle->IsRestored());

  // An exception from OnRestore reaches the caller and leaves the handle live.
  auto failing = pool->GetPooledObject();
  failing->OnRestore([](const Ref<PooledRow>&) { throw std::runtime_error("restore failed"); });
  EXPECT_THROW(failing->RestoreToPool(), std::runtime_error);
  EXPECT_FALSE(failing->IsRestored());
}

TEST_F(ObjectPoolTest, FailuresYieldNothingAndWriteNothing) {
  ZovTest::LogCapture log;
  auto empty = std::make_shared<ObjectPool<PooledRow>>();
  EXPECT_EQ(empty->GetPooledObject(), nullptr);
  empty->Preload(3, 3);
  EXPECT_EQ(empty->PooledObjectCount(), 0);

  auto pool = std::make_shared<ObjectPool<PooledRow>>(row, 4, 3);
  // A callback that throws ends the hand-out (the object it reached is out of the queue).
  EXPECT_EQ(pool->GetPooledObject([](const Ref<PooledRow>&) { throw std::runtime_error("no"); }), nullptr);
  EXPECT_EQ(pool->PooledObjectCount(), 2);
  // An idle object destroyed meanwhile consumes its entry: no second attempt.
  auto idle = pool->GetReferenceInPool();
  pool->RestoreToPool(idle);
  Engine::Destroy(idle->sceneObject());
  EXPECT_NE(pool->GetPooledObject(), nullptr);  // the older idle one
  EXPECT_EQ(pool->GetPooledObject(), nullptr);
  EXPECT_EQ(pool->PooledObjectCount(), 0);
  // Restoring an empty object is ignored.
  pool->RestoreToPool(Ref<PooledRow>());
  EXPECT_EQ(pool->PooledObjectCount(), 0);
  // A callback on the new handle that throws ends the hand-out too.
  pool->Preload(1, 1);
  using Pool = ObjectPool<PooledRow>;
  EXPECT_EQ(pool->GetPooledObject(Pool::ObjectCallback(),
                                  Pool::HandleCallback([](const auto&) { throw std::runtime_error("no"); })),
            nullptr);
  EXPECT_EQ(pool->PooledObjectCount(), 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ObjectPoolTest, APoolThatNoSharedPtrOwnsKeepsItsObjects) {
  // It can make no handle, so it must not take an object out of its queue
  // (or clone one) first: that object would be lost, neither idle nor held.
  ObjectPool<PooledRow> unowned(row, 4, 2);
  const size_t rows = Engine::FindObjectsOfType<PooledRow>(true).size();
  int loads = 0, befores = 0;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(unowned.GetPooledObject([&](const Ref<PooledRow>&) { ++loads; },
                                      [&](const Ref<PooledRow>&) { ++befores; }),
              nullptr);
  }
  EXPECT_EQ(unowned.PooledObjectCount(), 2);
  EXPECT_EQ(Engine::FindObjectsOfType<PooledRow>(true).size(), rows);
  EXPECT_EQ(loads + befores, 0);
  // Without a handle it still hands out.
  EXPECT_TRUE(unowned.GetReferenceInPool());
  EXPECT_EQ(unowned.PooledObjectCount(), 1);
}

// A pool of plain engine objects, whose error hook keeps what it is given.
class LoggingPool : public ObjectPool<Engine::Object> {
 public:
  std::vector<std::string> errors;

 protected:
  void ExceptionLog(const std::exception& e) override { errors.push_back(e.what()); }
};
class LooseObject : public Engine::Object {};

TEST_F(ObjectPoolTest, AnObjectOfNoKnownKindIsRefusedWithItsTypeName) {
  auto pool = std::make_shared<LoggingPool>();
  auto loose = std::make_shared<LooseObject>();
  pool->RestoreToPool(Ref<Engine::Object>(std::static_pointer_cast<Engine::Object>(loose)));
  EXPECT_EQ(pool->PooledObjectCount(), 0);
  ASSERT_EQ(pool->errors.size(), 1u);
  EXPECT_EQ(pool->errors[0],
            "OnBeforeRestoreToPool : <" + Engine::TypeName(typeid(LooseObject)) + "> unknown reference type.");
}

TEST_F(ObjectPoolTest, ReferencesWithoutHandlesAndClearing) {
  auto pool = std::make_shared<ObjectPool<PooledRow>>(row, 4, 3);
  Ref<PooledRow> taken = pool->GetReferenceInPool();
  EXPECT_TRUE(taken);
  EXPECT_EQ(pool->PooledObjectCount(), 2);
  pool->ClearPool();
  EXPECT_EQ(pool->PooledObjectCount(), 0);
  EXPECT_TRUE(taken);  // handed out: untouched
  pool->RestoreToPool(taken);
  EXPECT_EQ(pool->PooledObjectCount(), 1);
  EXPECT_EQ(Engine::FindObjectsOfType<PooledRow>(true).size(), 2u);  // the template and `taken`
}

TEST_F(ObjectPoolTest, SceneObjectPoolsAndAsynchronousPreload) {
  auto tmpl = SceneObject::Create("Cell");
  auto pool = std::make_shared<ObjectPool<SceneObject>>(tmpl);
  int units = 0;
  bool completed = false;
  auto sub = pool->PreloadAsync(10, 4).Subscribe([&](const Rx::Unit&) { ++units; }, [&] { completed = true; });
  EXPECT_EQ(pool->PooledObjectCount(), 4);
  StepFrame();
  EXPECT_EQ(pool->PooledObjectCount(), 8);
  EXPECT_EQ(units, 0);
  StepFrame();
  // The last objects are made in this frame; the check that ends the
  // preload comes a frame later.
  EXPECT_EQ(pool->PooledObjectCount(), 10);
  EXPECT_EQ(units, 0);
  EXPECT_FALSE(completed);
  StepFrame();
  EXPECT_EQ(units, 1);
  EXPECT_TRUE(completed);
  EXPECT_EQ(pool->PooledObjectCount(), 10);

  // A filled pool emits at once.
  units = 0;
  pool->PreloadAsync(10, 4).Subscribe([&](const Rx::Unit&) { ++units; });
  EXPECT_EQ(units, 1);

  // A preload that cannot create retries every frame until disposed.
  auto empty = std::make_shared<ObjectPool<SceneObject>>();
  bool ended = false;
  auto waiting = empty->PreloadAsync(2, 2).Subscribe([&](const Rx::Unit&) { ended = true; });
  StepFrames(3);
  EXPECT_FALSE(ended);
  waiting.Dispose();

  // Once its pool is gone there is nothing to fill: the stream ends, with no value.
  bool gone = false, value = false;
  auto dropped = std::make_shared<ObjectPool<SceneObject>>();
  auto orphan = dropped->PreloadAsync(2, 2).Subscribe([&](const Rx::Unit&) { value = true; }, [&] { gone = true; });
  dropped.reset();
  StepFrame();
  EXPECT_TRUE(gone);
  EXPECT_FALSE(value);
}

struct Carrier : IPooledObjectCarrier<PooledRow> {
  Ref<PooledRow> CarriedObject() const override { return carried; }
  void CarriedObject(const Ref<PooledRow>& o) override { carried = o; }
  Ref<PooledRow> carried;
};

TEST_F(ObjectPoolTest, CarrierPoolsDropTheCarriersOfARestoredObject) {
  auto pool = std::make_shared<ObjectPool<PooledRow, Carrier>>();
  pool->InstantiateSource(row);
  auto a = pool->GetReferenceInPool();
  auto b = pool->GetReferenceInPool();
  pool->Make(a);
  pool->Make(b);
  pool->Make(a);
  ASSERT_EQ(pool->Carriers().size(), 3u);
  pool->RestoreToPool(a);
  ASSERT_EQ(pool->Carriers().size(), 1u);
  EXPECT_EQ(pool->Carriers()[0]->CarriedObject(), b);
  pool->RestoreToPoolOnly(b);
  EXPECT_EQ(pool->Carriers().size(), 1u);
  EXPECT_EQ(pool->PooledObjectCount(), 2);

  // A handle gives its object back through the carrier pool's own restore.
  auto handle = pool->GetPooledObject();
  ASSERT_TRUE(handle);
  pool->Make(handle->Target());
  ASSERT_EQ(pool->Carriers().size(), 2u);
  handle->RestoreToPool();
  ASSERT_EQ(pool->Carriers().size(), 1u);
  EXPECT_EQ(pool->Carriers()[0]->CarriedObject(), b);
}

// Records the slot switches of the base's resize.
class RecordingPool : public ObjectPoolBase<SceneObject> {
 public:
  void SetActive(int index, bool active) override { calls.push_back(std::to_string(index) + (active ? "+" : "-")); }
  std::vector<std::string> calls;
};

TEST_F(ObjectPoolTest, IndexedPoolsResizeByNameAndSlot) {
  ZovTest::LogCapture log;
  RecordingPool pool;
  EXPECT_FALSE(pool.CreateObject());
  EXPECT_TRUE(log.Has("Non Initialized ObjectPool"));

  auto parent = SceneObject::Create("List");
  pool.Initialize(parent->transform(), SceneObject::Create("Cell"));
  pool.Resize(3);
  ASSERT_EQ(pool.Size(), 3);
  EXPECT_EQ(pool[0]->name(), "Cell_000");
  EXPECT_EQ(pool[2]->name(), "Cell_002");
  EXPECT_TRUE(pool.calls.empty());
  pool.Resize(1);
  EXPECT_EQ(pool.calls, (std::vector<std::string>{"1-", "2-"}));
  EXPECT_EQ(pool.Size(), 3);
  pool.calls.clear();
  pool.Resize(2, true);
  EXPECT_EQ(pool.calls, (std::vector<std::string>{"2-", "0+", "1+"}));
  EXPECT_EQ(pool.Count(), 2);
  EXPECT_EQ(pool.Size(), 3);
}

TEST_F(ObjectPoolTest, PlacedIndexedPoolsParentCloneAndShowSlots) {
  auto parent = SceneObject::Create("List");
  parent->layer(5);
  auto sample = SceneObject::Create("Cell")->AddComponent<PooledRow>();
  sample->transform()->localPosition({3, 4, 5});
  sample->transform()->localScale({2, 2, 2});
  QNObjectPool<PooledRow> pool;
  pool.Initialize(parent->transform(), sample);
  // A clone made outside a resize keeps the name it is made with.
  EXPECT_EQ(pool.CreateObject()->name(), "Cell_1");
  pool.Resize(2, true);
  ASSERT_EQ(pool.Size(), 2);
  Ref<PooledRow> second = pool[1];
  EXPECT_EQ(second->name(), "Cell_001");
  EXPECT_EQ(second->transform()->parent(), parent->transform());
  EXPECT_EQ(second->transform()->localPosition(), (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(second->transform()->localScale(), (Engine::Vector3{1, 1, 1})) << "not the sample's scale";
  EXPECT_EQ(second->sceneObject()->layer(), 5);
  pool.Resize(1);
  EXPECT_FALSE(second->sceneObject()->activeSelf());
  EXPECT_TRUE(pool[0]->sceneObject()->activeSelf());
}

}  // namespace
