#include "platform/engine/scene_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/clone_sources.h"
#include "platform/engine/destroy_batch.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene_manager.h"
#include "support/allocation_count.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

std::vector<std::string>* g_calls = nullptr;

// Records every hook it receives as "<object>.<hook>".
class Probe : public Engine::Component {
 public:
  std::string tag;
  Ref<SceneObject> link;            // declared: remapped by cloning
  Ref<Probe> peer;                  // declared
  std::vector<Ref<Transform>> many;  // declared
  Ref<SceneObject> undeclared;      // not declared: kept as is

  void VisitReferences(Engine::ReferenceVisitor& v) override {
    v(link);
    v(peer);
    v(many);
  }

 protected:
  void Record(const char* hook) {
    if (g_calls) g_calls->push_back((tag.empty() ? name() : tag) + "." + hook);
  }
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
};

class Other : public Engine::Component {};
// A second class tree under one base, as behaviours and widgets are: a
// question by the base and one by a leaf are different questions.
class Base : public Engine::Component {};
class LeafA : public Base {};
class LeafB : public Base {};
// A class one level below a leaf: a question by the leaf finds it too.
class SearchDeepLeaf : public LeafA {};

class SceneObjectTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    g_calls = &calls;
  }
  void TearDown() override {
    LoopFixture::TearDown();
    g_calls = nullptr;
  }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;
};

using V = std::vector<std::string>;

TEST_F(SceneObjectTest, HooksFollowTheFrameLoopPhases) {
  auto o = SceneObject::Create("a");
  o->AddComponent<Probe>();
  EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
  Loop().Subscribe(Engine::Phase::Update, [&] { calls.push_back("subscriber.Update"); });
  Loop().Subscribe(Engine::Phase::EndOfFrame, [&] { calls.push_back("subscriber.End"); });
  StepFrame(0.02);
  EXPECT_EQ(Take(), (V{"a.Start", "a.FixedUpdate", "a.Update", "subscriber.Update", "a.LateUpdate",
                       "subscriber.End"}));
  StepFrame(0.01);  // no fixed step in this frame
  EXPECT_EQ(Take(), (V{"a.Update", "subscriber.Update", "a.LateUpdate", "subscriber.End"}));
}

TEST_F(SceneObjectTest, StartRunsOnceBeforeTheFirstUpdateEvenWhenAddedMidFrame) {
  auto a = SceneObject::Create("a");
  a->AddComponent<Probe>();
  auto b = SceneObject::Create("b");
  Loop().Subscribe(Engine::Phase::LateUpdate, [&] {
    if (Loop().Time().frameCount == 1) b->AddComponent<Probe>();
  });
  StepFrame(0.01);
  StepFrame(0.01);
  // The second frame has a fixed step: b starts before it.
  EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "b.Awake", "b.OnEnable",
                       "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                       "b.LateUpdate"}));
}

