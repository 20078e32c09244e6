// The inventory node as a player reaches it: a where-to-get row's button runs
// a shortcut table row that opens the inventory on an item; the real
// inventory pages from their asset templates, the calls answered by a fake
// transport.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state/state_seams.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "navigation/shortcut/nodes/module_page_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_content_page.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/inventory/inventory_fixture.h"
#include "ui/widgets/inventory/ui_inventory_store.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace InventoryNodeTest {
namespace {

using Engine::Ref;
using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
namespace Inv = Zov::Scene::Ui::Content::Inventory;
namespace Node = Zov::Shortcut::Node;
using Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire;
using Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquireitem;

// Resources (KIND 11) and speed-ups (KIND 12): the speed-up sits on the third tab.
constexpr const char* kItems = R"([
  {"KEY":1101001,"KIND":11,"CODE":1101,"INVEN_BTN":3,"SORT":1,"_THAN":"MORE","LEVEL":0},
  {"KEY":1101002,"KIND":11,"CODE":1101,"INVEN_BTN":3,"SORT":2,"_THAN":"MORE","LEVEL":0},
  {"KEY":1201001,"KIND":12,"CODE":1201,"INVEN_BTN":1,"SORT":1,"_THAN":"MORE","LEVEL":0}])";
// Row 5701 focuses the speed-up, row 5702 names no item.
constexpr const char* kRows = R"([
  {"KEY":5701,"DEFINE_KEY":30057,"PARAMETER1":"1201001","PARAMETER2":"","PARAMETER3":"","PARAMETER4":"","PARAMETER5":"","PARAMETER6":""},
  {"KEY":5702,"DEFINE_KEY":30057,"PARAMETER1":"","PARAMETER2":"","PARAMETER3":"","PARAMETER4":"","PARAMETER5":"","PARAMETER6":""}])";
constexpr const char* kWays = R"([
  {"KEY":1,"ITEM":1201001,"ICON":"icon_store","_DESC":100001,"SHORT_CUT_TYPE":1,"SHORTCUT":5701}])";

class InventoryNodeTest : public InventoryTest::InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(kItems, false));
    ASSERT_TRUE(Zov::Table::Manager::shortcut_base.LoadTable(kRows, false));
    ASSERT_TRUE(Zov::Table::Manager::shortcut_acquire.LoadTable(kWays, false));
    // What the client installs at its start: a table row's way runs its node.
    Zov::Data::StateSeamsOf().RunShortcut = [](int32_t type, int32_t value) { Shortcut::RunShortcut(type, value); };
    SetInventory({{1101001, 5}, {1101002, 3}, {1201001, 2}});
  }
  void TearDown() override {
    Zov::Data::StateSeamsOf().RunShortcut = nullptr;
    Zov::Table::Manager::shortcut_base.LoadTable("[]", false);
    Zov::Table::Manager::shortcut_acquire.LoadTable("[]", false);
    InventoryFixture::TearDown();
  }
  Ref<UiPopupShortcutAcquireitem> FirstWay(const Ref<UiPopupShortcutAcquire>& popup) {
    for (const auto& a : popup->scrollview->ActivateItems()) {
      if (a.Index == 0) return a.Instance.As<UiPopupShortcutAcquireitem>();
    }
    return {};
  }
  // The shown tab's title and the item ids of its grid.
  static std::string Shown(const Ref<Inv::UiInventory>& page) {
    std::string out = Inv::UiInventory::GetTabTitle(page->SelectedCategory()) + ":";
    for (const auto& item : page->ItemsInCategory()) out += " " + std::to_string(item->Id);
    return out;
  }
};

