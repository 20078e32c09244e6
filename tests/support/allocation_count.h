#pragma once
// Counts the heap allocations the calling thread makes between the start and
// the end of one AllocationCount, through the sanitizers' malloc hooks (every
// test build runs under AddressSanitizer or ThreadSanitizer; a build without
// one cannot count and says so through Available()). A list that is scrolled
// fills its rows again as they come into view; a test of it reads how many
// allocations that took.
//
// With ZOV_ALLOC_STACKS set in the environment each counted allocation also
// prints its stack (symbolised by the sanitizer), to find where it comes from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZOV_TEST_ALLOCATION_HOOKS 1
// The sanitizer runtime's own entry points (its headers are not always
// installed beside the compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
extern "C" void __sanitizer_print_stack_trace();
#else
#define ZOV_TEST_ALLOCATION_HOOKS 0
#endif

namespace ZovTest {

class AllocationCount {
 public:
  AllocationCount() {
#if ZOV_TEST_ALLOCATION_HOOKS
    static const bool installed = [] {
      __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree);
      return true;
    }();
    (void)installed;
    printStacks() = std::getenv("ZOV_ALLOC_STACKS") != nullptr;
    counted() = 0;
    counting() = true;
#endif
  }
  ~AllocationCount() { counting() = false; }
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  static constexpr bool Available() { return ZOV_TEST_ALLOCATION_HOOKS != 0; }
  // The allocations so far; the count goes on.
  uint64_t Count() const { return counted(); }

 private:
  static bool& counting() {
    thread_local bool on = false;
    return on;
  }
  static uint64_t& counted() {
    thread_local uint64_t n = 0;
    return n;
  }
  static bool& printStacks() {
    static bool print = false;
    return print;
  }
  static void OnMalloc(const volatile void*, size_t) {
    if (!counting()) return;
    ++counted();
#if ZOV_TEST_ALLOCATION_HOOKS
    if (printStacks()) {
      counting() = false;
      __sanitizer_print_stack_trace();
      counting() = true;
    }
#endif
  }
  static void OnFree(const volatile void*) {}
};

}  // namespace ZovTest
