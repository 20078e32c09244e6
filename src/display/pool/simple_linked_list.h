#pragma once
// A doubly linked list whose nodes live in fixed-size blocks and are named by
// integer keys: once a block exists, adding allocates nothing, and a key
// stays valid until its element is removed. Free slots form a second chain
// through the same nodes; a freed slot joins the back of that chain, so it is
// handed out again only after every slot that was free before it.
//
// A key k splits into block k >> shift and slot k & mask; blocks hold a power
// of two of slots (16 to 65536). A new block's slots are handed out from its
// highest slot down. Bad keys are logged ("SimpleLinkedList invalid Key ...")
// and the operation does nothing: reads give T's default value, key results
// -1, bool results false. Not safe for concurrent use: the object pool takes
// its own lock around it.
//
// The links and the checks are SimpleLinkedListCore (one compiled copy); the
// typed shell only keeps the elements in blocks of the same shape.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Zov::Utility::Memory {

class SimpleLinkedListCore {
 public:
  static constexpr int KEY_INVALID = -1;
  static constexpr int KEY_UNINITIALIZE = -2;

  explicit SimpleLinkedListCore(int blockSize);

  int Count() const { return _root_use._count; }
  bool Empty() const { return Count() == 0; }
  int Capacity() const { return _capacity; }
  int BlockSize() const { return _blockSize; }
  int InvalidKey() const { return KEY_INVALID; }
  int BlockCount() const { return static_cast<int>(_blocks.size()); }

  bool IsValidKey(int key) const;
  int GetFirstKey() const { return _root_use._first; }
  int GetLastKey() const { return _root_use._last; }
  int GetNextKey(int key) const;
  int GetPreKey(int key) const;

  // Number of significant bits of value - 1 (0 below 2): the smallest s
  // with 2^s >= value.
  static int GetShiftBitOfPower2(int value);

 protected:
  struct SNode {
    int _p = KEY_INVALID;
    int _n = KEY_INVALID;
    bool _used = false;
  };
  // One block of nodes, made at its full size.
  struct CNodeBlock {
    explicit CNodeBlock(int blockSize) : _nodes(std::make_unique<SNode[]>(static_cast<size_t>(blockSize))) {}
    void Release() { _nodes.reset(); }
    std::unique_ptr<SNode[]> _nodes;
  };
  struct SRootInfo {
    int _first = KEY_INVALID;
    int _last = KEY_INVALID;
    int _count = 0;
  };

  // Where the shell writes the element of a new key; -1 when nothing was
  // added. `grew` is set when a block was appended.
  int AddFirstKey(bool& grew);
  int AddLastKey(bool& grew);
  int AddBeforeKey(int key, bool& grew);
  int AddAfterKey(int key, bool& grew);
  // The checks of reads, writes and removals, logged; true for a key in use.
  bool CheckKey(int key) const;
  // Unlinks a checked key and frees its slot (the shell clears its element).
  void FreeKey(int key);
  void ReleaseBlocks();
  int Slot(int key) const { return key & _blockSize_Flag; }
  int Block(int key) const { return key >> _blockSize_Pow; }

 private:
  SNode& Node(int key) { return _blocks[Block(key)]._nodes[Slot(key)]; }
  const SNode& Node(int key) const { return _blocks[Block(key)]._nodes[Slot(key)]; }
  void alloc();
  // A free key for a new entry, growing by a block when none is free.
  int TakeFreeKey(bool& grew);
  void push(bool isBack, SRootInfo& root, int index, bool used);
  void push_before(SRootInfo& root, int basekey, int index, bool used);
  void push_after(SRootInfo& root, int basekey, int index, bool used);
  int pop_front(SRootInfo& root);
  void pop_key(SRootInfo& root, int key);
  bool InRange(int key) const { return key >= 0 && key < _capacity; }

  std::vector<CNodeBlock> _blocks;
  int _blockSize_Flag = 15;
  int _blockSize_Pow = 4;
  int _blockSize = 16;
  int _capacity = 0;
  SRootInfo _root_free;
  SRootInfo _root_use;
};

template <class T>
class SimpleLinkedList : public SimpleLinkedListCore {
 public:
  explicit SimpleLinkedList(int blockSize) : SimpleLinkedListCore(blockSize) {}

  void AddFirst(T d) { Put(AddFirstKey(grew_), std::move(d)); }
  void AddLast(T d) { Put(AddLastKey(grew_), std::move(d)); }
  void AddBefore(int key, T d) { Put(AddBeforeKey(key, grew_), std::move(d)); }
  void AddAfter(int key, T d) { Put(AddAfterKey(key, grew_), std::move(d)); }

  bool RemoveKey(int key) {
    if (!CheckKey(key)) return false;
    Free(key);
    return true;
  }
  int RemoveKey_GetNext(int key) {
    if (!CheckKey(key)) return KEY_INVALID;
    const int next = GetNextKey(key);
    Free(key);
    return next;
  }
  int RemoveKey_GetPre(int key) {
    if (!CheckKey(key)) return KEY_INVALID;
    const int pre = GetPreKey(key);
    Free(key);
    return pre;
  }
  void RemoveFirst() { RemoveKey(GetFirstKey()); }
  void RemoveLast() { RemoveKey(GetLastKey()); }
  bool GetFirstData_Remove(T& d) {
    const int key = GetFirstKey();
    if (!CheckKey(key)) {
      d = _invalid_value;
      return false;
    }
    d = std::move(Data(key));
    Free(key);
    return true;
  }

  T GetData(int key) const { return CheckKey(key) ? Data(key) : _invalid_value; }
  T GetDataFirst() const { return GetData(GetFirstKey()); }
  T GetDataLast() const { return GetData(GetLastKey()); }
  void SetData(int key, T d) {
    if (CheckKey(key)) Data(key) = std::move(d);
  }

  void Clear() {
    for (int key = GetFirstKey(); key != KEY_INVALID;) key = RemoveKey_GetNext(key);
  }
  void Release() {
    ReleaseBlocks();
    _data.clear();
  }

  class Enumerator {
   public:
    explicit Enumerator(SimpleLinkedList* parent) : _parent(parent) {}
    int Key() const { return _key; }
    T Current() const { return _parent->GetData(_key); }
    void Current(T d) { _parent->SetData(_key, std::move(d)); }
    bool MoveNext() {
      if (_key == KEY_INVALID) return false;
      _key = _key == KEY_UNINITIALIZE ? _parent->GetFirstKey() : _parent->GetNextKey(_key);
      return _key != KEY_INVALID;
    }
    bool MovePrevious() {
      if (_key == KEY_INVALID) return false;
      _key = _key == KEY_UNINITIALIZE ? _parent->GetLastKey() : _parent->GetPreKey(_key);
      return _key != KEY_INVALID;
    }

   private:
    int _key = KEY_UNINITIALIZE;
    SimpleLinkedList* _parent;
  };
  Enumerator GetEnumerator() { return Enumerator(this); }

 private:
  void Put(int key, T d) {
    if (grew_) _data.push_back(std::make_unique<T[]>(static_cast<size_t>(BlockSize())));
    grew_ = false;
    if (key >= 0) Data(key) = std::move(d);
  }
  void Free(int key) {
    FreeKey(key);
    Data(key) = _invalid_value;
  }
  T& Data(int key) { return _data[Block(key)][Slot(key)]; }
  const T& Data(int key) const { return _data[Block(key)][Slot(key)]; }

  const T _invalid_value{};
  std::vector<std::unique_ptr<T[]>> _data;
  bool grew_ = false;
};

}  // namespace Zov::Utility::Memory
