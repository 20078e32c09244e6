// The member actions popup and the expulsion popup.
#include "screens/guild/membership/members/ui_popup_guild_member.h"

#include <cmath>
#include <utility>

#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/guild/guild_edit_calls.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/base/modules/embassy/ui_defence_support.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/command/ui_popup_guild_command.h"
#include "screens/guild/membership/members/ui_guild_member_cells.h"
#include "screens/guild/membership/members/ui_popup_guild_member_remark.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "screens/guild/membership/membership_seams.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildMember {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Summary = Zov::Data::Source::Packet::AccountSummary;
using Context = Zov::Data::Source::Packet::RecordContext;
using GuildManager = Zov::Data::Manager::Guild;
using Popup = UiPopupGuildMember;
using Deport = UiPopupGuildMemberDeport;
using Action = Popup::MemberAction;
using Table = Popup::Table;

// The information page is looked up by this class name at run time, so OnButtonDetail opens it
// without including its type.
constexpr const char* kCommanderOther = "Zov.Scene.Ui.Content.Commander.UiCommanderOther";
constexpr const char* kExchangeSupply = "Zov.Shortcut.Node.OpenUiExchangeSupply";
// The answer's code is negative while the error table is keyed by the positive number, so
// MpAlreadyInGuild negates it: code -45010 looks up row 45010.
constexpr int32_t kCodeAlreadyInGuild = -45010;
constexpr int32_t kMessageTypeLeftToScreen = 20;
constexpr int32_t kSecondsPerDay = 86400;

// The label of each action's button; the remark button has none.
constexpr int32_t kActionLabels[Popup::kActionCount] = {100018, 103027, 101046, 103317, 103396, 101676, 100080, 101700,
                                                       101411, 0,      104543, 101720, 100085, 100087, 100765};

// The constant exists for its initialiser: the lambda registers both popup types during static
// initialisation. Each popup's fields appear in three places that have to agree: the registration
// here, the copy constructor and VisitReferences.
const bool kMemberPopupTypes = [] {
  Engine::TemplateTypes::Register<Popup>(Popup::FullName)
      .Inherits<PopupContent>()
      .Field("buttonMarkName", &Popup::buttonMarkName)
      .Field("spriteRank", &Popup::spriteRank)
      .Field("labelName", &Popup::labelName)
      .Field("commanderProfile", &Popup::commanderProfile)
      .Field("widgetPosition", &Popup::widgetPosition)
      .Field("labelPositionTitle", &Popup::labelPositionTitle)
      .Field("labelPositionDesc", &Popup::labelPositionDesc)
      .Field("widgetRemark", &Popup::widgetRemark)
      .Field("labelRemark", &Popup::labelRemark)
      .Field("buttons", &Popup::buttons)
      .Field("labels", &Popup::labels)
      .Field("tableButtons", &Popup::tableButtons)
      .Field("buttonBg", &Popup::buttonBg);
  Engine::TemplateTypes::Register<Deport>(Deport::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &Deport::buttonClose)
      .Field("labelTitle", &Deport::labelTitle)
      .Field("buttonApply", &Deport::buttonApply)
      .Field("labelApply", &Deport::labelApply)
      .Field("toggleGroup", &Deport::toggleGroup)
      .Field("labelReasonNames", &Deport::labelReasonNames)
      .Field("labelReasonDescs", &Deport::labelReasonDescs)
      .Field("labelDesc", &Deport::labelDesc);
  return true;
}();

// Columns: the target's rank 0 (a join applicant) to 5.
constexpr std::array<int32_t, 6> kNone{0, 0, 0, 0, 0, 0};

// A row is picked by the numeric value of MemberAction and a column by the target's rank; the cell
// is a code that MpIsShown turns into shown or hidden. This table uses only 0, 1 and 2, so a
// viewer of rank 5 depends on no guild permission. Its last column is all 0, which hides every
// table-driven button for a target of rank 5. Inserting an action in the enum means inserting a
// row at the same place in all seven tables.
Table MakeR5() {
  return {{{0, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 1, 0},
           {0, 1, 1, 1, 1, 0}, {0, 0, 1, 1, 1, 0}, {0, 1, 1, 1, 0, 0}, {0, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 1, 0},
           {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, kNone, {0, 2, 2, 2, 2, 0}, kNone}};
}
// Here the codes 4 to 7 make a button depend on a permission as well as on rank. The row with code
// 5 (promotion) stops at target rank 2 and the row with code 6 (demotion) starts there: a rank 2
// member can become 3, still below the viewer, and a rank 1 member has nowhere lower to go. Only
// column 5 of the thirteenth row is set, for an action aimed at the guild's rank 5 member.
Table MakeR4() {
  return {{{0, 7, 7, 7, 0, 0}, {1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}, {0, 7, 7, 7, 0, 0},
           {0, 4, 4, 4, 0, 0}, {0, 0, 6, 6, 0, 0}, {0, 5, 5, 0, 0, 0}, kNone, kNone,
           {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}, kNone, kNone}};
}
// One step narrower than the rank 4 table: the permission codes reach targets of rank 1 and 2 at
// most, and promotion only rank 1. Column 0 is all 0, so a join applicant shows no table-driven
// button to this viewer.
Table MakeR3() {
  return {{{0, 7, 7, 0, 0, 0}, {0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}, {0, 7, 7, 0, 0, 0},
           {0, 4, 4, 0, 0, 0}, {0, 0, 6, 0, 0, 0}, {0, 5, 0, 0, 0, 0}, kNone, kNone, kNone, kNone,
           {0, 0, 0, 0, 0, 1}, kNone, kNone}};
}
// The only permission code left is 7, for targets of rank 1. The other open cells hold code 1,
// which asks for no permission.
Table MakeR2() {
  return {{{0, 7, 0, 0, 0, 0}, {0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}, {0, 7, 0, 0, 0, 0},
           kNone, kNone, kNone, kNone, kNone, kNone, kNone, {0, 0, 0, 0, 0, 1}, kNone, kNone}};
}
// SetContent also falls back to this table when the viewer's own guild data is missing, and the
// refresh methods do when no table was chosen. It therefore holds no code that grants anything by
// permission, only 0 and 1.
Table MakeR1() {
  return {{kNone, {0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}, kNone, kNone, kNone, kNone, kNone,
           kNone, kNone, kNone, {0, 0, 0, 0, 0, 1}, kNone, kNone}};
}
// For a guild the player has asked to join. It differs from the other-guild table in its last row
// alone, which is open here for ranks 1 to 5.
Table MakeInviteWait() {
  return {{kNone, {0, 1, 1, 1, 1, 1}, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
           kNone, {0, 1, 1, 1, 1, 1}}};
}
Table MakeOtherGuild() {
  return {{kNone, {0, 1, 1, 1, 1, 1}, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
           kNone, kNone}};
}

// Without guild data the answer is no, so the buttons with codes 3 to 7 stay hidden rather than
// shown by mistake while nothing is known.
bool MpHasPermission(T::GuildPermission permission) {
  auto guild = GuildManager::GuildData();
  return guild && guild->HasPermission(permission);
}

// Whether a visibility code shows its button for that target.
bool MpIsShown(int32_t code, const Summary& target) {
  // The code has already been chosen by rank, so what is tested here is the extra condition. For a
  // rank 4 viewer and a rank 2 target the demotion row gives 6, and the button shows only with
  // MEMBER_DEMOTE. Code 0, like any unlisted number, hides the button.
  switch (code) {
    case 1: return true;
    // A guild_position of 0 means the target holds no position, so there is nothing to be
    // dismissed from.
    case 2: return target.guild_position != 0;
    case 3: return MpHasPermission(T::GuildPermission::REQUEST_MOVE);
    case 4: return MpHasPermission(T::GuildPermission::DEPORT_MEMBER);
    case 5: return MpHasPermission(T::GuildPermission::MEMBER_PROMOTE);
    case 6: return MpHasPermission(T::GuildPermission::MEMBER_DEMOTE);
    case 7: return MpHasPermission(T::GuildPermission::SEND_GUILD_ORDER);
    default: return false;
  }
}

// An empty reference is skipped, so a template that leaves out a button or box doesn't stop the
// refresh of the others.
template <class C>
void MpShow(const Engine::Ref<C>& component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}
void MpShow(const Engine::Ref<Engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The viewer's own record is fetched from the current member list each time and not kept. It is
// null when there is no list, and the callers then treat the viewer as having no manager or remark
// rights.
std::shared_ptr<Summary> MpViewerEntry() {
  auto members = GuildManager::GuildMemberList();
  return members ? members->GetGuildMemeber(Context::MyAccountId()) : nullptr;
}

void MpToast(int32_t text) { Zov::UI::ShowToastMessage(ToLocalize(text)); }

// A Yes/No box whose Yes alone runs `onYes`.
void MpAskYes(const std::string& message, std::function<void()> onYes) {
  // Any result other than Yes ends here without a call. The action is moved into the box's
  // callback and runs after the button's handler has returned, so it must own what it uses; the
  // callers capture copies and references, not pointers into the record.
  Zov::UI::OpenMessageBoxYesNo("", message, [onYes = std::move(onYes)](Result result) {
    if (result == Result::Yes && onYes) onYes();
  });
}

// Takes the id from MyGuild, whereas MpOwnGuildDataId takes it from GuildData. Each gives 0 when
// its source is missing.
int32_t MpMyGuildId() {
  auto mine = GuildManager::MyGuild();
  return mine ? mine->guild_id : 0;
}

int32_t MpOwnGuildDataId() {
  auto guild = GuildManager::GuildData();
  return guild ? guild->guild_id : 0;
}

// The applicant joined another guild meanwhile: the server leaves the message
// to this screen, and the member list is out of date.
bool MpAlreadyInGuild(const W::GuildAcceptJoin& call) {
  // True needs both the exact code and a table row whose message type leaves the text to the
  // screen. If the row is absent or has another type the result is false, and OnButtonAccept then
  // shows no toast of its own.
  const auto code = static_cast<int32_t>(call.ResponseCode());
  if (code != kCodeAlreadyInGuild) return false;
  const auto* row = Zov::Table::Manager::error_code.GetItem(-code);
  return row && row->MSG_TYPE == kMessageTypeLeftToScreen;
}

}  // namespace

// ---- member actions popup ----

Popup::UiPopupGuildMember()
    : R5Permission(MakeR5()), R4Permission(MakeR4()), R3Permission(MakeR3()), R2Permission(MakeR2()),
      R1Permission(MakeR1()), InviteWaitPermission(MakeInviteWait()), OtherGuild(MakeOtherGuild()),
      _accountSummary(std::make_unique<Summary>()) {}

// The references are taken over, but the tables are built anew and the record starts empty.
// _currentPermission points into the object's own tables, so carrying it over would leave the new
// popup reading the tables of the one it was copied from; it stays unlisted here and SetContent
// sets it.
Popup::UiPopupGuildMember(const UiPopupGuildMember& other)
    : PopupContent(other), buttonMarkName(other.buttonMarkName), spriteRank(other.spriteRank),
      labelName(other.labelName), commanderProfile(other.commanderProfile), widgetPosition(other.widgetPosition),
      labelPositionTitle(other.labelPositionTitle), labelPositionDesc(other.labelPositionDesc),
      widgetRemark(other.widgetRemark), labelRemark(other.labelRemark), buttons(other.buttons), labels(other.labels),
      tableButtons(other.tableButtons), buttonBg(other.buttonBg), R5Permission(MakeR5()), R4Permission(MakeR4()), R3Permission(MakeR3()),
      R2Permission(MakeR2()), R1Permission(MakeR1()), InviteWaitPermission(MakeInviteWait()),
      OtherGuild(MakeOtherGuild()), _accountSummary(std::make_unique<Summary>()) {}

Popup::~UiPopupGuildMember() = default;

// The name-mark button has a field of its own; the others sit in `buttons` at the index equal to
// their action's value. A list that is too short gives an empty reference, which MpShow and
// ButtonShowHide accept.
Engine::Ref<DevKit_::Button_::ElementButton> Popup::Button(MemberAction action) const {
  if (action == Action::markName) return buttonMarkName;
  const auto index = static_cast<size_t>(action);
  return index < buttons.size() ? buttons[index] : Engine::Ref<DevKit_::Button_::ElementButton>();
}

void Popup::InitializePage() {
  PopupContent::InitializePage();
  // Bounded by both the template's label list and kActionLabels, so a shorter list leaves the
  // later texts unset and a longer one doesn't read past the array. Labels share the index of the
  // action.
  for (size_t i = 0; i < labels.size() && i < static_cast<size_t>(kActionCount); ++i) {
    if (kActionLabels[i] != 0) X::SetLocalized(labels[i], kActionLabels[i]);
  }
  // The callbacks hold an engine reference and test it when they run, since a touch or a list
  // update may arrive when the popup no longer exists.
  Engine::Ref<Popup> self(this);
  const std::pair<Action, void (Popup::*)()> handlers[] = {
      {Action::teleportInvite, &Popup::OnButtonTeleport},
      {Action::detailView, &Popup::OnButtonDetail},
      {Action::defenceSupport, &Popup::OnButtonDefenceSupport},
      {Action::resourceSupport, &Popup::OnButtonResourceSupport},
      {Action::commmand, &Popup::OnButtonCommand},
      {Action::deport, &Popup::OnButtonDeport},
      {Action::demote, &Popup::OnButtonDemote},
      {Action::promote, &Popup::OnButtonPromote},
      {Action::transferMaster, &Popup::OnButtonMasterTransfer},
      {Action::markName, &Popup::OnButtonNote},
      {Action::accept, &Popup::OnButtonAccept},
      {Action::deny, &Popup::OnButtonDeny},
      {Action::masterChange, &Popup::OnButtonMasterChange},
      {Action::dismiss, &Popup::OnButtonDismiss},
      {Action::mail, &Popup::OnButtonMail},
  };
  for (const auto& [action, handler] : handlers) {
    // The init-capture copies the member pointer under its own name, because a plain capture of a
    // structured binding isn't allowed before C++20.
    X::SetClickEvent(Button(action), [self, handler = handler] {
      if (auto* popup = self.Get()) (popup->*handler)();
    });
  }
  X::SetClickEvent(buttonBg, [self] { if (self) self->Close(); });
  // Keeps an open popup in step with the member list: after a promotion or demotion, for instance,
  // the reread list brings the new rank and the buttons are worked out again.
  EventHandlerExtensions::BindEvent<T::GuildMemberList>(
      Engine::Ref<UiFrame>(this), [self](const auto& list) { if (self) self->OnUpdateGuildMember(list); },
      EventBind::OpenAndClose);
}

// For a target on the player's own server: the server id comes from the account, or is -1 when
// there is no account.
void Popup::SetContent(int32_t guildId, const Summary& accountSummary, Income income) {
  auto account = Zov::Data::Manager::Common::Account();
  SetContent(account ? account->server_id : -1, guildId, accountSummary, income);
}

// Fills the popup in a fixed order: the record and server first, then the kind of view, then the
// permission table for it, and Refresh last, because Refresh reads all of them. A reused popup
// gets each of these replaced here.
void Popup::SetContent(int64_t sectorId, int32_t guildId, const Summary& accountSummary, Income income) {
  *_accountSummary = accountSummary;
  _sectorId = sectorId;
  // The caller's `income` counts only for the player's own guild. For any other guild id it is
  // overridden with `other`, so a wrong argument can't bring up the administration buttons for a
  // stranger.
  _currntIncome = GuildManager::IsMyGuild(guildId) ? income : Income::other;
  if (commanderProfile) commanderProfile->Set(accountSummary.profile_image, accountSummary.account_id);
  if (_currntIncome == Income::other) {
    // A pending request to that guild selects the wider of the two outside tables; no request, or
    // no request list, selects OtherGuild.
    auto requests = GuildManager::GuildRequestList();
    _currentPermission = requests && requests->HasRequestGuild(guildId) ? &InviteWaitPermission : &OtherGuild;
    MpShow(buttonMarkName, false);
  } else {
    auto mine = GuildManager::MyGuild();
    // Missing guild data counts as rank 0 and, like rank 1 or an unexpected number, lands on the
    // lowest table.
    switch (mine ? mine->guild_rank : 0) {
      case 5: _currentPermission = &R5Permission; break;
      case 4: _currentPermission = &R4Permission; break;
      case 3: _currentPermission = &R3Permission; break;
      case 2: _currentPermission = &R2Permission; break;
      default: _currentPermission = &R1Permission; break;
    }
    // This button follows the viewer's position, not the rank tables: the manager sees it on
    // everyone's record but their own. MemberRefresh leaves it alone, so what is set here lasts
    // through list updates; PositionRefresh hides it again right after, within the Refresh below.
    auto viewer = MpViewerEntry();
    MpShow(buttonMarkName, viewer && viewer->guild_position == static_cast<int32_t>(Summary::GuildPosition::manager) &&
                             !accountSummary.IsMine());
  }
  Refresh();
}

void Popup::Refresh() {
  switch (_currntIncome) {
    case Income::member: MemberRefresh(); break;
    case Income::position: PositionRefresh(); break;
    case Income::other: OtherRefresh(); break;
  }
  // Laid out last, since the visible buttons are known only once the refresh has switched them all
  // on or off.
  if (tableButtons) tableButtons->Reposition();
}

// Decides one button from the target's rank and the given table. The player's own record shows
// none of these buttons, whatever the table says.
void Popup::ButtonShowHide(const Engine::Ref<DevKit_::Button_::ElementButton>& button, const Table& table,
                           const Summary& targetSummary, MemberAction action) {
  if (!button) return;
  const int rank = targetSummary.guild_rank;
  // The rank is used as a column index, and the tables have six columns, 0 to 5. A rank such as -1
  // or 6 hides the button before the lookup, which has no bounds check of its own.
  if (Context::IsMe(targetSummary.account_id) || rank < 0 || rank > 5) {
    MpShow(button, false);
    return;
  }
  const int32_t code = table[static_cast<size_t>(action)][static_cast<size_t>(rank)];
  MpShow(button, MpIsShown(code, targetSummary));
}

void Popup::Hide(MemberAction action) { MpShow(Button(action), false); }

void Popup::SetHeader() {
  const Summary& member = *_accountSummary;
  // Position 0 hides the whole position box; its two labels are still filled but aren't seen.
  MpShow(widgetPosition, member.guild_position != 0);
  const auto position = static_cast<Summary::GuildPosition>(member.guild_position);
  X::SetText(labelPositionTitle, Summary::GetGuildPoisionString(position));
  X::SetText(labelPositionDesc, Summary::GetGuildPoisionDescString(position));
  // The sprite is chosen by name from the rank: rank 3 gives "icon_rank3".
  if (spriteRank) spriteRank->spriteName = Zov::Text::Format("icon_rank{0}", member.guild_rank);
  // Names and remarks are typed by players, so they are escaped; otherwise markup characters in
  // them would be read as formatting by the label.
  X::SetText(labelName, Widgets::EscapeMarkup(member.name));
}

// The view from the member list: the tables drive every button except two. markName is left as
// SetContent decided it, and dismiss is hidden because it belongs to the position view.
void Popup::MemberRefresh() {
  const Table& table = _currentPermission ? *_currentPermission : R1Permission;
  for (const Action action : {Action::teleportInvite, Action::detailView, Action::defenceSupport,
                              Action::resourceSupport, Action::commmand, Action::deport, Action::demote,
                              Action::promote, Action::transferMaster, Action::accept, Action::deny,
                              Action::masterChange, Action::mail}) {
    ButtonShowHide(Button(action), table, *_accountSummary, action);
  }
  Hide(Action::dismiss);
  SetHeader();
  auto viewer = MpViewerEntry();
  // The remark shows only if the viewer's own record allows it, and then only if it has more than
  // white space. Both are tested on each refresh, so an emptied remark makes the box vanish with
  // the next member list.
  if (viewer && viewer->IsShowRemarkName()) {
    const bool hasRemark = !Zov::Utility::String::StringExtentions::IsNullOrWhiteSpace(_accountSummary->guild_remark);
    MpShow(widgetRemark, hasRemark);
    X::SetText(labelRemark, "\"" + Widgets::EscapeMarkup(_accountSummary->guild_remark) + "\"");
  } else {
    MpShow(widgetRemark, false);
  }
}

// The view from a guild position: everything that manages rank or membership is hidden outright,
// and three actions are left to the table. Dismiss has code 2 in the rank 5 table and 0 in the
// others, so only a viewer of rank 5 sees it, and only while the target holds a position.
void Popup::PositionRefresh() {
  const Table& table = _currentPermission ? *_currentPermission : R1Permission;
  for (const Action action : {Action::teleportInvite, Action::defenceSupport, Action::resourceSupport,
                              Action::commmand, Action::deport, Action::demote, Action::promote,
                              Action::transferMaster, Action::markName, Action::accept, Action::deny,
                              Action::masterChange}) {
    Hide(action);
  }
  for (const Action action : {Action::detailView, Action::mail, Action::dismiss}) {
    ButtonShowHide(Button(action), table, *_accountSummary, action);
  }
  SetHeader();
  MpShow(widgetRemark, false);
}

// The view of another guild's member. It walks the whole action range, so an action added to the
// enum is hidden here by default until it is named in the condition.
void Popup::OtherRefresh() {
  const Table& table = _currentPermission ? *_currentPermission : OtherGuild;
  for (int i = 0; i < kActionCount; ++i) {
    const auto action = static_cast<Action>(i);
    if (action == Action::detailView || action == Action::mail) {
      ButtonShowHide(Button(action), table, *_accountSummary, action);
    } else {
      Hide(action);
    }
  }
  SetHeader();
  MpShow(widgetRemark, false);
}

// The list's entry is copied into the popup's own record, found by account id. If the list is null
// or the member has left it, the last known record stays and is drawn again.
void Popup::OnUpdateGuildMember(const std::shared_ptr<T::GuildMemberList>& list) {
  if (list) {
    for (const auto& member : list->user_list) {
      if (member && member->account_id == _accountSummary->account_id) {
        *_accountSummary = *member;
        break;
      }
    }
  }
  Refresh();
}

// ---- help, information and contact ----

void Popup::OnButtonDetail() {
  // The request is addressed to the server given to SetContent, so a member of another server can
  // be looked up. The popup stays open until the answer succeeds and only then gives way to the
  // page; on failure nothing changes.
  Engine::Ref<Popup> self(this);
  auto call = std::make_shared<W::CommanderOtherInformation>(_accountSummary->account_id);
  call->Send.server_id = _sectorId;
  Zov::Scene::Ui::SendFor(*this,
      call,
      [self](W::CommanderOtherInformation& answer) {
        if (!answer.IsSuccess()) return;
        self->Close();
        if (auto page = UI_::FrameClassByName(kCommanderOther)) UI_::OpenContent(*page, UI_::ContentDataOf());
      },
      nullptr, nullptr, LockType::Delayed);
}

void Popup::OnButtonTeleport() {
  // Copied at the touch, so the invitation goes to the member the question was about even if the
  // popup's record changes while the box is open.
  const std::string target = _accountSummary->account_id;
  Zov::UI::OpenMessageBoxYesNo(ToLocalize(101671), ToLocalize(103434), [target, owner = Engine::Ref<Engine::Component>(this)](Result result) {
    if (result != Result::Yes) return;
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
        std::make_shared<W::GuildActionCommandSend>("guild_command_move", target),
        [](W::GuildActionCommandSend& call, const Vantel::Framework::UI::Opening&) {
          if (call.IsSuccess()) MpToast(103430);
        });
  }, "", "", false, true);
}

