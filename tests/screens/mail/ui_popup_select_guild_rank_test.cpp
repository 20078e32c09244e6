// The guild rank popup: the ranks that have members start checked, the send
// button hands over the checked ranks from the master down (an empty list
// too), and the close button hands over nothing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "data/records/account_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/messenger/ui_popup_select_guild_rank.h"

namespace SelectGuildRankTest {
namespace {

using Engine::Ref;
using Popup = Zov::Scene::Ui::Content::Mail::UiPopupSelectGuildRank;

// Each test fills the store's guild member list, opens the popup with a callback that writes to
// the test's optional, taps, then reads the optional. No value means the callback never ran; an
// empty list means it ran with no rank checked.
class SelectGuildRankTest : public MailTest::MailFixture {
 protected:
  // Members only in ranks 5 and 1 (two of rank 1).
  void PostMembers() {
    auto members = Zov::Data::Manager::Guild::GuildMemberList();
    ASSERT_TRUE(members);
    // The list comes from the store and a test may open the popup twice, so leftovers would add to
    // the counts.
    members->user_list.clear();
    for (int32_t rank : {5, 1, 1}) {
      auto member = std::make_shared<Zov::Data::Source::Packet::AccountSummary>();
      // The size before the push numbers the ids: acc-0, acc-1, acc-2.
      member->account_id = "acc-" + std::to_string(members->user_list.size());
      member->guild_rank = rank;
      members->user_list.push_back(member);
    }
  }
  // The callback keeps a reference to sent, so sent must outlive any tap that can run it.
  Ref<Popup> OpenIt(std::optional<std::vector<int32_t>>& sent) {
    PostMembers();
    auto popup = OpenPopup<Popup>(false, true);
    if (popup) popup->SetContent([&sent](const std::vector<int32_t>& ranks) { sent = ranks; });
    return popup;
  }
};

TEST_F(SelectGuildRankTest, RanksWithMembersStartCheckedAndAreSentFromTheMasterDown) {
  std::optional<std::vector<int32_t>> sent;
  auto popup = OpenIt(sent);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelRankCount1->text(), "2");
  EXPECT_EQ(popup->labelRankCount3->text(), "0");
  EXPECT_EQ(popup->labelRankName5->text(), "Master");
  EXPECT_TRUE(popup->toggleRank5->IsToggle());
  EXPECT_FALSE(popup->toggleRank4->IsToggle());
  EXPECT_TRUE(popup->toggleRank1->IsToggle());
  Tap(popup->buttonSend);
  ASSERT_TRUE(sent);
  // Two members share rank 1, yet it is sent once.
  EXPECT_EQ(*sent, (std::vector<int32_t>{5, 1}));
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(SelectGuildRankTest, EveryRankUncheckedStillSendsAndCloseSendsNothing) {
  std::optional<std::vector<int32_t>> sent;
  auto popup = OpenIt(sent);
  ASSERT_TRUE(popup);
  // Only ranks 5 and 1 start checked, so one tap on each leaves none.
  Tap(popup->toggleRank5);
  Tap(popup->toggleRank1);
  Tap(popup->buttonSend);
  ASSERT_TRUE(sent);
  EXPECT_TRUE(sent->empty());

  // The first send left an empty list here, which would still count as a value in the last check.
  sent.reset();
  popup = OpenIt(sent);
  ASSERT_TRUE(popup);
  Tap(popup->buttonClose);
  EXPECT_FALSE(sent);
}

}  // namespace
}  // namespace SelectGuildRankTest
