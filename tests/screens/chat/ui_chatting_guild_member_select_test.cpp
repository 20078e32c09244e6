// Mentions in the guild channel: typing "@" opens the member picker, whose
// ranks fold and whose search is case-sensitive; a pick writes the name into
// the input and records the mention.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "data/records/guild_records.h"
#include "data/tables/to_localize.h"
#include "data/store/local/chat_state.h"
#include "data/store/local_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "screens/chat/ui_chatting_guild_member_select.h"

namespace ChatTest {
namespace {

using V = std::vector<std::string>;
using Picker = Ch::UiChattingGuildMemberSelect;

class MentionTest : public ChatFixture {
 protected:
  void Members() {
    std::vector<P::AccountSummary> list(3);
    const char* names[] = {"Ann", "ANNA", "Bo"};
    const int32_t ranks[] = {4, 4, 1};
    for (size_t i = 0; i < list.size(); ++i) {
      list[i].name = names[i];
      list[i].account_id = std::string("acc-") + names[i];
      list[i].guild_rank = ranks[i];
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildMemberList>(list)});
  }
  // The rows the table shows, in the order it lays them out: "#5" for the
  // header of rank 5, a member by name.
  static V TableOrder(const Ref<Picker>& picker) {
    V out;
    const auto root = picker->TableRoot->transform();
    for (int i = 0; i < root->childCount(); ++i) {
      const auto child = root->GetChild(i);
      if (!child->sceneObject()->activeSelf()) continue;
      if (auto header = child->sceneObject()->GetComponent<Ch::UiFrameGuildMemberGrade>()) {
        out.push_back("#" + header->LabelRank->text());
      } else if (auto member = child->sceneObject()->GetComponent<Ch::UiFrameGuildMemberInfo>()) {
        out.push_back(member->MemberName());
      }
    }
    return out;
  }
  static V ShownNames(const Ref<Picker>& picker, int32_t rank) {
    V out;
    for (const auto& row : picker->MembersOf(rank)) {
      if (Shown(row)) out.push_back(row->MemberName());
    }
    return out;
  }
};

TEST_F(MentionTest, TypingAnAtInTheGuildChannelOpensThePickerAndAPickWritesTheName) {
  JoinGuild(true);
  Members();
  auto page = OpenChat("guild");
  ASSERT_EQ(page->SelectedGroupId(), "guild");
  Type(page->inputZone->inputChat, "hi @");
  StepFrames(3);
  auto picker = Engine::FindObjectOfType<Picker>();
  ASSERT_TRUE(picker && picker->IsOpened());
  ASSERT_EQ(picker->RankList().size(), 5u) << "every rank, members or not";
  EXPECT_TRUE(picker->MembersOf(3).empty());
  EXPECT_EQ(ShownNames(picker, 4), (V{"Ann", "ANNA"}));
  // Folded, then searched: the search shows matches whatever the fold.
  Tap(picker->RankList()[3]);
  EXPECT_TRUE(ShownNames(picker, 4).empty());
  Type(picker->InputSearch, "Ann");
  EXPECT_EQ(ShownNames(picker, 4), V{"Ann"}) << "case-sensitive";
  Type(picker->InputSearch, "");
  EXPECT_TRUE(ShownNames(picker, 4).empty()) << "the fold decides again";
  Type(picker->InputSearch, "Bo");
  Tap(picker->MembersOf(1)[0]);
  StepFrames(3);
  EXPECT_FALSE(picker->IsOpened());
  EXPECT_EQ(page->inputZone->InputValue(), "hi @Bo");
  auto tags = Zov::Data::Local::Manager::GetTargetData<Zov::Data::Local::ChattingMessage::Target::TargetHashTag>();
  ASSERT_TRUE(tags);
  EXPECT_EQ(tags->LastUserName().value_or(""), "Bo");
}

TEST_F(MentionTest, AReopenedPickerListsEachRankAboveItsMembersFromTheHighestRankDown) {
  JoinGuild(true);
  Members();
  auto page = OpenChat("guild");
  const V expected{"#5", "#4", "Ann", "ANNA", "#3", "#2", "#1", "Bo"};
  Type(page->inputZone->inputChat, "@");
  StepFrames(3);
  auto picker = Engine::FindObjectOfType<Picker>();
  ASSERT_TRUE(picker && picker->IsOpened());
  EXPECT_EQ(TableOrder(picker), expected);
  Tap(picker->MembersOf(1)[0]);
  StepFrames(3);
  ASSERT_FALSE(picker->IsOpened());
  // Opened again, its rows come back from the pools in another order.
  Type(page->inputZone->inputChat, "@Bo @");
  StepFrames(3);
  picker = Engine::FindObjectOfType<Picker>();
  ASSERT_TRUE(picker && picker->IsOpened());
  EXPECT_EQ(TableOrder(picker), expected);
  ASSERT_EQ(picker->RankList().size(), 5u);
  EXPECT_EQ(picker->RankList()[4]->LabelRank->text(), "5");
}

TEST_F(MentionTest, MentioningTheWholeGuildNeedsThePermission) {
  JoinGuild(true);
  // A rookie of a guild whose ranks hold no permission.
  auto guild = std::make_shared<P::Guild>();
  guild->guild_id = 7;
  guild->rank_names = {"Rookie", "Member", "Elite", "Officer", "Leader"};
  guild->permissions = {0, 0, 0, 0};
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1), guild});
  auto page = OpenChat("guild");
  Type(page->inputZone->inputChat, "@");
  StepFrames(3);
  auto picker = Engine::FindObjectOfType<Picker>();
  ASSERT_TRUE(picker && picker->IsOpened());
  EXPECT_TRUE(Shown(picker->LabelStaticPermission));
  ui->toasts.clear();
  Tap(picker->ButtonAllmember);
  EXPECT_EQ(ui->toasts, V{Zov::Extension::ToLocalize(Picker::kTextNoPermission)});
  EXPECT_TRUE(picker->IsOpened());
  EXPECT_EQ(page->inputZone->InputValue(), "@");
  // The master may.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 5)});
  Tap(picker->ButtonAllmember);
  StepFrames(3);
  EXPECT_FALSE(picker->IsOpened());
  EXPECT_EQ(page->inputZone->InputValue(), "@all");
}

