#pragma once
// Resumable routines: C++20 coroutines resumed by the frame loop.
//
//   Engine::Routine Blink(Ref<SceneObject> o) {
//     while (true) {
//       co_await Engine::WaitForSeconds(0.5);
//       if (o) o->SetActive(!o->activeSelf());
//     }
//   }
//   component->StartCoroutine(Blink(obj));
//
// A routine runs at once when started, up to its first wait. Where it resumes:
//   WaitForNextFrame          the next frame's update, after components' Update;
//   WaitForSeconds(s)         the first update whose scaled time is s later;
//   WaitForSecondsRealtime(s) the same on real time since start-up;
//   WaitUntil(p) / WaitWhile(p) the first update, from the next frame, where
//                             p() is true / false;
//   WaitForEndOfFrame         this frame's end (the next one when already there);
//   WaitForFixedUpdate        after the next fixed step;
//   co_await otherRoutine     runs the other routine at once and goes on when
//                             it ends (its exception is rethrown here);
//   co_await asyncOperation   (std::shared_ptr<AsyncOperation>) when it is done.
// An exception that escapes a routine is logged by the loop and ends only that
// routine. Routines of a component stop with it (Component::StartCoroutine);
// Routines::Start runs a routine without an owner.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class Component;
struct AsyncOperation;
struct RoutineTask;
struct WaitUntilAwaiter;

// Names a started routine; empty when it was not started.
struct RoutineHandle {
  uint64_t id = 0;
  bool IsValid() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { error = std::current_exception(); }

    template <class A>
      requires(!std::is_same_v<std::remove_cvref_t<A>, std::shared_ptr<AsyncOperation>>)
    A&& await_transform(A&& awaitable) const noexcept {
      return std::forward<A>(awaitable);
    }
    WaitUntilAwaiter await_transform(const std::shared_ptr<AsyncOperation>& op) const;
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool IsValid() const { return static_cast<bool>(h_); }

  // Awaiting a routine from another routine.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

  // For the scheduler: takes the coroutine out of this object.
  Handle Release() { return std::exchange(h_, {}); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  void Destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// What a suspended routine waits for.
enum class WaitKind { NextFrame, Seconds, SecondsRealtime, Until, While, EndOfFrame, FixedUpdate };

namespace detail {
void SuspendOn(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate);
}

template <WaitKind K>
struct BasicWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::SuspendOn(h, K, seconds, std::move(predicate)); }
  void await_resume() const noexcept {}
  double seconds = 0.0;
  std::function<bool()> predicate;
};

struct WaitForNextFrame : BasicWait<WaitKind::NextFrame> {};
struct WaitForEndOfFrame : BasicWait<WaitKind::EndOfFrame> {};
struct WaitForFixedUpdate : BasicWait<WaitKind::FixedUpdate> {};
struct WaitForSeconds : BasicWait<WaitKind::Seconds> {
  explicit WaitForSeconds(double s) { seconds = s; }
};
struct WaitForSecondsRealtime : BasicWait<WaitKind::SecondsRealtime> {
  explicit WaitForSecondsRealtime(double s) { seconds = s; }
};
struct WaitUntil : BasicWait<WaitKind::Until> {
  explicit WaitUntil(std::function<bool()> p) { predicate = std::move(p); }
};
struct WaitWhile : BasicWait<WaitKind::While> {
  explicit WaitWhile(std::function<bool()> p) { predicate = std::move(p); }
};
struct WaitUntilAwaiter : BasicWait<WaitKind::Until> {};

// Routines without an owner.
class Routines {
 public:
  static RoutineHandle Start(Routine routine);
  static void Stop(RoutineHandle handle);
  static bool IsRunning(RoutineHandle handle);
  // Routines running now, with and without owners.
  static size_t Count();
};

}  // namespace Engine

// No lambda inside a co_await expression: g++ 12 destroys a lambda that is
// converted to a parameter there (WaitUntil([s] {...}), or a callback argument
// of an awaited routine) once too often on resumption, so what it captured is
// freed under the routine. Name the std::function (or the routine) first and
// await that; a std::function returned by a call is safe. (At the end of the
// file so that no line above moves and no includer needs compiling anew.)
