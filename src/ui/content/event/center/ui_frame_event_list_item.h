#pragma once
// One event card: its picture, name and description, its countdown with the
// colours of its time kind, its red dot, the items it rewards, and the taps
// that take the player to the event's own screen (the whole card, or the
// move button that the daily briefing shows; the event centre hides it).
// A tap first runs what the owner asked for (a popup closes itself, say).
// The event centre's list and the daily briefing show their events through it.
#include <functional>
#include <memory>
#include <vector>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "data/state/progress/event_center.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiIconItem;
}
namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
}

namespace Zov::Scene::Ui::Content::Event::Center {

class UiFrameEventListItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Center.UiFrameEventListItem";
  // The shortcut node that opens an event's screen after its checks.
  static constexpr const char* kClickEventNode = "Zov.Shortcut.Node.ClickEvent";
  static constexpr int32_t kTextRewards = 105277;
  static constexpr int32_t kTextMove = 101854;
  static constexpr int32_t kTextTimeLeft = 101562;
  static constexpr int32_t kTextStartsIn = 101561;
  static constexpr int32_t kTextAlwaysOn = 105279;
  // The day unit of a countdown of a day or more.
  static constexpr int32_t kTextDay = 104830;
  // color_hex rows of the time and type sprites: running with a countdown,
  // running without one, and coming.
  static constexpr int32_t kColorTimeIng = 65, kColorTimeIngPlain = 66, kColorTimeSoon = 67;
  static constexpr int32_t kColorTypeIng = 68, kColorTypeIngPlain = 69, kColorTypeSoon = 70;
  // The picture part of a card.
  static constexpr const char* kImagePart = "list";

  UiFrameEventListItem() = default;
  UiFrameEventListItem(const UiFrameEventListItem& other);
  ~UiFrameEventListItem() override;
  static void RegisterTypes();

  Engine::Ref<Widgets::Label> labelEventName, labelDescription, labelTime, labelRewards, labelMoveButton;
  Engine::Ref<Widgets::Sprite> spriteTimeTypeColor, spriteTypeColor;
  Engine::Ref<Event::UiWebImage> WebIcon;
  Engine::Ref<Widgets::Widget> reddot, widgetRewards;
  // The reward row's slots; each holds one pooled item icon.
  std::vector<Engine::Ref<Widgets::Widget>> item;
  Engine::Ref<DevKit_::Button_::ElementButton> button, widgetMoveButton;

  // Shows the event; none clears every part of the card.
  // Each setter returns the card.
  UiFrameEventListItem& Set(const Zov::Data::Target::EveneCenter::InformationPtr& information);
  UiFrameEventListItem& SetActiveMoveButton(bool active);
  UiFrameEventListItem& SetOnMoveEventPage(std::function<void()> action);
  const Zov::Data::Target::EveneCenter::InformationPtr& Information() const { return _information; }
  // The item ids the reward slots show, in slot order (hidden slots left out).
  std::vector<int32_t> ShownRewardIds() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnClickEvent();
  void EndTimer();
  void SetRewards(int32_t rewardGroup);
  void ShowTime(int32_t text, double seconds);

  Zov::Data::Target::EveneCenter::InformationPtr _information;
  std::function<void()> _onMoveEventPage;
  // The timer the countdown reads, with its text; none without a countdown.
  Vantel::Utility::ITimerPtr _countdown;
  int32_t _countdownText = 0;
  // The whole seconds the time label shows (-1: none yet).
  int64_t _shownSeconds = -1;
  // The countdown's texts, kept from one second to the next: the localised
  // format and day texts looked up once a countdown (0: none yet), the time
  // and the shown text written into the same room every second.
  int32_t _timeTextId = 0;
  std::string _timeFormat;
  std::string _dayText;
  std::string _timeText;
  std::string _shownTime;
  std::vector<IconHandle<UiIconItem>> _rewardIcons;
  std::vector<int32_t> _rewardIds;
};

}  // namespace Zov::Scene::Ui::Content::Event::Center
