#pragma once
// The collect event's page: its banner, the time left until the daily reset
// on the game clock (midnight UTC; a second after it the page asks for the
// new daily missions), its special missions and its level list, both
// redrawn on every change of the event's data while the page is awake.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/ui_appearance.h"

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

  // The look's name of an event when its data names none.
  static constexpr const char* kDefaultAppearance = "collect_legacy";

  // The widgets of the current look (none before the first Set, or when the
  // event's look is missing).
  Engine::Ref<UiWebImage> eventimageBanner;
  Engine::Ref<Widgets::Label> labelLeftTime;
  Engine::Ref<UiFrameCollectLegacySpecialMission> uiframeMission;
  Engine::Ref<UiFrameCollectRewardList> uiframeReward;

  // The look an event's page takes: the prefab its event row's appearance
  // names, the default look without one.
  static std::string AppearanceName(int32_t event_code);

  UiEventCollectLegacy& Set(int32_t event_code);
  // The named widget(s) of that kind in the current look.
  template <class T>
  Engine::Ref<T> Get(const std::string& name) {
    return _appearance ? _appearance->Get<T>(name) : Engine::Ref<T>();
  }
  template <class T>
  std::vector<Engine::Ref<T>> GetArray(const std::string& name) {
    return _appearance ? _appearance->GetArray<T>(name) : std::vector<Engine::Ref<T>>();
  }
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
  Engine::Ref<DevKit_::UI_::_Appearance::UIAppearanceLoader> _appearanceLoader;
  Engine::Ref<DevKit_::UI_::_Appearance::UIAppearance> _appearance;
};

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy
