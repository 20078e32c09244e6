/*
 * Turns presses on a widget into a tooltip. The setters just store settings for a later press or
 * opening. OnPress either opens at once or starts a count that Update carries to the long-touch
 * limit; both ways end in OpenTooltip, which closes the former view, opens a new one on the page,
 * hangs it under the nearest panel and hands it the texts and the time. _isPressed and
 * _elapsedTime carry one press between these calls, and disabling or pool reuse clears them.
 */
#include "ui/hud/tooltip/ui_frame_tooltip.h"

#include "core/ui/ui_page.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "ui/hud/tooltip/ui_frame_tooltip_view.h"

namespace Zov::Scene::Ui::Content::Tooltip {

namespace {
const bool kTooltipTypes = [] {
  Engine::TemplateTypes::Register<UiFrameTooltip>(UiFrameTooltip::FullName);
  Engine::Messages::Register<UiFrameTooltip, bool>("OnPress", &UiFrameTooltip::OnPress);
  return true;
}();
}  // namespace

// The cached widget, collider and page stay null, so the copy looks them up from its own object
// and not from the source's.
UiFrameTooltip::UiFrameTooltip(const UiFrameTooltip& other)
    : Engine::Component(other),
      _title(other._title),
      _mainText(other._mainText),
      _remainTime(other._remainTime),
      _instanceShow(other._instanceShow),
      _longTouchTime(other._longTouchTime) {}

UiFrameTooltip::~UiFrameTooltip() = default;

void UiFrameTooltip::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_tooltipView);
  v(_boxCollider);
  v(_widget);
  v(_page);
}

UiFrameTooltip& UiFrameTooltip::SetTitle(std::string title) {
  (void)kTooltipTypes;
  _title = std::move(title);
  return *this;
}

UiFrameTooltip& UiFrameTooltip::SetMainText(std::string mainText) {
  _mainText = std::move(mainText);
  return *this;
}

UiFrameTooltip& UiFrameTooltip::SetTitleAndMainText(std::string title, std::string mainText) {
  return SetTitle(std::move(title)).SetMainText(std::move(mainText));
}

UiFrameTooltip& UiFrameTooltip::SetRemainTime(int seconds) {
  _remainTime = seconds;
  return *this;
}

UiFrameTooltip& UiFrameTooltip::SetInstanceShow(bool instanceShow) {
  _instanceShow = instanceShow;
  return *this;
}

// The lookup is repeated while it finds nothing and kept once it succeeds; boxCollider and page
// work the same way.
Engine::Ref<Widgets::Widget> UiFrameTooltip::widget() {
  if (!_widget) _widget = sceneObject()->GetComponent<Widgets::Widget>();
  return _widget;
}

Engine::Ref<Widgets::BoxCollider> UiFrameTooltip::boxCollider() {
  if (!_boxCollider) _boxCollider = sceneObject()->GetComponent<Widgets::BoxCollider>();
  return _boxCollider;
}

Engine::Ref<Vantel::Framework::UI::UiPage> UiFrameTooltip::page() {
  if (!_page) _page = sceneObject()->GetComponentInParent<Vantel::Framework::UI::UiPage>(true);
  return _page;
}

Engine::Ref<UiFrameTooltipView> UiFrameTooltip::TooltipView() const { return _tooltipView; }

void UiFrameTooltip::OnEnable() {
  Engine::Component::OnEnable();
  if (auto w = widget()) {
    w->autoResizeBoxCollider = true;
    w->ResizeCollider();
  }
}

// A press whose release can no longer come (the anchor was hidden or handed
// out again mid-press) is over; otherwise it would run on when the anchor is
// shown again and open a tooltip with no touch.
void UiFrameTooltip::OnDisable() {
  CancelPress();
  Engine::Component::OnDisable();
}

void UiFrameTooltip::OnAddFromPool() {
  CancelPress();
  enabled(false);
}

void UiFrameTooltip::CancelPress() {
  _isPressed = false;
  _elapsedTime = 0.0f;
}

void UiFrameTooltip::OnPress(bool pressed) {
  if (!enabled()) return;
  // A release comes through here too and ends the count, so a touch let go before the limit opens
  // nothing.
  _elapsedTime = 0.0f;
  _isPressed = pressed;
  if (pressed && _instanceShow) {
    _isPressed = false;
    OpenTooltip();
  }
}

void UiFrameTooltip::Update() {
  Engine::Component::Update();
  if (!_isPressed || _instanceShow) return;
  _elapsedTime += static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
  // The limit must be passed, not just reached: with frames of 0.125 s the fourth gives exactly
  // 0.5 and waits, the fifth gives 0.625 and opens.
  if (_elapsedTime > _longTouchTime) {
    // Ends the count, so that one held press opens one tooltip and not another every half second.
    _isPressed = false;
    OpenTooltip();
  }
}

void UiFrameTooltip::OpenTooltip() {
  // Comes before the early returns: without a page or a new view the former tooltip is still gone.
  CloseTooltip();
  auto host = page();
  if (!host) return;
  auto view = host->OpenUiFrame<UiFrameTooltipView>(true);
  if (!view) return;
  // Under the nearest panel above the anchor, so the view draws with it.
  if (auto panel = sceneObject()->GetComponentInParent<Widgets::Panel>(true)) {
    // Must precede SetView, which finds its panel by searching upwards from the view's parent.
    view->transform()->SetParent(panel->transform(), false);
  }
  view->SetView(*this, _title, _mainText);
  view->SetTime(_remainTime);
  _tooltipView = view;
}

void UiFrameTooltip::CloseTooltip() {
  if (auto view = _tooltipView) view->Close();
  _tooltipView.Reset();
}

}  // namespace Zov::Scene::Ui::Content::Tooltip
