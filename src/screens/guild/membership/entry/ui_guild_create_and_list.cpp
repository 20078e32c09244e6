// The guild entry page and the other-guilds page.
#include "screens/guild/membership/entry/ui_guild_create_and_list.h"

#include <memory>

#include "core/ui/ui_seam.h"
#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/entry/ui_guild_join_info.h"
#include "screens/guild/membership/entry/ui_guild_search.h"
#include "screens/guild/membership/entry/ui_popup_guild_create.h"
#include "screens/guild/membership/info/ui_guild_info.h"
#include "screens/guild/membership/entry/ui_popup_guild_join_request_list.h"
#include "ui/kit/element_button.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Summary = Zov::Data::Source::Packet::GuildSummary;


// Registers both pages during static initialization. `UiGuildList` lists no fields because its one
// reference, the search frame, is obtained each time the page opens.
const bool kEntryTypes = [] {
  using Entry = UiGuildCreateAndList;
  Engine::TemplateTypes::Register<Entry>(Entry::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("buttonCreate", &Entry::buttonCreate)
      .Field("labelCreate", &Entry::labelCreate)
      .Field("buttonJoinRequests", &Entry::buttonJoinRequests)
      .Field("labelJoinRequests", &Entry::labelJoinRequests);
  Engine::TemplateTypes::Register<UiGuildList>(UiGuildList::FullName).Inherits<Zov::Scene::Ui::UiPageForZov>();
  return true;
}();


}  // namespace

// ---- entry page ----

UiGuildCreateAndList::UiGuildCreateAndList(const UiGuildCreateAndList& other)
    : UiPageForZov(other), buttonCreate(other.buttonCreate), labelCreate(other.labelCreate),
      buttonJoinRequests(other.buttonJoinRequests), labelJoinRequests(other.labelJoinRequests) {}

// Sets the fixed texts and handlers once. Opening the page is a separate step, in which `OnOpen`
// fills it through `SetContent`.
void UiGuildCreateAndList::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetLocalized(labelCreate, 101714);
  X::SetLocalized(labelJoinRequests, 101725);
  Engine::Ref<UiGuildCreateAndList> self(this);
  X::SetClickEvent(buttonCreate, [self] {
    if (self) self->OnClickCreate();
  });
  // Captures nothing, since opening the popup needs no state of the page.
  X::SetClickEvent(buttonJoinRequests, [] {
    UI_::OpenPopUp<UiPopupGuildJoinRequestList>();
  });
  // A change in the list of join requests arrives here and leads to `Refresh`, which decides
  // whether the requests button is shown.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildJoinRequestList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
}

void UiGuildCreateAndList::OnOpen() {
  UiPageForZov::OnOpen();
  SetContent();
}

// Runs on every opening: takes the search frame, empties it, and sets what a click on a guild
// does. The request list is asked for even when no search frame could be opened.
void UiGuildCreateAndList::SetContent() {
  _search = OpenUiFrame<UiGuildSearch>(true);
  if (_search) {
    _search->Clear();
    // Only the id is handed on; the join page asks for the guild's information itself.
    _search->OnClickGuildSummary([](const Summary& guild) {
      if (auto page = UI_::OpenContent<UiGuildJoinInfo>(ToLocalize(UiGuildJoinInfo::kTextTitle))) {
        page->SetContent(guild.guild_id);
      }
    });
  }
  // No callback is given, so the redraw depends on the join-request event bound in
  // `InitializePage`.
  Net::Web::Manager::Send(std::make_shared<W::GuildRequestGuildList>(), LockType::Delayed);
}

// The button shows only when at least one request exists: a missing list and an empty one both
// hide it.
void UiGuildCreateAndList::Refresh() {
  auto requests = Zov::Data::Manager::Guild::GuildRequestList();
  const bool any = requests && !requests->guild_list.empty();
  if (buttonJoinRequests) buttonJoinRequests->sceneObject()->SetActive(any);
  if (_search) _search->Refresh();
}

// The founding condition is tested at the press, so the button can be visible while founding is
// not possible; the player then gets a message instead of the popup.
void UiGuildCreateAndList::OnClickCreate() {
  if (Zov::Data::Manager::Guild::IsAbleGuildCreateCondition()) {
    UI_::OpenPopUp<UiPopupGuildCreate>();
    return;
  }
  Zov::UI::OpenMessageBoxOk("", ToLocalize(101718), nullptr, true, false, "");
}

void UiGuildCreateAndList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(buttonCreate);
  v(labelCreate);
  v(buttonJoinRequests);
  v(labelJoinRequests);
  // Not a template field, but a reference the page holds while it is in use, so it is visited with
  // the others.
  v(_search);
}

// ---- other guilds ----

void UiGuildList::OnOpen() {
  UiPageForZov::OnOpen();
  SetContent();
}

// Unlike the entry page, a click here asks for the guild's information first and opens the
// information page only after a successful answer, so a failure leaves the player on the list.
void UiGuildList::SetContent() {
  _search = OpenUiFrame<UiGuildSearch>(true);
  if (!_search) return;
  _search->Clear();
  _search->OnClickGuildSummary([owner = Engine::Ref<Engine::Component>(this)](const Summary& guild) {
    // The request is sent on behalf of this page, through the `owner` reference captured by the
    // click handler.
    Zov::Scene::Ui::SendFor(owner,
        std::make_shared<W::GuildInfo>(-1, guild.guild_id),
        [](W::GuildInfo& call) {
          if (!call.IsSuccess() || !call.Receive->guild) return;
          // The guild shown comes from the stored data on other guilds, looked up by the id in the
          // answer and the same -1 that the request carried.
          auto others = Zov::Data::Manager::Guild::OtherGuildInfo();
          auto page = UI_::OpenContent<UiGuildInfo>(ToLocalize(UiGuildInfo::kTextTitle));
          if (page && others) page->SetContent(others->GetOtherGuild(call.Receive->guild->guild_id, -1));
        },
        nullptr, nullptr, LockType::Delayed);
  });
}

}  // namespace Zov::Scene::Ui::Content::Guild
