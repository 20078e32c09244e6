/*
 * Declares three frames that build on each other: a slot for a single reward, a board that keeps
 * its slots in a list, and a popup that holds a reference to a board. The same three numbers,
 * check day, check week and reward flag, come in through the board's SetContent or through the
 * popup, which accepts them as numbers or as one text. The board has a RewardInfo with a field for
 * each of the three plus an item list, and outside code reads it and the slots through const
 * getters.
 */
#pragma once
// The daily attendance board: one slot per day of the week with the day's
// reward, the days already taken marked, today's claim and its effect; shown
// in the reward centre and in the popup the login queue opens.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/x/x_callback.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

enum class eOverlay : int32_t { NONE = 0, READY = 1, WAS_REWARD = 2 };

namespace SlotItem {

class UiDailyattendanceSlotItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiDailyattendanceSlotItem";
  UiDailyattendanceSlotItem() = default;
  // Declaring this copy constructor suppresses the implicit default constructor, which is why the
  // defaulted one above has to be spelled out. The board and the popup follow the same pattern.
  UiDailyattendanceSlotItem(const UiDailyattendanceSlotItem& other);

  Engine::Ref<Widgets::Sprite> spriteSelect;
  Engine::Ref<Widgets::Widget> widgetLastSlotFx;
  Engine::Ref<Widgets::Sprite> spriteItemIcon;
  Engine::Ref<Widgets::Label> labelItemCount;
  Engine::Ref<Widgets::Sprite> spriteOverlay, spriteCheck;

  void Set(int32_t iitemKey, int32_t count, eOverlay Overlay, bool isLastSlot);
  void PlayEffectReward();
  int32_t ItemKey() const { return _itemKey; }
  int32_t ItemCount() const { return _itemCount; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void ShowTaken();
  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> _cachedEffectReward;
  // Key and count start at 0, so ItemKey and ItemCount return 0 on a slot that has not been filled
  // yet.
  int32_t _itemKey = 0;
  int32_t _itemCount = 0;
  bool _isLastSlot = false;
};

}  // namespace SlotItem

class UiDailyattendance : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.UiDailyattendance";
  struct RewardInfo {
    int32_t check_day = 0;
    int32_t check_week = 0;
    int32_t reward_flag = 0;
    std::vector<int32_t> ItemList;
  };
  UiDailyattendance() = default;
  UiDailyattendance(const UiDailyattendance& other);
  ~UiDailyattendance() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  std::vector<Engine::Ref<Engine::Transform>> transformSlots;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<SlotItem::UiDailyattendanceSlotItem> uiframeSlot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReceive;
  Engine::Ref<Widgets::Label> labelReceiveButton;

  // A SetContent declared here hides the overloads of the same name in UiFrame; the using
  // declaration below brings them back into overload resolution.
  void SetContent(int32_t checkday, int32_t checkweek, int32_t rewardflag, XCallback<> callback);
  using UiFrame::SetContent;
  // Returned by reference, not as a copy: the result is valid only while the board lives, and it
  // shows later changes to the list.
  const std::vector<Engine::Ref<SlotItem::UiDailyattendanceSlotItem>>& Slots() const { return _slotItems; }
  const RewardInfo& Info() const { return _attendanceInfo; }

  void OnOpen() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickReceive();
  void OnReward();

  RewardInfo _attendanceInfo;
  std::vector<Engine::Ref<SlotItem::UiDailyattendanceSlotItem>> _slotItems;
  // Starts at -1, which differs from the default check_day of 0, so an unset value cannot be
  // mistaken for that day.
  int32_t _checkDayBeforeReward = -1;
  XCallback<> _iCallback;
};

namespace PopUp {

// The board on its own, opened after login; closes itself after a claim.
class UiDailyattendancePopup : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiDailyattendancePopup";
  UiDailyattendancePopup() = default;
  UiDailyattendancePopup(const UiDailyattendancePopup& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;

  Engine::Ref<UiDailyattendancePopup> SetContents(int32_t checkday, int32_t checkweek, int32_t rewardflag);
  // The popup queue hands the state over as "check_day=D;check_week=W;reward_flag=F".
  void SetQueueContent(std::string content);
  const Engine::Ref<UiDailyattendance>& Dailyattendance() const { return _Dailyattendance; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiDailyattendance> _Dailyattendance;
  // A serial disposable holds one subscription at a time, and assigning a new one disposes the one
  // before. It is held through a shared_ptr, so a copy of the pointer can outlive the popup.
  std::shared_ptr<Rx::SerialDisposable> _closeLater = std::make_shared<Rx::SerialDisposable>();
  bool _built = false;
};

}  // namespace PopUp

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