void Popup::OnButtonDefenceSupport() {
  Engine::Ref<Popup> self(this);
  // The whole record is copied, as its id and name are needed when the answer arrives, after the
  // popup has been closed.
  const Summary member = *_accountSummary;
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GetDefenseSupportersOther>(member.account_id),
      [self, member](W::GetDefenseSupportersOther& call) {
        // Two conditions have to hold: the call succeeded and the server gave 0 as its reason.
        // Otherwise the popup stays as it is.
        if (!call.IsSuccess() || call.Receive->reason != 0) return;
        self->Close();
        auto page = UI_::OpenContent<Zov::Scene::Ui::Content::Module::Embassy::UiDefenceSupport>(ToLocalize(101046));
        if (!page) return;
        const auto& location = call.Receive->location;
        // A location of fewer than two numbers would be read past its end, so it becomes cell (0,
        // 0).
        const Engine::Vector2Int cell = location.size() >= 2 ? Engine::Vector2Int(location[0], location[1])
                                                             : Engine::Vector2Int(0, 0);
        auto guild = GuildManager::GuildData();
        page->SetContent(
            std::make_shared<Zov::Scene::Ui::Content::Module::Embassy::UiDefenceSupport::FleetList>(
                call.Receive->defence_supporter_list),
            member.account_id, guild ? guild->short_name : std::string(), member.name, cell, "station",
            call.Receive->max_ship_count, false);
      },
      nullptr, nullptr, LockType::Delayed);
}

