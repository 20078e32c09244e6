#pragma once
// The collect event's page: its banner, the time left until the daily reset
// on the game clock (midnight UTC; a second after it the page asks for the
// new daily missions), its special missions and its level list, both
// redrawn on every change of the event's data while the page is awake.
#include <cstdint>
#include <memory>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
}

namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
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

  Engine::Ref<UiWebImage> eventimageBanner;
  Engine::Ref<Widgets::Label> labelLeftTime;
  Engine::Ref<UiFrameCollectLegacySpecialMission> uiframeMission;
  Engine::Ref<UiFrameCollectRewardList> uiframeReward;

  UiEventCollectLegacy& Set(int32_t event_code);
  void RefreshCollectLegacy();
  int32_t EventCode() const { return _eventCode; }

  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StartResetTimer();
  void StopResetTimer();

  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  struct ResetTimer;
  std::shared_ptr<ResetTimer> _resetTimer;
  int32_t _eventCode = 0;
};

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy
