/*
 * Checks the chaining helpers on components, scene objects and transforms, together with the
 * searches and event forwarding built on them. Component helpers return the component they were
 * given, so calls can be nested, and they do nothing when that component is gone. The searches
 * differ in where they start, whether they enter inactive objects and whether they remember the
 * result, and each test builds a small hierarchy where those differences change the outcome. Event
 * tests count calls on a handler component, since the return value alone does not tell whether a
 * handler ran.
 */
#include "core/util/scene/scene_object_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/scene/component_extension.h"
#include "core/util/scene/find_object_helper.h"
#include "core/util/scene/transform_extension.h"
#include "platform/engine/event_system.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using Vantel::Framework::Extension::ComponentExtension;
using Vantel::Framework::Extension::SceneObjectExtension;
using Vantel::Framework::Extension::TransformExtension;

// Carries no behaviour; it is a component type for the searches to look for and for the chained
// calls to start from.
class Tag : public Engine::Component {
 public:
  std::string label;
};

struct IPokeHandler : Engine::EventSystems::IEventSystemHandler {
  virtual void OnPoke() = 0;
};
// Counts its calls, so a test can tell which object received an event and how often.
class Pokeable : public Engine::Component, public IPokeHandler {
 public:
  int pokes = 0;
  void OnPoke() override { ++pokes; }
};

// The event system finds the handler and passes it in; this function only turns that into the
// interface call.
const Engine::EventSystems::EventFunction<IPokeHandler> kPoke = [](IPokeHandler* h, Engine::EventSystems::BaseEventData*) {
  h->OnPoke();
};

class ExtensionTest : public ZovTest::LoopFixture {
 protected:
  Ref<SceneObject> Child(const Ref<SceneObject>& parent, const std::string& name) {
    auto o = SceneObject::Create(name);
    // Parenting comes right after creation at the origin, so in tests that do not move the parent,
    // local and world placement agree.
    o->transform()->SetParent(parent->transform());
    return o;
  }
};

TEST_F(ExtensionTest, GuardedOperationsOnAMissingComponentChainWithoutEffect) {
  auto o = SceneObject::Create("o");
  auto tag = o->AddComponent<Tag>();
  // Only the component is destroyed. Its object lives on, so an unguarded call would still have
  // something to change, and the checks on o show that nothing was touched.
  Engine::Destroy(tag);
  auto same = ComponentExtension::SetActive(tag, false);
  // The dead handle comes back unchanged rather than replaced by an unset one, which keeps the
  // rest of the chain working on the same reference.
  EXPECT_TRUE(same == tag);
  EXPECT_TRUE(o->activeSelf());
  auto parent = SceneObject::Create("parent");
  ComponentExtension::SetParent(ComponentExtension::SetAsFirstSibling(same), parent);
  EXPECT_FALSE(o->transform()->parent().IsSet());
  // A reference that was never assigned takes the same path as a destroyed one and comes back
  // unset.
  Ref<Tag> never;
  EXPECT_FALSE(ComponentExtension::SetActive(never, true).IsSet());

  // A live one: the flag is written, the chain continues.
  auto live = o->AddComponent<Tag>();
  ComponentExtension::SetParent(ComponentExtension::SetActive(live, false), parent);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_TRUE(o->transform()->parent() == parent->transform());
}

TEST_F(ExtensionTest, SetParentTargets) {
  auto parent = SceneObject::Create("parent");
  parent->transform()->position({5, 0, 0});
  parent->transform()->localScale({2, 2, 2});
  auto o = Child(parent, "o");
  o->transform()->localPosition({1, 1, 0});
  o->transform()->localScale({1, 1, 1});  // a world scale of 2
  auto tag = o->AddComponent<Tag>();
  // The parent's offset and scale apply: x is 5 + 2*1 = 7 and y is 2*1 = 2, so the world position
  // is (7, 2, 0).
  const Vector3 world = o->transform()->position();
  // An unset component means the scene root; the world placement stays.
  ComponentExtension::SetParent(tag, Ref<Tag>());
  EXPECT_FALSE(o->transform()->parent().IsSet());
  EXPECT_EQ(o->transform()->position(), world);
  // With the parent's factor of 2 gone, the local scale has to become 2 to keep the same size in
  // the world.
  EXPECT_EQ(o->transform()->localScale(), Vector3(2, 2, 2));
  ComponentExtension::SetParent(tag, parent->AddComponent<Tag>());
  EXPECT_TRUE(o->transform()->parent() == parent->transform());
  // An unset transform also means the scene root, unlike an unset scene object, which throws
  // below.
  ComponentExtension::SetParent(tag, Ref<Transform>());
  EXPECT_FALSE(o->transform()->parent().IsSet());
  // The scene-object forms need a set target and fail before moving.
  EXPECT_THROW(ComponentExtension::SetParent(tag, Ref<SceneObject>()), Engine::MissingReferenceException);
  EXPECT_THROW(SceneObjectExtension::SetParent(o, Ref<SceneObject>()), Engine::MissingReferenceException);
  EXPECT_THROW(SceneObjectExtension::SetParent(o, Ref<Tag>()), Engine::MissingReferenceException);
  EXPECT_FALSE(o->transform()->parent().IsSet());
  SceneObjectExtension::SetParent(o, parent);
  EXPECT_TRUE(o->transform()->parent() == parent->transform());
  SceneObjectExtension::SetParent(o, Ref<Transform>());
  EXPECT_FALSE(o->transform()->parent().IsSet());
}

