#include "navigation/shortcut/nodes/guild_cooperation_nodes.h"

#include <memory>

#include "core/util/debug/debug.h"
#include "data/store/categories/guild.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/web_manager.h"
#include "ui/framework/ui_facade.h"
#include "ui/guild/cooperation/research/ui_guild_research.h"
#include "ui/guild/cooperation/store/ui_guild_store.h"

namespace Zov::Shortcut::Node::Guild {

namespace {
using ResearchPage = Zov::Scene::Ui::Content::Guild::GuildResearch::UiGuildResearch;
using StorePage = Zov::Scene::Ui::Content::Guild::GuildStore::UiGuildStore;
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
  auto end = EndLater();
  Net::Web::Manager::Send(
      std::make_shared<Net::Web::Protocol::GuildActionStoreInfo>(),
      [end](Net::Web::Protocol::GuildActionStoreInfo& call) {
        if (call.IsSuccess()) UI_::OpenContent<StorePage>(Extension::ToLocalize(kTitle), UI_::EContentType::information);
        end(ResultEndProcess::Success);
      },
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

bool OpenUiGuildStore::CheckRefresh() { return UI_::IsTopContent<StorePage>(); }

void OpenUiGuildStore::Refresh() {
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GuildActionStoreInfo>(), nullptr, nullptr, nullptr,
                          Scene::Ui::LockType::Delayed);
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node::Guild
