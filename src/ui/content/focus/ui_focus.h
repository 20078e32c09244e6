#pragma once
// The tutorial's focus overlay: guide content that points the player at the
// objects of an object_focus group. It looks the targets up, says whether it
// found them all, and closes with Success when the player taps a target (or,
// with a waiting time, that long after they were found) and with Fail when it
// is closed any other way.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/ui/result_end_process.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"

namespace Zov::Scene::Ui::Content::Focus {

class UiFocus : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Focus.UiFocus";
  UiFocus() = default;
  UiFocus(const UiFocus& other) : UiFrame(other) {}
  ~UiFocus() override;

  UiFocus& SetOnClose(std::function<void(Shortcut::ResultEndProcess)> onClose);
  // Told once the search ends: whether every target was found.
  UiFocus& SetOnCompleteFindObject(std::function<void(bool)> onComplete);
  // Above 0: closes itself with Success that many seconds after every target
  // was found.
  UiFocus& SetWaitingTime(float seconds);
  UiFocus& SetCloseOnBgClick(bool value);
  UiFocus& SetShowBackground(bool value);
  UiFocus& SetInactiveTouchTarget(bool value);
  UiFocus& SetInactivateBg(bool value);

  // Looks up the targets of the group's rows by id and type: one pass for a
  // time limit of -1, else every frame until all are found or the limit has
  // passed (0: no limit). Missing targets close the overlay with Fail when
  // `ignoreNotFound` is set, else it stays open.
  void FindTarget(int32_t group, float timeLimit, bool ignoreNotFound);
  // A tap on a found target.
  void ClickTarget();
  // A tap on the background: closes with Fail when so set.
  void ClickBackground();

  int32_t group() const { return _group; }
  bool isFindAllFocusObject() const { return _isFindAllFocusObject; }
  float waitingTime() const { return _waitingTime; }
  bool closeOnBgClick() const { return _closeOnBgClick; }
  bool showBackground() const { return _showBackground; }
  bool inactiveTouchTarget() const { return _inactiveTouchTarget; }
  bool inactivateBg() const { return _inactivateBg; }

  void OnClose() override;

 protected:
  void OnDestroy() override;

 private:
  bool Search();
  void EndSearch(bool allFound);
  void CloseWith(Shortcut::ResultEndProcess result);

  std::function<void(Shortcut::ResultEndProcess)> _onClose;
  std::function<void(bool)> _onCompleteFindObject;
  float _waitingTime = 0.0f;
  bool _closeOnBgClick = false;
  bool _showBackground = false;
  bool _inactiveTouchTarget = false;
  bool _inactivateBg = false;
  int32_t _group = 0;
  bool _ignoreNotFound = false;
  bool _isFindAllFocusObject = false;
  Shortcut::ResultEndProcess _result = Shortcut::ResultEndProcess::Fail;
  std::shared_ptr<Rx::SerialDisposable> _search = std::make_shared<Rx::SerialDisposable>();
  std::shared_ptr<Rx::SerialDisposable> _limit = std::make_shared<Rx::SerialDisposable>();
  std::shared_ptr<Rx::SerialDisposable> _wait = std::make_shared<Rx::SerialDisposable>();
};

}  // namespace Zov::Scene::Ui::Content::Focus
