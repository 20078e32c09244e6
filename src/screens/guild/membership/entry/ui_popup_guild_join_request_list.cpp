// The player's pending applications and their cells.
#include "screens/guild/membership/entry/ui_popup_guild_join_request_list.h"

#include <memory>
#include <utility>

#include "core/util/text/string_format.h"
#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/entry/ui_guild_join_info.h"
#include "ui/kit/element_button.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Summary = Zov::Data::Source::Packet::GuildSummary;
using RequestItem = UiGuildRequestItem;
using RequestPopup = UiPopupGuildJoinRequestList;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;

// The flag's initialiser runs at static start-up and registers both classes with their fields
// under string names; nothing reads the flag afterwards. The names are typed by hand here, so
// renaming a member leaves its string as it was.
const bool kJoinRequestTypes = [] {
  Engine::TemplateTypes::Register<RequestItem>(RequestItem::FullName)
      .Field("labelNameTitle", &RequestItem::labelNameTitle)
      .Field("labelName", &RequestItem::labelName)
      .Field("labelLanguage", &RequestItem::labelLanguage)
      .Field("labelMasterTitle", &RequestItem::labelMasterTitle)
      .Field("labelMaster", &RequestItem::labelMaster)
      .Field("labelMemberTitle", &RequestItem::labelMemberTitle)
      .Field("labelMember", &RequestItem::labelMember)
      .Field("labelPowerTitle", &RequestItem::labelPowerTitle)
      .Field("labelPower", &RequestItem::labelPower)
      .Field("spriteFlag", &RequestItem::spriteFlag)
      .Field("buttonInfo", &RequestItem::buttonInfo)
      .Field("buttonCancel", &RequestItem::buttonCancel)
      .Field("labelInfo", &RequestItem::labelInfo)
      .Field("labelCancel", &RequestItem::labelCancel);
  // Inherits brings in what PopupContent registers, so just the popup's own six fields are listed
  // here.
  Engine::TemplateTypes::Register<RequestPopup>(RequestPopup::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &RequestPopup::buttonClose)
      .Field("buttonConfirm", &RequestPopup::buttonConfirm)
      .Field("labelTitle", &RequestPopup::labelTitle)
      .Field("labelConfirm", &RequestPopup::labelConfirm)
      .Field("itemTemplate", &RequestPopup::itemTemplate)
      .Field("scrollview", &RequestPopup::scrollview);
  return true;
}();

// Hands out a copy of the stored applications, or an empty vector when the client state holds no
// list. The build and each cell fill call it afresh, so two calls can see lists of different
// length.
std::vector<Summary> PendingRequests() {
  auto requests = Zov::Data::Manager::Guild::GuildRequestList();
  return requests ? requests->guild_list : std::vector<Summary>{};
}

}  // namespace

// ---- cell ----

RequestItem::UiGuildRequestItem() : _request(std::make_unique<Summary>()) {}

// Copies the 14 widget references but none of the cell's state. The summary sits in a unique_ptr,
// which cannot be copied, so the copy gets a blank one of its own. `_activated` is not named here
// and starts false, so the copy's first Set binds clicks to the copy and not to the cell it was
// made from.
RequestItem::UiGuildRequestItem(const UiGuildRequestItem& other)
    : IScrollViewItem(other), labelNameTitle(other.labelNameTitle), labelName(other.labelName),
      labelLanguage(other.labelLanguage), labelMasterTitle(other.labelMasterTitle), labelMaster(other.labelMaster),
      labelMemberTitle(other.labelMemberTitle), labelMember(other.labelMember), labelPowerTitle(other.labelPowerTitle),
      labelPower(other.labelPower), spriteFlag(other.spriteFlag), buttonInfo(other.buttonInfo),
      buttonCancel(other.buttonCancel), labelInfo(other.labelInfo), labelCancel(other.labelCancel),
      _request(std::make_unique<Summary>()) {}

// Defaulted here and not in the header, because the header only forward-declares GuildSummary and
// unique_ptr needs the complete type to delete it.
RequestItem::~UiGuildRequestItem() = default;

