// The nuclear resource store as the player reaches it: victory tokens shown
// plainly, moon stones as coins, the owned items of the resource highest key
// first once the inventory the page asks for arrives, the use-all popup with
// what the items give together and the call it sends, and the empty store.
#include "screens/nuclear/store/ui_nuclear_resource_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "screens/nuclear/battery/ui_nuclear_battery_equip.h"
#include "screens/nuclear/nuclear_fixture.h"
#include "screens/nuclear/popup/ui_popup_nuclear_resource_store.h"
#include "screens/nuclear/store/ui_money.h"
#include "ui/widgets/item_popups/ui_popup_use_item.h"

namespace NuclearScreensTest {
namespace {

namespace N = Zov::Scene::Ui::Content::Module::Nuclear;
using Store = N::ResourceStore::UiNuclearResourceStore;
using UseAll = N::PopUp::UiPopupNuclearResourceStore;
using Zov::Extension::ToLocalize;

// Neither sorted by key nor limited to one resource: a moon-stone item stands between the two
// token items. A page that listed the answer as it came would fail both the order and the choice
// of rows.
constexpr const char* kTokenItems =
    R"({"status":0,"inventory":{"items":{)"
    R"("1108001":{"item_id":"1108001","amount":3},"1107001":{"item_id":"1107001","amount":9},)"
    R"("1108002":{"item_id":"1108002","amount":2}}}})";

class ResourceStoreFixture : public NuclearFixture {
 protected:
  // Reads the names in the order of the rows, so a comparison covers the sorting too.
  static V Names(const Ref<Store>& page) {
    V names;
    for (const auto& row : page->VisibleItems()) names.push_back(row->labelItemName->text());
    return names;
  }
};

TEST_F(ResourceStoreFixture, TheBatteryPagesStoreListsTheTokenItemsAndUsesThemAll) {
  Module("", {});
  Tokens(1234567);
  auto equip = Zov::UI_::OpenContent<N::UiNuclearBatteryEquip>(ToLocalize(103007));
  Settle();
  ASSERT_TRUE(equip);
  // Clears the calls of the battery page, so that the check after the tap sees those of the store
  // alone.
  TakeCalls();
  // Has to be in place before the tap, because the store asks for the inventory while it opens.
  answers[kGetInventory] = kTokenItems;
  Tap(equip->buttonResourceStore);
  Settle();
  auto page = Zov::UI_::GetTopContent<Store>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->SelectedResourceType(), Zov::Data::EResourceType::victory_token);
  EXPECT_EQ(TakeCalls(), V{kGetInventory}) << "asked for as it opens";
  // 1108002 comes before 1108001 although the answer gives them the other way round, and 1107001
  // is left out as an item of the other resource.
  EXPECT_EQ(Names(page), (V{"Token chest", "Token crate"})) << "the token items, highest key first";
  ASSERT_FALSE(page->VisibleItems().empty());
  EXPECT_EQ(page->VisibleItems()[0]->labelUseButton->text(), ToLocalize(101668));
  EXPECT_FALSE(Shown(page->widgetNotice));
  EXPECT_TRUE(Shown(page->labelResourceNormal));
  EXPECT_EQ(page->labelResourceNormal->text(), "1,234,567");
  EXPECT_FALSE(Shown(page->widgetGold));
  EXPECT_FALSE(Shown(page->widgetBronze));
  // The button may have no gray scaler, and then it counts as not gray. The check after the
  // use-all demands one, since it expects true.
  EXPECT_FALSE(page->buttonUseAll->grayScaler && page->buttonUseAll->grayScaler->isGray());

  // Three of 100 and two of 500 give 1,300.
  Tap(page->buttonUseAll);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<UseAll>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelMoney->text(), "1,300");
  EXPECT_EQ(popup->spriteResource->spriteName, "icon_resource_victory_token");
  // Made to agree with the yield: 1,234,567 + 1,300 = 1,235,867. The inventory keeps the
  // moon-stone item alone, so the token list becomes empty while the inventory itself does not.
  answers[kUseAll] = R"({"status":0,"inventory":{"items":{"1107001":{"item_id":"1107001","amount":9}}},)"
                     R"("resources":{"victory_token":1235867},"resource_type":"victory_token","quantity":1300})";
  Tap(popup->buttonUse);
  Settle();
  // Just one call: the page redraws from what this answer brings and does not ask for the
  // inventory again.
  ASSERT_EQ(TakeCalls(), V{kUseAll});
  EXPECT_TRUE(LastBodyHas({R"("resource_type":"victory_token")"})) << bodies.back();
  // The answer's inventory and resources redraw the page.
  EXPECT_TRUE(page->VisibleItems().empty());
  EXPECT_TRUE(Shown(page->widgetNotice));
  // The notice is a pattern, filled here with the text 103006.
  EXPECT_EQ(page->labelNotice->text(), Zov::Text::Format(ToLocalize(Store::kTextNotice), ToLocalize(103006)));
  EXPECT_EQ(page->labelResourceNormal->text(), "1,235,867");
  EXPECT_TRUE(page->buttonUseAll->grayScaler && page->buttonUseAll->grayScaler->isGray()) << "nothing left to use";
  // Both rows of the old list are parked, not destroyed, and this is what the next test relies on
  // when it looks for the same objects again.
  EXPECT_EQ(page->PoolCount(), 2u) << "the rows are kept for the next list";
}

// A row parked and handed out again stands as a fresh one: whatever turned
// or scaled it in its last use (a tween) is undone; the table places it.
TEST_F(ResourceStoreFixture, ARowHandedOutAgainStandsAsAFreshOne) {
  Module("", {});
  Tokens(10);
  auto equip = Zov::UI_::OpenContent<N::UiNuclearBatteryEquip>(ToLocalize(103007));
  Settle();
  ASSERT_TRUE(equip);
  answers[kGetInventory] = kTokenItems;
  Tap(equip->buttonResourceStore);
  Settle();
  auto page = Zov::UI_::GetTopContent<Store>();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->VisibleItems().size(), 2u);
  // The ids are noted before the list is redrawn; they are the proof below that the rows are old
  // objects and not new ones.
  std::vector<int64_t> ids;
  for (const auto& row : page->VisibleItems()) {
    ids.push_back(row->GetInstanceID());
    // Leaves the marks a tween could leave, a turn of 30 degrees and double size, on rows that are
    // about to be parked.
    row->transform()->localEulerAngles(Engine::Vector3{0, 0, 30});
    row->transform()->localScale(Engine::Vector3{2, 2, 2});
  }
  // An answer that changes the inventory lists the rows again.
  Tap(page->buttonUseAll);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<UseAll>();
  ASSERT_TRUE(popup);
  // Both token items remain with other amounts, so the list is built again with two rows and both
  // parked ones are needed.
  answers[kUseAll] = R"({"status":0,"inventory":{"items":{)"
                     R"("1108001":{"item_id":"1108001","amount":1},"1108002":{"item_id":"1108002","amount":1}}},)"
                     R"("resources":{"victory_token":20},"resource_type":"victory_token","quantity":10})";
  Tap(popup->buttonUse);
  Settle();
  ASSERT_EQ(page->VisibleItems().size(), 2u);
  for (const auto& row : page->VisibleItems()) {
    SCOPED_TRACE(row->labelItemName->text());
    // Looks among all the noted ids, since a parked row may come back in another place of the
    // list.
    EXPECT_NE(std::find(ids.begin(), ids.end(), row->GetInstanceID()), ids.end()) << "a parked row reused";
    const auto q = row->transform()->localRotation();
    // No turn at all is w = 1 and z = 0. Had the 30 degrees stayed, w would be about 0.966 and z
    // about 0.259.
    EXPECT_FLOAT_EQ(q.w, 1.0f) << "upright";
    EXPECT_FLOAT_EQ(q.z, 0.0f);
    EXPECT_FLOAT_EQ(row->transform()->localScale().x, 1.0f);
  }
}

