// The mission cells' reward slots and the shared status read.
#include "screens/guild/cooperation/mission/mission_reward_slots.h"

#include <string>

#include "core/data/module_type.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "core/ui/ui_frame_extension.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/grid.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/widgets/icons/ui_icon_ship.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Guild::GuildMission {

namespace {

// Hands out the slot at `index`, makes it visible and moves `index` on. The result points into
// `slots`, so it must be used before that vector changes.
const Engine::Ref<Zov::Scene::Ui::Content::UiItem>* MissionNextSlot(const MissionRewardSlotList& slots,
                                                                    int32_t& index) {
  if (index < 0 || index >= static_cast<int32_t>(slots.size())) return nullptr;
  const auto& slot = slots[static_cast<size_t>(index++)];
  if (!slot) return nullptr;
  slot->sceneObject()->SetActive(true);
  return &slot;
}

}  // namespace

void AddMissionResourceSlot(const MissionRewardSlotList& slots, int32_t& index, Zov::Data::EResourceType type,
                            int64_t amount) {
  if (const auto* slot = MissionNextSlot(slots, index)) {
    (*slot)->SetResource(std::string(Zov::Data::ResourceTypeName(type)), amount);
  }
}

void AddMissionItemSlot(const MissionRewardSlotList& slots, int32_t& index, int32_t itemId, int64_t count) {
  if (const auto* slot = MissionNextSlot(slots, index)) (*slot)->Set(std::to_string(itemId), count);
}

// With mineral 100, gas 50, the other amounts 0, a group of two items and three slots, the slots
// show mineral, gas and the first item, and `index` ends at 3.
void FillMissionRewardSlots(const MissionRewardSlotList& slots, int32_t& index, const MissionRewards& rewards) {
  using Zov::Data::EResourceType;
  index = 0;
  // Slots are shown only as they are handed out. Without hiding them all first, a reused cell
  // would keep extra slots from a mission with more rewards.
  for (const auto& slot : slots) {
    if (slot) slot->sceneObject()->SetActive(false);
  }
  const std::pair<EResourceType, int32_t> resources[] = {{EResourceType::mineral, rewards.mineral},
                                                         {EResourceType::metal, rewards.metal},
                                                         {EResourceType::gas, rewards.gas},
                                                         {EResourceType::silver, rewards.silver}};
  for (const auto& [type, amount] : resources) {
    // An amount of zero or less takes no slot, so the next reward moves up.
    if (amount > 0) AddMissionResourceSlot(slots, index, type, amount);
  }
  if (rewards.group == 0) return;
  for (const auto& item : Zov::Table::Manager::item_group_reward.GetRewardItems(rewards.group)) {
    // Stops reading items once the row is full.
    if (index >= static_cast<int32_t>(slots.size())) break;
    AddMissionItemSlot(slots, index, item.Id, item.Count);
  }
}

void MissionRewardRowLayout::Later(const MissionRewardSlotList& slots) {
  // Runs even when no grid is found below, so at most one layout is pending and never one from an
  // earlier fill.
  Cancel();
  Engine::Ref<Widgets::Grid> grid;
  for (const auto& slot : slots) {
    if (!slot) continue;
    if (auto parent = slot->transform()->parent()) grid = parent->GetComponent<Widgets::Grid>();
    // Only the first slot that is set decides the grid; the slots are expected to share one
    // parent.
    break;
  }
  if (!grid) return;
  _later = Rx::NextFrame().Subscribe([grid](const Rx::Unit&) {
    // The grid is checked again because a frame has passed since it was looked up.
    if (grid) grid->Reposition();
  });
}

void MissionRewardRowLayout::Cancel() {
  _later.Dispose();
  _later = {};
}

std::shared_ptr<Zov::Data::Target::GuildMissionInfo> CurrentMissionInfo() {
  return Zov::Data::Manager::Guild::GuildMission();
}

void MissionIconSlot::Set(const Engine::Ref<Engine::Transform>& root, int32_t questKey) {
  if (!root) return;
  // The pool is asked only while the cell has no icon; later calls just change the mission on the
  // one it holds.
  if (!_icon) {
    auto pooled = Zov::Scene::Ui::UIIconGuildMission::Get();
    // Both members are still unset here, so the next Set tries the pool again.
    if (!pooled || !pooled->Target()) return;
    _icon = pooled->Target();
    _pooled = pooled;
    // The icon has to be under the root before the depths are adjusted from that root, or it would
    // not be part of the adjustment.
    Zov::Scene::Ui::Utility::Extensions::SetParentFit(_icon, root);
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(root);
  }
  // Needed after Hide, which switches the icon off but keeps it.
  _icon->sceneObject()->SetActive(true);
  _icon->Set(questKey);
}

void MissionIconSlot::Hide() {
  if (_icon) _icon->sceneObject()->SetActive(false);
}

// The slots themselves stay as they are, visible or not; only their icons are released.
void ClearMissionCell(const MissionRewardSlotList& slots, MissionIconSlot& icon) {
  for (const auto& slot : slots) {
    if (slot) slot->ReleaseIcon();
  }
  icon.Hide();
}

Engine::Ref<Zov::Scene::Ui::UIIconGuildMission> MissionIconSlot::Icon() const { return _icon; }

void AskMissionStatus() {
  Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::GuildActionQuestStatus>(), nullptr, nullptr,
                          nullptr, LockType::Delayed);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMission
