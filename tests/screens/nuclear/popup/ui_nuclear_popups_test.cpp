// The nuclear confirmations reused as the pool hands them out again: every
// field the last opener set is set again (texts, coins, the plain price),
// the confirm button answers Yes, the close and cancel buttons Closed, and
// the victory-token notice leads to the resource store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/kit/element_button.h"
#include "screens/nuclear/nuclear_fixture.h"
#include "screens/nuclear/popup/ui_popup_battery.h"
#include "screens/nuclear/popup/ui_popup_nuclear_resource_store.h"
#include "screens/nuclear/store/ui_money.h"
#include "screens/nuclear/store/ui_nuclear_resource_store.h"

namespace NuclearScreensTest {
namespace {

namespace N = Zov::Scene::Ui::Content::Module::Nuclear;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

class NuclearPopupFixture : public NuclearFixture {};

TEST_F(NuclearPopupFixture, TheMoonStonePurchaseShowsItsCoinsAndDefaultsAndAnswersPerOpening) {
  // Both openings add to this one list, so the final comparison shows that each of them answered
  // exactly once. It is declared before the popup because the callbacks hold it by reference.
  std::vector<Result> results;
  auto popup = OpenPopup<N::PopUp::UiPopupNuclearBuy>();
  ASSERT_TRUE(popup);
  // A hundred of one coin make one of the next: 12345 leaves 45 bronze, the remaining 123 leave 23
  // silver, and 1 gold is left. The two button texts are omitted here, which brings in the
  // defaults checked below.
  popup->SetContents("Unlock", "Unlock this?", 12345, [&](Result r) { results.push_back(r); });
  EXPECT_EQ(popup->labelConfirmButton->text(), ToLocalize(101656)) << "empty: the default text";
  EXPECT_EQ(popup->labelCancelButton->text(), ToLocalize(101654));
  EXPECT_TRUE(Shown(popup->widgetGold));
  EXPECT_TRUE(Shown(popup->widgetSilver));
  EXPECT_EQ(popup->labelGoldPrice->text(), "1");
  EXPECT_EQ(popup->labelSilverPrice->text(), "23");
  EXPECT_EQ(popup->labelBronzePrice->text(), "45");
  Tap(popup->buttonConfirm);
  // Gives the closing time to finish, so that the popup is back in the pool before it is asked for
  // again.
  StepFrames(25);
  EXPECT_EQ(results, (std::vector<Result>{Result::Yes}));

  // Again, cheaper and with its own texts: no coin of the last price stays.
  popup = OpenPopup<N::PopUp::UiPopupNuclearBuy>();
  ASSERT_TRUE(popup);
  // 45 is less than one silver, so the silver and gold widgets shown by the first opening have to
  // be hidden again. The last two arguments replace the default button texts.
  popup->SetContents(
      "Unlock", "Unlock that?", 45, [&](Result r) { results.push_back(r); }, "Go", "Back");
  EXPECT_FALSE(Shown(popup->widgetGold));
  EXPECT_FALSE(Shown(popup->widgetSilver));
  EXPECT_EQ(popup->labelBronzePrice->text(), "45");
  EXPECT_EQ(popup->labelMessage->text(), "Unlock that?");
  EXPECT_EQ(popup->labelConfirmButton->text(), "Go");
  // Cancel reports Closed, not No, so a caller that waits for No would miss it.
  Tap(popup->buttonCancel);
  StepFrames(25);
  EXPECT_EQ(results, (std::vector<Result>{Result::Yes, Result::Closed})) << "cancel only closes";
}

TEST_F(NuclearPopupFixture, TheBatteryPurchaseReusedShowsEitherItsPlainPriceOrItsCoins) {
  using Buy = N::PopUp::UiPopupBatteryBuy;
  auto popup = OpenPopup<Buy>();
  ASSERT_TRUE(popup);
  // The type picks the widget for the price: eMONEY fills the coins, eNORMAL the plain label. The
  // other one must be hidden each time, since the pool may hand out a popup last used the other
  // way. With nullptr there is no answer to deliver, and closing has to cope with that.
  popup->SetContents(Buy::eType::eMONEY, "m", "ok", 12345, nullptr);
  EXPECT_FALSE(Shown(popup->labelPrice));
  ASSERT_TRUE(Shown(popup->money));
  EXPECT_EQ(popup->money->_gold->text(), "1");
  EXPECT_EQ(popup->money->_silver->text(), "23");
  EXPECT_EQ(popup->money->_bronze->text(), "45");
  Tap(popup->buttonClose);
  StepFrames(25);
  popup = OpenPopup<Buy>();
  ASSERT_TRUE(popup);
  // The plain form shortens the number, 2500 to 2.5K, where the coin form would split it into 25
  // silver and 0 bronze.
  popup->SetContents(Buy::eType::eNORMAL, "m", "ok", 2500, nullptr);
  EXPECT_TRUE(Shown(popup->labelPrice));
  EXPECT_FALSE(Shown(popup->money));
  EXPECT_EQ(popup->labelPrice->text(), "2.5K");
}

TEST_F(NuclearPopupFixture, TheTokenNoticeAnswersClosedAndItsStoreButtonOpensTheTokenStore) {
  using Move = N::PopUp::UiPopupBatteryMove;
  std::vector<Result> results;
  auto popup = OpenPopup<Move>();
  ASSERT_TRUE(popup);
  // The text of the OK button comes from the caller, while the store button keeps its fixed text,
  // 101769.
  popup->SetContents("Not enough tokens", "OK", [&](Result r) { results.push_back(r); });
  EXPECT_EQ(popup->labelShopmove->text(), ToLocalize(101769));
  EXPECT_EQ(popup->labelButtonOk->text(), "OK");
  Tap(popup->buttonOk);
  StepFrames(25);
  EXPECT_EQ(results, (std::vector<Result>{Result::Closed})) << "its OK only closes";

  // The first opening ended with OK, so the store button needs an opening of its own.
  popup = OpenPopup<Move>();
  ASSERT_TRUE(popup);
  popup->SetContents("Not enough tokens", "OK", [&](Result r) { results.push_back(r); });
  Tap(popup->buttonShopmove);
  // Settle instead of a fixed number of frames, because this tap closes the popup and also opens a
  // page that asks for its inventory.
  Settle();
  // The Ref is still held after the closing, so the popup can be asked for its state.
  EXPECT_FALSE(popup->IsOpened());
  auto store = Zov::UI_::GetTopContent<N::ResourceStore::UiNuclearResourceStore>();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->SelectedResourceType(), Zov::Data::EResourceType::victory_token);
}

}  // namespace
}  // namespace NuclearScreensTest
