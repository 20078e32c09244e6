/*
 * Turns a set of widgets grey and back by saving each colour before overwriting it. MakeList
 * gathers the widgets and colliders and SetGrayScale works on those lists, so MakeList must run
 * first, and again when children are added. Entry i of normalColors_ belongs to entry i of
 * widgets_.
 */
#include "ui/kit/x_ui_gray_scaler.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/widget.h"

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<XUIGrayScaler>()
      .Field("colliderActivate", &XUIGrayScaler::colliderActivate)
      .Field("overlay", &XUIGrayScaler::overlay);
  return true;
}();

// The weights add up to 1, so white stays white; pure red becomes 0.299 in all three channels, and
// alpha is kept.
Engine::Color Grey(const Engine::Color& c) {
  const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return Engine::Color(y, y, y, c.a);
}
}  // namespace

// A copy collects its own lists.
XUIGrayScaler::XUIGrayScaler(const XUIGrayScaler& other)
    : Engine::Component(), colliderActivate(other.colliderActivate), overlay(other.overlay) {}

XUIGrayScaler::~XUIGrayScaler() = default;

void XUIGrayScaler::VisitReferences(Engine::ReferenceVisitor& v) { v(overlay); }

void XUIGrayScaler::MakeList() {
  // Restores the colours while they are still known; otherwise the next greying would save grey as
  // the normal colour.
  if (isGray_) SetGrayScale(false);
  widgets_.clear();
  normalColors_.clear();
  colliders_.clear();
  const auto overlayObject = overlay ? overlay->sceneObject() : Engine::Ref<Engine::SceneObject>();
  for (const auto& widget : GetComponentsInChildren<Widgets::Widget>(true)) {
    if (overlayObject && widget->sceneObject() == overlayObject) continue;
    if (std::find(widgets_.begin(), widgets_.end(), widget) == widgets_.end()) widgets_.push_back(widget);
  }
  for (const auto& box : GetComponentsInChildren<Widgets::BoxCollider>(true)) {
    if (std::find(colliders_.begin(), colliders_.end(), box) == colliders_.end()) colliders_.push_back(box);
  }
}

void XUIGrayScaler::SetGrayScale(bool bgray) {
  // Colours are saved only on a real change: a second call with true would otherwise overwrite
  // them with grey. The collider and overlay steps below are reached on every call.
  if (bgray != isGray_) {
    if (bgray) {
      normalColors_.clear();
      for (const auto& widget : widgets_) {
        // A null widget still takes a slot, which keeps the two lists in step.
        normalColors_.push_back(widget ? widget->color : Engine::Color::white());
        if (widget) {
          widget->color = Grey(widget->color);
          widget->Invalidate(false);
        }
      }
    } else {
      for (size_t i = 0; i < widgets_.size() && i < normalColors_.size(); ++i) {
        if (!widgets_[i]) continue;
        widgets_[i]->color = normalColors_[i];
        widgets_[i]->Invalidate(false);
      }
    }
    isGray_ = bgray;
  }
  if (!colliderActivate) {
    for (const auto& box : colliders_) {
      if (box) box->enabled(!bgray);
    }
  }
  if (overlay && overlay->sceneObject() != sceneObject()) overlay->enabled(bgray);
}
