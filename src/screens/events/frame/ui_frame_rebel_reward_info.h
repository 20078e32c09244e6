#pragma once
// The rebel event's reward list: each reward needs the player's points and
// the alliance's points both above its thresholds; a row is locked, ready,
// or taken, and a locked or taken row previews what it gives.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "screens/events/slot/event_slot_rows.h"

namespace Widgets {
class Label;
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

namespace Zov::Scene::Ui::Content::Event::Frame {

class UiFrameRebelRewardInfoItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Frame.UiFrameRebelRewardInfoItem";
  enum class State : int32_t { lock = 0, open = 1, complete = 2 };
  UiFrameRebelRewardInfoItem() = default;
  UiFrameRebelRewardInfoItem(const UiFrameRebelRewardInfoItem& other);
  ~UiFrameRebelRewardInfoItem() override;

  // Every label shows the row's title.
  std::vector<Engine::Ref<Widgets::Label>> labelReward;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLock, buttonEmpty;
  Engine::Ref<Widgets::Widget> widgetOpen;

  // A tap on the lock or the empty button reports the row's key.
  void Set(int32_t index, int32_t key, State state, std::function<void(int32_t)> onPreview);
  State CurrentState() const { return _state; }
  int32_t Key() const { return _key; }
  // Opens the row's reward group preview (what the lock and empty buttons do).
  void OpenRewardGroup();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  State _state = State::lock;
  int32_t _key = 0;
  std::function<void(int32_t)> _onPreview;
};

class UiFrameRebelRewardInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Frame.UiFrameRebelRewardInfo";
  static constexpr int32_t kRewardCode = 113;
  UiFrameRebelRewardInfo() = default;
  UiFrameRebelRewardInfo(const UiFrameRebelRewardInfo& other);
  ~UiFrameRebelRewardInfo() override;

  Engine::Ref<Widgets::Label> labelRewardRule, labelRewardRuleDesc, labelRewardList, labelRewardMailDesc;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> tableReward;
  // Odd rows from the first, even rows from the second.
  Engine::Ref<UiFrameRebelRewardInfoItem> uiframeType1, uiframeType2;

  void Set(const std::shared_ptr<Zov::Data::Target::BaseEvent>& pageInfo,
           const std::shared_ptr<Zov::Data::Target::EventStructureForRebelStrikesBackData>& rebel);
  void Refresh();
  std::vector<Engine::Ref<UiFrameRebelRewardInfoItem>> Rows() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Zov::Data::Target::EventStructureForRebelStrikesBackData> _rebel;
  std::vector<int32_t> _rowKeys;
  Slot::EventSlotRows<UiFrameRebelRewardInfoItem> _odd, _even;
  std::vector<Engine::Ref<UiFrameRebelRewardInfoItem>> _shown;
};

}  // namespace Zov::Scene::Ui::Content::Event::Frame