// Binds the two buttons once per cell, although Set runs for each application the cell shows. The
// handlers read `_request` at the tap, so they follow the cell's current guild without being bound
// again.
void RequestItem::FirstActivation() {
  if (_activated) return;
  _activated = true;
  Engine::Ref<RequestItem> self(this);
  X::SetClickEvent(buttonInfo, [self] { if (self) self->OnShowGuildInfo(); });
  X::SetClickEvent(buttonCancel, [self] { if (self) self->OnCancelJoinGuild(); });
}

// Takes its own copy of the summary, since the caller passes an element of a temporary list. The
// copy is what the two buttons later act on.
void RequestItem::Set(const Summary& guild) {
  FirstActivation();
  *_request = guild;
  X::SetLocalized(labelNameTitle, 101399);
  // Names come from players, so the short name, the name and the master's name below are escaped
  // before they reach a label.
  X::SetText(labelName, Widgets::EscapedTag(guild.short_name) + " " + Widgets::EscapeMarkup(guild.name));
  // A locale without a row in the language table gives an empty label, which also wipes the text
  // of the guild shown before.
  const auto* language = Zov::Table::Manager::guild_language.GetItem(guild.locale);
  X::SetText(labelLanguage, language ? ToLocalize(language->NAME_) : std::string());
  X::SetIconFlag(spriteFlag, guild.nation);
  X::SetLocalized(labelMasterTitle, 101428);
  X::SetText(labelMaster, Widgets::EscapeMarkup(guild.master_name));
  X::SetLocalized(labelMemberTitle, 101296);
  X::SetText(labelMember, Zov::Text::Format("{0}/{1}", guild.member_count, guild.max_member));
  X::SetLocalized(labelPowerTitle, 104497);
  X::SetText(labelPower, X::ToCount(guild.force_value, 1));
  X::SetLocalized(labelInfo, 101300);
  X::SetLocalized(labelCancel, 101713);
}

// Asks the server for the guild before opening its page, and goes on only when the call succeeds
// and carries a guild. Otherwise the popup stays as it is.
void RequestItem::OnShowGuildInfo() {
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildInfo>(-1, _request->guild_id),
      [](W::GuildInfo& call) {
        if (!call.IsSuccess() || !call.Receive->guild) return;
        if (auto page = UI_::OpenContent<UiGuildJoinInfo>(ToLocalize(UiGuildJoinInfo::kTextTitle))) {
          page->SetContent(call.Receive->guild->guild_id);
        }
        // Stands outside the page test, so the popups close even when no page was opened.
        UI_::CloseAllPopUp();
      },
      nullptr, nullptr, LockType::Delayed);
}

void RequestItem::OnCancelJoinGuild() {
  // The question is about the guild shown now: a new request list while the
  // box is up hands this cell another guild, and Yes withdraws this one. What
  // the answer shows is the popup's, not the cell's: a rebuild of the list
  // gives the cell a new hand-out.
  const int32_t guildId = _request->guild_id;
  // The popup is looked up at the tap, while the cell still hangs under it. A cell without such a
  // parent falls back to its own opening.
  const auto popup = GetComponentInParent<UiPopupGuildJoinRequestList>(true);
  using Vantel::Framework::UI::Opening;
  const Opening opening = popup ? Opening::Of(*popup.Get()) : Opening::Of(*this);
  // The callback holds the opening and the guild id by value and does not touch the cell, which
  // may show another guild by the time the player answers.
  Zov::UI::OpenMessageBoxYesNo(ToLocalize(101671), ToLocalize(101319), [opening, guildId](Result result) {
    CancelJoinGuildPopupResult(opening, guildId, result);
  });
}

// Static, so it works from its arguments alone. Any answer but Yes ends here with nothing sent.
void RequestItem::CancelJoinGuildPopupResult(const Vantel::Framework::UI::Opening& opening, int32_t guildId,
                                             Result result) {
  if (result != Result::Yes) return;
  // The withdrawal is told and the player's applications are read again
  // whatever is open; the closing on a failure is the popup's.
  Zov::Scene::Ui::SendThen(opening,
      std::make_shared<W::GuildRequestCancelJoin>(guildId),
      [](W::GuildRequestCancelJoin& call, const Vantel::Framework::UI::Opening&) {
        // On failure nothing is told here; CancelCallback handles that case. On success the toast
        // is shown and the list is requested again, rather than the entry being removed locally.
        if (!call.IsSuccess()) return;
        Zov::UI::ShowToastMessage(ToLocalize(100026));
        Net::Web::Manager::Send(std::make_shared<W::GuildRequestGuildList>(), LockType::Delayed);
      },
      [](W::GuildRequestCancelJoin& call) { CancelCallback(call); });
}