// Closed without a pick, the picker leaves the "@" in the input; the text
// comes back with the chat page and with the guild tab without opening the
// picker again.
TEST_F(MentionTest, AnAtLeftInTheInputComesBackWithoutOpeningThePickerAgain) {
  JoinGuild(true);
  Members();
  auto page = OpenChat("guild");
  Type(page->inputZone->inputChat, "hi @");
  StepFrames(3);
  auto picker = Engine::FindObjectOfType<Picker>();
  ASSERT_TRUE(picker && picker->IsOpened());
  picker->Close();
  StepFrames(3);
  EXPECT_FALSE(picker->IsOpened()) << "the chat page woke without opening it again";
  EXPECT_EQ(page->inputZone->InputValue(), "hi @");
  Tap(page->VisibleTabs()[0]->Toggle()->button);
  EXPECT_EQ(page->inputZone->InputValue(), "");
  Tap(page->VisibleTabs()[1]->Toggle()->button);
  StepFrames(3);
  EXPECT_EQ(page->inputZone->InputValue(), "hi @") << "the guild channel's stand-by text";
  EXPECT_FALSE(picker->IsOpened());
}

TEST_F(MentionTest, AnAtOutsideTheGuildChannelOpensNothing) {
  JoinGuild(true);
  auto page = OpenChat("all");
  Type(page->inputZone->inputChat, "@");
  StepFrames(3);
  auto picker = Engine::FindObjectOfType<Picker>();
  EXPECT_FALSE(picker && picker->IsOpened());
}

}  // namespace
}  // namespace ChatTest