TEST_F(InventoryNodeTest, AWayToGetAnItemOpensTheInventoryOnItsTabAndTheRunEndsThere) {
  auto popup = Zov::UI_::OpenPopUp<UiPopupShortcutAcquire>();
  ASSERT_TRUE(popup);
  popup->SetContent(1201001);
  Run(0.1);
  auto way = FirstWay(popup);
  ASSERT_TRUE(way);
  Tap(way->buttonMove);
  EXPECT_EQ(Shortcut::RunningShortcuts(), (std::vector<std::string>{"Zov.Shortcut.Node.OpenUiInventory"}))
      << "under way until the inventory has scrolled to the item";
  Run(1.0);

  EXPECT_FALSE(Zov::UI_::IsOpenedPopup()) << "the way's button leaves the popup";
  auto shell = Zov::UI_::GetTopContent<Inv::UiInventoryMain>();
  ASSERT_TRUE(shell);
  auto frame = shell->ParentPage().As<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->labelTitle->text(), "Inventory");
  auto page = shell->GetOpened<Inv::UiInventory>();
  ASSERT_TRUE(page);
  EXPECT_EQ(Shown(page), Inv::UiInventory::GetTabTitle(Inv::InventoryTabType::Acceleration) + ": 1201001");
  EXPECT_EQ(page->togglegroupTab->SelectIndex(), 2);
  EXPECT_EQ(page->SelectedItemIndex(), -1) << "focused, not selected: no description row";
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
}

TEST_F(InventoryNodeTest, OnTopOfTheStoreItBringsTheItemsBackAndWithoutAnItemItEndsAtOnce) {
  Inv::UiInventoryMain::OpenWithStore(1);
  Run(0.3);
  auto shell = Zov::UI_::GetTopContent<Inv::UiInventoryMain>();
  ASSERT_TRUE(shell);
  ASSERT_TRUE(shell->GetOpened<Inv::UiInventoryStore>());
  ASSERT_FALSE(shell->GetOpened<Inv::UiInventory>());

  std::vector<std::string> ends;
  auto node = Shortcut::Create<Node::OpenUiInventory>();
  node->SetFocusItemId(1201001);
  node->AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
      .Execute();
  Run(1.0);
  EXPECT_EQ(Zov::UI_::GetTopContent<Inv::UiInventoryMain>(), shell) << "the open inventory, not a second one";
  EXPECT_FALSE(shell->GetOpened<Inv::UiInventoryStore>());
  auto page = shell->GetOpened<Inv::UiInventory>();
  ASSERT_TRUE(page);
  EXPECT_EQ(Shown(page), Inv::UiInventory::GetTabTitle(Inv::InventoryTabType::Acceleration) + ": 1201001");
  EXPECT_EQ(ends, (std::vector<std::string>{"ok"}));

  // A row without an item: the run ends in the frame it starts, nothing focused.
  Zov::UI_::ContentRoot()->Back();
  Run(0.2);
  Shortcut::RunShortcut(1, 5702);
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
  Run(0.3);
  shell = Zov::UI_::GetTopContent<Inv::UiInventoryMain>();
  ASSERT_TRUE(shell);
  page = shell->GetOpened<Inv::UiInventory>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->SelectedCategory(), Inv::InventoryTabType::All);
}

// The item store's row: the run ends in the frame it starts, and the
// inventory opens on its store once the store's list is in.
TEST_F(InventoryNodeTest, TheItemStoreRowEndsAtOnceAndOpensTheInventoryOnItsStore) {
  ASSERT_TRUE(Zov::Table::Manager::shortcut_base.LoadTable(
      R"([{"KEY":5703,"DEFINE_KEY":30033,"PARAMETER1":"4","PARAMETER2":"","PARAMETER3":"","PARAMETER4":"","PARAMETER5":"","PARAMETER6":""}])",
      false));
  Shortcut::RunShortcut(1, 5703);
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
  Run(0.3);
  auto shell = Zov::UI_::GetTopContent<Inv::UiInventoryMain>();
  ASSERT_TRUE(shell);
  EXPECT_TRUE(shell->GetOpened<Inv::UiInventoryStore>());
  EXPECT_FALSE(shell->GetOpened<Inv::UiInventory>());
}

