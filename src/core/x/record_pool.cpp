// The pool behind the records the registry's factories make: the mapper makes
// thousands of records per answer, and a general heap pays a search and a
// merge for each of them once they outnumber its small per-thread caches.
//
// Blocks of one size class are handed out from a per-thread free list. A list
// that grows past two batches gives one batch to the class's shared stack;
// an empty list takes a batch back, or cuts a new chunk. Records made on the
// socket thread and freed on the main thread so flow back through the shared
// stack instead of piling up on one side. A thread's list goes to the shared
// stack when the thread ends; frees after that (static destructors) use the
// shared stack directly. Chunks are kept for the process's life, listed from
// a static so leak checkers see them as reachable.
//
// Under AddressSanitizer a free block is poisoned, so a record used after its
// last owner let it go is still reported, as it would be with operator new.
#include "core/x/record_pool.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

#include "core/x/record.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ZOV_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ZOV_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ZOV_POOL_POISON(p, n) ((void)(p), (void)(n))
#define ZOV_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace Zov::X::detail {
namespace {

constexpr std::size_t kClasses = kRecordPoolLargest / kRecordPoolStep;

// A free block: the next block of its list, and (for the first block of a
// batch on the shared stack) the next batch.
struct Node {
  Node* next;
  Node* next_batch;
};
static_assert(sizeof(Node) <= kRecordPoolStep);

Node* NextOf(Node* n) {
  ZOV_POOL_UNPOISON(n, sizeof(Node));
  Node* next = n->next;
  ZOV_POOL_POISON(n, sizeof(Node));
  return next;
}
void SetNext(Node* n, Node* next) {
  ZOV_POOL_UNPOISON(n, sizeof(Node));
  n->next = next;
  ZOV_POOL_POISON(n, sizeof(Node));
}
Node* NextBatchOf(Node* n) {
  ZOV_POOL_UNPOISON(n, sizeof(Node));
  Node* next = n->next_batch;
  ZOV_POOL_POISON(n, sizeof(Node));
  return next;
}
void SetNextBatch(Node* n, Node* next) {
  ZOV_POOL_UNPOISON(n, sizeof(Node));
  n->next_batch = next;
  ZOV_POOL_POISON(n, sizeof(Node));
}

constexpr std::size_t ClassOf(std::size_t bytes) { return (bytes + kRecordPoolStep - 1) / kRecordPoolStep - 1; }
constexpr std::size_t SizeOf(std::size_t c) { return (c + 1) * kRecordPoolStep; }
// Blocks moved between a thread and the shared stack at a time: about 16 KB,
// at least 8 blocks, at most 256.
constexpr std::uint32_t BatchOf(std::size_t c) {
  std::size_t n = 16 * 1024 / SizeOf(c);
  return static_cast<std::uint32_t>(n < 8 ? 8 : n > 256 ? 256 : n);
}

struct Shared {
  std::mutex lock;
  Node* batches = nullptr;
};
std::array<Shared, kClasses> g_shared;

struct ChunkHeader {
  ChunkHeader* next;
};
constexpr std::size_t kChunkHeader = 16;
static_assert(sizeof(ChunkHeader) <= kChunkHeader);
std::atomic<ChunkHeader*> g_chunks{nullptr};
std::atomic<std::size_t> g_chunk_count{0};

void PushBatch(std::size_t c, Node* first) {
  Shared& s = g_shared[c];
  std::lock_guard hold(s.lock);
  SetNextBatch(first, s.batches);
  s.batches = first;
}

Node* PopBatch(std::size_t c) {
  Shared& s = g_shared[c];
  std::lock_guard hold(s.lock);
  Node* first = s.batches;
  if (first) s.batches = NextBatchOf(first);
  return first;
}

// A new chunk cut into blocks of class c, as one list; `count` gets its length.
Node* CutChunk(std::size_t c, std::uint32_t& count) {
  auto* raw = static_cast<unsigned char*>(::operator new(kRecordPoolChunk));
  auto* header = reinterpret_cast<ChunkHeader*>(raw);
  header->next = g_chunks.load(std::memory_order_relaxed);
  while (!g_chunks.compare_exchange_weak(header->next, header, std::memory_order_release, std::memory_order_relaxed)) {
  }
  g_chunk_count.fetch_add(1, std::memory_order_relaxed);
  const std::size_t size = SizeOf(c);
  const std::size_t n = (kRecordPoolChunk - kChunkHeader) / size;
  Node* first = nullptr;
  for (std::size_t i = n; i-- > 0;) {
    auto* node = reinterpret_cast<Node*>(raw + kChunkHeader + i * size);
    node->next = first;
    ZOV_POOL_POISON(node, size);
    first = node;
  }
  count = static_cast<std::uint32_t>(n);
  return first;
}

struct ThreadCache {
  Node* head[kClasses];
  std::uint32_t count[kClasses];
};
constinit thread_local ThreadCache t_cache{};
// 0: this thread has not used the pool yet; 1: its cache is live; 2: the
// thread is ending and its cache was handed back.
constinit thread_local unsigned char t_state = 0;

struct CacheReturn {
  ~CacheReturn() {
    for (std::size_t c = 0; c < kClasses; ++c) {
      if (t_cache.head[c]) PushBatch(c, t_cache.head[c]);
      t_cache.head[c] = nullptr;
      t_cache.count[c] = 0;
    }
    t_state = 2;
  }
};

ThreadCache* Cache() {
  if (t_state == 1) [[likely]]
    return &t_cache;
  if (t_state == 2) return nullptr;
  static thread_local CacheReturn give_back;
  (void)give_back;
  t_state = 1;
  return &t_cache;
}

}  // namespace

