// The account snapshot, the refreshes and a few station and reward calls over
// real sockets against the development server's sample answers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "devserver/dev_server.h"
#include "net/net_seams.h"
#include "net/protocol/account/auth_select.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/devserver_fixture.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/protocol/station/laboratory_calls.h"
#include "support/http_pump.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
using WebMgr = Zov::Net::Web::Manager;

class DevServerSnapshotTest : public ZovTest::DevServerFixture {};

TEST_F(DevServerSnapshotTest, TheSnapshotIsPostedAndTheRefreshesAnswer) {
  ASSERT_NO_FATAL_FAILURE(LogIn("device-3"));
  posts_.clear();
  auto select = std::make_shared<PProtocol::AuthSelect>();
  ASSERT_TRUE(Run(select));
  ASSERT_EQ(posts_.size(), 1u) << "the whole snapshot in one update";
  EXPECT_EQ(ZovTest::RecordNames(posts_[0]).front(), "HelpUrl");
  EXPECT_EQ(ZovTest::RecordNames(posts_[0]).back(), "SourceUnlockedUISet");

  // Arranging the modules brought the data store up, which installs its own
  // account look-up; the snapshot's account went to this test's sink instead.
  Zov::Net::Seams().AccountUserId = [this] { return accountUserId_; };
  posts_.clear();
  auto refresh = std::make_shared<PProtocol::Refresh>(std::vector<PProtocol::Refresh::Flag>{PProtocol::Refresh::Flag::Ship});
  ASSERT_TRUE(Run(refresh));
  // The sample answers the task, ship and resource parts; an empty task list posts nothing.
  EXPECT_EQ(PostedNames(), (std::vector<std::vector<std::string>>{{"Ships", "Resource"}}));

  posts_.clear();
  auto time = std::make_shared<PProtocol::RefreshGetTime>();
  ASSERT_TRUE(Run(time));
  auto lab = std::make_shared<PProtocol::LaboratoryGetList>();
  ASSERT_TRUE(Run(lab));
  auto attendance = std::make_shared<PProtocol::attendancecheck>();
  ASSERT_TRUE(Run(attendance));
  EXPECT_EQ(PostedNames(), (std::vector<std::vector<std::string>>{
                               {"RefreshTime"}, {"OwnedTechnologies"}, {"OnAttendancecheckNotify"}}));
}

}  // namespace
