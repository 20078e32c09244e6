// The manager's remark popup: the current remark in the input, apply and clear
// with their exact request fields, the answer's member posted, the length
// limit, and a failure that keeps the popup open with its text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/members/ui_popup_guild_member_remark.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildMemberRemarkTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace GMb = Zov::Scene::Ui::Content::Guild::GuildMember;
using Engine::Ref;
using V = std::vector<std::string>;

// Each test starts with the player in guild 7 at rank 3 and one stored member, "mate", at rank 2.
// A test hands the popup a remark and an account id through SetContent, taps a button and lets
// Settle deliver the canned answer. It then reads the request from bodies and the result from the
// popup, the toasts or the store.
class GuildMemberRemarkTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupGuildMemberRemark"});
    // The limit is stored as text, and the first test expects it back as the number 12. It has to
    // be loaded before a popup is filled.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CHARACTER_NAME_NUM_MAX","VALUE":"12"}])", false));
    P::AccountSummary mate;
    mate.account_id = "mate";
    mate.name = "Mate";
    mate.guild_rank = 2;
    // No guild_remark is set on the stored member, so the two blanks the first test reads back can
    // only come from the write's answer.
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::MyGuild>(7, 3), std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{mate})});
  }
  void TearDown() override {
    // The table and the store are static and outlive the fixture, so both are emptied here or the
    // next test would start with this one's data.
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
};

TEST_F(GuildMemberRemarkTest, ApplyWritesTheTypedRemarkAndClearWritesAnEmptyOne) {
  auto popup = OpenPopup<GMb::UiPopupGuildMemberRemark>();
  ASSERT_TRUE(popup);
  popup->SetContent("old note", "mate");
  EXPECT_EQ(popup->inputRemark->Value(), "old note");
  EXPECT_EQ(popup->inputRemark->MaxCharacterCount(), 12);
  // Two blanks are the telling input: trimming them would send the same empty remark as the clear
  // button.
  Type(popup->inputRemark, "  ");
  answers["/api/guild/remark/write"] =
      R"({"status":0,"member_info":{"account_id":"mate","name":"Mate","guild_rank":2,"guild_remark":"  "}})";
  // Forgets the requests made so far, so the comparison after the tap sees the write alone and
  // also fails on a second request.
  TakeCalls();
  Tap(popup->buttonApply);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/remark/write"});
  EXPECT_NE(bodies.back().find(R"("remark":"  ")"), std::string::npos) << "sent as typed: " << bodies.back();
  EXPECT_NE(bodies.back().find(R"("target_account_id":"mate")"), std::string::npos) << bodies.back();
  EXPECT_FALSE(popup->IsOpened());
  ASSERT_FALSE(ui->toasts.empty());
  auto members = Zov::Data::Manager::Guild::GuildMemberList();
  ASSERT_TRUE(members && members->GetGuildMemeber("mate"));
  EXPECT_EQ(members->GetGuildMemeber("mate")->guild_remark, "  ") << "the answer's member is posted";
  // Clear: an empty remark, its own toast.
  auto again = OpenPopup<GMb::UiPopupGuildMemberRemark>();
  ASSERT_TRUE(again);
  again->SetContent("x", "mate");
  Tap(again->buttonClear);
  Settle();
  // The closing quote right after the opening one tells this body from the earlier one with two
  // blanks. The answer set for the apply serves this request too.
  EXPECT_NE(bodies.back().find(R"("remark":"")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), "The remark was cleared.");
}

// The tables are loaded again at each session start: the popup opened again
// after them takes as long a remark as they allow then.
TEST_F(GuildMemberRemarkTest, ThePopupOpenedAgainTakesTheLengthTheTablesAllowThen) {
  auto popup = OpenPopup<GMb::UiPopupGuildMemberRemark>();
  ASSERT_TRUE(popup);
  popup->SetContent("", "mate");
  popup->Close();
  StepFrames(25);
  Zov::Table::Manager::game_config.ResetTable();
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CHARACTER_NAME_NUM_MAX","VALUE":"6"}])", false));
  auto again = OpenPopup<GMb::UiPopupGuildMemberRemark>();
  ASSERT_TRUE(again);
  EXPECT_EQ(again, popup) << "the pool hands the same popup out";
  again->SetContent("", "mate");
  // The popup is the same object that was filled under the limit of 12, so a limit kept from its
  // first opening would show here.
  EXPECT_EQ(again->inputRemark->MaxCharacterCount(), 6);
}

TEST_F(GuildMemberRemarkTest, AFailedWriteKeepsThePopupAndItsText) {
  auto popup = OpenPopup<GMb::UiPopupGuildMemberRemark>();
  ASSERT_TRUE(popup);
  popup->SetContent("", "mate");
  EXPECT_EQ(popup->inputRemark->Value(), "") << "no remark: an empty input";
  Type(popup->inputRemark, "scout");
  answers["/api/guild/remark/write"] = R"({"status":-1})";
  Tap(popup->buttonApply);
  Settle();
  EXPECT_TRUE(popup->IsOpened());
  // SetContent gave an empty remark, so this text can only be what was typed before the failed
  // write.
  EXPECT_EQ(popup->inputRemark->Value(), "scout");
}

}  // namespace
}  // namespace GuildMemberRemarkTest