TEST_F(SceneObjectTest, AwakeWaitsForActivationAndDisabledComponentsGetNoStart) {
  auto parent = SceneObject::Create("p");
  parent->SetActive(false);
  auto child = SceneObject::Create("c");
  child->transform()->SetParent(parent->transform());
  auto probe = child->AddComponent<Probe>();
  EXPECT_TRUE(Take().empty());
  probe->enabled(false);
  parent->SetActive(true);
  EXPECT_EQ(Take(), (V{"c.Awake"}));
  StepFrame(0.01);
  EXPECT_TRUE(Take().empty());
  probe->enabled(true);
  StepFrame(0.01);
  EXPECT_EQ(Take(), (V{"c.OnEnable", "c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
  // Deactivating the parent disables the child's components; activating again enables them.
  parent->SetActive(false);
  parent->SetActive(false);  // written again: nothing new
  parent->SetActive(true);
  EXPECT_EQ(Take(), (V{"c.OnDisable", "c.OnEnable"}));
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(probe->enabled());
  EXPECT_FALSE(probe->isActiveAndEnabled());
}

TEST_F(SceneObjectTest, DestroyedObjectIsDeadAtOnceAndAChildUntilTheFrameEnds) {
  auto parent = SceneObject::Create("p");
  auto child = SceneObject::Create("c");
  child->transform()->SetParent(parent->transform());
  auto grandchild = SceneObject::Create("g");
  grandchild->transform()->SetParent(child->transform());
  auto probe = child->AddComponent<Probe>();
  grandchild->AddComponent<Probe>();
  Take();

  Engine::Destroy(child);
  EXPECT_EQ(Take(), (V{"c.OnDisable", "g.OnDisable", "c.OnDestroy", "g.OnDestroy"}));
  EXPECT_FALSE(child);
  EXPECT_TRUE(child == nullptr);
  EXPECT_TRUE(child.IsSet());
  EXPECT_FALSE(probe);
  EXPECT_FALSE(grandchild);
  EXPECT_EQ(parent->transform()->childCount(), 1);
  EXPECT_FALSE(parent->transform()->GetChild(0));
  EXPECT_FALSE(parent->transform()->Find("c"));
  EXPECT_FALSE(parent->GetComponentInChildren<Probe>());
  // Operations through the dead handle do nothing.
  child->SetActive(false);
  child->name("renamed");
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(child->name(), "c");
  EXPECT_FALSE(child->AddComponent<Other>().IsSet());

  StepFrame();
  EXPECT_EQ(parent->transform()->childCount(), 0);
  EXPECT_TRUE(Take().empty());  // no Update for the dead
  // Memory is gone: a scene object handle reaches an inert stand-in, a
  // component handle throws.
  EXPECT_EQ(child.Unchecked(), nullptr);
  child->SetActive(true);
  EXPECT_FALSE(child->transform()->parent().IsSet());
  EXPECT_THROW(probe->tag = "x", Engine::MissingReferenceException);
}

TEST_F(SceneObjectTest, DestroyImmediateRemovesAtOnceAndComponentsCanBeDestroyedAlone) {
  auto parent = SceneObject::Create("p");
  auto child = SceneObject::Create("c");
  child->transform()->SetParent(parent->transform());
  Engine::DestroyImmediate(child);
  EXPECT_EQ(parent->transform()->childCount(), 0);

  auto probe = parent->AddComponent<Probe>();
  Take();
  Engine::Destroy(probe);
  EXPECT_EQ(Take(), (V{"p.OnDisable", "p.OnDestroy"}));
  EXPECT_FALSE(parent->GetComponent<Probe>());
  EXPECT_TRUE(parent);
  // GetOrAdd adds a new one, as the old reads as none.
  auto again = parent->GetOrAddComponent<Probe>();
  EXPECT_TRUE(again);
  EXPECT_FALSE(again == probe);
  ZovTest::LogCapture log;
  Engine::Destroy(parent->transform());
  EXPECT_TRUE(parent->transform());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(SceneObjectTest, OnDestroyRunsOnlyForAwokenComponentsAndHooksSeeThemselvesAlive) {
  struct Self : Engine::Component {
    bool alive_in_destroy = false;
    bool* out = nullptr;
    void OnDestroy() override {
      if (out) *out = static_cast<bool>(Ref<Self>(this));
    }
  };
  auto inactive = SceneObject::Create("i");
  inactive->SetActive(false);
  inactive->AddComponent<Probe>();
  Engine::Destroy(inactive);
  EXPECT_TRUE(Take().empty());

  bool seen = false;
  auto o = SceneObject::Create("o");
  o->AddComponent<Self>()->out = &seen;
  Engine::Destroy(o);
  EXPECT_TRUE(seen);
}

TEST_F(SceneObjectTest, AThrowingHookIsLoggedAndTheOthersStillRun) {
  struct Thrower : Engine::Component {
    void Update() override { throw std::runtime_error("bad update"); }
  };
  ZovTest::LogCapture log;
  SceneObject::Create("t")->AddComponent<Thrower>();
  SceneObject::Create("a")->AddComponent<Probe>();
  Take();
  StepFrame(0.01);
  EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate"}));
  EXPECT_TRUE(log.Contains("bad update"));
}

TEST_F(SceneObjectTest, TransformComposesWorldPlacementThroughParents) {
  auto p = SceneObject::Create("p");
  auto c = SceneObject::Create("c");
  auto pt = p->transform();
  auto ct = c->transform();
  pt->position({10, 0, 0});
  pt->localRotation(Engine::Quaternion::Euler(0, 0, 90));
  pt->localScale({2, 2, 2});
  ct->SetParent(pt, false);
  ct->localPosition({1, 0, 0});
  EXPECT_EQ(ct->position(), Vector3(10, 2, 0));
  EXPECT_EQ(ct->lossyScale(), Vector3(2, 2, 2));
  EXPECT_EQ(pt->InverseTransformPoint(pt->TransformPoint({3, -4, 5})), Vector3(3, -4, 5));
  // A flat axis has no inverse, and the other two still map back: a point
  // into a row flattened in depth, under a turned parent, keeps its x and y.
  ct->localScale({0.5f, 0.5f, 0.0f});
  const Vector3 back = ct->InverseTransformPoint(ct->TransformPoint({3, -4, 5}));
  EXPECT_NEAR(back.x, 3.0f, 1e-4f);
  EXPECT_NEAR(back.y, -4.0f, 1e-4f);
  EXPECT_EQ(back.z, 0.0f);
  ct->localScale({1, 1, 1});
  EXPECT_NEAR(ct->eulerAngles().z, 90.0f, 1e-3f);

  // Re-parenting keeps the world placement by default and recomputes the local values.
  ct->SetParent(Ref<Transform>());
  EXPECT_EQ(ct->position(), Vector3(10, 2, 0));
  EXPECT_EQ(ct->localPosition(), Vector3(10, 2, 0));
  EXPECT_EQ(ct->localScale(), Vector3(2, 2, 2));
  ct->SetParent(pt);
  EXPECT_EQ(ct->localPosition(), Vector3(1, 0, 0));
  EXPECT_EQ(ct->localScale(), Vector3(1, 1, 1));
  // Keeping the local placement moves it in the world.
  auto q = SceneObject::Create("q");
  ct->SetParent(q->transform(), false);
  EXPECT_EQ(ct->position(), Vector3(1, 0, 0));
}

// The world matrix is kept between calls; whatever moves an ancestor (its
// placement, a new parent, a replaced transform) must show in every
// descendant's next answer, exactly as composing the chain afresh gives.
TEST_F(SceneObjectTest, AKeptWorldPlacementFollowsEveryChangeAboveIt) {
  auto a = SceneObject::Create("a");
  auto b = SceneObject::Create("b");
  auto c = SceneObject::Create("c");
  auto other = SceneObject::Create("other");
  b->transform()->SetParent(a->transform(), false);
  c->transform()->SetParent(b->transform(), false);
  c->transform()->localPosition({1, 2, 3});
  // A point of c's own space, where composing the chain afresh puts it.
  const Vector3 point(1, -2, 4);
  auto fresh = [&point](const Ref<Transform>& t) {
    Engine::Matrix4x4 m = Engine::Matrix4x4::identity();
    for (Ref<Transform> p = t; p; p = p->parent()) {
      m = Engine::Matrix4x4::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    }
    return m.MultiplyPoint3x4(point);
  };
  auto expectFresh = [&](const char* step) {
    const Vector3 want = fresh(c->transform());
    const Vector3 got = c->transform()->TransformPoint(point);
    EXPECT_NEAR(got.x, want.x, 1e-4f) << step;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << step;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << step;
  };
  expectFresh("start");
  a->transform()->localPosition({10, 0, 0});
  expectFresh("the root moved");
  b->transform()->localRotation(Engine::Quaternion::Euler(0, 0, 90));
  expectFresh("the parent turned");
  a->transform()->localScale({2, 3, 1});
  expectFresh("the root scaled");
  other->transform()->position({0, 100, 0});
  b->transform()->SetParent(other->transform(), false);
  expectFresh("the parent moved to another tree");
  b->AddComponent<Engine::RectTransform>();
  other->transform()->position({0, -50, 0});
  expectFresh("the parent's transform was replaced, then its new parent moved");
  b->transform()->position({7, 7, 7});
  expectFresh("the parent was placed in the world");
  EXPECT_EQ(b->transform()->position(), Vector3(7, 7, 7));

  // A clone answers for its own placement, not the original's.
  auto copy = Engine::Instantiate(b, a->transform());
  ASSERT_TRUE(copy);
  a->transform()->localPosition({-5, 0, 0});
  Ref<Transform> copiedChild = copy->transform()->GetChild(0);
  ASSERT_TRUE(copiedChild);
  const Vector3 want = fresh(copiedChild);
  EXPECT_NEAR(copiedChild->TransformPoint(point).x, want.x, 1e-4f);
  EXPECT_NEAR(copiedChild->TransformPoint(point).y, want.y, 1e-4f);
  expectFresh("the original after its clone's parent moved");
}

TEST_F(SceneObjectTest, ChildrenKeepOrderAndFindWalksPaths) {
  auto root = SceneObject::Create("root");
  std::vector<Ref<SceneObject>> kids;
  for (const char* n : {"a", "b", "c"}) {
    kids.push_back(SceneObject::Create(n));
    kids.back()->transform()->SetParent(root->transform());
  }
  auto deep = SceneObject::Create("d");
  deep->transform()->SetParent(kids[1]->transform());
  deep->SetActive(false);
  auto rt = root->transform();
  auto names = [&] {
    std::string s;
    for (int i = 0; i < rt->childCount(); ++i) s += rt->GetChild(i)->sceneObject()->name();
    return s;
  };
  EXPECT_EQ(names(), "abc");
  kids[2]->transform()->SetAsFirstSibling();
  EXPECT_EQ(names(), "cab");
  kids[2]->transform()->SetSiblingIndex(5);
  EXPECT_EQ(names(), "abc");
  kids[0]->transform()->SetSiblingIndex(1);
  EXPECT_EQ(names(), "bac");
  EXPECT_EQ(kids[0]->transform()->GetSiblingIndex(), 1);

  EXPECT_TRUE(rt->Find("b/d") == deep->transform());  // inactive children are found
  EXPECT_FALSE(rt->Find("d"));
  EXPECT_FALSE(rt->Find("b/x"));
  EXPECT_TRUE(SceneObject::Find("root/b") == kids[1]);
  EXPECT_FALSE(SceneObject::Find("b/d"));  // the global search sees active objects only
  EXPECT_TRUE(SceneObject::Find("/root") == root);
  EXPECT_FALSE(SceneObject::Find("/b"));
  EXPECT_TRUE(SceneObject::Find("b") == kids[1]);

  // A parent inside the own subtree is refused.
  ZovTest::LogCapture log;
  rt->SetParent(deep->transform());
  EXPECT_FALSE(rt->parent().IsSet());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(SceneObjectTest, ComponentLookupsFollowTreeOrderAndActivity) {
  auto root = SceneObject::Create("root");
  auto a = SceneObject::Create("a");
  auto b = SceneObject::Create("b");
  a->transform()->SetParent(root->transform());
  b->transform()->SetParent(root->transform());
  auto a1 = SceneObject::Create("a1");
  a1->transform()->SetParent(a->transform());
  auto pb = b->AddComponent<Probe>();
  auto pa1 = a1->AddComponent<Probe>();
  EXPECT_TRUE(root->GetComponentInChildren<Probe>() == pa1);
  a->SetActive(false);
  EXPECT_TRUE(root->GetComponentInChildren<Probe>() == pb);
  EXPECT_TRUE(root->GetComponentInChildren<Probe>(true) == pa1);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
  EXPECT_FALSE(a1->GetComponentInParent<Probe>());
  a->SetActive(true);
  auto rp = root->AddComponent<Probe>();
  EXPECT_TRUE(a1->GetComponentInParent<Probe>() == pa1);
  EXPECT_EQ(a1->GetComponentsInParent<Probe>().size(), 2u);
  EXPECT_TRUE(Ref<Engine::Component>(pa1).As<Probe>() == pa1);
  EXPECT_FALSE(Ref<Engine::Component>(pa1).As<Other>().IsSet());
  EXPECT_TRUE(root->GetComponent(Engine::ComponentType::Of<Probe>()) == rp);
  EXPECT_TRUE(root->AddComponent(Engine::ComponentType::Of<Other>()).As<Other>());
}

TEST_F(SceneObjectTest, FindObjectsOfTypeIsInCreationOrderAndSkipsTheInactiveUnlessAsked) {
  std::vector<Ref<Probe>> made;
  for (int i = 0; i < 4; ++i) {
    auto o = SceneObject::Create("o" + std::to_string(i));
    made.push_back(o->AddComponent<Probe>());
  }
  made[1]->sceneObject()->SetActive(false);
  Engine::Destroy(made[2]->sceneObject());
  auto found = Engine::FindObjectsOfType<Probe>();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_TRUE(found[0] == made[0]);
  EXPECT_TRUE(found[1] == made[3]);
  EXPECT_EQ(Engine::FindObjectsOfType<Probe>(true).size(), 3u);
  EXPECT_TRUE(Engine::FindObjectOfType<Probe>() == made[0]);
  EXPECT_FALSE(Engine::FindObjectOfType<Other>().IsSet());

  // Found into a kept list: the same components in the same order, nothing
  // left of what the list held, and no new room once it has held as many.
  std::vector<Ref<Probe>> kept = {made[2], made[2], made[2], made[2]};
  Engine::FindObjectsOfTypeInto(kept);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_TRUE(kept[0] == made[0]);
  EXPECT_TRUE(kept[1] == made[3]);
  Engine::FindObjectsOfTypeInto(kept, true);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_TRUE(kept[1] == made[1]);
  if (ZovTest::AllocationCount::Available()) {
    ZovTest::AllocationCount count;
    Engine::FindObjectsOfTypeInto(kept, true);
    EXPECT_EQ(count.Count(), 0u);
  }
}

// The components of a class enabled on an active object, by the enabled walk
// and by a walk of every member; a hook of EnabledWatcher compares the two
// while its object's components are still being enabled.
std::vector<const Engine::Component*> EnabledWalk(const Engine::ComponentType& type) {
  std::vector<const Engine::Component*> out;
  Engine::VisitEnabledObjectsOfType(
      type, [](Engine::Component* c, void* list) { static_cast<decltype(out)*>(list)->push_back(c); }, &out);
  return out;
}
std::vector<const Engine::Component*> FullWalk(const Engine::ComponentType& type) {
  std::vector<const Engine::Component*> out;
  Engine::VisitObjectsOfType(
      type, true,
      [](Engine::Component* c, void* list) {
        if (c->isActiveAndEnabled()) static_cast<decltype(out)*>(list)->push_back(c);
      },
      &out);
  return out;
}
class EnabledWatcher : public Base {
 public:
  static inline int mismatches = 0;
  static inline int heard = 0;

 protected:
  void OnEnable() override {
    ++heard;
    if (EnabledWalk(Engine::ComponentType::Of<Base>()) != FullWalk(Engine::ComponentType::Of<Base>())) ++mismatches;
  }
};

// The walk of what is enabled gives what a walk of every member finds, in
// the order of creation, whatever moved the members in or out: a put-away
// subtree shown again, a component switched off, a move under another
// parent, a class first made after the first question, destruction, a
// clone, a batch, and a hook that asks while its object is waking.
TEST_F(SceneObjectTest, TheEnabledWalkGivesTheEnabledOnActiveObjectsInCreationOrder) {
  EnabledWatcher::heard = EnabledWatcher::mismatches = 0;
  const auto& base = Engine::ComponentType::Of<Base>();
  const auto& leafA = Engine::ComponentType::Of<LeafA>();
  auto shown = SceneObject::Create("shown");
  auto first = shown->AddComponent<LeafA>();
  auto pool = SceneObject::Create("pool");
  pool->SetActive(false);
  std::vector<Ref<Base>> put;
  for (int i = 0; i < 3; ++i) {
    auto o = SceneObject::Create("pooled" + std::to_string(i));
    o->transform()->SetParent(pool->transform());
    put.push_back(i == 1 ? Ref<Base>(o->AddComponent<LeafB>()) : Ref<Base>(o->AddComponent<LeafA>()));
  }
  auto last = SceneObject::Create("last")->AddComponent<LeafB>();
  const auto asked = [&](const char* what) {
    EXPECT_EQ(EnabledWalk(base), FullWalk(base)) << what;
    EXPECT_EQ(EnabledWalk(leafA), FullWalk(leafA)) << what;
    return EnabledWalk(base).size();
  };
  EXPECT_EQ(EnabledWalk(base), (std::vector<const Engine::Component*>{first.Get(), last.Get()}));

  struct Step {
    const char* what;
    std::function<void()> act;
    size_t enabled;  // of the base class, after the step
  };
  Ref<SceneObject> clone;
  const std::vector<Step> steps = {
      {"the pool shown", [&] { pool->SetActive(true); }, 5},
      {"one switched off", [&] { put[1]->enabled(false); }, 4},
      {"the pool put away", [&] { pool->SetActive(false); }, 2},
      {"switched on while put away", [&] { put[1]->enabled(true); }, 2},
      {"moved out of the pool", [&] { put[2]->transform()->SetParent(shown->transform()); }, 3},
      {"the pool shown again", [&] { pool->SetActive(true); }, 5},
      {"a class made after the question",
       [&] { SceneObject::Create("deep")->AddComponent<SearchDeepLeaf>(); }, 6},
      {"destroyed, not yet freed", [&] { Engine::Destroy(put[0]->sceneObject()); }, 5},
      {"freed", [&] { StepFrame(0.01); }, 5},
      {"a component destroyed now", [&] { Engine::DestroyImmediate(last); }, 4},
      {"a clone", [&] { clone = Engine::Instantiate(shown); }, 6},
      {"the clone destroyed now", [&] { Engine::DestroyImmediate(clone); }, 4},
      {"made inside a batch",
       [&] {
         Engine::Registry::Get().BeginBatch();
         SceneObject::Create("batched")->AddComponent<LeafA>();
         asked("inside the batch");
         Engine::Registry::Get().EndBatch();
       },
       5},
      {"a hook that asks while its object wakes",
       [&] {
         auto waking = SceneObject::Create("waking");
         waking->SetActive(false);
         waking->AddComponent<EnabledWatcher>();
         waking->AddComponent<LeafA>();
         waking->SetActive(true);
       },
       7},
  };
  for (const auto& step : steps) {
    step.act();
    EXPECT_EQ(asked(step.what), step.enabled) << step.what;
  }
  EXPECT_EQ(EnabledWatcher::heard, 1);
  EXPECT_EQ(EnabledWatcher::mismatches, 0);
}

// A class that inherits its step from its base is still stepped, a class
// with no step of its own is not asked, and the order stays the order the
// components were made in, across classes.
class InheritsItsSteps : public Probe {};

TEST_F(SceneObjectTest, TheStepsCallWhatHasAStepInCreationOrderWhateverItsClass) {
  auto a = SceneObject::Create("a");
  a->AddComponent<Probe>();
  auto idle = SceneObject::Create("idle");
  idle->AddComponent<Other>();
  auto b = SceneObject::Create("b");
  b->AddComponent<InheritsItsSteps>();
  auto c = SceneObject::Create("c");
  c->AddComponent<Probe>();
  StepFrame(0.02);
  Take();
  StepFrame(0.02);
  EXPECT_EQ(Take(), (V{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update", "c.Update",
                       "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
  // A stepper destroyed and freed leaves the lists; one made later joins at the end.
  Engine::Destroy(b);
  StepFrame(0.01);
  Take();
  auto d = SceneObject::Create("d");
  d->AddComponent<InheritsItsSteps>();
  StepFrame(0.01);
  // The two short frames add up to a fixed step.
  EXPECT_EQ(Take(), (V{"d.Awake", "d.OnEnable", "d.Start", "a.FixedUpdate", "c.FixedUpdate", "d.FixedUpdate",
                       "a.Update", "c.Update", "d.Update", "a.LateUpdate", "c.LateUpdate", "d.LateUpdate"}));
}

// In its update, turns its targets off (or on) before anything else runs.
class Switcher : public Probe {
 public:
  std::vector<Ref<Engine::Component>> turnOff;
  std::vector<Ref<Engine::Component>> turnOn;
  Ref<SceneObject> hide;

 protected:
  void Update() override {
    Probe::Update();
    for (auto& c : std::exchange(turnOff, {})) c->enabled(false);
    for (auto& c : std::exchange(turnOn, {})) c->enabled(true);
    if (hide) std::exchange(hide, {})->SetActive(false);
  }
};

std::vector<std::string> UpdatesOf(const std::vector<std::string>& calls) {
  std::vector<std::string> out;
  for (const auto& call : calls) {
    if (call.size() > 7 && call.compare(call.size() - 7, 7, ".Update") == 0) out.push_back(call);
  }
  return out;
}

// The steps skip what is disabled or on an inactive object and take it up
// again as soon as it is enabled, in creation order, also when the change is
// made by a component the same walk ran before it.
TEST_F(SceneObjectTest, TheStepsFollowEnablingAndDisablingAtOnceAndKeepCreationOrder) {
  auto s = SceneObject::Create("s");
  auto switcher = s->AddComponent<Switcher>();
  auto a = SceneObject::Create("a");
  auto pa = a->AddComponent<Probe>();
  auto b = SceneObject::Create("b");
  auto pb = b->AddComponent<Probe>();
  auto c = SceneObject::Create("c");
  c->AddComponent<Probe>();
  StepFrame(0.01);
  Take();
  StepFrame(0.01);
  EXPECT_EQ(UpdatesOf(Take()), (V{"s.Update", "a.Update", "b.Update", "c.Update"}));
  // Disabled between frames: skipped; enabled again: back in its place.
  pa->enabled(false);
  StepFrame(0.01);
  EXPECT_EQ(UpdatesOf(Take()), (V{"s.Update", "b.Update", "c.Update"}));
  pa->enabled(true);
  StepFrame(0.01);
  EXPECT_EQ(UpdatesOf(Take()), (V{"s.Update", "a.Update", "b.Update", "c.Update"}));
  // Changed by the switcher, earlier in the same walk: b is skipped in it,
  // and a (already started) runs in it once enabled.
  pa->enabled(false);
  switcher->turnOff = {pb};
  switcher->turnOn = {pa};
  StepFrame(0.01);
  EXPECT_EQ(UpdatesOf(Take()), (V{"s.Update", "a.Update", "c.Update"}));
  // An inactive object's components are skipped until it is active again,
  // also when it goes inactive in the walk.
  pb->enabled(true);
  switcher->hide = c;
  StepFrame(0.01);
  EXPECT_EQ(UpdatesOf(Take()), (V{"s.Update", "a.Update", "b.Update"}));
  c->SetActive(true);
  // A copy of a disabled component is listed on its own, and steps once enabled.
  pb->enabled(false);
  auto copy = Engine::Instantiate(b);
  copy->name("copy");
  StepFrame(0.01);
  EXPECT_EQ(UpdatesOf(Take()), (V{"s.Update", "a.Update", "c.Update"}));
  copy->GetComponent<Probe>()->enabled(true);
  StepFrame(0.01);
  EXPECT_EQ(UpdatesOf(Take()), (V{"s.Update", "a.Update", "c.Update", "copy.Update"}));
  // Freed ones leave the lists; the others keep their places.
  Engine::Destroy(a);
  StepFrame(0.01);
  Take();
  pb->enabled(true);
  StepFrame(0.01);
  EXPECT_EQ(UpdatesOf(Take()), (V{"s.Update", "b.Update", "c.Update", "copy.Update"}));
}

// Whether an object is active in the hierarchy is kept between questions and
// follows every change above it: an ancestor's flag, a new parent, a
// destruction.
TEST_F(SceneObjectTest, AKeptActivityFollowsEveryChangeAboveIt) {
  auto root = SceneObject::Create("root");
  auto mid = SceneObject::Create("mid");
  auto leaf = SceneObject::Create("leaf");
  auto other = SceneObject::Create("other");
  mid->transform()->SetParent(root->transform());
  leaf->transform()->SetParent(mid->transform());
  auto probe = leaf->AddComponent<Probe>();
  EXPECT_TRUE(leaf->activeInHierarchy());
  EXPECT_TRUE(probe->isActiveAndEnabled());
  root->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_FALSE(probe->isActiveAndEnabled());
  root->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  // Moved under an inactive object, and back out.
  other->SetActive(false);
  mid->transform()->SetParent(other->transform());
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_FALSE(mid->activeInHierarchy());
  mid->transform()->SetParent(root->transform());
  EXPECT_TRUE(leaf->activeInHierarchy());
  // Its own flag, and a parent set to the one it has.
  leaf->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_TRUE(mid->activeInHierarchy());
  leaf->SetActive(true);
  leaf->transform()->SetParent(mid->transform());
  EXPECT_TRUE(leaf->activeInHierarchy());
  // Destroyed: inactive at once.
  Engine::Destroy(mid);
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_TRUE(root->activeInHierarchy());
}

template <int N>
class KindOfProbe : public Engine::Component {};

template <int... N>
void AskForKindsOfProbe(const Ref<SceneObject>& o, std::integer_sequence<int, N...>, std::vector<bool>& found) {
  found.clear();
  (found.push_back(o->GetComponent<KindOfProbe<N>>().IsSet()), ...);
}

TEST_F(SceneObjectTest, AnObjectAskedForMoreClassesThanItKeepsAnswersRightAndAsksTheHeapForNothing) {
  auto o = SceneObject::Create("asked");
  o->AddComponent<KindOfProbe<1>>();
  o->AddComponent<KindOfProbe<4>>();
  o->AddComponent<KindOfProbe<9>>();
  const std::vector<bool> expected = {false, true, false, false, true, false, false, false, false, true, false, false};
  std::vector<bool> found;
  found.reserve(expected.size());
  AskForKindsOfProbe(o, std::make_integer_sequence<int, 12>{}, found);
  EXPECT_EQ(found, expected);
  uint64_t asked = 0;
  {
    ZovTest::AllocationCount count;
    for (int round = 0; round < 3; ++round) {
      AskForKindsOfProbe(o, std::make_integer_sequence<int, 12>{}, found);
      EXPECT_EQ(found, expected) << "round " << round;
    }
    asked = count.Count();
  }
  if (ZovTest::AllocationCount::Available()) {
    EXPECT_EQ(asked, 0u);
  }
  // A class added after it was asked for is found: the list changed.
  o->AddComponent<KindOfProbe<2>>();
  EXPECT_TRUE(o->GetComponent<KindOfProbe<2>>().IsSet());
  EXPECT_TRUE(o->GetComponent<KindOfProbe<9>>().IsSet());
}

TEST_F(SceneObjectTest, ASearchByClassKeepsUpWithWhatIsMadeCopiedAndFreedAfterItsFirstQuestion) {
  auto first = SceneObject::Create("first");
  auto leafA = first->AddComponent<LeafA>();
  EXPECT_EQ(Engine::FindObjectsOfType<Base>().size(), 1u);  // the class's list is made here
  auto second = SceneObject::Create("second");
  auto leafB = second->AddComponent<LeafB>();
  second->AddComponent<Other>();
  auto copy = Engine::Instantiate(first);
  auto found = Engine::FindObjectsOfType<Base>();
  ASSERT_EQ(found.size(), 3u);
  EXPECT_TRUE(found[0] == leafA);
  EXPECT_TRUE(found[1] == leafB);
  EXPECT_TRUE(found[2] == copy->GetComponent<LeafA>());
  EXPECT_EQ(Engine::FindObjectsOfType<LeafB>().size(), 1u);
  // Destroyed: gone from the answer at once, and from the list when freed.
  Engine::Destroy(first);
  EXPECT_EQ(Engine::FindObjectsOfType<Base>().size(), 2u);
  StepFrame(0.01);
  found = Engine::FindObjectsOfType<Base>();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_TRUE(found[0] == leafB);
  EXPECT_TRUE(Engine::FindObjectOfType<Base>() == leafB);
  Engine::DestroyImmediate(second);
  found = Engine::FindObjectsOfType<Base>();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_TRUE(found[0] == copy->GetComponent<LeafA>());
}

// A question by class is answered from the classes the world holds, so it
// must still give every instance in creation order when its instances are of
// several classes made in turns, when a class had no instance left at the
// question and gets one later, and when the class is asked before any exists.
TEST_F(SceneObjectTest, ASearchByClassGivesCreationOrderAcrossItsSubclassesWhenAskedFirstAndLater) {
  auto holder = SceneObject::Create("holder");
  // A class emptied before the first question by its base.
  auto gone = SceneObject::Create("gone");
  gone->AddComponent<LeafB>();
  Engine::DestroyImmediate(gone);
  EXPECT_TRUE(Engine::FindObjectsOfType<LeafB>(true).empty()) << "asked before any lives";
  std::vector<Ref<Base>> made;
  made.push_back(holder->AddComponent<LeafA>());
  made.push_back(holder->AddComponent<SearchDeepLeaf>());
  holder->AddComponent<Other>();
  made.push_back(holder->AddComponent<LeafA>());
  auto found = Engine::FindObjectsOfType<Base>();  // first question by the base
  ASSERT_EQ(found.size(), 3u);
  for (size_t i = 0; i < made.size(); ++i) EXPECT_TRUE(found[i] == made[i]) << i;
  // After the first questions: the emptied class and the deeper one join in
  // creation order, and each question keeps to its class.
  made.push_back(holder->AddComponent<LeafB>());
  made.push_back(holder->AddComponent<SearchDeepLeaf>());
  found = Engine::FindObjectsOfType<Base>();
  ASSERT_EQ(found.size(), 5u);
  for (size_t i = 0; i < made.size(); ++i) EXPECT_TRUE(found[i] == made[i]) << i;
  const auto leavesA = Engine::FindObjectsOfType<LeafA>();
  ASSERT_EQ(leavesA.size(), 4u);
  EXPECT_TRUE(leavesA[0] == made[0] && leavesA[1] == made[1] && leavesA[2] == made[2] && leavesA[3] == made[4]);
  const auto leavesB = Engine::FindObjectsOfType<LeafB>();
  ASSERT_EQ(leavesB.size(), 1u);
  EXPECT_TRUE(leavesB[0] == made[3]);
  EXPECT_EQ(Engine::FindObjectsOfType<SearchDeepLeaf>().size(), 2u);
  // Every component is a component: the transforms come in their place.
  const auto all = Engine::FindObjectsOfType<Engine::Component>(true);
  ASSERT_EQ(all.size(), 7u);
  EXPECT_TRUE(all[0] == holder->transform());
  EXPECT_TRUE(all[1] == made[0]);
  EXPECT_TRUE(all[6] == made[4]);
  // A copy and a freed instance, after all the questions.
  auto copy = Engine::Instantiate(holder);
  Engine::DestroyImmediate(made[1]);
  found = Engine::FindObjectsOfType<Base>();
  ASSERT_EQ(found.size(), 9u);
  EXPECT_TRUE(found[0] == made[0] && found[1] == made[2] && found[3] == made[4]);
  EXPECT_TRUE(found[4] == copy->GetComponents<Base>()[0]);
  EXPECT_EQ(Engine::FindObjectsOfType<SearchDeepLeaf>().size(), 3u);
}

// Rows destroyed at once one by one, from both ends of the world's lists in
// turns: each destruction takes exactly its own object and components out of
// the lists, and what is left is still found and stepped in creation order,
// also once the freed places in the step lists have been closed up.
TEST_F(SceneObjectTest, RowsDestroyedOneByOneLeaveTheListsExactAndTheRestInCreationOrder) {
  auto& registry = Engine::Registry::Get();
  constexpr int kRowCount = 300;
  std::vector<Ref<SceneObject>> rows;
  for (int i = 0; i < kRowCount; ++i) {
    auto row = SceneObject::Create("r" + std::to_string(i));
    row->AddComponent<Probe>();
    row->AddComponent<LeafA>();
    rows.push_back(row);
  }
  ASSERT_EQ(Engine::FindObjectsOfType<LeafA>().size(), static_cast<size_t>(kRowCount));
  StepFrame(0.01);
  Take();
  // Three rows of four go: the even ones from the old end, then the odd ones
  // from the young end.
  std::vector<int> order;
  for (int i = 0; i < kRowCount; i += 2) {
    if (i % 4 != 3) order.push_back(i);
  }
  for (int i = kRowCount - 1; i > 0; i -= 2) {
    if (i % 4 != 3) order.push_back(i);
  }
  for (int i : order) {
    const size_t components = registry.Components().size();
    const size_t objects = registry.Objects().size();
    Engine::DestroyImmediate(rows[static_cast<size_t>(i)]);
    ASSERT_EQ(registry.Components().size(), components - 3) << "row " << i;
    ASSERT_EQ(registry.Objects().size(), objects - 1) << "row " << i;
  }
  Take();
  std::vector<std::string> updates;
  std::vector<Ref<SceneObject>> kept;
  for (int i = 3; i < kRowCount; i += 4) {
    updates.push_back("r" + std::to_string(i) + ".Update");
    kept.push_back(rows[static_cast<size_t>(i)]);
  }
  const auto leaves = Engine::FindObjectsOfType<LeafA>();
  ASSERT_EQ(leaves.size(), kept.size());
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(leaves[i] == kept[i]->GetComponent<LeafA>()) << i;
  StepFrame(0.01);
  EXPECT_EQ(UpdatesOf(Take()), updates);
  // Turned off and on, and a row made after: the steps follow at once.
  kept[1]->GetComponent<Probe>()->enabled(false);
  auto late = SceneObject::Create("late");
  late->AddComponent<Probe>();
  StepFrame(0.01);
  auto expected = updates;
  expected.erase(expected.begin() + 1);
  expected.push_back("late.Update");
  EXPECT_EQ(UpdatesOf(Take()), expected);
  kept[1]->GetComponent<Probe>()->enabled(true);
  StepFrame(0.01);
  updates.push_back("late.Update");
  EXPECT_EQ(UpdatesOf(Take()), updates);
}

// Rows cleared one by one inside a batch: each is destroyed at once as
// outside one (its hooks run, it reads as none, it leaves its parent and the
// searches), the world's lists are compacted once when the batch ends, and a
// nested batch leaves that to the outermost.
TEST_F(SceneObjectTest, ADestroyBatchFreesEachRowAtOnceAndCompactsTheListsOnceAtItsEnd) {
  auto list = SceneObject::Create("list");
  std::vector<Ref<SceneObject>> rows;
  for (int i = 0; i < 4; ++i) {
    auto row = SceneObject::Create("row" + std::to_string(i));
    row->transform()->SetParent(list->transform());
    row->AddComponent<Probe>();
    row->AddComponent<LeafA>();
    rows.push_back(row);
  }
  EXPECT_EQ(Engine::FindObjectsOfType<LeafA>().size(), 4u);
  Take();
  auto& registry = Engine::Registry::Get();
  const size_t before = registry.Components().size();
  {
    Engine::DestroyBatch batch;
    Engine::DestroyImmediate(rows[0]);
    EXPECT_EQ(Take(), (V{"row0.OnDisable", "row0.OnDestroy"}));
    EXPECT_FALSE(rows[0]);
    EXPECT_EQ(list->transform()->childCount(), 3);
    EXPECT_EQ(Engine::FindObjectsOfType<LeafA>().size(), 3u);
    {
      Engine::DestroyBatch inner;
      Engine::DestroyImmediate(rows[1]);
    }
    EXPECT_EQ(registry.Components().size(), before) << "compacted before the outermost batch ended";
    Engine::DestroyImmediate(rows[2]);
    EXPECT_EQ(list->transform()->childCount(), 1);
    EXPECT_TRUE(list->transform()->GetChild(0) == rows[3]->transform());
    EXPECT_EQ(Engine::FindObjectsOfType<LeafA>().size(), 1u);
  }
  // Three rows of a transform, a probe and a leaf each.
  EXPECT_EQ(registry.Components().size(), before - 9);
  EXPECT_EQ(Engine::FindObjectsOfType<LeafA>().size(), 1u);
  EXPECT_TRUE(rows[3]);
  StepFrame(0.01);
  EXPECT_TRUE(rows[3]);
}

TEST_F(SceneObjectTest, CloneCopiesTheSubtreeAndRemapsInternalReferences) {
  auto outside = SceneObject::Create("outside");
  auto root = SceneObject::Create("tpl");
  root->layer(5);
  root->transform()->position({1, 2, 3});
  auto child = SceneObject::Create("child");
  child->transform()->SetParent(root->transform());
  child->transform()->localPosition({0, 1, 0});
  auto hidden = SceneObject::Create("hidden");
  hidden->transform()->SetParent(root->transform());
  hidden->SetActive(false);
  hidden->AddComponent<Probe>()->tag = "hidden-probe";
  auto rp = root->AddComponent<Probe>();
  auto cp = child->AddComponent<Probe>();
  rp->tag = "root-probe";
  rp->link = child;
  rp->peer = cp;
  rp->many = {child->transform(), outside->transform()};
  rp->undeclared = child;
  cp->tag = "child-probe";
  cp->link = outside;  // outside the subtree: kept
  cp->peer = rp;
  Take();

  auto parent = SceneObject::Create("parent");
  parent->transform()->position({100, 0, 0});
  auto copy = Engine::Instantiate(root, parent->transform());
  ASSERT_TRUE(copy);
  EXPECT_EQ(Take(), (V{"root-probe.Awake", "root-probe.OnEnable", "child-probe.Awake", "child-probe.OnEnable"}));
  EXPECT_EQ(copy->name(), "tpl(Clone)");
  EXPECT_EQ(copy->layer(), 5);
  EXPECT_TRUE(copy->transform()->parent() == parent->transform());
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));  // the original's local placement
  ASSERT_EQ(copy->transform()->childCount(), 2);
  auto copy_child = copy->transform()->GetChild(0)->sceneObject();
  EXPECT_EQ(copy_child->name(), "child");
  EXPECT_FALSE(copy->transform()->GetChild(1)->sceneObject()->activeSelf());
  auto crp = copy->GetComponent<Probe>();
  auto ccp = copy_child->GetComponent<Probe>();
  EXPECT_TRUE(crp->link == copy_child);
  EXPECT_TRUE(crp->peer == ccp);
  EXPECT_TRUE(crp->many[0] == copy_child->transform());
  EXPECT_TRUE(crp->many[1] == outside->transform());
  EXPECT_TRUE(crp->undeclared == child);
  EXPECT_TRUE(ccp->link == outside);
  EXPECT_TRUE(ccp->peer == crp);
  EXPECT_EQ(ccp->tag, "child-probe");
  // The original is untouched.
  EXPECT_TRUE(rp->peer == cp);
  EXPECT_EQ(root->transform()->childCount(), 2);

  // A component original gives the copy's component; no parent keeps the world placement.
  auto copy2 = Engine::Instantiate(cp);
  EXPECT_TRUE(copy2);
  EXPECT_FALSE(copy2 == cp);
  EXPECT_EQ(copy2->sceneObject()->name(), "child(Clone)");
  EXPECT_EQ(copy2->transform()->position(), Vector3(1, 3, 3));
  EXPECT_FALSE(copy2->transform()->parent().IsSet());
}

// An original is marked as one while it lives (its screens keep it hidden);
// the mark goes with the object, so a session of many clones holds none of
// the originals it freed.
TEST_F(SceneObjectTest, AnOriginalIsMarkedAsOneOnlyWhileItLives) {
  const size_t before = Engine::CloneSourceCount();
  std::vector<Ref<SceneObject>> originals;
  for (int i = 0; i < 50; ++i) {
    originals.push_back(SceneObject::Create("row"));
    Engine::Destroy(Engine::Instantiate(originals.back()));
  }
  EXPECT_TRUE(Engine::IsCloneSource(originals.front().Get()));
  EXPECT_EQ(Engine::CloneSourceCount(), before + 50);
  auto kept = originals.back();
  for (auto& o : originals) {
    if (o != kept) Engine::Destroy(o);
  }
  StepFrame();
  EXPECT_EQ(Engine::CloneSourceCount(), before + 1);
  EXPECT_TRUE(Engine::IsCloneSource(kept.Get()));
  Engine::DestroyImmediate(kept);
  EXPECT_EQ(Engine::CloneSourceCount(), before);
}

// GetComponent keeps its answers per class asked for; every change of the
// list (an addition, a destroyed or freed component, a copy) must still give
// the first live component of the class, as a fresh scan would.
TEST_F(SceneObjectTest, AKeptComponentAnswerFollowsEveryChangeOfTheList) {
  auto o = SceneObject::Create("o");
  // Asked before there is one: the kept "none" goes when one is added.
  EXPECT_FALSE(o->GetComponent<Base>().IsSet());
  EXPECT_FALSE(o->GetComponent<LeafB>().IsSet());
  auto a = o->AddComponent<LeafA>();
  EXPECT_TRUE(o->GetComponent<Base>() == a);
  EXPECT_FALSE(o->GetComponent<LeafB>().IsSet());
  auto b = o->AddComponent<LeafB>();
  EXPECT_TRUE(o->GetComponent<Base>() == a) << "the first one added stays the answer";
  EXPECT_TRUE(o->GetComponent<LeafB>() == b);
  EXPECT_TRUE(o->GetComponent<LeafA>() == a);
  // Destroyed (still in the list until the frame ends): the next one.
  Engine::Destroy(a);
  EXPECT_TRUE(o->GetComponent<Base>() == b);
  EXPECT_FALSE(o->GetComponent<LeafA>().IsSet());
  StepFrame();
  EXPECT_TRUE(o->GetComponent<Base>() == b);
  auto a2 = o->AddComponent<LeafA>();
  EXPECT_TRUE(o->GetComponent<Base>() == b);
  EXPECT_TRUE(o->GetComponent<LeafA>() == a2);
  // Removed at once.
  Engine::DestroyImmediate(b);
  EXPECT_TRUE(o->GetComponent<Base>() == a2);
  EXPECT_FALSE(o->GetComponent<LeafB>().IsSet());
  // A copy answers with its own components, not the original's.
  auto copy = Engine::Instantiate(o);
  ASSERT_TRUE(copy);
  auto copied = copy->GetComponent<Base>();
  ASSERT_TRUE(copied.IsSet());
  EXPECT_FALSE(copied == a2);
  EXPECT_TRUE(copied->sceneObject() == copy);
  EXPECT_TRUE(copy->GetComponentInChildren<LeafA>() == copied);
  // The component a question through a component's own GetComponent finds.
  EXPECT_TRUE(a2->GetComponent<Base>() == a2);
  // A destroyed object answers nothing.
  Engine::DestroyImmediate(o);
  EXPECT_FALSE(a2.IsSet() && a2);
}

TEST_F(SceneObjectTest, RectTransformReplacesThePlainTransform) {
  auto parent = SceneObject::Create("p");
  auto o = SceneObject::Create("o");
  auto kid = SceneObject::Create("k");
  o->transform()->SetParent(parent->transform());
  kid->transform()->SetParent(o->transform());
  o->transform()->localPosition({3, 4, 0});
  auto old = o->transform();
  EXPECT_FALSE(o->GetComponent<Engine::RectTransform>());
  auto rt = o->AddComponent<Engine::RectTransform>();
  ASSERT_TRUE(rt);
  EXPECT_FALSE(old);
  EXPECT_TRUE(o->transform() == rt);
  EXPECT_TRUE(rt->parent() == parent->transform());
  EXPECT_TRUE(parent->transform()->GetChild(0) == rt);
  EXPECT_TRUE(kid->transform()->parent() == rt);
  EXPECT_EQ(rt->anchoredPosition(), Engine::Vector2(3, 4));
  EXPECT_TRUE(o->AddComponent<Engine::RectTransform>() == rt);
  rt->sizeDelta = {200, 100};
  EXPECT_EQ(rt->rect(), Engine::Rect(-100, -50, 200, 100));
}

TEST_F(SceneObjectTest, ResetDestroysEverything) {
  auto o = SceneObject::Create("o");
  auto p = o->AddComponent<Probe>();
  Engine::StaticReset::ResetAll();
  EXPECT_FALSE(o);
  EXPECT_FALSE(p);
  EXPECT_TRUE(Engine::FindObjectsOfType<Probe>(true).empty());
  EXPECT_FALSE(SceneObject::Find("o"));
  StepFrame();
  EXPECT_EQ(Take(), (V{"o.Awake", "o.OnEnable"}));  // no hooks from the reset
}

TEST_F(SceneObjectTest, DestructionHooksCannotPullObjectsOutAndDestructorsMayUseTheEngine) {
  struct Rescuer : Engine::Component {
    Ref<SceneObject> child;
    void OnDestroy() override { child->transform()->SetParent(Ref<Transform>()); }
  };
  struct Maker : Engine::Component {
    ~Maker() override { SceneObject::Create("made while freeing"); }
  };
  auto root = SceneObject::Create("root");
  auto child = SceneObject::Create("child");
  child->transform()->SetParent(root->transform());
  root->AddComponent<Rescuer>()->child = child;
  child->AddComponent<Maker>();
  Engine::Destroy(root);
  EXPECT_FALSE(child);
  EXPECT_TRUE(child->transform()->parent().Unchecked() == root->transform().Unchecked());
  StepFrame();
  EXPECT_EQ(child.Unchecked(), nullptr);
  EXPECT_TRUE(SceneObject::Find("made while freeing"));
}

TEST_F(SceneObjectTest, QuittingTellsEveryAwokenComponent) {
  struct Quitter : Engine::Component {
    int* quits = nullptr;
    void OnApplicationQuit() override { ++*quits; }
  };
  int quits = 0;
  SceneObject::Create("a")->AddComponent<Quitter>()->quits = &quits;
  auto asleep = SceneObject::Create("b");
  asleep->SetActive(false);
  asleep->AddComponent<Quitter>()->quits = &quits;  // never awoken: not told
  Engine::Application::Quit();
  Engine::Application::Quit();  // the notice goes once
  EXPECT_EQ(quits, 1);
}

}  // namespace
