#pragma once
// An insertion-ordered dictionary: the dictionaries of records (`Zov::X::Dict`,
// `IntDict`, `LongDict`). The server's objects carry their members in an order
// the player sees (an item list built from a map, the keys of a request), so a
// dictionary keeps the order its entries were added in, which for one read from
// JSON is the document's order. A sorted map would silently reorder them.
//
// - Iteration runs in insertion order; assigning to a present key keeps its
//   place; erasing keeps the others' order.
// - The API is std::map's as far as order allows: find/count/contains,
//   operator[], at, emplace/insert/try_emplace/insert_or_assign, erase, clear,
//   iteration over std::pair<const K, V>, structured bindings, construction
//   from a std::map (in its sorted order). There is no
//   lower_bound/upper_bound: where code wants sorted keys it sorts them itself.
// - As with std::map, entries live in nodes of their own: references and
//   pointers to entries, and iterators to entries not erased, stay valid when
//   other entries are added or erased (erasing shifts positions, not nodes).
// - Equality compares entries in order: the same entries in another order are
//   a different dictionary, since the order is part of what they show.
// - Keys are text or integers (enums too). Lookups compare stored hashes along
//   the list while it is short and use a hash index past kLinearLimit entries.
//   The index is kept up to date by the writing operations, never by a lookup,
//   so concurrent readers of one dictionary are as safe as with std::map.
//
// The untyped part (the order and the index) is compiled once in
// ordered_map.cpp; the template is a thin typed shell over it, because every
// record header includes this one.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zov::X {
namespace detail {

// What the untyped part knows of an entry: its key's hash and its position.
struct OrderedNode {
  size_t hash = 0;
  size_t pos = 0;
};

class OrderedMapCore {
 public:
  using Matches = bool (*)(const OrderedNode* node, const void* key);
  static constexpr size_t npos = static_cast<size_t>(-1);
  // Up to this many entries a lookup walks the list; past it a hash index is kept.
  static constexpr size_t kLinearLimit = 8;

  OrderedMapCore() = default;
  OrderedMapCore(OrderedMapCore&& other) noexcept;
  OrderedMapCore(const OrderedMapCore&) = delete;
  OrderedMapCore& operator=(const OrderedMapCore&) = delete;
  OrderedMapCore& operator=(OrderedMapCore&&) = delete;

  size_t Size() const { return nodes_.size(); }
  OrderedNode* At(size_t pos) const { return nodes_[pos]; }
  // The position of the entry whose key `matches` says is `key`, or npos.
  size_t Find(size_t hash, const void* key, Matches matches) const;
  // Appends a node (its hash set) at the end; the caller owns it.
  void Append(OrderedNode* node);
  // Takes the nodes at [first, last) out of the order; the caller deletes them.
  void Remove(size_t first, size_t last);
  // Takes out the nodes for which remove() is true, keeping the others' order; answers
  // those taken out for the caller to delete.
  std::vector<OrderedNode*> RemoveIf(bool (*remove)(OrderedNode* node, void* ctx), void* ctx);
  // Empties the order and answers the nodes for the caller to delete.
  std::vector<OrderedNode*> TakeAll();
  void Reserve(size_t count);
  void Swap(OrderedMapCore& other) noexcept;

  [[noreturn]] static void ThrowMissingKey();
  static size_t HashInteger(uint64_t value);

 private:
  void Rebuild();
  void Place(size_t hash, size_t pos);

  std::vector<OrderedNode*> nodes_;
  std::vector<uint32_t> slots_;  // position + 1, 0 for a free slot; empty while the list is short
};

}  // namespace detail

template <typename K, typename V>
class OrderedMap {
  static_assert(std::is_same_v<K, std::string> || std::is_integral_v<K> || std::is_enum_v<K>,
                "OrderedMap keys are std::string, integers or enums");

 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using size_type = size_t;
  using difference_type = std::ptrdiff_t;
  using reference = value_type&;
  using const_reference = const value_type&;
  // What lookups take: text keys are looked up by any text without a copy.
  using lookup_type = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

 private:
  struct Node : detail::OrderedNode {
    template <typename... A>
    explicit Node(A&&... args) : kv(std::forward<A>(args)...) {}
    value_type kv;
  };

  template <bool Const>
  class Iter {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = OrderedMap::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;

    Iter() = default;
    template <bool C = Const, typename = std::enable_if_t<C>>
    Iter(const Iter<false>& other) : core_(other.core_), node_(other.node_) {}

