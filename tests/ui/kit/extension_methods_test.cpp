/*
 * Exercises the helper functions that extend scene objects, components, loose values, enums,
 * sequences, strings, day names and callables. The hierarchy and component tests share the small
 * tree built in SetUp, and some change it as they go, so the order of steps inside a test matters.
 * The remaining tests use local values, apart from the day names, which are read from the string
 * table shared by the program.
 */
#include "ui/kit/extension_methods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using namespace DevKit_;
using Engine::Ref;
using Engine::SceneObject;

// root / a / b / c, and a's second child "d" (inactive, with a label).
class ExtensionMethodsTest : public ZovTest::LoopFixture {
 protected:
  // The base set-up comes first, before any scene object is created. Only b and d carry labels,
  // and d is switched off after it got its label, so lookups from a can tell direct children from
  // deeper ones and active from inactive.
  void SetUp() override {
    LoopFixture::SetUp();
    root = SceneObject::Create("root");
    a = Widgets::WidgetTools::AddChild(root, "a");
    b = Widgets::WidgetTools::AddChild(a, "b");
    c = Widgets::WidgetTools::AddChild(b, "c");
    d = Widgets::WidgetTools::AddChild(a, "d");
    b->AddComponent<Widgets::Label>();
    d->AddComponent<Widgets::Label>();
    d->SetActive(false);
  }
  Ref<SceneObject> root, a, b, c, d;
};

TEST_F(ExtensionMethodsTest, HierarchyPathsWalksAndDirectChildren) {
  // The path leaves out the given root and ends with the object itself. An object relative to
  // itself therefore gives an empty text, the same answer as for a root that is not above the
  // object. An empty root gives the path from the very top.
  EXPECT_EQ(ExtensionSceneObject::GetHierarchyPath(c, root), "a/b/c");
  EXPECT_EQ(ExtensionSceneObject::GetHierarchyPath(c, c), "");
  EXPECT_EQ(ExtensionSceneObject::GetHierarchyPath(c, {}), "root/a/b/c");
  EXPECT_EQ(ExtensionSceneObject::GetHierarchyPath(a, b), "") << "the root inside the object";
  EXPECT_EQ(ExtensionComponent::GetHierarchyPath(*c->transform().Get(), a), "b/c");

  EXPECT_EQ(ExtensionSceneObject::GetOneDepthChilds(a), (std::vector<Ref<SceneObject>>{b, d}));
  std::vector<std::string> walked;
  // The callback's result decides whether the walk goes down into that object's children.
  // Returning false at b drops c but not b's sibling d, which is visited even though it is
  // inactive. Parents are reported before their children.
  ExtensionSceneObject::ChildCirculateCallback(root, [&](const Ref<SceneObject>& o) {
    walked.push_back(o->name());
    return o != b;  // b's children are not walked
  });
  EXPECT_EQ(walked, (std::vector<std::string>{"root", "a", "b", "d"}));

  auto& from = *a->transform().Get();
  EXPECT_EQ(ExtensionComponent::GetOneDepthChilds<Widgets::Label>(from, true).size(), 2u);
  EXPECT_EQ(ExtensionComponent::GetOneDepthChilds<Widgets::Label>(from, false).size(), 1u) << "d is inactive";
  // Now both labelled children are inactive, so a search for active ones finds nothing, while one
  // that includes inactive ones still returns b, the first in child order.
  b->SetActive(false);
  EXPECT_FALSE(ExtensionComponent::GetOneDepthFirstChild<Widgets::Label>(from, false));
  EXPECT_EQ(ExtensionComponent::GetOneDepthFirstChild<Widgets::Label>(from, true)->sceneObject(), b);

  // The first call adds the collider and the second must hand back that same component instead of
  // adding another.
  auto added = ExtensionSceneObject::GetOrAddComponent(c, Engine::ComponentType::Of<Widgets::BoxCollider>());
  EXPECT_EQ(ExtensionSceneObject::GetOrAddComponent(c, Engine::ComponentType::Of<Widgets::BoxCollider>()), added);
}

