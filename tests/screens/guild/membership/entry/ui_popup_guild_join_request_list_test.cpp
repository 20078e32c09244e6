// The player's pending applications, opened from the entry page's button:
// one cell per application, withdrawing one after a Yes (and nothing on any
// other answer), the popup following the request list and closing when it
// is empty, and a cell's information button leading to the join page.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_seam.h"
#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/entry/ui_guild_create_and_list.h"
#include "screens/guild/membership/entry/ui_guild_join_info.h"
#include "screens/guild/membership/entry/ui_guild_search.h"
#include "screens/guild/membership/entry/ui_popup_guild_join_request_list.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildJoinRequestListTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Guild;
using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Scene::Ui::Result;

std::string RequestList(const std::vector<int>& ids) {
  std::string list;
  for (int id : ids) {
    if (!list.empty()) list += ",";
    list += R"({"guild_id":)" + std::to_string(id) + R"(,"name":"Guild )" + std::to_string(id) + R"(","short_name":"G)" +
            std::to_string(id) + R"(","member_count":4,"max_member":30})";
  }
  return R"({"status":0,"guild_list":[)" + list + "]}";
}

class GuildJoinRequestListTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildCreateAndList", "UiGuildSearch", "UiPopupGuildJoinRequestList", "UiGuildJoinInfo",
          "UiGuildInfoDetail"});
    answers["/api/guild/list"] = R"({"status":0,"guild_list":[]})";
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The entry page with these applications, and its requests button tapped.
  Ref<G::UiPopupGuildJoinRequestList> OpenWith(const std::vector<int>& ids) {
    answers["/api/guild/request/guild_list"] = RequestList(ids);
    page = Zov::UI_::OpenContent<G::UiGuildCreateAndList>(std::string("Guilds"));
    EXPECT_TRUE(page);
    if (!page) return {};
    Settle();
    Tap(page->buttonJoinRequests);
    StepFrames(25);
    return Zov::UI_::GetPopUp<G::UiPopupGuildJoinRequestList>();
  }
  Ref<G::UiGuildRequestItem> Cell(const Ref<G::UiPopupGuildJoinRequestList>& popup, int i) {
    auto object = popup->scrollview->GetSceneObjectByIndex(i);
    return object ? object->GetComponent<G::UiGuildRequestItem>() : Ref<G::UiGuildRequestItem>();
  }
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  Ref<G::UiGuildCreateAndList> page;
};

TEST_F(GuildJoinRequestListTest, AWithdrawalAfterYesDropsItsCell) {
  auto popup = OpenWith({2, 3, 4});
  ASSERT_TRUE(popup && popup->IsOpened());
  ASSERT_EQ(popup->scrollview->ItemCount(), 3);
  auto second = Cell(popup, 1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Request().guild_id, 3);
  // Dismissed: nothing is sent.
  TakeCalls();
  Tap(second->buttonCancel);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().message, "Withdraw this application?");
  ui->CloseLast(Result::Closed);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  // Yes: the withdrawal, then the new list with two left.
  Tap(second->buttonCancel);
  answers["/api/guild/request/guild_list"] = RequestList({2, 4});
  ui->CloseLast(Result::Yes);
  Settle();
  Settle();
  const V sent = TakeCalls();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], "/api/guild/request/cancel_join");
  EXPECT_NE(bodies[bodies.size() - sent.size()].find(R"("target_guild_id":3)"), std::string::npos);
  EXPECT_EQ(sent[1], "/api/guild/request/guild_list");
  EXPECT_EQ(ui->toasts.back(), "Cancelled.");
  ASSERT_TRUE(popup->IsOpened());
  EXPECT_EQ(popup->scrollview->ItemCount(), 2);
}

// The question is about the guild the cell showed at the tap: a new request
// list while the box is up hands the cell another guild, and Yes still
// withdraws the one asked about.
TEST_F(GuildJoinRequestListTest, YesWithdrawsTheGuildAskedAboutEvenIfItsCellShowsAnotherByThen) {
  auto popup = OpenWith({2, 3});
  ASSERT_TRUE(popup && popup->IsOpened());
  Tap(Cell(popup, 0)->buttonCancel);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildJoinRequest>(std::vector<P::GuildSummary>{[] {
    P::GuildSummary g;
    g.guild_id = 3;
    return g;
  }()})});
  StepFrames(3);
  ASSERT_EQ(Cell(popup, 0)->Request().guild_id, 3) << "the cell now shows the other application";
  TakeCalls();
  ui->CloseLast(Result::Yes);
  Settle();
  const V sent = TakeCalls();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], "/api/guild/request/cancel_join");
  EXPECT_NE(bodies[bodies.size() - sent.size()].find(R"("target_guild_id":2)"), std::string::npos)
      << bodies[bodies.size() - sent.size()];
}

// After a withdrawal the player's applications are read again whatever is
// open: the popup gone before the answer, the entry page still drops its
// join-requests button.
TEST_F(GuildJoinRequestListTest, TheApplicationsAreReadAgainAfterAWithdrawalEvenWithThePopupGone) {
  auto popup = OpenWith({2});
  ASSERT_TRUE(popup && popup->IsOpened());
  ASSERT_TRUE(Shown(page->buttonJoinRequests));
  Tap(Cell(popup, 0)->buttonCancel);
  answers["/api/guild/request/guild_list"] = RequestList({});
  TakeCalls();
  ui->CloseLast(Result::Yes);
  popup->Close();
  Settle();
  Settle();
  const V sent = TakeCalls();
  EXPECT_EQ(sent, V({"/api/guild/request/cancel_join", "/api/guild/request/guild_list"}));
  EXPECT_FALSE(Shown(page->buttonJoinRequests)) << "no application is left";
}

TEST_F(GuildJoinRequestListTest, WithdrawingTheOnlyApplicationClosesThePopupAndHidesTheButton) {
  auto popup = OpenWith({2});
  ASSERT_TRUE(popup && popup->IsOpened());
  Tap(Cell(popup, 0)->buttonCancel);
  answers["/api/guild/request/guild_list"] = RequestList({});
  ui->CloseLast(Result::Yes);
  Settle();
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_FALSE(Shown(page->buttonJoinRequests));
}

TEST_F(GuildJoinRequestListTest, AFailedWithdrawalClosesThePopup) {
  auto popup = OpenWith({2, 3});
  ASSERT_TRUE(popup);
  answers["/api/guild/request/cancel_join"] = R"({"status":-1})";
  Tap(Cell(popup, 0)->buttonCancel);
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(GuildJoinRequestListTest, TheInformationButtonOpensTheJoinPageAndClosesThePopups) {
  auto popup = OpenWith({2});
  ASSERT_TRUE(popup);
  answers["/api/guild/info"] = R"({"status":0,"guild":{"guild_id":2,"name":"Guild 2","short_name":"G2","join_type":1}})";
  TakeCalls();
  Tap(Cell(popup, 0)->buttonInfo);
  Settle();
  Settle();
  const V sent = TakeCalls();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], "/api/guild/info");
  auto join = Zov::UI_::GetTopContent<G::UiGuildJoinInfo>();
  ASSERT_TRUE(join);
  ASSERT_TRUE(join->ShownGuild());
  EXPECT_EQ(join->ShownGuild()->guild_id, 2);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(Shown(join->buttonCancel)) << "the guild is still applied to";
}

}  // namespace
}  // namespace GuildJoinRequestListTest
