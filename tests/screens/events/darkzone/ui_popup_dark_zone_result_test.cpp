// The dark-zone battle replay from a report mail read through the web call
// the game mode sends: both sides' facts, the turns on the clock with the bars
// changing a second before each turn ends, the skip and back rules of each
// state, a healing trigger shown twice its delay apart, the prestige counting,
// and the rewards of the report.
#include <gtest/gtest.h>

#include "platform/tween/tweener.h"
#include "platform/engine/messages.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "data/tables/trigger_skill_tables.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/events/darkzone/ui_frame_dark_zone_result_information.h"
#include "screens/events/darkzone/ui_frame_dark_zone_result_prestige.h"
#include "screens/events/darkzone/ui_popup_dark_zone_result.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_captain.h"
#include "ui/widgets/icons/ui_item.h"

namespace DarkZoneResultTest {
namespace {

namespace DZ = Zov::Scene::Ui::Content::Event::DarkZone;
namespace T = Zov::Table;
using Engine::Ref;
using Side = DZ::UiFrameDarkZoneResultInformation::Location;
using State = DZ::UiPopupDarkZoneResult::State;
using Zov::Extension::ToLocalize;

constexpr const char* kRead = "/api/user/account/message/read_message";

// A report of three turns. `friendSide` is the player's side; the attacker wins when told.
std::string Report(const std::string& friendSide, bool attackerWins, const std::string& darkzoneType,
                   int serverId, const std::string& trigger) {
  return R"({"status":0,"badge":{},"read_message":{"message_id":"dz-report","message_type":"war_defence",
    "message_params":{"darkzone_type":")" + darkzoneType + R"("},
    "attachments":{"11010001":3,"bogus":5,"12010001":1},
    "extra_data":{"battle_info":{"friend":")" + friendSide + R"(","is_attacker_win":)" +
         (attackerWins ? "true" : "false") + R"(,
      "attackers":[{"fleet_info":{"name":"Vega [FF0000]Rook","guild_short_name":"ORB","profile_image":"",
                                  "captain":{"hero_id":"1001_1","level":12}}}],
      "defenders":[{"fleet_info":{"name":"Commander","guild_short_name":"","profile_image":""}}],
      "turn_info":[
        {"attacker_info":{"ship":900,"destroy":100,"trigger":[)" + trigger + R"(]},
         "defender_info":{"ship":1150,"destroy":50,"trigger":[]}},
        {"attacker_info":{"ship":600,"destroy":400,"trigger":[]},
         "defender_info":{"ship":1150,"destroy":50,"trigger":[]}},
        {"attacker_info":{"ship":100,"destroy":900,"trigger":[]},
         "defender_info":{"ship":1000,"destroy":200,"trigger":[]}}]},
     "add_info":{"my_info":{"server_id":)" + std::to_string(serverId) + R"(,"force":2450000,"prev_point":1150,
                            "cur_point":1200,"prev_rank":14,"cur_rank":11},
                 "enemy_info":{"server_id":7,"force":2310000,"prev_point":1200,"cur_point":1150,
                               "prev_rank":9,"cur_rank":10}}}}})";
}

