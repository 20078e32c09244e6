#pragma once
// Observers: what a stream delivers to. A stream calls OnNext any number of
// times, then at most one of OnError or OnCompleted, and nothing after that.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/rx/disposable.h"

namespace Rx {

template <class T>
class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void OnNext(const T& value) = 0;
  virtual void OnError(std::exception_ptr error) = 0;
  virtual void OnCompleted() = 0;
};

template <class T>
using ObserverPtr = std::shared_ptr<IObserver<T>>;

namespace detail {

// The text of an error: what() of a standard exception, else a fixed text.
std::string Describe(const std::exception_ptr& error);
// Logs "<context>: <text of the error>" at the Exception level.
void LogUnhandled(std::string_view context, const std::exception_ptr& error);
// What a subscription made without an error handler does with an error.
void DefaultOnError(const std::exception_ptr& error);

}  // namespace detail

// An observer made of up to three callbacks; a missing error callback logs
// the error (detail::DefaultOnError), a missing completion does nothing.
template <class T>
class AnonymousObserver final : public IObserver<T> {
 public:
  AnonymousObserver(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                    std::function<void()> onCompleted)
      : next_(std::move(onNext)), error_(std::move(onError)), completed_(std::move(onCompleted)) {}

  void OnNext(const T& value) override {
    if (next_) next_(value);
  }
  void OnError(std::exception_ptr error) override {
    if (error_) {
      error_(error);
    } else {
      detail::DefaultOnError(error);
    }
  }
  void OnCompleted() override {
    if (completed_) completed_();
  }

 private:
  std::function<void(const T&)> next_;
  std::function<void(std::exception_ptr)> error_;
  std::function<void()> completed_;
};

template <class T>
ObserverPtr<T> MakeObserver(std::function<void(const T&)> onNext,
                            std::function<void(std::exception_ptr)> onError = nullptr,
                            std::function<void()> onCompleted = nullptr) {
  return std::make_shared<AnonymousObserver<T>>(std::move(onNext), std::move(onError), std::move(onCompleted));
}

namespace detail {

// The disposal side of one subscription: what the subscriber's handle owns.
// It holds the upstream subscription and the stopped flag, never the
// observer, so handles and the streams that deliver never own each other.
class Subscription final : public IDisposable {
 public:
  // Stops delivery and ends the upstream subscription.
  void Dispose() override {
    stopped_ = true;
    DisposeUpstream();
  }
  bool IsStopped() const { return stopped_; }
  // Marks the end of delivery; false when it had already stopped.
  bool Stop() { return !std::exchange(stopped_, true); }
  // Keeps the upstream subscription; when delivery already stopped during the
  // subscribe call, it is ended at once.
  void SetUpstream(Disposable upstream) {
    if (stopped_) {
      upstream.Dispose();
    } else {
      upstream_ = std::move(upstream);
    }
  }
  void DisposeUpstream() {
    Disposable upstream = std::exchange(upstream_, Disposable());
    upstream.Dispose();
  }

 private:
  Disposable upstream_;
  bool stopped_ = false;
};

// The delivery side: sits between a stream and an observer and keeps the
// contract (silent once disposed or ended; at the end it ends its upstream).
// It belongs to the stream that feeds it, and owns the Subscription.
template <class T>
class AutoDetach final : public IObserver<T> {
 public:
  AutoDetach(ObserverPtr<T> down, std::shared_ptr<Subscription> subscription)
      : down_(std::move(down)), subscription_(std::move(subscription)) {}

  void OnNext(const T& value) override {
    if (!subscription_->IsStopped()) down_->OnNext(value);
  }
  void OnError(std::exception_ptr error) override {
    if (!subscription_->Stop()) return;
    DetachAfter guard{subscription_.get()};
    down_->OnError(error);
  }
  void OnCompleted() override {
    if (!subscription_->Stop()) return;
    DetachAfter guard{subscription_.get()};
    down_->OnCompleted();
  }

 private:
  struct DetachAfter {
    Subscription* subscription;
    ~DetachAfter() {
      try {
        subscription->DisposeUpstream();
      } catch (...) {
        LogUnhandled("Unhandled exception while ending a subscription", std::current_exception());
      }
    }
  };

  ObserverPtr<T> down_;
  std::shared_ptr<Subscription> subscription_;
};

}  // namespace detail
}  // namespace Rx
