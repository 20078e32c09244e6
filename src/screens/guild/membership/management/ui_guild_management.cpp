// The guild management page and its entry cell.
#include "screens/guild/membership/management/ui_guild_management.h"

#include <charconv>
#include <memory>
#include <utility>

#include "core/ui/ui_seam.h"
#include "data/records/account_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/to_localize.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/command/ui_popup_guild_command.h"
#include "screens/guild/membership/emblem/ui_guild_mark.h"
#include "screens/guild/membership/entry/ui_guild_create_and_list.h"
#include "screens/guild/membership/info/ui_guild_info.h"
#include "screens/guild/membership/permissions/ui_popup_guild_authority.h"
#include "screens/guild/membership/ranking/ui_guild_donation_rank.h"
#include "screens/guild/membership/settings/ui_guild_setting.h"
#include "screens/guild/membership/vote/ui_guild_vote.h"
#include "ui/kit/element_button.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using GuildManager = Zov::Data::Manager::Guild;
using ManagementPage = UiGuildManagement;
using ManagementItem = UiGuildManagementItem;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;
using ManagementMember = Zov::Data::Source::Packet::AccountSummary;

// Shown as a toast by the entries that have no screen to open.
constexpr int32_t kTextNotYet = 102780;

const bool kManagementTypes = [] {
  Engine::TemplateTypes::Register<ManagementItem>(ManagementItem::FullName)
      .Field("button", &ManagementItem::button)
      .Field("label", &ManagementItem::label)
      .Field("spriteCount", &ManagementItem::spriteCount)
      .Field("labelCount", &ManagementItem::labelCount);
  Engine::TemplateTypes::Register<ManagementPage>(ManagementPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("spriteEmblem", &ManagementPage::spriteEmblem)
      .Field("scrollview", &ManagementPage::scrollview)
      .Field("itemTemplate", &ManagementPage::itemTemplate);
  return true;
}();

// Reads the guild data afresh on each call and answers false when there is none, so entries that
// need a permission stay out of the list.
bool ManagementHas(T::GuildPermission permission) {
  auto guild = GuildManager::GuildData();
  return guild && guild->HasPermission(permission);
}

// Finds the player's own record in the member list by account id. A list that is not there, or one
// without the player, counts as not being an assistant.
bool ManagementIsAssistant() {
  auto members = GuildManager::GuildMemberList();
  auto mine = members ? members->GetGuildMemeber(Zov::Data::Source::Packet::RecordContext::MyAccountId()) : nullptr;
  return mine && mine->HasGuildPosition(static_cast<int32_t>(ManagementMember::GuildPosition::assistant));
}

// Gives 0 when the player has no guild record; the requests below are then sent with 0.
int32_t ManagementGuildId() {
  auto mine = GuildManager::MyGuild();
  return mine ? mine->guild_id : 0;
}

}  // namespace

// ---- entry cell ----

ManagementItem::UiGuildManagementItem(const UiGuildManagementItem& other)
    : IScrollViewItem(other), button(other.button), label(other.label), spriteCount(other.spriteCount),
      labelCount(other.labelCount) {}

// Sets every visible part anew, since a pooled cell may have shown another entry before. A number
// of 3 shows the count sprite with "3"; 0 hides the sprite and leaves the old text in labelCount.
void ManagementItem::Set(const std::string& text, std::function<void()> OnClick, int number) {
  X::SetText(label, text);
  X::SetClickEvent(button, std::move(OnClick));
  if (spriteCount) spriteCount->sceneObject()->SetActive(number >= 1);
  if (number >= 1) X::SetText(labelCount, std::to_string(number));
}

void ManagementItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(button);
  v(label);
  v(spriteCount);
  v(labelCount);
}

// ---- page ----

ManagementPage::UiGuildManagement(const UiGuildManagement& other)
    : UiPageForZov(other), IScrollViewController(other), spriteEmblem(other.spriteEmblem),
      scrollview(other.scrollview), itemTemplate(other.itemTemplate) {}

// Rebuild hands the scroll view a pointer to this page, so it is taken back here before the page
// is gone.
ManagementPage::~UiGuildManagement() {
  if (scrollview) scrollview->SetController(nullptr);
}

