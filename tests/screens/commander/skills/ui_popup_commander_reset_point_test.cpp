// Resetting skill points: the sets to reset (every unlocked set ticked at
// each opening), the price in one ticket or in gold, the one request with
// its set keys, and the gold store offered when gold is short; and the
// active set changed for gold, with its failure action.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/commander/skills/ui_popup_commander_change_skill_set_by_gold.h"
#include "screens/commander/skills/ui_popup_commander_reset_point.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace CommanderSkillResetTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace C = Zov::Scene::Ui::Content::Commander;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Box = Zov::Scene::Ui::Content::Popup::MessageBox;

// Drives the popups by taps against a fixture that records each request's path and body. A test
// first pushes packets into the shared data store through Gold, Tickets and ExtraSets, then opens
// a popup, taps, and compares what was recorded. TakeCalls hands over the recorded paths and
// empties the list, so a bare call just before a tap leaves only that tap's requests to compare.
// The tables and the store are static and outlive a test, which is why SetUp fills them and
// TearDown clears them.
constexpr const char* kReset = "/api/commander/skill/reset";
constexpr const char* kChange = "/api/commander/skill/change_set";
// Game time in seconds. SetUp sets the clock to it, and ExtraSets counts buff ends from it.
constexpr int64_t kNow = 1'000'000;

class SkillResetTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"COMMANDER_SP_RESET_CREDITS","VALUE":"1200"},{"KEY":"COMMANDER_SKILL_CHANGE_CREDITS","VALUE":"300"}])",
        false));
    // The ticket item; its key must match the item_id that Tickets sends.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":131301,"KIND":13,"CODE":1313,"GRADE":1}])", false));
    // Key 77 is what ExtraSets names as ability_key; without this row the buff would point at no
    // ability.
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(
        R"([{"KEY":77,"TYPE":"all","ABILITY":"leader_skillset_max","TARGET":"none"}])", false));
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Open({"UiPopupCommanderSelectResetSkillSet", "UiPopupCommanderResetPoint", "UiPopupCommanderChangeSkillSetByGold",
          "MessageBox"});
    // Enough for either price (1200 or 300), so a test that needs gold to be short lowers it
    // itself.
    Gold(5000);
  }
  // Popups are closed and two frames run while the tables and the store are still filled; only
  // then is the data they may read taken away.
  void TearDown() override {
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    T::Manager::game_config.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Sets the balance rather than adding to it: Gold(100) after the 5000 of SetUp leaves 100, below
  // the reset price.
  void Gold(int64_t gold) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(gold)});
    StepFrames(2);
  }
  // A count of 0 takes the ticket away again, since the item is sent with amount 0 instead of
  // being left out.
  void Tickets(int32_t count) {
    P::Item item;
    item.item_id = "131301";
    item.amount = count;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{item})});
    StepFrames(2);
  }
  // The set-count ability from a station buff: `extra` more sets than the first.
  void ExtraSets(float extra) {
    P::StationBuff buff;
    // The counter gives each call its own buff id ("sets-1", then "sets-2"), so a second buff
    // would not reuse the first one's id.
    buff.id = "sets-" + std::to_string(++batch);
    buff.ability_key = 77;
    buff.ability_value = extra;
    // Ends 1000 s after the synced clock, so the buff is still running when the popups count the
    // sets.
    buff.end_time = kNow + 1000;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::vector<P::StationBuff>{buff})});
    StepFrames(2);
  }
  int batch = 0;
};

TEST_F(SkillResetTest, EveryUnlockedSetIsTickedAndOneRequestCarriesThemAll) {
  ExtraSets(2.5f);  // the whole part counts: three sets
  ASSERT_EQ(C::CommanderUnlockedSkillSetCount(), 3);
  auto select = OpenPopup<C::UiPopupCommanderSelectResetSkillSet>();
  ASSERT_TRUE(select);
  EXPECT_EQ(select->labelPopupName->text(), ToLocalize(103205));
  EXPECT_EQ(select->labelSkillslot.at(2)->text(), ToLocalize(103440));
  for (const auto& toggle : select->toggleSkillSlot) EXPECT_TRUE(toggle->IsToggle());
  Tap(select->buttonConfirm);
  // Frames for the set popup to give way to the price popup before the top one is looked up.
  StepFrames(25);
  auto price = Zov::UI_::GetTopPopup<C::UiPopupCommanderResetPoint>();
  ASSERT_TRUE(price);
  // Keys are strings counted from 1, while the toggles are indexed from 0: toggle 0 stands for set
  // "1".
  EXPECT_EQ(price->Keys(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(price->labelValue->text(), "1,200") << "one gold amount for any number of sets";
  EXPECT_TRUE(price->spriteGoldIcon->sceneObject()->activeSelf());
  EXPECT_FALSE(price->spriteTicketIcon->sceneObject()->activeSelf());
  TakeCalls();
  Tap(price->buttonReset);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kReset}));
  // No ticket was given in this test, so the price falls to gold and use_gold is true.
  EXPECT_NE(bodies.back().find(R"("skill_set_num":["1","2","3"],"use_gold":true)"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103206)}));
  EXPECT_FALSE(Zov::UI_::GetTopPopup<C::UiPopupCommanderResetPoint>());
}

