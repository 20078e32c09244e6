/*
 * Exercises the ways to find scene objects: by id through components that serve a find type, by id
 * marker, and by name below a root transform. A request names an id and a type; the components of
 * the classes registered for that type are asked in turn until one returns an object. The fixture
 * registers its own serving class before each test, and its components write to a shared list that
 * shows who was asked. The last test covers the random activator, which acts when its object
 * becomes active.
 */
#include "core/util/scene/find_scene_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/scene/find.h"
#include "core/util/scene/random_scene_object_activator.h"
#include "core/util/scene/scene_object_id.h"
#include "platform/engine/scene_manager.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
namespace FSO = Zov::Scene::FindSceneObject;
using FSO::FindSceneObject;
using Zov::Utility::SceneObjectID::ComponentSceneObjectID;
using Zov::Utility::SceneObjectID::SceneObjectID;

// A slot that answers two find types by its slot index.
class TestSlot : public Engine::Component,
                 public FSO::IFindSceneObject<FSO::FindTypes::FleetSlot>,
                 public FSO::IFindSceneObject<FSO::FindTypes::Item> {
 public:
  std::string slot;
  std::vector<std::string>* asked = nullptr;
  // One override serves both find types, so typeName is the only way to tell which was requested.
  // The question is recorded before the id is compared, so refusals show up in the list as well.
  Ref<SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override {
    if (asked) asked->push_back(typeName + ":" + slot);
    return id == slot ? sceneObject() : Ref<SceneObject>();
  }
};

class FindSceneObjectTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Registration ties the class to its find types; creating a component alone is not what the
    // lookup goes by.
    FindSceneObject::RegisterServingClass<TestSlot>();
  }
  Ref<TestSlot> Slot(const std::string& name, const std::string& slot) {
    auto s = SceneObject::Create(name)->AddComponent<TestSlot>();
    s->slot = slot;
    // The components write into the fixture's list through this pointer, so the order across
    // several slots can be checked.
    s->asked = &asked;
    return s;
  }
  std::vector<std::string> asked;
};

TEST_F(FindSceneObjectTest, AsksTheLiveActiveServingComponentsInOrder) {
  auto a = Slot("a", "1");
  auto b = Slot("b", "2");
  // Same id as b, but on an inactive object: it must be neither returned nor asked.
  auto hidden = Slot("hidden", "2");
  hidden->sceneObject()->SetActive(false);
  ZovTest::LogCapture log;
  EXPECT_TRUE(FindSceneObject::Get("2", "FleetSlot") == b->sceneObject());
  // Slot 1 is asked and declines, slot 2 answers and ends the search; a second "FleetSlot:2" would
  // mean the hidden one was asked too.
  EXPECT_EQ(asked, (std::vector<std::string>{"FleetSlot:1", "FleetSlot:2"}));
  EXPECT_TRUE(FindSceneObject::Get<FSO::FindTypes::Item>("1") == a->sceneObject());
  // Nobody answers: none, silently; the request can be repeated.
  EXPECT_FALSE(FindSceneObject::Get("9", "FleetSlot").IsSet());
  // Served by no class at all: none, silently.
  EXPECT_FALSE(FindSceneObject::Get("1", "Chapter").IsSet());
  EXPECT_FALSE(FindSceneObject::Get("1", "ModuleState").IsSet());
  EXPECT_TRUE(log.Lines().empty());
  // An empty list and a null pointer mean different things: a known type that no class serves
  // gives a list of size 0, while an empty or unknown name gives null.
  EXPECT_EQ(FindSceneObject::GetFindSceneObjectTypes("Chapter")->size(), 0u);
  EXPECT_EQ(FindSceneObject::GetFindSceneObjectTypes("FleetSlot")->size(), 1u);
  // The fixture registers nothing for this type, so its one serving class comes with the lookup
  // itself.
  EXPECT_EQ(FindSceneObject::GetFindSceneObjectTypes("SceneObjects")->size(), 1u);
  EXPECT_EQ(FindSceneObject::GetFindSceneObjectTypes(""), nullptr);
  EXPECT_EQ(FindSceneObject::GetFindSceneObjectTypes("Nope"), nullptr);
  EXPECT_EQ(FindSceneObject::findingsObjectTypes().size(), 25u);
  EXPECT_EQ(FindSceneObject::findingsObjectTypes().count("VIPGrade"), 1u);
}

TEST_F(FindSceneObjectTest, BadRequestsLogOneErrorEach) {
  ZovTest::LogCapture log;
  EXPECT_FALSE(FindSceneObject::Get("", "FleetSlot").IsSet());
  EXPECT_FALSE(FindSceneObject::Get("1", "").IsSet());
  EXPECT_FALSE(FindSceneObject::Get("1", "NoSuchType").IsSet());
  const auto errors = log.Texts(Engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 3u);
  // rfind with position 0 tests for a prefix: the message has to begin with the offending type
  // name.
  EXPECT_EQ(errors[2].rfind("NoSuchType", 0), 0u);
}

