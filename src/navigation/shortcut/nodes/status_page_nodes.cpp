/*
 * Opens the guild battle page on a chosen sort, after asking the server for the guild's members
 * with their locations. SetSortingTarget puts the sort's name and a target id in the slots;
 * Process reads them, sends the request and opens the page in the answer. When that page is
 * already on top, Refresh takes the place of Process and opens it from the slots at once.
 */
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
  // A value other than Owner or Target is stored as "Normal".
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

void OpenUiGuildBattle::OpenBattlePage(const std::string& sortText, const std::string& targetId) {
  using Page = Scene::Ui::Content::Guild::GuildBattle::UiGuildBattle;
  auto page = UI_::OpenContent<Page>(Extension::ToLocalize(kTitle));
  if (!page) return;
  if (const auto sort = ParseSortType(sortText)) {
    // The cast goes by number, so this enum and the page's SortType must keep the same values;
    // Target, for instance, crosses over as 2.
    page->SetContent(static_cast<Page::SortType>(*sort), targetId);
  } else {
    // Without a sort the target id is dropped too.
    page->SetContent();
  }
}

void OpenUiGuildBattle::Process() {
  ZOV_LOG(FullName());
  auto end = EndLater();
  auto guild = Data::Manager::Guild::MyGuild();
  const int32_t guildId = guild ? guild->guild_id : 0;
  // The slots of this run: the field objects take the one cached node, which
  // their next tap clears and sets again before this answer comes.
  const std::string sortText = GetValue<std::string>(0);
  const std::string targetId = GetValue<std::string>(1);
  SendForStep(end,
      std::make_shared<Net::Web::Protocol::GuildMemberWithLocation>(guildId),
      [end, sortText, targetId](Net::Web::Protocol::GuildMemberWithLocation& call) {
        // A failed answer opens nothing, but the step still ends, so the run is not held up.
        if (call.IsSuccess()) OpenBattlePage(sortText, targetId);
        end(ResultEndProcess::Success);
      },
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

bool OpenUiGuildBattle::CheckRefresh() {
  return UI_::IsTopContent<Scene::Ui::Content::Guild::GuildBattle::UiGuildBattle>();
}

void OpenUiGuildBattle::Refresh() {
  OpenBattlePage(GetValue<std::string>(0), GetValue<std::string>(1));
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Guild

}  // namespace Zov::Shortcut::Node
