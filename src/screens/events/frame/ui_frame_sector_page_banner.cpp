/*
 * Fills a page header with an event picture and a countdown, and also offers the countdown logic
 * as free functions that work on a label passed in. Set picks the picture from the event's code,
 * then hands the label to SetEventPageBannerTime, which asks EventPageBannerShowsTime whether the
 * category is timed. A countdown started there ends on its own, on a later call for an untimed
 * page, or when the frame is disabled.
 */
#include "screens/events/frame/ui_frame_sector_page_banner.h"

#include <string>

#include "data/state/progress/event_structures.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/data/event_pages.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Event::Frame {

namespace {

using SectorBannerPages = Zov::Scene::Ui::Content::Event::Data::EventPages;

const bool kSectorPageBannerTypes = [] {
  using Banner = UiFrameSectorPageBanner;
  Engine::TemplateTypes::Register<Banner>(Banner::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("webimageBanner", &Banner::webimageBanner)
      .Field("labelTime", &Banner::labelTime);
  UiWebImage::RegisterTypes();
  return true;
}();

}  // namespace

bool EventPageBannerShowsTime(int32_t category) {
  return category != Data::ToEventCode(SectorBannerPages::eSunk) &&
         category != Data::ToEventCode(SectorBannerPages::eJourneyWar) &&
         category != Data::ToEventCode(SectorBannerPages::eSector);
}

// Safe to repeat on one label: each call sets its visibility afresh, and a null event counts as
// untimed whatever the category.
void SetEventPageBannerTime(const Engine::Ref<Widgets::Label>& label, int32_t category,
                            const std::shared_ptr<Zov::Data::Target::BaseEvent>& event) {
  if (!label) return;
  const bool timed = event && EventPageBannerShowsTime(category);
  label->sceneObject()->SetActive(timed);
  if (!timed) {
    Zov::Scene::Ui::ExtensionUILabel::DisposeControl(label);
    return;
  }
  // The callback can run after this call has returned, so it captures its own Ref, not the
  // reference parameter.
  Engine::Ref<Widgets::Label> shown = label;
  Zov::Scene::Ui::ExtensionUILabel::SetLeftTime(label, event->end_time, [shown] {
    if (shown) shown->sceneObject()->SetActive(false);
  });
}

UiFrameSectorPageBanner::UiFrameSectorPageBanner(const UiFrameSectorPageBanner& other)
    : UiFrame(other), webimageBanner(other.webimageBanner), labelTime(other.labelTime) {}

UiFrameSectorPageBanner::~UiFrameSectorPageBanner() { (void)kSectorPageBannerTypes; }

void UiFrameSectorPageBanner::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(webimageBanner), v(labelTime);
}

// Nothing here restarts the countdown on enabling; another Set is needed for that.
void UiFrameSectorPageBanner::OnDisable() {
  if (labelTime) Zov::Scene::Ui::ExtensionUILabel::DisposeControl(labelTime);
  UiFrame::OnDisable();
}

void UiFrameSectorPageBanner::Set(int32_t category, const std::shared_ptr<Zov::Data::Target::BaseEvent>& event) {
  // Without an event the code is 0 and the picture gets an empty name.
  const int32_t code = event ? event->event_code : 0;
  if (webimageBanner) {
    webimageBanner->Part(PAGE_BANNER);
    webimageBanner->MainName(code ? std::to_string(code) : std::string());
    webimageBanner->enabled(true);
  }
  SetEventPageBannerTime(labelTime, category, event);
}

}  // namespace Zov::Scene::Ui::Content::Event::Frame
