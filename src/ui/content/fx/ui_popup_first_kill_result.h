#pragma once
// The celebration of a first kill on the galaxy map: the enemy's portrait
// with its level and name, then its first-kill rewards dropping into a list
// one by one, each with a sound. A tap during the drop shows the rest at
// once; a tap after it closes.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/base/inventory_targets.h"
#include "platform/engine/routine.h"
#include "ui/content/fx/effect_popup.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Engine {
class Transform;
}
namespace Widgets {
class AnimatedAlpha;
class Button;
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Table {
struct enemy_groupTableItem;
}

namespace Zov::Scene::Ui::Content::Fx::FirstKill {

// One reward row of the list.
class UiFrameFirstKillItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Fx.FirstKill.UiFrameFirstKillItem";
  UiFrameFirstKillItem();
  UiFrameFirstKillItem(const UiFrameFirstKillItem& other);
  ~UiFrameFirstKillItem() override;

  Engine::Ref<UiItem> itemSlot;
  Engine::Ref<Widgets::Label> labelItemName;
  Engine::Ref<Widgets::Label> labelItemCount;

  // The item's slot, its name (empty without a row) and the quantity.
  void SetItem(int32_t itemKey, int32_t quantity);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The reward list: rewards wait in a queue and are shown one after the other.
class UiFrameFirstKillItemList : public Vantel::Framework::UI::UiFrame,
                                 public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Fx.FirstKill.UiFrameFirstKillItemList";
  static constexpr int32_t kSoundItem = 304026;

  UiFrameFirstKillItemList();
  UiFrameFirstKillItemList(const UiFrameFirstKillItemList& other);
  ~UiFrameFirstKillItemList() override;

  Engine::Ref<UiFrameFirstKillItem> scrollviewitemItem;

  // The scroll view on this object, looked up once.
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView();
  // Queues the items in order (none shown) and rebuilds the empty list.
  void SetItems(const std::optional<std::vector<Zov::Data::Target::Item>>& items);
  // Shows the queued items one every `itemViewDelay` seconds; `onEnd` runs
  // once the queue is empty.
  void AddItemOnDelay(float itemViewDelay, std::function<void()> onEnd);
  // Shows every queued item at once, with one sound.
  void AddAllItemimmediately();
  const std::vector<Zov::Data::Target::Item>& ViewItems() const { return _viewItemList; }
  size_t WaitingCount() const { return _waitItemQueue.size(); }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Routine AddItem(float itemViewDelay);
  void MoveNext();
  void RunEnd();
  void StopAdding();

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> _scrollView;
  std::deque<Zov::Data::Target::Item> _waitItemQueue;
  std::vector<Zov::Data::Target::Item> _viewItemList;
  Engine::RoutineHandle _routineAddViewItem;
  std::function<void()> _onEnd;
  bool _initialized = false;
};

class UiPopupFirstKillResult : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Fx.FirstKill.UiPopupFirstKillResult";
  using State = EffectPopupState;
  static constexpr float INTERVAL_VIEW_ITEM = 0.15f;
  static constexpr int32_t kTextConfirm = 101656;
  static constexpr const char* kStateOpen = "Open";
  static constexpr const char* kStateLoop = "Loop";
  static constexpr const char* kTriggerTargetFormat = "FirstKill:{0}";

  UiPopupFirstKillResult();
  UiPopupFirstKillResult(const UiPopupFirstKillResult& other);
  ~UiPopupFirstKillResult() override;

  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> effectanimationRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSkip;
  Engine::Ref<Widgets::Widget> widgetMob;
  Engine::Ref<Engine::Transform> transformPortraitRoot;
  Engine::Ref<Widgets::Widget> widgetPopup;
  Engine::Ref<Widgets::Label> labelPortraitName;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirmButton;
  Engine::Ref<UiFrameFirstKillItemList> uiframeItemList;

  // Starts the celebration of the `enemy_group` row `enemyKey`; an empty or
  // unknown key closes the popup.
  Engine::Ref<UiPopupFirstKillResult> SetData(const std::optional<std::vector<Zov::Data::Target::Item>>& rewardItems,
                                              const std::string& enemyKey);
  // Both buttons.
  void Skip();
  bool Back() override;
  State EffectState() const { return _effectState; }
  // "FirstKill:<level>" while the celebration is reported, else empty.
  const std::string& TriggerTarget() const { return _triggerTarget; }

  int AudioKeyOpen() override { return 0; }
  int AudioKeyClose() override { return 0; }
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Routine Play(std::optional<std::vector<Zov::Data::Target::Item>> rewardItems,
                       const Zov::Table::enemy_groupTableItem* row);
  void OnChangeAnimationState(int32_t shortNameHash);
  void ResetUI();
  void OnClosed();

  State _effectState = State::Play;
  std::string _triggerTarget;
  Engine::RoutineHandle _routinePlay;
  Engine::Ref<Widgets::AnimatedAlpha> _popupAnimatedAlpha;
  EffectPopupSteps _steps{*this, _effectState, _routinePlay};
};

}  // namespace Zov::Scene::Ui::Content::Fx::FirstKill
