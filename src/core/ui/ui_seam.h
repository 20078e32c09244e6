#pragma once
// What the network core asks of the UI framework: the input lock, toasts and
// message boxes. The UI framework installs its implementation with
// `Zov::UI::SetSeam`; without one nothing is shown, a box never closes and the
// missing seam is logged by name. Tests install tests/support/recording_ui.h.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/x/ordered_map.h"

namespace Zov::Scene::Ui {

// Input lock of a request or page. Lock requests are counted; a weaker request
// never lowers the current level; the level resets when the count reaches 0.
enum class LockType : int32_t {
  None = 0,
  WithoutUi = 1,  // blocks input silently
  Delayed = 2,    // shows the loading indicator after 1.5 seconds
  Force = 3,      // shows it at once
};

// How a popup or message box closed.
enum class Result : int32_t { Closed = 0, Ok = 1, Yes = 2, No = 3 };

using ResultCallback = std::function<void(Result)>;

class Helper {
 public:
  // One more lock request at `type` (nothing while locking is switched off).
  static void ActivateLock(LockType type);
  // Ends one lock request; the last one lowers the lock.
  static void DeactivateLock();
  // Switches locking off, drops the counted requests and lowers the lock.
  static void DisableLockForce();
  // Switches locking on again.
  static void EnableLock();
};

}  // namespace Zov::Scene::Ui

namespace Zov {

// The UI framework's side of the seam.
class IUiSeam {
 public:
  virtual ~IUiSeam() = default;
  virtual void ActivateLock(Scene::Ui::LockType type) = 0;
  virtual void DeactivateLock() = 0;
  virtual void DisableLockForce() = 0;
  virtual void EnableLock() = 0;
  // The received-items toast: one item per pair (item id to count) and the
  // four resource amounts.
  virtual void ShowToastReceiveItems(const Zov::X::OrderedMap<std::string, int32_t>& /*rewardItems*/, int32_t /*mineral*/,
                                     int32_t /*metal*/, int32_t /*gas*/, int32_t /*silver*/) {}
  virtual void ShowToastMessage(const std::string& message) = 0;
  virtual void OpenMessageBoxOk(const std::string& title, const std::string& message,
                                Scene::Ui::ResultCallback callback, bool isHideBackground, bool isCloseOnBgClick,
                                const std::string& ok) = 0;
  virtual void OpenMessageBoxYesNo(const std::string& title, const std::string& message,
                                   Scene::Ui::ResultCallback callback, const std::string& ok,
                                   const std::string& cancel, bool isHideBackground, bool isCloseOnBgClick,
                                   int okAudioKey, int cancelAudioKey) = 0;
  virtual void OpenMainPage() = 0;

  // What the automatic popups ask of the screen. A UI without them answers
  // that nothing is open and opens nothing.
  virtual bool IsOpenedPage() { return false; }
  virtual bool IsOpenedPageOrPopup() { return false; }
  // The tutorial's focus overlay.
  virtual bool IsOpenedFocus() { return false; }
  // Whether the top content is of that class (full name).
  virtual bool IsTopContent(const std::string& contentClass) {
    (void)contentClass;
    return false;
  }
  // Whether the top popup is of that class (full name).
  virtual bool IsTopPopup(const std::string& popupClass) {
    (void)popupClass;
    return false;
  }
  // Opens a popup or content of that class (full name) with the data its
  // setter receives, summarised as text; `onClosed` runs once when it
  // closes, or, for a question that answers through its own buttons, once
  // with that answer. False when it could not be opened (`onClosed` never
  // runs then).
  virtual bool OpenPopup(const std::string& popupClass, const std::string& content, Scene::Ui::ResultCallback onClosed) {
    (void)popupClass;
    (void)content;
    (void)onClosed;
    return false;
  }
  // Opens the sign-in provider choice popup of that class (full name);
  // `onProvider` runs with the provider the player picked. False when it
  // could not be opened (a UI without that popup).
  virtual bool OpenLoginProviderChoice(const std::string& popupClass,
                                       std::function<void(const std::string&)> onProvider) {
    (void)popupClass;
    (void)onProvider;
    return false;
  }
  // Closes every open popup of that class (full name).
  virtual void ClosePopupByClass(const std::string& popupClass) { (void)popupClass; }
  // Closes every open popup.
  virtual void CloseAllPopUp() {}
  // Closes every open tutorial focus overlay (each closes with Fail).
  virtual void CloseAllFocus() {}
  // The toast at the bottom that shows a ship beside its text.
  virtual void ShowToastMessageBottomShip(int32_t /*shipId*/, const std::string& /*message*/) {}
  // A Yes/No box whose Yes spends credits. A UI without a box of its own
  // shows a Yes/No box whose Yes label is the price. `use` labels the gold
  // button beside the price; empty means the box's own default label.
  virtual void OpenMessageboxUseGold(const std::string& message, int64_t gold, Scene::Ui::ResultCallback callback,
                                     bool isHideBackground, bool isCloseOnBgClick, const std::string& use) {
    (void)use;
    OpenMessageBoxYesNo("", message, std::move(callback), std::to_string(gold), "", isHideBackground,
                        isCloseOnBgClick, 0, 0);
  }
};

// The static UI facade, as far as the network core uses it. An empty `ok`
// label means the box's own default label.
class UI {
 public:
  static void ShowToastMessage(const std::string& message);
  static void ShowToastMessageBottomShip(int32_t shipId, const std::string& message);
  static void OpenMessageBoxOk(const std::string& message);
  static void OpenMessageBoxOk(const std::string& message, Scene::Ui::ResultCallback callback);
  static void OpenMessageBoxOk(const std::string& title, const std::string& message,
                               Scene::Ui::ResultCallback callback);
  static void OpenMessageBoxOk(const std::string& title, const std::string& message,
                               Scene::Ui::ResultCallback callback, bool isHideBackground, bool isCloseOnBgClick,
                               const std::string& ok);
  static void OpenMessageBoxYesNo(const std::string& title, const std::string& message,
                                  Scene::Ui::ResultCallback callback, const std::string& ok = "",
                                  const std::string& cancel = "", bool isHideBackground = false,
                                  bool isCloseOnBgClick = true, int okAudioKey = 0, int cancelAudioKey = 0);
  static void OpenMessageboxUseGold(const std::string& message, int64_t gold, Scene::Ui::ResultCallback callback,
                                    bool isHideBackground = false, bool isCloseOnBgClick = true,
                                    const std::string& use = "");
  static void OpenMainPage();
  static bool IsOpenedPage();
  static bool IsOpenedPageOrPopup();
  static bool IsOpenedFocus();
  static bool IsTopContent(const std::string& contentClass);
  static bool IsTopPopup(const std::string& popupClass);
  // False when there is no UI or the popup could not be opened.
  static bool OpenPopup(const std::string& popupClass, const std::string& content, Scene::Ui::ResultCallback onClosed);
  // False when there is no UI or it has no such popup.
  static bool OpenLoginProviderChoice(const std::string& popupClass,
                                      std::function<void(const std::string&)> onProvider);
  static void ClosePopupByClass(const std::string& popupClass);
  static void CloseAllPopUp();
  static void CloseAllFocus();
  // A null map shows no items.
  static void ShowToastReceiveItems(const Zov::X::OrderedMap<std::string, int32_t>* rewardItems, int32_t receiveMineral,
                                    int32_t receiveMetal, int32_t receiveGas, int32_t receiveSilver);

  // Installs the UI framework's implementation (null: none).
  static void SetSeam(std::shared_ptr<IUiSeam> seam);
  static IUiSeam* Seam();
};

}  // namespace Zov
