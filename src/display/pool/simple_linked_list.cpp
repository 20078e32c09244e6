/*
 * Threads two chains, used and free, through one set of node blocks; between calls a slot belongs
 * to just one of them. Adding takes a key from the front of the free chain, growing by a block
 * when that chain is empty, and links it into the used chain. Freeing unlinks the key and appends
 * it to the free chain. The private link helpers check nothing, so keys must be validated before
 * they are reached.
 */
#include "display/pool/simple_linked_list.h"

#include <algorithm>

#include "core/util/debug/debug.h"

namespace Zov::Utility::Memory {

namespace {
constexpr const char* kLinkedListOverKey = "SimpleLinkedList invalid Key (over Key)";
constexpr const char* kLinkedListUnusedKey = "SimpleLinkedList invalid Key (unused Key)";
constexpr const char* kLinkedListBadBase = "SimpleLinkedList invalid Key";
}  // namespace

int SimpleLinkedListCore::GetShiftBitOfPower2(int value) {
  // The decrement keeps exact powers of two from rounding up: 16 becomes 15, four bits, while 17
  // becomes 16, five bits.
  if (value > 0) --value;
  if (value < 1) return 0;
  int bits = 0;
  for (unsigned v = static_cast<unsigned>(value); v != 0; v >>= 1) ++bits;
  return bits;
}

SimpleLinkedListCore::SimpleLinkedListCore(int blockSize) {
  // A request of 100 gives shift 7 and 128 slots; a request of 5 gives 3, which is raised to 4, so
  // 16 slots.
  _blockSize_Pow = std::clamp(GetShiftBitOfPower2(blockSize), 4, 16);
  _blockSize = 1 << _blockSize_Pow;
  _blockSize_Flag = _blockSize - 1;
}

// The range test must come first, because Node indexes the block vector unchecked.
bool SimpleLinkedListCore::IsValidKey(int key) const { return InRange(key) && Node(key)._used; }

int SimpleLinkedListCore::GetNextKey(int key) const { return IsValidKey(key) ? Node(key)._n : KEY_INVALID; }

int SimpleLinkedListCore::GetPreKey(int key) const { return IsValidKey(key) ? Node(key)._p : KEY_INVALID; }

bool SimpleLinkedListCore::CheckKey(int key) const {
  if (!InRange(key)) {
    Debug::LogError(kLinkedListOverKey);
    return false;
  }
  if (!Node(key)._used) {
    Debug::LogError(kLinkedListUnusedKey);
    return false;
  }
  return true;
}

void SimpleLinkedListCore::alloc() {
  // Read before the block is appended, so it is the new block's index; with 16-slot blocks, slot
  // 15 of block 1 becomes key 31.
  const int b = static_cast<int>(_blocks.size());
  _blocks.emplace_back(_blockSize);
  _capacity += _blockSize;
  for (int i = _blockSize - 1; i >= 0; --i) push(true, _root_free, (b << _blockSize_Pow) | i, false);
}

int SimpleLinkedListCore::TakeFreeKey(bool& grew) {
  grew = _root_free._count < 1;
  // Growing must precede the pop, since pop_front expects a non-empty chain.
  if (grew) alloc();
  return pop_front(_root_free);
}

int SimpleLinkedListCore::AddFirstKey(bool& grew) {
  const int index = TakeFreeKey(grew);
  push(false, _root_use, index, true);
  return index;
}

int SimpleLinkedListCore::AddLastKey(bool& grew) {
  const int index = TakeFreeKey(grew);
  push(true, _root_use, index, true);
  return index;
}

int SimpleLinkedListCore::AddBeforeKey(int key, bool& grew) {
  // Cleared before the check, so a rejected key reports no growth.
  grew = false;
  if (!IsValidKey(key)) {
    Debug::LogError(kLinkedListBadBase);
    return KEY_INVALID;
  }
  const int index = TakeFreeKey(grew);
  push_before(_root_use, key, index, true);
  return index;
}

int SimpleLinkedListCore::AddAfterKey(int key, bool& grew) {
  grew = false;
  if (!IsValidKey(key)) {
    Debug::LogError(kLinkedListBadBase);
    return KEY_INVALID;
  }
  const int index = TakeFreeKey(grew);
  push_after(_root_use, key, index, true);
  return index;
}

void SimpleLinkedListCore::FreeKey(int key) {
  // Unlinking comes first because push overwrites the node's links, which pop_key needs to join
  // the neighbours.
  pop_key(_root_use, key);
  push(true, _root_free, key, false);
}

void SimpleLinkedListCore::ReleaseBlocks() {
  _root_free = SRootInfo{};
  _root_use = SRootInfo{};
  while (!_blocks.empty()) {
    _blocks.back().Release();
    _blocks.pop_back();
  }
  _capacity = 0;
}

void SimpleLinkedListCore::push(bool isBack, SRootInfo& root, int index, bool used) {
  // Each branch rewrites the whole node, so links left from its former chain vanish.
  SNode& node = Node(index);
  if (root._first == KEY_INVALID) {
    root._first = root._last = index;
    node = SNode{KEY_INVALID, KEY_INVALID, used};
  } else if (isBack) {
    Node(root._last)._n = index;
    node = SNode{root._last, KEY_INVALID, used};
    root._last = index;
  } else {
    Node(root._first)._p = index;
    node = SNode{KEY_INVALID, root._first, used};
    root._first = index;
  }
  ++root._count;
}

void SimpleLinkedListCore::push_before(SRootInfo& root, int basekey, int index, bool used) {
  // The old neighbour is read before its link is overwritten: putting 7 before 4 in 2-4 reads 2
  // and yields 2-7-4.
  const int p = Node(basekey)._p;
  Node(basekey)._p = index;
  Node(index) = SNode{p, basekey, used};
  if (p == KEY_INVALID) root._first = index;
  else Node(p)._n = index;
  ++root._count;
}

void SimpleLinkedListCore::push_after(SRootInfo& root, int basekey, int index, bool used) {
  const int n = Node(basekey)._n;
  Node(basekey)._n = index;
  Node(index) = SNode{basekey, n, used};
  if (n == KEY_INVALID) root._last = index;
  else Node(n)._p = index;
  ++root._count;
}

int SimpleLinkedListCore::pop_front(SRootInfo& root) {
  const int k = root._first;
  const int n = Node(k)._n;
  if (n == KEY_INVALID) {
    root._first = root._last = KEY_INVALID;
  } else {
    root._first = n;
    Node(n)._p = KEY_INVALID;
  }
  --root._count;
  return k;
}

// For a sole element both neighbours are KEY_INVALID, which leaves the root empty. The node keeps
// its old links and flag until the next push.
void SimpleLinkedListCore::pop_key(SRootInfo& root, int key) {
  const int p = Node(key)._p;
  const int n = Node(key)._n;
  if (p == KEY_INVALID) root._first = n;
  else Node(p)._n = n;
  if (n == KEY_INVALID) root._last = p;
  else Node(n)._p = p;
  --root._count;
}

}  // namespace Zov::Utility::Memory