    reference operator*() const { return static_cast<Node*>(node_)->kv; }
    pointer operator->() const { return &static_cast<Node*>(node_)->kv; }
    Iter& operator++() {
      const size_t next = node_->pos + 1;
      node_ = next < core_->Size() ? core_->At(next) : nullptr;
      return *this;
    }
    Iter operator++(int) {
      Iter before = *this;
      ++*this;
      return before;
    }
    Iter& operator--() {
      node_ = core_->At((node_ ? node_->pos : core_->Size()) - 1);
      return *this;
    }
    Iter operator--(int) {
      Iter before = *this;
      --*this;
      return before;
    }
    friend bool operator==(const Iter& a, const Iter& b) { return a.node_ == b.node_; }

   private:
    friend class OrderedMap;
    friend class Iter<!Const>;
    Iter(const detail::OrderedMapCore* core, detail::OrderedNode* node) : core_(core), node_(node) {}

    const detail::OrderedMapCore* core_ = nullptr;
    detail::OrderedNode* node_ = nullptr;  // null at the end
  };

 public:
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) { insert(entries); }
  template <typename It>
  OrderedMap(It first, It last) {
    insert(first, last);
  }
  // From another dictionary type (a std::map, say), in that one's order.
  template <typename M>
    requires(!std::is_same_v<M, OrderedMap> && requires(const M& m) {
      typename M::mapped_type;
      m.begin();
      m.end();
    } && std::is_constructible_v<value_type, typename M::const_reference>)
  OrderedMap(const M& other) {
    insert(other.begin(), other.end());
  }
  OrderedMap(const OrderedMap& other) {
    core_.Reserve(other.size());
    for (size_t pos = 0; pos < other.size(); ++pos) {
      const Node* from = other.NodeAt(pos);
      Adopt(new Node(from->kv), from->hash);
    }
  }
  OrderedMap(OrderedMap&& other) noexcept : core_(std::move(other.core_)) {}
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      OrderedMap copy(other);
      swap(copy);
    }
    return *this;
  }
  OrderedMap& operator=(OrderedMap&& other) noexcept {
    if (this != &other) {
      OrderedMap taken(std::move(other));
      swap(taken);
    }
    return *this;
  }
  OrderedMap& operator=(std::initializer_list<value_type> entries) {
    OrderedMap made(entries);
    swap(made);
    return *this;
  }
  ~OrderedMap() { clear(); }

  iterator begin() { return iterator(&core_, empty() ? nullptr : core_.At(0)); }
  const_iterator begin() const { return const_iterator(&core_, empty() ? nullptr : core_.At(0)); }
  const_iterator cbegin() const { return begin(); }
  iterator end() { return iterator(&core_, nullptr); }
  const_iterator end() const { return const_iterator(&core_, nullptr); }
  const_iterator cend() const { return end(); }
  reverse_iterator rbegin() { return reverse_iterator(end()); }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  reverse_iterator rend() { return reverse_iterator(begin()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

  size_type size() const { return core_.Size(); }
  bool empty() const { return core_.Size() == 0; }
  void clear() {
    for (detail::OrderedNode* node : core_.TakeAll()) delete static_cast<Node*>(node);
  }
  void reserve(size_type count) { core_.Reserve(count); }

  iterator find(const lookup_type& key) { return IterAt(Locate(key)); }
  const_iterator find(const lookup_type& key) const { return IterAt(Locate(key)); }
  size_type count(const lookup_type& key) const { return Locate(key) == detail::OrderedMapCore::npos ? 0 : 1; }
  bool contains(const lookup_type& key) const { return Locate(key) != detail::OrderedMapCore::npos; }

  V& at(const lookup_type& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
  const V& at(const lookup_type& key) const {
    const size_t pos = Locate(key);
    if (pos == detail::OrderedMapCore::npos) detail::OrderedMapCore::ThrowMissingKey();
    return NodeAt(pos)->kv.second;
  }

  V& operator[](const K& key) { return try_emplace(key).first->second; }
  V& operator[](K&& key) { return try_emplace(std::move(key)).first->second; }

  template <typename... A>
  std::pair<iterator, bool> try_emplace(const K& key, A&&... args) {
    return TryEmplace(key, std::forward<A>(args)...);
  }
  template <typename... A>
  std::pair<iterator, bool> try_emplace(K&& key, A&&... args) {
    return TryEmplace(std::move(key), std::forward<A>(args)...);
  }
  template <typename M>
  std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
    return InsertOrAssign(key, std::forward<M>(value));
  }
  template <typename M>
  std::pair<iterator, bool> insert_or_assign(K&& key, M&& value) {
    return InsertOrAssign(std::move(key), std::forward<M>(value));
  }

  // As std::map: when the key is present nothing changes and the present entry is answered.
  template <typename... A>
  std::pair<iterator, bool> emplace(A&&... args) {
    Node* node = new Node(std::forward<A>(args)...);
    const size_t hash = Hash(node->kv.first);
    const size_t pos = Locate(node->kv.first, hash);
    if (pos != detail::OrderedMapCore::npos) {
      delete node;
      return {IterAt(pos), false};
    }
    return {Adopt(node, hash), true};
  }
  std::pair<iterator, bool> insert(const value_type& entry) { return emplace(entry); }
  std::pair<iterator, bool> insert(value_type&& entry) { return emplace(std::move(entry)); }
  template <typename P, typename = std::enable_if_t<std::is_constructible_v<value_type, P&&>>>
  std::pair<iterator, bool> insert(P&& entry) {
    return emplace(std::forward<P>(entry));
  }
  // The position is only a hint to std::map; here an entry always goes last.
  iterator insert(const_iterator, const value_type& entry) { return insert(entry).first; }
  iterator insert(const_iterator, value_type&& entry) { return insert(std::move(entry)).first; }
  template <typename It>
  void insert(It first, It last) {
    for (; first != last; ++first) emplace(*first);
  }
  void insert(std::initializer_list<value_type> entries) { insert(entries.begin(), entries.end()); }

  iterator erase(const_iterator at) { return erase(at, std::next(at)); }
  iterator erase(iterator at) { return erase(const_iterator(at)); }
  iterator erase(const_iterator first, const_iterator last) {
    const size_t from = PosOf(first);
    const size_t to = PosOf(last);
    std::vector<Node*> gone;
    gone.reserve(to - from);
    for (size_t pos = from; pos < to; ++pos) gone.push_back(NodeAt(pos));
    core_.Remove(from, to);
    for (Node* node : gone) delete node;
    return IterAt(from < size() ? from : detail::OrderedMapCore::npos);
  }
  size_type erase(const lookup_type& key) {
    const size_t pos = Locate(key);
    if (pos == detail::OrderedMapCore::npos) return 0;
    erase(IterAt(pos));
    return 1;
  }

  // std::erase_if's counterpart, found by argument-dependent lookup.
  template <typename Pred>
  friend size_type erase_if(OrderedMap& map, Pred pred) {
    auto gone = map.core_.RemoveIf(
        [](detail::OrderedNode* node, void* ctx) -> bool {
          return (*static_cast<Pred*>(ctx))(std::as_const(static_cast<Node*>(node)->kv));
        },
        &pred);
    for (detail::OrderedNode* node : gone) delete static_cast<Node*>(node);
    return gone.size();
  }

  void swap(OrderedMap& other) noexcept { core_.Swap(other.core_); }
  friend void swap(OrderedMap& a, OrderedMap& b) noexcept { a.swap(b); }

  // Same entries in the same order.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
    if (a.size() != b.size()) return false;
    for (size_t pos = 0; pos < a.size(); ++pos) {
      const value_type& x = a.NodeAt(pos)->kv;
      const value_type& y = b.NodeAt(pos)->kv;
      if (!(x.first == y.first) || !(x.second == y.second)) return false;
    }
    return true;
  }

 private:
  static size_t Hash(const lookup_type& key) {
    if constexpr (std::is_same_v<K, std::string>) {
      return std::hash<std::string_view>{}(key);
    } else {
      return detail::OrderedMapCore::HashInteger(static_cast<uint64_t>(key));
    }
  }
  static bool Matches(const detail::OrderedNode* node, const void* key) {
    return static_cast<const Node*>(node)->kv.first == *static_cast<const lookup_type*>(key);
  }
  size_t Locate(const lookup_type& key, size_t hash) const { return core_.Find(hash, &key, &Matches); }
  size_t Locate(const lookup_type& key) const { return Locate(key, Hash(key)); }

  Node* NodeAt(size_t pos) const { return static_cast<Node*>(core_.At(pos)); }
  iterator IterAt(size_t pos) const {
    auto* core = const_cast<detail::OrderedMapCore*>(&core_);
    return iterator(core, pos == detail::OrderedMapCore::npos ? nullptr : core->At(pos));
  }
  size_t PosOf(const_iterator it) const { return it.node_ ? it.node_->pos : size(); }

  iterator Adopt(Node* node, size_t hash) {
    node->hash = hash;
    try {
      core_.Append(node);
    } catch (...) {
      delete node;
      throw;
    }
    return iterator(&core_, node);
  }

  template <typename Key, typename... A>
  std::pair<iterator, bool> TryEmplace(Key&& key, A&&... args) {
    const size_t hash = Hash(key);
    const size_t pos = Locate(key, hash);
    if (pos != detail::OrderedMapCore::npos) return {IterAt(pos), false};
    Node* node = new Node(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                          std::forward_as_tuple(std::forward<A>(args)...));
    return {Adopt(node, hash), true};
  }

  template <typename Key, typename M>
  std::pair<iterator, bool> InsertOrAssign(Key&& key, M&& value) {
    auto [it, added] = TryEmplace(std::forward<Key>(key), std::forward<M>(value));
    if (!added) it->second = std::forward<M>(value);
    return {it, added};
  }

  detail::OrderedMapCore core_;
};

}  // namespace Zov::X
