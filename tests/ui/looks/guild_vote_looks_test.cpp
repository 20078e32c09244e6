// The guild vote page (its start form and its list), a vote in both of its
// modes and the participants popup in the look test, with long titles and
// six choices.
#include "looks.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/manager.h"
#include "screens/guild/membership/vote/ui_guild_vote.h"
#include "screens/guild/membership/vote/ui_guild_vote_select.h"
#include "ui/kit/element_toggle_group.h"

namespace UiWidgetsTest {
namespace {

namespace VoteLooksP = Zov::Data::Source::Packet;
namespace VoteLooksG = Zov::Scene::Ui::Content::Guild::GuildVote;

// Stores guild 7, the player's membership and nine members, "v0" to "v8". The ids have to match
// the participants made by VoteLooksVote. Members 0, 4 and 8 have the long name.
void VoteLooksGuild() {
  std::vector<VoteLooksP::AccountSummary> members;
  for (int i = 0; i < 9; ++i) {
    VoteLooksP::AccountSummary m;
    m.account_id = "v" + std::to_string(i);
    m.name = i % 4 == 0 ? kLongText : "Voter " + std::to_string(i);
    m.guild_rank = i == 0 ? 5 : 1 + i % 4;
    m.level = 20 + i;
    m.force_value = 2'000'000'000 - i;
    m.profile_image = "1";
    members.push_back(m);
  }
  auto guild = std::make_shared<VoteLooksP::Guild>();
  guild->guild_id = 7;
  guild->name = "Vote guild";
  guild->rank_names = {kLongText, "Member", "Officer", "Vice", "MASTER"};
  guild->permissions = {-1, -1, -1, -1};
  Zov::Data::Manager::UpdateSourceData({std::make_shared<VoteLooksP::MyGuild>(7, 5), guild,
                                        std::make_shared<VoteLooksP::GuildMemberList>(members)});
}

// Makes one vote with six choices and nine participants. running decides its id and end time,
// voted whether every participant has an answer.
VoteLooksP::GuildVoteInfo VoteLooksVote(bool running, bool voted) {
  VoteLooksP::GuildVoteInfo vote;
  // Different ids let a running and an ended vote stand in the same list.
  vote.id = running ? 2 : 1;
  vote.title = kLongText;
  vote.description = kLongText;
  vote.founder = "v0";
  vote.item_1 = kLongText;
  vote.item_2 = "Saturday";
  vote.item_3 = "Sunday";
  vote.item_4 = "Monday";
  vote.item_5 = "Tuesday";
  vote.item_6 = "Wednesday";
  vote.vote_type = 2;
  // The clock is read once so both times share one base. The start is an hour back; the end is two
  // hours ahead or one minute past.
  const auto now = static_cast<int64_t>(VoteLooksP::RecordContext::SynchronizedSecond());
  vote.start_time = now - 3600;
  vote.end_time = running ? now + 7200 : now - 60;
  for (int i = 0; i < 9; ++i) {
    VoteLooksP::ParticipantInfo p;
    p.account_id = "v" + std::to_string(i);
    // The condition reads as (voted || odd). Without voted, participants 1, 3, 5 and 7 have an
    // answer and the other five have an empty one.
    p.vote_result = voted || i % 2 == 1 ? "13" : "";
    vote.participant_list.push_back(p);
  }
  return vote;
}

// Stores the guild first, then a running vote with some answers missing and an ended one with all
// of them.
void VoteLooksList() {
  VoteLooksGuild();
  Zov::Data::Manager::UpdateSourceData({std::make_shared<VoteLooksP::GuildVoteList>(
      std::vector<VoteLooksP::GuildVoteInfo>{VoteLooksVote(true, false), VoteLooksVote(false, true)})});
}

void AddGuildVoteLooks(Looks& looks) {
  looks[typeid(VoteLooksG::UiGuildVote)] = {
      {"", [](const Ref<UiFrame>& f) {
         VoteLooksGuild();
         f.As<VoteLooksG::UiGuildVote>()->SetContent();
       }},
      {"list", [](const Ref<UiFrame>& f) {
         VoteLooksList();
         auto page = f.As<VoteLooksG::UiGuildVote>();
         page->SetContent();
         // The tab is selected after SetContent, then its change handler is run explicitly, and
         // the list is refreshed if the page has one.
         page->toggleGroupTab->Select(1, true);
         page->toggleGroupTab->ExecuteOnToggleChangeOfSelectToggle();
         if (page->frameList) page->frameList->Refresh();
       }},
  };
  looks[typeid(VoteLooksG::UiGuildVoteSelect)] = {
      {"voting", [](const Ref<UiFrame>& f) {
         VoteLooksGuild();
         auto vote = VoteLooksVote(true, false);
         // Participant 0 becomes the player's own account, with no answer yet, so the vote is
         // shown to somebody who can still take part. Just this local copy changes.
         vote.participant_list[0].account_id = VoteLooksP::RecordContext::MyAccountId();
         vote.participant_list[0].vote_result = "";
         f.As<VoteLooksG::UiGuildVoteSelect>()->SetContent(vote);
       }},
      {"results", [](const Ref<UiFrame>& f) {
         VoteLooksGuild();
         // An ended vote with nine answers gives the results mode.
         f.As<VoteLooksG::UiGuildVoteSelect>()->SetContent(VoteLooksVote(false, true));
       }},
  };
  looks[typeid(VoteLooksG::UiPopupGuildVoteParticipants)] = {
      {"", [](const Ref<UiFrame>& f) {
         VoteLooksGuild();
         // Here the vote still runs, but all nine participants have answered.
         f.As<VoteLooksG::UiPopupGuildVoteParticipants>()->SetContent(VoteLooksVote(true, true));
       }},
  };
}

// Gives the function above to the look test so that its setups are included.
const LookArea kGuildVoteLooks(&AddGuildVoteLooks);

}  // namespace
}  // namespace UiWidgetsTest
