#pragma once
// Counts the program's heap allocations: the global operator new replaced by
// one that counts, then mallocs. A frame benchmark reads the count around its
// loop and reports allocations per frame (a frame with nothing changing
// should make none), counting the benchmark's own thread. Include it in exactly one source of a program: it
// defines the replacement operators.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <execinfo.h>

namespace ZovBench {

inline std::atomic<uint64_t> allocations{0};
// The calling thread's own: a benchmark that runs a server on threads of its
// own (the start-up's) counts only what its frames allocate.
inline thread_local uint64_t threadAllocations = 0;

inline uint64_t Allocations() { return threadAllocations; }
inline uint64_t AllThreadsAllocations() { return allocations.load(std::memory_order_relaxed); }

// Where a frame's allocations come from, by hand: between StartSampling and
// StopSampling every `every`-th allocation of the main thread keeps its
// call stack (into a fixed buffer, so the sampler allocates nothing itself),
// and StopSampling writes the stacks as addresses (for addr2line) to stderr.
struct AllocSample {
  void* frames[16];
  int depth;
};
inline constexpr int kMaxAllocSamples = 4096;
inline AllocSample allocSamples[kMaxAllocSamples];
inline int allocSampleCount = 0;
inline uint64_t allocSampleEvery = 0;
inline thread_local bool allocSampling = false;  // set on the sampling thread only
inline thread_local bool allocInSampler = false;

inline void StartSampling(uint64_t every) {
  // backtrace() loads its unwinder on first use, which allocates: warm it first.
  void* warm[2];
  backtrace(warm, 2);
  allocSampleCount = 0;
  allocSampleEvery = every ? every : 1;
  allocSampling = true;
}

inline void SampleAllocation(uint64_t n) {
  if (!allocSampling || allocInSampler || n % allocSampleEvery != 0 || allocSampleCount >= kMaxAllocSamples) return;
  allocInSampler = true;
  AllocSample& s = allocSamples[allocSampleCount++];
  s.depth = backtrace(s.frames, 16);
  allocInSampler = false;
}

inline void StopSampling() {
  allocSampling = false;
  for (int i = 0; i < allocSampleCount; ++i) {
    std::fprintf(stderr, "alloc-sample");
    // Frame 0 is the counting operator new itself; frame 1 the code that
    // asked for the memory.
    for (int f = 1; f < allocSamples[i].depth; ++f) std::fprintf(stderr, " %p", allocSamples[i].frames[f]);
    std::fprintf(stderr, "\n");
  }
}

}  // namespace ZovBench

// The replacements pair malloc with free, which g++ cannot see through the
// operators it inlines.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ZovBench::allocations.fetch_add(1, std::memory_order_relaxed);
  ZovBench::SampleAllocation(ZovBench::threadAllocations++);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
// Sampled too: the standard library's temporary buffers (a stable sort's, a
// merge's) come this way.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ZovBench::allocations.fetch_add(1, std::memory_order_relaxed);
  ZovBench::SampleAllocation(ZovBench::threadAllocations++);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
