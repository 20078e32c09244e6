#pragma once
// Counts the program's heap allocations: the global operator new replaced by
// one that counts, then mallocs. A frame benchmark reads the count around its
// loop and reports allocations per frame (a frame with nothing changing
// should make none). Include it in exactly one source of a program: it
// defines the replacement operators.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace ZovBench {

inline std::atomic<uint64_t> allocations{0};

inline uint64_t Allocations() { return allocations.load(std::memory_order_relaxed); }

}  // namespace ZovBench

// The replacements pair malloc with free, which g++ cannot see through the
// operators it inlines.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ZovBench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ZovBench::allocations.fetch_add(1, std::memory_order_relaxed);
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