TEST_F(ExtensionMethodsTest, OneAxisMovesKeepTheOtherTwo) {
  a->transform()->localPosition({10, 0, 0});
  auto& t = *b->transform().Get();
  ExtensionComponent::SetLocalPosition(t, {1, 2, 3});
  ExtensionComponent::SetLocalPositionY(t, 5);
  EXPECT_EQ(t.localPosition(), (Engine::Vector3{1, 5, 3}));
  // The parent stands at world x 10, so world x 0 means a local x of 0 - 10 = -10. The local y and
  // z set before must survive the change.
  ExtensionComponent::SetPositionX(t, 0);
  EXPECT_EQ(t.localPosition(), (Engine::Vector3{-10, 5, 3})) << "world x under a moved parent";
}

TEST_F(ExtensionMethodsTest, ResetMakesTheColliderATriggerSizedByItsWidget) {
  auto widget = c->AddComponent<Widgets::Widget>();
  widget->SetDimensions(80, 40);
  auto collider = c->AddComponent<Widgets::BoxCollider>();
  // The collider already sits beside the widget at this point. Its size is taken from the widget's
  // 80 by 40, with a depth of 0.
  ExtensionCommon::InitializeOnReset(*widget.Get());
  EXPECT_TRUE(widget->autoResizeBoxCollider);
  EXPECT_TRUE(collider->isTrigger);
  EXPECT_EQ(collider->size, (Engine::Vector3{80, 40, 0}));
}

// Low and One share the number 1 in unrelated types, which lets the EqualsEnum check show that
// only the numbers are compared.
enum class Grade { Low = 1, High = 2 };
enum class Tier { One = 1 };

TEST_F(ExtensionMethodsTest, LooseValuesConvertOrLogAndGiveTheDefault) {
  // Has to exist before the first conversion, as it collects what is logged from here on. It is
  // read once after the conversions that must stay silent and again after the three that must each
  // log.
  ZovTest::LogCapture logs;
  EXPECT_EQ(ExtensionObject::ConvertTo<int32_t>(std::string("12")), 12);
  EXPECT_EQ(ExtensionObject::ConvertTo<int32_t>(std::string(" -7 ")), -7);
  EXPECT_EQ(ExtensionObject::ConvertTo<int32_t>(2.5), 2) << "halves to the even neighbour";
  EXPECT_EQ(ExtensionObject::ConvertTo<int64_t>(int32_t{5}), 5);
  EXPECT_EQ(ExtensionObject::ConvertTo<float>(std::string("1.5")), 1.5f);
  EXPECT_TRUE(ExtensionObject::ConvertTo<bool>(std::string("true")));
  EXPECT_TRUE(ExtensionObject::ConvertTo<bool>(int32_t{3}));
  EXPECT_EQ(ExtensionObject::ConvertTo<Grade>(std::string("2")), Grade::High);
  EXPECT_EQ(ExtensionObject::ConvertTo<std::string>(true), "True");
  EXPECT_EQ(ExtensionObject::ConvertTo<int32_t>(BoxedValue{}), 0) << "none gives the default";
  EXPECT_TRUE(logs.Texts(Engine::LogLevel::Error).empty());

  EXPECT_EQ(ExtensionObject::ConvertTo<int32_t>(std::string("abc")), 0);
  // 1 << 40 is 1099511627776, far above the 32-bit maximum of 2147483647. The result is the
  // default, not the low 32 bits.
  EXPECT_EQ(ExtensionObject::ConvertTo<int32_t>(int64_t{1} << 40), 0);
  EXPECT_FALSE(ExtensionObject::ConvertTo<bool>(std::string("yes")));
  const auto errors = logs.Texts(Engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], "ExtensionConvert.ConvertTo()\nMessage - Input string was not in a correct format.\nStack - ");
  // Searching backwards from position 0 can match only at the start, so this is a test for a
  // prefix.
  EXPECT_EQ(errors[1].rfind("ExtensionConvert.ConvertTo()\nMessage - Value was either too large", 0), 0u);
}

