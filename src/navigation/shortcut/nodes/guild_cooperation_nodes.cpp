/*
 * Takes a shortcut to the guild's research, store, mission and support pages, with guild
 * membership checked in every InspectProcess. The store, mission and support nodes ask the server
 * first and open their page from the answer's callback, which also ends the step; the research
 * node opens its page at once. Where a node has CheckRefresh, it tells whether its page is on top
 * already, and the matching Refresh sends a request and ends the step without waiting for the
 * answer.
 */
#include "navigation/shortcut/nodes/guild_cooperation_nodes.h"
#include "navigation/shortcut/step_send.h"

#include <memory>

#include "core/util/debug/debug.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/help/ui_guild_support.h"
#include "screens/guild/cooperation/mission/ui_guild_mission.h"
#include "screens/guild/cooperation/research/ui_guild_research.h"
#include "screens/guild/cooperation/store/ui_guild_store.h"

namespace Zov::Shortcut::Node::Guild {

namespace {
using ResearchPage = Zov::Scene::Ui::Content::Guild::GuildResearch::UiGuildResearch;
using StorePage = Zov::Scene::Ui::Content::Guild::GuildStore::UiGuildStore;
using MissionPage = Zov::Scene::Ui::Content::Guild::GuildMission::UiGuildMission;
using SupportPage = Zov::Scene::Ui::Content::Guild::UiGuildSupport;
}  // namespace

bool OpenUiGuildResearch::InspectProcess() { return Data::Manager::Guild::IsGuildJoined(); }

void OpenUiGuildResearch::Process() {
  ZOV_LOG(FullName());
  UI::CloseAllPopUp();
  UI_::OpenContent<ResearchPage>(Extension::ToLocalize(kTitle));
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiGuildResearch::CheckRefresh() { return UI_::IsTopContent<ResearchPage>(); }

void OpenUiGuildResearch::Refresh() {
  // Popups are closed on a refresh too, so the research page is uncovered just as it is after
  // Process.
  UI::CloseAllPopUp();
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GuildActionResearchStatus>(), nullptr, nullptr, nullptr,
                          Scene::Ui::LockType::Delayed);
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiGuildStore::InspectProcess() {
  if (Data::Manager::Guild::IsGuildJoined()) return true;
  UI::ShowToastMessage(Extension::ToLocalize(104655));
  return false;
}

void OpenUiGuildStore::Process() {
  ZOV_LOG(FullName());
  // Process returns before the answer is in, so the step is ended through this function and not by
  // EndProcess. It is copied into the callback and also handed to SendForStep.
  auto end = EndLater();
  SendForStep(end,
      std::make_shared<Net::Web::Protocol::GuildActionStoreInfo>(),
      [end](Net::Web::Protocol::GuildActionStoreInfo& call) {
        if (call.IsSuccess()) UI_::OpenContent<StorePage>(Extension::ToLocalize(kTitle), UI_::EContentType::information);
        // Called outside the success check on purpose of the flow: a failed answer opens no store,
        // yet the step still ends and the run can go on.
        end(ResultEndProcess::Success);
      },
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

bool OpenUiGuildStore::CheckRefresh() { return UI_::IsTopContent<StorePage>(); }

void OpenUiGuildStore::Refresh() {
  // No callbacks are passed, so this node does nothing with the answer itself and the open page is
  // not touched from here.
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GuildActionStoreInfo>(), nullptr, nullptr, nullptr,
                          Scene::Ui::LockType::Delayed);
  EndProcess(ResultEndProcess::Success);
}

OpenUiGuildMission& OpenUiGuildMission::SetSubPage(SubPage page) {
  // These words have to match the ones ParsedSubPage compares with. A word it doesn't know would
  // silently open the acceptance tab.
  const char* name = page == SubPage::progress ? "progress" : page == SubPage::cooperation ? "cooperation" : "accept";
  SetValue(0, name);
  return *this;
}

OpenUiGuildMission::SubPage OpenUiGuildMission::ParsedSubPage() const {
  const auto text = GetValue<std::string>(0);
  if (text == "progress" || text == "1") return SubPage::progress;
  if (text == "cooperation" || text == "2") return SubPage::cooperation;
  // "accept", "0", an empty slot and any unknown text all end up here, so a bad value never stops
  // the run.
  return SubPage::accept;
}

bool OpenUiGuildMission::InspectProcess() {
  if (!Data::Manager::Guild::IsGuildJoined()) {
    UI::ShowToastMessage(Extension::ToLocalize(100815));
    return false;
  }
  // The checks run from membership to mission record to join time, and the first that fails
  // decides. Only the missing guild raises a toast in this method; a null record just returns
  // false.
  auto missions = Data::Manager::Guild::GuildMission();
  if (!missions || !missions->IsOpenLevelAndShowResultMessage(false)) return false;
  return Data::Manager::Guild::IsPassedMissionCheckTime();
}

void OpenUiGuildMission::Process() {
  ZOV_LOG(FullName());
  auto end = EndLater();
  // The page has a SubPage enum of its own and the value crosses by number, so both enums must
  // keep the same numbering: "cooperation" parses to 2 and arrives as the page's value 2. It is
  // read before the request goes out, so the callback needs nothing from the node.
  const auto page = static_cast<MissionPage::SubPage>(ParsedSubPage());
  SendForStep(end,
      std::make_shared<Net::Web::Protocol::GuildActionQuestStatus>(),
      [end, page](Net::Web::Protocol::GuildActionQuestStatus& call) {
        if (call.IsSuccess()) {
          // OpenContent can give back nothing, in which case the sub page is skipped and the step
          // still ends below.
          if (auto screen = UI_::OpenContent<MissionPage>(Extension::ToLocalize(kTitle), UI_::EContentType::information)) {
            screen->OpenSubPage(page);
          }
        }
        end(ResultEndProcess::Success);
      },
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

bool OpenUiGuildSupport::InspectProcess() { return Data::Manager::Guild::IsGuildJoined(); }

void OpenUiGuildSupport::Process() {
  ZOV_LOG(FullName());
  auto end = EndLater();
  SendForStep(end,
      std::make_shared<Net::Web::Protocol::GuildActionSupportList>(),
      [end](Net::Web::Protocol::GuildActionSupportList& call) {
        if (call.IsSuccess()) {
          // The page is filled only after the support list has been answered, which is why
          // SetContent is called here and not before the request.
          if (auto page = UI_::OpenContent<SupportPage>(Extension::ToLocalize(kTitle))) page->SetContent();
        }
        end(ResultEndProcess::Success);
      },
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

bool OpenUiGuildSupport::CheckRefresh() { return UI_::IsTopContent<SupportPage>(); }

void OpenUiGuildSupport::Refresh() {
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GuildActionSupportList>(), nullptr, nullptr, nullptr,
                          Scene::Ui::LockType::Delayed);
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node::Guild
