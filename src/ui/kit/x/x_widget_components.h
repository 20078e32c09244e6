#pragma once
// Small X framework components that templates carry on their own:
// - XWidgetSetRenderQueue gives the renderers below it (particles, meshes)
//   the draw order of a target widget plus an offset, or, forced, the queue
//   and sorting order stored in the template;
// - XSetRenderQueue does the same after a reference renderer, read once at
//   start: its sorting order and its material's queue plus offsets;
// - XWidgetScaleLocker cancels the scale of its parents once, at start, so
//   its object keeps its own size however the parents are scaled;
// - XWidgetScreenRate scales its object up on screens wider than the 16:9
//   layout it was built for.
#include <vector>

#include "platform/engine/component.h"

namespace Engine {
class Renderer;
}
namespace Widgets {
class Widget;
}

class XWidgetSetRenderQueue : public Engine::Component {
 public:
  XWidgetSetRenderQueue() = default;
  XWidgetSetRenderQueue(const XWidgetSetRenderQueue& other);

  Engine::Ref<Widgets::Widget> target;
  int target_offset = 0;
  // Keep the stored values instead of following the target.
  bool force = false;
  int render_queue = 0;
  int sorting_order = 0;
  std::vector<Engine::Ref<Engine::Renderer>> renderer_list;

  // Collects the renderers (unless the template listed them), then applies
  // the stored values (forced) or the target's.
  void Initialize();
  // Adds t's renderer when it has a material, then those below t in order.
  void MakeRendererList(const Engine::Ref<Engine::Transform>& t);
  // Follows the target's draw call; applies only on a change.
  void UpdateOrder();
  void UpdateOrderForce();
  void SetRenderQueue();
  void Clear();
  int GetRenderQueue() const;
  int GetSortingOrder() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override { Initialize(); }
  // Late in the frame, after the widgets have found their draw calls.
  void LateUpdate() override;
};

class XSetRenderQueue : public Engine::Component {
 public:
  XSetRenderQueue() = default;
  XSetRenderQueue(const XSetRenderQueue& other);

  Engine::Ref<Engine::Renderer> target;
  int target_render_queue_offset = 0;
  int target_sorting_order_offset = 0;
  // Apply the stored values instead of following the reference.
  bool force = false;
  int render_queue = 3000;
  int sorting_order = 0;
  std::vector<Engine::Ref<Engine::Renderer>> renderer_list;

  // Collects the renderers (unless the template listed them), then applies
  // the stored values (forced) or the reference's.
  void Initialize();
  // Adds t's renderer when it has a material, then those below t in order,
  // inactive ones included.
  void MakeRendererList(const Engine::Ref<Engine::Transform>& t);
  // Takes the reference's order and queue plus the offsets; applies only on a change.
  void UpdateOrder();
  void UpdateOrderForce();
  void SetRenderQueue();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override { Initialize(); }
};

class XWidgetScaleLocker : public Engine::Component {
 public:
  XWidgetScaleLocker() = default;
  XWidgetScaleLocker(const XWidgetScaleLocker&) = default;

  // The scale to cancel; none cancels the combined scale of every parent.
  Engine::Ref<Engine::Transform> parentTransform;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
};

class XWidgetScreenRate : public Engine::Component {
 public:
  XWidgetScreenRate() = default;
  XWidgetScreenRate(const XWidgetScreenRate&) = default;

  bool IsAble = true;
  float baseWidth = 1280.0f;
  float baseHeight = 720.0f;

 protected:
  void Awake() override;
};
