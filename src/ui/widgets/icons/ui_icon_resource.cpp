/*
 * Keeps two kinds of counter label up to date. UiIconResource draws the store's present values
 * when enabled, then follows change callbacks for resources and cash until it is disabled or
 * destroyed; its Type decides which of the two sources may write the label. UiIconPlanetResource
 * has no store binding: Set subscribes to a timer, and each notice recomputes the amount from the
 * passed seconds. Both look up a tweener on the label's object in Awake, restart it through
 * PlayEffect and reset it in OnDisable.
 */
#include "ui/widgets/icons/ui_icon_resource.h"

#include <algorithm>
#include <string>

#include "core/number/number.h"
#include "core/time/itimer.h"
#include "core/x/x_util.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "display/effect/fx_ui_frame_data.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"

namespace Zov::Scene::Ui::Content {

namespace {

// The constant exists for its initializer, which registers both types and their layout fields
// during static initialization.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiIconResource>()
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("Type", &UiIconResource::Type)
      .Field("spriteIcon", &UiIconResource::spriteIcon)
      .Field("labelValue", &UiIconResource::labelValue)
      .Field("widgetPivotEffect", &UiIconResource::widgetPivotEffect);
  Engine::TemplateTypes::Register<UiIconPlanetResource>()
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &UiIconPlanetResource::spriteIcon)
      .Field("labelValue", &UiIconPlanetResource::labelValue)
      .Field("widgetPivotEffect", &UiIconPlanetResource::widgetPivotEffect);
  return true;
}();

constexpr const char* kCreditStoreNode = "Zov.Shortcut.Node.OpenUiCreditStore";
constexpr const char* kResourceStoreNode = "Zov.Shortcut.Node.OpenUiResourceStore";

Engine::Ref<Widgets::Tweener> TweenOf(const Engine::Ref<Widgets::Label>& label) {
  return label ? label->sceneObject()->GetComponent<Widgets::Tweener>() : Engine::Ref<Widgets::Tweener>();
}

// A counter hidden mid-tween shows the tween's start, not a half-grown value.
void StopTween(const Engine::Ref<Widgets::Tweener>& tweener) {
  // A tweener that is not enabled is left as it stands; only a running one is rewound.
  if (!tweener || !tweener->enabled()) return;
  tweener->ResetToBeginning();
  tweener->enabled(false);
}

// The tweener is optional, and the effect is requested without one too. Rewinding first makes a
// second gain during a running tween start the animation again from its beginning.
void PlayEffect(const Engine::Ref<Widgets::Tweener>& tweener, const Engine::Ref<Widgets::Widget>& pivot,
                int64_t count) {
  if (tweener) {
    tweener->ResetToBeginning();
    tweener->PlayForward();
  }
  Zov::Effect::EffectFrame::FrameData::FxUiUiTopResourceResourcesE01::PlayUnder(
      pivot ? pivot->transform() : Engine::Ref<Engine::Transform>(), count);
}

}  // namespace

// ---- UiIconResource ----

struct UiIconResource::Bindings {
  // The callbacks are stored because removal needs the same objects that were registered.
  Data::Callback<Data::Target::Resources> resources;
  Data::Callback<Data::Target::CashData> cash;
};

// Copies the layout fields only. The button and tweener are found by the copy's own Awake and the
// bindings made by its own OnEnable, so neither counter can remove the other's callbacks.
UiIconResource::UiIconResource(const UiIconResource& other)
    : UiFrame(other), Type(other.Type), spriteIcon(other.spriteIcon), labelValue(other.labelValue),
      widgetPivotEffect(other.widgetPivotEffect) {}

// Covers an object destroyed while its callbacks are still registered; after OnDisable this does
// nothing.
UiIconResource::~UiIconResource() { Unbind(); }

void UiIconResource::Awake() {
  UiFrame::Awake();
  _tweener = TweenOf(labelValue);
  _button = sceneObject()->GetComponent<Widgets::Button>();
  // A counter without a button is display only and gets no click action.
  if (!_button) return;
  Engine::Ref<UiIconResource> self(this);
  Extension::SetClickEvent(_button, [self] {
    if (!self) return;
    // Type is read at the time of the click, so a later change of Type also changes the store that
    // opens. Gold has its own store node; any other type opens the resource store with its type
    // name as the argument.
    if (self->Type == Data::EResourceType::gold) {
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kCreditStoreNode), false, nullptr);
    } else {
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kResourceStoreNode),
                    std::string(Data::ResourceTypeName(self->Type)));
    }
  });
}

void UiIconResource::OnEnable() {
  UiFrame::OnEnable();
  // Both sources are drawn at once so that the label does not wait for the next change. At most
  // one of the two calls writes, since each ignores the types that belong to the other.
  OnUpdateResource(Data::Manager::Common::Resources());
  OnUpdateCash(Data::Manager::Common::Cash());
  // Drops bindings left from an earlier enable before they are replaced; otherwise the old
  // callbacks would stay registered with nothing left to remove them by.
  Unbind();
  Engine::Ref<UiIconResource> self(this);
  _bindings = std::make_unique<Bindings>();
  _bindings->resources = Data::MakeCallback<Data::Target::Resources>(
      [self](const std::shared_ptr<Data::Target::Resources>& target) {
        if (self) self->OnUpdateResource(target);
      });
  _bindings->cash = Data::MakeCallback<Data::Target::CashData>([self](const std::shared_ptr<Data::Target::CashData>& target) {
    if (self) self->OnUpdateCash(target);
  });
  Data::Manager::AddOnChangeTargetDataCallback<Data::Target::Resources>(_bindings->resources);
  Data::Manager::AddOnChangeTargetDataCallback<Data::Target::CashData>(_bindings->cash);
}

void UiIconResource::OnDisable() {
  Unbind();
  StopTween(_tweener);
  UiFrame::OnDisable();
}

void UiIconResource::Unbind() {
  if (!_bindings) return;
  Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::Resources>(_bindings->resources);
  Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::CashData>(_bindings->cash);
  _bindings.reset();
}

void UiIconResource::OnUpdateResource(const std::shared_ptr<Data::Target::Resources>& resources) {
  if (!resources || !labelValue) return;
  const Data::Target::Resources::ResourceItem* item = nullptr;
  switch (Type) {
    case Data::EResourceType::mineral: item = &resources->mineral; break;
    case Data::EResourceType::metal: item = &resources->metal; break;
    case Data::EResourceType::gas: item = &resources->gas; break;
    case Data::EResourceType::silver: item = &resources->silver; break;
    // Gold ends here, so a resource change cannot overwrite the credits drawn by OnUpdateCash.
    default: return;
  }
  labelValue->text(XUtil::GetStrNumberWithKMB(item->Quantity()));
}

void UiIconResource::OnUpdateCash(const std::shared_ptr<Data::Target::CashData>& cash) {
  if (!cash || !labelValue || Type != Data::EResourceType::gold) return;
  labelValue->text(Extension::ToNumberWithComma(cash->gold));
}

void UiIconResource::PlayChangeResourceEffect(int64_t count) { PlayEffect(_tweener, widgetPivotEffect, count); }

void UiIconResource::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon);
  v(labelValue);
  v(widgetPivotEffect);
  v(_button);
  v(_tweener);
}

// ---- UiIconPlanetResource ----

UiIconPlanetResource::UiIconPlanetResource(const UiIconPlanetResource& other)
    : UiFrame(other), spriteIcon(other.spriteIcon), labelValue(other.labelValue),
      widgetPivotEffect(other.widgetPivotEffect) {}

UiIconPlanetResource::~UiIconPlanetResource() { _disposable.Dispose(); }

void UiIconPlanetResource::Awake() {
  UiFrame::Awake();
  _tweener = TweenOf(labelValue);
}

Engine::Ref<UiIconPlanetResource> UiIconPlanetResource::Set(const std::shared_ptr<Vantel::Utility::ITimer>& timer,
                                                            float rate, int64_t max) {
  // The old subscription ends before the new one starts, so two timers never write the same label
  // in turn.
  _disposable.Dispose();
  _disposable = Rx::Disposable();
  // Without a timer the counting stops and the label keeps its last text.
  if (!timer) return Engine::Ref<UiIconPlanetResource>(this);
  Engine::Ref<UiIconPlanetResource> self(this);
  // Rate and maximum are captured by value, so a change to either needs another call to Set.
  _disposable = timer->ObservableOnUpdate().Subscribe([self, rate, max](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    // The rate comes from the server: a product past 64 bits (or a NaN) is held, never undefined.
    const int64_t gathered = Zov::Number::TruncToInt64(t->PassedSeconds() * static_cast<double>(rate));
    // With a rate of 2.5, 3 seconds give 7.5, drawn as 7; with a maximum of 5 the label shows 5.
    self->SetValue(std::min(max, gathered));
  });
  return Engine::Ref<UiIconPlanetResource>(this);
}

void UiIconPlanetResource::SetValue(int64_t amount) {
  if (labelValue) labelValue->text(XUtil::GetStrNumberWithKMB(amount));
}

void UiIconPlanetResource::PlayChangeResourceEffect(int64_t count) { PlayEffect(_tweener, widgetPivotEffect, count); }

void UiIconPlanetResource::OnDisable() {
  // Enabling the counter again does not resume the count: the timer is not kept, so the owner has
  // to call Set once more.
  _disposable.Dispose();
  _disposable = Rx::Disposable();
  StopTween(_tweener);
  UiFrame::OnDisable();
}

void UiIconPlanetResource::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon);
  v(labelValue);
  v(widgetPivotEffect);
  v(_tweener);
}

}  // namespace Zov::Scene::Ui::Content
