/*
 * Keeps what the template supplies apart from what the page builds while running. The public
 * references and arrays come from the template; Awake folds the arrays into TimecapsuleSlot
 * records, which are what gets drawn from then on. SetContent and OnTimeBoxListData feed the event
 * part and the slot part independently of each other.
 */
#pragma once
// The abandoned factory event's page: the event's banner, target and time
// left, the way to the player's own station on the field, and a compact view
// of the player's three time-capsule slots (empty, running with its
// countdown, or finished), each leading to the time-capsule page.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/skin_records.h"
#include "platform/rx/disposable.h"
#include "screens/events/data/eventpage_info.h"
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
class TimeBoxListData;
}
namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
}

namespace Zov::Scene::Ui::Content::Event {

class UiEventAbandonedFactoryPages : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiEventAbandonedFactoryPages";
  // The page's own methods work with the code passed to SetContent, not with this constant.
  static constexpr int32_t kEventCode = 111;
  static constexpr int32_t kHelpList = 30100005;
  // The number of slot records Awake builds, even when the template's arrays are shorter or
  // longer.
  static constexpr int32_t kSlotCount = 3;
  static constexpr const char* kTargetSprite = "icon_event_npc_timekeeper";
  static constexpr int32_t kTextTarget = 102762;
  static constexpr const char* kFocusFieldPositionNode = "Zov.Shortcut.Node.FocusFieldPosition";

  // One compact slot: references into the page's slot arrays.
  class TimecapsuleSlot {
   public:
    Engine::Ref<Widgets::Widget> SlotEmpty, SlotOn, SlotComplete, ItemSlot;
    Engine::Ref<Widgets::Sprite> ItemIcon;
    Engine::Ref<Widgets::Widget> StatusComplete;
    Engine::Ref<Widgets::Label> StatusCompleteLabel;
    Engine::Ref<Widgets::Widget> StatusOn;
    Engine::Ref<Widgets::Label> StatusOnLabel;
    Engine::Ref<Widgets::Widget> StatusWait;
    Engine::Ref<Widgets::Label> StatusWaitLabel;
    Engine::Ref<Widgets::Label> TimecapsuleName;
    Engine::Ref<DevKit_::Button_::ElementButton> TimecapsuleMoveButton;
    // May be empty, and Set checks for that. Called when a running capsule has no working timer,
    // and again when its timer ends.
    std::function<void()> UpdateTimeCapsule;
    // Empty unless a countdown runs. The page's composite holds the same subscriptions, so both
    // places have to be kept in step.
    Rx::Disposable CancelableUpdate, CancelableEnd;

    // Hides every part and ends the countdown.
    TimecapsuleSlot& Init();
    TimecapsuleSlot& Set(const Zov::Data::Source::Packet::TimeBox& info);
  };

  UiEventAbandonedFactoryPages() = default;
  UiEventAbandonedFactoryPages(const UiEventAbandonedFactoryPages& other);
  ~UiEventAbandonedFactoryPages() override;

  Engine::Ref<Event::UiWebImage> eventimageBanner;
  Engine::Ref<Widgets::Label> labelTitle, labelExplanation, labelRemainTime;
  Engine::Ref<Widgets::Sprite> spriteEventTarget;
  Engine::Ref<Widgets::Label> labelEventTarget;
  Engine::Ref<Widgets::Widget> widgetTimeCapsule;
  Engine::Ref<Widgets::Label> labelTimeCapsuleTitle, labelTimeCapsuleExplanation;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonHelp, buttonMoveField;
  Engine::Ref<Widgets::Label> labelMoveField;
  // Parallel arrays: index i in each of them belongs to slot i, so their order in the template
  // matters.
  std::vector<Engine::Ref<Widgets::Widget>> slotEmpty, slotOn, slotComplete, itemSlot;
  std::vector<Engine::Ref<Widgets::Sprite>> itemIcon;
  std::vector<Engine::Ref<Widgets::Widget>> statusComplete, statusOn, statusWait;
  std::vector<Engine::Ref<Widgets::Label>> statusCompleteLabel, statusOnLabel, statusWaitLabel, timecapsuleName;
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> timecapsuleMoveButton;

  // Returns the page itself, so that calls can be chained.
  UiEventAbandonedFactoryPages& SetContent(int32_t eventCode, const std::string& targetSprite, int32_t targetText);
  void OnTimeBoxListData(const std::shared_ptr<Zov::Data::Target::TimeBoxListData>& data);
  static void RequestTimeCapsule();
  Rx::CompositeDisposable& Cancelables();
  // The reference stays good, but its elements are replaced when Awake runs.
  const std::vector<TimecapsuleSlot>& Slots() const { return _timecapsuleSlots; }

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Unbind();
  void OnClickMoveField();

  // Defined in the source file, which keeps the callback type out of this header; the destructor
  // is defined there too, because unique_ptr needs the complete type to delete it.
  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  std::vector<TimecapsuleSlot> _timecapsuleSlots;
  Data::eventpageInfo _selectUiInfo;
  // Null while no countdown has been added since the last dispose.
  std::unique_ptr<Rx::CompositeDisposable> _cancelables;
  // Stays 0 until SetContent; OnClickMoveField looks the event up by it.
  int32_t _eventCode = 0;
};

}  // namespace Zov::Scene::Ui::Content::Event
