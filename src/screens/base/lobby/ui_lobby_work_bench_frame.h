#pragma once
// The two build queues as slots: the free queue, always usable, and the paid
// queue, usable while its paid period runs. A slot is idle, busy with a
// module (its level, name and countdown), inside the free-finish window, or
// (paid queue) locked with an offer to extend it. A tap jumps to the module
// concerned, or to the best module to upgrade while the slot is idle; the
// upgrade page replaces the taps with its own action. The slots come from
// the frame's two condition slots, so they appear as the player unlocks them.
#include <functional>
#include <memory>
#include <vector>

#include "core/time/task_timer.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class WorkBenchData;
class WorkBenchSlotTask;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui::Content {
class UiCondition;
}

namespace Zov::Scene::Ui::Content::Lobby::Main {

// A passive view of one queue; the slot drives its parts.
class UiLobbyWorkBenchSlotItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.Main.UiLobbyWorkBenchSlotItem";
  UiLobbyWorkBenchSlotItem() = default;
  UiLobbyWorkBenchSlotItem(const UiLobbyWorkBenchSlotItem& other);
  ~UiLobbyWorkBenchSlotItem() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonSlot;
  Engine::Ref<Widgets::Widget> widgetUnlock;
  Engine::Ref<Widgets::Widget> widgetActive;
  Engine::Ref<Widgets::Sprite> spriteFree;
  Engine::Ref<Widgets::Label> labelWorkingTime;
  Engine::Ref<Widgets::Label> labelModule;
  Engine::Ref<Widgets::Widget> widgetRelax;
  Engine::Ref<Widgets::Sprite> spriteAvailableTime;
  Engine::Ref<Widgets::Label> labelAvailableTime;
  Engine::Ref<Widgets::Widget> widgetLock;

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiLobbyWorkBenchSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.Main.UiLobbyWorkBenchSlot";
  static constexpr const char* kSelectModuleNode = "Zov.Shortcut.Node.SelectModule";
  // The slot's task (null while idle) and whether it may finish for free now.
  using OnClick = std::function<void(const std::shared_ptr<Zov::Data::Target::WorkBenchSlotTask>&, bool)>;

  UiLobbyWorkBenchSlot() = default;
  UiLobbyWorkBenchSlot(const UiLobbyWorkBenchSlot& other);
  ~UiLobbyWorkBenchSlot() override;

  std::vector<Engine::Ref<UiLobbyWorkBenchSlotItem>> slotItems;

  Engine::Ref<UiLobbyWorkBenchSlot> SetSlotIndex(int32_t index);
  void SetCustomOnClick(OnClick onClick) { _onClick = std::move(onClick); }
  void OnUpdateWorkBenchData(const std::shared_ptr<Zov::Data::Target::WorkBenchData>& data);
  void OnUpdateWorkBenchSlotTaskData(const std::shared_ptr<Zov::Data::Target::WorkBenchSlotTask>& task);
  void OnSlotClick(const std::shared_ptr<Zov::Data::Target::WorkBenchSlotTask>& task, bool isFreeTime);

  int32_t SlotIndex() const { return _slotIndex; }
  Zov::TaskTimerKey TimerKey() const { return _timerKey; }
  bool HasCustomOnClick() const { return static_cast<bool>(_onClick); }

  // The item of the slot index (none before an index is set).
  Engine::Ref<UiLobbyWorkBenchSlotItem> ActivateSlotItem() const;
  bool IsMainWorkbench() const { return _slotIndex == 0; }
  bool IsFree() const;
  void IsFree(bool value);
  bool IsLock() const;
  void IsLock(bool value);
  bool IsActivated() const;
  void IsActivated(bool value);
  void IsShowModuleName(bool value);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Redraw(const std::shared_ptr<Zov::Data::Target::WorkBenchData>& data);
  void DropTimers();
  void HideItems();
  void Bind();

  OnClick _onClick;
  Zov::TaskTimerKey _timerKey = Zov::TaskTimerKey::None;
  std::shared_ptr<Rx::CompositeDisposable> _cancelableTimers;
  int32_t _slotIndex = -1;
};

class UiLobbyWorkBenchFrame : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.Main.UiLobbyWorkBenchFrame";
  UiLobbyWorkBenchFrame() = default;
  UiLobbyWorkBenchFrame(const UiLobbyWorkBenchFrame& other);
  ~UiLobbyWorkBenchFrame() override;

  Engine::Ref<Widgets::Widget> widgetConditions;
  Engine::Ref<UiCondition> uiConditionSlot1;
  Engine::Ref<UiCondition> uiConditionSlot2;

  void InitializePage() override;
  bool IsEnableBackAction() override { return false; }

  Engine::Ref<UiLobbyWorkBenchFrame> SetShowModuleName(bool show);
  Engine::Ref<UiLobbyWorkBenchFrame> SetCustomOnClickSlot1(UiLobbyWorkBenchSlot::OnClick onClick);
  Engine::Ref<UiLobbyWorkBenchFrame> SetCustomOnClickSlot2(UiLobbyWorkBenchSlot::OnClick onClick);
  // The slot a guide points at: the first one inside its free-finish window,
  // else slot 1.
  Engine::Ref<UiLobbyWorkBenchSlot> FreeTimeOrFirstWorkBenchSlot() const;

  Engine::Ref<UiLobbyWorkBenchSlot> Slot1() const { return _slot1; }
  Engine::Ref<UiLobbyWorkBenchSlot> Slot2() const { return _slot2; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnSlotOpened(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame, int32_t index);

  Engine::Ref<UiLobbyWorkBenchSlot> _slot1;
  Engine::Ref<UiLobbyWorkBenchSlot> _slot2;
  bool _isShowModuleName = false;
  UiLobbyWorkBenchSlot::OnClick _customOnClickSlot1;
  UiLobbyWorkBenchSlot::OnClick _customOnClickSlot2;
};

// The home base's top-left menu: the build queues, then the top-left buttons.
class UiLobbyMainFrameTopLeftMenu : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.Main.UiLobbyMainFrameTopLeftMenu";
  UiLobbyMainFrameTopLeftMenu() = default;
  UiLobbyMainFrameTopLeftMenu(const UiLobbyMainFrameTopLeftMenu& other);
  ~UiLobbyMainFrameTopLeftMenu() override;

  Engine::Ref<Widgets::Widget> widgetUiConditions;

  void InitializePage() override;
  bool IsEnableBackAction() override { return false; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Registers the build-queue frames for the templates (once).
void RegisterWorkBenchFrames();

}  // namespace Zov::Scene::Ui::Content::Lobby::Main
