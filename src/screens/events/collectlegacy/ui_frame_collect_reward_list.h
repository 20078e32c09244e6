#pragma once
// The collect event's levels side by side, one row per level of the event
// (unclaimed first). After a rebuild the list centres, two frames later, on
// the first level whose reward waits to be claimed, else on the level being
// filled. A change of the event while such a row is centred only redraws the
// rows, so the list keeps its place.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "screens/events/slot/event_slot_rows.h"
#include "ui/kit/ui_frame_handler.h"

namespace Engine {
class SceneObject;
class Transform;
}
namespace Widgets {
class CenterOnChild;
class ScrollView;
class Table;
class WrapContent;
}  // namespace Widgets
namespace Zov::Scene::Ui {
class UiScrollScaleFocus;
}

namespace Zov::Scene::Ui::Content::Event::CollectLegacy {

class UiFrameCollectRewardListItem;

class UiFrameCollectRewardList : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.CollectLegacy.UiFrameCollectRewardList";
  UiFrameCollectRewardList() = default;
  UiFrameCollectRewardList(const UiFrameCollectRewardList& other);
  ~UiFrameCollectRewardList() override;

  Engine::Ref<UiFrameCollectRewardListItem> uiframeRewardItem;
  Engine::Ref<Widgets::ScrollView> uiscrollviewReward;
  Engine::Ref<Widgets::Table> tableReward;
  Engine::Ref<Widgets::CenterOnChild> uicenteronchildReward;
  // Rows grow towards the centre of the view; the content wraps, one row
  // template's width from row to row.
  Engine::Ref<Zov::Scene::Ui::UiScrollScaleFocus> scrollscalefocusReward;
  Engine::Ref<Widgets::WrapContent> wrapcontentReward;

  UiFrameCollectRewardList& Set(int32_t event_code);
  // The argument is not read: a rebuild or a redraw follows from what is centred.
  void Refresh(bool is_view_refresh);
  std::vector<Engine::Ref<UiFrameCollectRewardListItem>> Rows() const;
  // The row the list centred last; none before its first centring.
  Engine::Ref<UiFrameCollectRewardListItem> CenteredRow() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void RefreshCenterPossibleItem();
  void CenterOnDelayed();
  int32_t _eventCode = 0;
  Slot::EventSlotRows<UiFrameCollectRewardListItem> _itemPool;
  Engine::Ref<Engine::SceneObject> _centeredObject;
  std::vector<Engine::Ref<UiFrameCollectRewardListItem>> _centerPossibleItem;
  // The rows in use as the scale component sees them.
  std::shared_ptr<std::vector<Engine::Ref<Engine::Transform>>> _scaledRows =
      std::make_shared<std::vector<Engine::Ref<Engine::Transform>>>();
  // Frames left before the pending centring; negative when none is pending.
  int _centerDelay = -1;
};

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy
