// The VIP item page as the player reaches it from the VIP page: the product
// type its button gives, an item bought and used with what each call sends,
// and the experience bar that fills to the end at a grade-up, wraps once and
// stops at the new grade's fraction within its fixed time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/scene/find_scene_object.h"
#include "data/store/categories/vip.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/popups/ui_popup_item_slider_count.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/kit/element_button.h"
#include "screens/store/vip/ui_vip.h"
#include "screens/store/vip/ui_vip_item_buy_and_use.h"
#include "screens/store/vip/ui_vip_product_list.h"
#include "vip_fixture.h"

namespace VipScreensTest {
namespace {

namespace VipNs = Zov::Scene::Ui::Content::VIP;
using ItemPage = VipNs::UiVIPItemBuyAndUse;
using Slider = Zov::Scene::Ui::Content::Commander::UiPopupItemSliderCount;
using Zov::Data::Target::EnumVIPProductType;
using V = std::vector<std::string>;

constexpr const char* kItemPageBuy = "/api/user/account/store/product/buy";
constexpr const char* kItemPageUse = "/api/commander/vip/use_item";

class VipItemPageTest : public VipFixture {
 protected:
  void SetUp() override {
    VipFixture::SetUp();
    OpenVipScreens();
  }
  // The VIP page's point button, or its activate (or extend) button.
  Ref<ItemPage> OpenFromVipPage(bool point) {
    auto vip = Zov::UI_::OpenContent<VipNs::UiVIP>();
    StepFrames(3);
    if (!vip) return {};
    if (point) {
      Tap(vip->buttonVipPoint);
    } else {
      Tap(Zov::Data::Manager::VIP::IsActive() ? vip->buttonExtendVipTime : vip->buttonVipActivate);
    }
    StepFrames(3);
    return Zov::UI_::GetTopContent<ItemPage>();
  }
  static Ref<VipNs::UiFrameScrollViewItemProduct> RowOf(const Ref<ItemPage>& page, int32_t itemId) {
    if (!page || !page->ProductList()) return {};
    for (const auto& row : page->ProductList()->Rows()) {
      if (row->Product() && row->Product()->itemId == itemId) return row;
    }
    return {};
  }
  // Buys one point item through the row, the count popup and the question.
  void BuyOnePointItem(const Ref<ItemPage>& page) {
    auto row = RowOf(page, kPointItem);
    ASSERT_TRUE(row);
    Tap(row->buttonGetAndUse);
    StepFrames(25);
    auto popup = Zov::UI_::GetTopPopup<Slider>();
    ASSERT_TRUE(popup) << "the count popup";
    Tap(popup->buttonRight);
    StepFrames(25);
    ASSERT_EQ(ui->OpenBoxCount(), 1u) << "the purchase question";
    ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  }
};

TEST_F(VipItemPageTest, EachButtonOpensThePageOnItsProductType) {
  Player(2, 500, kVipNow - 10);
  Inventory({});
  auto page = OpenFromVipPage(false);
  ASSERT_TRUE(page) << "activate: the VIP item page";
  ASSERT_TRUE(page->ProductList());
  EXPECT_EQ(page->ProductList()->VipItemType(), EnumVIPProductType::Active);
  EXPECT_EQ(ItemIds(page->ProductList()->Rows()), std::vector<int32_t>{kTimeItem});
  EXPECT_FALSE(Shown(page->buttonVipActive)) << "already the active-time items";
  EXPECT_FALSE(page->buttonExtendVipTime->enabled()) << "kept in place, switched off";
  EXPECT_EQ(page->labelListTitle->text(), Text(103179));

  page = OpenFromVipPage(true);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->ProductList()->VipItemType(), EnumVIPProductType::Point);
  EXPECT_EQ(ItemIds(page->ProductList()->Rows()), std::vector<int32_t>{kPointItem});
  EXPECT_TRUE(Shown(page->buttonVipActive)) << "VIP is not active: the way to activate it";
  EXPECT_TRUE(page->buttonExtendVipTime->enabled());
  Tap(page->buttonVipActive);
  auto again = Zov::UI_::GetTopContent<ItemPage>();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ProductList()->VipItemType(), EnumVIPProductType::Active);
}

