/*
 * Keeps a pool of HUD items and plays each effect inside one of them, which follows a scene
 * transform. PlayHudEffect takes an item from the pool or clones the template, places it and hangs
 * the effect under its pivot. OnEffectEnd closes the page when no handler is valid any more, and
 * the close event sends the items back to the pool through ReleaseItems, together and not one by
 * one. The skip frame is separate: it sets its label on waking and drops its click action on
 * close.
 */
#include "ui/hud/effects/ui_hud_effect.h"

#include <algorithm>

#include "core/util/scene/component_extension.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_pool.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/hud/hud_seams.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::HudEffect {

namespace {

// One initialiser covers the item, the page and the skip frame, although the last lives in another
// namespace.
const bool kEffectTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiFrameHudEffectItem>(UiFrameHudEffectItem::FullName)
      .Inherits<Zov::Scene::Ui::Content::UiHud>()
      .Field("uiframeEffectItem", &UiFrameHudEffectItem::uiframeEffectItem)
      .Field("widgetPivot", &UiFrameHudEffectItem::widgetPivot);
  TemplateTypes::Register<UiHudEffect>(UiHudEffect::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("uiframeEffectItem", &UiHudEffect::uiframeEffectItem)
      .Field("widgetPivot", &UiHudEffect::widgetPivot);
  TemplateTypes::Register<Skip::UiFrameSkip>(Skip::UiFrameSkip::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonSkip", &Skip::UiFrameSkip::buttonSkip)
      .Field("labelSkipButton", &Skip::UiFrameSkip::labelSkipButton);
  return true;
}();

// Puts the transform exactly onto its parent. It is used untested, so callers must pass a live
// one.
void ResetLocal(const Engine::Ref<Engine::Transform>& t) {
  t->localPosition(Engine::Vector3::zero());
  t->localRotation(Engine::Quaternion::identity());
  t->localScale(Engine::Vector3::one());
}

}  // namespace

// ---- the item ----

UiFrameHudEffectItem::UiFrameHudEffectItem(const UiFrameHudEffectItem& other)
    : UiHud(other), uiframeEffectItem(other.uiframeEffectItem), widgetPivot(other.widgetPivot) {}

UiFrameHudEffectItem::~UiFrameHudEffectItem() = default;

void UiFrameHudEffectItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiHud::VisitReferences(v);
  v(uiframeEffectItem);
  v(widgetPivot);
}

// The target is given before the item is activated, so a reused item does not wake with the target
// of its last use. Returns itself for chaining.
Engine::Ref<UiFrameHudEffectItem> UiFrameHudEffectItem::StartFollowTarget(const Engine::Ref<Engine::Transform>& target,
                                                                          Engine::Vector3 offset) {
  Set(target, offset);
  Activate(true);
  return Engine::Ref<UiFrameHudEffectItem>(this);
}

// ---- the page ----

void UiHudEffect::RegisterTypes() { (void)kEffectTypes; }

UiHudEffect::UiHudEffect(const UiHudEffect& other)
    : UiPageForZov(other), uiframeEffectItem(other.uiframeEffectItem), widgetPivot(other.widgetPivot) {}

UiHudEffect::~UiHudEffect() = default;

// Both item lists are visited as well as the template fields, since the clones are held in them
// and not in a field of their own.
void UiHudEffect::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiframeEffectItem);
  v(widgetPivot);
  for (auto& item : _visibleEffectItem) v(item);
  for (auto& item : _poolEffectItem) v(item);
}

void UiHudEffect::InitializePage() {
  UiPageForZov::InitializePage();
  // The template only serves for cloning and stays hidden itself.
  if (uiframeEffectItem) uiframeEffectItem->sceneObject()->SetActive(false);
  _effectHandlers.clear();
  OnCloseEvent.AddListener([this] { ReleaseItems(); });
}

void UiHudEffect::PlayHudEffect(const Handler& effect, const Engine::Ref<Engine::Transform>& target) {
  // Checked before an item is taken, so a spent effect uses up no pool entry.
  if (!effect || !effect->IsValid()) return;
  Engine::Ref<UiFrameHudEffectItem> item;
  // A clone is made only when the pool is empty. After an opening with 5 effects the pool holds 5
  // items, and a next opening with 3 takes those and clones nothing.
  if (!_poolEffectItem.empty()) {
    item = _poolEffectItem.back();
    _poolEffectItem.pop_back();
  } else if (uiframeEffectItem && widgetPivot) {
    auto copy = Engine::ObjectOps::Instantiate(uiframeEffectItem->sceneObject(), widgetPivot->transform());
    item = copy ? copy->GetComponent<UiFrameHudEffectItem>() : Engine::Ref<UiFrameHudEffectItem>();
  }
  // Still empty when the template or the pivot is missing, or when the clone lacks the component;
  // the effect is then not played.
  if (!item) return;
  _visibleEffectItem.push_back(item);
  if (widgetPivot) item->transform()->SetParent(widgetPivot->transform(), false);
  // Must follow SetParent, as local values count from the parent in force. A pooled item may still
  // carry those of its last use.
  ResetLocal(item->transform());
  // Pairs with ParkOwnClone in ReleaseItems: visible items are handed out, pooled ones are parked.
  DevKit_::UI_::HandOutOwnClone(item);
  item->StartFollowTarget(target, Engine::Vector3::zero());
  // An item without a pivot carries the effect on its own transform.
  auto pivot = item->WidgetPivot();
  effect->SetParent(pivot ? pivot->transform() : item->transform(), Engine::Vector3::zero(), Engine::Quaternion::identity());
  Engine::Ref<UiHudEffect> self(this);
  // The page may be gone by the time the effect ends, so the captured reference is tested first.
  effect->AddOnEnd(std::make_shared<const std::function<void()>>([self] {
    if (self) self->OnEffectEnd();
  }));
  effect->Play();
  _effectHandlers.push_back(effect);
  // Counts the items handed out since the last release, ended effects included: three plays with
  // one already over still report "3 effects".
  ReportHudFrame("UiHudEffect", std::to_string(_visibleEffectItem.size()) + " effects");
}

void UiHudEffect::OnEffectEnd() {
  // Effects overlap: the page stays until the last one has ended.
  const bool anyValid = std::any_of(_effectHandlers.begin(), _effectHandlers.end(),
                                    [](const Handler& h) { return h && h->IsValid(); });
  // With one effect over and another still valid the page stays; when that one ends too, Close
  // runs and its event releases the items.
  if (!anyValid) Close();
}

void UiHudEffect::ReleaseItems() {
  _effectHandlers.clear();
  while (!_visibleEffectItem.empty()) {
    // A copy, because the erase below destroys the list's own entry. The item leaves the visible
    // list before it joins the pool, so it is not in both.
    auto item = _visibleEffectItem.front();
    _visibleEffectItem.erase(_visibleEffectItem.begin());
    // An empty reference is dropped here and not pooled.
    if (!item) continue;
    DevKit_::UI_::ParkOwnClone(item);
    _poolEffectItem.push_back(item);
  }
}

}  // namespace Zov::Scene::Ui::Content::HudEffect

namespace Zov::Scene::Ui::Content::Skip {

UiFrameSkip::UiFrameSkip(const UiFrameSkip& other)
    : UiFrame(other), buttonSkip(other.buttonSkip), labelSkipButton(other.labelSkipButton) {}

UiFrameSkip::~UiFrameSkip() = default;

void UiFrameSkip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonSkip);
  v(labelSkipButton);
}

void UiFrameSkip::Awake() {
  UiFrame::Awake();
  if (labelSkipButton) labelSkipButton->text(Zov::Extension::ToLocalize(kTextSkip));
  // An action set for one use of the frame must not run in the next, so SetOnClickSkip has to be
  // called again after a close.
  OnCloseEvent.AddListener([this] { Extension::ClearClickEvent(buttonSkip); });
}

Engine::Ref<UiFrameSkip> UiFrameSkip::SetOnClickSkip(std::function<void()> action) {
  Extension::SetClickEvent(buttonSkip, std::move(action));
  return Engine::Ref<UiFrameSkip>(this);
}

}  // namespace Zov::Scene::Ui::Content::Skip
