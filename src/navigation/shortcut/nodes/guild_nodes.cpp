/*
 * Opens the guild home page, the entry page and the member list, or refreshes whichever is on top
 * already. The home and member nodes request data by the player's guild id and open their page
 * from the answer, ending the step there; the entry node needs no request of its own. Their
 * Refresh methods work differently: the step ends at once, and the answer fills the page later if
 * that page is still on top.
 */
#include "navigation/shortcut/nodes/guild_nodes.h"
#include "navigation/shortcut/step_send.h"

#include <memory>

#include "core/util/debug/debug.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/entry/ui_guild_create_and_list.h"
#include "screens/guild/membership/home/ui_guild_main.h"
#include "screens/guild/membership/members/ui_guild_member.h"

namespace Zov::Shortcut::Node::Guild {

namespace {
using HomePage = Zov::Scene::Ui::Content::Guild::GuildMain::UiGuildMain;
using MemberPage = Zov::Scene::Ui::Content::Guild::GuildMember::UiGuildMember;
namespace W = Zov::Net::Web::Protocol;

// Gives 0 when the player has no guild. The home node has no InspectProcess here, so it can send
// that 0; the member node's gate checks membership first.
int32_t GuildNodesMyGuildId() {
  auto mine = Data::Manager::Guild::MyGuild();
  return mine ? mine->guild_id : 0;
}
}  // namespace

void OpenUiGuildMain::Process() {
  ZOV_LOG(FullName());
  auto end = EndLater();
  SendForStep(end,
      std::make_shared<W::GuildInfo>(GuildNodesMyGuildId()),
      [end](W::GuildInfo& call) {
        if (call.IsSuccess()) {
          // The main page has to come first, so that the home page is opened over it. Both wait
          // for a successful answer, so a failure leaves the current screen in place under the
          // toast.
          UI::OpenMainPage();
          UI_::OpenContent<HomePage>(Extension::ToLocalize(kTitle), UI_::EContentType::information);
        } else {
          UI::ShowToastMessage(kNoGuildToast);
        }
        end(ResultEndProcess::Success);
      },
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

bool OpenUiGuildMain::CheckRefresh() { return UI_::IsTopContent<HomePage>(); }

void OpenUiGuildMain::Refresh() {
  // There is no end function to pass, because EndProcess below closes the step without waiting.
  // The callback therefore must not try to end it.
  SendForStep(nullptr,
      std::make_shared<W::GuildInfo>(GuildNodesMyGuildId()),
      [](W::GuildInfo& call) {
        if (!call.IsSuccess()) return;
        // The page is looked up again when the answer arrives, since the player may have left it
        // meanwhile; then the answer is not shown.
        if (auto page = UI_::GetTopContent<HomePage>()) page->SetContent(Data::Manager::Guild::GuildData());
      },
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
  EndProcess(ResultEndProcess::Success);
}

// The entry page fills itself as it opens (the search frame and the
// requests), so the node only opens it.
void OpenUiGuildCreateAndList::Process() {
  ZOV_LOG(FullName());
  UI::OpenMainPage();
  using Entry = Zov::Scene::Ui::Content::Guild::UiGuildCreateAndList;
  UI_::OpenContent<Entry>(Extension::ToLocalize(kTitle));
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiGuildCreateAndList::CheckRefresh() {
  return UI_::IsTopContent<Zov::Scene::Ui::Content::Guild::UiGuildCreateAndList>();
}

void OpenUiGuildCreateAndList::Refresh() {
  // The top page is fetched anew and checked, so a page that has gone leaves only the step to end.
  if (auto page = UI_::GetTopContent<Zov::Scene::Ui::Content::Guild::UiGuildCreateAndList>()) page->SetContent();
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiGuildMember::InspectProcess() { return Data::Manager::Guild::IsGuildJoined(); }

void OpenUiGuildMember::Process() {
  ZOV_LOG(FullName());
  // Done before the request is sent, so the popups are closed even when the member list can't be
  // read.
  UI::CloseAllPopUp();
  auto end = EndLater();
  SendForStep(end,
      std::make_shared<W::GuildMember>(GuildNodesMyGuildId()),
      [end](W::GuildMember& call) {
        if (call.IsSuccess()) {
          if (auto page = UI_::OpenContent<MemberPage>(Extension::ToLocalize(kTitle))) {
            // Two sources meet here: the guild record comes from the store, the members straight
            // from this answer. The list is opened only on success, so Receive is not read after a
            // failed call.
            page->SetContent(Data::Manager::Guild::GuildData(), call.Receive->user_list);
          }
        }
        end(ResultEndProcess::Success);
      },
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

bool OpenUiGuildMember::CheckRefresh() { return UI_::IsTopContent<MemberPage>(); }

void OpenUiGuildMember::Refresh() {
  UI::CloseAllPopUp();
  SendForStep(nullptr,
      std::make_shared<W::GuildMember>(GuildNodesMyGuildId()),
      [](W::GuildMember& call) {
        if (!call.IsSuccess()) return;
        // As with the home page, the fresh members go only to a list that is still on top; no new
        // page is opened by a late answer.
        if (auto page = UI_::GetTopContent<MemberPage>()) {
          page->SetContent(Data::Manager::Guild::GuildData(), call.Receive->user_list);
        }
      },
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node::Guild
