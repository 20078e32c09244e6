#pragma once
// The UI framework behind the facade that the lower libraries call
// (`Zov::UI`, `Zov::Scene::Ui::Helper`): every lock, box, toast and popup
// they ask for goes to the real facade (`Zov::UI_`) and the real lock
// (`Zov::Scene::Ui::Helper_`), so it opens a real frame. Start-up installs it.
#include "core/ui/ui_seam.h"

namespace Zov {

class UiFacadeSeam : public IUiSeam {
 public:
  void ActivateLock(Scene::Ui::LockType type) override;
  void DeactivateLock() override;
  void DisableLockForce() override;
  void EnableLock() override;
  void ShowToastReceiveItems(const Zov::X::OrderedMap<std::string, int32_t>& rewardItems, int32_t mineral,
                             int32_t metal, int32_t gas, int32_t silver) override;
  void ShowToastMessage(const std::string& message) override;
  void ShowToastMessageBottomShip(int32_t shipId, const std::string& message) override;
  void OpenMessageBoxOk(const std::string& title, const std::string& message, Scene::Ui::ResultCallback callback,
                        bool isHideBackground, bool isCloseOnBgClick, const std::string& ok) override;
  void OpenMessageBoxYesNo(const std::string& title, const std::string& message, Scene::Ui::ResultCallback callback,
                           const std::string& ok, const std::string& cancel, bool isHideBackground,
                           bool isCloseOnBgClick, int okAudioKey, int cancelAudioKey) override;
  void OpenMessageboxUseGold(const std::string& message, int64_t gold, Scene::Ui::ResultCallback callback,
                             bool isHideBackground, bool isCloseOnBgClick, const std::string& use) override;
  void OpenMainPage() override;
  bool IsOpenedPage() override;
  bool IsOpenedPageOrPopup() override;
  bool IsOpenedFocus() override;
  bool IsTopContent(const std::string& contentClass) override;
  bool OpenPopup(const std::string& popupClass, const std::string& content, Scene::Ui::ResultCallback onClosed) override;
  // Opens the provider choice popup of that class with `onProvider` as its
  // provider action. Closing the popup answers nothing. False for a class
  // that is no provider choice or has no frame.
  bool OpenLoginProviderChoice(const std::string& popupClass,
                               std::function<void(const std::string&)> onProvider) override;
  void ClosePopupByClass(const std::string& popupClass) override;
  bool IsTopPopup(const std::string& popupClass) override;
  void CloseAllPopUp() override;
  void CloseAllFocus() override;
};

}  // namespace Zov
