/*
 * Walks a scene tree depth first and writes rising numbers into widget or panel depths, passing
 * the last number given along as the return value. Widget numbering runs once, inside the call. A
 * panel request is numbered at once and then pushed into a subject, whose batch is numbered again
 * at the end of the frame. The subject and its subscription sit in one resettable static and are
 * built by the first panel request.
 */
#include "core/ui/ui_frame_extension.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/frame_loop.h"
#include "platform/rx/subject.h"

namespace Vantel::Framework::UI::Widget {

namespace {

using Request = std::pair<Engine::Ref<Engine::Transform>, bool>;

struct DelayedPass {
  std::optional<Rx::Subject<Request>> _subjectAdjustUIPanelTransform;
  Rx::Disposable _disposableAdjustUIPanelTransform;
};

DelayedPass& Pass() {
  // The subscription is disposed before the state is replaced; the empty subject then makes the
  // next request build both again.
  static Engine::ResettableStatic<DelayedPass> pass("Vantel.Framework.UI.Widget.UiFrameExtension", [](DelayedPass& p) {
    p._disposableAdjustUIPanelTransform.Dispose();
    p = DelayedPass{};
  });
  return *pass;
}

}  // namespace

void UiFrameExtension::AdjustUIDepth(const Engine::Ref<Engine::Transform>& transform) {
  AdjustUIPanelDepth(transform);
  AdjustUIWidgetDepth(transform);
}

int UiFrameExtension::AdjustUIWidgetDepth(const Engine::Ref<Engine::Transform>& transform) {
  if (!transform) return 0;
  Engine::Ref<Widgets::Widget> w = transform->GetComponent<Widgets::Widget>();
  // Starts one below the root's depth because the walk counts up before it writes: a root at 5
  // starts from 4, gets 5 back, and the next widget gets 6.
  return RecursiveAdjustDepth(w, transform, w ? w->depth() - 1 : 0);
}

int UiFrameExtension::AdjustUIWidgetDepth(const Engine::Ref<UiFrame>& frame) {
  return frame ? AdjustUIWidgetDepth(frame->transform()) : 0;
}

int UiFrameExtension::RecursiveAdjustDepth(const Engine::Ref<Widgets::Widget>& widget,
                                           const Engine::Ref<Engine::Transform>& transform, int depth) {
  // An object without a widget uses up no number, but its children are still walked.
  if (widget) widget->depth(++depth);
  if (!transform) return depth;
  for (int i = 0; i < transform->childCount(); ++i) {
    Engine::Ref<Engine::Transform> child = transform->GetChild(i);
    if (!child) continue;
    if (!child->GetComponent<Widgets::Panel>()) {
      depth = RecursiveAdjustDepth(child->GetComponent<Widgets::Widget>(), child, depth);
    } else {
      // The nested count's result is dropped, so the siblings after the panel go on from the
      // number before it: after a root at 5 and a panel child, the next widget gets 6.
      AdjustUIWidgetDepth(child);
    }
  }
  return depth;
}

void UiFrameExtension::AdjustUIPanelDepth(const Engine::Ref<Engine::Transform>& transform, bool includeInactive) {
  DelayedAdjustUIPanelDepth(transform, includeInactive);
}

void UiFrameExtension::AdjustUIPannelDepth(const Engine::Ref<UiFrame>& frame, bool includeInactive) {
  if (frame) AdjustUIPanelDepth(frame->transform(), includeInactive);
}

void UiFrameExtension::NumberPanels(const Engine::Ref<Engine::Transform>& transform, bool includeInactive) {
  if (!transform) return;
  Engine::Ref<Widgets::Panel> p = transform->GetComponent<Widgets::Panel>();
  RecursiveAdjustDepth(p, transform, p ? p->depth() - 1 : 0, includeInactive);
}

int UiFrameExtension::RecursiveAdjustDepth(const Engine::Ref<Widgets::Panel>& panel,
                                           const Engine::Ref<Engine::Transform>& transform, int depth,
                                           bool includeInactive) {
  if (!transform) return depth;
  // Returning the depth unchanged leaves no gap for a skipped subtree. The test looks at the whole
  // hierarchy, so an inactive ancestor above the starting object stops the walk too.
  if (!includeInactive && !transform->sceneObject()->activeInHierarchy()) return depth;
  if (panel) panel->depth(++depth);
  for (int i = 0; i < transform->childCount(); ++i) {
    Engine::Ref<Engine::Transform> child = transform->GetChild(i);
    if (!child) continue;
    // Unlike widgets, nested panels share one count: a root at 10, its child, that child's child
    // and the next sibling get 10, 11, 12 and 13.
    depth = RecursiveAdjustDepth(child->GetComponent<Widgets::Panel>(), child, depth, includeInactive);
  }
  return depth;
}

void UiFrameExtension::DelayedAdjustUIPanelDepth(const Engine::Ref<Engine::Transform>& transform,
                                                 bool includeInactive) {
  if (!transform) return;
  NumberPanels(transform, includeInactive);
  DelayedPass& pass = Pass();
  if (!pass._subjectAdjustUIPanelTransform) {
    pass._subjectAdjustUIPanelTransform.emplace();
    pass._disposableAdjustUIPanelTransform =
        pass._subjectAdjustUIPanelTransform->BatchFrame(0, Rx::FrameCountType::EndOfFrame)
            .Subscribe([](const std::vector<Request>& batch) {
              // One numbering per transform, in order of first appearance.
              std::vector<Request> merged;
              std::unordered_map<int64_t, size_t> at;
              for (const auto& [t, inactive] : batch) {
                if (!t) continue;
                // The stored value is the index the request is about to take in merged. Requests A
                // false, B false, A true come out as A true, B false.
                auto [it, added] = at.emplace(t.InstanceId(), merged.size());
                if (added) {
                  merged.emplace_back(t, inactive);
                } else if (inactive) {
                  merged[it->second].second = true;
                }
              }
              // Calls NumberPanels directly, since going through AdjustUIPanelDepth would queue a
              // new request from within the pass.
              for (const auto& [t, inactive] : merged) NumberPanels(t, inactive);
            });
  }
  // Sent only after the subscription exists, as a subject does not replay earlier values to a
  // later subscriber.
  pass._subjectAdjustUIPanelTransform->OnNext(Request{transform, includeInactive});
}

}  // namespace Vantel::Framework::UI::Widget
