// The member list, the member actions and expulsion popups, the appointment
// page, the management, settings and donation ranking pages, the permissions popup and the invitation screens in the look test, with long names and every
// group filled.
#include "looks.h"

#include <memory>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "net/protocol/state/state_calls.h"
#include "screens/guild/membership/management/ui_guild_management.h"
#include "screens/guild/membership/members/ui_guild_member.h"
#include "screens/guild/membership/members/ui_guild_member_appointment.h"
#include "screens/guild/membership/members/ui_guild_member_cells.h"
#include "screens/guild/membership/members/ui_popup_guild_member.h"
#include "screens/guild/membership/invite/ui_guild_invite_able_list.h"
#include "screens/guild/membership/permissions/ui_popup_guild_authority.h"
#include "screens/guild/membership/ranking/ui_guild_donation_rank.h"
#include "screens/guild/membership/settings/ui_guild_setting.h"
#include "ui/kit/element_toggle.h"

namespace UiWidgetsTest {
namespace {

namespace MembersLooksP = Zov::Data::Source::Packet;
namespace MembersLooksGMb = Zov::Scene::Ui::Content::Guild::GuildMember;

// Builds twelve members so that guild_rank takes every value from 1 to 5, with long and short
// names mixed. The ids run from "m0" to "m11". Setups below pick members by index, so changing a
// formula here also changes what those popups show.
std::vector<MembersLooksP::AccountSummary> MembersLooksList() {
  std::vector<MembersLooksP::AccountSummary> members;
  for (int i = 0; i < 12; ++i) {
    MembersLooksP::AccountSummary m;
    m.account_id = "m" + std::to_string(i);
    // Members 0, 3, 6 and 9 get the long text; the others get a short numbered name, so both kinds
    // stand near each other.
    m.name = i % 3 == 0 ? kLongText : "Member " + std::to_string(i);
    // Member 0 alone has rank 5. The rest cycle: 1 gives 2, 2 gives 3, 3 gives 4 and 4 gives 1.
    // Rank 1 thus has members 4 and 8, and ranks 2, 3 and 4 have three members apiece, which
    // leaves no group empty.
    m.guild_rank = i == 0 ? 5 : 1 + i % 4;
    m.guild_position = i < 5 ? i : 0;
    // The long remark goes to member 2, whose name is short, so a long remark is seen apart from a
    // long name.
    m.guild_remark = i == 2 ? kLongText : "";
    m.level = 30 + i;
    // Ten digits, yet still below the 32-bit signed limit of 2,147,483,647. Subtracting i keeps
    // the values distinct and falling.
    m.force_value = 2'000'000'000 - i;
    m.profile_image = "1";
    members.push_back(m);
  }
  return members;
}

// Puts a fresh guild, the player's membership and the member list into the store, then returns the
// guild as the store presents it. Several callers ignore the result and call this just for the
// stored data.
std::shared_ptr<Zov::Data::Target::Guild> MembersLooksGuild() {
  auto guild = std::make_shared<MembersLooksP::Guild>();
  guild->guild_id = 7;
  guild->name = kLongText;
  guild->emblem = "1";
  // Five names, as many as the ranks that MembersLooksList hands out.
  guild->rank_names = {kLongText, "Member", "Officer", "Vice", "MASTER"};
  guild->permissions = {-1, -1, -1, -1};
  // The 7 has to equal guild_id above, and 5 is the rank value that member 0 carries.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<MembersLooksP::MyGuild>(7, 5), guild,
                                        std::make_shared<MembersLooksP::GuildMemberList>(MembersLooksList())});
  return Zov::Data::Manager::Guild::GuildData();
}

