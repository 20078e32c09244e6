/*
 * Keeps one shared list of enabled bodies and tells each area which of them came over its box or
 * left it. Bodies join the list in OnEnable and drop out in OnDisable. Check turns the area and
 * the bodies into world boxes, gathers the objects that overlap now and compares them with those
 * of the check before, so a body that stays over the area is told once.
 */
#include "platform/widgets/trigger_area.h"

#include <algorithm>

#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"

namespace Widgets {

namespace {

const bool kRegistered = [] {
  Engine::TemplateTypes::Register<TriggerBody>();
  Engine::TemplateTypes::Register<TriggerArea>();
  return true;
}();

std::vector<Engine::Ref<TriggerBody>>& Registry() {
  static std::vector<Engine::Ref<TriggerBody>> bodies;
  return bodies;
}

struct Rect {
  float minX, minY, maxX, maxY;
  // Strict on both axes: boxes spanning 0 to 10 and 10 to 20 share an edge and do not overlap.
  bool Overlaps(const Rect& o) const { return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY; }
};

// The world box of the object's enabled collider; false without one.
bool WorldRect(const Engine::Ref<Engine::SceneObject>& object, Rect& out) {
  if (!object || !object->activeInHierarchy()) return false;
  auto box = object->GetComponent<BoxCollider>();
  if (!box || !box->enabled()) return false;
  auto t = object->transform();
  const Engine::Vector3 a = t->TransformPoint({box->center.x - box->size.x / 2, box->center.y - box->size.y / 2, 0});
  const Engine::Vector3 b = t->TransformPoint({box->center.x + box->size.x / 2, box->center.y + box->size.y / 2, 0});
  // A negative scale swaps the corners, so they are sorted again to keep min below max.
  out = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  return true;
}

}  // namespace

std::vector<Engine::Ref<TriggerBody>> TriggerBody::Bodies() {
  auto& bodies = Registry();
  bodies.erase(std::remove_if(bodies.begin(), bodies.end(), [](const Engine::Ref<TriggerBody>& b) { return !b; }),
               bodies.end());
  return bodies;
}

void TriggerBody::OnEnable() { Registry().push_back(Engine::Ref<TriggerBody>(this)); }

void TriggerBody::OnDisable() {
  auto& bodies = Registry();
  bodies.erase(std::remove_if(bodies.begin(), bodies.end(),
                              [this](const Engine::Ref<TriggerBody>& b) { return !b || b.Get() == this; }),
               bodies.end());
}

void TriggerArea::Check() {
  Rect mine{};
  // Without a usable box `now` stays empty, and every body that was inside gets its leave below.
  const bool usable = WorldRect(sceneObject(), mine);
  std::vector<Engine::Ref<Engine::SceneObject>> now;
  if (usable) {
    for (const auto& body : TriggerBody::Bodies()) {
      if (!body || body->sceneObject() == sceneObject()) continue;
      Rect other{};
      if (WorldRect(body->sceneObject(), other) && mine.Overlaps(other)) now.push_back(body->sceneObject());
    }
  }
  // Leaves first (a body gone or moved away), then enters, each in its order.
  const auto previous = _inside;
  // Stored before the handlers run, so Inside() already gives them the new overlaps.
  _inside = now;
  auto self = Engine::Ref<TriggerArea>(this);
  for (const auto& was : previous) {
    if (std::find(now.begin(), now.end(), was) != now.end()) continue;
    if (onExit) onExit(was);
    // A handler may destroy this area; the reference then turns null and no member is touched
    // again.
    if (!self) return;
  }
  for (const auto& is : now) {
    if (std::find(previous.begin(), previous.end(), is) != previous.end()) continue;
    if (onEnter) onEnter(is);
    if (!self) return;
  }
}

void TriggerArea::OnDisable() {
  const auto previous = std::exchange(_inside, {});
  for (const auto& was : previous) {
    if (onExit) onExit(was);
  }
}

}  // namespace Widgets
