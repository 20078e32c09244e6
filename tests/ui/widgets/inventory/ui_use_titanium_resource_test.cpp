// Titanium from items: the page of the inventory's titanium items and the
// popup that points to the modules that give titanium.
#include <gtest/gtest.h>

#include "data/records/task_records.h"
#include "data/tables/guidance_tables.h"

#include "inventory_fixture.h"
#include "data/tables/to_localize.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/inventory/ui_use_titanium_resource.h"
#include "ui/widgets/item_info/ui_popup_icon_count.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/widgets/item_popups/ui_popup_use_item.h"

namespace InventoryTest {
namespace {

using V = std::vector<std::string>;
using Inv::UiUseTitaniumResource;
using Inv::UiUseTitaniumResourceItem;
using Inv::Popup::UiPopupUseTitaniumMove;

class UseTitaniumTest : public InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([
      {"KEY":1106001,"KIND":11,"CODE":1106,"INVEN_BTN":3,"SORT":1,"_THAN":"MORE","LEVEL":0,"_NAME":100797},
      {"KEY":1106002,"KIND":11,"CODE":1106,"INVEN_BTN":0,"SORT":2,"_THAN":"MORE","LEVEL":0},
      {"KEY":1101001,"KIND":11,"CODE":1101,"INVEN_BTN":3,"SORT":1,"_THAN":"MORE","LEVEL":0}])",
                                                         false));
    ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(
        R"([{"KEY":1106001,"VALUE":1000},{"KEY":1106002,"VALUE":5000},{"KEY":1101001,"VALUE":10}])", false));
  }
  void TearDown() override {
    Zov::Table::Manager::shortcut_acquire.dicData.Clear();
    InventoryFixture::TearDown();
  }
  // The inventory as an answer of the server puts it in the state.
  void Hold(const std::vector<Held>& items) {
    SetInventory(items);
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::InventoryGetInventory>());
    Run(0.2);
  }
  Ref<UiUseTitaniumResource> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiUseTitaniumResource>(Zov::Extension::ToLocalize(100797));
    if (page) page->SetContent();
    Run(0.2);
    return page;
  }
  // Taps the use-all confirmation's button: the one request it sends, by its body.
  std::string ConfirmUseAll(const Ref<Zov::Scene::Ui::Content::Popup::UiPopupIconCount>& confirm) {
    TakeCalls();
    bodies.clear();
    Tap(confirm->buttonUse);
    Run(0.2);
    EXPECT_EQ(TakeCalls(), (V{"/api/user/account/item/inventory/resource/use_multiple"}));
    return bodies.size() == 1 ? bodies[0] : std::string();
  }
  // The request of 1106001 x 3 and 1106002 x 2.
  static void ExpectBothItemsIn(const std::string& body) {
    EXPECT_NE(body.find(R"("1106001":3)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("1106002":2)"), std::string::npos) << body;
  }
  static std::vector<Ref<UiUseTitaniumResourceItem>> Rows(const Ref<UiUseTitaniumResource>& page) {
    std::vector<Ref<UiUseTitaniumResourceItem>> out;
    for (auto& row : page->GetComponentsInChildren<UiUseTitaniumResourceItem>()) {
      if (row->Item()) out.push_back(row);
    }
    return out;
  }
};

TEST_F(UseTitaniumTest, TheTitaniumItemsAreListedAndUsedAllInOneRequest) {
  Hold({{1106001, 3}, {1106002, 2}, {1101001, 7}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Items().size(), 2u) << "only titanium items";
  EXPECT_EQ(Rows(page).size(), 2u);
  EXPECT_EQ(page->TotalOfItems(), 13000) << "3 x 1000 + 2 x 5000";
  EXPECT_TRUE(page->buttonUseall->sceneObject()->activeSelf());
  EXPECT_FALSE(page->widgetEmptyNotice->sceneObject()->activeSelf());
  EXPECT_EQ(page->spriteResource->spriteName, "icon_resource_titanium");

  answers["/api/user/account/item/inventory/resource/use_multiple"] =
      R"({"status":0,"item_info":[{"item_id":"1106001","amount":0},{"item_id":"1106002","amount":0}]})";
  TakeCalls();
  bodies.clear();
  // The use-all button asks first, with the total as a plain number; its
  // button sends the request.
  Tap(page->buttonUseall);
  auto confirm = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupIconCount>();
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->labelAmount->text(), "13000");
  EXPECT_EQ(confirm->spriteIcon->spriteName, "icon_resource_titanium");
  EXPECT_TRUE(TakeCalls().empty()) << "nothing is sent before the confirmation";
  ExpectBothItemsIn(ConfirmUseAll(confirm));
  // The inventory's change rebuilt the page: nothing left, so the notice.
  EXPECT_TRUE(page->Items().empty());
  EXPECT_FALSE(page->buttonUseall->sceneObject()->activeSelf());
  EXPECT_TRUE(page->widgetEmptyNotice->sceneObject()->activeSelf());
  // The empty notice's button lists where titanium items come from: the ways
  // of the first titanium item of the table.
  ASSERT_TRUE(Zov::Table::Manager::shortcut_acquire.LoadTable(
      R"([{"KEY":1,"ITEM":1101001,"ICON":"a"},{"KEY":2,"ITEM":1106001,"ICON":"b"}])", false));
  Tap(page->buttonEmptyNotice);
  auto ways = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>();
  ASSERT_TRUE(ways);
  ASSERT_EQ(ways->List().size(), 1u);
  EXPECT_EQ(ways->List()[0]->ITEM, 1106001);
}

