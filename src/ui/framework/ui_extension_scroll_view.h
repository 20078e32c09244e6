#pragma once
// Scroll and layout operations of the lists: resets, restricts and focuses
// run one frame later, once the frame's layout has settled (a later call on
// the same view replaces a pending one), and objects put under a parent so
// that they fill it.
#include "platform/engine/object.h"
#include "ui/kit/element_scroll_view.h"

namespace Engine {
class Component;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Widgets {
class ScrollView;
}

namespace Zov::Scene::Ui::ExtensionUIScrollView {

using Location = DevKit_::ScrollView_::ElementScrollView::Location;
using ScrollViewRef = Engine::Ref<Widgets::ScrollView>;
using TransformRef = Engine::Ref<Engine::Transform>;

void ResetPositionDelayed(const ScrollViewRef& scrollView);
void RestrictDelayed(const ScrollViewRef& scrollView, bool horizontal, bool vertical);
// Scrolls so that the target lands at the location of the view: at once or
// with a spring, free or held within the content's ends; with
// `isOnInvisible`, only when the target is not wholly in view along the
// scroll axis.
void Focus(const ScrollViewRef& scrollView, const TransformRef& target, bool isOnInvisible, Location location);
void SmoothFocus(const ScrollViewRef& scrollView, const TransformRef& target, bool isOnInvisible, Location location);
void FocusRestrictPanel(const ScrollViewRef& scrollView, const TransformRef& target, bool isOnInvisible,
                        Location location);
void SmoothFocusRestrictPanel(const ScrollViewRef& scrollView, const TransformRef& target, bool isOnInvisible,
                              Location location);
void FocusInternal(const ScrollViewRef& scrollView, const TransformRef& target, bool isSmooth, bool isRestrictPanel,
                   bool isOnInvisible, Location location);

}  // namespace Zov::Scene::Ui::ExtensionUIScrollView

namespace Zov::Scene::Ui::Utility::Extensions {

// Under `parent` at local position zero and scale one; a widget under a
// widget is anchored on all four sides to fill it.
void SetParentFit(const Engine::Ref<Engine::Component>& target, const Engine::Ref<Engine::Transform>& parent);
void SetParentFit(const Engine::Ref<Engine::SceneObject>& target, const Engine::Ref<Engine::Transform>& parent);
// Removes the targets of every anchor of the object's widget.
void ReleaseAnchors(const Engine::Ref<Engine::Component>& target);
void ReleaseAnchors(const Engine::Ref<Engine::SceneObject>& target);
// Points the object's drag forwarder (when it has one) at the scroll view.
void SetDragScrollView(const Engine::Ref<Engine::Component>& target, const Engine::Ref<Widgets::ScrollView>& scrollView);

}  // namespace Zov::Scene::Ui::Utility::Extensions
