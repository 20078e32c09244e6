// Exchanging common pieces into a captain's own: the most that may be
// exchanged (the pieces still missing, the common pieces held), the count's
// limits by taps and typing, the request, and the popup at its target.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/label.h"
#include "screens/commander/captain_hall/ui_popup_captain_exchange_piece.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"

namespace CaptainPieceExchangeTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Exchange = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainExchangePiece;
using Zov::Extension::ToLocalize;

// Feeds the exchange popup a small set of tables and an inventory, then drives it as a player
// would, by taps and typed counts. The tables and the data manager are shared static state, so
// SetUp fills them and TearDown empties them around each test. A test calls Hold first, opens the
// popup and gives it a captain with a target through SetData. From then on it compares the labels,
// the count and the calls the fixture recorded.
class CaptainPieceExchangeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCaptainExchangePiece"});
    // rin names a common item and solo names none, which gives the second test a captain that has
    // nothing to exchange from.
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"rin","USE":1,"NEED_ITEM":160001,"COMMON_ITEM":160099},{"KEY":"solo","USE":1,"NEED_ITEM":160002}])", false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":160001,"KIND":16,"_NAME":500013},{"KEY":160099,"KIND":16,"_NAME":500015},{"KEY":160002,"KIND":16}])", false));
  }
  void TearDown() override {
    T::Manager::hero_list.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Sends an inventory with rin's own pieces and the common ones, then steps two frames before the
  // test goes on.
  void Hold(int32_t pieces, int32_t common) {
    P::Inventory inventory;
    for (const auto& [id, amount] : std::vector<std::pair<std::string, int32_t>>{{"160001", pieces}, {"160099", common}}) {
      P::Item item;
      item.item_id = id;
      item.amount = amount;
      // An amount of 0 leaves the item out altogether, so Hold(3, 0) tests a missing entry and not
      // an entry that counts zero.
      if (amount > 0) inventory.items[id] = item;
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Inventory>(inventory)});
    StepFrames(2);
  }
  // A button without a gray scaler counts as not grey, so expecting grey also fails when the
  // scaler is missing.
  static bool Grey(const Ref<DevKit_::Button_::ElementButton>& b) { return b->grayScaler && b->grayScaler->isGray(); }
};

TEST_F(CaptainPieceExchangeTest, TheMostIsWhatStillMissesAndTheCountStaysWithinIt) {
  Hold(3, 20);
  auto popup = OpenPopup<Exchange>();
  ASSERT_TRUE(popup);
  popup->SetData("rin", 10);
  // 10 wanted less 3 held leaves 7, and the 20 common pieces cover that, so the missing pieces set
  // the limit.
  EXPECT_EQ(popup->MaxExchangeCount(), 7);
  EXPECT_EQ(popup->CurrentExchangeCount(), 1);
  // The label shows what can still be added: 7 at most less the 1 chosen gives +6, and +0 once the
  // count is 7.
  EXPECT_EQ(popup->labelMax->text(), "+6");
  EXPECT_EQ(popup->labelCommonCount->text(), "20");
  EXPECT_EQ(popup->labelDescription->text(), Zov::Text::Format(ToLocalize(Exchange::kTextMissing), 7));
  EXPECT_TRUE(Grey(popup->buttonMinus)) << "at the lower end";
  Tap(popup->buttonPlus);
  EXPECT_EQ(popup->CurrentExchangeCount(), 2);
  Tap(popup->buttonMax);
  EXPECT_EQ(popup->CurrentExchangeCount(), 7);
  EXPECT_TRUE(Grey(popup->buttonPlus));
  EXPECT_EQ(popup->labelMax->text(), "+0");
  // Typed counts are held to the range.
  Type(popup->inputCount, "99");
  EXPECT_EQ(popup->CurrentExchangeCount(), 7);
  Type(popup->inputCount, "0");
  EXPECT_EQ(popup->CurrentExchangeCount(), 1);

  // Typing 0 put the count back to 1, so two taps make it 3, the count looked for in the request
  // body.
  Tap(popup->buttonPlus);
  Tap(popup->buttonPlus);
  TakeCalls();
  // The prepared answer brings rin to 10 pieces although only 3 are asked for. The maximum of 0
  // below therefore comes from the amounts in the answer, not from adding the count to the 3 held.
  answers["/api/user/account/hero/exchange_pieces"] =
      R"({"status":0,"change_item_list":[{"item_id":"160001","amount":10,"expire_time":0},{"item_id":"160099","amount":13,"expire_time":0}]})";
  Tap(popup->buttonExchange);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/exchange_pieces"});
  for (const char* field : {R"("common_piece_id":"160099")", R"("common_piece_count":3)", R"("target_captain_name":"rin")"}) {
    EXPECT_NE(bodies.back().find(field), std::string::npos) << field << " in " << bodies.back();
  }
  // The inventory now holds the target: nothing more to exchange, and the popup stays.
  EXPECT_TRUE(popup->IsOpened());
  // 13 common pieces are left, but 10 less 10 held leaves none missing.
  EXPECT_EQ(popup->MaxExchangeCount(), 0);
  EXPECT_EQ(popup->CurrentExchangeCount(), 0);
  EXPECT_EQ(popup->labelDescription->text(), ToLocalize(Exchange::kTextEnough));
  EXPECT_EQ(popup->labelPieceCount->text(), "10 / 10");
  for (const auto& b : {popup->buttonMinus, popup->buttonPlus, popup->buttonMax, popup->buttonExchange}) {
    EXPECT_TRUE(Grey(b));
  }
  Tap(popup->buttonExchange);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a count of 0 sends nothing";
}

TEST_F(CaptainPieceExchangeTest, NoCommonPiecesOrNoCommonItemMeansNothingToExchange) {
  Hold(3, 0);
  auto popup = OpenPopup<Exchange>();
  ASSERT_TRUE(popup);
  popup->SetData("rin", 10);
  // Here the common pieces are the limit: 7 are missing and 0 are held.
  EXPECT_EQ(popup->MaxExchangeCount(), 0);
  // The same popup takes another captain, and this time no common item exists to count.
  popup->SetData("solo", 10);
  EXPECT_EQ(popup->MaxExchangeCount(), 0);
  TakeCalls();
  Tap(popup->buttonExchange);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace
}  // namespace CaptainPieceExchangeTest