TEST_F(FindSceneObjectTest, TheLookupComponentIsMadeOnceAndSurvivesLoads) {
  Engine::SceneManager::RegisterSceneContent("Next", [](Engine::Scene) {});
  auto one = FindSceneObject::instance();
  ASSERT_TRUE(one);
  EXPECT_EQ(one->sceneObject()->name(), "Singleton - [FindSceneObject]");
  Engine::SceneManager::LoadScene("Next");
  // Loading a scene replaces the ordinary objects, so getting the same component back shows that
  // the lookup object is kept across loads.
  EXPECT_TRUE(FindSceneObject::instance() == one);
  EXPECT_EQ(Engine::FindObjectsOfType<FindSceneObject>().size(), 1u);
}

TEST_F(FindSceneObjectTest, IdMarkersAreFoundOnlyWhenActiveAndReportTheirActivation) {
  std::vector<std::string> facts;
  ComponentSceneObjectID::SetTriggerReporter(
      [&](const std::string& target, bool on) { facts.push_back(target + (on ? " true" : " false")); });
  auto parent = SceneObject::Create("parent");
  auto marked = SceneObject::Create("marked");
  marked->transform()->SetParent(parent->transform());
  // The object is inactive while the marker is added and its Id filled in, so the first activation
  // already reports "home". Added to an active object, the marker would be enabled before it had
  // an id.
  marked->SetActive(false);
  auto marker = marked->AddComponent<ComponentSceneObjectID>();
  marker->Id = "home";
  marked->SetActive(true);
  marked->SetActive(false);
  EXPECT_EQ(facts, (std::vector<std::string>{"ComponentSceneObjectID:home true", "ComponentSceneObjectID:home false"}));
  marked->SetActive(true);
  EXPECT_TRUE(FindSceneObject::Get("home", "SceneObjects") == marked);
  EXPECT_TRUE(SceneObjectID::GetSceneObject("home") == marked);
  parent->SetActive(false);  // inactive in the hierarchy: not found
  EXPECT_FALSE(FindSceneObject::Get("home", "SceneObjects").IsSet());
  EXPECT_FALSE(SceneObjectID::GetComponentSceneObjectID("home").IsSet());
  parent->SetActive(true);
  EXPECT_FALSE(SceneObjectID::GetComponentSceneObjectID("").IsSet());
  // Asked directly, the marker refuses an empty id too, and the comparison is case-sensitive:
  // "Home" does not match "home".
  EXPECT_FALSE(marker->FindSceneObject("SceneObjects", "").IsSet());
  EXPECT_FALSE(marker->FindSceneObject("SceneObjects", "Home").IsSet());
}

TEST_F(FindSceneObjectTest, NameSearchesBelowARoot) {
  auto root = SceneObject::Create("root");
  auto off = SceneObject::Create("off");
  off->transform()->SetParent(root->transform());
  auto deep = SceneObject::Create("x");
  deep->transform()->SetParent(off->transform());
  auto later = SceneObject::Create("x");
  later->transform()->SetParent(root->transform());
  // Inactive from here on, which hides the first "x" from the active-only search although that
  // object's own flag is still on.
  off->SetActive(false);
  using Zov::Utility::Find;
  // The search goes depth first in sibling order and ignores activity, so the "x" under the first
  // child wins over the later direct child.
  EXPECT_TRUE(Find::FindChildRecursively(root->transform(), "x") == deep->transform());
  EXPECT_TRUE(Find::FindActiveChildRecursively(root->transform(), "x") == later->transform());
  // The starting transform itself is a candidate, not just what lies below it.
  EXPECT_TRUE(Find::FindChildRecursively(root->transform(), "root") == root->transform());
  later->SetActive(false);
  EXPECT_FALSE(Find::FindActiveChildRecursively(root->transform(), "x").IsSet());
  std::vector<Ref<Transform>> all;
  EXPECT_TRUE(Find::FindAllChildRecursively(root->transform(), "x", all));
  EXPECT_EQ(all.size(), 2u);
  std::vector<Ref<Transform>> none;
  EXPECT_FALSE(Find::FindAllChildRecursively(root->transform(), "y", none));
  // The layer also reaches objects under the inactive child.
  Find::SetObjectLayerRecursively(root->transform(), 7);
  EXPECT_EQ(deep->layer(), 7);
}

TEST_F(FindSceneObjectTest, RandomActivatorShowsExactlyOneMember) {
  for (int members : {1, 3}) {
    std::vector<Ref<SceneObject>> group;
    for (int i = 0; i < members; ++i) group.push_back(SceneObject::Create("m" + std::to_string(i)));
    auto holder = SceneObject::Create("holder");
    // The holder stays inactive until the list is assigned, because the activator chooses when it
    // is enabled and would otherwise see an empty list.
    holder->SetActive(false);
    holder->AddComponent<Zov::Scene::RandomSceneObjectActivator>()->SceneobjectList = group;
    holder->SetActive(true);
    int active = 0;
    // The members start out active, so with three of them the activator has to switch two off,
    // whichever one it picks. With one member the choice is fixed and it must stay on.
    for (auto& g : group) active += g->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1) << members << " members";
  }
  SceneObject::Create("empty")->AddComponent<Zov::Scene::RandomSceneObjectActivator>();  // nothing to do
}

}  // namespace
