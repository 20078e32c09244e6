#pragma once
// How a shortcut step ended. The screens that end a step (the tutorial's focus
// overlay) report it, so it sits below both them and the shortcut nodes.
#include <cstdint>

namespace Zov::Shortcut {

enum class ResultEndProcess : int32_t { Success = 0, Fail = 1 };

}  // namespace Zov::Shortcut
