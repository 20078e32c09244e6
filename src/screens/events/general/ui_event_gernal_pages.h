#pragma once
// One page for the simple events (pirate raid, festival, sunk ships), built
// from the shared event frames: the header, the explanation, the rewards and
// the move box. Its record is made on the client from the event centre, so
// the page is drawn at once and again whenever it comes back to the top.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "screens/events/data/eventpage_info.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class ScrollView;
class Table;
}  // namespace Widgets
namespace Zov::Data::Target {
class BaseEvent;
}
namespace Zov::Scene::Ui::Content::Event::Frame {
class UiFrameBanner;
class UiFrameInfo;
class UiFrameMove;
class UiFrameReward;
}  // namespace Zov::Scene::Ui::Content::Event::Frame

namespace Zov::Scene::Ui::Content::Event {

class UiEventGernalPages : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiEventGernalPages";

  UiEventGernalPages() = default;
  UiEventGernalPages(const UiEventGernalPages& other);
  ~UiEventGernalPages() override;

  Engine::Ref<Widgets::ScrollView> scrollview;
  Engine::Ref<Widgets::Table> table;

  void SetContents(int32_t eventCode);
  void OnSendEventInfo(int32_t eventCode);
  void RefreshEventData(const std::shared_ptr<Zov::Data::Target::BaseEvent>& event);
  // The held record's rewards when it is the event's own kind of record.
  std::vector<int32_t> GetRewardList(int32_t eventCode) const;
  const Data::eventpageInfo& SelectUiInfo() const { return _selectUiInfo; }
  const Engine::Ref<Frame::UiFrameBanner>& Banner() const { return _banner; }
  const Engine::Ref<Frame::UiFrameInfo>& Info() const { return _info; }
  const Engine::Ref<Frame::UiFrameReward>& Reward() const { return _reward; }
  const Engine::Ref<Frame::UiFrameMove>& Move() const { return _move; }

  void InitializePage() override;
  void OnTop() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void MakeFrames();
  void SetGernal(int32_t eventCode);
  void SetSlots(int32_t eventCode) { SetGernal(eventCode); }

  std::map<int32_t, Data::eventpageInfo> _uiInfos;
  Data::eventpageInfo _selectUiInfo;
  std::shared_ptr<Zov::Data::Target::BaseEvent> _selectEventData;
  int32_t _selectCategoryType = 0;
  Engine::Ref<Frame::UiFrameBanner> _banner;
  Engine::Ref<Frame::UiFrameInfo> _info;
  Engine::Ref<Frame::UiFrameReward> _reward;
  Engine::Ref<Frame::UiFrameMove> _move;
};

}  // namespace Zov::Scene::Ui::Content::Event
