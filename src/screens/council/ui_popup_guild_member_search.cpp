/*
 * Lists the player's guild members by rank and hands the account id of a chosen one to the
 * caller's callback. SetContent stores that callback, hides the groups and requests the members;
 * the answer comes back through the member-list event, which runs Refresh to fill the five rank
 * groups. A click on a member leads through a level check and a yes/no question before the popup
 * closes and the callback runs. InitializePage must come first, as it gives the groups their cell
 * template and binds the event.
 */
#include "screens/council/ui_popup_guild_member_search.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "screens/guild/membership/members/ui_guild_member_cells.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

namespace MemberSearchX = Zov::Scene::Ui::Extension;
using Zov::Extension::ToLocalize;
using MemberSearch = UiPopupGuildMemberSearch;

constexpr int32_t kTextTitle = 100857;
constexpr int32_t kTextBelowLevel = 101044;
constexpr int32_t kTextBoxTitle = 101671;
constexpr int32_t kTextAskAppoint = 100892;
constexpr int32_t kTextYes = 100861;
constexpr int32_t kTextNo = 101654;

const bool kMemberSearchTypes = [] {
  Engine::TemplateTypes::Register<MemberSearch>(MemberSearch::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &MemberSearch::labelTitle)
      .Field("buttonClose", &MemberSearch::buttonClose)
      .Field("togglegroup", &MemberSearch::togglegroup)
      .Field("uiframeSample", &MemberSearch::uiframeSample)
      .Field("table", &MemberSearch::table)
      .Field("uiframeRank5", &MemberSearch::uiframeRank5)
      .Field("uiframeRank4", &MemberSearch::uiframeRank4)
      .Field("uiframeRank3", &MemberSearch::uiframeRank3)
      .Field("uiframeRank2", &MemberSearch::uiframeRank2)
      .Field("uiframeRank1", &MemberSearch::uiframeRank1);
  return true;
}();

// Ranks count from 1 and the names from 0, so rank 5 reads the fifth name. Without guild data, or
// with fewer names than the rank asks for, the name is empty.
std::string MemberSearchRankName(int rank) {
  auto guild = Data::Manager::Guild::GuildData();
  if (!guild || rank < 1 || static_cast<size_t>(rank) > guild->rank_names.size()) return std::string();
  return guild->rank_names[static_cast<size_t>(rank - 1)];
}

}  // namespace

MemberSearch::UiPopupGuildMemberSearch(const UiPopupGuildMemberSearch& other)
    : PopupContent(other),
      IGuildMemberSearch(other),
      labelTitle(other.labelTitle),
      buttonClose(other.buttonClose),
      togglegroup(other.togglegroup),
      uiframeSample(other.uiframeSample),
      table(other.table),
      uiframeRank5(other.uiframeRank5),
      uiframeRank4(other.uiframeRank4),
      uiframeRank3(other.uiframeRank3),
      uiframeRank2(other.uiframeRank2),
      uiframeRank1(other.uiframeRank1) {}

void MemberSearch::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  v(togglegroup);
  v(uiframeSample);
  v(table);
  // Goes over addresses so that the visitor gets the members themselves and not copies of them.
  for (auto* group : {&uiframeRank5, &uiframeRank4, &uiframeRank3, &uiframeRank2, &uiframeRank1}) v(*group);
}

void MemberSearch::InitializePage() {
  PopupContent::InitializePage();
  (void)kMemberSearchTypes;
  Engine::Ref<MemberSearch> self(this);
  // A group folded or unfolded changes the list's height.
  auto relayout = [self] {
    // Only marks the table for a new layout, which it does on its own update, so several folds in
    // a row need no layout each.
    if (self && self->table) self->table->repositionNow = true;
  };
  if (togglegroup) togglegroup->OnToggleChange.AddListener([relayout](int, bool) { relayout(); });
  MemberSearchX::SetLocalized(labelTitle, kTextTitle);
  MemberSearchX::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  // The sample serves only as the groups' template and for its height, so it is never shown
  // itself.
  if (uiframeSample) uiframeSample->sceneObject()->SetActive(false);
  const Engine::Ref<Guild::GuildMember::UiGuildMemberBase> cell(uiframeSample.Get());
  for (const auto& group : {uiframeRank5, uiframeRank4, uiframeRank3, uiframeRank2, uiframeRank1}) {
    if (!group) continue;
    // The template has to be in place before CreateGuildMemberList adds the first item to the
    // group.
    group->SetTemplate(cell);
    if (group->toggle) group->toggle->OnToggleChange.AddListener([relayout](bool) { relayout(); });
  }
  EventHandlerExtensions::BindEvent<Data::Target::GuildMemberList>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (self) self->Refresh();
      },
      EventBind::OpenAndClose);
}