// Ties the page to changes of the guild: a posted guild runs Refresh, which ends in Rebuild.
// OnOpen therefore just asks for the guild and builds nothing itself.
void ManagementPage::InitializePage() {
  UiPageForZov::InitializePage();
  Engine::Ref<ManagementPage> self(this);
  EventHandlerExtensions::BindEvent<T::Guild>(
      Engine::Ref<UiFrame>(this), [self](const std::shared_ptr<T::Guild>&) { if (self) self->Refresh(); },
      EventBind::OpenAndClose);
  // The template is hidden as an object of its own; it serves as the pattern for the cells.
  if (itemTemplate) itemTemplate->sceneObject()->SetActive(false);
}

void ManagementPage::OnOpen() {
  UiPageForZov::OnOpen();
  // The answer posts the guild, whose change rebuilds the entries.
  Net::Web::Manager::Send(std::make_shared<W::GuildInfo>(ManagementGuildId()), nullptr, nullptr, nullptr,
                          LockType::Delayed);
}

// Asks for the rank first and for the votes after that has succeeded, and rebuilds once both are
// in. If either request fails, the entries stay as they were. The vote list has to arrive before
// Rebuild, which reads the number of open votes from it.
void ManagementPage::Refresh() {
  Engine::Ref<ManagementPage> self(this);
  using RefreshFlag = W::Refresh::Flag;
  using GuildFlag = W::RefreshGuild::Flag;
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::Refresh>(std::vector<RefreshFlag>{RefreshFlag::GuildRank}),
      [self](W::Refresh& rank) {
        if (!rank.IsSuccess()) return;
        Zov::Scene::Ui::SendFor(self,
            std::make_shared<W::RefreshGuild>(std::vector<GuildFlag>{GuildFlag::VoteList}),
            [self](W::RefreshGuild& votes) {
              if (votes.IsSuccess()) self->Rebuild();
            },
            nullptr, nullptr, LockType::Delayed);
      },
      nullptr, nullptr, LockType::Delayed);
}

// Builds the entries from the data held now, in the order they are shown, and then has the scroll
// view draw them.
void ManagementPage::Rebuild() {
  if (auto guild = GuildManager::GuildData()) {
    int32_t emblem = 0;
    const auto& text = guild->emblem;
    // The emblem is stored as text. "12" gives 12; an empty text or one that starts with a letter
    // fails to parse, and "0" is turned down by the last test. In those cases the sprite keeps
    // what it showed before.
    if (std::from_chars(text.data(), text.data() + text.size(), emblem).ec == std::errc() && emblem > 0) {
      X::SetIconGuildMark(spriteEmblem, emblem);
    }
  }
  Engine::Ref<ManagementPage> self(this);
  // Turns a member function into a click action that looks the page up when clicked and does
  // nothing if it is gone.
  auto on = [self](void (ManagementPage::*handler)()) {
    return [self, handler] {
      if (auto* page = self.Get()) (page->*handler)();
    };
  };
  auto notYet = [] { Zov::UI::ShowToastMessage(ToLocalize(kTextNotYet)); };
  using GP = T::GuildPermission;
  // Starts from an empty list, because Rebuild runs again on later guild changes and would
  // otherwise add every entry twice.
  _guildManagermentList.clear();
  auto add = [this](int32_t text, std::function<void()> action, int number = 0) {
    _guildManagermentList.push_back({ToLocalize(text), std::move(action), number, false});
  };
  // Any one of these seven permissions opens the settings, and an assistant gets the entry without
  // holding any of them. The emblem permission does not count here, as it has its own entry below.
  // A player with no permission and no assistant post sees 7 entries in all; one with everything
  // sees 11.
  if (ManagementHas(GP::CHANGE_AD) || ManagementHas(GP::CHANGE_JOIN_CONDITION) || ManagementHas(GP::CHANGE_NAME) ||
      ManagementHas(GP::CHANGE_SHORT_NAME) || ManagementHas(GP::CHANGE_LANGUAGE) ||
      ManagementHas(GP::CHANGE_RANK_NAME) || ManagementHas(GP::CHANGE_NATION) || ManagementIsAssistant()) {
    add(101298, on(&ManagementPage::OnGuildSetting));
  }
  add(101300, on(&ManagementPage::OnGuildInfo));
  if (ManagementHas(GP::GUILD_MESSAGE_CONTROL)) add(103395, notYet);
  if (ManagementHas(GP::SEND_GUILD_ORDER)) add(103396, on(&ManagementPage::OnGuildCommand));
  add(101397, on(&ManagementPage::OnGuildAuthorityPopup));
  if (ManagementHas(GP::CHANGE_EMBLEM)) add(101413, on(&ManagementPage::OnGuildMark));
  auto votes = GuildManager::GuildVoteList();
  // A missing vote list counts as 0, which hides the count sprite.
  add(103398, on(&ManagementPage::OnGuildVote), votes ? votes->GetShouldVotingCount() : 0);
  add(103346, notYet);
  add(103399, on(&ManagementPage::OnGuildDonationRank));
  add(103393, on(&ManagementPage::OnGuildOther));
  // Text and action are left empty on purpose: the flag makes OnUpdateScrollViewInstance choose
  // both when the cell is drawn.
  _guildManagermentList.push_back({std::string(), nullptr, 0, true});
  // Comes after the list is complete, since the scroll view gets the number of cells and their
  // contents from it through the two callbacks below.
  if (scrollview) {
    scrollview->Initialize(this);
    scrollview->BuildAndRefresh(Location::Front);
  }
}

