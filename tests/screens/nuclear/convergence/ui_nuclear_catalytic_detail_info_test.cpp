// The convergence detail page as the player uses it: the catalysts it needs
// with their prices (a missing one bought by a tap, refused or answered by
// the server), the unlock behind its price and the moon stones it takes,
// stepping through a grade or the favourites with the ends wrapping round,
// the favourite mark kept on the device, and buying every missing catalyst
// at once behind the VIP privilege.
#include "screens/nuclear/catalyst/nuclear_catalyst_fixture.h"

#include <algorithm>
#include <utility>

#include "core/util/text/string_format.h"
#include "platform/widgets/label.h"
#include "screens/base/module/nuclear/ui_catalytic_effect_info_item.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/nuclear/catalyst/ui_catalytic_slot.h"
#include "screens/nuclear/catalyst/ui_popup_catalytic_buy_sell.h"
#include "screens/nuclear/convergence/ui_nuclear_catalytic_detail_info.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace NuclearCatalystTest {
namespace {

namespace N = Zov::Scene::Ui::Content::Module::Nuclear;
namespace CT = N::Catalytic;
using Detail = N::UiNuclearCatalyticDetailInfo;
using BuySell = N::PopUp::UiPopupCatalyticBuySell;
using WhereToGet = Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire;

// The page is opened directly, without going through a row of the catalyst page, and its
// requirements are found by catalyst key rather than by position.
class CatalyticDetailFixture : public NuclearCatalystFixture {
 protected:
  // As the convergence rows and the catalyst page open it.
  Ref<Detail> OpenDetail(int32_t key, bool isFavorites) {
    // Opening and choosing the convergence are two steps: the page starts with key 0 and is filled
    // once SetConvergenceKey() is called.
    auto page = Zov::UI_::OpenContent<Detail>(ToLocalize(Detail::kTextTitle));
    if (page) page->SetConvergenceKey(key, isFavorites);
    Settle();
    return page;
  }
  // Gives an empty ref when the catalyst is not listed, as on a locked convergence, which lists
  // none. Tests call it again after each answer instead of keeping the item, since a redraw may
  // reuse items.
  static Ref<CT::UiCatalyticDeailSlotItem> Need(const Ref<Detail>& page, int32_t key) {
    for (const auto& item : page->VisibleCatalystsItems())
      if (item->CatalystKey() == key) return item;
    return {};
  }
  // Reads the label texts whether or not the coins are visible; 20,000 gives "2/0/0". Visibility
  // has to be checked on the widgets.
  static std::string Coins(const Ref<Widgets::Label>& g, const Ref<Widgets::Label>& s, const Ref<Widgets::Label>& b) {
    return g->text() + "/" + s->text() + "/" + b->text();
  }
  // The frames let the popup open before it is looked up. The result is empty if none came up, so
  // callers assert it before use.
  Ref<BuySell> TapBuy(const Ref<CT::UiCatalyticDeailSlotItem>& need) {
    Tap(need);
    StepFrames(25);
    return Zov::UI_::GetTopPopup<BuySell>();
  }
  // Searches the toasts collected since the list was last cleared, not just the latest. A test
  // that could meet an earlier toast with the same text must clear the list first.
  bool Toasted(int32_t text) const { return std::find(ui->toasts.begin(), ui->toasts.end(), ToLocalize(text)) != ui->toasts.end(); }
};

// The same purchase is made twice, first refused and then accepted, so the second half also shows
// that a refusal leaves the page usable.
TEST_F(CatalyticDetailFixture, AMissingCatalystIsBoughtByATapAndARefusalChangesNothing) {
  Module();
  MoonStones(20'000);
  auto page = OpenDetail(41, false);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelConvergenceName->text(), "Bulwark");
  ASSERT_EQ(page->VisibleEffectItems().size(), 2u);
  EXPECT_EQ(page->VisibleEffectItems()[0]->labelValue->text(), "12.5%");
  EXPECT_EQ(Coins(page->labelCurrentGold, page->labelCurrentSilver, page->labelCurrentBronze), "2/0/0");
  ASSERT_EQ(page->VisibleCatalystsItems().size(), 2u);
  // The module starts with 5001 held and 5002 not, which puts an owned and a missing requirement
  // side by side.
  auto owned = Need(page, 5001), missing = Need(page, 5002);
  ASSERT_TRUE(owned && missing);
  EXPECT_TRUE(Shown(owned->labelOwned));
  EXPECT_FALSE(Shown(owned->widgetBronze) || Shown(owned->widgetSilver) || Shown(owned->widgetGold)) << "no coins when owned";
  EXPECT_FALSE(owned->BuyButton()->isEnabled()) << "an owned catalyst takes no tap";
  EXPECT_EQ(owned->labelName->color.g, 1.0f);
  EXPECT_FALSE(Shown(missing->labelOwned));
  EXPECT_TRUE(Shown(missing->widgetBronze));
  EXPECT_FALSE(Shown(missing->widgetGold) || Shown(missing->widgetSilver)) << "50 is bronze alone";
  EXPECT_EQ(missing->labelBronzePrice->text(), "50");
  EXPECT_EQ(missing->labelName->text(), "Blue shard");
  EXPECT_EQ(missing->labelName->color.g, 0.0f) << "red while missing";
  EXPECT_TRUE(Shown(page->buttonBuyAll));
  // Only the missing catalyst counts towards the total: 5002 costs 50, and the owned 5001 adds
  // nothing.
  EXPECT_EQ(page->labelBronzePrice->text(), "50") << "the missing total";
  // Activation is offered although a catalyst is still missing; it is the lock panel that must
  // stay hidden for an unlocked convergence.
  EXPECT_TRUE(Shown(page->buttonActivation));
  EXPECT_FALSE(Shown(page->buttonDeactivation));
  EXPECT_FALSE(Shown(page->widgetItemLock));

  auto popup = TapBuy(missing);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelName->text(), "Blue shard");
  EXPECT_EQ(popup->labelDescription->text(), ToLocalize(100798));
  EXPECT_TRUE(Shown(popup->buttonBuy));
  EXPECT_FALSE(Shown(popup->buttonSell));
  // Drops the calls made while opening the page and the popup, so the next check sees the purchase
  // alone.
  TakeCalls();
  answers[kBuy] = R"({"status":1})";
  Tap(popup->buttonBuy);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kBuy});
  EXPECT_TRUE(Sent(R"("item_key":"5002","module_id":"n")")) << bodies.back();
  EXPECT_FALSE(Toasted(102138)) << "refused by the server";
  // The refusal brought no module data, so the catalyst still counts as missing.
  EXPECT_FALSE(Shown(Need(page, 5002)->labelOwned));

  // The answer holds both catalysts and the moon stones left after paying: 20,000 less 50 is
  // 19,950.
  answers[kBuy] = Answer(ModuleJson("", R"("5001":1,"5002":1)"), 19'950);
  // The popup is opened afresh for the second attempt, from the item as it is listed now.
  popup = TapBuy(Need(page, 5002));
  ASSERT_TRUE(popup);
  Tap(popup->buttonBuy);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kBuy});
  EXPECT_TRUE(Toasted(102138));
  EXPECT_TRUE(Shown(Need(page, 5002)->labelOwned)) << "redrawn from the module's answer";
  EXPECT_FALSE(Shown(page->buttonBuyAll)) << "every catalyst held";
  EXPECT_EQ(page->labelBronzePrice->text(), "0");
  // 19,950 is 1 gold (10,000), 99 silver (9,900) and 50 bronze.
  EXPECT_EQ(Coins(page->labelCurrentGold, page->labelCurrentSilver, page->labelCurrentBronze), "1/99/50");
  // Two requirements were shown before the redraw and two after it. An empty pool means both items
  // went back into use and no spare was left over.
  EXPECT_EQ(page->PoolCatalystsCount(), 0u) << "the two requirements reused";
}

