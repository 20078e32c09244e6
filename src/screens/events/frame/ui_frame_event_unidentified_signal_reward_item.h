#pragma once
// One point threshold of the unidentified signal event: locked below it,
// open (with a dot) once reached and not yet taken, empty once taken. A tap
// below the threshold shows the rewards; on an open box it claims them.
#include <cstdint>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Table {
struct event_reward_pointTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}

namespace Zov::Scene::Ui::Content::Event::Frame {

class UiFrameEventUnidentifiedSignalRewardItem : public Vantel::Framework::UI::UiFrame,
                                                 public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Frame.UiFrameEventUnidentifiedSignalRewardItem";
  UiFrameEventUnidentifiedSignalRewardItem() = default;
  UiFrameEventUnidentifiedSignalRewardItem(const UiFrameEventUnidentifiedSignalRewardItem& other);
  ~UiFrameEventUnidentifiedSignalRewardItem() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonReceive;
  Engine::Ref<Widgets::Widget> widgetLock, widgetOpen, widgetEmpty;
  std::vector<Engine::Ref<Widgets::Label>> labelPoint;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddot;

  UiFrameEventUnidentifiedSignalRewardItem& Set(const Zov::Table::event_reward_pointTableItem* row);
  bool IsReadyToReward() const { return _isReadyToReward; }
  void IsReadyToReward(bool value) { _isReadyToReward = value; }
  int32_t Point() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClick();
  int32_t _rewardKey = 0, _point1 = 0, _rewardGroup = 0;
  bool _hasRow = false;
  bool _isReadyToReward = false;
};

}  // namespace Zov::Scene::Ui::Content::Event::Frame
