// The payment kinds as screens use them: the icon and text of a price, the
// affordability test against the client state, and each kind's attempt to
// pay with what the player sees when the currency is short.
#include <gtest/gtest.h>

#include <stdexcept>
#include <typeindex>

#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "payment_fixture.h"
#include "platform/widgets/label.h"
#include "ui/kit/element_button.h"

namespace PaymentTest {
namespace {

namespace Ui = Zov::Scene::Ui;
using Zov::Data::EResourceType;

// Tests drive the kinds through the registry against the fixture's client state: amounts are set,
// an attempt starts with Record() as its callback, and the outcome is read from three places, the
// codes in results, the nodes in shortcuts and the message box on top. The two vectors keep
// growing through a test body, so the loops over cases clear them before an attempt. Boxes also
// outlive a case and are closed before the next one.
class PaymentKindTest : public PaymentFixture {};

TEST_F(PaymentKindTest, EachKindNamesItsIconAndWritesItsPrice) {
  struct Case {
    const char* kind;
    std::shared_ptr<Ui::IPaymentItem> item;
    int64_t price;
    std::string atlas, sprite, text;
  };
  // Two formats appear among the prices: gold and event points group their thousands, while the
  // rest write plain digits, so 1234567 reads "1,234,567" for gold and "1234567" for mineral.
  // Contribution and event points have no icon and give empty names. The advertisement ignores its
  // price: 300 still reads "Free".
  const Case cases[] = {
      {"gold zero", Ui::Payment::Get<Ui::PaymentGold>(), 0, "icon_item_0", "110500", "0"},
      {"gold", Ui::Payment::Get<Ui::PaymentGold>(), 1234567, "icon_item_0", "110500", "1,234,567"},
      {"mineral", Ui::Payment::Get<Ui::PaymentMineral>(), 1234567, "icon_item_0", "110100", "1234567"},
      {"metal", Ui::Payment::Get<Ui::PaymentMetal>(), 5, "icon_item_0", "110200", "5"},
      {"gas", Ui::Payment::Get<Ui::PaymentGas>(), 1234567, "icon_item_0", "110300", "1234567"},
      {"silver", Ui::Payment::Get<Ui::PaymentSiver>(), 0, "icon_item_0", "110400", "0"},
      {"titanium", Ui::Payment::Get<Ui::PaymentTitanium>(), 1234567, "icon_item_0", "110600", "1234567"},
      {"moon stone", Ui::Payment::Get<Ui::PaymentMoonStone>(), 7, "icon_item_0", "110701", "7"},
      {"victory token", Ui::Payment::Get<Ui::PaymentVictoryToken>(), 7, "icon_item_0", "110800", "7"},
      {"noble coin", Ui::Payment::Get<Ui::PaymentNobleCoin>(), 7, "icon_item_0", "110900", "7"},
      {"contribution", Ui::Payment::Get<Ui::PaymentContributionPoint>(), 1234567, "", "", "1234567"},
      {"event points", Ui::Payment::Get<Ui::PaymentEventOccupationPlanetWarPoint>(), 1234567, "", "", "1,234,567"},
      {"event points zero", Ui::Payment::Get<Ui::PaymentEventOccupationPlanetWarPoint>(), 0, "", "", "0"},
      {"advertisement", Ui::Payment::Get<Ui::PaymentAd>(), 300, "icon_item_0", "110800", "Free"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Get gives a null pointer for a type it has no kind for, so this stops the test before the
    // calls below would dereference it.
    ASSERT_TRUE(c.item);
    EXPECT_EQ(c.item->GetIconAtlasName(c.price), c.atlas);
    EXPECT_EQ(c.item->GetIconSpriteName(c.price), c.sprite);
    EXPECT_EQ(c.item->GetPriceText(c.price), c.text);
  }
}

// The limit is inclusive: a price equal to the owned amount passes and one unit more fails. Normal
// and protected amounts are added first, so gas at 30 and 10 covers 40 but not 41.
TEST_F(PaymentKindTest, APriceIsAffordableWhenTheOwnedAmountReachesIt) {
  SetGold(100);
  SetResource(EResourceType::mineral, 10);
  SetResource(EResourceType::metal, 0, 20);  // the protected amount counts too
  SetResource(EResourceType::gas, 30, 10);
  SetResource(EResourceType::silver, 50);
  auto resources = Zov::Data::Manager::Common::Resources();
  // These five are single amounts without a protected part, so they are written directly.
  // SetResource would not do here: its last branch takes whatever is not mineral, metal or gas as
  // silver, so passing titanium would change the silver amount.
  resources->titanium = 60;
  resources->moon_stone = 70;
  resources->victory_token = 80;
  resources->noble_coin = 90;
  resources->contribution_point = 110;
  // Event points live in the event's own structure, apart from the resources record, so they need
  // a separate write.
  Zov::Data::Manager::Event::EventStructureForOccupationPlanetWarData()->StorePoint = 120;
  struct Case {
    const char* kind;
    std::shared_ptr<Ui::IPaymentItem> item;
    int64_t owned;
  };
  // The owned amounts all differ, so a kind that read another currency's balance would fail on one
  // of the two checks.
  const Case cases[] = {
      {"gold", Ui::Payment::Get<Ui::PaymentGold>(), 100},
      {"mineral", Ui::Payment::Get<Ui::PaymentMineral>(), 10},
      {"metal", Ui::Payment::Get<Ui::PaymentMetal>(), 20},
      {"gas", Ui::Payment::Get<Ui::PaymentGas>(), 40},
      {"silver", Ui::Payment::Get<Ui::PaymentSiver>(), 50},
      {"titanium", Ui::Payment::Get<Ui::PaymentTitanium>(), 60},
      {"moon stone", Ui::Payment::Get<Ui::PaymentMoonStone>(), 70},
      {"victory token", Ui::Payment::Get<Ui::PaymentVictoryToken>(), 80},
      {"noble coin", Ui::Payment::Get<Ui::PaymentNobleCoin>(), 90},
      {"contribution", Ui::Payment::Get<Ui::PaymentContributionPoint>(), 110},
      {"event points", Ui::Payment::Get<Ui::PaymentEventOccupationPlanetWarPoint>(), 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_TRUE(c.item->IsAvailableForPurchase(c.owned));
    EXPECT_FALSE(c.item->IsAvailableForPurchase(c.owned + 1));
  }
  // An advertisement has no balance to compare with, so even a huge price counts as affordable.
  EXPECT_TRUE(Ui::Payment::Get<Ui::PaymentAd>()->IsAvailableForPurchase(1'000'000'000'000));

  // By resource type: the five currencies a type names, nothing for the others.
  const std::pair<EResourceType, int64_t> byType[] = {{EResourceType::gold, 100}, {EResourceType::mineral, 10},
                                                      {EResourceType::metal, 20},  {EResourceType::gas, 40},
                                                      {EResourceType::silver, 50}};
  // This overload picks the kind from the resource type and must agree with the kinds tested
  // directly above.
  for (const auto& [type, owned] : byType) {
    SCOPED_TRACE(static_cast<int>(type));
    EXPECT_TRUE(Ui::Payment::IsAvailableForPurchase(type, owned));
    EXPECT_FALSE(Ui::Payment::IsAvailableForPurchase(type, owned + 1));
  }
  // A price of 0 would be covered by any balance, and 60 titanium is owned here, so the refusal
  // can only come from the type having no kind behind it. That titanium has a kind in the registry
  // does not matter to this lookup.
  EXPECT_FALSE(Ui::Payment::IsAvailableForPurchase(EResourceType::titanium, 0));
  EXPECT_FALSE(Ui::Payment::IsAvailableForPurchase(EResourceType::none, 0));
}

// The template form and the type_index form must share one store of instances. The comparisons are
// between pointers, so an equal but separately built object would fail.
TEST_F(PaymentKindTest, TheRegistryKeepsOneInstancePerKindAndNoneForOtherTypes) {
  auto gold = Ui::Payment::Get<Ui::PaymentGold>();
  ASSERT_TRUE(gold);
  EXPECT_EQ(Ui::Payment::Get<Ui::PaymentGold>(), gold);
  EXPECT_EQ(Ui::Payment::Get(std::type_index(typeid(Ui::PaymentGold))), gold);
  auto gas = Ui::Payment::Get(std::type_index(typeid(Ui::PaymentGas)));
  ASSERT_TRUE(gas);
  EXPECT_EQ(Ui::Payment::Get<Ui::PaymentGas>(), gas) << "a kind first made by its type value";
  EXPECT_NE(gas, gold);
  // An unregistered type yields null instead of throwing, in both forms, so a caller has to check
  // the pointer before using it.
  EXPECT_FALSE(Ui::Payment::Get(std::type_index(typeid(std::string))));
  EXPECT_FALSE(Ui::Payment::Get<std::string>());
}

// Gold never pays at once: an attempt opens a box, and the callback runs only if the player
// accepts. Which box opens depends on the balance, so 100 gold asks for confirmation at a price of
// 100 and offers the store at 101.
TEST_F(PaymentKindTest, GoldAsksTheConfirmationWhenItCoversThePriceElseOffersTheStore) {
  struct Case {
    const char* name;
    int64_t gold, price;
    bool confirmation;  // else the gold-store prompt
    // Acts as the player on the open box. An empty results list afterwards means the callback was
    // not called at all, not that it got a failure code.
    std::function<void(const Ref<MessageBox>&)> answer;
    std::vector<uint32_t> results;
    V shortcuts;
  };
  // The gold button is visible only in the confirmation, and the store prompt is accepted with the
  // ok button. Picking whichever is shown lets one answer serve both boxes.
  const auto yes = [this](const Ref<MessageBox>& box) {
    Tap(box->buttonGold->sceneObject()->activeInHierarchy() ? box->buttonGold : box->buttonOk);
  };
  const auto cancel = [this](const Ref<MessageBox>& box) { Tap(box->buttonCancel); };
  const auto background = [this](const Ref<MessageBox>&) { TapBackground(); };
  const Case cases[] = {
      {"equal: use", 100, 100, true, yes, {Ui::PaymentGold::Success}, {}},
      {"equal: cancel", 100, 100, true, cancel, {}, {}},
      {"equal: background", 100, 100, true, background, {}, {}},
      {"short: go to store", 100, 101, false, yes, {Ui::PaymentGold::OpenGoldStore},
       {"Zov.Shortcut.Node.OpenUiCreditStore()"}},
      {"short: cancel", 100, 101, false, cancel, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetGold(c.gold);
    results.clear();
    shortcuts.clear();
    Ui::Payment::OnTryToPayment<Ui::PaymentGold>(c.price, Record());
    Run(0.1);
    auto box = Box();
    ASSERT_TRUE(box);
    EXPECT_TRUE(results.empty()) << "nothing is paid before the answer";
    if (c.confirmation) {
      EXPECT_TRUE(box->buttonGold->sceneObject()->activeInHierarchy());
      EXPECT_EQ(box->labelGoldCount->text(), std::to_string(c.price));
      EXPECT_EQ(BoxText(box), "Notice | Do you want to buy it?");
    } else {
      EXPECT_FALSE(box->buttonGold->sceneObject()->activeInHierarchy());
    }
    c.answer(box);
    Run(0.1);
    // Accepting the store prompt does two things: it reports OpenGoldStore, so a caller must not
    // take any callback as a payment, and it runs the store's shortcut node. The node gets no
    // values, hence the empty brackets in the recorded text.
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(shortcuts, c.shortcuts);
    // Box() returns the topmost box, so one left open here could be taken for the next case's.
    Zov::UI_::CloseAllPopUp();
    Run(0.1);
  }
}

TEST_F(PaymentKindTest, GoldInABuildWithoutAStoreOnlyTellsAndNeverAnswers) {
  // This setting turns the shortfall box from a store prompt into a notice with nothing to choose.
  // The fixture's TearDown clears the config table, which keeps the setting out of later tests.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CBT_VERSION_TYPE","VALUE":"1","TYPE":"int"}])",
                                                         false));
  SetGold(10);
  // Going in by resource type shows that this entry reaches the gold kind as well as the template
  // form does.
  Ui::Payment::OnTryToPayment(EResourceType::gold, 11, Record());
  Run(0.1);
  auto box = Box();
  ASSERT_TRUE(box);
  EXPECT_FALSE(box->buttonCancel->sceneObject()->activeInHierarchy()) << "a plain notice";
  Tap(box->buttonOk);
  // Even accepting the notice reports nothing, so a caller that waits for its callback here gets
  // no signal that the attempt is over.
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(shortcuts.empty());
}

// Unlike gold, a covered price is paid without a question. Only a shortfall opens a box, and that
// box can lead to the store but never to a payment.
TEST_F(PaymentKindTest, ABasicResourcePaysAtOnceOrLeadsToTheResourceStoreForTheWholePrice) {
  struct Case {
    const char* name;
    EResourceType type;
    int64_t normal, protection, price;
    const char* message;  // none: paid at once without a box
    std::function<void(const Ref<MessageBox>&)> answer;
    V shortcuts;
  };
  const auto yes = [this](const Ref<MessageBox>& box) { Tap(box->buttonOk); };
  const auto cancel = [this](const Ref<MessageBox>& box) { Tap(box->buttonCancel); };
  const auto close = [this](const Ref<MessageBox>& box) { Tap(box->buttonClose); };
  const auto background = [this](const Ref<MessageBox>&) { TapBackground(); };
  // Coverage is again the sum of both parts: mineral 30 and 50 covers 80, while metal 10 and 5 is
  // one short of 16. The store node receives the resource's name and the full price, not the
  // missing part, so gas at 50 against 80 passes 80 and not 30.
  const Case cases[] = {
      {"gas covered", EResourceType::gas, 80, 0, 80, nullptr, nullptr, {}},
      {"covered with the protected part", EResourceType::mineral, 30, 50, 80, nullptr, nullptr, {}},
      {"gas short: go", EResourceType::gas, 50, 0, 80, "Not enough gas. Go to the resource store?", yes,
       {"Zov.Shortcut.Node.OpenUiResourceStore(gas,80)"}},
      {"gas short: cancel", EResourceType::gas, 50, 0, 80, "Not enough gas. Go to the resource store?", cancel, {}},
      {"gas short: close", EResourceType::gas, 50, 0, 80, "Not enough gas. Go to the resource store?", close, {}},
      {"gas short: background", EResourceType::gas, 50, 0, 80, "Not enough gas. Go to the resource store?",
       background, {}},
      {"mineral short", EResourceType::mineral, 0, 0, 1, "Not enough mineral. Go to the resource store?", yes,
       {"Zov.Shortcut.Node.OpenUiResourceStore(mineral,1)"}},
      {"metal short", EResourceType::metal, 10, 5, 16, "Not enough metal. Go to the resource store?", yes,
       {"Zov.Shortcut.Node.OpenUiResourceStore(metal,16)"}},
      {"silver short", EResourceType::silver, 999, 0, 1000, "Not enough silver. Go to the resource store?", yes,
       {"Zov.Shortcut.Node.OpenUiResourceStore(silver,1000)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both parts are overwritten, so amounts from an earlier case of the same resource do not add
    // up.
    SetResource(c.type, c.normal, c.protection);
    results.clear();
    shortcuts.clear();
    Ui::Payment::OnTryToPayment(c.type, c.price, Record());
    Run(0.1);
    auto box = Box();
    if (!c.message) {
      EXPECT_FALSE(box);
      EXPECT_EQ(results, (std::vector<uint32_t>{Ui::PaymentBasicResource::Success}));
      // The paid cases carry no answer, and calling an empty std::function would throw, so they
      // must leave the loop before the box is handled.
      continue;
    }
    ASSERT_TRUE(box);
    EXPECT_EQ(BoxText(box), std::string("Notice | ") + c.message);
    EXPECT_EQ(box->labelOk->text(), "Go");
    EXPECT_EQ(box->labelCancel->text(), "Cancel");
    c.answer(box);
    Run(0.1);
    EXPECT_TRUE(results.empty()) << "a shortfall never reports a payment";
    // The trip to the store shows only here. Gold reports a code of its own for that trip, but a
    // basic resource leaves the callback uncalled.
    EXPECT_EQ(shortcuts, c.shortcuts);
    Zov::UI_::CloseAllPopUp();
    Run(0.1);
  }
}

TEST_F(PaymentKindTest, TheOtherKindsPayAtOnceDoNothingOrRefuse) {
  Zov::Data::Manager::Event::EventStructureForOccupationPlanetWarData()->StorePoint = 50;
  Ui::Payment::OnTryToPayment<Ui::PaymentEventOccupationPlanetWarPoint>(50, Record());
  // No Run comes between the attempt and this check, so the callback must have been called before
  // OnTryToPayment returned.
  EXPECT_EQ(results, (std::vector<uint32_t>{0}));
  results.clear();
  Ui::Payment::OnTryToPayment<Ui::PaymentEventOccupationPlanetWarPoint>(51, Record());
  // A null callback has to be tolerated on the paying path: the price of 1 is covered by the 50
  // points, and the advertisement covers any price.
  Ui::Payment::OnTryToPayment<Ui::PaymentEventOccupationPlanetWarPoint>(1, nullptr);
  Ui::Payment::OnTryToPayment<Ui::PaymentAd>(1, nullptr);
  // Time passes before the checks so that a late box or callback would be seen too.
  Run(0.1);
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(Box()) << "short event points show nothing";
  Ui::Payment::OnTryToPayment<Ui::PaymentAd>(1'000'000, Record());
  EXPECT_EQ(results, (std::vector<uint32_t>{0}));

  // A resource type without a kind does nothing and calls nothing back.
  results.clear();
  // With 1000 titanium owned, a price of 1 is no shortfall, so the silence below comes from the
  // type alone.
  Zov::Data::Manager::Common::Resources()->titanium = 1000;
  Ui::Payment::OnTryToPayment(EResourceType::titanium, 1, Record());
  Run(0.1);
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(Box());

  // The display-only kinds refuse to pay, even when the amount covers the price.
  for (const auto& item : {Ui::Payment::Get<Ui::PaymentTitanium>(), Ui::Payment::Get<Ui::PaymentMoonStone>(),
                           Ui::Payment::Get<Ui::PaymentVictoryToken>(), Ui::Payment::Get<Ui::PaymentNobleCoin>(),
                           Ui::Payment::Get<Ui::PaymentContributionPoint>()}) {
    // The price of 0 rules out a shortfall as the reason for the exception. Code that shows prices
    // in these kinds must pay for them some other way.
    EXPECT_THROW(item->OnTryToPayment(0, Record()), std::logic_error);
  }
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace PaymentTest
