/*
 * Runs the collect event's page: it passes the event code on to the mission and reward frames and
 * redraws both when the event's data changes. OnOpen subscribes to the data store and OnClose
 * unsubscribes, with the callback held in Bindings between the two.
 */
#include "ui/events/collectlegacy/ui_event_collect_legacy.h"

#include "data/state/progress/collect_sector_journey.h"
#include "data/state/target_data.h"
#include "data/store/manager.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/events/collectlegacy/ui_frame_collect_legacy_special_mission.h"
#include "ui/events/collectlegacy/ui_frame_collect_reward_list.h"

namespace Zov::Scene::Ui::Content::Event::CollectLegacy {

namespace {

const bool kCollectLegacyPageTypes = [] {
  using Engine::TemplateTypes;
  using Page = UiEventCollectLegacy;
  TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("labelLeftTime", &Page::labelLeftTime)
      .Field("uiframeMission", &Page::uiframeMission)
      .Field("uiframeReward", &Page::uiframeReward);
  return true;
}();

}  // namespace

struct UiEventCollectLegacy::Bindings {
  Zov::Data::Callback<Zov::Data::Target::TargetEventCollect> collect;
};

// The event code and the subscription are not copied: a copy starts at code 0 and subscribes in
// its own OnOpen.
UiEventCollectLegacy::UiEventCollectLegacy(const UiEventCollectLegacy& other)
    : UiPageForZov(other),
      labelLeftTime(other.labelLeftTime),
      uiframeMission(other.uiframeMission),
      uiframeReward(other.uiframeReward) {}

// Defined here because the unique_ptr member needs the complete Bindings type to delete it.
UiEventCollectLegacy::~UiEventCollectLegacy() = default;

void UiEventCollectLegacy::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelLeftTime), v(uiframeMission), v(uiframeReward);
}

UiEventCollectLegacy& UiEventCollectLegacy::Set(int32_t event_code) {
  (void)kCollectLegacyPageTypes;
  _eventCode = event_code;
  if (uiframeMission) uiframeMission->Set(event_code);
  if (uiframeReward) uiframeReward->Set(event_code);
  return *this;
}

void UiEventCollectLegacy::RefreshCollectLegacy() {
  if (uiframeMission) uiframeMission->Refresh();
  if (uiframeReward) uiframeReward->Refresh(false);
}

void UiEventCollectLegacy::OnOpen() {
  UiPageForZov::OnOpen();
  // A second open without a close keeps the first subscription. Replacing the bindings would lose
  // the callback that OnClose needs for the removal.
  if (_bindings) return;
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiEventCollectLegacy> self(this);
  _bindings->collect = Zov::Data::MakeCallback<Zov::Data::Target::TargetEventCollect>(
      [self](const std::shared_ptr<Zov::Data::Target::TargetEventCollect>&) {
        // The page may be gone by the time the data changes, so the reference is tested on each
        // call.
        if (self) self->RefreshCollectLegacy();
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::TargetEventCollect>(_bindings->collect);
}

void UiEventCollectLegacy::OnClose() {
  if (_bindings) {
    // Removal takes the same callback that was added, so it has to come before the reset that
    // discards it.
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::TargetEventCollect>(_bindings->collect);
    _bindings.reset();
  }
  UiPageForZov::OnClose();
}

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy
