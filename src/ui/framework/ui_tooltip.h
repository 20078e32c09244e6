#pragma once
// A tooltip page placed above a target widget: its background's lower-left
// corner at the top centre of the target, moved below the target when it
// would leave the top of the page's panel and to the left of the target's
// centre when it would leave the right side.
#include <vector>

#include "platform/engine/math.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::ElementImpl {
class DescLabel;
}

namespace Zov::Scene::Ui {

class UiTooltip : public UiPageForZov {
 public:
  // A rectangle in the placement space (the background's parent).
  struct Rect {
    float left, bottom, right, top;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
  };

  UiTooltip() = default;
  UiTooltip(const UiTooltip&) = default;

  // Its parent is the space the placement is computed in.
  Engine::Ref<Widgets::Sprite> SpriteBg;
  // Keys are texts of the string table.
  Engine::Ref<ElementImpl::DescLabel> LabelTitle;
  Engine::Ref<ElementImpl::DescLabel> LabelDesc;

  void Set(const Engine::Ref<Widgets::Widget>& target, int titleKey, int descKey);
  void SetPosition(const Engine::Ref<Widgets::Widget>& target,
                   const std::vector<Engine::Ref<Widgets::Widget>>& changedSizeWidgets);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

  // (left, bottom, right, top) as (centre x, centre y, width, height).
  static Engine::Vector4 DimensionsToRegion(Engine::Vector4 dimensions);
  // A region of `from`'s space as a rectangle of `to`'s: the centre carried
  // as a point, the size as a direction.
  static Rect CalculateRect(Engine::Vector4 region, const Engine::Ref<Engine::Transform>& from,
                            const Engine::Ref<Engine::Transform>& to);
  static Engine::Vector3 LocalToLocalPoint(Engine::Vector3 point, const Engine::Ref<Engine::Transform>& from,
                                           const Engine::Ref<Engine::Transform>& to);
  static Engine::Vector3 LocalToLocalDirection(Engine::Vector3 direction, const Engine::Ref<Engine::Transform>& from,
                                               const Engine::Ref<Engine::Transform>& to);
};

}  // namespace Zov::Scene::Ui