void AddGuildMembersLooks(Looks& looks) {
  // The invitation page asks the client state for its recommendations as it
  // opens; the state sends them through the web calls that start-up installs.
  Zov::Net::Web::Protocol::InstallStateCalls();
  // The setups are stored here and run later. They capture nothing, so each one has to lay down
  // the data its screen needs. Assigning to the entry replaces an earlier one for the same type.
  looks[typeid(MembersLooksGMb::UiGuildMember)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto guild = MembersLooksGuild();
         auto page = f.As<MembersLooksGMb::UiGuildMember>();
         page->SetContent(guild, MembersLooksList());
         // The groups are opened after SetContent has given the page its guild and members.
         for (const auto& group : {page->rank1, page->rank2, page->rank3, page->rank4}) group->SetToggle(true);
       }},
  };
  looks[typeid(MembersLooksGMb::UiPopupGuildMember)] = {
      {"", [](const Ref<UiFrame>& f) {
         MembersLooksGuild();
         // auto copies the element out of the temporary list. A reference would dangle once this
         // statement ends. Member 3 has a long name, rank 4 and position 3.
         auto target = MembersLooksList()[3];
         f.As<MembersLooksGMb::UiPopupGuildMember>()->SetContent(7, target, MembersLooksGMb::UiPopupGuildMember::Income::member);
       }},
  };
  looks[typeid(MembersLooksGMb::UiPopupGuildMemberDeport)] = {{"", Nothing}};
  looks[typeid(MembersLooksGMb::UiGuildMemberAppointment)] = {
      {"", [](const Ref<UiFrame>& f) {
         MembersLooksGuild();
         auto members = MembersLooksList();
         // The two picked members differ: member 5 has rank 2 and a short name, member 6 has rank
         // 3 and the long one.
         f.As<MembersLooksGMb::UiGuildMemberAppointment>()->SetContent(members, {members[5], members[6]}, 2);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::UiGuildManagement)] = {
      {"", [](const Ref<UiFrame>& f) {
         MembersLooksGuild();
         // Refresh takes no data, so the guild has to be in the store before this call.
         f.As<Zov::Scene::Ui::Content::Guild::UiGuildManagement>()->Refresh();
       }},
  };
  // Every section shown, the rank names unfolded.
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildSetting::UiGuildSetting)] = {
      {"", [](const Ref<UiFrame>& f) {
         MembersLooksGuild();
         auto page = f.As<Zov::Scene::Ui::Content::Guild::GuildSetting::UiGuildSetting>();
         page->SetContent();
         // Both pointers are tested first, so a page without the rank name section or its toggle
         // is still shown, with nothing unfolded.
         if (page->rankName && page->rankName->toggle) page->rankName->toggle->SetToggle(true, true);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildRanking::UiGuildDonationRank)] = {
      {"", [](const Ref<UiFrame>& f) {
         std::vector<MembersLooksP::GuildDonateInfoData> donors(6);
         for (size_t i = 0; i < donors.size(); ++i) {
           donors[i].account_id = "d" + std::to_string(i);
           donors[i].nickname = i == 1 ? kLongText : "Donor " + std::to_string(i);
           donors[i].profile_image = "1";
           // The cast keeps the subtraction in signed 32-bit arithmetic instead of turning it into
           // size_t. Donor 0 gets 2,000,000,000 and donor 5 gets 1,999,999,995, while the weekly
           // and whole figures are equal for all six.
           donors[i].daily_research_point = 2'000'000'000 - static_cast<int32_t>(i);
           donors[i].weekly_research_point = 1000;
           donors[i].whole_research_point = 1000;
         }
         // The two totals are set by hand, not summed: six daily figures near two billion would
         // come to about twelve billion, too much for 32 bits.
         Zov::Data::Manager::UpdateSourceData(
             {std::make_shared<MembersLooksP::GuildDonateInfo>(donors, 1'900'000'000, 1'900'000'000)});
         f.As<Zov::Scene::Ui::Content::Guild::GuildRanking::UiGuildDonationRank>()->SetContent();
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::UiPopupGuildAuthority)] = {
      {"", [](const Ref<UiFrame>& f) {
         MembersLooksGuild();
         f.As<Zov::Scene::Ui::Content::Guild::UiPopupGuildAuthority>()->SetContent();
       }},
      {"edit", [](const Ref<UiFrame>& f) {
         MembersLooksGuild();
         auto popup = f.As<Zov::Scene::Ui::Content::Guild::UiPopupGuildAuthority>();
         popup->SetContent();
         // The edit look is the plain look plus this press, made after SetContent has filled the
         // popup.
         popup->OnEditButton();
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildInvite::UiGuildInviteAbleList)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildInvite::UiPopupEditInviteNotice)] = {
      {"", [](const Ref<UiFrame>& f) {
         MembersLooksGuild();
         f.As<Zov::Scene::Ui::Content::Guild::GuildInvite::UiPopupEditInviteNotice>()->SetContent(nullptr);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildInvite::UiPopupUserInformation)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Just the id and the long name are set; the other fields keep the record's defaults.
         MembersLooksP::AccountSummary user;
         user.account_id = "x";
         user.name = kLongText;
         f.As<Zov::Scene::Ui::Content::Guild::GuildInvite::UiPopupUserInformation>()->SetUser(user);
       }},
  };
}

// Hands the function above to the look test; nothing else in these lines refers to it.
const LookArea kGuildMembersLookArea(&AddGuildMembersLooks);

}  // namespace
}  // namespace UiWidgetsTest
