/*
 * Ends resources through shared handles: an action that runs once, a group that ends its items in
 * order, and a holder of one item. The group and the holder move what they hold out of their
 * members before ending it, so a disposal that calls back into them meets a settled state.
 */
#include "platform/rx/disposable.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/rx/observer.h"

namespace Rx {
namespace {

class ActionDisposable final : public IDisposable {
 public:
  explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
  void Dispose() override {
    // The exchange returns the old value, so of two racing calls one sees false and goes on. The
    // other returns at once, perhaps while the action still runs.
    if (disposed_.exchange(true)) return;
    // Only the one caller that flipped the flag touches the action.
    std::function<void()> action = std::move(action_);
    // A moved-from std::function has an unspecified value; clearing it makes sure the captures die
    // with the local copy, even while handles keep this object alive.
    action_ = nullptr;
    if (action) action();
  }

 private:
  std::atomic<bool> disposed_{false};
  std::function<void()> action_;
};

}  // namespace

Disposable Disposable::Create(std::function<void()> action) {
  return Disposable(std::make_shared<ActionDisposable>(std::move(action)));
}

void Disposable::Dispose() const {
  if (target_) target_->Dispose();
}

Disposable Disposable::AddTo(CompositeDisposable& group) const {
  group.Add(*this);
  return *this;
}

Disposable Disposable::AddTo(const OwnerGoneHook& onOwnerGone) const {
  if (onOwnerGone) {
    Disposable self = *this;
    onOwnerGone([self] { self.Dispose(); });
  }
  return *this;
}

// Disposes every item even when one throws; the first error is passed on
// after the rest are ended, so one faulty item cannot keep others alive.
void CompositeDisposable::DisposeAll(std::vector<Disposable> items) {
  std::exception_ptr first;
  for (const Disposable& item : items) {
    try {
      item.Dispose();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

CompositeDisposable::~CompositeDisposable() {
  try {
    Dispose();
  } catch (...) {
    // An exception leaving a destructor would terminate the program, so the error that DisposeAll
    // passes on ends here as a log entry.
    detail::LogUnhandled("Unhandled exception while disposing a group", std::current_exception());
  }
}

void CompositeDisposable::Add(Disposable item) {
  if (disposed_) {
    item.Dispose();
    return;
  }
  items_.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const Disposable& item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return false;
  // The handle leaves the list before it is disposed, since a disposal that changes the group
  // would invalidate the iterator.
  Disposable found = std::move(*it);
  items_.erase(it);
  found.Dispose();
  return true;
}

void CompositeDisposable::Clear() {
  std::vector<Disposable> items;
  items.swap(items_);
  DisposeAll(std::move(items));
}

void CompositeDisposable::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  Clear();
}

SerialDisposable::~SerialDisposable() {
  try {
    Dispose();
  } catch (...) {
    detail::LogUnhandled("Unhandled exception while disposing", std::current_exception());
  }
}

void SerialDisposable::Set(Disposable item) {
  if (disposed_) {
    item.Dispose();
    return;
  }
  // The new item is in place before the old one ends, so a Set made from the old item's disposal
  // replaces the new item and is not overwritten.
  Disposable old = std::exchange(current_, std::move(item));
  old.Dispose();
}

void SerialDisposable::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  Disposable old = std::exchange(current_, Disposable());
  old.Dispose();
}

}  // namespace Rx