// The item-choice node (30069) as a table row runs it: the inventory opens
// (or, on top of its store, brings its items back) with the item selected,
// not only focused, and the run ends once the page has called back; without
// an item the run ends at once on the page.
TEST_F(InventoryNodeTest, TheItemChoiceNodeOpensTheInventoryWithTheItemSelectedAndEndsWhenItIs) {
  ASSERT_TRUE(Zov::Table::Manager::shortcut_base.LoadTable(
      R"([{"KEY":6901,"DEFINE_KEY":30069,"PARAMETER1":"1201001","PARAMETER2":"","PARAMETER3":"","PARAMETER4":"","PARAMETER5":"","PARAMETER6":""},
          {"KEY":6902,"DEFINE_KEY":30069,"PARAMETER1":"0","PARAMETER2":"","PARAMETER3":"","PARAMETER4":"","PARAMETER5":"","PARAMETER6":""}])",
      false));
  struct Case {
    const char* name;
    bool onTheStore;  // the inventory already on top, on its store
    int32_t row;
    int selected;  // the selected row of the shown tab (-1: none)
  };
  const std::vector<Case> cases = {
      {"from the home screen", false, 6901, 0},
      {"on top of the store", true, 6901, 0},
      {"without an item", false, 6902, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.onTheStore) {
      Inv::UiInventoryMain::OpenWithStore(1);
      Run(0.3);
      ASSERT_TRUE(Zov::UI_::GetTopContent<Inv::UiInventoryMain>());
    }
    const auto before = Zov::UI_::GetTopContent<Inv::UiInventoryMain>();
    Shortcut::RunShortcut(1, c.row);
    if (c.selected >= 0) {
      EXPECT_EQ(Shortcut::RunningShortcuts(), (std::vector<std::string>{"Zov.Shortcut.Node.SelectItemInInventory"}))
          << "under way until the page has selected the item";
    } else {
      EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
    }
    Run(1.0);
    EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
    auto shell = Zov::UI_::GetTopContent<Inv::UiInventoryMain>();
    ASSERT_TRUE(shell);
    if (c.onTheStore) {
      EXPECT_EQ(shell, before) << "the open inventory, not a second one";
    }
    auto frame = shell->ParentPage().As<Zov::Scene::Ui::UiContentPage>();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->labelTitle->text(), "Inventory");
    EXPECT_FALSE(shell->GetOpened<Inv::UiInventoryStore>());
    auto page = shell->GetOpened<Inv::UiInventory>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->SelectedItemIndex(), c.selected);
    if (c.selected >= 0) {
      EXPECT_EQ(Shown(page), Inv::UiInventory::GetTabTitle(Inv::InventoryTabType::Acceleration) + ": 1201001");
    }
    while (Zov::UI_::GetTopContent<Inv::UiInventoryMain>()) {
      Zov::UI_::ContentRoot()->Back();
      Run(0.2);
    }
  }
}

// The item-choice run ends however the inventory goes: closed before it has
// reached the item (at once, or after its inventory read was refused, so it
// never got there). A run left under way would hold back every guide for the
// rest of the session.
TEST_F(InventoryNodeTest, TheItemChoiceRunEndsWhenTheInventoryClosesBeforeReachingTheItem) {
  ASSERT_TRUE(Zov::Table::Manager::shortcut_base.LoadTable(
      R"([{"KEY":6901,"DEFINE_KEY":30069,"PARAMETER1":"1201001","PARAMETER2":"","PARAMETER3":"","PARAMETER4":"","PARAMETER5":"","PARAMETER6":""}])",
      false));
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "the read refused" : "closed at once");
    if (refused) answers["/api/user/account/item/inventory/get_inventory"] = R"({"status":1})";
    std::vector<std::string> ends;
    auto node = Shortcut::Create<Node::SelectItemInInventory>();
    node->SetFocusItemId(1201001);
    node->AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    if (refused) Run(1.0);
    ASSERT_TRUE(Zov::UI_::GetTopContent<Inv::UiInventoryMain>());
    EXPECT_TRUE(ends.empty()) << "under way while the inventory is open";
    Zov::UI_::CloseAllPopUp();
    while (Zov::UI_::GetTopContent<Inv::UiInventoryMain>()) {
      Zov::UI_::ContentRoot()->Back();
      Run(0.2);
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"ok"}));
    EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
  }
}

}  // namespace
}  // namespace InventoryNodeTest
