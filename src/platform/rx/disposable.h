#pragma once
// Disposables: how a subscription, a timer or any other resource is ended.
//
// `Rx::Disposable` is a small handle, copied freely; every copy ends the same
// thing. Dropping a handle ends nothing: a subscription whose handle was
// dropped runs on until its stream ends or lets it go.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Rx {

class CompositeDisposable;

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  // Ends the resource. A second call does nothing.
  virtual void Dispose() = 0;
};

// Owner hook for `Disposable::AddTo`: the owner calls the given action once
// when it goes away (a scene object when it is destroyed, for example).
using OwnerGoneHook = std::function<void(std::function<void()>)>;

class Disposable {
 public:
  // The empty handle: Dispose does nothing.
  Disposable() = default;
  // Owns `disposable` (shared with whoever else holds it).
  template <class D>
    requires std::is_convertible_v<D*, IDisposable*>
  Disposable(std::shared_ptr<D> disposable)  // NOLINT: implicit by design
      : target_(std::move(disposable)) {}

  // Runs `action` on the first Dispose only (safe against two threads).
  static Disposable Create(std::function<void()> action);
  static Disposable Empty() { return Disposable(); }

  void Dispose() const;

  // Whether this handle refers to anything at all (the empty handle does not).
  explicit operator bool() const { return target_ != nullptr; }

  // Adds this handle to `group` (disposed at once when the group already is)
  // and returns it, so a subscription reads `stream.Subscribe(...).AddTo(g)`.
  Disposable AddTo(CompositeDisposable& group) const;
  // Binds this handle to an owner's lifetime: `onOwnerGone` is asked to run
  // the disposal when the owner goes away.
  Disposable AddTo(const OwnerGoneHook& onOwnerGone) const;

  // Two handles are equal when they end the same thing.
  friend bool operator==(const Disposable& a, const Disposable& b) { return a.target_ == b.target_; }

 private:
  std::shared_ptr<IDisposable> target_;
};

// A group of disposables ended together, in the order they were added.
// Destroying the group disposes it, so an owner that forgets to dispose
// cannot leave callbacks running into a destroyed object.
class CompositeDisposable final : public IDisposable {
 public:
  CompositeDisposable() = default;
  ~CompositeDisposable() override;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;

  // Adds `item`; on a disposed group the item is disposed at once instead.
  void Add(Disposable item);
  // Removes the first occurrence of `item` and disposes it; false when absent.
  bool Remove(const Disposable& item);
  // Disposes every item and empties the group; the group stays usable.
  void Clear();
  // Disposes every item; every later Add disposes its item at once.
  void Dispose() override;

  bool IsDisposed() const { return disposed_; }
  size_t Count() const { return items_.size(); }

 private:
  static void DisposeAll(std::vector<Disposable> items);
  std::vector<Disposable> items_;
  bool disposed_ = false;
};

// Holds one disposable at a time: setting a new one disposes the previous.
class SerialDisposable final : public IDisposable {
 public:
  SerialDisposable() = default;
  ~SerialDisposable() override;
  SerialDisposable(const SerialDisposable&) = delete;
  SerialDisposable& operator=(const SerialDisposable&) = delete;

  // Replaces the held disposable and disposes the old one; on a disposed
  // holder the new one is disposed at once.
  void Set(Disposable item);
  const Disposable& Get() const { return current_; }
  void Dispose() override;
  bool IsDisposed() const { return disposed_; }

 private:
  Disposable current_;
  bool disposed_ = false;
};

}  // namespace Rx