void Popup::OnButtonResourceSupport() {
  // The id is copied before Close, so the shortcut doesn't read the record of a popup that has
  // already been closed.
  const std::string target = _accountSummary->account_id;
  Close();
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kExchangeSupply), target);
}

void Popup::OnButtonCommand() {
  if (auto popup = UI_::OpenPopUp<GuildCommand::UiPopupGuildCommand>()) {
    // The command popup gets a record of its own, so a later list update here doesn't alter what
    // it is working on.
    popup->SetContent(std::make_shared<Summary>(*_accountSummary));
  }
}

void Popup::OnButtonNote() {
  if (auto popup = UI_::OpenPopUp<UiPopupGuildMemberRemark>()) {
    popup->SetContent(_accountSummary->guild_remark, _accountSummary->account_id);
  }
}

void Popup::OnButtonMail() {
  // The block test comes before Close: for a blocked member only a toast appears and this popup
  // stays open.
  if (Zov::Data::Manager::Commander::IsBlockByAccoutId(_accountSummary->account_id)) {
    MpToast(103251);
    return;
  }
  const Summary member = *_accountSummary;
  Close();
  OpenSendMessenger(member.name, member.account_id);
}

// ---- administration ----

void Popup::OnButtonPromote() {
  // Name, id and rank are fixed when the question is asked. A rank 2 member is sent as rank 3; a
  // list update while the box is open doesn't turn that into another step up.
  const Summary member = *_accountSummary;
  MpAskYes(Zov::Text::Format(ToLocalize(101322), Widgets::EscapeMarkup(member.name)), [member, owner = Engine::Ref<Engine::Component>(this)] {
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
        std::make_shared<W::GuildEditMemberPromote>(member.account_id, member.guild_rank + 1),
        [](W::GuildEditMemberPromote& call, const Vantel::Framework::UI::Opening&) {
          if (call.IsSuccess()) MpToast(101323);
        });
  });
}

void Popup::OnButtonDemote() {
  // Mirrors the promotion with one rank less: rank 3 is sent as 2. The tables offer demotion from
  // rank 2 upwards, so the lowest rank sent this way is 1.
  const Summary member = *_accountSummary;
  MpAskYes(Zov::Text::Format(ToLocalize(101320), Widgets::EscapeMarkup(member.name)), [member, owner = Engine::Ref<Engine::Component>(this)] {
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
        std::make_shared<W::GuildEditMemberDemote>(member.account_id, member.guild_rank - 1),
        [](W::GuildEditMemberDemote& call, const Vantel::Framework::UI::Opening&) {
          if (call.IsSuccess()) MpToast(101321);
        });
  });
}

void Popup::DemotePopupCallback(Result result) {
  if (result != Result::Yes) return;
  Net::Web::Manager::Send(
      std::make_shared<W::GuildEditMemberDemote>(_accountSummary->account_id, _accountSummary->guild_rank - 1),
      nullptr, nullptr, nullptr, LockType::Delayed);
}

void Popup::OnButtonDeport() {
  auto popup = UI_::OpenPopUp<UiPopupGuildMemberDeport>();
  if (!popup) return;
  Engine::Ref<Popup> self(this);
  // The expulsion popup opens on top and reports back after the server accepts; this popup then
  // closes too, since its member is no longer in the guild.
  popup->SetContent(*_accountSummary, [self](bool deported) {
    if (deported && self) self->Close();
  });
}

