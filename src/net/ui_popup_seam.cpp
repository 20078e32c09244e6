/*
 * One static pointer holds the installed popup implementation; both calls forward to it and fall
 * through when it is null.
 */
#include "net/ui_popup_seam.h"

#include "platform/engine/frame_loop.h"

namespace Zov {
namespace {

std::shared_ptr<IUiPopupSeam>& Installed() {
  static std::shared_ptr<IUiPopupSeam> seam;
  static bool registered = false;
  // Runs once: the reset callback empties the pointer but leaves the flag set, so its registration
  // is not repeated.
  if (!registered) {
    registered = true;
    Engine::StaticReset::Register("Zov.UI.PopupSeam", [] { Installed().reset(); });
  }
  return seam;
}

}  // namespace

void UiPopups::SetSeam(std::shared_ptr<IUiPopupSeam> seam) { Installed() = std::move(seam); }

void UiPopups::OpenPopUp(const std::string& popupClass, const std::vector<std::string>& content) {
  if (auto& s = Installed()) s->OpenPopUp(popupClass, content);
}

void UiPopups::ClosePopUp(const std::string& popupClass) {
  if (auto& s = Installed()) s->ClosePopUp(popupClass);
}

}  // namespace Zov
