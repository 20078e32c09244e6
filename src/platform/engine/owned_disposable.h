#pragma once
// Subscriptions, timers and other disposables that end with the component
// they work for. A component that never woke gets no OnDestroy, so a stream
// ended only in a hook runs on into it after it is destroyed and freed; what
// is bound here ends in the component's destruction itself, woken or not.
//
//   _fire.Set(*this, Rx::Interval(1.0).Subscribe([this](const int64_t&) { Shot(); }));
//   Engine::Keep(*this, stream.Subscribe([this](const Rx::Unit&) { Refresh(); }));
//
// A stream whose callbacks reach a component belongs in one of these.
#include <memory>

#include "platform/rx/disposable.h"

namespace Engine {

class Component;

// One disposable at a time held for a component. Set ends what was held
// before; Dispose ends it now and leaves the holder ready for another Set;
// the holder's own destruction ends it too, and so does the owner's
// destruction. Moving a holder moves what it holds, still bound to its
// owner. A copy holds nothing, so a cloned component starts with nothing
// running. A holder serves one owner; Set on a destroyed owner ends the item
// at once.
class OwnedDisposable {
 public:
  OwnedDisposable() = default;
  OwnedDisposable(const OwnedDisposable&) {}
  OwnedDisposable& operator=(const OwnedDisposable&) { return *this; }
  OwnedDisposable(OwnedDisposable&& other) noexcept = default;
  OwnedDisposable& operator=(OwnedDisposable&& other) noexcept;
  ~OwnedDisposable();

  void Set(Component& owner, Rx::Disposable item);
  void Dispose();
  // Whether it holds something not yet ended by a Dispose or by its owner (an
  // item that ended on its own, a finished timer say, counts until then).
  bool IsHeld() const;
  explicit operator bool() const { return IsHeld(); }

 private:
  std::shared_ptr<Rx::SerialDisposable> slot_;
};

// Ends `item` when `owner` is destroyed, woken or not (at once when it
// already is), and returns it: for a subscription that lives as long as its
// component. One that is started again and again belongs in an
// OwnedDisposable, which does not pile up the ended ones.
Rx::Disposable Keep(Component& owner, Rx::Disposable item);

namespace detail {
// The engine's destruction of a component (after its hooks) and its freeing.
void EndOwned(const Component* owner);
}  // namespace detail

}  // namespace Engine
