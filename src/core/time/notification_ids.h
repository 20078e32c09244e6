#pragma once
// Notification ids of the keyed timer registries. The ids share one space on
// the device, so each registry has its own block of 2^27 ids: the task keys
// keep their own numbers (block 0), the other registries put their key (or the
// hash of a fleet id) into their block. Keys of one registry that differ by a
// multiple of 2^27 share an id; no key in the game's data comes near that.
#include <cstdint>

namespace Zov::NotificationIds {

enum class Block : int32_t {
  Task = 0,
  Fleet = 1,
  CommanderActiveSkillCool = 2,
  CommanderActiveSkill = 3,
  Event = 4,
  EventSoon = 5,
  TimeCapsule = 6,
  Skin = 7,
  MineFull = 8,
};

inline constexpr int kBlockBits = 27;
inline constexpr uint32_t kKeyMask = (uint32_t{1} << kBlockBits) - 1;

constexpr int32_t Make(Block block, uint32_t key) {
  return static_cast<int32_t>((static_cast<uint32_t>(block) << kBlockBits) | (key & kKeyMask));
}
constexpr int32_t Make(Block block, int32_t key) { return Make(block, static_cast<uint32_t>(key)); }

}  // namespace Zov::NotificationIds
