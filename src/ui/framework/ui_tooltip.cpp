/*
 * Fills a tooltip's texts and places its background beside a target widget. Set writes the texts
 * and passes the description label on to SetPosition, which first lets the resized widgets and the
 * background settle and only then measures. Background, target and panel may sit under different
 * transforms, so CalculateRect brings all three into the space of the background's parent, where
 * their edges can be compared and a local position can be set.
 */
#include "ui/framework/ui_tooltip.h"

#include <cmath>

#include "data/tables/to_localize.h"
#include "ui/framework/desc_elements.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"

namespace Zov::Scene::Ui {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiTooltip>()
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("SpriteBg", &UiTooltip::SpriteBg)
      .Field("LabelTitle", &UiTooltip::LabelTitle)
      .Field("LabelDesc", &UiTooltip::LabelDesc);
  return true;
}();
}  // namespace

void UiTooltip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(SpriteBg), v(LabelTitle), v(LabelDesc);
}

// For example, (10, 20, 110, 60) becomes centre (60, 40) and size (100, 40). The absolute values
// keep the size positive if the edges come in swapped.
Engine::Vector4 UiTooltip::DimensionsToRegion(Engine::Vector4 d) {
  return {(d.x + d.z) / 2, (d.y + d.w) / 2, std::fabs(d.x - d.z), std::fabs(d.y - d.w)};
}

Engine::Vector3 UiTooltip::LocalToLocalPoint(Engine::Vector3 point, const Engine::Ref<Engine::Transform>& from,
                                             const Engine::Ref<Engine::Transform>& to) {
  // An empty transform on either side stands for world space, so that half of the conversion falls
  // away.
  const Engine::Vector3 world = from ? from->TransformPoint(point) : point;
  return to ? to->InverseTransformPoint(world) : world;
}

Engine::Vector3 UiTooltip::LocalToLocalDirection(Engine::Vector3 direction, const Engine::Ref<Engine::Transform>& from,
                                                 const Engine::Ref<Engine::Transform>& to) {
  const Engine::Vector3 world = from ? from->TransformDirection(direction) : direction;
  return to ? to->InverseTransformDirection(world) : world;
}

UiTooltip::Rect UiTooltip::CalculateRect(Engine::Vector4 region, const Engine::Ref<Engine::Transform>& from,
                                         const Engine::Ref<Engine::Transform>& to) {
  const Engine::Vector3 c = LocalToLocalPoint({region.x, region.y, 0}, from, to);
  const Engine::Vector3 s = LocalToLocalDirection({region.z, region.w, 0}, from, to);
  // A turned space can give the size negative parts; the absolute values keep left below right and
  // bottom below top.
  const float w = std::fabs(s.x) / 2, h = std::fabs(s.y) / 2;
  return Rect{c.x - w, c.y - h, c.x + w, c.y + h};
}

// The texts are set before placing, because the size of the description depends on its text and
// the placement on that size.
void UiTooltip::Set(const Engine::Ref<Widgets::Widget>& target, int titleKey, int descKey) {
  if (LabelTitle) LabelTitle->Set(titleKey);
  if (LabelDesc) LabelDesc->Set(descKey);
  SetPosition(target, {LabelDesc ? Engine::Ref<Widgets::Widget>(LabelDesc->Label) : Engine::Ref<Widgets::Widget>()});
}

void UiTooltip::SetPosition(const Engine::Ref<Widgets::Widget>& target,
                            const std::vector<Engine::Ref<Widgets::Widget>>& changedSizeWidgets) {
  if (!target || !SpriteBg) return;
  for (const auto& widget : changedSizeWidgets) {
    if (!widget) continue;
    // The order matters: the widgets take their new size, their anchors follow, and the
    // background's anchors come last, so that its dimensions read below are the new ones.
    widget->MakePixelPerfect();
    widget->ResetAndUpdateAnchors();
  }
  SpriteBg->ResetAndUpdateAnchors();
  Engine::Ref<Engine::Transform> space = SpriteBg->transform()->parent();
  // Without a panel the limits are so wide that neither edge check below applies.
  const Rect panel = MyPannel ? CalculateRect(MyPannel->finalClipRegion(), MyPannel->transform(), space)
                              : Rect{-1e9f, -1e9f, 1e9f, 1e9f};
  const Rect bgNow = CalculateRect(DimensionsToRegion(SpriteBg->drawingDimensions()), SpriteBg->transform(), space);
  const Rect tgt = CalculateRect(DimensionsToRegion(target->drawingDimensions()), target->transform(), space);
  // Only the size of the current background is used; where it stood before has no influence.
  const float width = bgNow.width(), height = bgNow.height();
  const float centreX = (tgt.left + tgt.right) / 2;
  Rect bg{centreX, tgt.top, centreX + width, tgt.top + height};
  if (bg.top > panel.top) bg = Rect{bg.left, tgt.bottom, bg.right, tgt.bottom + height};
  // Mirrors the background about the target's centre line. With the centre at 50, a width of 80
  // and the panel's right edge at 120, 50 to 130 becomes -30 to 50.
  if (bg.right > panel.right) bg = Rect{centreX - width, bg.bottom, centreX, bg.top};
  SpriteBg->transform()->localPosition({bg.left, bg.top, 0});
}

}  // namespace Zov::Scene::Ui
