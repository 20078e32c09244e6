#pragma once
// What the three mission tabs share: the reward slots of a mission cell
// (resources first, then the items of the reward group, as many as there
// are slots), the mission data and the status read that refreshes it.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/rx/disposable.h"

namespace Engine {
class Transform;
}
namespace Zov::Scene::Ui {
class UIIconGuildMission;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Data {
enum class EResourceType : int32_t;
}
namespace Zov::Data::Target {
class GuildMissionInfo;
}

namespace Zov::Scene::Ui::Content::Guild::GuildMission {

using MissionRewardSlotList = std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>>;

// The amounts a mission pays, in slot order: mineral, metal, gas, silver,
// then the items of `group` (0 = none).
struct MissionRewards {
  int32_t mineral = 0, metal = 0, gas = 0, silver = 0;
  int32_t group = 0;
};

// Hides every slot and fills them again from `rewards`; `index` ends at the
// number of slots filled.
void FillMissionRewardSlots(const MissionRewardSlotList& slots, int32_t& index, const MissionRewards& rewards);
// One more slot (none when every slot is taken).
void AddMissionResourceSlot(const MissionRewardSlotList& slots, int32_t& index, Zov::Data::EResourceType type,
                            int64_t amount);
void AddMissionItemSlot(const MissionRewardSlotList& slots, int32_t& index, int32_t itemId, int64_t count);

// A cell's reward row is laid out again one frame after each fill, once the
// slots it shows are settled. A copy (a cell made from the template) holds
// no pending layout of its own.
class MissionRewardRowLayout {
 public:
  MissionRewardRowLayout() = default;
  MissionRewardRowLayout(const MissionRewardRowLayout&) {}
  MissionRewardRowLayout& operator=(const MissionRewardRowLayout&) { return *this; }
  ~MissionRewardRowLayout() { Cancel(); }
  // The grid that holds the slots, on the next frame; none without one.
  void Later(const MissionRewardSlotList& slots);
  void Cancel();

 private:
  Rx::Disposable _later;
};

// A cell's mission icon: taken from the shared icon pool on first use,
// fitted under the cell's icon root, given back to the pool with the cell.
// A copy (a cell made from the template) holds no icon of its own.
class MissionIconSlot {
 public:
  MissionIconSlot() = default;
  MissionIconSlot(const MissionIconSlot&) {}
  MissionIconSlot& operator=(const MissionIconSlot&) { return *this; }
  // Shows the mission `questKey`; without a root the cell shows no icon.
  void Set(const Engine::Ref<Engine::Transform>& root, int32_t questKey);
  // Hides the icon (kept for the next Set), as a cell made new shows none.
  void Hide();
  Engine::Ref<Zov::Scene::Ui::UIIconGuildMission> Icon() const;

 private:
  std::shared_ptr<void> _pooled;  // the pool's handle on the icon
  Engine::Ref<Zov::Scene::Ui::UIIconGuildMission> _icon;
};

// A cell whose mission has no table row shows nothing of its last mission:
// the reward slots give their icons back and the mission icon is hidden.
void ClearMissionCell(const MissionRewardSlotList& slots, MissionIconSlot& icon);

std::shared_ptr<Zov::Data::Target::GuildMissionInfo> CurrentMissionInfo();
// Reads the mission status again; its answer refreshes every open tab.
void AskMissionStatus();

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMission
