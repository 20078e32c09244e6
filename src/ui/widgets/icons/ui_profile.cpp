/*
 * Fills the commander's experience bar and shows a conditions widget in step with the page's
 * events. Opening and closing drive the widget, while waking and sleeping drive the data
 * subscription, so the bar follows changes only while the page is awake. The subscription lives in
 * a Binding that exists exactly as long as the callback is registered.
 */
#include "ui/widgets/icons/ui_profile.h"

#include <cmath>

#include "core/util/scene/component_extension.h"
#include "data/state/commander/commander_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"

namespace Zov::Scene::Ui::Content {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiProfile>()
      .Inherits<UiPageForZov>()
      .Field("spriteExp", &UiProfile::spriteExp)
      .Field("widgetUiConditions", &UiProfile::widgetUiConditions);
  return true;
}();

using Vantel::Framework::Extension::SetShown;
}  // namespace

struct UiProfile::Binding {
  Data::Callback<Data::Target::CommanderInformation> onChange;
};

UiProfile::~UiProfile() { Unsubscribe(); }

void UiProfile::InitializePage() {
  UiPageForZov::InitializePage();
  SetShown(widgetUiConditions, false);
  OnOpenEvent.AddListener([this] { SetShown(widgetUiConditions, true); });
  OnCloseEvent.AddListener([this] { SetShown(widgetUiConditions, false); });
  OnWakeUpEvent.AddListener([this] {
    // The bar is filled at once, to catch up with changes made while the page slept and had no
    // subscription.
    UpdateCommander(nullptr);
    Subscribe();
  });
  OnSleepEvent.AddListener([this] { Unsubscribe(); });
}

void UiProfile::UpdateCommander(const std::shared_ptr<Data::Target::CommanderInformation>&) {
  if (!spriteExp) return;
  // Truncation comes before the division, so the bar moves in steps of 0.01: 99.99 percent fills
  // 0.99, and only a full 100 fills it.
  spriteExp->fillAmount(std::trunc(Data::Manager::Commander::ExperiencePercent()) / 100.0f);
}

void UiProfile::Subscribe() {
  // Drops an earlier binding first, so a repeated wake-up never leaves two callbacks registered.
  Unsubscribe();
  Engine::Ref<UiProfile> self(this);
  _binding = std::make_shared<Binding>();
  _binding->onChange = Data::MakeCallback<Data::Target::CommanderInformation>(
      [self](const std::shared_ptr<Data::Target::CommanderInformation>& information) {
        if (self) self->UpdateCommander(information);
      });
  Data::Manager::AddOnChangeTargetDataCallback<Data::Target::CommanderInformation>(_binding->onChange);
}

void UiProfile::Unsubscribe() {
  if (!_binding) return;
  // Removal needs the same callback object that was added, which is why the binding keeps it until
  // here.
  Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::CommanderInformation>(_binding->onChange);
  _binding.reset();
}

void UiProfile::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(spriteExp);
  v(widgetUiConditions);
}

}  // namespace Zov::Scene::Ui::Content
