// The member list page and its position row.
#include "screens/guild/membership/members/ui_guild_member.h"

#include <algorithm>
#include <any>
#include <utility>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/members/ui_guild_member_appointment.h"
#include "screens/guild/membership/members/ui_guild_member_cells.h"
#include "screens/guild/membership/members/ui_popup_guild_member.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildMember {

namespace {

using Zov::Extension::ToLocalize;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Summary = Zov::Data::Source::Packet::AccountSummary;
using GuildManager = Zov::Data::Manager::Guild;
using MemberPage = UiGuildMember;

// Registration happens while this constant is initialised, and the lambda's return value only
// gives it something to hold. The same eleven fields stand here, in the copy constructor and in
// VisitReferences, so a new template reference has to be added in all three places.
const bool kMemberPageTypes = [] {
  Engine::TemplateTypes::Register<MemberPage>(MemberPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("positionItems", &MemberPage::positionItems)
      .Field("toggleGroup", &MemberPage::toggleGroup)
      .Field("memberTemplate", &MemberPage::memberTemplate)
      .Field("scrollView", &MemberPage::scrollView)
      .Field("table", &MemberPage::table)
      .Field("rank5", &MemberPage::rank5)
      .Field("rank4", &MemberPage::rank4)
      .Field("rank3", &MemberPage::rank3)
      .Field("rank2", &MemberPage::rank2)
      .Field("rank1", &MemberPage::rank1)
      .Field("waitJoin", &MemberPage::waitJoin);
  // The home base's supply button lives below the guild screens: it opens the
  // page by name and hands over the guild and its members in this message.
  Engine::Messages::RegisterAny<MemberPage>("SetContent", &MemberPage::SetContentByMessage);
  return true;
}();

// Without an account the sector is -1, the same value _sectorId starts with.
int64_t MlOwnSectorId() {
  auto account = Zov::Data::Manager::Common::Account();
  return account ? account->server_id : -1;
}

// Ranks count from 1 and the names from 0, so rank 5 reads rank_names[4]. The rank < 1 test is
// needed beside the size test: rank 0 would pass the latter, and rank - 1 would then wrap to a
// huge index. A null guild or a rank without a name gives an empty string.
std::string MlRankName(const std::shared_ptr<T::Guild>& guild, int rank) {
  if (!guild || rank < 1 || static_cast<size_t>(rank) > guild->rank_names.size()) return std::string();
  return guild->rank_names[static_cast<size_t>(rank - 1)];
}

std::string MlPositionTitle(int position) {
  return Summary::GetGuildPoisionString(static_cast<Summary::GuildPosition>(position));
}

}  // namespace

// Online members come first, then the higher force value, then the higher level, then the name in
// ascending order. An online member with force 10 therefore stands before an offline one with
// force 900. Members equal in all four keep the order they came in, so refreshing the same list
// does not shuffle them.
void SortMembers(std::vector<Summary>& members) {
  std::stable_sort(members.begin(), members.end(), [](const Summary& a, const Summary& b) {
    const bool onlineA = a.IsOnline(), onlineB = b.IsOnline();
    if (onlineA != onlineB) return onlineA;
    if (a.force_value != b.force_value) return a.force_value > b.force_value;
    if (a.level != b.level) return a.level > b.level;
    return a.name < b.name;
  });
}

// The constructors and the destructor are defined here because the header only forward-declares
// AccountSummary, while the page holds vectors of it by value; creating and destroying those needs
// the full type.
MemberPage::UiGuildMember() = default;

// Copies the template references only. The shown guild, its members, the join requests and the
// sector keep their defaults, so a copied page is blank until SetContent fills it.
MemberPage::UiGuildMember(const UiGuildMember& other)
    : UiPageForZov(other), positionItems(other.positionItems), toggleGroup(other.toggleGroup),
      memberTemplate(other.memberTemplate), scrollView(other.scrollView), table(other.table), rank5(other.rank5),
      rank4(other.rank4), rank3(other.rank3), rank2(other.rank2), rank1(other.rank1), waitJoin(other.waitJoin) {}

MemberPage::~UiGuildMember() = default;

// Ordered from rank 1 up, so the group of a rank sits at index rank - 1. UpdateRankItems relies on
// that order.
std::vector<Engine::Ref<UiGuildMemberContainer>> MemberPage::RankGroups() const { return {rank1, rank2, rank3, rank4, rank5}; }

// Sets up what lasts for the page's lifetime: the layout listeners, the cells the groups share,
// and the bindings through which new guild data reaches the page. Content comes later through
// SetContent.
void MemberPage::InitializePage() {
  UiPageForZov::InitializePage();
  Engine::Ref<MemberPage> self(this);
  if (toggleGroup) {
    toggleGroup->OnToggleChange.AddListener([self](int, bool) {
      if (self && self->table) self->table->repositionNow = true;
    });
  }
  const Engine::Ref<UiGuildMemberBase> cell(memberTemplate.Get());
  // One stock of cells for every group: a group scrolled into view takes the
  // cells the groups above let go as they left the view.
  const auto cells = UiGuildMemberContainer::MakeCellStock(cell);
  // Each group gets the shared stock here, ahead of any SetMembers call that fills it with rows. A
  // group the template lacks is skipped, as it is throughout the page.
  for (const auto& group : {rank5, rank4, rank3, rank2, rank1, waitJoin}) {
    if (!group) continue;
    group->SetCellStock(cells);
    // A folded or unfolded group changes the height of the whole list.
    if (group->toggle) {
      group->toggle->OnToggleChange.AddListener([self](bool) {
        if (self && self->table) self->table->repositionNow = true;
      });
    }
  }
  auto frame = Engine::Ref<UiFrame>(this);
  using Ext = EventHandlerExtensions;
  const auto bind = EventBind::OpenAndClose;
  // Most requests of this page are sent without a callback. Their results arrive through these
  // three bindings, which call the OnUpdate methods, so a change caused by another screen is shown
  // in the same way.
  Ext::BindEvent<T::GuildMemberList>(frame, [self](const auto& list) { if (self) self->OnUpdateGuildMember(list); }, bind);
  Ext::BindEvent<T::GuildJoinUserList>(frame, [self](const auto& list) { if (self) self->OnUpdateGuildRequset(list); },
                                       bind);
  Ext::BindEvent<T::GuildApplicantInfo>(frame, [self](const auto& info) { if (self) self->OnUpdateApplicantList(info); },
                                        bind);
  if (waitJoin) waitJoin->Set(ToLocalize(101709), 0);
}

void MemberPage::OnOpen() {
  UiPageForZov::OnOpen();
  Zov::Scene::Ui::ExtensionUIScrollView::ResetPositionDelayed(scrollView);
}

// Asks for the members again whenever the page comes to the top, since a popup or page above it
// may have changed a rank or a position.
void MemberPage::OnTop() {
  UiPageForZov::OnTop();
  if (table) table->repositionNow = true;
  // No guild is held before SetContent or after OnClose, and the request below needs its id.
  if (!_guild) return;
  // For the own guild the answer replaces the held list, which refreshes the
  // page; another guild's answer leaves the page's list as it is.
  Net::Web::Manager::Send(std::make_shared<W::GuildMember>(_sectorId, _guild->guild_id), nullptr, nullptr, nullptr,
                          LockType::None);
}

// Dropping the guild also stops late work: OnTop sends nothing without it, and the applicant
// answer in OnClickPositionEmpty gives up. The member list stays until the next SetContent
// replaces it.
void MemberPage::OnClose() {
  _guild.reset();
  for (const auto& item : positionItems) {
    if (item) item->Clear();
  }
  UiPageForZov::OnClose();
}

// The pointer form of any_cast yields null on another type instead of throwing, so a message with
// different content is ignored. The match is exact: a sender has to pack this very pair, with a
// non-const guild pointer and the members by value.
void MemberPage::SetContentByMessage(const std::any& content) {
  using Content = std::pair<std::shared_ptr<T::Guild>, std::vector<Summary>>;
  if (const auto* given = std::any_cast<Content>(&content)) SetContent(given->first, given->second);
}

// For callers that name no sector: the guild is taken to be in the player's own one.
void MemberPage::SetContent(const std::shared_ptr<T::Guild>& guild, const std::vector<Summary>& user_list) {
  SetContent(MlOwnSectorId(), guild, user_list);
}

// Stores the whole state first and refreshes last, because Refresh and the methods below it read
// _guild, _memberList and _isMyGuild instead of taking arguments. The members are copied, so the
// caller's list may go away afterwards.
void MemberPage::SetContent(int64_t sectorId, const std::shared_ptr<T::Guild>& guild, const std::vector<Summary>& user_list) {
  _sectorId = sectorId;
  _guild = guild;
  _memberList = user_list;
  // Decided once per content and trusted by the update handlers, the counts and the click actions.
  // A null guild counts as not the player's own.
  _isMyGuild = guild && GuildManager::IsMyGuild(guild->guild_id);
  if (memberTemplate) memberTemplate->sceneObject()->SetActive(false);
  // Only the master of the shown guild asks for the position applicants, as SetPosition marks them
  // for nobody else.
  if (GuildManager::IsGuildJoined() && _isMyGuild && GuildManager::IsGuildMaster()) {
    Net::Web::Manager::Send(std::make_shared<W::GuildPositionApplicantList>(), nullptr, nullptr, nullptr,
                            LockType::Delayed);
  }
  // The page starts with the master's group unfolded and the other ranks folded. This belongs to
  // new content and not to Refresh, so a later member update leaves the groups as the player set
  // them.
  for (const auto& group : {rank4, rank3, rank2, rank1}) {
    if (group) group->SetToggle(false);
  }
  if (rank5) rank5->SetToggle(true);
  Refresh();
}

// Rebuilds everything from the held state. The layout runs last because filling the groups changes
// their heights. UpdateWaitjoin may send a request here, so a refresh can be followed by another
// update of the waiting group.
void MemberPage::Refresh() {
  UpdateRankItems();
  UpdateWaitjoin();
  UpdatePosition();
  const std::vector<std::pair<Engine::Ref<UiGuildMemberContainer>, int>> groups{
      {rank5, 5}, {rank4, 4}, {rank3, 3}, {rank2, 2}, {rank1, 1}};
  for (const auto& [group, rank] : groups) CreateGuildMemberList(group, GetRankMemeberList(rank));
  Relayout();
}

// Lays out at once, unlike the toggle listeners, which only raise repositionNow. The depths are
// adjusted afterwards so that cells added just before are covered too.
void MemberPage::Relayout() {
  if (table) table->Reposition();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
}

// Fills the group headers with total and online counts. Online numbers are given for the own guild
// only; another guild passes the total twice. With 7 members of rank 3 and 2 of them online, the
// own guild's header gets 7 and 2, another guild's 7 and 7.
void MemberPage::UpdateRankItems() {
  const auto groups = RankGroups();
  for (int rank = 1; rank <= 4; ++rank) {
    const auto& group = groups[static_cast<size_t>(rank - 1)];
    if (!group) continue;
    const int count = GetRankMemeberCount(rank);
    group->Set(rank, MlRankName(_guild, rank), count, _isMyGuild ? GetRankMemeberOnlineCount(rank) : count);
  }
  // One master, whatever the list holds.
  if (rank5) rank5->Set(5, MlRankName(_guild, 5), 1, _isMyGuild ? GetRankMemeberOnlineCount(5) : 1);
}

// Hides the group first; OnUpdateGuildRequset shows it again once there are requests to list. The
// permission is read from the player's own guild data, hence the _isMyGuild test before it.
void MemberPage::UpdateWaitjoin() {
  if (waitJoin) waitJoin->sceneObject()->SetActive(false);
  auto guild = GuildManager::GuildData();
  if (_isMyGuild && guild && guild->HasPermission(T::GuildPermission::INVITE_MEMBER)) {
    Net::Web::Manager::Send(std::make_shared<W::GuildJoinUserList>(), nullptr, nullptr, nullptr, LockType::Delayed);
  }
}

// Returns sorted copies, so the order of _memberList itself stays untouched.
std::vector<Summary> MemberPage::GetRankMemeberList(int rank) const {
  std::vector<Summary> members;
  for (const auto& member : _memberList) {
    if (member.guild_rank == rank) members.push_back(member);
  }
  SortMembers(members);
  return members;
}

int MemberPage::GetRankMemeberCount(int rank) const {
  return static_cast<int>(std::count_if(_memberList.begin(), _memberList.end(),
                                        [rank](const Summary& m) { return m.guild_rank == rank; }));
}

int MemberPage::GetRankMemeberOnlineCount(int rank) const {
  return static_cast<int>(std::count_if(_memberList.begin(), _memberList.end(),
                                        [rank](const Summary& m) { return m.guild_rank == rank && m.IsOnline(); }));
}

// Serves the rank groups and the waiting group alike. The container gets the click handler and
// whether this is the own guild; its own cells are laid out here, while the table around it is
// left to Relayout.
void MemberPage::CreateGuildMemberList(const Engine::Ref<UiGuildMemberContainer>& container,
                                 const std::vector<Summary>& memberList) {
  if (!container) return;
  Engine::Ref<MemberPage> self(this);
  container->SetMembers(memberList, [self](const Summary& m) { if (self) self->OnClickMember(m); }, _isMyGuild);
  container->Reposition();
}

// The income value tells the popup where the touch came from, so that it can tell an own member
// from another guild's. Without a guild the id passed is 0.
void MemberPage::OnClickMember(const Summary& member) {
  auto popup = UI_::OpenPopUp<UiPopupGuildMember>();
  if (!popup) return;
  popup->SetContent(_sectorId, _guild ? _guild->guild_id : 0, member,
                    _isMyGuild ? UiPopupGuildMember::Income::member : UiPopupGuildMember::Income::other);
}

void MemberPage::OnUpdateGuildMember(const std::shared_ptr<T::GuildMemberList>& list) {
  // The held list is the player's own guild's: another guild shown keeps the
  // members it was opened with.
  if (!_isMyGuild) return;
  _memberList.clear();
  // A null list leaves the page with no members instead of the old ones, and null entries are
  // skipped. Each record is copied, so later changes to the held list show only after the next
  // update.
  if (list) {
    for (const auto& member : list->user_list) {
      if (member) _memberList.push_back(*member);
    }
  }
  Refresh();
}

void MemberPage::OnUpdateGuildRequset(const std::shared_ptr<T::GuildJoinUserList>& list) {
  // Cleared before the guild test, so a page showing another guild ends with an empty list and a
  // hidden group, even if it listed requests earlier.
  wait_join_list.clear();
  // The held requests ask to join the player's own guild: another guild
  // shown lists none of them.
  if (list && _isMyGuild) {
    for (const auto& request : list->user_list) {
      // A request is turned into a member summary so that the same cells can show it. Rank 0
      // belongs to no rank group; fields the request does not supply keep their defaults.
      Summary applicant;
      applicant.account_id = request.account_id;
      applicant.name = request.name;
      applicant.level = request.level;
      applicant.force_value = request.force_value;
      applicant.profile_image = request.profile_image;
      applicant.guild_rank = 0;
      wait_join_list.push_back(std::move(applicant));
    }
  }
  if (!waitJoin) return;
  const int count = static_cast<int>(wait_join_list.size());
  // The group takes no room while nobody waits. Count, icon and cells follow, and the page is laid
  // out last because the group may have appeared or gone.
  waitJoin->sceneObject()->SetActive(count != 0);
  waitJoin->Set(ToLocalize(101709), count);
  waitJoin->SetIcon(count > 0);
  CreateGuildMemberList(waitJoin, wait_join_list);
  Relayout();
}

// The argument is not needed: SetPosition reads the applicant info from the guild manager itself.
// The timers are set after the items have been given their holder or their empty state.
void MemberPage::OnUpdateApplicantList(const std::shared_ptr<T::GuildApplicantInfo>&) {
  UpdatePosition();
  UpdatePositionTimer();
}

// ---- positions ----

void MemberPage::UpdatePosition() {
  // Position p belongs to positionItems[p - 1]. A template with fewer than four items ends the
  // loop early: with three, position 4 is not shown.
  for (int position = 1; position <= 4; ++position) {
    if (static_cast<size_t>(position) > positionItems.size()) break;
    SetPosition(GetPosition(position), position, positionItems[static_cast<size_t>(position - 1)]);
  }
}

// The result points into _memberList and is valid only until that list changes, so use it at once
// and do not keep it. Null means that nobody holds the position; should two members carry the same
// one, the first in the list is taken.
const Summary* MemberPage::GetPosition(int position) const {
  for (const auto& member : _memberList) {
    if (member.guild_position == position) return &member;
  }
  return nullptr;
}

// A held position shows its holder and opens the member actions on a touch. An empty one leads to
// OnClickPositionEmpty instead, with the position number captured because there is no member to
// pass.
void MemberPage::SetPosition(const Summary* account, int position, const Engine::Ref<UiGuildMemberPositionItem>& item) {
  if (!item) return;
  Engine::Ref<MemberPage> self(this);
  if (account) {
    item->SetPosition(position, *account, [self](const Summary& holder) { if (self) self->OnClickPosition(holder); });
    return;
  }
  auto info = GuildManager::GuildApplicantInfo();
  // Only the master is told that somebody applied. The info may be null before any answer has
  // come, which counts as no applicant.
  const bool hasApplicant = GuildManager::IsGuildMaster() && info && info->HasApplicantPosition(position);
  item->SetEmptyPosition(position, hasApplicant, _isMyGuild, [self, position] {
    if (self) self->OnClickPositionEmpty(position);
  });
}

// Every item is given its position's timer, held or not. The position is captured by value since
// the loop variable changes before a callback can run.
void MemberPage::UpdatePositionTimer() {
  Engine::Ref<MemberPage> self(this);
  for (int position = 1; position <= 4; ++position) {
    if (static_cast<size_t>(position) > positionItems.size()) break;
    const auto& item = positionItems[static_cast<size_t>(position - 1)];
    if (!item) continue;
    item->SetTimer(position, [self, position] {
      if (self) self->OnClickPositionEmpty(position);
    });
  }
}

// Uses the position income for any guild, unlike OnClickMember, so the popup knows the touch came
// from the position row.
void MemberPage::OnClickPosition(const Summary& holder) {
  auto popup = UI_::OpenPopUp<UiPopupGuildMember>();
  if (!popup) return;
  popup->SetContent(_sectorId, _guild ? _guild->guild_id : 0, holder, UiPopupGuildMember::Income::position);
}

// Three cases: in another guild nothing happens, an ordinary member is asked whether to apply, and
// the master goes on to the appointment page.
void MemberPage::OnClickPositionEmpty(int position) {
  if (!_isMyGuild) return;
  if (!GuildManager::IsGuildMaster()) {
    Zov::UI::OpenMessageBoxYesNo("", Zov::Text::Format(ToLocalize(101675), MlPositionTitle(position)),
                                 [position, owner = Engine::Ref<Engine::Component>(this)](Result result) {
                                   if (result != Result::Yes) return;
                                   // The application hangs on the opening taken from the page when
                                   // Yes is chosen. A toast confirms success; a failure shows
                                   // nothing from here.
                                   Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
                                       std::make_shared<W::GuildPositionApply>(position),
                                       [](W::GuildPositionApply& call, const Vantel::Framework::UI::Opening&) {
                                         if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(104524));
                                       });
                                 });
    return;
  }
  // The master picks from fresh candidates and a fresh member list.
  Engine::Ref<MemberPage> self(this);
  // The two calls run one after the other because the candidate lists combine both results: the
  // applicants say who applied, the members say who is eligible. The appointment page opens only
  // after both have succeeded.
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildPositionApplicantList>(),
      [self, position](W::GuildPositionApplicantList& call) {
        // The page may have closed while the call was under way, which resets _guild, and the next
        // request reads its id.
        if (!call.IsSuccess() || !self->_guild) return;
        Zov::Scene::Ui::SendFor(self,
            std::make_shared<W::GuildMember>(self->_sectorId, self->_guild->guild_id),
            [self, position](W::GuildMember& members) {
              if (!members.IsSuccess()) return;
              auto page = UI_::OpenContent<UiGuildMemberAppointment>(
                  Zov::Text::Format(ToLocalize(101381), MlPositionTitle(position)));
              if (page) page->SetContent(self->GetAbleApplicanList(), self->GetApplicanList(position), position);
            },
            nullptr, nullptr, LockType::Delayed);
      },
      nullptr, nullptr, LockType::Delayed);
}