// Follows Aegis, key 43, from locked to unlocked, through each way the unlock can end: too few
// moon stones, a "No" to the question, and an accepted payment.
TEST_F(CatalyticDetailFixture, TheUnlockTakesItsPriceInMoonStonesAndShortOfItSendsNothing) {
  Module();
  // One less than the price of 12,345, so the first attempt fails by the smallest possible amount.
  MoonStones(12'344);
  auto page = OpenDetail(43, false);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->widgetItemLock));
  EXPECT_FALSE(Shown(page->widgetItemUnlock));
  EXPECT_TRUE(page->VisibleCatalystsItems().empty());
  EXPECT_EQ(Coins(page->labelUnlockGold, page->labelUnlcokSilver, page->labelUnlockBronze), "1/23/45");
  EXPECT_TRUE(Shown(page->buttonBuyAll));
  TakeCalls();
  // Tapped while locked: the tap is dropped silently, with neither a call nor a toast.
  Tap(page->buttonActivation);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a locked convergence is not activated";
  EXPECT_TRUE(ui->toasts.empty());

  Tap(page->buttonUnlock);
  Settle();
  // The question is asked even though the price cannot be paid; the shortage is dealt with only
  // after the "Yes".
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].title, ToLocalize(101671));
  EXPECT_EQ(questions[0].message, ToLocalize(102792));
  EXPECT_EQ(questions[0].price, 12'345);
  EXPECT_TRUE(TakeCalls().empty()) << "one moon stone short";
  auto where = Zov::UI_::GetTopPopup<WhereToGet>();
  EXPECT_TRUE(where) << "where moon stones are got";
  Zov::UI_::CloseAllPopUp();
  StepFrames(25);

  // The reply given to later questions. It stays in force until set again, which is why it is put
  // back to Yes before the paid attempt.
  answer = Zov::Scene::Ui::Result::No;
  Tap(page->buttonUnlock);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "not confirmed";

  // Exactly the price: an equal amount is enough, and the answer below leaves 0.
  MoonStones(12'345);
  answer = Zov::Scene::Ui::Result::Yes;
  // The third argument lists 43 as unlocked, and it is this that makes the page swap its lock
  // panel for the catalysts.
  answers[kUnlock] = Answer(ModuleJson("", R"("5001":1)", R"("43")"), 0);
  Tap(page->buttonUnlock);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kUnlock});
  EXPECT_TRUE(Sent(R"("convergence_key":"43","module_id":"n")")) << bodies.back();
  EXPECT_FALSE(Shown(page->widgetItemLock)) << "unlocked: its catalysts are shown";
  ASSERT_EQ(page->VisibleCatalystsItems().size(), 1u);
  auto need = page->VisibleCatalystsItems()[0];
  // The one catalyst needed costs 10,000, a single gold coin with nothing left over.
  EXPECT_EQ(Coins(need->labelGoldPrice, need->labelSilverPrice, need->labelBronzePrice), "1/0/0");
  EXPECT_TRUE(Shown(need->widgetGold) && Shown(need->widgetSilver)) << "10,000 shows the silver coin too";
}

