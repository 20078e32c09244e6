#pragma once
// The engine's event type: an ordered list of listeners. Listeners added while
// the event is invoked run from the next invocation; a listener removed while
// it is invoked does not run if it was not reached yet. Copying an event
// copies its listeners (as a cloned object keeps the listeners of its
// template).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class EngineEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using Handle = uint64_t;

  Handle AddListener(Listener listener) {
    const Handle h = next_++;
    entries_.push_back(Entry{h, std::make_shared<Listener>(std::move(listener))});
    return h;
  }
  void RemoveListener(Handle handle) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->handle == handle) {
        *it->listener = nullptr;  // an invocation in progress skips it
        entries_.erase(it);
        return;
      }
    }
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) *e.listener = nullptr;
    entries_.clear();
  }
  size_t GetListenerCount() const { return entries_.size(); }

  void Invoke(Args... args) const {
    // A snapshot: listeners may add or remove listeners while they run.
    std::vector<std::shared_ptr<Listener>> snapshot;
    snapshot.reserve(entries_.size());
    for (const auto& e : entries_) snapshot.push_back(e.listener);
    for (const auto& l : snapshot) {
      if (*l) (*l)(args...);
    }
  }

  EngineEvent() = default;
  EngineEvent(const EngineEvent& o) : next_(o.next_) {
    for (const auto& e : o.entries_) entries_.push_back(Entry{e.handle, std::make_shared<Listener>(*e.listener)});
  }
  EngineEvent& operator=(const EngineEvent& o) {
    if (this != &o) {
      EngineEvent copy(o);
      RemoveAllListeners();
      entries_ = std::move(copy.entries_);
      next_ = copy.next_;
    }
    return *this;
  }
  EngineEvent(EngineEvent&&) noexcept = default;
  EngineEvent& operator=(EngineEvent&&) noexcept = default;

 private:
  struct Entry {
    Handle handle;
    std::shared_ptr<Listener> listener;
  };
  std::vector<Entry> entries_;
  Handle next_ = 1;
};

}  // namespace Engine
