// The construction fund as the player meets it: the first product's banner
// by its state, its missions ready first then in progress then the rest, a
// ready mission's receipt then the list and the menu again, a mission in
// progress that takes no tap, and a purchase that asks again only on success.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/fund_records.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/construction/ui_construction.h"
#include "ui/kit/element_button.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/common/common_fixture.h"

namespace ConstructionTest {
namespace {

namespace CF = Zov::Scene::Ui::Content::Module::FundCenter::Construction;
namespace S = Zov::Scene::Ui::Content::StoreBM;
using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;

constexpr const char* kList = "/api/user/account/fund/list";
constexpr const char* kReceive = "/api/user/account/fund/building/receive";
constexpr const char* kMenuReward = "/api/user/account/fund/menu_reward";

// Builds the answer to the list call for product 51, whose price key is 6001. Each pair is a
// mission id and its flags; in these tests 0 is not begun, 1 in progress, 2 ready to receive and 3
// complete. The id goes out as a JSON string, so a test can also send one that is no number. With
// second set, product 52 follows, with no missions and not bought.
std::string Product(int isBuy, const std::vector<std::pair<const char*, int>>& missions, bool second = false) {
  std::string list;
  for (size_t i = 0; i < missions.size(); ++i) {
    // The comma goes before every entry but the first, so an empty mission list still gives valid
    // JSON.
    list += std::string(i ? "," : "") + R"({"mission_id":")" + missions[i].first + R"(","value":1,"flags":)" +
            std::to_string(missions[i].second) + "}";
  }
  std::string product = R"({"ID":51,"PRODUCT_KEY":6001,"IS_BUY":)" + std::to_string(isBuy) + R"(,"MISSION":[)" + list + "]}";
  if (second) product += R"(,{"ID":52,"PRODUCT_KEY":6002,"IS_BUY":0,"MISSION":[]})";
  return R"({"status":0,"fund_list":[)" + product + "]}";
}

// A null reference counts as not shown, and so does a widget that is itself switched on under a
// parent that is off.
template <class C_>
bool Shown(const Ref<C_>& c) {
  return c && c->sceneObject()->activeInHierarchy();
}

class ConstructionTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiConstruction"});
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":101939}])", false));
    // All four missions pay reward 10, which leads through GROUP1 100 to the item_group row of
    // CODE 100, and so to five of item 11010001. A mission's slot therefore holds exactly one
    // item. No row has key 99, which the first test relies on.
    ASSERT_TRUE(Zov::Table::Manager::mission_etc.LoadTable(
        R"([{"KEY":5,"CODE":1000,"VALUE":2,"REWARD":10},{"KEY":10,"CODE":1000,"VALUE":3,"REWARD":10},)"
        R"({"KEY":20,"CODE":1000,"VALUE":4,"REWARD":10},{"KEY":30,"CODE":1000,"VALUE":5,"REWARD":10}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::item_group_reward.LoadTable(R"([{"KEY":10,"GROUP1":100}])", false));
    ASSERT_TRUE(Zov::Table::Manager::item_group.LoadTable(R"([{"KEY":100001,"CODE":100,"ITEM":11010001,"NUM":5}])", false));
    auto& seams = S::StorePurchaseSeamsOf();
    // The price is made from the key it was asked for, so "$6001" on a label shows that the
    // product's PRODUCT_KEY was passed, not its ID.
    seams.GetPurchasePriceStringByCulture = [](int32_t key) { return "$" + std::to_string(key); };
    seams.BuyProductEventID = [this](int32_t key, int32_t eventId, int32_t id, std::function<void(bool)> done) {
      bought.push_back(std::to_string(key) + "/" + std::to_string(eventId) + "/" + std::to_string(id));
      receipt = std::move(done);
    };
  }
  // The seams and tables are shared by the whole program and outlive the fixture. The purchase
  // seam also captures this fixture, so leaving it set would give a later test a dangling pointer.
  void TearDown() override {
    S::StorePurchaseSeamsOf() = S::StorePurchaseSeams{};
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Table::Manager::mission_etc.dicData.Clear();
    Zov::Table::Manager::item_group_reward.dicData.Clear();
    Zov::Table::Manager::item_group.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The list answer is put in place before the page is opened and given its event, since that is
  // when the page asks for it. The checks are EXPECT with a null test because ASSERT cannot be
  // used in a function that returns a value; callers assert on the result.
  Ref<CF::UiConstruction> OpenPage(const std::string& list) {
    answers[kList] = list;
    auto page = Zov::UI_::OpenContent<CF::UiConstruction>(std::string("Construction"));
    EXPECT_TRUE(page);
    if (page) page->SetContent(200008);
    Settle();
    return page;
  }
  // A tap where the widget stands, shown or not.
  template <class C_>
  void TapWhere(const Ref<C_>& target) {
    // The press and the release go to the same screen point with a frame between them, so that the
    // input is seen as two events. Nothing here asks whether the target is active, which lets a
    // test tap the place of a hidden button.
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(target->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame(0.05);
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    Settle();
  }
  std::vector<std::string> bought;
  std::function<void(bool)> receipt;
};

TEST_F(ConstructionTest, MissionsShowReadyFirstAndAReadyOneIsReceived) {
  // Six missions go in and four slots come out. 20 is ready, 10 is in progress, then 5 comes
  // before the completed 30 although 30 was sent first. "x" and "99" are dropped even though both
  // are flagged ready.
  auto page = OpenPage(Product(1, {{"30", 3}, {"10", 1}, {"20", 2}, {"5", 0}, {"x", 2}, {"99", 2}}, true));
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->widgetRoot));
  std::vector<int> ids;
  for (const auto& slot : page->Slots()) ids.push_back(slot->MissionId());
  EXPECT_EQ(ids, (std::vector<int>{20, 10, 5, 30})) << "no row, no number: left out";
  // This is a copy of the slot references, so it does not change if the page rebuilds its own
  // list.
  const auto slots = page->Slots();
  EXPECT_TRUE(Shown(slots[0]->buttonReceived));
  EXPECT_TRUE(slots[0]->buttonReceived->isEnabled());
  EXPECT_EQ(slots[0]->spriteReceivedButton->spriteName, "btn_small_02");
  EXPECT_FALSE(slots[1]->buttonReceived->isEnabled()) << "in progress";
  EXPECT_EQ(slots[1]->spriteReceivedButton->spriteName, "btn_small_01");
  EXPECT_FALSE(Shown(slots[2]->buttonReceived));
  EXPECT_FALSE(Shown(slots[2]->buttonCompleete));
  EXPECT_TRUE(Shown(slots[3]->buttonCompleete));
  ASSERT_EQ(slots[0]->Items().size(), 1u);
  // Bought, not all complete: neither buy button nor completed mark.
  EXPECT_FALSE(Shown(page->uiframeBanner->buttonBuy));
  EXPECT_FALSE(Shown(page->uiframeBanner->widgetBannerCompleted));

  // Drops the calls made while the page opened, so the comparison after the tap holds only what
  // the tap caused.
  TakeCalls();
  Tap(slots[0]->buttonReceived);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kReceive, kList, kMenuReward}));
  // Bodies are kept in sending order. The tap caused three calls, so the claim is the third from
  // the end. Its fund_key is the product's ID 51, not its PRODUCT_KEY 6001.
  const std::string claim = bodies[bodies.size() - 3];
  EXPECT_NE(claim.find(R"("mission_id":"20")"), std::string::npos) << claim;
  EXPECT_NE(claim.find(R"("fund_key":51)"), std::string::npos) << claim;
  EXPECT_EQ(ui->toasts, V{ToLocalize(101919)});
}

// A slot given a mission whose table row is missing (the table was loaded
// again since the list came) shows nothing of the mission it showed before:
// no title, no icon, and no receive button that would claim for it.
TEST_F(ConstructionTest, ASlotGivenAMissionWithoutItsRowKeepsNothingOfItsLastMission) {
  auto page = OpenPage(Product(1, {{"20", 2}}));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Slots().size(), 1u);
  const auto slot = page->Slots()[0];
  // The icon of the page's own uiframeSlot is what a slot should fall back to when it has no
  // mission to show.
  const std::string templateIcon = page->uiframeSlot->spriteIconCommandcenter->spriteName;
  ASSERT_TRUE(Shown(slot->buttonReceived));
  ASSERT_EQ(slot->Items().size(), 1u);
  // What mission 20's text and command centre would show.
  slot->labelTitle->text("title of mission 20");
  // Title and icon are set by hand because the rows loaded in SetUp carry neither. Without a known
  // old value, the checks below could not tell a cleared slot from one that was never filled.
  slot->spriteIconCommandcenter->spriteName = "icon of mission 20";

  // Flags 2 would normally bring up the receive button and 3 the completed mark, so both are
  // tried. No row has key 77, and the missing row must win over the flags in either case.
  for (int flags : {2, 3}) {
    SCOPED_TRACE(flags);
    CF::ConstructionMission missing;
    missing.mission_id = "77";
    missing.flags = flags;
    slot->Set(51, 200008, missing);
    EXPECT_EQ(slot->labelTitle->text(), "");
    EXPECT_EQ(slot->spriteIconCommandcenter->spriteName, templateIcon);
    EXPECT_FALSE(Shown(slot->buttonReceived));
    EXPECT_FALSE(Shown(slot->buttonCompleete));
    EXPECT_TRUE(slot->Items().empty());
    TakeCalls();
    // The button is hidden by now, so the tap is aimed at its position. This checks that hiding it
    // also stops the claim, not just the drawing.
    TapWhere(slot->buttonReceived);
    EXPECT_TRUE(TakeCalls().empty()) << "no claim for a mission the slot does not show";
  }
}

TEST_F(ConstructionTest, TheBannerBuysAnOpenProductAndMarksACompletedOne) {
  auto page = OpenPage(Product(0, {{"10", 1}}));
  ASSERT_TRUE(page);
  auto banner = page->uiframeBanner;
  ASSERT_TRUE(Shown(banner->buttonBuy));
  EXPECT_EQ(banner->labelBuymoney->text(), "$6001");
  TakeCalls();
  Tap(banner->buttonBuy);
  EXPECT_EQ(bought, V{"6001/200008/51"});
  // Calling an empty std::function throws, so the test stops here if the purchase never handed
  // over its callback.
  ASSERT_TRUE(receipt);
  // The same callback is run twice, first as a failure and then as a success. Failing first shows
  // that the page stays quiet until a purchase succeeds; the success then asks for the list and
  // the menu, in that order.
  receipt(false);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  receipt(true);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kList, kMenuReward}));

  // IS_BUY stays 0 while both missions are complete, so the completed mark can only come from the
  // missions. The same page is given its event again, and the banner held from before is redrawn.
  answers[kList] = Product(0, {{"10", 3}, {"20", 3}});
  page->SetContent(200008);
  Settle();
  EXPECT_TRUE(Shown(banner->widgetBannerCompleted)) << "all complete, bought or not";
  EXPECT_FALSE(Shown(banner->buttonBuy));
}

}  // namespace
}  // namespace ConstructionTest