std::string Asset(const std::string& relative) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DarkZoneResultTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupDarkZoneResult"});
    // The mail cache takes mails of the kinds its table knows.
    ASSERT_TRUE(T::Manager::mail_base.LoadTable(Asset("assets/tables/mail_base.txt"), false));
    ASSERT_TRUE(T::Manager::mail_normal.LoadTable(Asset("assets/tables/mail_normal.txt"), false));
    Zov::Data::Manager::Reset();
    // 9100 heals: its user effect at once, its target effect half a second later.
    ASSERT_TRUE(T::Manager::skill_hero_trigger.LoadTable(
        R"([{"KEY":9100,"EFF1_KEY":"heal","EFF1_FX":"HEAL|fx_heal_cast|500|fx_heal_hit","EFF2_FX":"0","EFF3_FX":"0","EFF4_FX":"0"}])",
        false));
  }
  void TearDown() override {
    T::Manager::skill_hero_trigger.dicData.Clear();
    T::Manager::mail_base.dicData.Clear();
    T::Manager::mail_normal.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Reads the report as the game mode does, then opens the replay on it.
  Ref<DZ::UiPopupDarkZoneResult> OpenReport(const std::string& answer) {
    answers[kRead] = answer;
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailRead>("dark_zone_battle", "dz-report", true));
    Settle();
    auto popup = Zov::UI_::OpenPopUp<DZ::UiPopupDarkZoneResult>(false, false);
    if (popup) popup->SetData("dz-report");
    return popup;
  }
  static std::string Text(const std::vector<Ref<Widgets::Label>>& labels, Side side) {
    const auto& label = labels.at(static_cast<size_t>(side));
    return label ? label->text() : "<none>";
  }
  static bool Shown(const std::vector<Ref<Widgets::Widget>>& widgets, Side side) {
    return widgets.at(static_cast<size_t>(side))->sceneObject()->activeInHierarchy();
  }
  static int32_t Bar(const Ref<DZ::UiFrameDarkZoneResultInformation>& info, Side side) {
    return info->progressbarHpFront.at(static_cast<size_t>(side))->value();
  }
  void Wait(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) StepFrame(0.05);
  }
};

TEST_F(DarkZoneResultTest, BothSidesShowTheReportWithThePlayerOnTheLeft) {
  // The player defended and the attacker lost; a deep report names each side's sector.
  auto popup = OpenReport(Report("defender", false, "2", 12, ""));
  ASSERT_TRUE(popup);
  auto info = popup->uiframeInformation;
  ASSERT_TRUE(info);
  EXPECT_TRUE(Shown(info->widgetVictory, Side::Left));
  EXPECT_FALSE(Shown(info->widgetDefeat, Side::Left));
  EXPECT_TRUE(Shown(info->widgetDefeat, Side::Right));
  EXPECT_FALSE(Shown(info->widgetVictory, Side::Right));
  EXPECT_EQ(Text(info->labelNickname, Side::Left), "Commander #12");
  const std::string enemy = Text(info->labelNickname, Side::Right);
  EXPECT_EQ(enemy.rfind("[FF5858FF][ORB][-] Vega ", 0), 0u) << enemy;
  EXPECT_EQ(enemy.find("[FF0000]Rook"), std::string::npos) << "a player's name is text, not colour";
  EXPECT_NE(enemy.find(" #7"), std::string::npos) << enemy;
  EXPECT_EQ(Text(info->labelRankBefore, Side::Left), Zov::Text::Format(ToLocalize(103307), 14));
  EXPECT_EQ(Text(info->labelRankAfter, Side::Left), Zov::Text::Format(ToLocalize(103307), 11));
  EXPECT_EQ(Text(info->labelForceValue, Side::Left), "2,450,000");
  EXPECT_EQ(Text(info->labelPrestigeValueBefore, Side::Right), "1,200");
  // Totals of the first turn: ships left plus those already destroyed.
  EXPECT_EQ(info->progressbarHpFront[0]->max(), 1200);
  EXPECT_EQ(info->progressbarHpFront[1]->max(), 1000);
  EXPECT_EQ(Text(info->labelHpPercent, Side::Left), "100.0%");
  EXPECT_EQ(Text(info->labelTurnHp, Side::Right), "1,000");
  // The defender's side has no captain; the attacker's has one and no second.
  EXPECT_FALSE(info->captainSlot[0]->sceneObject()->activeSelf());
  EXPECT_TRUE(info->captainSlot[1]->sceneObject()->activeSelf());
  EXPECT_EQ(info->captainSlot[1]->HeroId(), "1001_1");
  EXPECT_FALSE(info->captainSubSlot[1]->sceneObject()->activeSelf());
  // The key that is no number is left out.
  ASSERT_EQ(info->VisibleItems().size(), 2u);
  EXPECT_TRUE(info->widgetTitle->sceneObject()->activeInHierarchy());
}

