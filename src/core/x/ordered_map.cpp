/*
 * Keeps node pointers in insertion order and, once the list is long enough, an open-addressed
 * index from key hash to position. Find reads the index or walks the list. Append, Remove and
 * RemoveIf keep each node's stored position equal to its place in the list, which the index relies
 * on. Nodes are never deleted here; that is left to the caller.
 */
#include "core/x/ordered_map.h"

#include <new>
#include <stdexcept>

namespace Zov::X::detail {

OrderedMapCore::OrderedMapCore(OrderedMapCore&& other) noexcept
    : nodes_(std::move(other.nodes_)), slots_(std::move(other.slots_)) {
  other.nodes_.clear();
  other.slots_.clear();
}

size_t OrderedMapCore::Find(size_t hash, const void* key, Matches matches) const {
  if (slots_.empty()) {
    for (size_t pos = 0; pos < nodes_.size(); ++pos) {
      if (nodes_[pos]->hash == hash && matches(nodes_[pos], key)) return pos;
    }
    return npos;
  }
  // The table size is a power of two, so the mask wraps the probe. Append keeps it at most half
  // full, so a free slot always ends the loop.
  const size_t mask = slots_.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint32_t entry = slots_[slot];
    if (entry == 0) return npos;
    const OrderedNode* node = nodes_[entry - 1];
    if (node->hash == hash && matches(node, key)) return entry - 1;
  }
}

void OrderedMapCore::Append(OrderedNode* node) {
  node->pos = nodes_.size();
  nodes_.push_back(node);
  // The ninth node builds the first index: 9 * 4 = 36 exceeds 32, giving 64 slots. The 33rd (66 >
  // 64) grows it to 256.
  if (nodes_.size() <= kLinearLimit) return;
  // Rebuilt at a quarter full, grown past half full: probes stay short and the
  // rebuilds cost a constant per entry added.
  if (slots_.empty() || nodes_.size() * 2 > slots_.size()) {
    Rebuild();
  } else {
    Place(node->hash, node->pos);
  }
}

void OrderedMapCore::Remove(size_t first, size_t last) {
  if (first >= last) return;
  nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(first),
               nodes_.begin() + static_cast<std::ptrdiff_t>(last));
  for (size_t pos = first; pos < nodes_.size(); ++pos) nodes_[pos]->pos = pos;
  // Slots hold positions, which have just shifted, and freeing single slots would cut probe runs
  // short. Rebuild reads node->pos, so renumbering comes first.
  Rebuild();
}

std::vector<OrderedNode*> OrderedMapCore::RemoveIf(bool (*remove)(OrderedNode* node, void* ctx), void* ctx) {
  std::vector<OrderedNode*> gone;
  size_t kept = 0;
  for (size_t pos = 0; pos < nodes_.size(); ++pos) {
    OrderedNode* node = nodes_[pos];
    if (remove(node, ctx)) {
      gone.push_back(node);
    } else {
      node->pos = kept;
      // kept never passes pos, so only entries already read are overwritten.
      nodes_[kept++] = node;
    }
  }
  if (!gone.empty()) {
    nodes_.resize(kept);
    Rebuild();
  }
  return gone;
}

std::vector<OrderedNode*> OrderedMapCore::TakeAll() {
  std::vector<OrderedNode*> all;
  all.swap(nodes_);
  slots_.clear();
  return all;
}

void OrderedMapCore::Reserve(size_t count) { nodes_.reserve(count); }

void OrderedMapCore::Swap(OrderedMapCore& other) noexcept {
  nodes_.swap(other.nodes_);
  slots_.swap(other.slots_);
}

void OrderedMapCore::ThrowMissingKey() { throw std::out_of_range("OrderedMap::at: key not found"); }

size_t OrderedMapCore::HashInteger(uint64_t value) {
  // The finaliser of splitmix64: neighbouring keys (ids 1001, 1002, ...) land
  // far apart, which a linear probe over the low bits needs.
  value ^= value >> 30;
  value *= 0xbf58476d1ce4e5b9ull;
  value ^= value >> 27;
  value *= 0x94d049bb133111ebull;
  value ^= value >> 31;
  return static_cast<size_t>(value);
}

void OrderedMapCore::Rebuild() {
  slots_.clear();
  if (nodes_.size() <= kLinearLimit) {
    slots_.shrink_to_fit();
    return;
  }
  size_t capacity = 32;
  while (capacity < nodes_.size() * 4) capacity *= 2;
  try {
    slots_.assign(capacity, 0);
  } catch (const std::bad_alloc&) {
    // Without an index lookups walk the list: slower, still right, and the
    // change that asked for the rebuild stays whole.
    slots_.clear();
    return;
  }
  for (const OrderedNode* node : nodes_) Place(node->hash, node->pos);
}

// Needs a non-empty table with a free slot, and does not look for duplicates.
void OrderedMapCore::Place(size_t hash, size_t pos) {
  const size_t mask = slots_.size() - 1;
  size_t slot = hash & mask;
  while (slots_[slot] != 0) slot = (slot + 1) & mask;
  slots_[slot] = static_cast<uint32_t>(pos + 1);
}

}  // namespace Zov::X::detail