void Popup::OnButtonMasterTransfer() {
  Engine::Ref<Popup> self(this);
  const std::string target = _accountSummary->account_id;
  MpAskYes(ToLocalize(100081), [self, target] {
    // The box can outlast the popup, so the reference is tested first. The opening beneath has to
    // be taken while this popup is still open, before Close.
    if (!self) return;
    // The popup goes before the call: its answer is told on the page beneath.
    const auto beneath = Zov::Scene::Ui::OpeningBeneath(*self.Get());
    self->Close();
    Zov::Scene::Ui::SendThen(beneath,
        std::make_shared<W::GuildEditMemberTransferMaster>(target),
        [](W::GuildEditMemberTransferMaster& call, const Vantel::Framework::UI::Opening&) {
          if (call.IsSuccess()) MpToast(102044);
        });
  });
}

void Popup::OnButtonMasterChange() {
  const int64_t cost = Zov::Table::Manager::game_config.GetInt("GUILD_MASTER_CHANGE_CREDITS");
  const int64_t limitSeconds = Zov::Table::Manager::game_config.GetInt("GUILD_MASTER_CHANGE_DAYS");
  // Despite the key's name the limit is configured in seconds, and whole-number division drops a
  // part day: 604800 gives 7 days, 600000 gives 6. The same whole number goes into the message and
  // into the comparison below, so the player reads the limit that is applied.
  const int64_t days = limitSeconds / kSecondsPerDay;
  auto members = GuildManager::GuildMemberList();
  auto master = members ? members->GetMasterAccount() : nullptr;
  // Without a member list or a master in it there is no absence to measure, so no box opens.
  if (!master) return;
  const double awayDays =
      (Context::SynchronizedSecond() - static_cast<double>(master->update_time)) / kSecondsPerDay;
  // The takeover stays closed until the master has been away longer than the limit.
  const bool locked = awayDays <= static_cast<double>(days);
  const std::string masterId = master->account_id;
  Engine::Ref<Popup> self(this);
  const std::string message =
      Zov::Text::Format(ToLocalize(100086), days, X::ToCount(cost, 1));
  // Two boxes in a row ask for the same cost, and the call goes out only after Yes in both.
  // `locked` is passed to the first alone; the second is reached only through a Yes there, so it
  // passes false.
  UI_::OpenMessageboxUseGold(
      message, cost,
      [self, cost, masterId](Result result) {
        if (result != Result::Yes) return;
        UI_::OpenMessageboxUseGold(
            ToLocalize(102071), cost,
            [self, masterId](Result second) {
              if (second != Result::Yes) return;
              // Two questions have passed since the touch, so the popup is tested again before
              // use, and the opening beneath is taken before Close, as in the master transfer.
              if (!self) return;
              const auto beneath = Zov::Scene::Ui::OpeningBeneath(*self.Get());
              self->Close();
              Zov::Scene::Ui::SendThen(beneath,
                  std::make_shared<W::GuildEditChangeMaster>(masterId),
                  [](W::GuildEditChangeMaster& call, const Vantel::Framework::UI::Opening&) {
                    if (call.IsSuccess()) MpToast(102072);
                  });
            },
            ToLocalize(100085), "", false, true, false);
      },
      ToLocalize(100085), "", false, true, locked);
}

