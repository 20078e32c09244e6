#pragma once
// The sector event's page, built from the shared event frames: the sector
// header, the points block, the grade box and the point strip, drawn from the
// server's record of the event while the page is awake.
#include <cstdint>
#include <memory>

#include "screens/events/data/eventpage_info.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class BaseEvent;
class EventStructureForSectorData;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui::Content::Event::Frame {
class UiFrameEventInfo;
class UiFrameGrade;
class UiFrameSectorPageBanner;
}  // namespace Zov::Scene::Ui::Content::Event::Frame
namespace Zov::Scene::Ui::Content::Event::Slot::Items {
class UiFrameSectortPointItem;
}

namespace Zov::Scene::Ui::Content::Event {

class UiEventSectorPages : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiEventSectorPages";
  static constexpr int32_t kEventCode = 109;
  static constexpr int32_t kHelpList = 30100006;

  UiEventSectorPages() = default;
  UiEventSectorPages(const UiEventSectorPages& other);
  ~UiEventSectorPages() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::ScrollView> scrollview;
  Engine::Ref<Widgets::Table> table;

  // Keeps the event and asks for its record.
  void SetContents(int32_t eventCode);
  void RefreshEventData(const std::shared_ptr<Zov::Data::Target::BaseEvent>& event);
  void OnClickContentPageRightTopButton();
  const Engine::Ref<Frame::UiFrameSectorPageBanner>& Banner() const { return _banner; }
  const Engine::Ref<Frame::UiFrameEventInfo>& EventInfo() const { return _eventInfo; }
  const Engine::Ref<Frame::UiFrameGrade>& Grade() const { return _grade; }
  const Engine::Ref<Slot::Items::UiFrameSectortPointItem>& PointItem() const { return _pointItem; }

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Unbind();
  void MakeFrames();
  void SetSlots();
  void setSector(int32_t eventCode);

  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  int32_t _SelectCategoryType = 0;
  std::shared_ptr<Zov::Data::Target::EventStructureForSectorData> _SelectEventData;
  Data::eventpageInfo _SelectUiInfo;
  Engine::Ref<Frame::UiFrameSectorPageBanner> _banner;
  Engine::Ref<Frame::UiFrameEventInfo> _eventInfo;
  Engine::Ref<Frame::UiFrameGrade> _grade;
  Engine::Ref<Slot::Items::UiFrameSectortPointItem> _pointItem;
};

}  // namespace Zov::Scene::Ui::Content::Event