// Adds the same template once per entry, so item i of the scroll view matches entry i of the list.
// Without a template there are no cells.
void ManagementPage::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!itemTemplate) return;
  for (size_t i = 0; i < _guildManagermentList.size(); ++i) buildMeta.push_back(itemTemplate);
}

void ManagementPage::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto cell = item.As<ManagementItem>();
  // The sign is tested before the cast, because a negative index would turn into a huge size_t.
  if (!cell || index < 0 || static_cast<size_t>(index) >= _guildManagermentList.size()) return;
  const auto& entry = _guildManagermentList[static_cast<size_t>(index)];
  // Pooled cells are named by the entry they show, so a scripted run can pick one.
  cell->sceneObject()->name("managementEntry" + std::to_string(index));
  if (!entry.isGuildRemove) {
    cell->Set(entry.localizeButtonLabel, entry.OnClick, entry.number);
    return;
  }
  // The last entry follows the rank the player holds now.
  Engine::Ref<ManagementPage> self(this);
  auto mine = GuildManager::MyGuild();
  // Rank 5 is treated as the guild's master, who is offered the removal of the guild; any other
  // rank is offered leaving it. A missing record also leads to leaving.
  const bool master = mine && mine->guild_rank == 5;
  // The action captures the same master value that chose the text, so a click does what the label
  // says even if the rank has changed since the cell was drawn.
  cell->Set(ToLocalize(master ? 101304 : 101305),
            [self, master] {
              if (!self) return;
              if (master) {
                self->OnGuildRemove();
              } else {
                self->OnGuildLeave();
              }
            },
            0);
}

void ManagementPage::OnGuildSetting() {
  using Setting = GuildSetting::UiGuildSetting;
  if (auto page = UI_::OpenContent<Setting>(ToLocalize(Setting::kTextTitle))) page->SetContent();
}

// Passes on the guild data as it is at the click, which may be null.
void ManagementPage::OnGuildInfo() {
  if (auto page = UI_::OpenContent<UiGuildInfo>(ToLocalize(UiGuildInfo::kTextTitle))) {
    page->SetContent(GuildManager::GuildData());
  }
}

void ManagementPage::OnGuildCommand() {
  // A command from here goes to the whole guild.
  if (auto popup = UI_::OpenPopUp<GuildCommand::UiPopupGuildCommand>()) popup->SetContent(nullptr);
}

void ManagementPage::OnGuildAuthorityPopup() {
  if (auto popup = UI_::OpenPopUp<UiPopupGuildAuthority>()) popup->SetContent();
}

