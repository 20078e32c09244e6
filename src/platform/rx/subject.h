#pragma once
// Subjects: streams fed by hand. A Subject is a handle; copies are the same
// subject, and it is also an Observable of its values.
#include <exception>
#include <memory>

#include "platform/rx/observable.h"

namespace Rx {

// Hot: a subscriber hears the values sent after it subscribed, in the order
// subscribers came. OnCompleted or OnError ends every subscriber; a later
// subscriber hears that end at once. Dispose makes the subject silent: its
// subscribers are dropped without an end, and sending or subscribing does
// nothing from then on. A subscriber's exception is logged and the other
// subscribers still get the value.
template <class T>
class Subject : public Observable<T> {
 public:
  Subject() : Subject(std::make_shared<detail::SubjectCore<T>>()) {}

  void OnNext(const T& value) const { core_->OnNext(value); }
  void OnError(std::exception_ptr error) const { core_->OnError(error); }
  void OnCompleted() const { core_->OnCompleted(); }
  void Dispose() const { core_->Dispose(); }

  bool IsDisposed() const { return core_->IsDisposed(); }
  bool HasObservers() const { return core_->HasObservers(); }

  // The subject as an observer, to subscribe it to another stream.
  ObserverPtr<T> AsObserver() const { return core_; }

  friend bool operator==(const Subject& a, const Subject& b) { return a.core_ == b.core_; }

 private:
  explicit Subject(std::shared_ptr<detail::SubjectCore<T>> core)
      : Observable<T>([core](const ObserverPtr<T>& observer) { return core->Subscribe(observer); }),
        core_(std::move(core)) {}

  std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace Rx
