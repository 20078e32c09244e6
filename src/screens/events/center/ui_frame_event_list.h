#pragma once
// The event centre's list of event cards, virtualised: only the cards near
// the visible region exist, taken from the scroll view's pool and filled
// again for whichever event they show. The list keeps its scroll position
// while the number of events stays, and returns to the top when it changes.
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/progress/event_center.h"
#include "ui/kit/element_scroll_view.h"

namespace Zov::Scene::Ui::Content::Event::Center {

class UiFrameEventListItem;

// The scroll view's row: it carries the card on the same object.
class UiFrameEventListRow : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Center.UiFrameEventListRow";
  UiFrameEventListRow() = default;
  UiFrameEventListRow(const UiFrameEventListRow&) = default;
  Engine::Ref<UiFrameEventListItem> Card();
};

class UiFrameEventList : public Vantel::Framework::UI::UiFrame, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Center.UiFrameEventList";
  UiFrameEventList() = default;
  UiFrameEventList(const UiFrameEventList& other);
  ~UiFrameEventList() override;

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> uiscrollview;
  Engine::Ref<UiFrameEventListRow> uiframeEventListItem;

  void Set(const std::vector<Zov::Data::Target::EveneCenter::InformationPtr>& events);
  // Back to the first card.
  void ResetPosition();
  const std::vector<Zov::Data::Target::EveneCenter::InformationPtr>& Events() const { return _events; }
  // The cards that exist now, in list order.
  std::vector<Engine::Ref<UiFrameEventListItem>> VisibleCards() const;

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<Zov::Data::Target::EveneCenter::InformationPtr> _events;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Event::Center
