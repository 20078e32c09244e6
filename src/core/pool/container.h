#pragma once
// Keyed containers: records that know their own key, kept in one ordered list
// plus a lookup by key, and the read-only view that owners hand to screens.
//
// Values are held through std::shared_ptr; the "empty value" is a null pointer
// and the "default value" of a failed lookup is a null pointer too. The list
// and the lookup always hold the same values, every key once, and no null.
// Main thread only. Do not change a container while enumerating it.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zov {

template <typename TKey>
class IContainerItem {
 public:
  virtual ~IContainerItem() = default;
  // Must not change while the value is in a container.
  virtual TKey key() const = 0;
};

template <typename TKey, typename TValue, typename Hash, typename KeyEqual>
class Container;

// A read-only live view of a container: later changes show through.
template <typename TKey, typename TValue, typename Hash = std::hash<TKey>, typename KeyEqual = std::equal_to<TKey>>
class ReadOnlyContainer {
 public:
  using Ptr = std::shared_ptr<TValue>;
  using ContainerType = Container<TKey, TValue, Hash, KeyEqual>;
  using const_iterator = typename std::vector<Ptr>::const_iterator;

  explicit ReadOnlyContainer(const ContainerType& container) : container_(&container) {}

  int Count() const { return container_->Count(); }
  const Ptr& operator[](int index) const { return (*container_)[index]; }
  // The first or last value, or null when empty.
  Ptr First() const { return Count() > 0 ? collection().front() : nullptr; }
  Ptr Last() const { return Count() > 0 ? collection().back() : nullptr; }
  Ptr Get(const TKey& key) const { return container_->Get(key); }
  Ptr GetByIndex(int index) const { return container_->GetByIndex(index); }
  bool Contains(const TKey& key) const { return container_->Contains(key); }
  int IndexOf(const Ptr& item) const { return container_->IndexOf(item); }
  int IndexOf(const TValue* item) const { return container_->IndexOf(item); }
  const std::vector<Ptr>& collection() const { return container_->AsReadOnlyCollection(); }
  const_iterator begin() const { return collection().begin(); }
  const_iterator end() const { return collection().end(); }

 private:
  template <typename, typename, typename, typename>
  friend class Container;
  const ContainerType* container_;
};

template <typename TKey, typename TValue, typename Hash = std::hash<TKey>, typename KeyEqual = std::equal_to<TKey>>
class Container {
  static_assert(std::derived_from<TValue, IContainerItem<TKey>>, "values of a Container must be IContainerItem<TKey>");

 public:
  using Ptr = std::shared_ptr<TValue>;
  using ReadOnly = ReadOnlyContainer<TKey, TValue, Hash, KeyEqual>;
  using const_iterator = typename std::vector<Ptr>::const_iterator;

  // Adds `values` in order as Add does: a null value or a repeated key throws
  // std::invalid_argument.
  explicit Container(std::vector<Ptr> values = {}, Hash hash = Hash(), KeyEqual equal = KeyEqual())
      : dictionary_(0, std::move(hash), std::move(equal)), _readOnlyContainer(*this) {
    for (auto& v : values) Add(std::move(v));
  }
  Container(std::initializer_list<Ptr> values) : Container(std::vector<Ptr>(values)) {}

  // Copies hold the same values and have a view of their own.
  Container(const Container& other) : list_(other.list_), dictionary_(other.dictionary_), _readOnlyContainer(*this) {}
  Container(Container&& other) noexcept
      : list_(std::move(other.list_)), dictionary_(std::move(other.dictionary_)), _readOnlyContainer(*this) {}
  Container& operator=(const Container& other) {
    list_ = other.list_;
    dictionary_ = other.dictionary_;
    return *this;
  }
  Container& operator=(Container&& other) noexcept {
    list_ = std::move(other.list_);
    dictionary_ = std::move(other.dictionary_);
    return *this;
  }

  int Count() const { return static_cast<int>(list_.size()); }

  // The value at `index`; std::out_of_range outside 0..Count-1.
  const Ptr& operator[](int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("Container index out of range");
    return list_[static_cast<size_t>(index)];
  }
  // The value at `index`, or null at or past Count; a negative index throws.
  Ptr GetByIndex(int index) const {
    if (index < 0) throw std::out_of_range("Container index is negative");
    return index < Count() ? list_[static_cast<size_t>(index)] : nullptr;
  }

  // Throws std::invalid_argument for a null value or a key already present;
  // the container is then unchanged.
  void Add(Ptr value) {
    if (!value) throw std::invalid_argument("Container: a null value cannot be added");
    auto [it, inserted] = dictionary_.try_emplace(value->key(), value);
    if (!inserted) throw std::invalid_argument("Container: an item with the same key has already been added");
    list_.push_back(std::move(value));
  }
  // False for a null value or a key already present.
  bool TryAdd(Ptr value) {
    if (!value || Contains(value->key())) return false;
    Add(std::move(value));
    return true;
  }

  Ptr Get(const TKey& key) const {
    auto it = dictionary_.find(key);
    return it == dictionary_.end() ? nullptr : it->second;
  }
  bool Contains(const TKey& key) const { return dictionary_.find(key) != dictionary_.end(); }

  int IndexOf(const TValue* item) const {
    for (size_t i = 0; i < list_.size(); ++i) {
      if (list_[i].get() == item) return static_cast<int>(i);
    }
    return -1;
  }
  int IndexOf(const Ptr& item) const { return IndexOf(item.get()); }

  // Removes `value` itself: true when it was in the container. A different
  // object that merely has the same key removes nothing, so the list and the
  // lookup stay in step.
  bool Remove(const Ptr& value) {
    if (!value) return false;
    const int index = IndexOf(value);
    if (index < 0) return false;
    list_.erase(list_.begin() + index);
    auto it = dictionary_.find(value->key());
    if (it != dictionary_.end() && it->second == value) dictionary_.erase(it);
    return true;
  }
  // Removes the value of `key`: false when the key is absent.
  bool Remove(const TKey& key) { return Remove(Get(key)); }
  // Removes the value at `index`; std::out_of_range outside 0..Count-1.
  void RemoveAt(int index) { Remove(Ptr((*this)[index])); }

  // Reorders the list only; lookups by key are unchanged. `comparison` is a
  // less-than predicate, or a three-way comparison answering an int (< 0: less).
  template <typename Comparison>
  void Sort(Comparison comparison) {
    std::stable_sort(list_.begin(), list_.end(), [&](const Ptr& a, const Ptr& b) {
      using R = std::invoke_result_t<Comparison&, const Ptr&, const Ptr&>;
      if constexpr (std::is_same_v<R, bool>) {
        return comparison(a, b);
      } else {
        return comparison(a, b) < 0;
      }
    });
  }

  void Clear() {
    list_.clear();
    dictionary_.clear();
  }

  // The one view of this container (always the same object).
  const ReadOnly& AsReadOnly() const { return _readOnlyContainer; }
  // A read-only live view of the list.
  const std::vector<Ptr>& AsReadOnlyCollection() const { return list_; }

  const_iterator begin() const { return list_.begin(); }
  const_iterator end() const { return list_.end(); }

 private:
  std::vector<Ptr> list_;
  std::unordered_map<TKey, Ptr, Hash, KeyEqual> dictionary_;
  ReadOnly _readOnlyContainer;
};

}  // namespace Zov