TEST_F(ExtensionMethodsTest, EnumsSequencesAndDayNames) {
  EXPECT_TRUE(ExtensionEnum::EqualsEnum(Grade::Low, Tier::One));
  EXPECT_FALSE(ExtensionEnum::EqualsEnum(Grade::High, Tier::One));
  EXPECT_EQ(ExtensionEnum::ToInt(Grade::High), 2);
  struct Item {
    std::string name;
    int key;
  };
  const std::vector<Item> items{{"a", 3}, {"b", 1}, {"c", 1}};
  EXPECT_EQ(ExtensionLinq::MinBy(items, [](const Item& i) { return i.key; }).name, "b") << "a tie keeps the earlier";
  EXPECT_THROW(ExtensionLinq::MinBy(std::vector<Item>{}, [](const Item& i) { return i.key; }), std::invalid_argument);
  EXPECT_EQ(ExtensionString::FindIndex({"x", "y", "y"}, "y"), 1);
  EXPECT_EQ(ExtensionString::FindIndex({"x"}, "z"), -1);

  // The names come from this table, so the rows must be loaded before GetText is called. Only the
  // two days asked for below are given.
  Zov::Table::Manager::str_table.LoadTable(R"([{"KEY": 101765, "ENG": "Wednesday"}, {"KEY": 101774, "ENG": "Sunday"}])", false);
  EXPECT_EQ(ExtensionDayOfWeek::GetText(std::chrono::Wednesday), "Wednesday");
  EXPECT_EQ(ExtensionDayOfWeek::GetText(std::chrono::Sunday), "Sunday");
  // A weekday of 9 names no day; the answer is an empty text and not a wrap to 9 - 7 = 2.
  EXPECT_EQ(ExtensionDayOfWeek::GetText(std::chrono::weekday{9}), "");
}

struct Speaker {
  virtual ~Speaker() = default;
  virtual std::string Say(int n) { return "base " + std::to_string(n); }
};
struct Loud : Speaker {
  std::string Say(int n) override { return "loud " + std::to_string(n); }
};
struct Quiet {};
int Twice(int n) { return n * 2; }

TEST_F(ExtensionMethodsTest, TypeRelationsAndDelegatesBindWhatTheyName) {
  // The extra parentheses are needed because the preprocessor would take the comma between the
  // template arguments as a separator of macro arguments.
  EXPECT_TRUE((DevKit_::ExtensionType::InheritsFrom<Loud, Speaker>(false)));
  EXPECT_FALSE((DevKit_::ExtensionType::InheritsFrom<Speaker, Loud>(true))) << "a base is not its subclass";
  EXPECT_FALSE((DevKit_::ExtensionType::InheritsFrom<Loud, Loud>(false))) << "the same type only with include_self";
  EXPECT_TRUE((DevKit_::ExtensionType::InheritsFrom<Loud, Loud>(true)));
  EXPECT_FALSE((DevKit_::ExtensionType::InheritsFrom<Quiet, Speaker>(true)));

  Loud loud;
  // The method is named through the base class, so the target is cast to match it. The call still
  // goes through the virtual table and reaches Loud. Only a pointer is handed over, so loud has to
  // outlive the delegate.
  const std::function<std::string(int)> say = DevKit_::ExtensionMethodInfo::CreateDelegate(&Speaker::Say, static_cast<Speaker*>(&loud));
  EXPECT_EQ(say(3), "loud 3") << "bound to the target's own override";
  const std::function<int(int)> twice = DevKit_::ExtensionMethodInfo::CreateDelegate(&Twice);
  EXPECT_EQ(twice(4), 8);
}

}  // namespace
