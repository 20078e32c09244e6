#include "core/ui/ui_opening.h"

#include <unordered_map>

#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Vantel::Framework::UI {

namespace {

struct OpeningEntry {
  Engine::Ref<Engine::Object> holder;
  uint64_t generation = 0;  // 0: no opening now (ended, or none yet)
  // The content the opening was given, to tell other content from the same.
  std::weak_ptr<const void> content;
  const void* contentAddress = nullptr;
};

struct OpeningState {
  // By instance id: ids are never reused, addresses are.
  std::unordered_map<int64_t, OpeningEntry> entries;
  uint64_t lastGeneration = 0;
  size_t sweepAt = 256;
};

OpeningState& OpeningStates() {
  static Engine::ResettableStatic<OpeningState> state("Vantel.Framework.UI.Opening");
  return *state;
}

// Forgets the entries of destroyed objects once the table has doubled.
void SweepOpenings(OpeningState& s) {
  if (s.entries.size() < s.sweepAt) return;
  for (auto it = s.entries.begin(); it != s.entries.end();) {
    it = it->second.holder ? std::next(it) : s.entries.erase(it);
  }
  s.sweepAt = std::max<size_t>(256, s.entries.size() * 2);
}

OpeningEntry* FindOpening(int64_t id) {
  OpeningState& s = OpeningStates();
  auto it = s.entries.find(id);
  return it == s.entries.end() ? nullptr : &it->second;
}

}  // namespace

Opening Opening::Of(const Engine::Component& owner) {
  return Of(Engine::Ref<Engine::Component>(const_cast<Engine::Component*>(&owner)));
}

Opening Opening::Of(const Engine::Ref<Engine::Component>& owner) {
  Opening o;
  o._owner = owner;
  o._hasOwner = true;
  if (!owner) return o;
  Engine::Ref<Engine::Transform> t = owner->transform();
  // A frame's openings sit a few objects apart; the walk stops at the root.
  while (t) {
    Engine::Ref<Engine::SceneObject> object = t->sceneObject();
    if (object) {
      if (OpeningEntry* e = FindOpening(object->GetInstanceID())) o._links.push_back({e->holder, e->generation});
    }
    t = t->parent();
  }
  return o;
}

bool Opening::IsCurrent() const {
  if (_hasOwner && !_owner) return false;
  for (const Link& link : _links) {
    if (link.generation == 0 || !link.holder) return false;
    const OpeningEntry* e = FindOpening(link.holder.InstanceId());
    if (e == nullptr || e->generation != link.generation) return false;
  }
  return true;
}

void Opening::Begin(const Engine::Ref<Engine::SceneObject>& holder) {
  if (!holder) return;
  OpeningState& s = OpeningStates();
  SweepOpenings(s);
  OpeningEntry& e = s.entries[holder->GetInstanceID()];
  e.holder = holder;
  e.generation = ++s.lastGeneration;
  e.content.reset();
  e.contentAddress = nullptr;
}

void Opening::End(const Engine::Ref<Engine::SceneObject>& holder) {
  if (!holder.IsSet()) return;
  if (OpeningEntry* e = FindOpening(holder.InstanceId())) {
    e->generation = 0;
    e->content.reset();
    e->contentAddress = nullptr;
  }
}

void Opening::GiveContent(const Engine::Ref<Engine::SceneObject>& holder, const std::shared_ptr<const void>& content) {
  if (!holder || !content) return;
  OpeningEntry* e = FindOpening(holder->GetInstanceID());
  if (e == nullptr || e->generation == 0) {
    Begin(holder);
    e = FindOpening(holder->GetInstanceID());
  } else if (e->contentAddress != nullptr) {
    const bool same = e->contentAddress == content.get() && !e->content.expired();
    if (same) return;
    Begin(holder);
  }
  e->content = content;
  e->contentAddress = content.get();
}

bool Opening::IsOpen(const Engine::Ref<Engine::SceneObject>& holder) {
  if (!holder) return false;
  const OpeningEntry* e = FindOpening(holder->GetInstanceID());
  return e != nullptr && e->generation != 0;
}

}  // namespace Vantel::Framework::UI
