// The item information node as a package or reward cell runs it: a random
// box opens its probability list, a box to choose from its choice list, any
// other item the plain item popup; each is given the cell's item, and the
// run ends at once.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "navigation/shortcut/nodes/store_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "ui/framework/ui_facade.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/item_info/ui_popup_item_probability.h"
#include "ui/widgets/item_popups/ui_popup_select_item.h"

namespace ItemInfoNodeTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
namespace Node = Zov::Shortcut::Node;
using Probability = Zov::Scene::Ui::Content::Popup::UiPopupItemProbability;
using Choice = Zov::Scene::Ui::Content::Popup::UiPopupSelectItem;
using Info = Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupItemInfo;

class ItemInfoNodeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupItemProbability", "UiPopupSelectItem", "UiPopupItemInfo"});
    // 900 draws from a group defined as a random box (kind 6); 901 is used
    // by choosing (INVEN_BTN 5) and draws from a group of kind 1; 902 is a
    // plain item. The choice box offers two items (group 32): the choice
    // popup closes itself on a box with nothing in it.
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":900,"_NAME":100001,"INVEN_BTN":1},{"KEY":901,"_NAME":100001,"INVEN_BTN":5},)"
        R"({"KEY":902,"_NAME":100001,"INVEN_BTN":1}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(
        R"([{"KEY":900,"KIND":5,"VALUE":77},{"KEY":901,"KIND":5,"VALUE":78}])", false));
    ASSERT_TRUE(Zov::Table::Manager::item_group_reward.LoadTable(
        R"([{"KEY":77,"GROUP1":31},{"KEY":78,"GROUP1":32}])", false));
    ASSERT_TRUE(Zov::Table::Manager::item_group_define.LoadTable(R"([{"KEY":31,"KIND":6},{"KEY":32,"KIND":1}])", false));
    ASSERT_TRUE(Zov::Table::Manager::item_group.LoadTable(
        R"([{"KEY":32001,"CODE":32,"ITEM":902,"NUM":1},{"KEY":32002,"CODE":32,"ITEM":903,"NUM":2}])", false));
  }
  void TearDown() override {
    Zov::Table::Manager::item_base.LoadTable("[]", false);
    Zov::Table::Manager::item_use.LoadTable("[]", false);
    Zov::Table::Manager::item_group_reward.LoadTable("[]", false);
    Zov::Table::Manager::item_group_define.LoadTable("[]", false);
    Zov::Table::Manager::item_group.LoadTable("[]", false);
    Zov::UI_::CloseAllPopUp();
    StepFrames(25);
    CommonFixture::TearDown();
  }
};

TEST_F(ItemInfoNodeTest, EachKindOfItemOpensItsPopupAndTheRunEndsAtOnce) {
  struct Case {
    int32_t item;
    std::type_index popup;
  };
  const Case cases[] = {{900, typeid(Probability)}, {901, typeid(Choice)}, {902, typeid(Info)}, {555, typeid(Info)}};
  const std::type_index all[] = {typeid(Probability), typeid(Choice), typeid(Info)};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    std::vector<std::string> ends;
    auto node = Shortcut::Create<Node::OpenUiPopupPackageItemInfo>();
    node->SetItemId(c.item).SetAmount(25);
    node->AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    StepFrames(25);
    EXPECT_EQ(ends, std::vector<std::string>{"ok"});
    for (const auto& type : all) {
      EXPECT_EQ(static_cast<bool>(Zov::UI_::GetPopUp(type)), type == c.popup) << type.name();
    }
    Zov::UI_::CloseAllPopUp();
    StepFrames(25);
  }
}

}  // namespace
}  // namespace ItemInfoNodeTest
