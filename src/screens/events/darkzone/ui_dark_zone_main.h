#pragma once
// The dark zone's entry page: a banner, for each edition (normal and deep)
// whether it runs, is announced or is over with its countdown on the game
// clock, and the way into each edition's page and into the hall of honour.
#include <cstdint>
#include <memory>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
}

namespace Zov::Scene::Ui::Content::Event::DarkZone {

class UiDarkZoneMain : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiDarkZoneMain";
  static constexpr int32_t kNormalCode = 110;
  static constexpr int32_t kDeepCode = 115;
  static constexpr int32_t kHelpList = 30100002;

  UiDarkZoneMain() = default;
  UiDarkZoneMain(const UiDarkZoneMain& other);
  ~UiDarkZoneMain() override;

  Engine::Ref<UiWebImage> eventimageBanner;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonDarkZone, buttonDarkZoneDeep, buttonHallOfHonor;
  Engine::Ref<Widgets::Label> labelStateDarkZone, labelLeftTimeDarkZone, labelTitleDarkZone;
  Engine::Ref<Widgets::Label> labelStateDarkZoneDeep, labelLeftTiemDarkZoneDeep, labelTitleDarkZoneDeep;
  Engine::Ref<Widgets::Label> labelEndDarkZoneDeep, labelTitleHallOfHonor;

  // Asks for a fresh event lobby; the editions are drawn from its change.
  UiDarkZoneMain& Refresh();

  void OnOpen() override;
  void OnClose() override;
  void OnClickContentPageRightTopButton();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnUpdateEventInformation();
  void UpdateNormal();
  void UpdateDeep();
  void OnClickNormal();
  void OnClickDeep();
  void OnClickHallOfHonor();
  void Unbind();

  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  Rx::Disposable _disposableDarkZoneTimer, _disposableDarkZoneEndTimer;
  Rx::Disposable _disposableDarkZoneDeepTimer, _disposableDarkZoneDeepEndTimer;
};

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