// The VIP expiry question and the field-slot check open the page by its
// class name through the UI facade: it comes as content on a shell titled
// 102360, on the type they name, and no popup opens.
TEST_F(VipItemPageTest, OpenedByClassNameThePageIsContentWithItsTitleAndType) {
  Player(2, 500, kVipNow - 10);
  Inventory({});
  Zov::UiFacadeSeam facade;
  struct Case {
    const char* content;
    EnumVIPProductType type;
    bool activateShown;
  };
  const Case cases[] = {
      {"title=x;type=Active", EnumVIPProductType::Active, false},
      {"title=x;type=Point", EnumVIPProductType::Point, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    ASSERT_TRUE(facade.OpenPopup("Zov.Scene.Ui.Content.VIP.UiVIPItemBuyAndUse", c.content, nullptr));
    StepFrames(3);
    EXPECT_FALSE(Zov::UI_::GetTopPopup<ItemPage>()) << "not a popup";
    auto page = Zov::UI_::GetTopContent<ItemPage>();
    ASSERT_TRUE(page);
    auto shell = page->ParentPage().As<Zov::Scene::Ui::UiContentPage>();
    ASSERT_TRUE(shell && shell->labelTitle);
    EXPECT_EQ(shell->labelTitle->text(), Text(102360));
    ASSERT_TRUE(page->ProductList());
    EXPECT_EQ(page->ProductList()->VipItemType(), c.type);
    EXPECT_EQ(Shown(page->buttonVipActive), c.activateShown);
  }

  // The caller hears once when the page closes.
  int closes = 0;
  ASSERT_TRUE(facade.OpenPopup("Zov.Scene.Ui.Content.VIP.UiVIPItemBuyAndUse", "type=Point",
                               [&closes](Zov::Scene::Ui::Result) { ++closes; }));
  StepFrames(3);
  auto page = Zov::UI_::GetTopContent<ItemPage>();
  ASSERT_TRUE(page);
  auto shell = page->ParentPage().As<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell);
  Tap(shell->buttonBack);
  StepFrames(10);
  EXPECT_NE(Zov::UI_::GetTopContent<ItemPage>(), page);
  EXPECT_EQ(closes, 1);
}

// A guide points at a product's button by its item id through the scene
// look-up: the buy button while the item is not held, the use button once it is.
TEST_F(VipItemPageTest, AGuideFindsAProductsButtonByItsItemIdThroughTheSceneLookUp) {
  Player(2, 500, kVipNow + 3600);
  Inventory({});
  auto page = OpenFromVipPage(true);
  ASSERT_TRUE(page);
  using Look = Zov::Scene::FindSceneObject::FindSceneObject;
  auto row = RowOf(page, kPointItem);
  ASSERT_TRUE(row);
  EXPECT_EQ(Look::Get(std::to_string(kPointItem), "Item"), row->buttonGetAndUse->sceneObject()) << "not held: buy";
  // The id is read as a number: leading zeros and blanks name the same item,
  // other text names none.
  EXPECT_EQ(Look::Get("0" + std::to_string(kPointItem), "Item"), row->buttonGetAndUse->sceneObject());
  EXPECT_EQ(Look::Get(" " + std::to_string(kPointItem), "Item"), row->buttonGetAndUse->sceneObject());
  EXPECT_FALSE(Look::Get(std::to_string(kPointItem) + "x", "Item"));
  EXPECT_FALSE(Look::Get("999999", "Item")) << "no row of that item";
  EXPECT_FALSE(Look::Get(std::to_string(kTimeItem), "Item")) << "a product of the other type is not listed";

  Inventory({{kPointItem, 1}});
  StepFrames(3);
  row = RowOf(page, kPointItem);
  ASSERT_TRUE(row);
  ASSERT_TRUE(Shown(row->buttonUse));
  EXPECT_EQ(Look::Get(std::to_string(kPointItem), "Item"), row->buttonUse->sceneObject()) << "held: use";
}