void Popup::OnButtonDismiss() {
  Engine::Ref<Popup> self(this);
  const Summary member = *_accountSummary;
  MpAskYes(Zov::Text::Format(ToLocalize(100088), Widgets::EscapeMarkup(member.name)), [self, member] {
    // The dismissal is told and the applicants are read again whatever is
    // open; the popup goes however the list call ends.
    SendAppointmentThenApplicants(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
                                  member.account_id, member.guild_position, false, 100098,
                                  [self] { self->Close(); });
  });
}

// The answer is handled in two callbacks: the first does the work that matters to the whole guild
// screen, the second touches only this popup. Keeping `self` out of the first lets it run when the
// popup is gone.
void Popup::OnButtonAccept() {
  Engine::Ref<Popup> self(this);
  const Summary applicant = *_accountSummary;
  MpAskYes(Zov::Text::Format(ToLocalize(102110), Widgets::EscapeMarkup(applicant.name)), [self, applicant] {
    // The members are read again after an acceptance, or when the applicant
    // joined another guild meanwhile, and the toasts tell it, whatever is
    // open; the close is the popup's.
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
        std::make_shared<W::GuildAcceptJoin>(applicant.account_id),
        [](W::GuildAcceptJoin& call, const Vantel::Framework::UI::Opening&) {
          if (call.IsSuccess()) {
            MpToast(102111);
            Net::Web::Manager::Send(std::make_shared<W::GuildMember>(MpOwnGuildDataId()), nullptr, nullptr, nullptr,
                                    LockType::Delayed);
          } else if (MpAlreadyInGuild(call)) {
            MpToast(102113);
            Net::Web::Manager::Send(std::make_shared<W::GuildMember>(MpMyGuildId()), nullptr, nullptr, nullptr,
                                    LockType::Delayed);
          }
        },
        [self](W::GuildAcceptJoin& call) {
          if (call.IsSuccess()) self->Close();
        });
  });
}

// Same split as the acceptance, but what is read again is the list of applicants: a refusal
// changes that list and not the members. A failed call leaves the popup open with no toast from
// here.
void Popup::OnButtonDeny() {
  Engine::Ref<Popup> self(this);
  const std::string target = _accountSummary->account_id;
  MpAskYes(ToLocalize(102114), [self, target] {
    // The applicants are read again after a refusal, and the toast tells it,
    // whatever is open.
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
        std::make_shared<W::GuildRejectJoin>(target),
        [](W::GuildRejectJoin& call, const Vantel::Framework::UI::Opening&) {
          if (!call.IsSuccess()) return;
          MpToast(102115);
          Net::Web::Manager::Send(std::make_shared<W::GuildJoinUserList>(), nullptr, nullptr, nullptr,
                                  LockType::Delayed);
        },
        [self](W::GuildRejectJoin& call) {
          if (call.IsSuccess()) self->Close();
        });
  });
}

