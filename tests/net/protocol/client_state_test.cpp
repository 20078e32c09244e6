// The calls that post a copy of held client state: the copy carries what the
// Mission category holds, with the answer's part put in.
#include "net/protocol/client_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/mail_records.h"
#include "data/records/mission_records.h"
#include "data/state/progress/attendance_info.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "data/store/manager.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/web_manager.h"
#include "support/fake_http_client.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using ZovTest::FakeHttpClient;
using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace Protocol = Zov::Net::Web::Protocol;

class HeldCopyCallsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui = ZovTest::RecordingUi::Install();
    http = FakeHttpClient::Install();
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Manager::Reset();
  }
  void Answer(const std::string& body) {
    http->SetResponder([body](const Engine::Net::HttpRequest&) { return FakeHttpClient::Ok(body); });
  }
  std::shared_ptr<ZovTest::RecordingUi> ui;
  std::shared_ptr<FakeHttpClient> http;
};

TEST_F(HeldCopyCallsTest, ARegisteredInviterJoinsTheHeldInvitation) {
  P::FriendInfo invited;
  invited.account_id = "friend";
  Manager::UpdateSourceData({std::make_shared<P::FriendInvite>("CODE", std::vector<P::FriendInfo>{invited}, nullptr,
                                                               std::vector<std::string>{"alarm"},
                                                               std::vector<std::string>{"1"})});
  Answer(R"({"status":0,"mentor_info":{"account_id":"mentor","nickname":"M"}})");
  Zov::Net::Web::Manager::Send(std::make_shared<Protocol::RewardInvitationRegister>("XYZ"));
  StepFrames(5);

  const auto held = Manager::Mission::FriendInviteInfo();
  ASSERT_NE(held->MentorInformation, nullptr);
  EXPECT_EQ(held->MentorInformation->account_id, "mentor");
  EXPECT_EQ(held->InvitationCode, "CODE");
  ASSERT_EQ(held->InvitationList.size(), 1u);
  EXPECT_EQ(held->InvitationList[0].account_id, "friend");
  EXPECT_EQ(held->RewardAlarmList, (std::vector<std::string>{"alarm"}));
  EXPECT_EQ(held->invite_gain_reward_step, (std::vector<std::string>{"1"}));
}

TEST_F(HeldCopyCallsTest, AnAttendanceRewardKeepsTheHeldBoardWithTheNewDays) {
  auto board = std::make_shared<P::Attendance>();
  auto before = std::make_shared<P::AttendanceConsecutive>();
  before->consecutive = 2;
  Manager::UpdateSourceData({std::make_shared<P::sAttendance>(before, board)});
  Answer(R"({"status":0,"my_data":{"consecutive":3,"cumulative":9},"attendance":{}})");
  Zov::Net::Web::Manager::Send(std::make_shared<Protocol::RewardCustomAttendanceReward>("ev", 1, 3));
  StepFrames(5);

  const auto held = Manager::Mission::AttendanceInfo();
  ASSERT_NE(held->my_data, nullptr);
  EXPECT_EQ(held->my_data->consecutive, 3);
  EXPECT_EQ(held->my_data->cumulative, 9);
  EXPECT_EQ(held->attendance, board);
  EXPECT_EQ(before->consecutive, 2) << "the held record itself is not changed";
}

}  // namespace