void ManagementPage::OnGuildMark() {
  if (auto page = UI_::OpenContent<UiGuildMark>(ToLocalize(UiGuildMark::kTextTitle))) page->Refresh();
}

// Requests the members first and opens the vote page only when they have arrived. On failure the
// player stays on this page.
void ManagementPage::OnGuildVote() {
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildMember>(ManagementGuildId()),
      [](W::GuildMember& call) {
        if (!call.IsSuccess()) return;
        using Vote = GuildVote::UiGuildVote;
        if (auto page = UI_::OpenContent<Vote>(ToLocalize(Vote::kTextTitle))) page->SetContent();
      },
      nullptr, nullptr, LockType::Delayed);
}

// Works like the vote entry: the donation data is fetched first and the ranking opens on success,
// here as content of the information type.
void ManagementPage::OnGuildDonationRank() {
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildActionDonateInfo>(),
      [](W::GuildActionDonateInfo& call) {
        if (!call.IsSuccess()) return;
        using Rank = GuildRanking::UiGuildDonationRank;
        if (auto page = UI_::OpenContent<Rank>(ToLocalize(Rank::kTextTitle), UI_::EContentType::information)) {
          page->SetContent();
        }
      },
      nullptr, nullptr, LockType::Delayed);
}

void ManagementPage::OnGuildOther() {
  // The page fills itself as it opens (its search frame and page 1).
  UI_::OpenContent<UiGuildList>(ToLocalize(UiGuildList::kTextTitle));
}

// Asks before removing. The box holds a reference to the page as a plain component and calls a
// static function, so the answer does not go through a page pointer.
void ManagementPage::OnGuildRemove() { Zov::UI::OpenMessageBoxYesNo("", ToLocalize(101313), [owner = Engine::Ref<Engine::Component>(this)](Result result) {
    RemovePopupCallback(owner, result);
  });
}

// Any answer but Yes ends here without a request. After Yes two handlers wait for the reply: the
// lambda shows the toast, and RemoveCallback changes the page.
void ManagementPage::RemovePopupCallback(const Engine::Ref<Engine::Component>& owner, Result result) {
  if (result != Result::Yes) return;
  // The membership the answer clears may close the guild's pages first: the
  // toast is told whatever is open.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner), std::make_shared<W::GuildRemove>(),
      [](W::GuildRemove& call, const Vantel::Framework::UI::Opening&) {
        if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(101315));
      },
      &RemoveCallback);
}

// Goes to the main page, as the guild these pages belong to no longer exists. A failed call leaves
// the player where he is.
void ManagementPage::RemoveCallback(W::GuildRemove& call) {
  if (call.IsSuccess()) Zov::UI::OpenMainPage();
}

// Takes the same path as the removal, with its own question, request and toast.
void ManagementPage::OnGuildLeave() { Zov::UI::OpenMessageBoxYesNo("", ToLocalize(101316), [owner = Engine::Ref<Engine::Component>(this)](Result result) {
    OnGuildLeavePopupCallback(owner, result);
  });
}

// As with the removal, only Yes sends the request, and the toast and the change of page are
// separate handlers.
void ManagementPage::OnGuildLeavePopupCallback(const Engine::Ref<Engine::Component>& owner, Result result) {
  if (result != Result::Yes) return;
  // As for the removal: the toast is told whatever is open.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner), std::make_shared<W::GuildLeave>(),
      [](W::GuildLeave& call, const Vantel::Framework::UI::Opening&) {
        if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(101317));
      },
      &OnGuildLeaveCallback);
}

// Leaves the guild's pages only after the server has confirmed; on failure nothing moves.
void ManagementPage::OnGuildLeaveCallback(W::GuildLeave& call) {
  if (call.IsSuccess()) Zov::UI::OpenMainPage();
}

// Passes on the base page's references first, then the three Ref fields registered at the top. A
// new Ref field needs a line here, in the registration and in the copy constructor.
void ManagementPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(spriteEmblem);
  v(scrollview);
  v(itemTemplate);
}

}  // namespace Zov::Scene::Ui::Content::Guild