TEST_F(VipItemPageTest, ABoughtItemIsUsedAndTheBarWrapsOnceAtEachGradeUp) {
  Player(2, 500, kVipNow + 3600);
  Credits(1'000);
  Inventory({});
  auto page = OpenFromVipPage(true);
  ASSERT_TRUE(page);
  auto bar = page->uiframeVipGauge;
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->Fill(), 0.25f) << "500 of grade 2's 2,000";
  EXPECT_EQ(bar->labelVipExperience->text(), "500 / 2,000");
  answers[kItemPageBuy] = R"({"status":0,"item_info":{"item_id":"7001","amount":1,"expire_time":0}})";
  // One grade up, then three at once: each wraps the bar once.
  struct Case {
    int32_t grade, experience;
    float fraction;
  } cases[] = {{3, 750, 0.25f}, {6, 3000, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "up to grade " << c.grade);
    TakeSent();
    answers[kItemPageUse] = R"({"status":0,"vip_grade":)" + std::to_string(c.grade) + R"(,"vip_exp":)" +
                    std::to_string(c.experience) + R"(,"vip_end_time":)" + std::to_string(kVipNow + 3600) +
                    R"(,"item_info":{"item_id":"7001","amount":0,"expire_time":0}})";
    BuyOnePointItem(page);
    // The purchase, then the use of what it bought.
    for (int i = 0; i < 30 && !bar->IsAnimating(); ++i) StepFrame(0.02);
    const auto sent = TakeSent();
    ASSERT_EQ(Paths(sent), (V{kItemPageBuy, kItemPageUse}));
    EXPECT_TRUE(Has(sent[0].second, R"("store_type":2)")) << sent[0].second;
    EXPECT_TRUE(Has(sent[0].second, R"("meta_key":"11")")) << sent[0].second;
    EXPECT_TRUE(Has(sent[0].second, R"("item_id":7001)")) << sent[0].second;
    EXPECT_TRUE(Has(sent[0].second, R"("count":1)")) << sent[0].second;
    EXPECT_TRUE(Has(sent[0].second, R"("price":50)")) << sent[0].second;
    EXPECT_TRUE(Has(sent[1].second, R"("item_id":7001)")) << sent[1].second;
    EXPECT_TRUE(Has(sent[1].second, R"("item_count":1)")) << sent[1].second;

    ASSERT_TRUE(bar->IsAnimating()) << "the new experience animates";
    EXPECT_TRUE(bar->IsLevelUp());
    std::vector<float> fills{bar->Fill()};
    double took = 0;
    while (bar->IsAnimating() && took < 3) {
      StepFrame(0.05);
      took += 0.05;
      fills.push_back(bar->Fill());
    }
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_NEAR(took, 1.0, 0.12) << "one fixed duration";
    int wraps = 0;
    float highest = 0;
    for (size_t i = 1; i < fills.size(); ++i) {
      if (fills[i] < fills[i - 1]) {
        ++wraps;
        highest = fills[i - 1];
      }
    }
    EXPECT_EQ(wraps, 1) << "to the end once, then on from empty";
    EXPECT_GT(highest, 0.9f);
    EXPECT_NEAR(bar->Fill(), c.fraction, 1e-4);
    EXPECT_FALSE(bar->IsLevelUp());
    EXPECT_EQ(bar->labelVipExperience->text(), VipNs::VipExperienceText(c.experience, 1000 * c.grade));
    StepFrames(3);
  }
}

TEST_F(VipItemPageTest, AChangeWhileThePageIsHiddenSetsTheBarWithoutAnimation) {
  Player(2, 500, kVipNow + 3600);
  Inventory({});
  auto page = OpenFromVipPage(true);
  ASSERT_TRUE(page);
  auto bar = page->uiframeVipGauge;
  // Another page on top: the item page is asleep and hidden.
  auto vip = Zov::UI_::OpenContent<VipNs::UiVIP>();
  StepFrames(3);
  ASSERT_FALSE(Shown(bar));
  Player(3, 1'500, kVipNow + 3600);
  StepFrames(3);
  Zov::UI_::Back();
  StepFrames(3);
  ASSERT_EQ(Zov::UI_::GetTopContent<ItemPage>(), page) << "back on the item page";
  EXPECT_FALSE(bar->IsAnimating()) << "woken up: drawn as it is";
  EXPECT_NEAR(bar->Fill(), 0.5f, 1e-4);
  EXPECT_EQ(bar->labelVipExperience->text(), "1,500 / 3,000");

  // Without a grade change the new fraction is reached without a wrap.
  Player(3, 2'250, kVipNow + 3600);
  StepFrames(1);
  EXPECT_TRUE(bar->IsAnimating());
  EXPECT_FALSE(bar->IsLevelUp());
  RunFor(1.2, 0.05);
  EXPECT_NEAR(bar->Fill(), 0.75f, 1e-4);
}

}  // namespace
}  // namespace VipScreensTest
