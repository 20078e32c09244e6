#pragma once
// The rebels' status on their event page: ready or in battle, the round and
// the time to the next wave on the game clock, the losses against the
// event's limit, the rebels left and where they are; the ready button asks
// the guild's leaders to start the event.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/ui/ui_frame.h"
#include "data/state/progress/event_structures.h"
#include "platform/rx/disposable.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class BaseEvent;
class EventStructureForRebelStrikesBackData;
}

namespace Zov::Scene::Ui::Content::Event::Frame {

class UiFrameRebelInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Frame.UiFrameRebelInfo";
  static constexpr const char* kGuildBattleNode = "Zov.Shortcut.Node.Guild.OpenUiGuildBattle";
  static constexpr const char* kSelectFieldPositionNode = "Zov.Shortcut.Node.SelectFieldPosition";
  static constexpr const char* kRetireCountKey = "EVENT_DEFENSE_RETIRE_COUNT";
  using Rebel = Zov::Data::Target::EventStructureForRebelStrikesBackData;

  UiFrameRebelInfo() = default;
  UiFrameRebelInfo(const UiFrameRebelInfo& other);
  ~UiFrameRebelInfo() override;

  Engine::Ref<Widgets::Widget> widgetReady, widgetBattle, widgetTimer;
  Engine::Ref<Widgets::Label> labelReadyTitle, labelReadyDesc, labelReady;
  Engine::Ref<Widgets::Label> labelBattleStatus, labelBattleStatusValue, labelBattleRound, labelBattleRoundValue, labelBattleTime;
  Engine::Ref<Widgets::Label> labelBattleLose, labelBattleLoseValue, labelBattleRebel, labelBattleRebelValue;
  Engine::Ref<Widgets::Label> labelBattleCoord, labelBattleCoordValue, labelBattleInfo;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReady, buttonInfoCoordinate, buttonBattleInfo;

  // `pageInfo` is the page's own event record, unused here; `onStart` runs
  // when the player confirms the start.
  void Set(const std::shared_ptr<Zov::Data::Target::BaseEvent>& pageInfo, const std::shared_ptr<Rebel>& rebel,
           std::function<void()> onStart);

  // The ready box for Ready and End, the battle box for the other states.
  void ShowRebel(Zov::Data::Target::EventStructureForRebelStrikesBackData::RebelsState state);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClickReady();
  void OnClickCoordinate();
  void EndTimer();
  void ShowBattleTime(double seconds);

  std::shared_ptr<Rebel> _rebel;
  std::function<void()> _onStart;
  Rx::Disposable _timer;
};

}  // namespace Zov::Scene::Ui::Content::Event::Frame