// The callback is stored before the request, so it is ready by the time members can be clicked. A
// player without a guild sends guild id 0.
void MemberSearch::SetContent(OnSelect onSelectGuildMember) {
  // The groups show once the members arrived.
  if (togglegroup) togglegroup->sceneObject()->SetActive(false);
  _onSelectGuildMember = std::move(onSelectGuildMember);
  auto mine = Data::Manager::Guild::MyGuild();
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GuildMember>(mine ? mine->guild_id : 0), nullptr,
                          nullptr, nullptr, LockType::Delayed);
}

void MemberSearch::Refresh() {
  if (togglegroup) togglegroup->sceneObject()->SetActive(true);
  auto list = Data::Manager::Guild::GuildMemberList();
  // Ordered from rank 1 up, so that rank - 1 is the index; the loops in InitializePage run from
  // rank 5 down.
  const std::vector<Engine::Ref<Container>> groups{uiframeRank1, uiframeRank2, uiframeRank3, uiframeRank4, uiframeRank5};
  for (int rank = 1; rank <= 4; ++rank) {
    const auto& group = groups[static_cast<size_t>(rank - 1)];
    if (group) {
      group->Set(rank, MemberSearchRankName(rank), list ? list->GetRankUserCount(rank) : 0,
                 list ? list->GetRankMemeberOnlineCount(rank) : 0);
    }
  }
  // A guild has one master, whatever the list holds.
  if (uiframeRank5) uiframeRank5->Set(5, MemberSearchRankName(5), 1, list ? list->GetRankMemeberOnlineCount(5) : 0);
  // Rank 5 takes part here although its count above is fixed at 1: its cells come from the list
  // like the others. Without a list, each group gets an empty vector and is cleared.
  for (int rank = 1; rank <= 5; ++rank) {
    CreateGuildMemberList(groups[static_cast<size_t>(rank - 1)],
                          list ? list->GetRankUserList(rank) : std::vector<std::shared_ptr<Member>>{});
  }
  // Laid out last, once every group has its new height.
  if (table) table->Reposition();
}

void MemberSearch::CreateGuildMemberList(const Engine::Ref<Container>& group,
                                         const std::vector<std::shared_ptr<Member>>& members) {
  if (!group) return;
  // Refresh runs again on each member-list event, so the old cells go first; otherwise members
  // would show twice.
  group->Clear();
  Engine::Ref<MemberSearch> self(this);
  for (const auto& member : members) {
    if (!member) continue;
    group->AddItem(*member, [self](const Member& m) { if (self) self->OnClickMember(m); }, true);
  }
  // Two members a row.
  int height = 0;
  if (uiframeSample) {
    if (auto widget = uiframeSample->sceneObject()->GetComponent<Widgets::Widget>()) height = widget->height();
  }
  // Adding one before halving rounds up: five entries at a cell height of 80 make 3 rows and 240,
  // and an empty rank gives 0.
  group->SetUnfoldHeight(height * static_cast<int>((members.size() + 1) / 2));
  group->Reposition();
}

void MemberSearch::OnClickMember(const Member& member) {
  // A member exactly at the configured level passes. One below it gets only a toast, and the popup
  // stays open for another choice.
  if (member.level < Zov::Table::Manager::game_config.GetInt("ASSEMBLY_APPOINT_LEVEL")) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextBelowLevel));
    return;
  }
  Engine::Ref<MemberSearch> self(this);
  // Copied because the answer may come after the referenced member is gone, for instance when a
  // refresh has rebuilt the list.
  const std::string accountId = member.account_id;
  // The name is what the member typed: shown as text.
  Zov::UI::OpenMessageBoxYesNo(
      ToLocalize(kTextBoxTitle), Zov::Text::Format(ToLocalize(kTextAskAppoint), Widgets::EscapeMarkup(member.name)),
      [self, accountId](Zov::Scene::Ui::Result result) {
        // Any answer but yes leaves the popup open with its list as it was.
        if (result != Zov::Scene::Ui::Result::Yes || !self) return;
        // The callback may open or close screens: it runs on a copy, after the popup closed.
        auto onSelect = self->_onSelectGuildMember;
        self->Close();
        if (onSelect) onSelect(accountId);
      },
      ToLocalize(kTextYes), ToLocalize(kTextNo), false, true, 0, 0);
}

}  // namespace Zov::Scene::Ui::Content::Council
