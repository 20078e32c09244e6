#pragma once
#include <optional>
// One level of the collect event's reward list: the gauge of the level being
// filled, the items held, and by the level's place against the event's
// current level either the hand-in button, the claim button, the complete
// mark or the expected mark.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_appearance.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Engine {
class Animator;
}
namespace Zov::Table {
struct event_collect_levelTableItem;
}

namespace Zov::Scene::Ui::Content::Event::CollectLegacy {

class UiFrameCollectRewardListItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.CollectLegacy.UiFrameCollectRewardListItem";
  // The row's look, found by name in the row's own appearance loader.
  static constexpr const char* kAppearance = "collect_legacy_reward_item";
  UiFrameCollectRewardListItem() = default;
  UiFrameCollectRewardListItem(const UiFrameCollectRewardListItem& other);
  ~UiFrameCollectRewardListItem() override;

  // The look's widgets, looked up by name when the row is first used.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRecieve, buttonSend;
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonReward;
  Engine::Ref<Widgets::Label> labelGauge, labelSendValue;
  std::vector<Engine::Ref<Widgets::Label>> labelStepValue;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbar;
  Engine::Ref<Widgets::Widget> widgetComplete, widgetExpected, widgetProgress;
  // Opens the centred row and closes the others.
  Engine::Ref<Engine::Animator> animatorRoot;

  UiFrameCollectRewardListItem& Set(int32_t event_code, int32_t reward_key);
  UiFrameCollectRewardListItem& Refresh();
  // "Open" unless the row already is; "Close" only an open row; any other
  // state does nothing.
  UiFrameCollectRewardListItem& PlayAnimation(const std::string& state);
  // The row's level is the one the event is filling.
  bool IsProgress() const;
  // The row of the reward shown, looked up where it is used: the tables are
  // read again at each session start, so a row kept from an earlier fill
  // would be gone.
  const Zov::Table::event_collect_levelTableItem* CurrentItemData() const;
  void CurrentItemData(const Zov::Table::event_collect_levelTableItem* row);
  // What the hand-in may give at most: what the level still needs, and no
  // more than is held.
  int32_t SendMaximum() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Takes the look's widgets and binds their actions, once.
  void BindAppearance();
  void OnClickSend();
  void OnClickRecieve();
  int32_t _eventCode = 0;
  std::optional<int32_t> _currentItemKey;
  Engine::Ref<DevKit_::UI_::_Appearance::UIAppearanceLoader> _appearanceLoader;
  bool _appearanceBound = false;
};

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy
