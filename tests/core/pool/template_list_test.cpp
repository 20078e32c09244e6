/*
 * Checks the lookup of prototype components by their exact class, once in a plain list object and
 * once in a manager component. Both are handed references to a common base class and turn them
 * into a class-to-prototype lookup, the list on its first query or on Initialize, the manager when
 * it wakes. Entries must therefore be in place before that moment.
 */
#include "core/pool/template_list.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;

class Shape : public Engine::Component {};
class Circle : public Shape {};
class Square : public Shape {};

class ShapeList : public Vantel::Framework::TemplateList<ShapeList, Shape> {};
class ShapeManager : public Vantel::Framework::TemplateManager<ShapeManager, Shape> {};

// Registers both classes during static initialisation, before a test adds one to a template.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Circle>("TemplateListTest.Circle");
  Engine::TemplateTypes::Register<Square>("TemplateListTest.Square");
  return true;
}();

class TemplateListTest : public ZovTest::LoopFixture {};

TEST_F(TemplateListTest, ListsDropMissingEntriesAndMatchExactClasses) {
  auto circle = SceneObject::Create("Circle")->AddComponent<Circle>();
  auto square = SceneObject::Create("Square")->AddComponent<Square>();
  auto gone = SceneObject::Create("Gone")->AddComponent<Square>();
  // Destroyed at once and not at the end of a frame, so the reference is already dead when the
  // list is built and its three entries shrink to two.
  Engine::DestroyImmediate(gone->sceneObject());
  ShapeList list;
  EXPECT_EQ(list.path, "Assets");
  list.List = {Ref<Shape>(circle), Ref<Shape>(gone), Ref<Shape>(square)};
  EXPECT_EQ(list.GetTemplate<Circle>(), circle);  // built on first lookup
  EXPECT_EQ(list.List.size(), 2u);
  EXPECT_FALSE(list.GetTemplate<Shape>());  // a base class finds nothing
  // Later edits are seen only after Initialize.
  list.List.pop_back();
  EXPECT_EQ(list.GetTemplate<Square>(), square);
  list.Initialize();
  EXPECT_FALSE(list.GetTemplate<Square>());
  // A class may stand once.
  list.List = {Ref<Shape>(circle), Ref<Shape>(circle)};
  EXPECT_THROW(list.Initialize(), std::invalid_argument);

  // From data: one prototype per template.
  auto fromData = ShapeList::FromTemplates({Engine::TemplateBuilder("C").Add<Circle>().Make(),
                                            Engine::TemplateBuilder("Empty").Make()});
  // The second template carries no Shape component and adds no entry, so two templates give one
  // prototype.
  EXPECT_EQ(fromData->List.size(), 1u);
  ASSERT_TRUE(fromData->GetTemplate<Circle>());
  EXPECT_EQ(fromData->GetTemplate<Circle>()->name(), "C");
}

TEST_F(TemplateListTest, AManagerBuildsItsLookupWhenItWakes) {
  ZovTest::LogCapture log;
  auto circle = SceneObject::Create("Circle")->AddComponent<Circle>();
  auto o = SceneObject::Create("Templates");
  // Adding the component to an inactive object holds back its waking until the entries are
  // assigned. On an active object the lookup would be built from an empty list.
  o->SetActive(false);
  auto manager = o->AddComponent<ShapeManager>();
  // The empty reference is reported in the log but does not stop the valid entry from being found.
  manager->TemplateList = {Ref<Shape>(circle), Ref<Shape>()};
  o->SetActive(true);
  EXPECT_EQ(manager->GetTemplate<Circle>(), circle);
  EXPECT_FALSE(manager->GetTemplate<Square>());
  EXPECT_TRUE(log.Has("The template manager Templates holds an empty entry"));
  EXPECT_EQ(ShapeManager::Instance(), manager);
}

}  // namespace
