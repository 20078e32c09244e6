#pragma once
// The tutorial's focus overlay: guide content that searches, frame by frame,
// for the targets of its focus steps until each exists and is the top-most
// thing on the screen, then opens one focus object per target, dims the rest
// of the screen around them and waits for a touch on a target (Success, the
// step's shortcut run after the close), a touch beside them or a time-out.
// Every ending closes the page first and then tells the caller its result.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/result_end_process.h"
#include "platform/engine/engine_event.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "screens/progress/focus/focus_data.h"

namespace DevKit_::Button_ {
class ElementButton;
}
namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Focus {

class UiFocusObject;
class UiFrameBackground;

class UiFocus : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Focus.UiFocus";
  UiFocus();
  UiFocus(const UiFocus& other);
  ~UiFocus() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonBg;
  Engine::Ref<UiFrameBackground> uiframeBackground;
  Engine::Ref<Widgets::Widget> widgetCover;

  // Above 0: ends with Success that many seconds after every target was found.
  UiFocus& SetWaitingTime(float seconds);
  UiFocus& SetShowBackground(bool value);
  UiFocus& SetCloseOnBgClick(bool value);
  // True hides the background button: touches beside the targets reach the screens below.
  UiFocus& SetInactivateBg(bool value);
  // True lays the cover over the targets' touch catchers.
  UiFocus& SetInactiveTouchTarget(bool value);
  UiFocus& SetOnClose(std::function<void(Shortcut::ResultEndProcess)> onClose);
  // Told once the search ends: whether every target was found.
  UiFocus& SetOnCompleteFindObject(std::function<void(bool)> onComplete);

  // The steps of an object_focus group (none for 0). A time limit of 0
  // searches until the page closes, a positive one gives up after that many
  // seconds, a negative one after the first pass.
  void FindTarget(int32_t group, float searchingTimeLimit, bool ignoreNotFound);
  void FindTarget(float searchingTimeLimit, bool ignoreNotFound, std::vector<FocusData> steps);

  // A focus object's completion: ends with Success, then runs the shortcut.
  void OnClickTarget(int32_t shortcut, int32_t shortcutType);

  bool Close() override;
  bool Back() override { return true; }

  int32_t group() const { return _group; }
  bool isFindAllFocusObject() const { return _isFindAllFocusObject; }
  const std::vector<Engine::Ref<UiFocusObject>>& openedUiFocusObjects() const { return _openedUiFocusObjects; }

  // Whether a found object is the top-most thing on the screen now.
  static bool IsTopMost(const Engine::Ref<Engine::SceneObject>& object);
  // Development builds show the list of targets not found as a page.
  static bool isShowErrorPopup();

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  struct Found {
    std::string key;
    Engine::Ref<Engine::SceneObject> object;  // none: found but not top-most
  };
  bool SearchPass();
  void EndSearch();
  void EndWith(Shortcut::ResultEndProcess result);
  void RefreshBackground();
  void RefreshBackgroundLater();
  void OnClickBg();
  void StopRoutines();

  std::vector<Engine::Ref<UiFocusObject>> _openedUiFocusObjects;
  std::vector<FocusData> _steps;
  std::vector<Found> _found;
  int32_t _findObjectCount = 0;
  int32_t _group = 0;
  bool _isFindAllFocusObject = false;
  bool _isCloseOnBgClick = false;
  bool _ignoreNotFound = false;
  // An ending of its own is closing the page (it tells the caller itself).
  bool _ending = false;
  float _searchingTimeLimit = 0.0f;
  float _elapsed = 0.0f;
  std::function<void(Shortcut::ResultEndProcess)> _onClose;
  std::function<void(bool)> _onCompleteFindObject;
  std::shared_ptr<Rx::SerialDisposable> _search = std::make_shared<Rx::SerialDisposable>();
  std::shared_ptr<Rx::SerialDisposable> _endTime = std::make_shared<Rx::SerialDisposable>();
  std::shared_ptr<Rx::SerialDisposable> _delayedBackground = std::make_shared<Rx::SerialDisposable>();
  std::optional<Engine::EngineEvent<Engine::Ref<Engine::SceneObject>, bool>::Handle> _pressHandle;
};

// The developer page listing the focus targets that were not found.
class UiFrameNotFindMessage : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Focus.UiFrameNotFindMessage";
  UiFrameNotFindMessage() = default;
  UiFrameNotFindMessage(const UiFrameNotFindMessage&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;

  UiFrameNotFindMessage& Set(const std::string& message, std::function<void()> onClickClose);
  bool Back() override { return true; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickClose();
  std::function<void()> _onClickClose;
};

}  // namespace Zov::Scene::Ui::Content::Focus
