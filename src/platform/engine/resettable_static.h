#pragma once
// State of a static manager that StaticReset can bring back to a fresh state.
//
// Declared as a function-local static, a ResettableStatic registers its reset
// the first time control passes its declaration, that is on the manager's
// first use, and never again:
//
//   State& S() {
//     static Engine::ResettableStatic<State> state("Zov.Net.Web.Manager");
//     return *state;
//   }
//
// With only a name, a reset puts a default-constructed value in place. A
// manager whose reset does more passes its own, either taking the value
// (`[](State& s) { ... }`) or not (`ResetState`, a function that reaches the
// state through its accessor); further arguments construct the first value.
// StaticLifetime::NeverEnds keeps the value alive to the very end of the
// program, for state that other static objects may still read while they are
// destroyed.
//
// State that is not one function-local value (a class's static members, or
// a manager whose reset may only be registered from particular entry points)
// declares a ResetRegistration at the place where the reset is to be
// registered.
//
// Registration is not locked: as every StaticReset registration, it happens
// on the main thread.
#include <string>
#include <utility>

namespace Engine {

namespace detail {
// The one registration behind both helpers; `reset(target)` runs at every
// StaticReset::ResetAll. Defined once, beside StaticReset.
void RegisterStaticReset(std::string name, void (*reset)(void*), void* target);
void RegisterStaticReset(std::string name, void (*reset)());
}  // namespace detail

// Registers `reset` under `name` when constructed.
class ResetRegistration {
 public:
  ResetRegistration(std::string name, void (*reset)()) { detail::RegisterStaticReset(std::move(name), reset); }
  ResetRegistration(const ResetRegistration&) = delete;
  ResetRegistration& operator=(const ResetRegistration&) = delete;
};

enum class StaticLifetime {
  EndsAtExit,  // destroyed with the other statics, as a plain static would be
  NeverEnds,   // allocated once and never destroyed
};

namespace detail {
template <class T, StaticLifetime>
struct StaticSlot {
  template <class... Args>
  explicit StaticSlot(Args&&... args) : value(std::forward<Args>(args)...) {}
  T& Get() { return value; }
  T value;
};

template <class T>
struct StaticSlot<T, StaticLifetime::NeverEnds> {
  template <class... Args>
  explicit StaticSlot(Args&&... args) : value(new T(std::forward<Args>(args)...)) {}
  T& Get() { return *value; }
  T* value;  // never deleted, on purpose
};
}  // namespace detail

template <class T, StaticLifetime Lifetime = StaticLifetime::EndsAtExit>
class ResettableStatic {
 public:
  // Starts from T(); a reset puts T() back.
  explicit ResettableStatic(std::string name) : ResettableStatic(std::move(name), &ResetToDefault) {}

  // Starts from T(args...); a reset runs `reset` on the value.
  template <class... Args>
  ResettableStatic(std::string name, void (*reset)(T&), Args&&... args)
      : slot_(std::forward<Args>(args)...), reset_(reset) {
    detail::RegisterStaticReset(std::move(name), &Apply, this);
  }

  // Starts from T(args...); a reset runs `reset`, which reaches the value
  // through the manager's own accessor.
  template <class... Args>
  ResettableStatic(std::string name, void (*reset)(), Args&&... args) : slot_(std::forward<Args>(args)...) {
    detail::RegisterStaticReset(std::move(name), reset);
  }

  ResettableStatic(const ResettableStatic&) = delete;
  ResettableStatic& operator=(const ResettableStatic&) = delete;

  T& operator*() { return slot_.Get(); }
  T* operator->() { return &slot_.Get(); }

 private:
  // The old value goes only once the fresh one is in place, so whatever its
  // destruction reaches through the accessor already sees the fresh state.
  static void ResetToDefault(T& value) { (void)std::exchange(value, T()); }

  static void Apply(void* self) {
    auto& s = *static_cast<ResettableStatic*>(self);
    s.reset_(s.slot_.Get());
  }

  detail::StaticSlot<T, Lifetime> slot_;
  void (*reset_)(T&) = nullptr;
};

}  // namespace Engine