TEST_F(SkillResetTest, UntickedSetsAreLeftOutAndNoSetOpensNothing) {
  ExtraSets(1.0f);  // two sets: the third is hidden
  auto select = OpenPopup<C::UiPopupCommanderSelectResetSkillSet>();
  ASSERT_TRUE(select);
  EXPECT_FALSE(select->toggleSkillSlot.at(2)->sceneObject()->activeSelf());
  // Every toggle starts ticked, so one tap unticks set "1"; the set that remains keeps its key "2"
  // and is not renumbered.
  Tap(select->toggleSkillSlot.at(0));
  Tap(select->buttonConfirm);
  StepFrames(25);
  auto price = Zov::UI_::GetTopPopup<C::UiPopupCommanderResetPoint>();
  ASSERT_TRUE(price);
  EXPECT_EQ(price->Keys(), (std::vector<std::string>{"2"}));
  price->Close();
  StepFrames(25);

  // Reopened, every unlocked set is ticked again; unticking all opens nothing.
  select = OpenPopup<C::UiPopupCommanderSelectResetSkillSet>();
  ASSERT_TRUE(select);
  // Toggle 0 is the one unticked in the first opening, so it shows that the earlier choice is not
  // kept.
  EXPECT_TRUE(select->toggleSkillSlot.at(0)->IsToggle());
  Tap(select->toggleSkillSlot.at(0));
  Tap(select->toggleSkillSlot.at(1));
  Tap(select->buttonConfirm);
  StepFrames(25);
  // Confirming with nothing ticked still closes the set popup.
  EXPECT_FALSE(Zov::UI_::GetTopPopup<C::UiPopupCommanderSelectResetSkillSet>());
  EXPECT_FALSE(Zov::UI_::GetTopPopup<C::UiPopupCommanderResetPoint>());
}

TEST_F(SkillResetTest, ATicketIsUsedBeforeGoldAndShortGoldSendsNothing) {
  Tickets(1);
  auto price = OpenPopup<C::UiPopupCommanderResetPoint>();
  ASSERT_TRUE(price);
  price->SetContent({"1"});
  price->Close();
  StepFrames(25);
  // Opened again without SetContent: the price is drawn for the ticket held now, and the request
  // below still carries the set "1" given at the first opening.
  price = OpenPopup<C::UiPopupCommanderResetPoint>();
  ASSERT_TRUE(price);
  EXPECT_EQ(price->labelValue->text(), "1");
  EXPECT_EQ(price->labelValue->color, Engine::Color(254.0f / 255.0f, 1.0f, 186.0f / 255.0f, 1.0f));
  EXPECT_TRUE(price->spriteTicketIcon->sceneObject()->activeSelf());
  TakeCalls();
  Tap(price->buttonReset);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kReset}));
  EXPECT_NE(bodies.back().find(R"("skill_set_num":["1"],"use_gold":false)"), std::string::npos) << bodies.back();

  // No ticket and too little gold: the gold store offer; a Yes closes the price popup.
  Tickets(0);
  Gold(100);
  price = OpenPopup<C::UiPopupCommanderResetPoint>();
  ASSERT_TRUE(price);
  // Red marks a price that can't be paid: 100 gold against 1200.
  EXPECT_EQ(price->labelValue->color, Engine::Color(1, 0, 0));
  Tap(price->buttonReset);
  Settle();
  // The list was emptied after the ticket reset, so this covers both the reopening and the refused
  // tap.
  EXPECT_TRUE(TakeCalls().empty());
  auto box = Zov::UI_::GetTopPopup<Box>();
  ASSERT_TRUE(box);
  Tap(box->buttonOk);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderResetPoint>());
}

TEST_F(SkillResetTest, TheSetChangesForGoldAndAFailureActionLastsOneOpening) {
  auto popup = OpenPopup<C::UiPopupCommanderChangeSkillSetByGold>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelValue->text(), "300");
  EXPECT_EQ(popup->labelChangeButton->text(), ToLocalize(101404));
  popup->SetContent("2", nullptr);
  TakeCalls();
  Tap(popup->buttonChange);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kChange}));
  EXPECT_NE(bodies.back().find(R"("skill_set_num":"2")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103404)}));
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderChangeSkillSetByGold>());

  // Short of gold: the store offer; its Yes runs the failure action and closes.
  // The store's Yes closes every popup before it answers, so the action must
  // not be read from the popup after its close.
  Gold(10);
  // A count instead of a flag, so an action run twice would show as 2.
  int failed = 0;
  popup = OpenPopup<C::UiPopupCommanderChangeSkillSetByGold>();
  ASSERT_TRUE(popup);
  popup->SetContent("3", [&failed] { ++failed; });
  Tap(popup->buttonChange);
  auto box = Zov::UI_::GetTopPopup<Box>();
  ASSERT_TRUE(box);
  Tap(box->buttonOk);
  StepFrames(25);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderChangeSkillSetByGold>());
  Settle();
  // Nothing was sent since the successful change above: 10 gold is short of 300, and neither the
  // tap nor the Yes makes a request.
  EXPECT_TRUE(TakeCalls().empty());

  // Reopened without one: a Yes only closes.
  popup = OpenPopup<C::UiPopupCommanderChangeSkillSetByGold>();
  ASSERT_TRUE(popup);
  // The action given at the last opening is gone although SetContent was not called, unlike the
  // set keys of the price popup, which stay.
  EXPECT_FALSE(popup->_onFailed);
  Tap(popup->buttonChange);
  box = Zov::UI_::GetTopPopup<Box>();
  ASSERT_TRUE(box);
  Tap(box->buttonOk);
  StepFrames(25);
  // Still 1 after a second Yes, so the old action did not run again.
  EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace CommanderSkillResetTest