TEST_F(ExtensionTest, PlacementLayersAndComponents) {
  // Names are resolved to layer numbers at the call, so the name has to be registered before
  // SetLayer uses it.
  Engine::LayerMask::SetLayerName(8, "Module");
  auto o = SceneObject::Create("o");
  auto kid = Child(o, "kid");
  // Inactive on purpose: the recursive layer change has to pass through it, and
  // SetActiveAllChildren later has to switch it on.
  kid->SetActive(false);
  auto grandkid = Child(kid, "grandkid");
  auto tag = o->AddComponent<Tag>();
  o->transform()->localPosition({1, 2, 3});
  o->transform()->localEulerAngles({0, 90, 0});
  o->transform()->localScale({3, 3, 3});
  // The inner call returns the tag, which the outer one then uses. SetLayer changes the tag's own
  // object alone, so the child stays on layer 0.
  ComponentExtension::SetLayer(ComponentExtension::SetLocalTransformDefault(tag), "Module");
  EXPECT_EQ(o->transform()->localPosition(), Vector3::zero());
  EXPECT_EQ(o->transform()->localRotation(), Engine::Quaternion::identity());
  EXPECT_EQ(o->transform()->localScale(), Vector3::one());
  EXPECT_EQ(o->layer(), 8);
  EXPECT_EQ(kid->layer(), 0);
  SceneObjectExtension::SetLayerRecursively(o, "UI");
  // The grandchild sits under an inactive child and is still reached; "UI" is the engine's
  // built-in layer 5.
  EXPECT_EQ(grandkid->layer(), 5);
  SceneObjectExtension::SetLayer(o, "NoSuchLayer");
  // An unknown layer name is not ignored: the -1 of the failed name lookup is what ends up on the
  // object.
  EXPECT_EQ(o->layer(), -1);

  EXPECT_TRUE(ComponentExtension::GetOrAddComponent<Tag>(tag) == tag);
  auto added = SceneObjectExtension::GetOrAddComponent<Pokeable>(o);
  // The component added through the scene-object form is found again through the component form,
  // since both look at the same object.
  EXPECT_TRUE(ComponentExtension::GetOrAddComponent<Pokeable>(tag) == added);
  // This overload picks the type at run time, so the ids are compared to show that it is the same
  // component.
  EXPECT_EQ(ComponentExtension::GetOrAddComponent(tag, Engine::ComponentType::Of<Pokeable>()).InstanceId(),
            added.InstanceId());
  EXPECT_EQ(o->GetComponents<Tag>().size(), 1u);
  // Plain AddComponent does not look for an existing one, so a second Tag appears next to the
  // first.
  ComponentExtension::AddComponent<Tag>(tag);
  EXPECT_EQ(o->GetComponents<Tag>().size(), 2u);

  SceneObjectExtension::SetActiveAllChildren(o->transform(), true);
  EXPECT_TRUE(kid->activeSelf());
  SceneObjectExtension::SetPosition(SceneObjectExtension::SetLocalScale(kid, {2, 2, 2}), Vector3(4, 0, 0));
  // Given a transform, SetPosition takes over its world position. The child's scale of 2 plays no
  // part in the result.
  SceneObjectExtension::SetPosition(grandkid, kid->transform());
  EXPECT_EQ(grandkid->transform()->position(), Vector3(4, 0, 0));
}

TEST_F(ExtensionTest, RemoveAllChildrenTakesEffectAtTheEndOfTheFrame) {
  auto o = SceneObject::Create("o");
  for (int i = 0; i < 3; ++i) Child(o, "c" + std::to_string(i));
  SceneObjectExtension::RemoveAllChildren(o);
  // Destruction is deferred, so within the same frame the children are still attached and counted.
  // Code that needs an empty parent has to wait for the next frame.
  EXPECT_EQ(o->transform()->childCount(), 3);
  StepFrame();
  EXPECT_EQ(o->transform()->childCount(), 0);
}

