/*
 * Fills, places and closes the tooltip panel. SetView stores the anchor's widget, writes the
 * texts, and then SetPosition measures the background, picks a corner of the anchor and pushes the
 * box inside the panel and the safe area, all in the parent panel's local space. After that
 * WatchMovement compares the world position on every update and closes the view when it differs,
 * while SetTime runs a separate time-out. Both subscriptions belong to this view and are disposed
 * when it closes or is destroyed. The view needs its parent before SetView, since the panel is
 * looked up from there and cached.
 */
#include "ui/hud/tooltip/ui_frame_tooltip_view.h"

#include <algorithm>
#include <limits>

#include "core/ui/ui_frame_extension.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"
#include "ui/hud/tooltip/ui_frame_tooltip.h"

namespace Zov::Scene::Ui::Content::Tooltip {

namespace {

const bool kTooltipViewTypes = [] {
  Engine::TemplateTypes::Register<UiFrameTooltipView>(UiFrameTooltipView::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteBackground", &UiFrameTooltipView::spriteBackground)
      .Field("labelTitle", &UiFrameTooltipView::labelTitle)
      .Field("labelContents", &UiFrameTooltipView::labelContents);
  return true;
}();

TooltipBounds BoundsOfCorners(const Engine::Ref<Engine::Transform>& reference,
                              const std::array<Engine::Vector3, 4>& worldCorners) {
  TooltipBounds b;
  // Starts inside out, so the first corner sets both min and max; starting from zero would pull
  // the origin into the box.
  b.min = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  b.max = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const auto& corner : worldCorners) {
    const Engine::Vector3 p = reference->InverseTransformPoint(corner);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

// The screen's safe area in the reference's local space, through the camera
// that draws the reference's layer; none without one.
std::optional<TooltipBounds> SafeAreaIn(const Engine::Ref<Engine::Transform>& reference) {
  auto camera = Widgets::UiCamera::FindCameraForLayer(reference->sceneObject()->layer());
  if (!camera) return std::nullopt;
  const Engine::Rect safe = Engine::Screen::safeArea();
  // All four corners are converted, since two opposite ones would not give the full extent if the
  // reference is rotated against the screen.
  std::array<Engine::Vector3, 4> corners = {
      camera->ScreenToWorldPoint({safe.x, safe.y, 0}), camera->ScreenToWorldPoint({safe.x, safe.y + safe.height, 0}),
      camera->ScreenToWorldPoint({safe.x + safe.width, safe.y + safe.height, 0}),
      camera->ScreenToWorldPoint({safe.x + safe.width, safe.y, 0})};
  return BoundsOfCorners(reference, corners);
}

// Moves `b` inside `area` on both axes; a box larger than the area keeps to
// the area's minimum side.
void PushInside(TooltipBounds& b, const TooltipBounds& area) {
  // Shifts one axis and keeps the length. In an area of 0 to 100, a box from 90 to 130 shifts by
  // -30 to 70..100. A box from 20 to 140 would shift by -40 and start at -20, so the shift becomes
  // -20 and it ends as 0..120, sticking out on the high side only.
  auto along = [](float& lo, float& hi, float areaLo, float areaHi) {
    float shift = 0;
    if (lo < areaLo) {
      shift = areaLo - lo;
    } else if (hi > areaHi) {
      shift = -(hi - areaHi);
      if (lo + shift < areaLo) shift = areaLo - lo;
    }
    lo += shift;
    hi += shift;
  };
  along(b.min.x, b.max.x, area.min.x, area.max.x);
  along(b.min.y, b.max.y, area.min.y, area.max.y);
}

}  // namespace

void UiFrameTooltipView::RegisterTypes() { (void)kTooltipViewTypes; }

// The timer, the movement watch, the anchor's widget and the panel are not copied: a shared
// subscription would let one view's closing stop the other's.
UiFrameTooltipView::UiFrameTooltipView(const UiFrameTooltipView& other)
    : UiFrame(other),
      spriteBackground(other.spriteBackground),
      labelTitle(other.labelTitle),
      labelContents(other.labelContents) {}

UiFrameTooltipView::~UiFrameTooltipView() {
  if (_tooltipRemainTimer) _tooltipRemainTimer->Dispose();
  if (_movementWatch) _movementWatch->Dispose();
}

void UiFrameTooltipView::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBackground);
  v(labelTitle);
  v(labelContents);
  v(_attachWidget);
  v(_panel);
}

void UiFrameTooltipView::Awake() {
  (void)kTooltipViewTypes;
  UiFrame::Awake();
  OnCloseEvent.AddListener([this] {
    // The panel is forgotten on closing, so a view shown again under another parent looks it up
    // afresh.
    _panel.Reset();
    if (_tooltipRemainTimer) _tooltipRemainTimer->Dispose();
    _tooltipRemainTimer.reset();
    if (_movementWatch) _movementWatch->Dispose();
    _movementWatch.reset();
  });
}

void UiFrameTooltipView::OnDestroy() {
  if (_tooltipRemainTimer) _tooltipRemainTimer->Dispose();
  if (_movementWatch) _movementWatch->Dispose();
  UiFrame::OnDestroy();
}

std::string UiFrameTooltipView::title() const { return labelTitle ? labelTitle->text() : std::string(); }
// Places the view again, since a new text can change the size of the background. Before SetView
// has stored the anchor's widget, SetPosition returns early and just the label changes.
void UiFrameTooltipView::title(const std::string& value) {
  if (labelTitle) labelTitle->text(value);
  SetPosition();
}
std::string UiFrameTooltipView::contents() const { return labelContents ? labelContents->text() : std::string(); }
void UiFrameTooltipView::contents(const std::string& value) {
  if (labelContents) labelContents->text(value);
  SetPosition();
}

Engine::Ref<Widgets::Panel> UiFrameTooltipView::panel() {
  if (!_panel) {
    // The search starts at the parent because the view's own object can carry a panel, which would
    // be found first and make the view its own frame of reference.
    auto parent = transform()->parent();
    if (parent) _panel = parent->sceneObject()->GetComponentInParent<Widgets::Panel>(true);
  }
  return _panel;
}

Engine::Ref<UiFrameTooltipView> UiFrameTooltipView::SetView(UiFrameTooltip& anchor, const std::string& titleText,
                                                            const std::string& contentsText) {
  // SetPosition does nothing without this widget, so it is stored before anything is placed.
  _attachWidget = anchor.widget();
  auto own = sceneObject()->GetComponent<Widgets::Panel>();
  if (own) {
    // With targets left on its sides, the view's own panel would be laid out by its anchors,
    // against the position set below.
    own->leftAnchor.target.Reset();
    own->rightAnchor.target.Reset();
    own->bottomAnchor.target.Reset();
    own->topAnchor.target.Reset();
  }
  // Written straight to the labels and not through title() and contents(), so the view is placed
  // once, with both texts in.
  if (labelTitle) labelTitle->text(titleText);
  if (labelContents) labelContents->text(contentsText);
  SetPosition();
  if (auto p = panel()) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPanelDepth(p->transform());
  WatchMovement();
  return Engine::Ref<UiFrameTooltipView>(this);
}

Engine::Ref<UiFrameTooltipView> UiFrameTooltipView::SetTime(int seconds) {
  if (_tooltipRemainTimer) _tooltipRemainTimer->Dispose();
  _tooltipRemainTimer.reset();
  // Zero or a negative time has by now cancelled the running time-out, and the view stays until
  // something else closes it.
  if (seconds <= 0) return Engine::Ref<UiFrameTooltipView>(this);
  Engine::Ref<UiFrameTooltipView> self(this);
  _tooltipRemainTimer = std::make_shared<Rx::Disposable>(Rx::Timer(static_cast<double>(seconds)).Subscribe([self](const int64_t&) {
    if (self) self->Close();
  }));
  return self;
}

bool UiFrameTooltipView::Close() {
  // The watch stops before the frame closes, so a move during closing cannot call Close again. The
  // time-out is disposed by the OnCloseEvent listener.
  if (_movementWatch) _movementWatch->Dispose();
  _movementWatch.reset();
  return UiFrame::Close();
}

TooltipBounds UiFrameTooltipView::CalculateRelativeWidgetBounds(const Engine::Ref<Engine::Transform>& reference,
                                                                const Engine::Ref<Engine::Transform>& content) {
  if (!reference || !content) return {};
  auto object = content->sceneObject();
  if (auto p = object->GetComponent<Widgets::Panel>(); p.IsSet()) {
    // A disabled panel gives an empty box even if the object also has an enabled widget; a panel
    // that is enabled but does not clip falls through to the widget.
    if (!p->enabled()) return {};
    if (p->clipping != Widgets::Clipping::None) return BoundsOfCorners(reference, p->worldCorners());
  }
  if (auto w = object->GetComponent<Widgets::Widget>(); w && w->enabled()) return BoundsOfCorners(reference, w->worldCorners());
  return {};
}

void UiFrameTooltipView::SetPosition() {
  auto parentPanel = panel();
  if (!parentPanel || !spriteBackground || !_attachWidget) return;
  if (labelContents) {
    // The text is laid out first and the background's anchors after it, so that the width and
    // height read below belong to the new text.
    labelContents->MakePixelPerfect();
    labelContents->UpdateAnchors();
  }
  spriteBackground->UpdateAnchors();
  const auto space = parentPanel->transform();
  TooltipBounds p = CalculateRelativeWidgetBounds(space, space);
  // A panel that neither clips nor carries a widget spans the screen.
  const bool noPanelBox = p.size().x <= 0 || p.size().y <= 0;
  const auto safe = SafeAreaIn(space);
  if (noPanelBox && safe) p = *safe;
  const TooltipBounds a = CalculateRelativeWidgetBounds(space, _attachWidget->transform());
  const Engine::Vector2 e{static_cast<float>(spriteBackground->width()) / 2,
                          static_cast<float>(spriteBackground->height()) / 2};
  Engine::Vector2 c;
  const Engine::Vector2 pc = p.center();
  const Engine::Vector2 ac = a.center();
  // The box touches the anchor's corner nearest the panel's centre; equal centres count as the
  // lower left. With the panel's centre at (0, 0), an anchor over 100..140 by 50..70 and a
  // background of 80 by 40, e is (40, 20) and c is (60, 30): the box covers 20..100 by 10..50 and
  // meets the anchor at (100, 50).
  if (pc.x <= ac.x && pc.y <= ac.y) {
    c = {a.min.x - e.x, a.min.y - e.y};
  } else if (pc.x > ac.x && pc.y <= ac.y) {
    c = {a.max.x + e.x, a.min.y - e.y};
  } else if (pc.x > ac.x && pc.y > ac.y) {
    c = {a.max.x + e.x, a.max.y + e.y};
  } else {
    c = {a.min.x - e.x, a.max.y + e.y};
  }
  TooltipBounds b{{c.x - e.x, c.y - e.y}, {c.x + e.x, c.y + e.y}};
  // The safe area is applied last, so it wins where the two areas disagree.
  PushInside(b, p);
  // Kept clear of the notch and the home bar too.
  if (safe) PushInside(b, *safe);
  const Engine::Vector2 size = b.size();
  // The clip region is centred on the view's origin, which the next statement puts at the centre
  // of the box.
  if (auto own = sceneObject()->GetComponent<Widgets::Panel>()) own->baseClipRegion({0, 0, size.x, size.y});
  transform()->localPosition(Engine::Vector3(b.center().x, b.center().y, 0));
  // Integer halves keep the sprite on whole units: a width of 81 gives an offset of -40, not
  // -40.5.
  const int w = spriteBackground->width() / 2;
  const int h = spriteBackground->height() / 2;
  spriteBackground->transform()->localPosition(Engine::Vector3(static_cast<float>(-w), static_cast<float>(h), 0));
  // Renews the position the watch compares with; otherwise a new title that shifts the view would
  // count as movement and close it.
  _oldPosition = transform()->position();
}

void UiFrameTooltipView::WatchMovement() {
  if (_movementWatch) _movementWatch->Dispose();
  _oldPosition = transform()->position();
  Engine::Ref<UiFrameTooltipView> self(this);
  _movementWatch = std::make_shared<Rx::Disposable>(Rx::EveryUpdate().Subscribe([self](const int64_t&) {
    if (!self) return;
    // The world position also changes when a parent moves, which the local one would not show. The
    // comparison has no tolerance, so the smallest difference closes the view.
    const Engine::Vector3 now = self->transform()->position();
    if (now.x != self->_oldPosition.x || now.y != self->_oldPosition.y || now.z != self->_oldPosition.z) self->Close();
  }));
}

}  // namespace Zov::Scene::Ui::Content::Tooltip
