/*
 * Stamps scene objects with generation numbers, so that work started during one opening can later
 * ask whether that opening still holds. Opening::Of records the generations found from the owner
 * up to the root, and IsCurrent compares them with the shared table. Opening::Begin takes effect
 * at once, while a row that is already open gets a pending change, and both its generations pass
 * until the frame is over. No timer applies a pending change: the next lookup in a later frame
 * does.
 */
#include "core/ui/ui_opening.h"

#include "core/ui/ui_opening_rows.h"
#include "platform/engine/frame_loop.h"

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
  // A row's change of opening, taking over after `pendingFrame`.
  bool hasPending = false;
  uint64_t pendingGeneration = 0;  // 0: ended
  int64_t pendingFrame = 0;
};

int64_t OpeningFrame() { return Engine::FrameLoop::Main().Time().frameCount; }

// A row's pending change takes over once its frame has passed.
void Settle(OpeningEntry& e) {
  // The comparison is strict: a change asked for in frame 100 leaves the old generation in place
  // through frame 100, and the first lookup from 101 on swaps it.
  if (e.hasPending && OpeningFrame() > e.pendingFrame) {
    e.generation = e.pendingGeneration;
    e.hasPending = false;
  }
}

struct OpeningState {
  // By instance id: ids are never reused, addresses are.
  std::unordered_map<int64_t, OpeningEntry> entries;
  // One counter serves all holders and is raised before use, so the first generation is 1 and 0
  // stays free to mean ended.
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
  // With 300 entries left the next sweep waits for 600; with 100 left it waits for 256.
  s.sweepAt = std::max<size_t>(256, s.entries.size() * 2);
}

// The pointer survives growth of the map, but not the erasure of its entry by a sweep.
OpeningEntry* FindOpening(int64_t id) {
  OpeningState& s = OpeningStates();
  auto it = s.entries.find(id);
  if (it == s.entries.end()) return nullptr;
  Settle(it->second);
  return &it->second;
}

}  // namespace

Opening Opening::Of(const Engine::Component& owner) {
  return Of(Engine::Ref<Engine::Component>(const_cast<Engine::Component*>(&owner)));
}

Opening Opening::Of(const Engine::Ref<Engine::Component>& owner) {
  Opening o;
  o._owner = owner;
  // Lets IsCurrent tell a lost owner from an opening that was taken without one.
  o._hasOwner = true;
  if (!owner) return o;
  Engine::Ref<Engine::Transform> t = owner->transform();
  // A frame's openings sit a few objects apart; the walk stops at the root.
  while (t) {
    Engine::Ref<Engine::SceneObject> object = t->sceneObject();
    if (object) {
      if (OpeningEntry* e = FindOpening(object->GetInstanceID())) {
        // A row handed out in this frame already works for its new opening.
        const uint64_t generation = e->hasPending ? e->pendingGeneration : e->generation;
        // Objects without an entry are skipped, but an ended one is recorded with 0, which
        // IsCurrent refuses.
        o._links.push_back({e->holder, generation});
      }
    }
    t = t->parent();
  }
  return o;
}

bool Opening::IsCurrent() const {
  if (_hasOwner && !_owner) return false;
  // One outdated link on the way up is enough to fail. Without links, the answer rests on the
  // owner alone.
  for (const Link& link : _links) {
    if (link.generation == 0 || !link.holder) return false;
    const OpeningEntry* e = FindOpening(link.holder.InstanceId());
    if (e == nullptr) return false;
    // For a row at 7 with 9 pending, links holding 7 or 9 both pass in that frame; after it only 9
    // does.
    const bool current = e->generation == link.generation || (e->hasPending && e->pendingGeneration == link.generation);
    if (!current) return false;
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
  // A pending change left here would later replace the generation just given.
  e.hasPending = false;
  e.content.reset();
  e.contentAddress = nullptr;
}

void Opening::End(const Engine::Ref<Engine::SceneObject>& holder) {
  if (!holder.IsSet()) return;
  if (OpeningEntry* e = FindOpening(holder.InstanceId())) {
    // The entry stays in the table with 0, so links holding the old generation no longer match.
    e->generation = 0;
    e->content.reset();
    e->contentAddress = nullptr;
  }
}

// The first content joins the opening already running, the same content changes nothing, and other
// content starts a new opening. A holder without an opening gets one first.
void Opening::GiveContent(const Engine::Ref<Engine::SceneObject>& holder, const std::shared_ptr<const void>& content) {
  if (!holder || !content) return;
  OpeningEntry* e = FindOpening(holder->GetInstanceID());
  if (e == nullptr || e->generation == 0) {
    Begin(holder);
    e = FindOpening(holder->GetInstanceID());
  } else if (e->contentAddress != nullptr) {
    // The address alone does not prove sameness, since new content may be placed where freed
    // content was; an expired weak pointer therefore counts as different.
    const bool same = e->contentAddress == content.get() && !e->content.expired();
    if (same) return;
    Begin(holder);
  }
  // Stored after any Begin above, which clears both fields. The entry outlives the sweep in Begin
  // because its holder is alive.
  e->content = content;
  e->contentAddress = content.get();
}

void RowOpening::Begin(const Engine::Ref<Engine::SceneObject>& row) {
  if (!row) return;
  OpeningState& s = OpeningStates();
  OpeningEntry* e = FindOpening(row->GetInstanceID());
  // With no opening running or pending there is no earlier work to carry through the frame, so the
  // row opens at once.
  if (e == nullptr || (e->generation == 0 && !e->hasPending)) {
    Opening::Begin(row);
    return;
  }
  e->hasPending = true;
  // A second call in the same frame replaces the pending number: with 4 running and 8 pending, it
  // may pend 9, and then 4 and 9 pass but 8 does not.
  e->pendingGeneration = ++s.lastGeneration;
  e->pendingFrame = OpeningFrame();
}

void RowOpening::End(const Engine::Ref<Engine::SceneObject>& row) {
  if (!row.IsSet()) return;
  OpeningEntry* e = FindOpening(row.InstanceId());
  if (e == nullptr || (e->generation == 0 && !e->hasPending)) return;
  e->hasPending = true;
  // Overrides a Begin still pending from this frame, while work of the running generation passes
  // until the frame is over.
  e->pendingGeneration = 0;
  e->pendingFrame = OpeningFrame();
}

bool Opening::IsOpen(const Engine::Ref<Engine::SceneObject>& holder) {
  if (!holder) return false;
  const OpeningEntry* e = FindOpening(holder->GetInstanceID());
  // The pending change decides here: a row ended in this frame already reads as closed, though
  // IsCurrent still accepts its running generation.
  return e != nullptr && (e->hasPending ? e->pendingGeneration : e->generation) != 0;
}

}  // namespace Vantel::Framework::UI
