#pragma once
// The rows of an event slot or popup: clones of a hidden template made on
// demand under their holder and kept for the holder's life. A fill hides
// every row and starts over at the first; each row it asks for is the next
// made one, or a new clone when all are in use, handed out as the kit hands
// out a screen's own clones (set back whole to what it showed when made, in
// an opening of its own). Rows are never destroyed, so a shorter fill leaves
// the rest hidden for a later one.
#include <cstddef>
#include <vector>

#include "platform/engine/object.h"

namespace Engine {
class Component;
class ReferenceVisitor;
class Transform;
}  // namespace Engine

namespace Zov::Scene::Ui::Content::Event::Slot {

class EventSlotRowsCore {
 public:
  // Hides the template and every row made so far; the next Next is the first.
  void Reset(const Engine::Ref<Engine::Component>& rowTemplate);
  // The next row, shown; none without a template.
  Engine::Ref<Engine::Component> Next(const Engine::Ref<Engine::Component>& rowTemplate,
                                      const Engine::Ref<Engine::Transform>& parent);
  size_t Used() const { return _index; }
  const std::vector<Engine::Ref<Engine::Component>>& Made() const { return _made; }
  void Visit(Engine::ReferenceVisitor& v);

 private:
  std::vector<Engine::Ref<Engine::Component>> _made;
  size_t _index = 0;
};

template <class TRow>
class EventSlotRows : public EventSlotRowsCore {
 public:
  void Reset(const Engine::Ref<TRow>& rowTemplate) { EventSlotRowsCore::Reset(rowTemplate.template As<Engine::Component>()); }
  Engine::Ref<TRow> Next(const Engine::Ref<TRow>& rowTemplate, const Engine::Ref<Engine::Transform>& parent) {
    return EventSlotRowsCore::Next(rowTemplate.template As<Engine::Component>(), parent).template As<TRow>();
  }
  // The rows of the current fill, in order.
  std::vector<Engine::Ref<TRow>> Shown() const {
    std::vector<Engine::Ref<TRow>> out;
    for (size_t i = 0; i < Used() && i < Made().size(); ++i) out.push_back(Made()[i].template As<TRow>());
    return out;
  }
};

}  // namespace Zov::Scene::Ui::Content::Event::Slot
