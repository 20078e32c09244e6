// The time-capsule page as the player meets it: the capsule list asked for as
// the page opens, slotted capsules first and each slot in its state, the
// reward taken by tap (a refusal changes nothing), the speed-up popup with
// its falling cost and its credit check, countdowns ending on the game
// clock, a page closed while its answer is on the way, and slot frames
// reused when the page opens again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/x/x_date_time.h"
#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "core/util/text/string_format.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/events/popup/ui_time_capsule_popup.h"
#include "screens/events/slot/ui_time_capsule_slot.h"
#include "screens/events/timecapsule/ui_time_capsule.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace TimeCapsuleTest {
namespace {

namespace T = Zov::Table;
namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Event::Popup::UiTimeCapsulePopup;
using Zov::Scene::Ui::Content::Event::Slot::UiTimeCapsuleSlot;
using Zov::Scene::Ui::Content::Event::TimeCapsule::UiTimeCapsule;
using V = std::vector<std::string>;

constexpr int64_t kClockNow = 1'767'225'600;  // 2026-01-01 00:00:00 UTC
constexpr const char* kStatusPath = "/api/user/account/store/time_box/status";
constexpr const char* kRewardPath = "/api/user/account/store/time_box/reward";

class TimeCapsuleTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiTimeCapsule", "UiTimeCapsulePopup", "MessageBox"});
    // Both clocks on a present-day date, as the server's time sets them at
    // sign-in: the game clock of the countdowns and the one the popup's time
    // bar reads. Capsule times are then positive epoch seconds, and no time
    // near "now" is the 0 that stands for an empty slot.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kClockNow));
    XDateTime::Init(XDateTime::EpochToDateTime(kClockNow));
    Zov::Data::Manager::Reset();
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":13100001,"CODE":1310,"_NAME":103091},{"KEY":13100002,"CODE":1311,"_NAME":101825}])", false));
    ASSERT_TRUE(T::Manager::item_timebox.LoadTable(
        R"([{"KEY":11,"ITEM":13100002,"GRADE":3,"TIME":3600,"REWARD_GROUP":1,"EFX":"","_DESC":101636}])", false));
    // A second of capsule time costs a tenth of a credit.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"0.1"}])", false));
  }
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    T::Manager::item_timebox.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static int64_t Now() { return static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()); }
  // A capsule record: `endIn` seconds from now (negative: finished), or no
  // capsule at all when `empty`.
  static std::string Box(int32_t slot, int64_t endIn, int32_t gained = 0, bool empty = false) {
    const int64_t end = Now() + endIn;
    return R"({"slot":)" + std::to_string(slot) + R"(,"gained":)" + std::to_string(gained) +
           R"(,"reward_grade":3,"time_box_start":)" + std::to_string(end - 3600) +
           R"(,"time_box_end":)" + std::to_string(empty ? 0 : end) + R"(,"time_box_origin_end":)" +
           std::to_string(empty ? 0 : end) + R"(,"reward_group":1,"origin_item":13100002,"key":11})";
  }
  static std::string List(const V& boxes) {
    std::string out = R"({"status":0,"time_box":[)";
    for (size_t i = 0; i < boxes.size(); ++i) out += (i ? "," : "") + boxes[i];
    return out + "]}";
  }
  Ref<UiTimeCapsule> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiTimeCapsule>(ToLocalize(103091), Zov::UI_::EContentType::information);
    Settle();
    return page;
  }
  static void SetGold(int64_t gold) { Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(gold)}); }
  template <class X>
  static bool Shown(const Ref<X>& x) {
    return x && x->sceneObject()->activeInHierarchy();
  }
  enum class State { Ing, Possible, Wait };
  static State StateOf(const Ref<UiTimeCapsuleSlot>& slot) {
    if (Shown(slot->widgetIngState)) return State::Ing;
    if (Shown(slot->widgetPossibleState)) return State::Possible;
    return State::Wait;
  }
  static std::string SlotName(int32_t n) { return Zov::Text::Format(ToLocalize(102983), n); }
};

