#pragma once
// Rows of a frame (menu entries, reward rows, calendar days): clones of one
// template row that sits deactivated in the frame's own hierarchy, handed out
// under a parent, taken back deactivated and reused, the last returned first.
// A plain object owned by its frame; rows are never destroyed by the pool.
//
// The typed pool is a thin shell over UiFrameItemPoolCore, which holds the
// rows as components.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/object.h"

namespace Zov::Scene::Ui::Utility {

class UiFrameItemPoolCore {
 public:
  // Deactivates the template's scene object.
  explicit UiFrameItemPoolCore(Engine::Ref<Engine::Component> resource);

  const std::vector<Engine::Ref<Engine::Component>>& PopItem() const { return _popItem; }
  size_t PopItemCount() const { return _popItem.size(); }

  // A returned row (the last one) or a new clone at the scene's root; put
  // under `parent` when one is given; shown to OnPopItemBeforeActive while
  // still inactive, then activated with its local placement reset.
  Engine::Ref<Engine::Component> Pop(const Engine::Ref<Engine::Component>& parent);
  // Deactivates the row and keeps it for reuse; a row already waiting
  // (given back twice) is not kept a second time.
  void Push(const Engine::Ref<Engine::Component>& item);
  // Returns every row in use, the first handed out first.
  void PushAll();
  Engine::Ref<Engine::Component> Peek(size_t index) const;

 protected:
  std::function<void(const Engine::Ref<Engine::Component>&)> beforeActive_;

 private:
  Engine::Ref<Engine::Component> _resource;
  std::vector<Engine::Ref<Engine::Component>> _popItem;
  std::vector<Engine::Ref<Engine::Component>> _poolItem;  // a stack: the back is the top
};

template <class TItem>
class UiFrameItemPool : private UiFrameItemPoolCore {
 public:
  using Predicate = std::function<bool(const Engine::Ref<TItem>&)>;

  explicit UiFrameItemPool(const Engine::Ref<TItem>& resource) : UiFrameItemPoolCore(resource.template As<Engine::Component>()) {
    beforeActive_ = [this](const Engine::Ref<Engine::Component>& row) { OnPopItemBeforeActive.Invoke(row.template As<TItem>()); };
  }
  UiFrameItemPool(const UiFrameItemPool&) = delete;
  UiFrameItemPool& operator=(const UiFrameItemPool&) = delete;

  // Runs for every row handed out, before it is activated.
  Engine::EngineEvent<Engine::Ref<TItem>> OnPopItemBeforeActive;

  std::vector<Engine::Ref<TItem>> PopItem() const {
    std::vector<Engine::Ref<TItem>> out;
    out.reserve(PopItemCount());
    for (const auto& c : UiFrameItemPoolCore::PopItem()) out.push_back(c.template As<TItem>());
    return out;
  }
  using UiFrameItemPoolCore::PopItemCount;
  using UiFrameItemPoolCore::PushAll;

  Engine::Ref<TItem> Pop(const Engine::Ref<Engine::Component>& parent = {}) {
    return UiFrameItemPoolCore::Pop(parent).template As<TItem>();
  }
  void Push(const Engine::Ref<TItem>& item) { UiFrameItemPoolCore::Push(item.template As<Engine::Component>()); }
  Engine::Ref<TItem> Peek(size_t index) const { return UiFrameItemPoolCore::Peek(index).template As<TItem>(); }

  Engine::Ref<TItem> Find(const Predicate& match) const {
    for (const auto& c : UiFrameItemPoolCore::PopItem()) {
      auto row = c.template As<TItem>();
      if (match(row)) return row;
    }
    return {};
  }
  std::vector<Engine::Ref<TItem>> FindAll(const Predicate& match) const {
    std::vector<Engine::Ref<TItem>> out;
    for (const auto& c : UiFrameItemPoolCore::PopItem()) {
      auto row = c.template As<TItem>();
      if (match(row)) out.push_back(row);
    }
    return out;
  }
  std::vector<Engine::Ref<TItem>> Where(const Predicate& match) const { return FindAll(match); }
  int FindIndex(const Predicate& match) const {
    const auto& rows = UiFrameItemPoolCore::PopItem();
    for (size_t i = 0; i < rows.size(); ++i) {
      if (match(rows[i].template As<TItem>())) return static_cast<int>(i);
    }
    return -1;
  }
  // A match that still exists.
  bool Any(const Predicate& match) const { return static_cast<bool>(Find(match)); }
  bool All(const Predicate& match) const {
    for (const auto& c : UiFrameItemPoolCore::PopItem()) {
      if (!match(c.template As<TItem>())) return false;
    }
    return true;
  }
};

}  // namespace Zov::Scene::Ui::Utility