// Counts from the server that pass 32 bits together: the first turn's total
// holds at the largest value instead of wrapping to a negative bar.
TEST_F(DarkZoneResultTest, AFirstTurnTotalPastThe32BitRangeHoldsAtItsEnd) {
  std::string answer = Report("defender", false, "2", 12, "");
  const std::string first = R"("ship":1150,"destroy":50)";
  answer.replace(answer.find(first), first.size(), R"("ship":2000000000,"destroy":2000000000)");
  auto popup = OpenReport(answer);
  ASSERT_TRUE(popup);
  auto info = popup->uiframeInformation;
  ASSERT_TRUE(info);
  EXPECT_EQ(info->progressbarHpFront[0]->max(), 2147483647);
  EXPECT_EQ(Text(info->labelTurnHp, Side::Left), "2,147,483,647");
  EXPECT_EQ(info->progressbarHpFront[1]->max(), 1000);
}

// The war report's replay button opens the popup by name and hands over the
// report's message id in a message, as the mail screens below these do.
TEST_F(DarkZoneResultTest, TheReplayTakesTheReportsIdFromTheMailScreensMessage) {
  answers[kRead] = Report("defender", false, "2", 12, "");
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailRead>("dark_zone_battle", "dz-report", true));
  Settle();
  auto type = Zov::UI_::FrameClassByName("Zov.Scene.Ui.Content.Event.DarkZone.UiPopupDarkZoneResult");
  ASSERT_TRUE(type) << "the name the mail screens open it by";
  auto popup = Zov::UI_::OpenPopUp(*type, false, false).As<DZ::UiPopupDarkZoneResult>();
  ASSERT_TRUE(popup);
  Engine::Messages::Send(popup->sceneObject(), "SetData", std::string("dz-report"));
  EXPECT_EQ(popup->MessageId(), "dz-report");
  ASSERT_TRUE(popup->uiframeInformation);
  EXPECT_EQ(Text(popup->uiframeInformation->labelNickname, Side::Left), "Commander #12");
}

TEST_F(DarkZoneResultTest, SectorsShowOnlyInTheDeepEditionAndNotForSectorZero) {
  struct Case {
    const char* type;
    int server;
    const char* left;
  } cases[] = {{"2", 0, "Commander"}, {"1", 12, "Commander"}, {"2", 12, "Commander #12"}};
  for (const auto& c : cases) {
    auto popup = OpenReport(Report("defender", false, c.type, c.server, ""));
    ASSERT_TRUE(popup);
    EXPECT_EQ(Text(popup->uiframeInformation->labelNickname, Side::Left), c.left) << c.type << " " << c.server;
    popup->Close();
    StepFrames(3);
  }
}

