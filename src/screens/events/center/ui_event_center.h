#pragma once
// The event centre: the content page that lists the timed events (cards with
// their countdowns), turns a carousel of the running ones, shows the clock
// in universal time and opens the event calendar. Each wake-up asks the
// server for a fresh event lobby; list and carousel appear when its answer
// has refreshed the client's event centre, and follow every change of it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/scene/find_scene_object.h"
#include "data/state/progress/event_center.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Event::Center {

class UiFrameEventList;
class UiFrameBannerTop;

class UiEventCenter
    : public Zov::Scene::Ui::UiPageForZov,
      public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::MenuEventCategory> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Center.UiEventCenter";
  static constexpr int32_t kTextTitle = 101161;
  static constexpr int32_t kTextUtcTime = 100806;
  static constexpr const char* kCalendarNode = "Zov.Shortcut.Node.OpenUiEventCalendar";
  // The event-centre bit of an event's view flags.
  static constexpr int32_t kViewEventCenter = 1;

  UiEventCenter() = default;
  UiEventCenter(const UiEventCenter& other);
  ~UiEventCenter() override;

  Engine::Ref<Widgets::Widget> widgetBanner;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCalinder;
  Engine::Ref<UiFrameEventList> uiframeEventList;
  Engine::Ref<Widgets::Label> labelUtcTime;

  // The carousel, once it has been opened.
  Engine::Ref<UiFrameBannerTop> BannerTop() const { return _bannerTop; }
  // The carousel, opened under `widgetBanner` as a child frame on first use.
  Engine::Ref<UiFrameBannerTop> bannerTop();

  // The list's events and the carousel's, in the orders they are shown.
  static std::vector<Zov::Data::Target::EveneCenter::InformationPtr> ListEvents(
      const std::shared_ptr<Zov::Data::Target::EveneCenter>& center);
  static std::vector<Zov::Data::Target::EveneCenter::InformationPtr> BannerEvents(
      const std::shared_ptr<Zov::Data::Target::EveneCenter>& center);

  // The card of the event whose code is `id` (its tap target), brought into
  // the list's view first when it lies outside it; none for another id.
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;

  void OnOpen() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnUpdateEventInformation();
  void ShowUtcTime();
  void Unbind();

  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  Engine::Ref<UiFrameBannerTop> _bannerTop;
  Rx::Disposable _clock;
  // The whole second the clock label shows: its text is made again only
  // when the second changes (none after a wake, so the page shows its time).
  int64_t _shownUtcSecond = -1;
  // The clock's texts, written into the same room every second; the
  // localised format is looked up again after a load of the tables.
  uint64_t _utcFormatLoads = 0;
  bool _utcFormatBuilt = false;
  std::string _utcFormat, _utcTime, _utcText;
  bool _isOpen = false;
};

}  // namespace Zov::Scene::Ui::Content::Event::Center