TEST_F(TimeCapsuleTest, SlottedCapsulesComeFirstEachSlotShowingItsState) {
  answers[kStatusPath] = List({Box(3, -60), Box(0, 0, 0, true), Box(1, 900)});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), V{kStatusPath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})");
  EXPECT_EQ(page->labelDescription->text(), ToLocalize(103707));
  const auto slots = page->ShownItems();
  ASSERT_EQ(slots.size(), 3u);
  // Slots 1 and 3, then the capsule without a slot, named by its place.
  EXPECT_EQ(slots[0]->labelSlotName->text(), SlotName(1));
  EXPECT_EQ(slots[1]->labelSlotName->text(), SlotName(3));
  EXPECT_EQ(slots[2]->labelSlotName->text(), SlotName(3));

  EXPECT_EQ(StateOf(slots[0]), State::Ing);
  EXPECT_TRUE(Shown(slots[0]->widgetTimer));
  EXPECT_EQ(slots[0]->labelProgress->text(), "75%") << "900 of 3600 seconds left";
  EXPECT_EQ(slots[0]->labelTimeCapsuleLevel->text(), ToLocalize(101825));
  EXPECT_TRUE(Shown(slots[0]->spriteCapsuleOn));
  EXPECT_FALSE(Shown(slots[0]->spriteCapsuleOff));
  EXPECT_EQ(slots[0]->spriteRewardBox[0]->spriteName, "icon_timecapsule_tier_03");
  EXPECT_EQ(slots[0]->labelRewardGrade[0]->text(), ToLocalize(101636));

  EXPECT_EQ(StateOf(slots[1]), State::Possible);
  EXPECT_FALSE(Shown(slots[1]->widgetTimer));
  EXPECT_EQ(slots[1]->spriteRewardBox[0]->spriteName, "icon_timecapsule_tier_03");

  EXPECT_EQ(StateOf(slots[2]), State::Wait);
  EXPECT_EQ(slots[2]->labelEmpty->text(), ToLocalize(100462));
  EXPECT_EQ(slots[2]->labelTimeCapsuleLevel->text(), "");
  EXPECT_TRUE(Shown(slots[2]->spriteCapsuleOff));
  EXPECT_EQ(slots[2]->spriteRewardBox[0]->spriteName, "icon_timecapsule_tier_02");
  EXPECT_EQ(ui->toasts, V{ToLocalize(100461)}) << "one notice for the finished capsule";
}

TEST_F(TimeCapsuleTest, TheProgressTableCoversTheStartTheMiddleAndMoreTimeThanTheCapsuleTakes) {
  const struct {
    int64_t left;
    const char* shown;
  } cases[] = {{3600, "0%"}, {7200, "0%"}, {1800, "50%"}, {36, "99%"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    answers[kStatusPath] = List({Box(1, c.left)});
    auto page = OpenPage();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->ShownItems().size(), 1u);
    EXPECT_EQ(page->ShownItems()[0]->labelProgress->text(), c.shown);
    page->Close();
    Settle();
  }
}

TEST_F(TimeCapsuleTest, AFinishedCapsuleClaimsItsSlotAndARefusalChangesNothing) {
  answers[kStatusPath] = List({Box(2, -60)});
  auto page = OpenPage();
  TakeCalls();
  auto slot = page->ShownItems().at(0);
  answers[kRewardPath] = R"({"status":1001})";
  Tap(slot->buttonReward);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kRewardPath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":"","slot":2,"is_use_gold":false})");
  EXPECT_EQ(StateOf(page->ShownItems().at(0)), State::Possible) << "a refused claim changes nothing shown";

  answers[kRewardPath] = List({Box(2, -60, 1)});
  Tap(slot->buttonReward);
  Settle();
  ASSERT_EQ(page->ShownItems().size(), 1u);
  EXPECT_EQ(StateOf(page->ShownItems()[0]), State::Wait) << "the taken capsule leaves the slot empty";
  EXPECT_EQ(page->ShownItems()[0]->spriteRewardBox[0]->spriteName, "icon_timecapsule_tier_02");
}

TEST_F(TimeCapsuleTest, TheSpeedUpPopupsCostFallsWithTheClockAndExactlyEnoughCreditsOpenTheCapsule) {
  answers[kStatusPath] = List({Box(1, 900)});
  auto page = OpenPage();
  TakeCalls();
  SetGold(90);
  Tap(page->ShownItems().at(0)->buttonSpeedUp);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<UiTimeCapsulePopup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(101671));
  EXPECT_EQ(popup->labelItemName->text(), ToLocalize(101825));
  EXPECT_EQ(popup->NeedCoind(), 90) << "900 seconds at a tenth of a credit";
  EXPECT_EQ(popup->labelCredit->label->text(), "90");
  RunFor(10.0, 0.1);
  EXPECT_EQ(popup->NeedCoind(), 89) << "the cost falls with the time left";
  EXPECT_EQ(popup->labelCredit->label->text(), "89");

  answers[kRewardPath] = List({Box(1, -1)});
  Tap(popup->buttonSpeedUp);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kRewardPath}) << "exactly as many credits as the cost";
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":"","slot":1,"is_use_gold":true})");
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(StateOf(page->ShownItems().at(0)), State::Possible);
}

TEST_F(TimeCapsuleTest, TooFewCreditsSendNothingAndOfferTheStoreOrJustSaySoInTheClosedBeta) {
  const struct {
    const char* cbt;
    bool yesNo;
  } cases[] = {{"0", true}, {"1", false}};
  answers[kStatusPath] = List({Box(1, 900)});
  auto page = OpenPage();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cbt);
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        std::string(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"0.1"},{"KEY":"CBT_VERSION_TYPE","VALUE":")") + c.cbt +
            R"("}])",
        false));
    SetGold(89);
    TakeCalls();
    Tap(page->ShownItems().at(0)->buttonSpeedUp);
    StepFrames(25);
    auto popup = Zov::UI_::GetTopPopup<UiTimeCapsulePopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->NeedCoind(), 90) << "a popup opened again shows its cost afresh";
    Tap(popup->buttonSpeedUp);
    StepFrames(25);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_FALSE(popup->IsOpened());
    auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->labelMessage->text(), ToLocalize(101493));
    if (c.yesNo) {
      EXPECT_EQ(box->labelTitle->text(), ToLocalize(101671));
    }
    Zov::UI_::CloseAllPopUp();
    StepFrames(25);
  }
}

TEST_F(TimeCapsuleTest, ACapsuleEndingOnTheClockTurnsItsSlotToFinishedAndClosesItsPopup) {
  answers[kStatusPath] = List({Box(1, 3)});
  auto page = OpenPage();
  Tap(page->ShownItems().at(0)->buttonSpeedUp);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<UiTimeCapsulePopup>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(ui->toasts.empty());
  RunFor(4.0, 0.1);
  EXPECT_FALSE(popup->IsOpened()) << "the popup closes with the capsule's time";
  EXPECT_EQ(StateOf(page->ShownItems().at(0)), State::Possible);
  EXPECT_EQ(ui->toasts, V{ToLocalize(100461)}) << "the finished notice once";
}

TEST_F(TimeCapsuleTest, AnAnswerAfterThePageClosedShowsNothingAndReopeningAsksAgain) {
  answers[kStatusPath] = List({Box(1, 900), Box(2, -60)});
  auto page = Zov::UI_::OpenContent<UiTimeCapsule>(ToLocalize(103091), Zov::UI_::EContentType::information);
  ASSERT_TRUE(page);
  page->Close();  // before the answer is in
  Settle();
  EXPECT_EQ(TakeCalls(), V{kStatusPath});
  EXPECT_TRUE(page->ShownItems().empty()) << "the closed page drew nothing";
  for (const auto& made : page->item_list) EXPECT_FALSE(Shown(made));

  page = OpenPage();
  EXPECT_EQ(TakeCalls(), V{kStatusPath}) << "each opening asks for the list";
  EXPECT_EQ(page->ShownItems().size(), 2u);
}

TEST_F(TimeCapsuleTest, ARefillReusesTheSlotFramesAndClearsWhatTheLastCapsuleSet) {
  answers[kStatusPath] = List({Box(1, 900), Box(2, -60)});
  auto page = OpenPage();
  ASSERT_EQ(page->ShownItems().size(), 2u);
  const auto made = page->item_list;
  ASSERT_EQ(made.size(), 2u);
  // The claim's answer leaves one empty slot: the first frame, which showed
  // the running capsule, shows it.
  answers[kRewardPath] = List({Box(3, 0, 0, true)});
  Tap(page->ShownItems()[1]->buttonReward);
  Settle();
  ASSERT_EQ(page->ShownItems().size(), 1u);
  EXPECT_EQ(page->item_list.size(), made.size()) << "no frame made anew";
  auto slot = page->ShownItems()[0];
  EXPECT_EQ(slot, made[0]);
  EXPECT_EQ(StateOf(slot), State::Wait);
  EXPECT_FALSE(Shown(slot->widgetTimer));
  EXPECT_FALSE(Shown(slot->spriteCapsuleOn));
  EXPECT_EQ(slot->labelTimeCapsuleLevel->text(), "");
  EXPECT_EQ(slot->labelSlotName->text(), SlotName(3));
  EXPECT_EQ(slot->spriteRewardBox[0]->spriteName, "icon_timecapsule_tier_02");
  EXPECT_FALSE(Shown(made[1])) << "the frame left over stays hidden";
  const std::string timer = slot->labelTimer->text();
  RunFor(3.0, 0.1);
  EXPECT_EQ(slot->labelTimer->text(), timer) << "the last capsule's countdown no longer writes";
}

}  // namespace
}  // namespace TimeCapsuleTest