TEST_F(CatalyticDetailFixture, SteppingWrapsRoundTheGradeOrTheFavouritesAndTheMarkStaysOnTheDevice) {
  Module();
  auto page = OpenDetail(41, false);
  ASSERT_TRUE(page);
  std::vector<int32_t> keys;
  // From 41 the taps lead to 42, then 43, then past the end back to 41. The step back that follows
  // leaves 41 at the other end and lands on 43.
  for (int i = 0; i < 3; ++i) {
    Tap(page->buttonMoveNext);
    keys.push_back(page->ConvergenceKey());
  }
  Tap(page->buttonMoveBefore);
  keys.push_back(page->ConvergenceKey());
  EXPECT_EQ(keys, (std::vector<int32_t>{42, 43, 41, 43})) << "grade 1, both ends wrapping";
  EXPECT_EQ(page->labelConvergenceName->text(), "Aegis");

  // Cleared so that the later check can tell that adding a favourite makes no call.
  TakeCalls();
  EXPECT_TRUE(Shown(page->buttonAddFavorites));
  Tap(page->buttonAddFavorites);
  EXPECT_TRUE(Shown(page->buttonRemoveFavorites)) << "swapped through the favourites' change";
  EXPECT_FALSE(Shown(page->buttonAddFavorites));
  EXPECT_TRUE(TakeCalls().empty()) << "kept on the device only";
  // The mark is looked for in the stored preference itself, not just in the state of the buttons.
  EXPECT_NE(Engine::PlayerPrefs::GetString("nuclear_favorites").find("43"), std::string::npos);
  // With 43 marked above, the stored order becomes 43, 52, 41, which is neither ascending nor the
  // order of a grade.
  Favorite(52);
  Favorite(41);

  // Starting at 52 in that order, the steps give 41, wrap to 43 and come back to 52.
  page = OpenDetail(52, true);
  keys.clear();
  for (int i = 0; i < 3; ++i) {
    Tap(page->buttonMoveNext);
    keys.push_back(page->ConvergenceKey());
  }
  EXPECT_EQ(keys, (std::vector<int32_t>{41, 43, 52})) << "the favourites in their stored order, unopened ones too";

  page->Close();
  Settle();
  // Opened without OpenDetail(), which would set a key at once. This shows the page before any
  // convergence is given, just after it had shown another one.
  page = Zov::UI_::OpenContent<Detail>(ToLocalize(Detail::kTextTitle));
  Settle();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->ConvergenceKey(), 0) << "no key until one is given";
  EXPECT_TRUE(page->VisibleEffectItems().empty()) << "nothing of an earlier convergence";
  EXPECT_TRUE(page->VisibleCatalystsItems().empty());
}

TEST_F(CatalyticDetailFixture, BuyingEveryMissingCatalystNeedsTheVipGradeActiveVipAndTheMoonStones) {
  // The ability for buying everything sits at VIP grade 3, and grades 2 and 3 both exist, so a
  // player of grade 2 falls just short.
  ASSERT_TRUE(TB::Manager::skill_vip.LoadTable(R"([{"KEY":1,"GROUP":3,"ABILITY_KEY":10105900,"VALUE":1,"SORT":1}])", false));
  ASSERT_TRUE(TB::Manager::skill_vip_list.LoadTable(R"([{"KEY":2,"GROUP":2,"EXP":10},{"KEY":3,"GROUP":3,"EXP":10}])", false));
  Module();
  // One less than the 50 that the missing catalyst costs.
  MoonStones(49);
  auto page = OpenDetail(41, false);
  ASSERT_TRUE(page);
  TakeCalls();
  // Paired by index with the VIP states below. The first text carries the required grade, 3.
  const std::string refusals[] = {Zov::Text::Format(ToLocalize(102789), 3), ToLocalize(100915),
                                  Zov::Text::Format(ToLocalize(102420), ToLocalize(102870))};
  // Each state removes one obstacle. The first fails on grade, activity and moon stones at once,
  // the second on the last two, the third on moon stones alone, so each toast shows which check
  // comes first.
  const std::pair<int32_t, bool> vips[] = {{2, false}, {3, false}, {3, true}};
  for (size_t i = 0; i < 3; ++i) {
    Vip(vips[i].first, vips[i].second);
    // Emptied on each pass, so a toast from the pass before cannot stand in for a missing one.
    ui->toasts.clear();
    Tap(page->buttonBuyAll);
    ASSERT_FALSE(ui->toasts.empty()) << i;
    EXPECT_EQ(ui->toasts.back(), refusals[i]) << "the grade comes first, then the activity, then the moon stones";
  }
  EXPECT_TRUE(TakeCalls().empty());

  // The last pass left VIP at grade 3 and active, so raising the moon stones from 49 to 50 removes
  // the only obstacle left.
  MoonStones(50);
  answers[kBuyAll] = Answer(ModuleJson("", R"("5001":1,"5002":1)"), 0);
  Tap(page->buttonBuyAll);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kBuyAll});
  EXPECT_TRUE(Sent(R"("convergence_key":"41","module_id":"n")")) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(102138));
  EXPECT_FALSE(Shown(page->buttonBuyAll));
}

// The purchase is the player's whatever is open when its answer comes: the
// confirmation still shows after the page was left in the meantime.
TEST_F(CatalyticDetailFixture, ABuyAllAnsweredAfterThePageClosedStillToastsItsSuccess) {
  // The same VIP tables as above, here with every condition met from the start, so the purchase
  // goes straight to the server.
  ASSERT_TRUE(TB::Manager::skill_vip.LoadTable(R"([{"KEY":1,"GROUP":3,"ABILITY_KEY":10105900,"VALUE":1,"SORT":1}])", false));
  ASSERT_TRUE(TB::Manager::skill_vip_list.LoadTable(R"([{"KEY":2,"GROUP":2,"EXP":10},{"KEY":3,"GROUP":3,"EXP":10}])", false));
  Module();
  MoonStones(50);
  Vip(3, true);
  auto page = OpenDetail(41, false);
  ASSERT_TRUE(page);
  TakeCalls();
  // Toasted() searches the whole list, so it must be empty before the purchase for a match to mean
  // this one.
  ui->toasts.clear();
  // Holds the answer back: the call goes out but stays pending while the page is left.
  unanswered.insert(kBuyAll);
  Tap(page->buttonBuyAll);
  Settle();
  // Makes sure the request went out before the page is closed; otherwise there would be nothing to
  // answer.
  ASSERT_EQ(TakeCalls(), V{kBuyAll});
  // The answer arrives once the page is closed, so the toast cannot depend on the page still being
  // open.
  AnswerAfterClosing(page, Answer(ModuleJson("", R"("5001":1,"5002":1)"), 0));
  EXPECT_TRUE(Toasted(102138));
}

}  // namespace
}  // namespace NuclearCatalystTest
