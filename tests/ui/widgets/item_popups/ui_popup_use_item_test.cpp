// The use-item popups as the inventory opens them: the count and its cover of
// a need, the use call through the facade against the fake web, and the
// inventory changes that move the slider or close the popup.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "data/state/base/inventory_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "net/web_manager.h"
#include "platform/widgets/label.h"
#include "support/fake_http_client.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/item_popups/ui_popup_use_item.h"
#include "ui/widgets/message_box.h"
#include "item_popups_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Data::Target::Inventory;
using Zov::Data::Target::Item;
using Zov::Scene::Ui::Content::Popup::ItemNeedQuantity;
using Zov::Scene::Ui::Content::Popup::UiPopupUseItem;
using Zov::Scene::Ui::Content::Popup::UiPopupUseItemSingle;

constexpr int32_t kItem = 11;  // a general item: the normal use call

class UiPopupUseItemTest : public ItemPopupsFixture {
 protected:
  void SetUp() override {
    ItemPopupsFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":11,"KIND":21,"CODE":2101,"_NAME":101668,"_THAN":"MORE","LEVEL":0},
            {"KEY":12,"KIND":21,"CODE":2101,"_NAME":101654,"_THAN":"MORE","LEVEL":0}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(R"([{"KEY":11,"VALUE":3}])", false));
    InstallFrames({"ui_frame/MessageBox", "ui_frame/UiIconItem", "ui_frame/UiPopupUseItem", "ui_frame/UiPopupUseItemSingle"});
    Zov::Data::StateSeamsOf().ReportTriggerActivated = [](const std::string& target, bool on) {
      Trace("trigger " + target + (on ? " true" : " false"));
    };
    http = ZovTest::FakeHttpClient::Install();
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      urls.push_back(r.url.substr(r.url.find("/api")));
      if (hold) return std::nullopt;
      return ZovTest::FakeHttpClient::Ok(answer);
    });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Manager::IsEnable(true);
    Own(kItem, 5);
  }
  void TearDown() override {
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Table::Manager::item_use.dicData.Clear();
    ItemPopupsFixture::TearDown();
  }
  // The inventory as the store replaces it: new item objects.
  void Own(int32_t id, int32_t count) {
    auto inventory = std::make_shared<Inventory>();
    if (auto before = Zov::Data::Manager::Common::Inventory()) inventory->Items = before->Items;
    if (count > 0) {
      inventory->Items[id] = std::make_shared<Item>(Item{id, count});
    } else {
      inventory->Items.erase(id);
    }
    Zov::Data::Manager::Common::SetInventory(inventory);
    StepFrame();
  }
  std::shared_ptr<Item> Owned(int32_t id) { return Zov::Data::Manager::Common::Inventory()->GetItem(id); }
  Ref<UiPopupUseItem> OpenCount(int32_t count, int64_t need = 0) {
    auto popup = OpenPopup<UiPopupUseItem>();
    if (popup) popup->SetContents(Owned(kItem), count, need);
    return popup;
  }
  std::string DataOf(size_t index) const { return RequestData(*http, index); }
  // The popup's trigger facts of the trace.
  V Facts() {
    V out;
    for (const auto& line : Take()) {
      if (line.rfind("trigger ItemUsePopup", 0) == 0) out.push_back(line);
    }
    return out;
  }
  static Engine::Color ColorOf(void (*paint)(const Ref<Widgets::Label>&)) {
    auto label = Engine::SceneObject::Create("paint")->AddComponent<Widgets::Label>();
    paint(label);
    return label->color;
  }

  std::shared_ptr<ZovTest::FakeHttpClient> http;
  std::string answer = R"({"status":0,"use_item":{"item_id":"11","amount":2}})";
  bool hold = false;
  std::vector<std::string> urls;
};

TEST_F(UiPopupUseItemTest, TheCountShowsTheItemAndStaysWithinTheOwnedCount) {
  auto popup = OpenCount(9);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->slider->value(), 5) << "above the owned count shows the owned count";
  EXPECT_EQ(popup->slider->max(), 5);
  EXPECT_EQ(popup->labelName->text(), "Use");
  EXPECT_EQ(popup->IconItem()->ItemKey(), kItem);
  EXPECT_TRUE(popup->IconItem()->sceneObject()->activeInHierarchy());
  EXPECT_EQ(popup->labelTitle->text(), "Use Item");
  EXPECT_EQ(popup->labelQuestion->text(), "Do you want to use it?");
  EXPECT_EQ(popup->labelCancel->text(), "Cancel");
  EXPECT_FALSE(popup->labelQuantity->sceneObject()->activeSelf()) << "no need, no quantity";
  EXPECT_EQ(Facts(), (V{"trigger ItemUsePopup:11 true"}));
  // An unknown item changes nothing.
  popup->SetContents(std::make_shared<Item>(Item{404, 2}), 1, 0);
  popup->SetContents(nullptr, 1, 0);
  EXPECT_EQ(popup->HeldItem()->Id, kItem);
  EXPECT_EQ(popup->slider->max(), 5);
  EXPECT_TRUE(Facts().empty());
  Tap(popup->buttonCancel);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(Facts(), (V{"trigger ItemUsePopup:11 false"}));
  EXPECT_TRUE(urls.empty());
}

TEST_F(UiPopupUseItemTest, ANeedPreselectsTheCountThatCoversItAndTheLabelFollowsTheSlider) {
  Own(kItem, 10);
  struct Case {
    int64_t need;
    int64_t preselected;
    const char* text;
    bool enough;
  };
  const Case cases[] = {
      {10, 4, "12 / 10", true},  // 3.33 + 0.5
      {9, 4, "12 / 9", true},    // 3.5: halves to even
      {6, 2, "6 / 6", true},     // 2.5: halves to even
      {1000, 10, "30 / 1,000", false},  // held by the owned count
  };
  auto popup = OpenCount(1);
  ASSERT_TRUE(popup);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.need);
    popup->SetNeedQuantity(c.need);
    EXPECT_EQ(popup->slider->value(), c.preselected);
    EXPECT_TRUE(popup->labelQuantity->sceneObject()->activeSelf());
    EXPECT_EQ(popup->labelQuantity->text(), c.text);
    EXPECT_EQ(popup->labelQuantity->color,
              ColorOf(c.enough ? Zov::Scene::Ui::Extension::SetColorEnough : Zov::Scene::Ui::Extension::SetColorNotEnough));
  }
  popup->SetNeedQuantity(10);
  Tap(popup->slider->ButtonMinus());
  EXPECT_EQ(popup->slider->value(), 3);
  EXPECT_EQ(popup->labelQuantity->text(), "9 / 10");
  EXPECT_EQ(popup->labelQuantity->color, ColorOf(Zov::Scene::Ui::Extension::SetColorNotEnough));
  // No need: the label goes and the slider no longer writes it.
  popup->SetNeedQuantity(0);
  EXPECT_FALSE(popup->labelQuantity->sceneObject()->activeSelf());
  Tap(popup->slider->ButtonPlus());
  EXPECT_EQ(popup->labelQuantity->text(), "9 / 10");
  // A need given with the contents: the count given wins over the preselection.
  popup->SetContents(Owned(kItem), 7, 10);
  EXPECT_EQ(popup->slider->value(), 7);
  EXPECT_EQ(popup->labelQuantity->text(), "21 / 10");
  // An item without an item_use row, or one whose row gives nothing per
  // item, has no need to show (and no count to preselect).
  Own(12, 3);
  popup->SetContents(Owned(12), 1, 10);
  EXPECT_FALSE(popup->labelQuantity->sceneObject()->activeSelf());
  ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(R"([{"KEY":12,"VALUE":0}])", true));
  popup->SetNeedQuantity(10);
  EXPECT_FALSE(popup->labelQuantity->sceneObject()->activeSelf());
  EXPECT_EQ(popup->slider->value(), 1);
  EXPECT_EQ(ItemNeedQuantity::PreselectedCount(7, 3), 3);
}

TEST_F(UiPopupUseItemTest, UseSendsOneCallWithTheChosenCountAndClosesOnSuccess) {
  auto popup = OpenCount(1);
  ASSERT_TRUE(popup);
  Tap(popup->slider->ButtonPlus());
  Tap(popup->slider->ButtonPlus());
  hold = true;
  Tap(popup->buttonUse);
  EXPECT_FALSE(popup->buttonUse->isEnabled());
  popup->buttonUse->OnClick();  // a second tap finds the button disabled
  StepFrames(2);
  ASSERT_EQ(urls, (V{"/api/user/account/item/inventory/normal/use"}));
  EXPECT_NE(DataOf(0).find("\"item_count\":3"), std::string::npos) << DataOf(0);
  EXPECT_TRUE(popup->IsOpened());
  Take();
  http->Respond(0, ZovTest::FakeHttpClient::Ok(answer));
  StepFrames(3);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(Owned(kItem)->Count, 2) << "the answer changed the inventory";
  EXPECT_EQ(Facts(), (V{"trigger ItemUsePopup:11 false"}));
}

// The pooled popup closed and reopened for another item before the first
// use was answered: that answer is the first opening's, so it neither closes
// the popup nor tells the new caller Yes.
TEST_F(UiPopupUseItemTest, AUseAnsweredAfterThePopupWasReopenedForAnotherItemLeavesTheNewOpening) {
  Own(12, 4);
  auto popup = OpenCount(1);
  ASSERT_TRUE(popup);
  hold = true;
  Tap(popup->buttonUse);
  StepFrames(2);
  ASSERT_EQ(urls.size(), 1u);
  Tap(popup->buttonCancel);
  ASSERT_FALSE(popup->IsOpened());
  auto again = OpenPopup<UiPopupUseItem>();
  ASSERT_EQ(again.Get(), popup.Get()) << "the pool hands the same popup out";
  again->SetContents(Owned(12), 1, 0);
  http->Respond(0, ZovTest::FakeHttpClient::Ok(answer));
  StepFrames(3);
  // A Yes would close the popup first: it stays, so its new caller hears nothing.
  EXPECT_TRUE(again->IsOpened()) << "the first item's answer closes no later opening";
  EXPECT_TRUE(again->buttonUse->isEnabled());
  EXPECT_EQ(again->HeldItem()->Id, 12);
}

// Both pooled popups, shown for an item and opened again for one that has no
// item_base row: neither names nor uses the last item.
TEST_F(UiPopupUseItemTest, ReopenedForAnItemWithoutItsRowTheyNeitherNameNorUseTheLastItem) {
  constexpr int32_t kNoRow = 13;
  Own(kNoRow, 2);
  using Base = Zov::Scene::Ui::Content::Popup::UiPopupUseItemBase;
  const auto check = [this](const std::function<Ref<Base>(int32_t)>& open) {
    const auto first = open(0);  // opened, not set: the name it was made with
    ASSERT_TRUE(first);
    const std::string made = first->labelName->text();
    Tap(first->buttonClose);
    ASSERT_EQ(open(kItem).Get(), first.Get()) << "the pool hands the same popup out";
    ASSERT_NE(first->labelName->text(), made);
    Tap(first->buttonClose);
    ASSERT_FALSE(first->IsOpened());
    const auto again = open(kNoRow);
    ASSERT_EQ(again.Get(), first.Get());
    EXPECT_EQ(again->labelName->text(), made) << "the last item's name stays";
    EXPECT_EQ(again->HeldItem(), nullptr);
    urls.clear();
    Tap(again->buttonUse);
    StepFrames(3);
    EXPECT_TRUE(urls.empty()) << "the use went out for the last item";
    Tap(again->buttonClose);
  };
  {
    SCOPED_TRACE("count popup");
    check([this](int32_t id) -> Ref<Base> {
      auto p = OpenPopup<UiPopupUseItem>();
      if (p && id != 0) p->SetContents(Owned(id), 1, 0);
      return p;
    });
  }
  {
    SCOPED_TRACE("single popup");
    check([this](int32_t id) -> Ref<Base> {
      auto p = OpenPopup<UiPopupUseItemSingle>();
      if (p && id != 0) p->SetContents(Owned(id));
      return p;
    });
  }
}

TEST_F(UiPopupUseItemTest, AFailedUseKeepsThePopupOpenAndReadsTheInventoryAgain) {
  auto popup = OpenCount(4);
  ASSERT_TRUE(popup);
  hold = true;
  Tap(popup->buttonUse);
  Own(kItem, 2);  // changed while the call runs: not followed until it ends
  EXPECT_EQ(popup->slider->max(), 5);
  http->Respond(0, ZovTest::FakeHttpClient::HttpError(500, "server"));
  StepFrames(3);
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_TRUE(popup->buttonUse->isEnabled());
  EXPECT_EQ(popup->slider->max(), 2);
  EXPECT_EQ(popup->slider->value(), 2);
}

TEST_F(UiPopupUseItemTest, InventoryChangesMoveTheSliderOrCloseThePopup) {
  auto popup = OpenCount(4);
  ASSERT_TRUE(popup);
  Own(kItem, 2);
  EXPECT_EQ(popup->slider->max(), 2);
  EXPECT_EQ(popup->slider->value(), 2);
  Own(kItem, 0);
  EXPECT_FALSE(popup->IsOpened());

  Own(kItem, 1);
  auto single = OpenPopup<UiPopupUseItemSingle>();
  ASSERT_TRUE(single);
  single->SetContents(Owned(kItem));
  EXPECT_EQ(single->IconItem()->ItemKey(), kItem);
  Own(kItem, 3);
  EXPECT_TRUE(single->IsOpened());
  Own(kItem, 0);
  EXPECT_FALSE(single->IsOpened());
}

TEST_F(UiPopupUseItemTest, TheSinglePopupUsesExactlyOneAndANullAnswerReenablesTheButton) {
  auto single = OpenPopup<UiPopupUseItemSingle>();
  ASSERT_TRUE(single);
  single->SetContents(Owned(kItem));
  Tap(single->buttonUse);
  StepFrames(2);
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_NE(DataOf(0).find("\"item_count\":1"), std::string::npos) << DataOf(0);
  EXPECT_FALSE(single->IsOpened());

  // An item the player may not use yet sends nothing: the button comes back.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":12,"KIND":21,"CODE":2101,"_NAME":101654,"_THAN":"MORE","LEVEL":99}])", true));
  Own(12, 2);
  single = OpenPopup<UiPopupUseItemSingle>();
  single->SetContents(Owned(12));
  urls.clear();
  Tap(single->buttonUse);
  StepFrames(3);
  EXPECT_TRUE(urls.empty());
  EXPECT_TRUE(single->IsOpened());
}

// The tutorial listeners follow the popup by its item's fact: an item used up
// or taken away while the popup is up closes it, and that close must turn
// the same item's fact off, not one of an item the popup no longer holds.
TEST_F(UiPopupUseItemTest, AnItemUsedUpWhileOpenTurnsItsOwnFactOff) {
  using Base = Zov::Scene::Ui::Content::Popup::UiPopupUseItemBase;
  const std::function<Ref<Base>()> openers[] = {
      [this]() -> Ref<Base> { return OpenCount(2); },
      [this]() -> Ref<Base> {
        auto p = OpenPopup<UiPopupUseItemSingle>();
        if (p) p->SetContents(Owned(kItem));
        return p;
      },
  };
  for (const auto& open : openers) {
    Own(kItem, 5);
    Take();
    auto popup = open();
    ASSERT_TRUE(popup);
    Own(kItem, 0);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_EQ(Facts(), (V{"trigger ItemUsePopup:11 true", "trigger ItemUsePopup:11 false"}));
  }
}

// An item the player may not use yet: the use flow tells why and sends
// nothing. Once that box is closed the popup is as it was before the tap: its
// button works and it follows the inventory again.
TEST_F(UiPopupUseItemTest, AUseRefusedBeforeSendingLeavesThePopupWorkingAndFollowingTheInventory) {
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":12,"KIND":21,"CODE":2101,"_NAME":101654,"_THAN":"MORE","LEVEL":99}])", true));
  Own(12, 2);
  auto single = OpenPopup<UiPopupUseItemSingle>();
  ASSERT_TRUE(single);
  single->SetContents(Owned(12));
  urls.clear();
  Tap(single->buttonUse);
  auto box = PopupPage()->GetOpened<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box) << "the level the item needs";
  EXPECT_FALSE(single->buttonUse->isEnabled()) << "while the box is up";
  Tap(box->buttonOk);
  StepFrames(2);
  EXPECT_TRUE(urls.empty());
  EXPECT_TRUE(single->IsOpened());
  EXPECT_TRUE(single->buttonUse->isEnabled());
  Own(12, 0);  // used up elsewhere
  EXPECT_FALSE(single->IsOpened()) << "the popup follows the inventory again";
}

TEST_F(UiPopupUseItemTest, TheWorkBenchOffersEnoughItemsToCoverTheTimeLeft) {
  // A work-bench item buying 3600 seconds each; 4 owned.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":13,"KIND":13,"CODE":1305,"_NAME":101656,"_THAN":"MORE","LEVEL":0}])", true));
  ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(R"([{"KEY":13,"VALUE":3600}])", true));
  Own(13, 4);
  struct Case {
    int32_t seconds;
    int64_t count;
  };
  for (const Case c : {Case{3600, 1}, Case{3601, 2}, Case{7200, 2}, Case{20000, 4}}) {
    SCOPED_TRACE(c.seconds);
    Zov::UI_::ProcessOpenWorkbench(c.seconds, "m1");
    auto popup = PopupPage()->GetOpened<UiPopupUseItem>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->HeldItem()->Id, 13);
    EXPECT_EQ(popup->slider->value(), c.count) << "rounded up, held by the owned count";
    ASSERT_TRUE(popup->Close());
  }
}

}  // namespace
}  // namespace UiWidgetsTest
