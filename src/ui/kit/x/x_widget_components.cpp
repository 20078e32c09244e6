/*
 * Sets draw order and scale on scene objects from values found elsewhere in the scene or on the
 * screen. The two queue components gather renderers from Start, work out a queue and a sorting
 * order, and write both through ApplyOrder. Their render_queue and sorting_order fields serve two
 * purposes: the fixed values when forced, and otherwise the last values taken from the target,
 * which later updates compare against. The widget version checks again in each LateUpdate, while
 * the renderer version does so only when called. The two scale components set localScale once and
 * have no update.
 */
#include "ui/kit/x/x_widget_components.h"

#include "platform/widgets/template_state.h"

#include <cmath>

#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/widget.h"

namespace {
// render_queue and sorting_order are registered because forced components take their values
// straight from the template.
const bool kRegistered = [] {
  using Q = XWidgetSetRenderQueue;
  Engine::TemplateTypes::Register<Q>("XWidgetSetRenderQueue")
      .Field("target", &Q::target)
      .Field("target_offset", &Q::target_offset)
      .Field("force", &Q::force)
      .Field("render_queue", &Q::render_queue)
      .Field("sorting_order", &Q::sorting_order)
      .Field("renderer_list", &Q::renderer_list);
  using S = XSetRenderQueue;
  Engine::TemplateTypes::Register<S>("XSetRenderQueue")
      .Field("target", &S::target)
      .Field("target_render_queue_offset", &S::target_render_queue_offset)
      .Field("target_sorting_order_offset", &S::target_sorting_order_offset)
      .Field("force", &S::force)
      .Field("render_queue", &S::render_queue)
      .Field("sorting_order", &S::sorting_order)
      .Field("renderer_list", &S::renderer_list);
  Engine::TemplateTypes::Register<XWidgetScaleLocker>("XWidgetScaleLocker")
      .Field("parentTransform", &XWidgetScaleLocker::parentTransform);
  Engine::TemplateTypes::Register<XWidgetScreenRate>("XWidgetScreenRate")
      .Field("IsAble", &XWidgetScreenRate::IsAble)
      .Field("baseWidth", &XWidgetScreenRate::baseWidth)
      .Field("baseHeight", &XWidgetScreenRate::baseHeight);
  return true;
}();

// The renderers with a material at and below t, depth first.
void CollectRenderers(const Engine::Ref<Engine::Transform>& t, std::vector<Engine::Ref<Engine::Renderer>>& out) {
  if (!t) return;
  if (auto object = t->sceneObject()) {
    // An object without a renderer or a material is left out, but the search still goes on through
    // its children. A renderer given its material later is not picked up by this pass.
    auto renderer = object->GetComponent<Engine::Renderer>();
    if (renderer && renderer->material) out.push_back(renderer);
  }
  for (int i = 0; i < t->childCount(); ++i) CollectRenderers(t->GetChild(i), out);
}

void ApplyOrder(const std::vector<Engine::Ref<Engine::Renderer>>& renderers, int queue, int order) {
  for (const auto& renderer : renderers) {
    // An entry can be empty, for instance in a list that came from the template.
    if (!renderer) continue;
    renderer->sortingOrder = order;
    // Every material: a mesh of several parts draws each with its own.
    if (renderer->material) renderer->material->renderQueue = queue;
    // Taken by reference, since a copy of the element would leave the renderer's own material
    // unchanged.
    for (auto& material : renderer->moreMaterials) material.renderQueue = queue;
  }
}

// A zero in b gives infinity or NaN on that axis; Cancel below catches both.
Engine::Vector3 Divide(Engine::Vector3 a, Engine::Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

// `own` with the parents' scale `s` cancelled axis by axis. An axis the
// parents flatten to nothing (a popup growing from zero) cannot be
// cancelled: it keeps its own scale instead of becoming infinite.
Engine::Vector3 Cancel(Engine::Vector3 own, Engine::Vector3 s) {
  // A parent scale of 0.5 turns an own scale of 1 into 2, while a parent scale of 0 leaves it at
  // 1. The finite check is for Divide's results: an own scale of 0 makes it compute 0 / 0.
  auto axis = [](float o, float p) { return p != 0.0f && std::isfinite(p) ? o / p : o; };
  return {axis(own.x, s.x), axis(own.y, s.y), axis(own.z, s.z)};
}
}  // namespace

// The members are listed by hand, so a new field must be added here too, or copies would start
// with its default.
XWidgetSetRenderQueue::XWidgetSetRenderQueue(const XWidgetSetRenderQueue& other)
    : Engine::Component(other),
      target(other.target),
      target_offset(other.target_offset),
      force(other.force),
      render_queue(other.render_queue),
      sorting_order(other.sorting_order),
      renderer_list(other.renderer_list) {}

void XWidgetSetRenderQueue::VisitReferences(Engine::ReferenceVisitor& v) {
  v(target);
  for (auto& renderer : renderer_list) v(renderer);
}

void XWidgetSetRenderQueue::Initialize() {
  // A second call keeps the list from the first. Only after Clear are the renderers collected
  // again.
  if (renderer_list.empty()) MakeRendererList(transform());
  if (force)
    UpdateOrderForce();
  else
    UpdateOrder();
}

void XWidgetSetRenderQueue::MakeRendererList(const Engine::Ref<Engine::Transform>& t) {
  // Appends without emptying the list, so calls for separate trees add up, and a repeated call for
  // the same tree lists its renderers twice.
  CollectRenderers(t, renderer_list);
}

void XWidgetSetRenderQueue::LateUpdate() {
  // Forced values do not change with the target, so Initialize applying them once is enough.
  if (!force) UpdateOrder();
}

void XWidgetSetRenderQueue::UpdateOrder() {
  if (renderer_list.empty() || !target) return;
  const auto call = target->drawCall();
  // Without a draw call there is nothing to copy yet; the renderers keep their order and the next
  // LateUpdate tries again.
  if (!call) return;
  const int queue = call->renderQueue + target_offset;
  const int order = call->sortingOrder;
  // Saves rewriting the renderers in frames where the target has not moved. It compares with the
  // last values taken, not with the renderers, so an order changed on them elsewhere stays until
  // the target changes.
  if (queue == render_queue && order == sorting_order) return;
  // Stored before SetRenderQueue, which reads these fields. A target queue of 3005 with an offset
  // of 1 gives 3006.
  render_queue = queue;
  sorting_order = order;
  SetRenderQueue();
}

void XWidgetSetRenderQueue::UpdateOrderForce() {
  if (!renderer_list.empty()) SetRenderQueue();
}

void XWidgetSetRenderQueue::SetRenderQueue() { ApplyOrder(renderer_list, render_queue, sorting_order); }

void XWidgetSetRenderQueue::Clear() {
  // This also drops the fixed values of a forced component: initialising it again would apply 0
  // and 0.
  render_queue = 0;
  sorting_order = 0;
  renderer_list.clear();
}

int XWidgetSetRenderQueue::GetRenderQueue() const {
  // Asks the target directly, so the answer can be newer than what the renderers were last given.
  // Without a draw call it falls back to the stored value.
  if (!force && target) {
    if (const auto call = target->drawCall()) return call->renderQueue + target_offset;
  }
  return render_queue;
}

int XWidgetSetRenderQueue::GetSortingOrder() const {
  if (!force && target) {
    if (const auto call = target->drawCall()) return call->sortingOrder;
  }
  return sorting_order;
}

// As above, a new field has to be added to this list to survive copying.
XSetRenderQueue::XSetRenderQueue(const XSetRenderQueue& other)
    : Engine::Component(other),
      target(other.target),
      target_render_queue_offset(other.target_render_queue_offset),
      target_sorting_order_offset(other.target_sorting_order_offset),
      force(other.force),
      render_queue(other.render_queue),
      sorting_order(other.sorting_order),
      renderer_list(other.renderer_list) {}

void XSetRenderQueue::VisitReferences(Engine::ReferenceVisitor& v) {
  v(target);
  for (auto& renderer : renderer_list) v(renderer);
}

void XSetRenderQueue::Initialize() {
  if (renderer_list.empty()) MakeRendererList(transform());
  if (force)
    UpdateOrderForce();
  else
    UpdateOrder();
}

void XSetRenderQueue::MakeRendererList(const Engine::Ref<Engine::Transform>& t) { CollectRenderers(t, renderer_list); }

void XSetRenderQueue::UpdateOrder() {
  // A target without a material has no queue to copy, so the renderers keep the order they have.
  if (renderer_list.empty() || !target || !target->material) return;
  const int order = target->sortingOrder + target_sorting_order_offset;
  const int queue = target->material->renderQueue + target_render_queue_offset;
  if (order == sorting_order && queue == render_queue) return;
  sorting_order = order;
  render_queue = queue;
  SetRenderQueue();
}

// Skips both the target and the comparison with the last values, so the stored ones are written on
// each call.
void XSetRenderQueue::UpdateOrderForce() {
  if (!renderer_list.empty()) SetRenderQueue();
}

void XSetRenderQueue::SetRenderQueue() { ApplyOrder(renderer_list, render_queue, sorting_order); }

void XWidgetScaleLocker::Start() {
  auto t = transform();
  if (!t) return;
  const Engine::Vector3 own = t->localScale();
  // lossyScale includes this object's own scale, so dividing that out leaves the parents' share.
  // With a total of 3 and an own scale of 1.5 the parents give 2, the own scale becomes 0.75 and
  // the total 1.5. A given parentTransform counts with its local scale only, without its own
  // parents.
  const Engine::Vector3 parents = parentTransform ? parentTransform->localScale() : Divide(t->lossyScale(), own);
  t->localScale(Cancel(own, parents));
  // The scale it starts with is its made one: a hand-out of its tree keeps it.
  Widgets::TemplateState::PlaceIsMade(t);
}

void XWidgetScreenRate::Awake() {
  if (!IsAble) return;
  const float screenWidth = static_cast<float>(Engine::Screen::width());
  const float screenHeight = static_cast<float>(Engine::Screen::height());
  // The screen's aspect over the layout's: 1280 x 720 on 2560 x 1080 gives 1.333, and on 1024 x
  // 768 it gives 0.75. The result replaces the scale the object had.
  const float s = baseHeight / baseWidth * screenWidth / screenHeight;
  if (auto t = transform()) t->localScale({s, s, s});
}

void XWidgetScaleLocker::VisitReferences(Engine::ReferenceVisitor& v) { v(parentTransform); }

