#include "navigation/shortcut/nodes/status_page_nodes.h"
#include "navigation/shortcut/step_send.h"

#include <memory>

#include "core/util/debug/debug.h"
#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/battle/ui_guild_battle.h"

namespace Zov::Shortcut::Node {

namespace Guild {

OpenUiGuildBattle& OpenUiGuildBattle::SetSortingTarget(SortType sort, const std::string& targetId) {
  const char* name = sort == SortType::Owner ? "Owner" : sort == SortType::Target ? "Target" : "Normal";
  SetValues({name, targetId});
  return *this;
}

bool OpenUiGuildBattle::InspectProcess() { return Data::Manager::Guild::IsGuildJoined(); }

std::optional<OpenUiGuildBattle::SortType> OpenUiGuildBattle::ParseSortType(const std::string& text) {
  if (text == "Normal" || text == "0") return SortType::Normal;
  if (text == "Owner" || text == "1") return SortType::Owner;
  if (text == "Target" || text == "2") return SortType::Target;
  return std::nullopt;
}

void OpenUiGuildBattle::OpenBattlePage() const {
  using Page = Scene::Ui::Content::Guild::GuildBattle::UiGuildBattle;
  auto page = UI_::OpenContent<Page>(Extension::ToLocalize(kTitle));
  if (!page) return;
  if (const auto sort = ParseSortType(GetValue<std::string>(0))) {
    page->SetContent(static_cast<Page::SortType>(*sort), GetValue<std::string>(1));
  } else {
    page->SetContent();
  }
}

void OpenUiGuildBattle::Process() {
  ZOV_LOG(FullName());
  auto end = EndLater();
  auto guild = Data::Manager::Guild::MyGuild();
  const int32_t guildId = guild ? guild->guild_id : 0;
  const auto self = std::static_pointer_cast<OpenUiGuildBattle>(shared_from_this());
  SendForStep(end,
      std::make_shared<Net::Web::Protocol::GuildMemberWithLocation>(guildId),
      [self, end](Net::Web::Protocol::GuildMemberWithLocation& call) {
        if (call.IsSuccess() && self) self->OpenBattlePage();
        end(ResultEndProcess::Success);
      },
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

bool OpenUiGuildBattle::CheckRefresh() {
  return UI_::IsTopContent<Scene::Ui::Content::Guild::GuildBattle::UiGuildBattle>();
}

void OpenUiGuildBattle::Refresh() {
  OpenBattlePage();
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Guild

}  // namespace Zov::Shortcut::Node