void* RecordPoolAllocate(std::size_t bytes) {
  if (bytes == 0) bytes = 1;
  if (bytes > kRecordPoolLargest) return ::operator new(bytes);
  const std::size_t c = ClassOf(bytes);
  ThreadCache* cache = Cache();
  if (!cache) [[unlikely]] {
    // The thread is ending: take one block from the shared stack, leaving the
    // rest of its batch there, or a block of the heap's (any block of the
    // class's size and alignment can join the pool when it is freed).
    Shared& s = g_shared[c];
    std::lock_guard hold(s.lock);
    Node* first = s.batches;
    if (!first) return ::operator new(SizeOf(c));
    Node* rest = NextOf(first);
    Node* next_batch = NextBatchOf(first);
    if (rest) {
      SetNextBatch(rest, next_batch);
      s.batches = rest;
    } else {
      s.batches = next_batch;
    }
    ZOV_POOL_UNPOISON(first, SizeOf(c));
    return first;
  }
  Node* node = cache->head[c];
  if (!node) [[unlikely]] {
    node = PopBatch(c);
    std::uint32_t count = 0;
    if (node) {
      for (Node* n = node; n; n = NextOf(n)) ++count;
    } else {
      node = CutChunk(c, count);
      // Keep one batch; the rest of the chunk goes to the shared stack, so
      // this thread's list starts below the size at which frees hand back.
      const std::uint32_t batch = BatchOf(c);
      while (count > batch) {
        Node* last = node;
        for (std::uint32_t i = 1; i < batch; ++i) last = NextOf(last);
        Node* rest = NextOf(last);
        SetNext(last, nullptr);
        PushBatch(c, node);
        node = rest;
        count -= batch;
      }
    }
    cache->count[c] = count;
  }
  cache->head[c] = NextOf(node);
  --cache->count[c];
  ZOV_POOL_UNPOISON(node, SizeOf(c));
  return node;
}

void RecordPoolFree(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes == 0) bytes = 1;
  if (bytes > kRecordPoolLargest) {
    ::operator delete(block);
    return;
  }
  const std::size_t c = ClassOf(bytes);
  auto* node = static_cast<Node*>(block);
  ThreadCache* cache = Cache();
  if (!cache) [[unlikely]] {
    node->next = nullptr;
    ZOV_POOL_POISON(node, SizeOf(c));
    PushBatch(c, node);
    return;
  }
  node->next = cache->head[c];
  ZOV_POOL_POISON(node, SizeOf(c));
  cache->head[c] = node;
  const std::uint32_t batch = BatchOf(c);
  if (++cache->count[c] < 2 * batch) return;
  // Hand the newest batch to the shared stack; keep the older half.
  Node* last = node;
  for (std::uint32_t i = 1; i < batch; ++i) last = NextOf(last);
  cache->head[c] = NextOf(last);
  SetNext(last, nullptr);
  cache->count[c] -= batch;
  PushBatch(c, node);
}

std::size_t RecordPoolChunks() { return g_chunk_count.load(std::memory_order_relaxed); }

}  // namespace Zov::X::detail
