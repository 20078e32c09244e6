#pragma once
// The sector pages' header: the event's picture and the time left until the
// event ends (not for the sunk-ship, journey-war and sector events).
#include <cstdint>
#include <memory>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
}
namespace Zov::Data::Target {
class BaseEvent;
}
namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
}

namespace Zov::Scene::Ui::Content::Event::Frame {

class UiFrameSectorPageBanner : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Frame.UiFrameSectorPageBanner";
  static constexpr const char* PAGE_BANNER = "page";

  UiFrameSectorPageBanner() = default;
  UiFrameSectorPageBanner(const UiFrameSectorPageBanner& other);
  ~UiFrameSectorPageBanner() override;

  Engine::Ref<UiWebImage> webimageBanner;
  Engine::Ref<Widgets::Label> labelTime;

  // `category` is the page's event code (Data::EventPages).
  void Set(int32_t category, const std::shared_ptr<Zov::Data::Target::BaseEvent>& event);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;
};

// Whether a page of that category counts down to its event's end in its header.
bool EventPageBannerShowsTime(int32_t category);
// Shows `label` counting down to the event's end, hidden at the end; hides
// it and ends its countdown for a page without one.
void SetEventPageBannerTime(const Engine::Ref<Widgets::Label>& label, int32_t category,
                            const std::shared_ptr<Zov::Data::Target::BaseEvent>& event);

}  // namespace Zov::Scene::Ui::Content::Event::Frame
