#pragma once
// The journey war's three-tab ranking box: the player's points, grade rank
// and overall rank on the tabs, and under them the point strip, the grade
// ranking's first place or the overall one (asked for each time its tab is
// chosen).
#include <vector>
#include <cstdint>
#include <memory>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Data::Target {
class EventStructureForJourneyWarData;
}
namespace Zov::Scene::Ui::Content::Event::Slot::Items {
class UiFramePointItemSlot;
class UiEventPageRankingItemSlot;
class UiEventPageRankingAllItemSlot;
}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items

namespace Zov::Scene::Ui::Content::Event::Frame {

class UiFrameRanking : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Frame.UiFrameRanking";
  static constexpr int32_t MAX_RANK = 1000;

  UiFrameRanking() = default;
  UiFrameRanking(const UiFrameRanking& other);
  ~UiFrameRanking() override;

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupMenuTap;
  // The three tabs' captions and values, in tab order.
  std::vector<Engine::Ref<Widgets::Label>> labelTitle, labelValue;
  Engine::Ref<Slot::Items::UiFramePointItemSlot> uiframeRankingPointItem;
  Engine::Ref<Slot::Items::UiEventPageRankingItemSlot> uiframeGradeRanking;
  Engine::Ref<Slot::Items::UiEventPageRankingAllItemSlot> uiframeAllRanking;

  Engine::Ref<Widgets::Label> TitleLabelTab1() const { return Tab(labelTitle, 0); }
  Engine::Ref<Widgets::Label> TitleLabelTab2() const { return Tab(labelTitle, 1); }
  Engine::Ref<Widgets::Label> TitleLabelTab3() const { return Tab(labelTitle, 2); }
  Engine::Ref<Widgets::Label> TitlevalueTab1() const { return Tab(labelValue, 0); }
  Engine::Ref<Widgets::Label> TitlevalueTab2() const { return Tab(labelValue, 1); }
  Engine::Ref<Widgets::Label> TitlevalueTab3() const { return Tab(labelValue, 2); }

  void Set(const std::shared_ptr<Zov::Data::Target::EventStructureForJourneyWarData>& info);
  void OnToggleSelect(int index, bool on);
  void RefreshTab();
  int ToggleIndex() const { return _toggleIndex; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  static Engine::Ref<Widgets::Label> Tab(const std::vector<Engine::Ref<Widgets::Label>>& labels, size_t i) {
    return i < labels.size() ? labels[i] : Engine::Ref<Widgets::Label>();
  }
  int _toggleIndex = 0;
  std::shared_ptr<Zov::Data::Target::EventStructureForJourneyWarData> _info;
};

}  // namespace Zov::Scene::Ui::Content::Event::Frame