// Passes on the same fields the registration names, after the base class has passed on its own.
// The two lists go element by element, as the visitor takes single references.
void Popup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonMarkName);
  v(spriteRank);
  v(labelName);
  v(commanderProfile);
  v(widgetPosition);
  v(labelPositionTitle);
  v(labelPositionDesc);
  v(widgetRemark);
  v(labelRemark);
  for (auto& button : buttons) v(button);
  for (auto& label : labels) v(label);
  v(tableButtons);
  v(buttonBg);
}

// ---- expulsion popup ----

Deport::UiPopupGuildMemberDeport() : _user(std::make_unique<Summary>()) {}

// The new popup starts with an empty record and without the other's callback, so it can't report
// an expulsion to the wrong opener before SetContent has run.
Deport::UiPopupGuildMemberDeport(const UiPopupGuildMemberDeport& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle),
      buttonApply(other.buttonApply), labelApply(other.labelApply), toggleGroup(other.toggleGroup),
      labelReasonNames(other.labelReasonNames), labelReasonDescs(other.labelReasonDescs), labelDesc(other.labelDesc),
      _user(std::make_unique<Summary>()) {}

Deport::~UiPopupGuildMemberDeport() = default;

void Deport::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<Deport> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonApply, [self] { if (self) self->OnClickApply(); });
  X::SetLocalized(labelTitle, 101671);
  X::SetLocalized(labelDesc, 100044);
  X::SetLocalized(labelApply, 101676);
  // Name and description of each reason share an index, and Reason derives the number it sends
  // from the toggle's index, so the toggles, both label lists and these arrays have to keep the
  // same order.
  constexpr int32_t kNames[] = {101438, 101439, 101440};
  constexpr int32_t kDescs[] = {100046, 100047, 100048};
  for (size_t i = 0; i < 3; ++i) {
    if (i < labelReasonNames.size()) X::SetLocalized(labelReasonNames[i], kNames[i]);
    if (i < labelReasonDescs.size()) X::SetLocalized(labelReasonDescs[i], kDescs[i]);
  }
}

// Has to run at each opening: it replaces the record and the callback left by the last use and
// clears the toggles.
void Deport::SetContent(const Summary& user, std::function<void(bool)> onClickDeport) {
  *_user = user;
  _onClickDeport = std::move(onClickDeport);
  // A popup back from the pool must not carry the last expulsion's reason.
  // (The group itself keeps one reason chosen once one was: the toggles are
  // switched off one by one and made touchable again.)
  if (toggleGroup) {
    for (const auto& toggle : toggleGroup->Toggles()) {
      if (!toggle) continue;
      // Both calls are needed: the first switches the reason off, the second lets it be touched
      // again after the group had fixed it as the chosen one.
      toggle->SetToggle(false, false);
      toggle->SetButtonEnable(true);
    }
  }
}

// Reasons are numbered from 1 by toggle position: the second toggle on gives 2. With none on, or
// without a group, the result is 0, and OnClickApply sends that as it is. Should several be on,
// the last one counts.
int32_t Deport::Reason() const {
  int32_t reason = 0;
  if (!toggleGroup) return reason;
  const auto& toggles = toggleGroup->Toggles();
  for (size_t i = 0; i < toggles.size(); ++i) {
    if (toggles[i] && toggles[i]->IsToggle()) reason = static_cast<int32_t>(i) + 1;
  }
  return reason;
}

void Deport::OnClickApply() {
  Engine::Ref<Deport> self(this);
  MpAskYes(ToLocalize(100079), [self] {
    if (!self) return;
    // Record and reason are read at the Yes, not at the touch on the apply button. The copy lets
    // the toast name the member even if the popup is closed or refilled before the answer.
    const Summary user = *self->_user;
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
        std::make_shared<W::GuildDeport>(user.account_id, self->Reason()),
        [user](W::GuildDeport& call, const Vantel::Framework::UI::Opening&) {
          if (call.IsSuccess()) {
            Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(101605), Widgets::EscapeMarkup(user.name)));
          }
        },
        [self](W::GuildDeport& call) {
          if (!call.IsSuccess()) return;
          // The callback is copied to a local first, so the function stays alive while it runs
          // even if the field is changed meanwhile. It closes the member popup underneath, and
          // this popup follows; on failure neither happens and another reason can be tried.
          if (auto callback = self->_onClickDeport) callback(true);
          self->Close();
        });
  });
}

// Covers the same fields as the registration and the copy constructor, so a new reference field
// has to be added here as well.
void Deport::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(buttonApply);
  v(labelApply);
  v(toggleGroup);
  for (auto& label : labelReasonNames) v(label);
  for (auto& label : labelReasonDescs) v(label);
  v(labelDesc);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMember
