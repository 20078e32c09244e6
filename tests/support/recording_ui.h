#pragma once
// A UI that records what the layers below it asked to show: toasts, message
// boxes (kept open until the test closes them) and the counted input lock.
#include <cstddef>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "core/ui/ui_seam.h"

namespace ZovTest {

class RecordingUi final : public Zov::IUiSeam {
 public:
  struct Box {
    bool yesNo = false;
    std::string title;
    std::string message;
    std::string ok;
    std::string cancel;
    std::string use;  // a use-gold box's label beside the price (ok)
    bool isHideBackground = false;
    bool isCloseOnBgClick = false;
    Zov::Scene::Ui::ResultCallback callback;
    bool open = true;
  };

  // Installs a new recording UI as the seam and returns it.
  static std::shared_ptr<RecordingUi> Install();

  // Closes box `index` with `result` and runs its callback.
  void Close(size_t index, Zov::Scene::Ui::Result result);
  // Closes the most recent open box.
  void CloseLast(Zov::Scene::Ui::Result result);
  size_t OpenBoxCount() const;
  // The texts of every box opened, in order.
  std::vector<std::string> BoxMessages() const;

  struct Popup {
    std::string popupClass;
    std::string content;
    Zov::Scene::Ui::ResultCallback onClosed;
    bool open = true;
  };
  // Closes popup `index` and runs its close callback (once).
  void ClosePopup(size_t index, Zov::Scene::Ui::Result result = Zov::Scene::Ui::Result::Closed);
  size_t OpenPopupCount() const;
  // The classes of every popup opened, in order.
  std::vector<std::string> PopupClasses() const;

  std::vector<std::string> toasts;
  std::vector<Popup> popups;
  // Each sign-in provider choice opened: its class and the action the
  // player's pick runs.
  struct ProviderChoice {
    std::string popupClass;
    std::function<void(const std::string&)> onProvider;
  };
  std::vector<ProviderChoice> providerChoices;
  // What the screen answers; failOpen makes every OpenPopup fail.
  bool openedPage = false;
  bool openedPopup = false;
  bool openedFocus = false;
  std::string topContent;
  bool failOpen = false;
  std::vector<Box> boxes;
  int mainPageOpened = 0;
  // The input lock as the UI framework counts it.
  int lockCount = 0;
  Zov::Scene::Ui::LockType lockLevel = Zov::Scene::Ui::LockType::None;
  bool lockEnabled = true;
  std::vector<std::string> lockCalls;  // "Activate:<n>", "Deactivate", "DisableForce", "Enable"

  // IUiSeam
  void ActivateLock(Zov::Scene::Ui::LockType type) override;
  void DeactivateLock() override;
  void DisableLockForce() override;
  void EnableLock() override;
  void ShowToastMessage(const std::string& message) override {
    toasts.push_back(message);
    if (onToast) onToast(message);
  }
  // Told of each toast of `toasts` as it is recorded, for a test that asks
  // what was going on as it was told.
  std::function<void(const std::string&)> onToast;
  void OpenMessageBoxOk(const std::string& title, const std::string& message, Zov::Scene::Ui::ResultCallback callback,
                        bool isHideBackground, bool isCloseOnBgClick, const std::string& ok) override;
  void OpenMessageBoxYesNo(const std::string& title, const std::string& message,
                           Zov::Scene::Ui::ResultCallback callback, const std::string& ok, const std::string& cancel,
                           bool isHideBackground, bool isCloseOnBgClick, int okAudioKey, int cancelAudioKey) override;
  void OpenMessageboxUseGold(const std::string& message, int64_t gold, Zov::Scene::Ui::ResultCallback callback,
                             bool isHideBackground, bool isCloseOnBgClick, const std::string& use) override;
  void OpenMainPage() override { ++mainPageOpened; }
  int allFocusClosed = 0;
  void CloseAllFocus() override { ++allFocusClosed; }
  std::string topPopup;
  bool IsTopPopup(const std::string& popupClass) override { return !topPopup.empty() && topPopup == popupClass; }
  bool IsOpenedPage() override { return openedPage; }
  bool IsOpenedPageOrPopup() override { return openedPage || openedPopup || OpenPopupCount() > 0; }
  bool IsOpenedFocus() override { return openedFocus; }
  bool IsTopContent(const std::string& contentClass) override { return !topContent.empty() && topContent == contentClass; }
  bool OpenLoginProviderChoice(const std::string& popupClass,
                               std::function<void(const std::string&)> onProvider) override {
    if (failOpen) return false;
    providerChoices.push_back(ProviderChoice{popupClass, std::move(onProvider)});
    return true;
  }
  bool OpenPopup(const std::string& popupClass, const std::string& content,
                 Zov::Scene::Ui::ResultCallback onClosed) override;
  // Closes the open popups of the class and records the class.
  void ClosePopupByClass(const std::string& popupClass) override;
  // Closes every open popup (Closed) and counts the call.
  void CloseAllPopUp() override;
  int allPopupsClosed = 0;
  std::vector<std::string> closedClasses;

  // The received-items toasts: the items as "key=count" joined by ",", then
  // ";" and the four amounts ("mineral,metal,gas,silver").
  std::vector<std::string> receiveToasts;
  void ShowToastReceiveItems(const Zov::X::OrderedMap<std::string, int32_t>& rewardItems, int32_t mineral, int32_t metal,
                             int32_t gas, int32_t silver) override {
    std::string text;
    for (const auto& [key, count] : rewardItems) text += (text.empty() ? "" : ",") + key + "=" + std::to_string(count);
    text += ";" + std::to_string(mineral) + "," + std::to_string(metal) + "," + std::to_string(gas) + "," +
            std::to_string(silver);
    receiveToasts.push_back(text);
  }
  // The bottom ship toasts as "<ship id>:<text>".
  std::vector<std::string> shipToasts;
  void ShowToastMessageBottomShip(int32_t shipId, const std::string& message) override {
    shipToasts.push_back(std::to_string(shipId) + ":" + message);
  }
};

}  // namespace ZovTest
