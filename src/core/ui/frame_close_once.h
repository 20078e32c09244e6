#pragma once
// Calls back once, when a frame next closes. Once: frames are pooled and a
// closed one is opened again for someone else, so the listener takes itself
// off as it fires, and a pooled frame gathers no dead listener per reuse nor
// tells the next user's close to this caller.
#include <functional>

#include "core/ui/ui_frame.h"

namespace Vantel::Framework::UI {

void CallOnceOnClose(const Engine::Ref<UiFrame>& frame, std::function<void()> onClosed);

}  // namespace Vantel::Framework::UI
