#pragma once
// The rebel strikes back event's page: a carousel of the event's three
// shared frames (the rebels' status with the start button, the points and
// ranks, the rewards) with an indicator and two cursor buttons. Once the
// player's guild has started the rebels, the next record takes the player to
// the rebels on the field.
#include <cstdint>
#include <memory>
#include <vector>

#include "screens/events/data/eventpage_info.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class CenterOnChild;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class BaseEvent;
class EventStructureForRebelStrikesBackData;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui::Utility {
class UiIndicater;
}
namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
}
namespace Zov::Scene::Ui::Content::Event::Frame {
class UiFrameRebelInfo;
class UiFrameRebelPointInfo;
class UiFrameRebelRewardInfo;
}  // namespace Zov::Scene::Ui::Content::Event::Frame

namespace Zov::Scene::Ui::Content::Event {

class UiEventRebelStrikesBackPages : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiEventRebelStrikesBackPages";
  static constexpr int32_t kEventCode = 112;
  static constexpr int32_t kHelpList = 30100004;
  static constexpr const char* kSelectFieldPositionNode = "Zov.Shortcut.Node.SelectFieldPosition";

  UiEventRebelStrikesBackPages() = default;
  UiEventRebelStrikesBackPages(const UiEventRebelStrikesBackPages& other);
  ~UiEventRebelStrikesBackPages() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Event::UiWebImage> eventimageBanner;
  Engine::Ref<Widgets::ScrollView> scrollview;
  Engine::Ref<Widgets::Table> grid;
  Engine::Ref<Zov::Scene::Ui::Utility::UiIndicater> indicater;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLeft, buttonRight;

  // Keeps the event, hides the page until its record and asks for it.
  void SetContents(int32_t eventCode);
  void RefreshEventData(const std::shared_ptr<Zov::Data::Target::BaseEvent>& event);
  void OnClickContentPageRightTopButton();
  int IndicatorIndex() const { return _indicatorIndex; }
  const Engine::Ref<Frame::UiFrameRebelInfo>& StatusFrame() const { return _statusFrame; }
  const Engine::Ref<Frame::UiFrameRebelPointInfo>& PointFrame() const { return _pointFrame; }
  const Engine::Ref<Frame::UiFrameRebelRewardInfo>& RewardFrame() const { return _rewardFrame; }

  void InitializePage() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Unbind();
  void MakeFrames();
  void SetSlots();
  void SetRebel(int32_t eventCode);
  void OnCenterChild(const Engine::Ref<Engine::SceneObject>& centered);
  void CenterPage(int index);
  void OnStartRebel();

  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  bool _rebelStarter = false;
  Data::eventpageInfo _SelectUiInfo;
  std::shared_ptr<Zov::Data::Target::EventStructureForRebelStrikesBackData> _SelectEventData;
  int32_t _SelectCategoryType = 0;
  Engine::Ref<Widgets::CenterOnChild> _centerOnChild;
  Engine::Ref<Frame::UiFrameRebelInfo> _statusFrame;
  Engine::Ref<Frame::UiFrameRebelPointInfo> _pointFrame;
  Engine::Ref<Frame::UiFrameRebelRewardInfo> _rewardFrame;
  std::vector<Engine::Ref<Engine::SceneObject>> _indicatorList;
  int _indicatorIndex = 0;
};

}  // namespace Zov::Scene::Ui::Content::Event
