#include "core/ui/ui_seam.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov {
namespace {

std::shared_ptr<IUiSeam>& Installed() {
  static Engine::ResettableStatic<std::shared_ptr<IUiSeam>> seam("Zov.UI.Seam");
  return *seam;
}

// Boxes opened without explicit options show the background and close on a
// touch on it, like the facade's other popups.
constexpr bool kDefaultHideBackground = false;
constexpr bool kDefaultCloseOnBgClick = true;

}  // namespace

namespace detail {
// The implementation a facade operation goes to; none is reported by name.
IUiSeam* Used() {
  IUiSeam* seam = Installed().get();
  if (!seam) Engine::ReportUnsetSeam("Zov::UI::SetSeam");
  return seam;
}
}  // namespace detail

void UI::SetSeam(std::shared_ptr<IUiSeam> seam) { Installed() = std::move(seam); }
IUiSeam* UI::Seam() { return Installed().get(); }

void UI::ShowToastMessage(const std::string& message) {
  if (auto* s = detail::Used()) s->ShowToastMessage(message);
}

void UI::ShowToastMessageBottomShip(int32_t shipId, const std::string& message) {
  if (auto* s = detail::Used()) s->ShowToastMessageBottomShip(shipId, message);
}

void UI::OpenMessageBoxOk(const std::string& message) { OpenMessageBoxOk("", message, nullptr); }

void UI::OpenMessageBoxOk(const std::string& message, Scene::Ui::ResultCallback callback) {
  OpenMessageBoxOk("", message, std::move(callback));
}

void UI::OpenMessageBoxOk(const std::string& title, const std::string& message, Scene::Ui::ResultCallback callback) {
  OpenMessageBoxOk(title, message, std::move(callback), kDefaultHideBackground, kDefaultCloseOnBgClick, "");
}

void UI::OpenMessageBoxOk(const std::string& title, const std::string& message, Scene::Ui::ResultCallback callback,
                          bool isHideBackground, bool isCloseOnBgClick, const std::string& ok) {
  if (auto* s = detail::Used()) s->OpenMessageBoxOk(title, message, std::move(callback), isHideBackground, isCloseOnBgClick, ok);
}

void UI::OpenMessageBoxYesNo(const std::string& title, const std::string& message, Scene::Ui::ResultCallback callback,
                             const std::string& ok, const std::string& cancel, bool isHideBackground,
                             bool isCloseOnBgClick, int okAudioKey, int cancelAudioKey) {
  if (auto* s = detail::Used()) {
    s->OpenMessageBoxYesNo(title, message, std::move(callback), ok, cancel, isHideBackground, isCloseOnBgClick,
                           okAudioKey, cancelAudioKey);
  }
}

void UI::OpenMessageboxUseGold(const std::string& message, int64_t gold, Scene::Ui::ResultCallback callback,
                               bool isHideBackground, bool isCloseOnBgClick, const std::string& use) {
  if (auto* s = detail::Used()) {
    s->OpenMessageboxUseGold(message, gold, std::move(callback), isHideBackground, isCloseOnBgClick, use);
  }
}

void UI::OpenMainPage() {
  if (auto* s = detail::Used()) s->OpenMainPage();
}

bool UI::IsOpenedPage() {
  auto* s = detail::Used();
  return s && s->IsOpenedPage();
}

bool UI::IsOpenedPageOrPopup() {
  auto* s = detail::Used();
  return s && s->IsOpenedPageOrPopup();
}

bool UI::IsOpenedFocus() {
  auto* s = detail::Used();
  return s && s->IsOpenedFocus();
}

bool UI::IsTopContent(const std::string& contentClass) {
  auto* s = detail::Used();
  return s && s->IsTopContent(contentClass);
}

bool UI::OpenPopup(const std::string& popupClass, const std::string& content, Scene::Ui::ResultCallback onClosed) {
  auto* s = detail::Used();
  return s && s->OpenPopup(popupClass, content, std::move(onClosed));
}

bool UI::OpenLoginProviderChoice(const std::string& popupClass, std::function<void(const std::string&)> onProvider) {
  auto* s = detail::Used();
  return s && s->OpenLoginProviderChoice(popupClass, std::move(onProvider));
}

void UI::ClosePopupByClass(const std::string& popupClass) {
  if (auto* s = detail::Used()) s->ClosePopupByClass(popupClass);
}

bool UI::IsTopPopup(const std::string& popupClass) {
  auto* s = detail::Used();
  return s && s->IsTopPopup(popupClass);
}

void UI::CloseAllPopUp() {
  if (auto* s = detail::Used()) s->CloseAllPopUp();
}

void UI::CloseAllFocus() {
  if (auto* s = detail::Used()) s->CloseAllFocus();
}

void UI::ShowToastReceiveItems(const Zov::X::OrderedMap<std::string, int32_t>* rewardItems, int32_t receiveMineral,
                               int32_t receiveMetal, int32_t receiveGas, int32_t receiveSilver) {
  if (auto* s = detail::Used()) {
    s->ShowToastReceiveItems(rewardItems ? *rewardItems : Zov::X::OrderedMap<std::string, int32_t>{}, receiveMineral,
                             receiveMetal, receiveGas, receiveSilver);
  }
}

}  // namespace Zov

namespace Zov::Scene::Ui {

void Helper::ActivateLock(LockType type) {
  if (auto* s = Zov::detail::Used()) s->ActivateLock(type);
}
void Helper::DeactivateLock() {
  if (auto* s = Zov::detail::Used()) s->DeactivateLock();
}
void Helper::DisableLockForce() {
  if (auto* s = Zov::detail::Used()) s->DisableLockForce();
}
void Helper::EnableLock() {
  if (auto* s = Zov::detail::Used()) s->EnableLock();
}

namespace {
// The UI framework's implementation, for the start-up check.
void ListUiSeam(Engine::SeamGroup::Visitor& visitor) { visitor.Member("Seam", UI::Seam() != nullptr); }
const Engine::SeamGroup kUiSeamGroup("Zov::UI::SetSeam", &ListUiSeam, 0, 0);
}  // namespace

}  // namespace Zov::Scene::Ui