TEST_F(ExtensionTest, GatheringKeepsWhatTheListHeld) {
  auto o = SceneObject::Create("o");
  std::vector<Ref<Tag>> list;
  // The result says whether the list holds anything after the call, not whether this call found
  // something. That is why the next call returns true although o has no Tag: the entry from
  // elsewhere is still there.
  EXPECT_FALSE(SceneObjectExtension::GetAllComponentsInHierarchy<Tag>(o, list));
  list.push_back(SceneObject::Create("elsewhere")->AddComponent<Tag>());
  EXPECT_TRUE(SceneObjectExtension::GetAllComponentsInHierarchy<Tag>(o, list));
  EXPECT_EQ(list.size(), 1u);
  auto kid = Child(o, "kid");
  kid->SetActive(false);
  kid->AddComponent<Tag>();
  // Components on inactive children are gathered too, and appended after what was already in the
  // list.
  EXPECT_TRUE(SceneObjectExtension::GetAllComponentsInHierarchy<Tag>(o->transform(), list));
  EXPECT_EQ(list.size(), 2u);
}

TEST_F(ExtensionTest, FindDeepChildChecksEachLevelBeforeDescending) {
  // root
  //   first
  //     inner
  //       x   (deep under the first child)
  //   second
  //     x     (direct child of the second child)
  auto root = SceneObject::Create("root");
  auto first = Child(root, "first");
  auto inner = Child(first, "inner");
  auto deep_x = Child(inner, "x");
  auto second = Child(root, "second");
  auto second_x = Child(second, "x");
  // Neither child of root is called "x", so the search descends into first completely before it
  // looks into second. The deeper match therefore wins over the shallower one.
  EXPECT_TRUE(TransformExtension::FindDeepChild(root->transform(), "x") == deep_x->transform());
  auto direct_x = Child(root, "x");
  // A direct child is now found before any descent, although it was added last.
  EXPECT_TRUE(TransformExtension::FindDeepChild(root->transform(), "x") == direct_x->transform());
  // The name may also be a path, resolved relative to the level being checked.
  EXPECT_TRUE(TransformExtension::FindDeepChild(root->transform(), "second/x") == second_x->transform());
  EXPECT_FALSE(TransformExtension::FindDeepChild(root->transform(), "none").IsSet());
}

TEST_F(ExtensionTest, UpwardAndDownwardSearches) {
  auto root = SceneObject::Create("root");
  auto mid = Child(root, "mid");
  auto leaf = Child(mid, "leaf");
  auto root_tag = root->AddComponent<Tag>();
  // Upward: a transform without a parent finds nothing, even carrying the component.
  EXPECT_FALSE(TransformExtension::FindUpward<Tag>(root->transform()).IsSet());
  EXPECT_TRUE(TransformExtension::FindUpwardIncludeThis<Tag>(root->transform()) == root_tag);
  EXPECT_TRUE(TransformExtension::FindUpward<Tag>(leaf->transform()) == root_tag);
  EXPECT_TRUE(TransformExtension::FindUpwardIncludeThis<Tag>(leaf->transform()) == root_tag);
  auto mid_tag = mid->AddComponent<Tag>();
  // The nearest ancestor wins: mid now hides the tag on root.
  EXPECT_TRUE(TransformExtension::FindUpward<Tag>(leaf->transform()) == mid_tag);

  // Downward reaches components on inactive objects, which the engine's search skips.
  auto top = SceneObject::Create("top");
  auto hidden = Child(top, "hidden");
  auto under = Child(hidden, "under");
  hidden->SetActive(false);
  auto under_tag = under->AddComponent<Tag>();
  // The engine's own search is the contrast here: the only Tag lies below an inactive object, so
  // it finds nothing.
  EXPECT_FALSE(top->GetComponentInChildren<Tag>().IsSet());
  EXPECT_TRUE(TransformExtension::FindDownward<Tag>(top->transform()) == under_tag);
  auto top_tag = top->AddComponent<Tag>();
  // The starting transform is checked first, so its own component hides the one further down.
  EXPECT_TRUE(TransformExtension::FindDownward<Tag>(top->transform()) == top_tag);
  EXPECT_TRUE(TransformExtension::FindDownwardInternal<Tag>(hidden->transform()) == under_tag);
}

