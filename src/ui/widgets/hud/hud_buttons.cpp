/*
 * Carries out the taps on a HUD bar's guild and item buttons and works out what the item buttons
 * show. Pages are looked up by class name and opened through one helper, which does nothing when a
 * name resolves to no class. The data managers are read again at each call and no state is kept
 * here, so a bar has to call again after the inventory changes.
 */
#include "ui/widgets/hud/hud_buttons.h"

#include <memory>

#include "core/ui/ui_frame.h"
#include "core/util/scene/component_extension.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "platform/widgets/button.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::HudButtons {

namespace {
using Data::Manager;
using Zov::Extension::ToLocalize;

void OpenContentNamed(const char* screen, const std::shared_ptr<UI_::ContentData>& data) {
  if (auto type = UI_::FrameClassByName(screen)) UI_::OpenContent(*type, data);
}
}  // namespace

void OpenGuild(Vantel::Framework::UI::UiFrame& bar) {
  if (!Manager::Guild::IsGuildJoined()) {
    if (Manager::Guild::HaveGuildJoined()) {
      // The list page fills itself as it opens (its search frame and its
      // requests), so it is only opened here.
      OpenContentNamed(kGuildCreateAndList, UI_::ContentDataOf(ToLocalize(kTextGuildList)));
    } else if (auto type = UI_::FrameClassByName(kGuildJoinInfo)) {
      UI_::OpenPopUp(*type);
    }
    return;
  }
  // The joined flag and the guild record are read separately, so a missing record sends id 0
  // instead of being dereferenced.
  auto mine = Manager::Guild::MyGuild();
  using Call = Net::Web::Protocol::GuildInfo;
  Zov::Scene::Ui::SendFor(
      bar, std::make_shared<Call>(mine ? mine->guild_id : 0),
      [](Call& call) {
        if (!call.IsSuccess()) return;
        OpenContentNamed(kGuildMain, UI_::ContentDataOf(ToLocalize(kTextGuild), UI_::EContentType::information));
      },
      nullptr, nullptr, LockType::Delayed);
}

void OpenInventory() {
  OpenContentNamed(kInventoryMain, UI_::ContentDataOf(ToLocalize(kTextItems), UI_::EContentType::gold));
}

bool HasNewInventoryItem() {
  auto inventory = Manager::Common::Inventory();
  if (!inventory) return false;
  for (const auto& [id, item] : inventory->Items) {
    if (!item || !item->IsNew) continue;
    // An item without a table row still counts as new; only a row whose tab is None keeps it out.
    // The first hit ends the scan.
    const auto* row = Table::Manager::item_base.GetItem(item->Id);
    if (!row || row->TabInInventoryType() != Table::item_baseTableItem::InventoryTabType::None) return true;
  }
  return false;
}

std::vector<std::string> SetExpiringItemsButton(const Engine::Ref<Widgets::Button>& button) {
  std::vector<std::string> expiring = UiModePage::ExpiringItems();
  Vantel::Framework::Extension::SetShown(button, !expiring.empty());
  if (expiring.empty()) {
    Extension::ClearClickEvent(button);
    return expiring;
  }
  // The list is captured by value, so a tap queues the items as they stood at the latest call, not
  // as they stand when tapped. An empty list clears the handler above, so no earlier list stays
  // behind the hidden button.
  Extension::SetClickEvent(button, [expiring] {
    namespace Local = Data::Local::OrderedToast;
    auto process = Local::OrderedToast::CreateProcess<Local::Process::OpenUiItemExpiration>();
    process->SetExpireItems(expiring);
    Local::OrderedToast::AddProcess(process->SetData(std::make_shared<Local::Process::NoData>()), true);
  });
  return expiring;
}

}  // namespace Zov::Scene::Ui::Content::HudButtons
