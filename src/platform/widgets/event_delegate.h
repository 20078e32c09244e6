#pragma once
// The handler lists of the toolkit's controls (a button's click, a toggle's
// change, a tween's finish). A handler added as one-shot runs once and is
// then dropped. Handlers added or removed while the list runs take effect
// from the next run; a handler removed before it was reached does not run.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Widgets {

class EventDelegateList {
 public:
  using Callback = std::function<void()>;
  using Handle = uint64_t;

  EventDelegateList() = default;
  // A copy (a cloned control's list) owns handlers of its own: clearing or
  // removing from one list never blanks the other's.
  EventDelegateList(const EventDelegateList& other);
  EventDelegateList& operator=(const EventDelegateList& other);
  EventDelegateList(EventDelegateList&&) noexcept = default;
  EventDelegateList& operator=(EventDelegateList&&) noexcept = default;

  // Replaces every handler with this one (an empty callback only clears).
  Handle Set(Callback callback, bool oneShot = false);
  Handle Add(Callback callback, bool oneShot = false);
  void Remove(Handle handle);
  void Clear();
  size_t size() const { return entries_.size(); }
  // Holds the same handlers as `other` was copied from or into (the same
  // handles in the same order): putting `other` back would change nothing.
  bool SameHandlers(const EventDelegateList& other) const;
  bool empty() const { return entries_.empty(); }

  // Runs the handlers in the order they were added.
  void Execute();

 private:
  struct Entry {
    Handle handle;
    std::shared_ptr<Callback> callback;
    bool oneShot;
  };
  std::vector<Entry> entries_;
  Handle next_ = 1;
};

}  // namespace Widgets
