#pragma once
// One time-capsule slot of the time-capsule page: waiting for a capsule,
// running with its countdown and how far it has come, or finished with the
// button that takes its reward. A running capsule can be opened at once for
// credits through the speed-up popup.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "data/records/skin_records.h"
#include "data/tables/row_ref.h"
#include "platform/rx/disposable.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Effect::EffectFrame {
class EffectHandlerCore;
}
namespace Zov::Table {
struct item_timeboxTableItem;
}

namespace Zov::Scene::Ui::Content::Event::Slot {

class UiTimeCapsuleSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Slot.UiTimeCapsuleSlot";
  static constexpr int32_t kTextEmpty = 100462;
  static constexpr int32_t kTextReward = 101552;
  static constexpr int32_t kTextSpeedUp = 100288;
  static constexpr int32_t kTextPossible = 100450;
  static constexpr int32_t kTextIng = 101825;
  static constexpr int32_t kTextSlotName = 102983;
  // The item code of the closed capsule's icon.
  static constexpr int32_t kClosedCapsuleItemCode = 1310;

  UiTimeCapsuleSlot() = default;
  UiTimeCapsuleSlot(const UiTimeCapsuleSlot& other);
  ~UiTimeCapsuleSlot() override;

  Engine::Ref<Widgets::Label> labelSlotName;
  Engine::Ref<Widgets::Widget> widgetTimer;
  Engine::Ref<Widgets::Label> labelTimer;
  Engine::Ref<Widgets::Label> labelTimeCapsuleLevel;
  Engine::Ref<Widgets::Sprite> spriteCapsuleOff, spriteCapsuleOn;
  // Finished, the reward waiting.
  Engine::Ref<Widgets::Widget> widgetPossibleState;
  Engine::Ref<Widgets::Label> labelPossible;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteRewardBox;
  Engine::Ref<Widgets::Widget> widgetPossibleEffectPivot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReward;
  Engine::Ref<Widgets::Label> labelReward;
  std::vector<Engine::Ref<Widgets::Label>> labelRewardGrade;
  // Running.
  Engine::Ref<Widgets::Widget> widgetIngState;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSpeedUp;
  Engine::Ref<Widgets::Label> labelSpeedUp, labelIng;
  Engine::Ref<Widgets::Widget> widgetIngEffectPivot;
  Engine::Ref<Widgets::Label> labelProgressTitle, labelProgress;
  // Waiting for a capsule.
  Engine::Ref<Widgets::Widget> widgetWaitState;
  Engine::Ref<Widgets::Label> labelEmpty;

  // Shows the record; `itemNumber` (from 1) names a slot whose number is 0.
  void Set(const Zov::Data::Source::Packet::TimeBox& info, int32_t itemNumber);
  // Forgets the record and its capsule row and ends the countdown.
  void Release();
  void UpdateSlotState();
  void OnEndTimer();
  void RefreshGradeEffect();

  const std::optional<Zov::Data::Source::Packet::TimeBox>& TimeBoxInformation() const { return _timeBoxInformation; }
  bool HasGradeEffect() const { return _effectHandlerGrade != nullptr; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void EndTimers();
  void KillGradeEffect();
  void ShowCapsule(const Zov::Data::Source::Packet::TimeBox& info);

  std::optional<Zov::Data::Source::Packet::TimeBox> _timeBoxInformation;
  Zov::Table::RowRef<Zov::Table::item_timeboxTableItem> _timeCapsuleItem;
  int32_t _itemNumber = 0;
  Rx::Disposable _cancelableTimer, _cancelableEndTimer;
  // The capsule's countdown ended: it is finished even while the clock is a
  // step short of its end time (a countdown ends on the step that reaches it).
  bool _timerEnded = false;
  Vantel::Utility::ITimerPtr _notifyTimer;
  Rx::Disposable _cancelableNotify;
  std::shared_ptr<Zov::Effect::EffectFrame::EffectHandlerCore> _effectHandlerGrade;
};

}  // namespace Zov::Scene::Ui::Content::Event::Slot
