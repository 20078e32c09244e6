/*
 * Registers a close listener that shares its callback and its own handle through shared pointers,
 * so it can unregister itself before running the callback.
 */
#include "core/ui/frame_close_once.h"

#include <memory>
#include <utility>

namespace Vantel::Framework::UI {

void CallOnceOnClose(const Engine::Ref<UiFrame>& frame, std::function<void()> onClosed) {
  if (!frame || !onClosed) return;
  auto pending = std::make_shared<std::function<void()>>(std::move(onClosed));
  // The handle exists only after AddListener returns, so the listener reads it through this shared
  // slot.
  auto handle = std::make_shared<Engine::EngineEvent<>::Handle>();
  Engine::Ref<UiFrame> watched = frame;
  *handle = frame->OnCloseEvent.AddListener([pending, handle, watched] {
    if (!*pending) return;
    // Everything needed is moved to locals first: removing the listener
    // destroys these captures.
    auto run = std::move(*pending);
    *pending = nullptr;
    const auto self = watched;
    const auto id = *handle;
    if (self) self->OnCloseEvent.RemoveListener(id);
    run();
  });
}

}  // namespace Vantel::Framework::UI