// Three piles of tokens, each the most an item record holds at the most an
// item gives: the use-all popup shows the sum held at the end of the 64-bit
// range, never wrapped to a negative yield.
// An owned resource item as an entry of the store product list: the item's
// name and description, a fresh item of the owned count, the use button
// (never buy-and-use), and a use that opens the use popup for that item.
TEST_F(ResourceStoreFixture, AnOwnedItemMakesAProductListEntryThatOpensItsUsePopup) {
  // The fixture's row has no description, so the item is loaded again with one that points at the
  // text "Token chest".
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":1108001,"KIND":11,"CODE":1108,"GRADE":1,"_NAME":990201,"_DESC":990202}])", false));
  Zov::Data::Target::Item owned;
  owned.Id = 1108001;
  owned.Count = 7;
  // Set to true so that the false expected of the entry's item shows that the mark is not carried
  // over.
  owned.IsNew = true;
  const N::ResourceStore::UiResourceStoreListItemData entry(*Zov::Table::Manager::item_base.GetItem(1108001), owned);
  EXPECT_EQ(entry.Name, "Token crate");
  EXPECT_EQ(entry.Description, "Token chest");
  EXPECT_EQ(entry.Item.Id, 1108001);
  EXPECT_EQ(entry.Item.Count, 7);
  EXPECT_FALSE(entry.Item.IsNew);
  EXPECT_EQ(entry.Count, 7);
  EXPECT_FALSE(entry.IsBuyAndUse) << "the row shows its use button";
  // Has to be an ASSERT: calling an empty function on the next line would throw.
  ASSERT_TRUE(entry.OnUse);
  entry.OnUse();
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupUseItem>();
  // The popup is checked together with its item, because both are dereferenced next.
  ASSERT_TRUE(popup && popup->HeldItem());
  EXPECT_EQ(popup->HeldItem()->Id, 1108001);
  EXPECT_EQ(popup->HeldItem()->Count, 7);
}

// One pile yields 2147483647 x 2147483647, about 4.61e18. Two piles make 9,223,372,028,264,841,218
// and still fit; the third passes the largest 64-bit value, which is the number the label has to
// show. With fewer piles the limit would not be reached.
TEST_F(ResourceStoreFixture, TheUseAllYieldOfExtremePilesIsHeldAtTheEndOfTheRange) {
  // Passing true adds the third token item to the fixture's rows; the page needs all three to list
  // three piles.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":1108003,"KIND":11,"CODE":1108,"GRADE":3,"_NAME":990202}])", true));
  ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(
      R"([{"KEY":1108001,"VALUE":2147483647},{"KEY":1108002,"VALUE":2147483647},{"KEY":1108003,"VALUE":2147483647}])",
      false));
  Module("", {});
  Tokens(1);
  auto equip = Zov::UI_::OpenContent<N::UiNuclearBatteryEquip>(ToLocalize(103007));
  Settle();
  ASSERT_TRUE(equip);
  answers[kGetInventory] =
      R"({"status":0,"inventory":{"items":{)"
      R"("1108001":{"item_id":"1108001","amount":2147483647},"1108002":{"item_id":"1108002","amount":2147483647},)"
      R"("1108003":{"item_id":"1108003","amount":2147483647}}}})";
  Tap(equip->buttonResourceStore);
  Settle();
  auto page = Zov::UI_::GetTopContent<Store>();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->VisibleItems().size(), 3u);
  // Opens the popup without confirming it, so no use-all answer is prepared.
  Tap(page->buttonUseAll);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<UseAll>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelMoney->text(), "9,223,372,036,854,775,807");
}

TEST_F(ResourceStoreFixture, MoonStonesShowAsCoinsFromTheHighestDenomination) {
  // The flags tell whether the gold and silver widgets are shown, the strings what the labels
  // hold. The two are separate, since a hidden coin still has its label set to "0".
  struct Case {
    int64_t stones;
    bool gold, silver;
    const char *g, *s, *b;
  };
  // 1234567 splits into 67 bronze, 45 silver and 123 gold; gold is the last coin and takes what is
  // left, even above 99. 4500 is 45 silver with a bronze of 0 that stays visible, and 99 does not
  // reach one silver.
  for (const Case& c : {Case{1234567, true, true, "123", "45", "67"}, Case{4500, false, true, "0", "45", "0"},
                        Case{99, false, false, "0", "0", "99"}}) {
    SCOPED_TRACE(c.stones);
    // The amount and the answer are in place before the page opens, as in a fresh visit.
    Tokens(0, c.stones);
    answers[kGetInventory] = kTokenItems;
    auto page = Store::Open(Zov::Data::EResourceType::moon_stone);
    Settle();
    ASSERT_TRUE(page);
    EXPECT_FALSE(Shown(page->labelResourceNormal));
    EXPECT_TRUE(Shown(page->widgetBronze));
    EXPECT_EQ(Shown(page->widgetSilver), c.silver);
    EXPECT_EQ(Shown(page->widgetGold), c.gold);
    EXPECT_EQ(page->labelGold->text(), c.g);
    EXPECT_EQ(page->labelSilver->text(), c.s);
    EXPECT_EQ(page->labelBronze->text(), c.b);
    // The same answer as for the tokens, but now the single moon-stone item is listed.
    EXPECT_EQ(Names(page), V{"Stone"});
    // Closed before the next round, so that each amount is shown by a page opened for it.
    page->Close();
    Settle();
  }
}

// The coin display of the purchase popups, as a table of kinds and amounts.
TEST_F(ResourceStoreFixture, TheCoinDisplayStartsAtTheHighestDenominationAndThePlainFormsFollowTheirKind) {
  namespace RS = N::ResourceStore;
  // The display is put together by hand, without a template, so its widgets have to be created and
  // assigned here.
  auto root = Engine::SceneObject::Create("money");
  auto money = root->AddComponent<RS::UiMoney>();
  // Parented to the root, so that destroying the root at the end takes the widget with it.
  auto label = [&](const char* name) {
    auto o = Engine::SceneObject::Create(name);
    o->transform()->SetParent(root->transform(), false);
    return o->AddComponent<Widgets::Label>();
  };
  auto sprite = [&](const char* name) {
    auto o = Engine::SceneObject::Create(name);
    o->transform()->SetParent(root->transform(), false);
    return o->AddComponent<Widgets::Sprite>();
  };
  // The fields are filled before the first Set, which writes to these widgets.
  money->_gold = label("g"), money->_silver = label("s"), money->_bronze = label("b"), money->_Normal = label("n");
  money->_spGold = sprite("sg"), money->_spsilver = sprite("ss"), money->_spbronze = sprite("sb");
  // Texts expected for gold, silver and bronze, and whether the gold and silver sprites are
  // switched on.
  struct Case {
    RS::UiMoney::eType type;
    int64_t amount;
    std::string g, s, b;
    bool spG, spS;
  };
  using K = RS::UiMoney::eType;
  // Here a coin above the highest one has an empty text, not "0" as on the store page: 5 gives "",
  // "", "5". Below the highest coin zeros are written, so 10000 gives "1", "0", "0". The KMB kind
  // shortens the gold alone: 123456789 is 12345 gold, shown as 12.3K, with 67 silver and 89
  // bronze.
  for (const Case& c :
       {Case{K::eMoney_Comma, 5, "", "", "5", false, false}, Case{K::eMoney_Comma, 10000, "1", "0", "0", true, true},
        Case{K::eMoney_Comma, 12345, "1", "23", "45", true, true},
        Case{K::eMoney_KMB, 123456789, "12.3K", "67", "89", true, true}}) {
    SCOPED_TRACE(c.amount);
    money->Set(c.type, c.amount);
    // activeSelf reads the switch of the widget itself, whatever the state of its parent.
    EXPECT_FALSE(money->_Normal->sceneObject()->activeSelf());
    EXPECT_EQ(money->_gold->text(), c.g);
    EXPECT_EQ(money->_silver->text(), c.s);
    EXPECT_EQ(money->_bronze->text(), c.b);
    EXPECT_EQ(money->_spGold->sceneObject()->activeSelf(), c.spG);
    EXPECT_EQ(money->_spsilver->sceneObject()->activeSelf(), c.spS);
    EXPECT_TRUE(money->_spbronze->sceneObject()->activeSelf());
  }
  // The same object changes from coins to the plain form, so the coin labels must go. Zero is
  // shown as "0" and does not leave the label blank.
  money->Set(K::eNormal_KMB, 0);
  EXPECT_TRUE(money->_Normal->sceneObject()->activeSelf());
  EXPECT_FALSE(money->_gold->sceneObject()->activeSelf());
  EXPECT_EQ(money->_Normal->text(), "0");
  money->Set(K::eNormal_KMB, 15500);
  EXPECT_EQ(money->_Normal->text(), "15.5K");
  // The same amount as before in the other plain kind: 15500 is written out with a comma instead
  // of being shortened to 15.5K.
  money->Set(K::eNormal_Comma, 15500);
  EXPECT_EQ(money->_Normal->text(), "15,500");
  // Removed at once, as these objects belong to no page that would clean them up.
  Engine::DestroyImmediate(root);
}

}  // namespace
}  // namespace NuclearScreensTest