// Matches applicants to members by account id, so somebody who applied but is no longer in the
// member list is left out. Without applicant info the list is empty.
std::vector<Summary> MemberPage::GetApplicanList(int position) const {
  auto info = GuildManager::GuildApplicantInfo();
  std::vector<Summary> list;
  if (!info) return list;
  for (const auto& member : _memberList) {
    const bool applied = std::any_of(info->applicant_list.begin(), info->applicant_list.end(), [&](const auto& a) {
      return a.account_id == member.account_id && a.position == position;
    });
    if (applied) list.push_back(member);
  }
  SortMembers(list);
  return list;
}

// Lists members who are not the master, hold no position and have applied for none at all. A
// member who applied for position 2 is thus in neither list when position 3 is filled: not here,
// and not in GetApplicanList(3). Without applicant info nobody counts as having applied.
std::vector<Summary> MemberPage::GetAbleApplicanList() const {
  auto info = GuildManager::GuildApplicantInfo();
  std::vector<Summary> list;
  for (const auto& member : _memberList) {
    const bool applied = info && std::any_of(info->applicant_list.begin(), info->applicant_list.end(),
                                             [&](const auto& a) { return a.account_id == member.account_id; });
    if (!applied && member.guild_rank != 5 && member.guild_position == 0) list.push_back(member);
  }
  SortMembers(list);
  return list;
}

// Hands the visitor each engine reference the page holds, with the base page's first. The guild
// and the member lists are ordinary C++ data and are not visited.
void MemberPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  for (auto& item : positionItems) v(item);
  v(toggleGroup);
  v(memberTemplate);
  v(scrollView);
  v(table);
  v(rank5);
  v(rank4);
  v(rank3);
  v(rank2);
  v(rank1);
  v(waitJoin);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMember
