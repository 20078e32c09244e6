#pragma once
// A page: a frame that hosts other frames. This declares what frames call on
// their page (the top frame, the back request, closing a frame by id); the
// page's frame management (opening by class, frame pool, history, ids) fills
// in the same class.
#include <cstdint>

#include "core/ui/ui_frame.h"

namespace Vantel::Framework::UI {

class UiPage : public UiFrame {
 public:
  UiPage() = default;
  UiPage(const UiPage&) = default;

  // Pages enter their parent's back history.
  bool IsEnableBackAction() override { return true; }

  // The frame of the last entry of the back history, or none.
  virtual Engine::Ref<IUiFrame> GetTop();

  // When this page has a live parent page and is that page's top frame, the
  // parent's BackReverse; otherwise this page's Back. A back request made
  // anywhere so climbs to the outermost page whose chain of top frames leads
  // to the caller, and descends through the Back of each top frame.
  bool BackReverse() override;

  // Closes the opened frame with that id; false when no such frame is open.
  virtual bool CloseUiFrame(int64_t id);
};

template <class TUiPage>
Engine::Ref<TUiPage> IUiFrame::FindParentUpwards() {
  Engine::Ref<UiPage> page = ParentPage();
  while (page) {
    if (auto wanted = page.template As<TUiPage>()) return wanted;
    page = page->ParentPage();
  }
  return {};
}

}  // namespace Vantel::Framework::UI
