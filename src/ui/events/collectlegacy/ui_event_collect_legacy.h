#pragma once
// The collect event's page: its special missions and its level list, both
// redrawn on every change of the event's data while the page is open.
#include <cstdint>
#include <memory>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
}

namespace Zov::Scene::Ui::Content::Event::CollectLegacy {

class UiFrameCollectLegacySpecialMission;
class UiFrameCollectRewardList;

class UiEventCollectLegacy : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.CollectLegacy.UiEventCollectLegacy";
  UiEventCollectLegacy() = default;
  UiEventCollectLegacy(const UiEventCollectLegacy& other);
  ~UiEventCollectLegacy() override;

  Engine::Ref<Widgets::Label> labelLeftTime;
  Engine::Ref<UiFrameCollectLegacySpecialMission> uiframeMission;
  Engine::Ref<UiFrameCollectRewardList> uiframeReward;

  UiEventCollectLegacy& Set(int32_t event_code);
  void RefreshCollectLegacy();
  int32_t EventCode() const { return _eventCode; }

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  int32_t _eventCode = 0;
};

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy
