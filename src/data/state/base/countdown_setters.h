#pragma once
// Which target set a task-timer key last. The task-timer registry re-sets the
// one live countdown under a key for whoever sets that key next, so the
// countdown object cannot tell a target's countdown from its successor's; a
// target that cancels "its" countdown when it goes asks here instead.
#include <cstdint>
#include <memory>

namespace Zov {
enum class TaskTimerKey : int32_t;
}
namespace Vantel::Utility {
class ITimer;
}

namespace Zov::Data::Target {

// `owner` (any address; only compared) has just set the key's countdown.
void NoteCountdownSetter(TaskTimerKey key, const void* owner);
// Cancels the key's countdown in the registry when `owner` set it last and it
// is still `ours` (a countdown that ended makes way for a new object), and
// forgets the owner; a key a later target set is left alone.
void CancelCountdownIfStillOurs(TaskTimerKey key, const void* owner,
                                const std::weak_ptr<Vantel::Utility::ITimer>& ours);

}  // namespace Zov::Data::Target