// Acts on a failure only. After a success the popup stays open and is rebuilt when a new request
// list arrives, closing itself if that list is empty.
void RequestItem::CancelCallback(W::GuildRequestCancelJoin& call) {
  if (!call.IsSuccess()) UI_::ClosePopUp<UiPopupGuildJoinRequestList>();
}

// Visits the same 14 references that the registration and the copy constructor name. A reference
// added to the class belongs in all three places.
void RequestItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  // The labels share one type, so they can go through a single loop; the sprite and the buttons
  // have other types and are visited one by one.
  for (auto* ref : {&labelNameTitle, &labelName, &labelLanguage, &labelMasterTitle, &labelMaster, &labelMemberTitle,
                    &labelMember, &labelPowerTitle, &labelPower, &labelInfo, &labelCancel}) {
    v(*ref);
  }
  v(spriteFlag);
  v(buttonInfo);
  v(buttonCancel);
}

// ---- popup ----

RequestPopup::UiPopupGuildJoinRequestList(const UiPopupGuildJoinRequestList& other)
    : PopupContent(other), IScrollViewController(other), buttonClose(other.buttonClose),
      buttonConfirm(other.buttonConfirm), labelTitle(other.labelTitle), labelConfirm(other.labelConfirm),
      itemTemplate(other.itemTemplate), scrollview(other.scrollview) {}

// The scroll view was given this popup as its controller in InitializePage. Clearing it keeps the
// view from calling into a destroyed popup.
RequestPopup::~UiPopupGuildJoinRequestList() {
  if (scrollview) scrollview->SetController(nullptr);
}

// Runs the base set-up first, then binds the buttons, the list and the data event. Both buttons do
// the same thing: they close the popup.
void RequestPopup::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<RequestPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonConfirm, [self] { if (self) self->Close(); });
  X::SetLocalized(labelConfirm, 101656);
  X::SetLocalized(labelTitle, 101715);
  // The template is only the pattern for the cells, so it is hidden itself.
  if (itemTemplate) itemTemplate->sceneObject()->SetActive(false);
  if (scrollview) scrollview->Initialize(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildJoinRequestList>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Zov::Data::Target::GuildJoinRequestList>& list) {
        if (self) self->OnUpdateGuildJoinRequestList(list);
      },
      EventBind::OpenAndClose);
}

// Builds the list from the stored state on waking, without waiting for a data event.
void RequestPopup::OnWakeUp() {
  PopupContent::OnWakeUp();
  if (scrollview) scrollview->BuildAndRefresh(Location::None);
}

// The event's own list is ignored; the rebuild reads the stored one through PendingRequests.
void RequestPopup::OnUpdateGuildJoinRequestList(const std::shared_ptr<Zov::Data::Target::GuildJoinRequestList>&) {
  if (scrollview) scrollview->BuildAndRefresh(Location::None);
}

// Gives the scroll view one entry per application. Each entry is the same template, so 3
// applications give 3 equal references, and the index alone later tells which guild a cell shows.
void RequestPopup::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  const auto pending = PendingRequests();
  if (pending.empty()) {
    // Closing from within the build covers both ways here: waking with nothing pending, and an
    // update that removed the last application.
    Close();
    return;
  }
  if (!itemTemplate) return;
  for (size_t i = 0; i < pending.size(); ++i) buildMeta.push_back(itemTemplate);
}

// Fills a cell from the list as it is now, not as it was at the build. If it has shrunk from 3 to
// 2 in between, index 2 fails the bounds test and the cell is left alone.
void RequestPopup::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto cell = item.As<UiGuildRequestItem>();
  const auto pending = PendingRequests();
  if (!cell || index < 0 || static_cast<size_t>(index) >= pending.size()) return;
  cell->Set(pending[static_cast<size_t>(index)]);
}

void RequestPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(buttonConfirm);
  v(labelTitle);
  v(labelConfirm);
  v(itemTemplate);
  v(scrollview);
}

}  // namespace Zov::Scene::Ui::Content::Guild
