// The favourite convergences page as the player uses it: one card per
// favourite in the order they were added (unopened ones kept but not shown),
// the add item last, the card actions refused without VIP, a favourite
// dropped and a convergence released or refused by taps with VIP, the add
// item leading to the catalyst page.
#include "screens/nuclear/catalyst/nuclear_catalyst_fixture.h"

#include <algorithm>

#include "platform/engine/transform.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/base/module/nuclear/ui_frame_nuclear_information.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/nuclear/catalyst/ui_nuclear_catalytic_main.h"
#include "screens/nuclear/convergence/ui_nuclear_favorites.h"

namespace NuclearCatalystTest {
namespace {

namespace N = Zov::Scene::Ui::Content::Module::Nuclear;

// The helpers read VisibleItems anew on every call, so what they return is a snapshot: ask again
// after a tap or a run of frames instead of keeping a list across it.
class NuclearFavoritesFixture : public NuclearCatalystFixture {
 protected:
  // Settles before handing the page back, so that a test looks at cards and not at a page still
  // opening. The Ref can be empty, hence the ASSERT_TRUE that follows each call.
  Ref<N::UiNuclearFavorites> OpenPage() {
    auto page = Zov::UI_::OpenContent<N::UiNuclearFavorites>();
    Settle();
    return page;
  }
  // Keeps the order of the cards, so comparing the result with a vector checks the order as well
  // as which cards are there.
  static std::vector<int32_t> Keys(const Ref<N::UiNuclearFavorites>& page) {
    std::vector<int32_t> keys;
    for (const auto& card : page->VisibleItems()) keys.push_back(card->ConvergenceKey());
    return keys;
  }
  // Gives an empty Ref when no visible card has the key. The tests go on to dereference the
  // result, so ask for a key that is known to be on the page or assert the card first.
  static Ref<N::UiFrameNuclearInformation> Card(const Ref<N::UiNuclearFavorites>& page, int32_t key) {
    for (const auto& card : page->VisibleItems())
      if (card->ConvergenceKey() == key) return card;
    return {};
  }
};

TEST_F(NuclearFavoritesFixture, CardsFollowTheStoredOrderAndTheirActionsNeedVip) {
  // Convergence 42 is the one in use, which is why its card offers the unequip button below while
  // 41 offers the change button.
  Module("42");
  // 52 is added between the other two, so the expected {41, 42} also shows that an entry held back
  // leaves the order of the rest alone.
  Favorite(41);
  Favorite(52);  // behind an achievement not cleared
  Favorite(42);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{41, 42}));
  ASSERT_TRUE(page->AddItem());
  const auto children = page->tableItems->GetChildList();
  ASSERT_FALSE(children.empty());
  EXPECT_EQ(children.back(), page->AddItem()->transform()) << "the add item comes last";
  EXPECT_FALSE(Shown(Card(page, 41)->spriteChangeButton)) << "no VIP: the inactive looks";
  EXPECT_TRUE(Shown(Card(page, 42)->buttonUnequip));

  // Drops the calls made while the page opened; the empty check after the two taps then speaks for
  // those taps alone.
  TakeCalls();
  Tap(Card(page, 41)->buttonFavoritesOff);
  Tap(Card(page, 42)->buttonUnequip);
  ASSERT_EQ(ui->toasts.size(), 2u);
  EXPECT_EQ(ui->toasts[0], ToLocalize(100915));
  EXPECT_EQ(ui->toasts[1], ToLocalize(100915));
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{41, 42})) << "refused: the card stays";
  EXPECT_TRUE(TakeCalls().empty());

  // With VIP the cards take their active looks and their actions work.
  Vip(1, true);
  EXPECT_TRUE(Shown(Card(page, 41)->spriteChangeButton));
  // The answered module has nothing in use, and that is what lets card 42 return to its change
  // button.
  answers[kRelease] = Answer(ModuleJson("", R"("5001":1)"));
  Tap(Card(page, 42)->buttonUnequip);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kRelease});
  EXPECT_TRUE(Sent(R"("convergence_key":"42","module_id":"n")")) << bodies.back();
  EXPECT_TRUE(Shown(Card(page, 42)->buttonChange)) << "released: the change button again";

  // Without this the two refusals from before VIP would still be in the list, and the check that a
  // toast came at all would prove nothing.
  ui->toasts.clear();
  Tap(Card(page, 41)->buttonChange);
  Settle();
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(102790)) << "a catalyst is missing";
  EXPECT_TRUE(TakeCalls().empty());

  // The card goes at once, with no Settle and no answer to wait for. It is parked in the pool
  // rather than lost, hence the count of 1.
  Tap(Card(page, 41)->buttonFavoritesOff);
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{42}));
  EXPECT_EQ(page->PoolCount(), 1u);
  // The keys are looked for as plain text, which works because 41 is no part of 42 or 52. Pick
  // keys with the same property when changing the numbers.
  const std::string stored = Engine::PlayerPrefs::GetString("nuclear_favorites");
  EXPECT_EQ(stored.find("41"), std::string::npos) << stored;
  EXPECT_NE(stored.find("52"), std::string::npos) << "an unopened favourite stays stored";
  EXPECT_TRUE(TakeCalls().empty()) << "favourites are the device's";
}

TEST_F(NuclearFavoritesFixture, WhenVipRunsOutUnderThePageTheCardsTakeTheirInactiveLooks) {
  Module();
  Favorite(41);
  // The third argument lets VIP end while the page is open: 3 here against the 4.0 that RunFor
  // plays below in steps of 0.5.
  Vip(1, true, 3);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Card(page, 41));
  EXPECT_TRUE(Shown(Card(page, 41)->spriteChangeButton));
  RunFor(4.0, 0.5);
  // Fetched again rather than kept from before the wait, since the redraw is free to use another
  // card object for the same key.
  ASSERT_TRUE(Card(page, 41));
  EXPECT_FALSE(page->IsActiveVIP());
  EXPECT_FALSE(Shown(Card(page, 41)->spriteChangeButton));
  EXPECT_TRUE(Shown(Card(page, 41)->spriteChangeInactiveButton)) << "without reopening the page";
}

TEST_F(NuclearFavoritesFixture, WithoutFavouritesTheAddItemLeadsToTheCatalystPage) {
  Module();
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // An empty list of favourites does not take the add item away: it is no card, so VisibleItems
  // leaves it out and AddItem still returns it.
  EXPECT_TRUE(page->VisibleItems().empty());
  ASSERT_TRUE(page->AddItem());
  Tap(page->AddItem()->buttonAddFavorite);
  Settle();
  EXPECT_TRUE(Zov::UI_::GetTopContent<N::UiNuclearCatalyticMain>());
}

}  // namespace
}  // namespace NuclearCatalystTest
