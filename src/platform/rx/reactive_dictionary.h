#pragma once
// An observable map: every change is announced after it is made. Entries
// keep the order in which their keys were added.
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/rx/subject.h"
#include "platform/rx/unit.h"

namespace Rx {

template <class K, class V>
struct DictionaryAddEvent {
  K Key;
  V Value;
  friend bool operator==(const DictionaryAddEvent&, const DictionaryAddEvent&) = default;
};

template <class K, class V>
struct DictionaryRemoveEvent {
  K Key;
  V Value;
  friend bool operator==(const DictionaryRemoveEvent&, const DictionaryRemoveEvent&) = default;
};

template <class K, class V>
struct DictionaryReplaceEvent {
  K Key;
  V OldValue;
  V NewValue;
  friend bool operator==(const DictionaryReplaceEvent&, const DictionaryReplaceEvent&) = default;
};

// A map whose changes are streams: add, remove, replace (setting an existing
// key, also to an equal value), reset (Clear) and the count after each change
// of count. Notices go out after the change, change notice first, then the
// count as it is when that notice goes out (a handler may change the map).
// Enumeration follows the order in which keys were added. Dispose ends every
// stream; the map itself stays usable, silently. Main thread only.
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class ReactiveDictionary {
  using Entries = std::list<std::pair<const K, V>>;

 public:
  using const_iterator = typename Entries::const_iterator;

  ReactiveDictionary() = default;
  ~ReactiveDictionary() = default;
  ReactiveDictionary(const ReactiveDictionary&) = delete;
  ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;
  ReactiveDictionary(ReactiveDictionary&&) = default;
  ReactiveDictionary& operator=(ReactiveDictionary&&) = default;

  size_t Count() const { return table_->entries.size(); }
  bool ContainsKey(const K& key) const { return table_->index.count(key) > 0; }
  // The value of `key`, or none (a pointer into the map, valid until the
  // entry is removed).
  const V* Find(const K& key) const {
    auto it = table_->index.find(key);
    return it == table_->index.end() ? nullptr : &it->second->second;
  }
  bool TryGetValue(const K& key, V& value) const {
    const V* found = Find(key);
    if (!found) return false;
    value = *found;
    return true;
  }
  // The value of `key`; std::out_of_range when there is none.
  const V& At(const K& key) const {
    const V* found = Find(key);
    if (!found) throw std::out_of_range("ReactiveDictionary: key not found");
    return *found;
  }
  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(Count());
    for (const auto& entry : table_->entries) keys.push_back(entry.first);
    return keys;
  }
  const_iterator begin() const { return table_->entries.begin(); }
  const_iterator end() const { return table_->entries.end(); }

  // Adds a new key; std::invalid_argument (and no change) when it is there.
  void Add(const K& key, V value) {
    if (ContainsKey(key)) throw std::invalid_argument("ReactiveDictionary: an item with the same key has already been added");
    Insert(key, std::move(value));
  }

  // Adds the key, or replaces its value (a replace notice, no count notice).
  void Set(const K& key, V value) {
    auto it = table_->index.find(key);
    if (it == table_->index.end()) {
      Insert(key, std::move(value));
      return;
    }
    V old = std::exchange(it->second->second, value);
    Notify(replace_, DictionaryReplaceEvent<K, V>{key, std::move(old), std::move(value)});
  }

  // Removes the key; false when it is not there.
  bool Remove(const K& key) {
    auto it = table_->index.find(key);
    if (it == table_->index.end()) return false;
    auto entry = it->second;
    DictionaryRemoveEvent<K, V> event{entry->first, std::move(entry->second)};
    table_->index.erase(it);
    table_->entries.erase(entry);
    Notify(remove_, event);
    NotifyCount();
    return true;
  }

  // Empties the map: one reset notice (no removal notices), then the count
  // when it changed.
  void Clear() {
    const size_t before = Count();
    table_->index.clear();
    table_->entries.clear();
    Notify(reset_, Unit{});
    if (before > 0) NotifyCount();
  }

  Observable<DictionaryAddEvent<K, V>> ObserveAdd() const { return Stream(add_); }
  Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const { return Stream(remove_); }
  Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const { return Stream(replace_); }
  Observable<Unit> ObserveReset() const { return Stream(reset_); }
  // The count after each change of count; with `notifyCurrentCount`, a new
  // subscriber first gets the current count.
  Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
    Observable<int> changes = Stream(count_);
    if (!notifyCurrentCount) return changes;
    std::weak_ptr<const Table> table = table_;
    return Observable<int>([table, changes](const ObserverPtr<int>& observer) {
      if (auto t = table.lock()) observer->OnNext(static_cast<int>(t->entries.size()));
      return changes.Subscribe(observer);
    });
  }

  void Dispose() {
    if (disposed_) return;
    disposed_ = true;
    End(add_);
    End(remove_);
    End(replace_);
    End(reset_);
    End(count_);
  }
  bool IsDisposed() const { return disposed_; }

 private:
  struct Table {
    Entries entries;
    std::unordered_map<K, typename Entries::iterator, Hash, KeyEqual> index;
  };

  void Insert(const K& key, V value) {
    table_->entries.emplace_back(key, value);
    table_->index.emplace(key, std::prev(table_->entries.end()));
    Notify(add_, DictionaryAddEvent<K, V>{key, std::move(value)});
    NotifyCount();
  }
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
  void NotifyCount() { Notify(count_, static_cast<int>(Count())); }
  template <class E>
  static void End(std::optional<Subject<E>>& subject) {
    if (subject) subject->OnCompleted();
  }

  // Shared so a count stream can read the count without pointing into a map
  // that may have moved.
  std::shared_ptr<Table> table_ = std::make_shared<Table>();
  mutable std::optional<Subject<DictionaryAddEvent<K, V>>> add_;
  mutable std::optional<Subject<DictionaryRemoveEvent<K, V>>> remove_;
  mutable std::optional<Subject<DictionaryReplaceEvent<K, V>>> replace_;
  mutable std::optional<Subject<Unit>> reset_;
  mutable std::optional<Subject<int>> count_;
  bool disposed_ = false;
};

}  // namespace Rx