// The confirmation shows a total; its button uses what made that total, even
// when the inventory changes (and the page lists other counts) before the tap.
TEST_F(UseTitaniumTest, TheUseAllConfirmationSendsTheItemsItShowed) {
  Hold({{1106001, 3}, {1106002, 2}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->buttonUseall);
  auto confirm = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupIconCount>();
  ASSERT_TRUE(confirm);
  ASSERT_EQ(confirm->labelAmount->text(), "13000");

  Hold({{1106001, 5}});
  ASSERT_EQ(page->Items().size(), 1u) << "the page follows the inventory";
  answers["/api/user/account/item/inventory/resource/use_multiple"] = R"({"status":0})";
  ExpectBothItemsIn(ConfirmUseAll(confirm));
}

// Counts and values at their type's end: the total is held at the top, never
// wrapped to a negative number.
TEST_F(UseTitaniumTest, AHugeTotalIsHeldAtTheTop) {
  LoadItemsAtTheirEnd(1106, {1106001, 1106002, 1106003});
  Hold({{1106001, 2147483647}, {1106002, 2147483647}, {1106003, 2147483647}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Items().size(), 3u);
  Tap(page->buttonUseall);
  auto confirm = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupIconCount>();
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->labelAmount->text(), "9223372036854775807");
}

TEST_F(UseTitaniumTest, TheHoldingsFollowTheResourcesWhileThePageIsOpen) {
  auto post = [](int64_t titanium) {
    auto r = std::make_shared<Zov::Data::Source::Packet::Resource>();
    r->titanium = titanium;
    Zov::Data::Manager::UpdateSourceData({r});
  };
  post(1200);
  Hold({{1106001, 3}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelCurrentHoldingsValue->text(), "1,200");
  post(1234567);
  Run(0.1);
  EXPECT_EQ(page->labelCurrentHoldingsValue->text(), "1,234,567") << "the resources change rebuilt the page";
  EXPECT_EQ(Rows(page).size(), 1u);
  // Closed, it follows neither the resources nor the inventory.
  Zov::UI_::ContentRoot()->Back();
  Run(0.1);
  post(5);
  Hold({{1106001, 3}, {1106002, 1}});
  EXPECT_EQ(page->labelCurrentHoldingsValue->text(), "1,234,567");
  EXPECT_EQ(page->Items().size(), 1u);
}

TEST_F(UseTitaniumTest, ARowsUseButtonOpensTheUsePopupOnlyForAUsableItem) {
  Hold({{1106001, 3}, {1106002, 2}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  for (const auto& row : Rows(page)) {
    SCOPED_TRACE(row->Item()->Id);
    Tap(row->buttonUse);
    const bool opened = static_cast<bool>(Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupUseItem>());
    EXPECT_EQ(opened, row->Item()->Id == 1106001) << "use type None opens nothing";
    Zov::UI_::CloseAllPopUp();
    Run(0.1);
  }
  ASSERT_FALSE(Rows(page).empty());
  EXPECT_EQ(Rows(page)[0]->IconItem()->ItemKey(), Rows(page)[0]->Item()->Id);
}

TEST_F(UseTitaniumTest, TheSourcePopupClosesOnEveryButton) {
  for (int which = 0; which < 4; ++which) {
    auto popup = Zov::UI_::OpenPopUp<UiPopupUseTitaniumMove>();
    ASSERT_TRUE(popup);
    Run(0.1);
    EXPECT_EQ(popup->labelModuleBlackmarket->text(), "Black market");
    const Ref<Widgets::Button> buttons[] = {popup->buttonConfirm, popup->buttonClose, popup->buttonMoveModuleExchange,
                                            popup->buttonMoveModuleBlackmarket};
    Tap(buttons[which]);
    EXPECT_FALSE(Zov::UI_::GetPopUp<UiPopupUseTitaniumMove>()) << which;
  }
}

}  // namespace
}  // namespace InventoryTest
