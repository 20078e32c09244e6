#pragma once
// An observable value cell. A ReactiveProperty is a handle; copies are the
// same cell, so a cell can be stored in a table and followed by many holders.
#include <functional>
#include <memory>
#include <utility>

#include "platform/rx/observable.h"

namespace Rx {

// Holds one current value. A subscriber gets the current value at once,
// during Subscribe, and then every new value. Setting a value equal to the
// current one (by `Equal`) notifies nobody; SetValueAndForceNotify always
// notifies. Dispose ends every subscriber; afterwards the value can still be
// set and read, a new subscriber just hears the end, and nobody is notified.
// A subscriber's exception is logged and the others are still notified.
template <class T, class Equal = std::equal_to<T>>
class ReactiveProperty : public Observable<T> {
  struct Core {
    explicit Core(T initial) : value(std::move(initial)) {}
    T value;
    std::shared_ptr<detail::SubjectCore<T>> subscribers = std::make_shared<detail::SubjectCore<T>>();
    bool disposed = false;
  };

 public:
  ReactiveProperty() : ReactiveProperty(T()) {}
  explicit ReactiveProperty(T initial) : ReactiveProperty(std::make_shared<Core>(std::move(initial))) {}

  const T& Value() const { return core_->value; }
  // Stores `value` and notifies when it differs from the current one.
  void SetValue(T value) const {
    if (Equal()(core_->value, value)) return;
    SetValueAndForceNotify(std::move(value));
  }
  void SetValueAndForceNotify(T value) const {
    core_->value = std::move(value);
    if (core_->disposed) return;
    // Each subscriber gets this value even if one of them sets another.
    const T sent = core_->value;
    core_->subscribers->OnNext(sent);
  }

  void Dispose() const {
    if (core_->disposed) return;
    core_->disposed = true;
    core_->subscribers->OnCompleted();
  }
  bool IsDisposed() const { return core_->disposed; }
  bool HasObservers() const { return core_->subscribers->HasObservers(); }

  friend bool operator==(const ReactiveProperty& a, const ReactiveProperty& b) { return a.core_ == b.core_; }

 private:
  explicit ReactiveProperty(std::shared_ptr<Core> core)
      : Observable<T>([core](const ObserverPtr<T>& observer) {
          Disposable subscription = core->subscribers->Subscribe(observer);
          if (!core->disposed) {
            const T current = core->value;
            try {
              observer->OnNext(current);
            } catch (...) {
              detail::LogUnhandled("Unhandled exception in a subscriber", std::current_exception());
            }
          }
          return subscription;
        }),
        core_(std::move(core)) {}

  std::shared_ptr<Core> core_;
};

}  // namespace Rx
