#include "screens/events/slot/event_slot_rows.h"

#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Event::Slot {

void EventSlotRowsCore::Reset(const Engine::Ref<Engine::Component>& rowTemplate) {
  if (rowTemplate) rowTemplate->sceneObject()->SetActive(false);
  for (auto& row : _made) {
    if (row) DevKit_::UI_::ParkOwnClone(row);
  }
  _index = 0;
}

Engine::Ref<Engine::Component> EventSlotRowsCore::Next(const Engine::Ref<Engine::Component>& rowTemplate,
                                                       const Engine::Ref<Engine::Transform>& parent) {
  // A row destroyed with its scene is dropped rather than handed out.
  while (_index < _made.size() && !_made[_index]) _made.erase(_made.begin() + static_cast<std::ptrdiff_t>(_index));
  Engine::Ref<Engine::Component> row;
  if (_index < _made.size()) {
    row = _made[_index];
  } else {
    if (!rowTemplate) return {};
    row = Engine::Instantiate(rowTemplate, parent ? parent : rowTemplate->transform()->parent());
    if (!row) return {};
    _made.push_back(row);
  }
  ++_index;
  // Set back whole to what it showed when made, in an opening of its own.
  DevKit_::UI_::HandOutOwnClone(row);
  row->transform()->SetAsLastSibling();
  return row;
}

void EventSlotRowsCore::Visit(Engine::ReferenceVisitor& v) {
  for (auto& row : _made) v(row);
}

}  // namespace Zov::Scene::Ui::Content::Event::Slot
