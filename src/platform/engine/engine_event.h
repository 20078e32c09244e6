#pragma once
// The engine's event type: an ordered list of listeners. Listeners added while
// the event is invoked run from the next invocation; a listener removed while
// it is invoked does not run if it was not reached yet. Copying an event
// copies its listeners (as a cloned object keeps the listeners of its
// template).
//
// An invocation runs the listeners in place, with nothing allocated: each
// listener lives in a block of its own that stays put while the list grows,
// and a listener removed during an invocation (itself included) is only
// marked; it is destroyed once the outermost invocation has ended, so a
// listener that removes itself keeps its captures until it returns. An event
// destroyed by one of its listeners hands its list to the invocation under
// way, which runs the listeners it had not reached yet, as before.
#include <cstddef>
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
    entries_.push_back(Entry{h, std::make_unique<Listener>(std::move(listener)), false});
    ++live_;
    return h;
  }
  void RemoveListener(Handle handle) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->handle == handle && !it->removed) {
        Drop(it);
        return;
      }
    }
  }
  void RemoveAllListeners() {
    if (frame_ == nullptr) {
      entries_.clear();
    } else {
      for (auto& e : entries_) e.removed = true;
      swept_ = true;
    }
    live_ = 0;
  }
  size_t GetListenerCount() const { return live_; }

  void Invoke(Args... args) const {
    Frame frame;
    frame.outer = frame_;
    frame_ = &frame;
    // Listeners added from here on wait for the next invocation.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      const std::vector<Entry>& list = frame.destroyed ? frame.rescued : entries_;
      if (i >= list.size()) break;
      if (list[i].removed) continue;
      Listener& listener = *list[i].listener;
      if (listener) listener(args...);
    }
    if (frame.destroyed) {
      // The event is gone: hand its list on to an enclosing invocation, if any.
      if (frame.outer != nullptr) {
        frame.outer->destroyed = true;
        frame.outer->rescued = std::move(frame.rescued);
      }
      return;
    }
    frame_ = frame.outer;
    if (frame_ == nullptr && swept_) Sweep();
  }

  EngineEvent() = default;
  ~EngineEvent() {
    if (frame_ != nullptr) {
      frame_->destroyed = true;
      frame_->rescued = std::move(entries_);
    }
  }
  EngineEvent(const EngineEvent& o) : next_(o.next_) {
    for (const auto& e : o.entries_) {
      if (!e.removed) entries_.push_back(Entry{e.handle, std::make_unique<Listener>(*e.listener), false});
    }
    live_ = entries_.size();
  }
  EngineEvent& operator=(const EngineEvent& o) {
    if (this != &o) {
      EngineEvent copy(o);
      RemoveAllListeners();
      TakeList(copy);
    }
    return *this;
  }
  EngineEvent(EngineEvent&& o) noexcept { TakeList(o); }
  EngineEvent& operator=(EngineEvent&& o) noexcept {
    if (this != &o) {
      RemoveAllListeners();
      TakeList(o);
    }
    return *this;
  }

 private:
  struct Entry {
    Handle handle;
    std::unique_ptr<Listener> listener;
    bool removed;
  };
  // One invocation under way; nested invocations chain to the outer one.
  struct Frame {
    Frame* outer = nullptr;
    bool destroyed = false;
    std::vector<Entry> rescued;
  };

  void Drop(typename std::vector<Entry>::iterator it) {
    --live_;
    if (frame_ == nullptr) {
      entries_.erase(it);
    } else {
      it->removed = true;  // an invocation in progress skips it
      swept_ = true;
    }
  }
  void Sweep() const {
    swept_ = false;
    auto& list = const_cast<std::vector<Entry>&>(entries_);
    std::erase_if(list, [](const Entry& e) { return e.removed; });
  }
  // Takes o's listeners (o's own invocations, if any, go on over what is left).
  void TakeList(EngineEvent& o) {
    if (o.frame_ == nullptr) {
      std::vector<Entry> taken = std::move(o.entries_);
      o.entries_.clear();
      o.live_ = 0;
      o.swept_ = false;
      if (frame_ == nullptr) {
        entries_ = std::move(taken);
      } else {
        for (auto& e : taken) entries_.push_back(std::move(e));
      }
    } else {
      // o is being invoked: its blocks must stay where they are until it ends.
      for (const auto& e : o.entries_) {
        if (!e.removed) entries_.push_back(Entry{e.handle, std::make_unique<Listener>(*e.listener), false});
      }
      o.RemoveAllListeners();
    }
    live_ = 0;
    for (const auto& e : entries_) live_ += e.removed ? 0 : 1;
    swept_ = swept_ || live_ != entries_.size();
    next_ = o.next_;
  }

  std::vector<Entry> entries_;
  Handle next_ = 1;
  size_t live_ = 0;
  mutable bool swept_ = false;
  mutable Frame* frame_ = nullptr;
};

}  // namespace Engine
