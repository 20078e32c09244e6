#pragma once
// An observable list: every change is announced after it is made.
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/rx/subject.h"
#include "platform/rx/unit.h"

namespace Rx {

template <class T>
struct CollectionAddEvent {
  size_t Index;
  T Value;
  friend bool operator==(const CollectionAddEvent&, const CollectionAddEvent&) = default;
};

template <class T>
struct CollectionRemoveEvent {
  size_t Index;
  T Value;
  friend bool operator==(const CollectionRemoveEvent&, const CollectionRemoveEvent&) = default;
};

template <class T>
struct CollectionReplaceEvent {
  size_t Index;
  T OldValue;
  T NewValue;
  friend bool operator==(const CollectionReplaceEvent&, const CollectionReplaceEvent&) = default;
};

template <class T>
struct CollectionMoveEvent {
  size_t OldIndex;
  size_t NewIndex;
  T Value;
  friend bool operator==(const CollectionMoveEvent&, const CollectionMoveEvent&) = default;
};

// A list whose changes are streams: add, remove, replace (also when the new
// value equals the old), move, reset (Clear) and the count after each change
// of count. Notices go out after the change, change notice first, then the
// count as it is when that notice goes out. A notice handler may change the
// list; its nested notices go out before the outer call returns. An index out
// of range throws std::out_of_range and changes nothing. Dispose ends every
// stream; the list itself stays usable, silently. Main thread only.
template <class T>
class ReactiveCollection {
 public:
  ReactiveCollection() = default;
  explicit ReactiveCollection(std::vector<T> items) { *items_ = std::move(items); }
  ~ReactiveCollection() = default;
  ReactiveCollection(const ReactiveCollection&) = delete;
  ReactiveCollection& operator=(const ReactiveCollection&) = delete;
  ReactiveCollection(ReactiveCollection&&) = default;
  ReactiveCollection& operator=(ReactiveCollection&&) = default;

  size_t Count() const { return items_->size(); }
  bool Empty() const { return items_->empty(); }
  const T& operator[](size_t index) const { return items_->at(index); }
  const T& Get(size_t index) const { return items_->at(index); }
  const std::vector<T>& Items() const { return *items_; }
  typename std::vector<T>::const_iterator begin() const { return items_->begin(); }
  typename std::vector<T>::const_iterator end() const { return items_->end(); }

  // The index of the first item equal to `value`, or none.
  std::optional<size_t> IndexOf(const T& value) const {
    for (size_t i = 0; i < items_->size(); ++i) {
      if ((*items_)[i] == value) return i;
    }
    return std::nullopt;
  }
  bool Contains(const T& value) const { return IndexOf(value).has_value(); }

  void Add(T value) { Insert(items_->size(), std::move(value)); }

  void Insert(size_t index, T value) {
    if (index > items_->size()) throw std::out_of_range("ReactiveCollection::Insert index out of range");
    items_->insert(items_->begin() + static_cast<std::ptrdiff_t>(index), value);
    Notify(add_, CollectionAddEvent<T>{index, std::move(value)});
    NotifyCount();
  }

  // Removes the first item equal to `value`; false when there is none.
  bool Remove(const T& value) {
    std::optional<size_t> index = IndexOf(value);
    if (!index) return false;
    RemoveAt(*index);
    return true;
  }

  void RemoveAt(size_t index) {
    if (index >= items_->size()) throw std::out_of_range("ReactiveCollection::RemoveAt index out of range");
    T removed = std::move((*items_)[index]);
    items_->erase(items_->begin() + static_cast<std::ptrdiff_t>(index));
    Notify(remove_, CollectionRemoveEvent<T>{index, std::move(removed)});
    NotifyCount();
  }

  // Replaces the item at `index`.
  void Set(size_t index, T value) {
    if (index >= items_->size()) throw std::out_of_range("ReactiveCollection::Set index out of range");
    T old = std::exchange((*items_)[index], value);
    Notify(replace_, CollectionReplaceEvent<T>{index, std::move(old), std::move(value)});
  }

  void Move(size_t oldIndex, size_t newIndex) {
    if (oldIndex >= items_->size() || newIndex >= items_->size()) {
      throw std::out_of_range("ReactiveCollection::Move index out of range");
    }
    T moved = std::move((*items_)[oldIndex]);
    items_->erase(items_->begin() + static_cast<std::ptrdiff_t>(oldIndex));
    items_->insert(items_->begin() + static_cast<std::ptrdiff_t>(newIndex), moved);
    Notify(move_, CollectionMoveEvent<T>{oldIndex, newIndex, std::move(moved)});
  }

  // Empties the list: one reset notice (no removal notices), then the count
  // when it changed.
  void Clear() {
    const size_t before = items_->size();
    items_->clear();
    Notify(reset_, Unit{});
    if (before > 0) NotifyCount();
  }

  Observable<CollectionAddEvent<T>> ObserveAdd() const { return Stream(add_); }
  Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return Stream(remove_); }
  Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return Stream(replace_); }
  Observable<CollectionMoveEvent<T>> ObserveMove() const { return Stream(move_); }
  Observable<Unit> ObserveReset() const { return Stream(reset_); }
  // The count after each change of count; with `notifyCurrentCount`, a new
  // subscriber first gets the current count.
  Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
    Observable<int> changes = Stream(count_);
    if (!notifyCurrentCount) return changes;
    std::weak_ptr<const std::vector<T>> items = items_;
    return Observable<int>([items, changes](const ObserverPtr<int>& observer) {
      if (auto list = items.lock()) observer->OnNext(static_cast<int>(list->size()));
      return changes.Subscribe(observer);
    });
  }

  void Dispose() {
    if (disposed_) return;
    disposed_ = true;
    End(add_);
    End(remove_);
    End(replace_);
    End(move_);
    End(reset_);
    End(count_);
  }
  bool IsDisposed() const { return disposed_; }

 private:
  // Each stream's subject is made when first observed, so a list nobody
  // watches costs nothing per change.
  template <class E>
  Observable<E> Stream(std::optional<Subject<E>>& subject) const {
    if (disposed_) return Rx::Empty<E>();
    if (!subject) subject.emplace();
    return subject->AsObservable();
  }
  template <class E>
  void Notify(std::optional<Subject<E>>& subject, const E& event) {
    if (subject && !disposed_) subject->OnNext(event);
  }
  void NotifyCount() { Notify(count_, static_cast<int>(items_->size())); }
  template <class E>
  static void End(std::optional<Subject<E>>& subject) {
    if (subject) subject->OnCompleted();
  }

  // Shared so a count stream can read the count without pointing into a
  // list that may have moved.
  std::shared_ptr<std::vector<T>> items_ = std::make_shared<std::vector<T>>();
  mutable std::optional<Subject<CollectionAddEvent<T>>> add_;
  mutable std::optional<Subject<CollectionRemoveEvent<T>>> remove_;
  mutable std::optional<Subject<CollectionReplaceEvent<T>>> replace_;
  mutable std::optional<Subject<CollectionMoveEvent<T>>> move_;
  mutable std::optional<Subject<Unit>> reset_;
  mutable std::optional<Subject<int>> count_;
  bool disposed_ = false;
};

}  // namespace Rx
