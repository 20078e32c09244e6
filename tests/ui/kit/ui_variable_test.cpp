/*
 * Checks how UI variables get their names from scene object names and how an asset orders them,
 * then which text an attribute holds after construction. The sorting tests fill the asset's own
 * list in scrambled order, sort it in place and compare the flattened result. The attribute test
 * instead loads a string table and switches the active language between two constructions.
 */
#include "ui/kit/ui_variable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/loop_fixture.h"
#include "ui/kit/text_attribute.h"

namespace {

using DevKit_::UI_::AssetUIVariable;
using DevKit_::UI_::UIVariable;

class UIVariableTest : public ZovTest::LoopFixture {
 protected:
  // The variable's name is never set here; it follows from the name of the new object that carries
  // the component, so "sprite:zeta" reads back as "spriteZeta".
  template <class T>
  UIVariable On(const std::string& name, std::string value = {}) {
    UIVariable v;
    v.Component = Engine::SceneObject::Create(name)->AddComponent<T>();
    v.Value = std::move(value);
    return v;
  }
  static std::vector<std::string> Names(const AssetUIVariable& asset) {
    std::vector<std::string> names;
    // Joining the value to the name keeps equal names apart, which lets a test see the order of
    // ties.
    for (const auto& v : asset.UiVariables()) names.push_back(v.GetVariableName() + "|" + v.Value);
    return names;
  }
};

TEST_F(UIVariableTest, SortPutsFixedFirstThenNamesInDisplayOrderKeepingTies) {
  AssetUIVariable asset;
  auto& list = asset.UiVariables();
  list.push_back(On<Widgets::Sprite>("sprite:zeta"));
  // The index in brackets is dropped, so this entry and "label:beta[1]" both become "labelBeta"
  // and only their insertion order separates them.
  list.push_back(On<Widgets::Label>("label:Beta[0]", "first"));
  // A leading "$" marks a variable as fixed just as the "fixed" prefix does: this becomes
  // "fixedLabelTitle".
  list.push_back(On<Widgets::Label>("$label:title"));
  list.push_back(UIVariable{});  // no component: empty name, not fixed
  list.push_back(On<Widgets::Label>("label:beta[1]", "second"));
  list.push_back(On<Widgets::Label>("fixedlabel:alpha"));
  list.push_back(On<Widgets::Label>("label:alpha"));
  list.push_back(On<Widgets::Sprite>("sprite:Alpha"));
  asset.Sort();
  EXPECT_EQ(Names(asset), (std::vector<std::string>{"fixedLabelAlpha|", "fixedLabelTitle|", "|", "labelAlpha|",
                                                     "labelBeta|first", "labelBeta|second", "spriteAlpha|",
                                                     "spriteZeta|"}));
  EXPECT_FALSE(UIVariable{}.IsFixed());
  EXPECT_TRUE(asset.UiVariables().front().IsFixed());
}

TEST_F(UIVariableTest, DisplayOrderComparesLettersBeforeCase) {
  AssetUIVariable asset;
  asset.UiVariables().push_back(On<Widgets::Label>("label:ac"));
  // The underscore vanishes and capitalises the next letter, giving "labelAB" against "labelAb"
  // below.
  asset.UiVariables().push_back(On<Widgets::Label>("label:a_b"));
  asset.UiVariables().push_back(On<Widgets::Label>("label:ab"));
  asset.Sort();
  // Byte order would put "labelAB" first; case only breaks the tie of equal
  // letters, lower case first.
  EXPECT_EQ(Names(asset), (std::vector<std::string>{"labelAb|", "labelAB|", "labelAc|"}));
}

TEST_F(UIVariableTest, TextAttributeTakesTheTextOfTheLanguageActiveWhenMade) {
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":100001,"ENG":"all","KOR":"전체"}])", false));
  std::string language = "ENG";
  // Captured by reference, so assigning to the local switches the language without installing the
  // service again.
  Zov::Table::TableServices().systemLanguage = [&language] { return language; };
  const DevKit_::Text_::TextAttribute english(100001);
  language = "KOR";
  const DevKit_::Text_::TextAttribute korean(100001);
  // Checked after the switch to KOR, so the text must have been stored at construction.
  EXPECT_EQ(english._text, "all");
  EXPECT_EQ(korean._text, "전체");
  EXPECT_EQ(DevKit_::Text_::TextAttribute(std::string("guild"))._text, "guild");
  EXPECT_EQ(DevKit_::Editor_::WindowSerializeFieldAttribute("Caption")._displayContents, "Caption");
}

}  // namespace