TEST_F(DarkZoneResultTest, TurnsRunOnTheClockAndTheResultWaitsForItsAnimation) {
  // The player attacked and won.
  auto popup = OpenReport(Report("attacker", true, "1", 0, ""));
  ASSERT_TRUE(popup);
  auto info = popup->uiframeInformation;
  Wait(0.5);  // the opening animation
  Wait(2.0);  // the delay before the first turn
  Wait(0.9);
  EXPECT_EQ(Bar(info, Side::Left), 1000) << "a turn's bars change one second before its end";
  Wait(0.2);
  EXPECT_EQ(Bar(info, Side::Left), 900);
  EXPECT_EQ(Bar(info, Side::Right), 1150);
  EXPECT_EQ(Text(info->labelTurnDamageValue, Side::Left), "-100");
  EXPECT_EQ(Text(info->labelHpPercent, Side::Left), "90.0%");
  Wait(2.0);
  EXPECT_EQ(Bar(info, Side::Left), 600);
  EXPECT_EQ(Text(info->labelTurnDamageValue, Side::Right), "-0") << "no ships lost in the second turn";
  EXPECT_TRUE(popup->Back()) << "back is held while the battle plays";
  EXPECT_TRUE(popup->IsOpened());
  Wait(2.0);
  EXPECT_EQ(Bar(info, Side::Left), 100);
  EXPECT_EQ(Text(info->labelTurnDamageValue, Side::Left), "-500");
  EXPECT_EQ(popup->EffectState(), State::PlayingBattle);
  Wait(1.0 + 2.0);
  EXPECT_EQ(popup->EffectState(), State::BattleResult);
  Tap(info->buttonSkip);
  EXPECT_TRUE(popup->IsOpened()) << "skip waits for the result animation";
  Wait(0.6);
  EXPECT_EQ(popup->EffectState(), State::CompleteAnimation);
  Tap(info->buttonSkip);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(DarkZoneResultTest, SkipEndsTheReplayAtTheTurnReachedAndCloseWorksAnytime) {
  auto popup = OpenReport(Report("attacker", true, "1", 0, ""));
  ASSERT_TRUE(popup);
  auto info = popup->uiframeInformation;
  Wait(0.5 + 2.0 + 1.1);
  ASSERT_EQ(Bar(info, Side::Left), 900);
  Tap(info->buttonSkip);
  EXPECT_EQ(popup->EffectState(), State::BattleResult);
  Wait(8.0);
  EXPECT_EQ(Bar(info, Side::Left), 900) << "the skipped turns are not shown";
  Tap(info->buttonClose);
  EXPECT_FALSE(popup->IsOpened());
  // Closed in the middle of the battle: the replay goes back to its pool.
  auto second = OpenReport(Report("attacker", true, "1", 0, ""));
  ASSERT_TRUE(second);
  Wait(1.0);
  ASSERT_EQ(second->EffectState(), State::PlayingBattle);
  Tap(second->uiframeInformation->buttonClose);
  EXPECT_FALSE(second->IsOpened());
  EXPECT_FALSE(second->EffectFrameData());
  Wait(8.0);
}

TEST_F(DarkZoneResultTest, AHealShowsItsAmountAtOnceAndAgainAfterItsDelay) {
  auto popup = OpenReport(Report("attacker", true, "1", 0,
                                 R"({"captain_id":"1001_1","trigger_key":"9100","value":12.7},
                                    {"captain_id":"1001_1","trigger_key":"no-number","value":99})"));
  ASSERT_TRUE(popup);
  auto info = popup->uiframeInformation;
  auto heal = info->labelTurnHealValue[0];
  Wait(0.5 + 2.0);
  StepFrame(0.02);
  ASSERT_TRUE(heal->sceneObject()->activeSelf());
  EXPECT_EQ(heal->text(), "+12");
  heal->text("");
  Wait(0.3);
  EXPECT_EQ(heal->text(), "") << "the second step waits for its delay";
  Wait(0.3);
  EXPECT_EQ(heal->text(), "+12");
  EXPECT_FALSE(info->labelTurnHealValue[1]->sceneObject()->activeSelf());
}

TEST_F(DarkZoneResultTest, PrestigeCountsToItsNewValueBesideTheDifference) {
  auto popup = OpenReport(Report("attacker", true, "1", 0, ""));
  ASSERT_TRUE(popup);
  auto gained = popup->uiframeInformation->uiframePrestigeAfter[0];
  auto lost = popup->uiframeInformation->uiframePrestigeAfter[1];
  EXPECT_EQ(gained->labelAdd->text(), "[FF8E00FF]+50[-]");
  EXPECT_EQ(lost->labelAdd->text(), "[FF0000FF]-50[-]");
  Wait(1.0);
  const std::string middle = lost->labelValue->text();
  EXPECT_NE(middle, "1,200");
  EXPECT_NE(middle, "1,150");
  Wait(1.2);
  EXPECT_EQ(gained->labelValue->text(), "1,200");
  EXPECT_EQ(lost->labelValue->text(), "1,150");
  // A new difference on the shown frame counts again and plays its tween again.
  auto tween = gained->labelAdd->sceneObject()->GetComponent<Widgets::Tweener>();
  ASSERT_TRUE(tween) << "the difference fades in";
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 1.0f) << "the first fade has run";
  gained->SetPrestigePoint(300, 300);
  EXPECT_EQ(gained->labelAdd->text(), "[FF8E00FF]0[-]");
  EXPECT_LT(tween->tweenFactor(), 1.0f) << "the fade starts over";
  EXPECT_TRUE(gained->IsCounting());
  Wait(2.2);
  EXPECT_EQ(gained->labelValue->text(), "300");
}

}  // namespace
}  // namespace DarkZoneResultTest
