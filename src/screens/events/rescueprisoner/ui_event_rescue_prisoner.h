#pragma once
// The page of the rescue prisoner events (one page for the family, each event
// described by its event_ui_rescueprisoner row): a story pane and a pane
// describing the event's two kinds of map objects, the player's points, a row
// of reward boxes at point thresholds, the countdown to the server's next
// refresh of the event, and the way to where the event is played.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/time/itimer.h"
#include "data/tables/row_ref.h"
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
class PrisonerEventInfo;
}
namespace Zov::Table {
struct event_ui_rescueprisonerTableItem;
}
namespace Zov::Scene::Ui::Content::Event {
class UiEventRewardItemBox;
class UiWebImage;
}  // namespace Zov::Scene::Ui::Content::Event

namespace Zov::Scene::Ui::Content::Event {

class UiEventRescuePrisoner : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiEventRescuePrisoner";
  static constexpr int32_t kEventCode = 104;
  static constexpr int32_t kHelpList = 30100008;
  static constexpr int32_t kTextRewardPreview = 101548;

  UiEventRescuePrisoner() = default;
  UiEventRescuePrisoner(const UiEventRescuePrisoner& other);
  ~UiEventRescuePrisoner() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Sprite> spriteBanner;
  Engine::Ref<Event::UiWebImage> eventimageMain;
  Engine::Ref<Widgets::Widget> widgetStory, widgetDescription;
  Engine::Ref<Widgets::Label> labelStoryTitle, labelStory, labelNext;
  Engine::Ref<Widgets::Label> labelDescTitle, labelMob1Name, labelMob1Desc, labelMob2Name, labelMob2Desc, labelPrev;
  Engine::Ref<Widgets::Sprite> spriteMob1, spriteMob2;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonNext, buttonPrev, buttonMove;
  Engine::Ref<Widgets::Label> labelMove, labelMissionTitle, labelRemainTime, labelPoint;
  std::vector<Engine::Ref<UiEventRewardItemBox>> rewardBoxes;

  // Keeps the event and asks for its information.
  UiEventRescuePrisoner& Set(int32_t eventCode);
  void RefreshEventData(const std::shared_ptr<Zov::Data::Target::PrisonerEventInfo>& data);
  static std::shared_ptr<Zov::Data::Target::PrisonerEventInfo> EventData();
  void OnClickContentPageRightTopButton();
  int32_t EventCode() const { return _eventCode; }

  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Unbind();
  void EndTimer();
  void OnClickBox(int32_t rewardKey, int32_t point1, int32_t rewardGroup, int32_t state);

  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  int32_t _eventCode = 0;
  Zov::Table::RowRef<Zov::Table::event_ui_rescueprisonerTableItem> _uiData;
  Vantel::Utility::ITimerPtr _refreshTimer;
  Rx::CompositeDisposable disposables;
};

}  // namespace Zov::Scene::Ui::Content::Event