TEST_F(ExtensionTest, FindTargetObjectRemembersWhatItFound) {
  auto root = SceneObject::Create("root");
  auto mid = Child(root, "mid");
  auto target = Child(mid, "target");
  EXPECT_TRUE(SceneObjectExtension::FindTargetObject(root, "target") == target);
  // The results are kept in a helper component that the first search adds to the root object.
  EXPECT_EQ(root->GetComponents<Vantel::Framework::Helper::FindObjectHelper>().size(), 1u);
  // Renamed and moved away: still the first object found.
  target->name("renamed");
  target->transform()->SetParent(Ref<Transform>());
  EXPECT_TRUE(SceneObjectExtension::FindTargetObject(root, "target") == target);
  // Destroyed: the cached handle is returned and fails the liveness test.
  Engine::Destroy(target);
  auto cached = SceneObjectExtension::FindTargetObject(root, "target");
  // IsSet only asks whether a handle was assigned, while the conversion to bool asks whether its
  // object still lives. Callers have to use the latter on a cached result.
  EXPECT_TRUE(cached.IsSet());
  EXPECT_FALSE(cached);
  // A name not found is searched again next time.
  EXPECT_FALSE(SceneObjectExtension::FindTargetObject(root, "late").IsSet());
  auto late = Child(mid, "late");
  EXPECT_TRUE(SceneObjectExtension::FindTargetObject(root, "late") == late);
  // Later searches, misses included, reuse the one helper.
  EXPECT_EQ(root->GetComponents<Vantel::Framework::Helper::FindObjectHelper>().size(), 1u);
}

TEST_F(ExtensionTest, ExecuteEventExceptThisPassesTheEventUnderThePointer) {
  using Engine::EventSystems::EventSystem;
  auto target = SceneObject::Create("target");
  auto below = SceneObject::Create("below");
  auto bare = SceneObject::Create("bare");
  auto target_handler = target->AddComponent<Pokeable>();
  auto below_handler = below->AddComponent<Pokeable>();
  // The raycaster captures this list by reference, so each case can change what lies under the
  // pointer without installing a new one.
  std::vector<Ref<SceneObject>> hits;
  Engine::Vector2 asked{};
  EventSystem::SetRaycaster([&](Engine::Vector2 p) {
    asked = p;
    return hits;
  });
  EventSystem::SetPointerPosition({12, 34});
  Engine::EventSystems::PointerEventData data;
  struct Case {
    std::vector<Ref<SceneObject>> hits;
    bool result;
    // A running total over all the cases, as the handler's counter is never reset; a case where
    // nothing runs repeats the number before it.
    int below_pokes;
  };
  // With two or more hits the result is true whether or not a handler ran, as for {target, bare,
  // below}, where bare takes the event and has no handler. With a single other hit the result
  // follows the handler.
  const std::vector<Case> cases = {
      {{}, false, 0},                        // nothing under the pointer
      {{target, target}, true, 0},           // two hits, both the target: nothing runs
      {{target}, false, 0},                  // only the target
      {{below}, true, 1},                    // one other hit with a handler
      {{bare}, false, 1},                    // one other hit without a handler
      {{target, bare, below}, true, 1},      // the first other hit gets it; two hits or more
      {{target, below, bare}, true, 2},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    hits = cases[i].hits;
    EXPECT_EQ(SceneObjectExtension::ExecuteEventExceptThis<IPokeHandler>(target, &data, kPoke), cases[i].result)
        << "case " << i;
    EXPECT_EQ(below_handler->pokes, cases[i].below_pokes) << "case " << i;
  }
  EXPECT_EQ(target_handler->pokes, 0);
  EXPECT_EQ(asked, Engine::Vector2(12, 34));
}

TEST_F(ExtensionTest, ExecuteEventToParentClimbsToTheNearestHandler) {
  auto root = SceneObject::Create("root");
  auto mid = Child(root, "mid");
  auto leaf = Child(mid, "leaf");
  Engine::EventSystems::BaseEventData data;
  // The climb ends at root without meeting a handler, so the result is false.
  EXPECT_FALSE(SceneObjectExtension::ExecuteEventToParent<IPokeHandler>(leaf, &data, kPoke));
  auto root_handler = root->AddComponent<Pokeable>();
  auto mid_handler = mid->AddComponent<Pokeable>();
  mid_handler->enabled(false);  // a disabled handler does not count
  // The climb passes the disabled handler on mid and goes on to root.
  EXPECT_TRUE(SceneObjectExtension::ExecuteEventToParent<IPokeHandler>(leaf, &data, kPoke));
  EXPECT_EQ(root_handler->pokes, 1);
  mid_handler->enabled(true);
  EXPECT_TRUE(SceneObjectExtension::ExecuteEventToParent<IPokeHandler>(leaf, &data, kPoke));
  EXPECT_EQ(mid_handler->pokes, 1);
  // Still 1: once mid handles the event, the climb stops and root does not see it.
  EXPECT_EQ(root_handler->pokes, 1);
}

}  // namespace
