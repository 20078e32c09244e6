/*
 * Declares a page and its nested frames: UiDailyquest holds a list of mission rows and one
 * progress frame, and the progress frame holds a list of reward boxes. Data travels down through
 * the Set calls as a shared mission object, a table row or plain point counts, and each frame
 * keeps its own state from them. A claim travels the other way, through the int32_t callback that
 * a row stores. Both list owners keep the pieces in use apart from a pool of spare ones of the
 * same type.
 */
#pragma once
// The daily quests: the day's missions (claimable first), a claim at a time,
// the player's daily points on a bar of reward boxes (a reached box opens,
// one ahead shows what it holds, an opened one is empty) and the countdown
// to the next daily refresh.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
// Forward declarations are enough here because the members are Refs, smart pointers and raw
// pointers; code that reaches into these types must include their full headers.
class Label;
class ScrollView;
class Sprite;
class Table;
class Tweener;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
class ElementProgressBarFloat;
}  // namespace DevKit_::ProgressBar_
namespace Zov::Data::Target {
class DailyMission;
}
namespace Zov::Table {
struct mission_daily_rewardTableItem;
}
namespace Zov::Effect::EffectFrame {
class EffectHandlerCore;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace QuestProgress {

class UiFrameQuestProgressItem : public Vantel::Framework::UI::UiFrame {
 public:
  // The frames registered elsewhere in this document pass their FullName to
  // TemplateTypes::Register, so treat this string as a lookup key and not as display text.
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.QuestProgress.UiFrameQuestProgressItem";
  // The numbers are explicit and start at eLOCK, which is also the initial _state. A box on which
  // Set has not run yet therefore answers true to IsLocked() and false to IsReadyToReward().
  enum class eState : int32_t { eLOCK = 0, eCANOPEN = 1, eWILLEMPTY = 2, eEMPTY = 3 };
  UiFrameQuestProgressItem() = default;
  UiFrameQuestProgressItem(const UiFrameQuestProgressItem& other);
  ~UiFrameQuestProgressItem() override;

  Engine::Ref<Widgets::Label> labelPoint, labelValue;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBox;
  Engine::Ref<Widgets::Widget> widgetIconRoot, widgetEffectPivot;
  Engine::Ref<Widgets::Sprite> spriteBox, spriteOverlay;

  // The row comes in as a raw pointer but is held in a RowRef member, while the points and the
  // claimed flag are passed by value with it.
  Engine::Ref<UiFrameQuestProgressItem> Set(const Zov::Table::mission_daily_rewardTableItem* row, int32_t myPoint,
                                            bool claimed);
  // Not the opposite of IsLocked(): a box in eWILLEMPTY or eEMPTY answers false to both, so
  // callers must not derive one from the other.
  bool IsReadyToReward() const { return _state == eState::eCANOPEN; }
  bool IsLocked() const { return _state == eState::eLOCK; }
  int32_t Point() const;
  eState State() const { return _state; }
  // The handler pointer doubles as the playing flag. Whatever ends the effect has to reset the
  // pointer too, or this keeps answering true.
  bool IsEffectPlaying() const { return _boxEffectHandler != nullptr; }

  // A Ref member that the definition leaves out stays unseen by whatever walks the references, so
  // a new Ref has to be added there as well.
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickBox();
  void StopEffect();
  eState _state = eState::eLOCK;
  Zov::Table::RowRef<Zov::Table::mission_daily_rewardTableItem> _missionDailyRewardItem;
  // The box's effect while it plays.
  std::shared_ptr<Zov::Effect::EffectFrame::EffectHandlerCore> _boxEffectHandler;
  // The icon root's scale tween, looked up on creation.
  Engine::Ref<Widgets::Tweener> _tweenBox;
};

class UiFrameQuestProgress : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.QuestProgress.UiFrameQuestProgress";
  UiFrameQuestProgress() = default;
  UiFrameQuestProgress(const UiFrameQuestProgress& other);

  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Widget> widgetItemRoot;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progressBar;
  Engine::Ref<UiFrameQuestProgressItem> itemTemplate;

  void Set(int32_t myPoint, int32_t dailyMissionLevel);
  void AllPush();
  // Hands out the live vector and not a copy, so iterators taken from it do not survive a call
  // that adds or removes items.
  const std::vector<Engine::Ref<UiFrameQuestProgressItem>>& VisibleItems() const { return _visibleItems; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Ref<UiFrameQuestProgressItem>> _visibleItems;
  // A deque gives cheap removal at both ends, which the vector of visible items does not.
  std::deque<Engine::Ref<UiFrameQuestProgressItem>> _poolItems;
};

}  // namespace QuestProgress

namespace SlotItem {

class UiDailyquestSlotItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiDailyquestSlotItem";
  UiDailyquestSlotItem() = default;
  UiDailyquestSlotItem(const UiDailyquestSlotItem& other);

  Engine::Ref<Widgets::Label> labelName, labelCount, labelPoint, labelGauge, labelReceive;
  Engine::Ref<Widgets::Sprite> spriteIcon, spriteComplete;
  // The Int variant of the bar; the field of the same name in UiFrameQuestProgress is the Float
  // variant, a different class.
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressBar;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReceive;

  Engine::Ref<UiDailyquestSlotItem> Set(const std::shared_ptr<Zov::Data::Target::DailyMission>& mission);
  Engine::Ref<UiDailyquestSlotItem> SetOnClickReward(std::function<void(int32_t)> action);
  // Null until a mission has been stored. The row shares ownership, so the mission stays alive as
  // long as the row holds it, even if its source drops it.
  const std::shared_ptr<Zov::Data::Target::DailyMission>& Mission() const { return _mission; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Zov::Data::Target::DailyMission> _mission;
  // Empty until SetOnClickReward stores something; calling an empty std::function throws, so test
  // it before use.
  std::function<void(int32_t)> _onClickReward;
};

}  // namespace SlotItem

class UiDailyquest : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.UiDailyquest";
  UiDailyquest() = default;
  UiDailyquest(const UiDailyquest& other);
  ~UiDailyquest() override;

  Engine::Ref<Widgets::Widget> widgetRoot, widgetParking;
  Engine::Ref<Widgets::Label> labelMyPoint, labelRefreshTime, labelTitle;
  Engine::Ref<QuestProgress::UiFrameQuestProgress> uiframeQuestProgress;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<SlotItem::UiDailyquestSlotItem> itemTemplate;

  void Refresh();
  void RefreshRemainTime();
  // Has the parameter and return type that SetOnClickReward expects, so it can serve as a row's
  // callback once bound to the page.
  void OnClickMissionReward(int32_t missionId);
  const std::vector<Engine::Ref<SlotItem::UiDailyquestSlotItem>>& VisibleItems() const { return _visibleItems; }

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ClearDisposables();
  std::vector<Engine::Ref<SlotItem::UiDailyquestSlotItem>> _visibleItems;
  std::vector<Engine::Ref<SlotItem::UiDailyquestSlotItem>> _poolItems;
  std::vector<Rx::Disposable> _disposables;
  // One flag for the whole page and not one for each row: it can say that a claim is under way,
  // but not for which mission.
  bool _isSendMissionReward = false;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
