#pragma once
// Observable streams: a value-type handle over a shared subscribe function,
// and the operators the client uses. Copies of a handle are the same stream.
//
// Rules every stream here keeps (see docs/architecture/rx.md):
// - `Subscribe` returns a Disposable that ends the subscription; dropping it
//   leaves the subscription running until the stream ends or lets it go.
// - After OnError or OnCompleted, or once disposed, an observer hears nothing.
// - Everything runs on the main thread, except `ObserveOnMainThread`, whose
//   upstream may deliver from any thread.
// - An exception from a function given to an operator (selector, predicate,
//   Defer's factory, Create's subscribe function) ends the stream with that
//   error. An exception from a subscriber's own callback is caught where the
//   value was fanned out (subjects, reactive containers, the frame loop, the
//   main-thread drain), logged at the Exception level, and the source goes on.
#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rx/disposable.h"
#include "platform/rx/main_thread_dispatcher.h"
#include "platform/rx/observer.h"
#include "platform/rx/scheduler.h"
#include "platform/rx/unit.h"

namespace Rx {

// The error of First and Last on a stream that ended without a value.
class EmptySequenceError : public std::runtime_error {
 public:
  EmptySequenceError() : std::runtime_error("Sequence contains no elements") {}
};

template <class T>
class Observable;

namespace detail {

// The fan-out behind subjects and reactive containers: observers in
// subscription order; a delivery walks a snapshot, so subscribing or
// disposing during a delivery is safe. One observer's exception is logged
// and the others still receive the value.
template <class T>
class SubjectCore final : public IObserver<T>, public std::enable_shared_from_this<SubjectCore<T>> {
 public:
  Disposable Subscribe(const ObserverPtr<T>& observer) {
    if (disposed_) return Disposable();
    if (state_ == State::Completed) {
      Guarded([&] { observer->OnCompleted(); });
      return Disposable();
    }
    if (state_ == State::Failed) {
      Guarded([&] { observer->OnError(error_); });
      return Disposable();
    }
    const uint64_t id = next_id_++;
    auto list = std::make_shared<List>(observers_ ? *observers_ : List());
    list->emplace_back(id, observer);
    observers_ = std::move(list);
    std::weak_ptr<SubjectCore> weak = this->shared_from_this();
    return Disposable::Create([weak, id] {
      if (auto core = weak.lock()) core->Remove(id);
    });
  }

  void OnNext(const T& value) override {
    if (disposed_ || state_ != State::Active) return;
    std::shared_ptr<const List> snapshot = observers_;
    if (!snapshot) return;
    for (const auto& entry : *snapshot) {
      Guarded([&] { entry.second->OnNext(value); });
    }
  }
  void OnError(std::exception_ptr error) override {
    if (disposed_ || state_ != State::Active) return;
    state_ = State::Failed;
    error_ = error;
    std::shared_ptr<const List> snapshot = std::exchange(observers_, nullptr);
    if (!snapshot) return;
    for (const auto& entry : *snapshot) {
      Guarded([&] { entry.second->OnError(error); });
    }
  }
  void OnCompleted() override {
    if (disposed_ || state_ != State::Active) return;
    state_ = State::Completed;
    std::shared_ptr<const List> snapshot = std::exchange(observers_, nullptr);
    if (!snapshot) return;
    for (const auto& entry : *snapshot) {
      Guarded([&] { entry.second->OnCompleted(); });
    }
  }

  // Silent from now on: observers are dropped without a completion.
  void Dispose() {
    disposed_ = true;
    observers_ = nullptr;
  }
  bool IsDisposed() const { return disposed_; }
  bool HasObservers() const { return observers_ && !observers_->empty(); }

 private:
  using List = std::vector<std::pair<uint64_t, ObserverPtr<T>>>;
  enum class State { Active, Completed, Failed };

  template <class F>
  static void Guarded(F&& deliver) {
    try {
      deliver();
    } catch (...) {
      LogUnhandled("Unhandled exception in a subscriber", std::current_exception());
    }
  }
  void Remove(uint64_t id) {
    if (!observers_) return;
    auto list = std::make_shared<List>();
    list->reserve(observers_->size());
    for (const auto& entry : *observers_) {
      if (entry.first != id) list->push_back(entry);
    }
    observers_ = std::move(list);
  }

  std::shared_ptr<const List> observers_;
  uint64_t next_id_ = 1;
  State state_ = State::Active;
  std::exception_ptr error_;
  bool disposed_ = false;
};

template <class T>
class TimedQueueSink;
template <class T>
class BatchFrameSink;
template <class T>
class ObserveOnMainThreadState;

}  // namespace detail

template <class T>
class Observable {
 public:
  using ValueType = T;
  using SubscribeFunction = std::function<Disposable(const ObserverPtr<T>&)>;

  // A stream that never emits.
  Observable() = default;
  // A stream whose subscription runs `subscribe` with the observer and ends
  // with the Disposable it returns.
  explicit Observable(SubscribeFunction subscribe)
      : subscribe_(std::make_shared<const SubscribeFunction>(std::move(subscribe))) {}

  // ---- Subscribing ----

  Disposable Subscribe(ObserverPtr<T> observer) const {
    if (!observer || !subscribe_) return Disposable();
    auto subscription = std::make_shared<detail::Subscription>();
    auto sink = std::make_shared<detail::AutoDetach<T>>(std::move(observer), subscription);
    Disposable upstream;
    try {
      upstream = (*subscribe_)(sink);
    } catch (...) {
      if (subscription->IsStopped()) {
        detail::LogUnhandled("Unhandled exception in a subscriber", std::current_exception());
      } else {
        sink->OnError(std::current_exception());
      }
      return Disposable();
    }
    subscription->SetUpstream(std::move(upstream));
    return Disposable(subscription);
  }
  Disposable Subscribe(std::function<void(const T&)> onNext) const {
    return Subscribe(MakeObserver<T>(std::move(onNext)));
  }
  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError) const {
    return Subscribe(MakeObserver<T>(std::move(onNext), std::move(onError)));
  }
  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) const {
    return Subscribe(MakeObserver<T>(std::move(onNext), nullptr, std::move(onCompleted)));
  }
  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                       std::function<void()> onCompleted) const {
    return Subscribe(MakeObserver<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
  }

  Observable<T> AsObservable() const { return *this; }

  // ---- Transforming and filtering ----

  template <class F>
  auto Select(F selector) const {
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    Observable<T> source = *this;
    return Observable<U>([source, selector](const ObserverPtr<U>& down) {
      return source.Subscribe(MakeObserver<T>(
          [down, selector](const T& value) mutable {
            std::optional<U> mapped;
            try {
              mapped.emplace(selector(value));
            } catch (...) {
              down->OnError(std::current_exception());
              return;
            }
            down->OnNext(*mapped);
          },
          [down](std::exception_ptr e) { down->OnError(e); }, [down] { down->OnCompleted(); }));
    });
  }

  Observable<Unit> AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
  }

  template <class P>
  Observable<T> Where(P predicate) const {
    return Filter([predicate](const ObserverPtr<T>& down) {
      return [down, predicate](const T& value) mutable {
        if (Test(down, predicate, value)) down->OnNext(value);
      };
    });
  }

  // The first `count` values, then the end (at once when `count` <= 0).
  Observable<T> Take(int count) const {
    Observable<T> source = *this;
    return Observable<T>([source, count](const ObserverPtr<T>& down) -> Disposable {
      if (count <= 0) {
        down->OnCompleted();
        return Disposable();
      }
      return source.Subscribe(MakeObserver<T>(
          [down, remaining = count](const T& value) mutable {
            if (remaining <= 0) return;
            --remaining;
            down->OnNext(value);
            if (remaining == 0) down->OnCompleted();
          },
          [down](std::exception_ptr e) { down->OnError(e); }, [down] { down->OnCompleted(); }));
    });
  }

  Observable<T> Skip(int count) const {
    return Filter([count](const ObserverPtr<T>& down) {
      return [down, remaining = count](const T& value) mutable {
        if (remaining > 0) {
          --remaining;
          return;
        }
        down->OnNext(value);
      };
    });
  }

  // Values while `predicate` holds; the first that fails it ends the stream.
  template <class P>
  Observable<T> TakeWhile(P predicate) const {
    return Filter([predicate](const ObserverPtr<T>& down) {
      return [down, predicate](const T& value) mutable {
        bool pass = false;
        try {
          pass = predicate(value);
        } catch (...) {
          down->OnError(std::current_exception());
          return;
        }
        if (pass) {
          down->OnNext(value);
        } else {
          down->OnCompleted();
        }
      };
    });
  }

  // Values until `other` emits its first value, which ends this stream.
  template <class U>
  Observable<T> TakeUntil(Observable<U> other) const {
    Observable<T> source = *this;
    return Observable<T>([source, other](const ObserverPtr<T>& down) {
      Disposable stop = other.Subscribe(MakeObserver<U>([down](const U&) { down->OnCompleted(); },
                                                        [down](std::exception_ptr e) { down->OnError(e); }));
      Disposable values = source.Subscribe(PassThrough(down));
      return Disposable::Create([stop, values] {
        stop.Dispose();
        values.Dispose();
      });
    });
  }

  // Drops values until `other` emits its first value.
  template <class U>
  Observable<T> SkipUntil(Observable<U> other) const {
    Observable<T> source = *this;
    return Observable<T>([source, other](const ObserverPtr<T>& down) {
      struct Gate {
        bool open = false;
        Disposable other;
      };
      auto gate = std::make_shared<Gate>();
      Disposable opener = other.Subscribe(MakeObserver<U>(
          [gate](const U&) {
            if (gate->open) return;
            gate->open = true;
            gate->other.Dispose();
          },
          [down](std::exception_ptr e) { down->OnError(e); }));
      if (gate->open) {
        opener.Dispose();
      } else {
        gate->other = opener;
      }
      Disposable values = source.Subscribe(MakeObserver<T>(
          [down, gate](const T& value) {
            if (gate->open) down->OnNext(value);
          },
          [down](std::exception_ptr e) { down->OnError(e); }, [down] { down->OnCompleted(); }));
      return Disposable::Create([gate, values] {
        gate->other.Dispose();
        values.Dispose();
      });
    });
  }

  // The first value, then the end; EmptySequenceError when there is none.
  Observable<T> First() const {
    return First([](const T&) { return true; });
  }
  template <class P>
  Observable<T> First(P predicate) const {
    Observable<T> source = *this;
    return Observable<T>([source, predicate](const ObserverPtr<T>& down) {
      return source.Subscribe(MakeObserver<T>(
          [down, predicate](const T& value) mutable {
            if (!Test(down, predicate, value)) return;
            down->OnNext(value);
            down->OnCompleted();
          },
          [down](std::exception_ptr e) { down->OnError(e); },
          [down] { down->OnError(std::make_exception_ptr(EmptySequenceError())); }));
    });
  }

  // The last value when the stream ends; EmptySequenceError when there is none.
  Observable<T> Last() const {
    Observable<T> source = *this;
    return Observable<T>([source](const ObserverPtr<T>& down) {
      auto last = std::make_shared<std::optional<T>>();
      return source.Subscribe(MakeObserver<T>([last](const T& value) { *last = value; },
                                              [down](std::exception_ptr e) { down->OnError(e); },
                                              [down, last] {
                                                if (!last->has_value()) {
                                                  down->OnError(std::make_exception_ptr(EmptySequenceError()));
                                                  return;
                                                }
                                                down->OnNext(**last);
                                                down->OnCompleted();
                                              }));
    });
  }

  // Drops a value equal (==) to the one before it.
  Observable<T> DistinctUntilChanged() const {
    return Filter([](const ObserverPtr<T>& down) {
      return [down, last = std::optional<T>()](const T& value) mutable {
        if (last.has_value() && *last == value) return;
        last = value;
        down->OnNext(value);
      };
    });
  }

  // Values of this stream and of `other`; ends when both have ended.
  Observable<T> Merge(Observable<T> other) const;

  // Values to several observers over one subscription of this stream, made
  // with the first observer and ended with the last one; a later first
  // observer subscribes again.
  Observable<T> Share() const;

  // ---- Time ----

  // Passes a value, then drops values until `seconds` have passed on
  // `scheduler`'s clock since the value that passed.
  Observable<T> ThrottleFirst(double seconds, Scheduler scheduler = Scheduler::MainThread) const {
    return Filter([seconds, scheduler](const ObserverPtr<T>& down) {
      return [down, seconds, scheduler, last = std::optional<double>()](const T& value) mutable {
        const double now = detail::Now(scheduler);
        if (last.has_value() && now - *last < seconds - detail::kTimeEpsilon) return;
        last = now;
        down->OnNext(value);
      };
    });
  }

  // Each value (and the end) `seconds` later on `scheduler`, in the phase the
  // scheduler runs in; an error passes at once and drops what waits.
  Observable<T> Delay(double seconds, Scheduler scheduler = Scheduler::MainThread) const;

  // Each value (and the end) in the given phase of the frame `frames` after
  // the one it arrived in; with 0, at the next run of that phase.
  Observable<T> DelayFrame(int frames, FrameCountType type = FrameCountType::Update) const;

  // Collects values per frame: a batch opens with the first value after the
  // previous batch was delivered, in frame f, and is delivered as one list,
  // in arrival order, in the given phase of frame f + 1 + `frames`. The end
  // delivers what is collected, then ends.
  Observable<std::vector<T>> BatchFrame(int frames = 0, FrameCountType type = FrameCountType::Update) const;

  // Delivers on the main thread what the upstream delivers on any thread: each
  // value, error and end is posted to the MainThreadDispatcher in arrival
  // order and reaches the observer in the next drain (subscribe and dispose on
  // the main thread).
  Observable<T> ObserveOnMainThread() const;

 private:
  template <class U>
  friend class Observable;

  // An operator whose values pass one function and whose end and errors
  // pass through unchanged.
  template <class MakeOnNext>
  Observable<T> Filter(MakeOnNext make) const {
    Observable<T> source = *this;
    return Observable<T>([source, make](const ObserverPtr<T>& down) {
      return source.Subscribe(MakeObserver<T>(make(down), [down](std::exception_ptr e) { down->OnError(e); },
                                              [down] { down->OnCompleted(); }));
    });
  }
  static ObserverPtr<T> PassThrough(const ObserverPtr<T>& down) {
    return MakeObserver<T>([down](const T& value) { down->OnNext(value); },
                           [down](std::exception_ptr e) { down->OnError(e); }, [down] { down->OnCompleted(); });
  }
  // Runs a predicate; its exception ends the stream and counts as false.
  template <class P>
  static bool Test(const ObserverPtr<T>& down, P& predicate, const T& value) {
    try {
      return static_cast<bool>(predicate(value));
    } catch (...) {
      down->OnError(std::current_exception());
      return false;
    }
  }

  std::shared_ptr<const SubscribeFunction> subscribe_;
};

// The interface name of signatures that take or return a stream.
template <class T>
using IObservable = Observable<T>;

// ---- Sources ----

// A stream whose subscription runs `subscribe` (observer) -> Disposable.
template <class T, class F>
Observable<T> Create(F subscribe) {
  return Observable<T>(typename Observable<T>::SubscribeFunction(std::move(subscribe)));
}

// A stream made anew by `factory` for every subscription.
template <class F>
auto Defer(F factory) {
  using O = std::decay_t<std::invoke_result_t<F&>>;
  using T = typename O::ValueType;
  return Observable<T>([factory](const ObserverPtr<T>& down) mutable {
    O made = factory();
    return made.Subscribe(down);
  });
}

// One value, at once during Subscribe, then the end.
template <class T>
Observable<std::decay_t<T>> Return(T value) {
  using V = std::decay_t<T>;
  return Observable<V>([value = V(std::move(value))](const ObserverPtr<V>& down) {
    down->OnNext(value);
    down->OnCompleted();
    return Disposable();
  });
}

template <class T>
Observable<T> Empty() {
  return Observable<T>([](const ObserverPtr<T>& down) {
    down->OnCompleted();
    return Disposable();
  });
}

template <class T>
Observable<T> Never() {
  return Observable<T>();
}

// Values of every source; ends when all have ended, fails with the first error.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
  return Observable<T>([sources](const ObserverPtr<T>& down) -> Disposable {
    if (sources.empty()) {
      down->OnCompleted();
      return Disposable();
    }
    auto remaining = std::make_shared<size_t>(sources.size());
    std::vector<Disposable> subscriptions;
    subscriptions.reserve(sources.size());
    for (const Observable<T>& source : sources) {
      subscriptions.push_back(source.Subscribe(MakeObserver<T>(
          [down](const T& value) { down->OnNext(value); }, [down](std::exception_ptr e) { down->OnError(e); },
          [down, remaining] {
            if (--*remaining == 0) down->OnCompleted();
          })));
    }
    return Disposable::Create([subscriptions] {
      for (const Disposable& d : subscriptions) d.Dispose();
    });
  });
}

template <class T>
Observable<T> Observable<T>::Merge(Observable<T> other) const {
  return Rx::Merge<T>({*this, std::move(other)});
}

template <class T>
Observable<T> Observable<T>::Share() const {
  struct ShareState {
    Observable<T> source;
    std::shared_ptr<detail::SubjectCore<T>> subject;
    Disposable connection;
    int count = 0;
  };
  auto state = std::make_shared<ShareState>();
  state->source = *this;
  return Observable<T>([state](const ObserverPtr<T>& down) {
    if (!state->subject) state->subject = std::make_shared<detail::SubjectCore<T>>();
    std::shared_ptr<detail::SubjectCore<T>> subject = state->subject;
    Disposable inner = subject->Subscribe(down);
    if (++state->count == 1) state->connection = state->source.Subscribe(ObserverPtr<T>(subject));
    // Weak: the subject's observers own their subscriptions, which own this
    // handle, and the subject must not be owned back through it.
    std::weak_ptr<ShareState> weakState = state;
    std::weak_ptr<detail::SubjectCore<T>> weakSubject = subject;
    return Disposable::Create([weakState, weakSubject, inner] {
      inner.Dispose();
      auto s = weakState.lock();
      if (!s || s->subject != weakSubject.lock() || !s->subject) return;
      if (--s->count > 0) return;
      s->count = 0;
      s->subject.reset();
      Disposable connection = std::exchange(s->connection, Disposable());
      connection.Dispose();
    });
  });
}

namespace detail {

// Delay and DelayFrame: values wait in arrival order until due; the loop
// callback runs only while something waits.
template <class T>
class TimedQueueSink final : public std::enable_shared_from_this<TimedQueueSink<T>> {
 public:
  struct Clock {
    bool frames = false;  // due is a frame number, else a time on `scheduler`
    Scheduler scheduler = Scheduler::MainThread;
    Engine::Phase phase = Engine::Phase::Update;
    double delay = 0;
  };

  TimedQueueSink(ObserverPtr<T> down, Clock clock) : down_(std::move(down)), clock_(clock) {}

  void Push(std::optional<T> value) {
    if (stopped_) return;
    queue_.push_back(Entry{Due(), std::move(value)});
    if (!link_.Running()) {
      auto self = this->shared_from_this();
      link_.Start(clock_.phase, [self] { self->Tick(); });
    }
  }
  void Fail(std::exception_ptr error) {
    if (stopped_) return;
    Stop();
    down_->OnError(error);
  }
  void Stop() {
    stopped_ = true;
    queue_.clear();
    link_.Stop();
  }

 private:
  struct Entry {
    double due;
    std::optional<T> value;  // none: the end
  };
  double Due() const {
    return clock_.frames ? static_cast<double>(FrameCount()) + clock_.delay : Now(clock_.scheduler) + clock_.delay;
  }
  bool IsDue(double due) const {
    return clock_.frames ? static_cast<double>(FrameCount()) >= due
                         : Now(clock_.scheduler) >= due - kTimeEpsilon;
  }
  void Tick() {
    while (!stopped_ && !queue_.empty() && IsDue(queue_.front().due)) {
      Entry entry = std::move(queue_.front());
      queue_.pop_front();
      if (queue_.empty()) link_.Stop();
      if (entry.value.has_value()) {
        down_->OnNext(*entry.value);
      } else {
        Stop();
        down_->OnCompleted();
      }
    }
  }

  ObserverPtr<T> down_;
  Clock clock_;
  std::deque<Entry> queue_;
  LoopLink link_;
  bool stopped_ = false;
};

template <class T>
Observable<T> DelayBy(const Observable<T>& source, typename TimedQueueSink<T>::Clock clock) {
  return Observable<T>([source, clock](const ObserverPtr<T>& down) {
    auto sink = std::make_shared<TimedQueueSink<T>>(down, clock);
    Disposable upstream = source.Subscribe(MakeObserver<T>([sink](const T& value) { sink->Push(value); },
                                                           [sink](std::exception_ptr e) { sink->Fail(e); },
                                                           [sink] { sink->Push(std::nullopt); }));
    std::weak_ptr<TimedQueueSink<T>> weak = sink;
    return Disposable::Create([weak, upstream] {
      upstream.Dispose();
      if (auto s = weak.lock()) s->Stop();
    });
  });
}

template <class T>
class BatchFrameSink final : public std::enable_shared_from_this<BatchFrameSink<T>> {
 public:
  BatchFrameSink(ObserverPtr<std::vector<T>> down, int frames, Engine::Phase phase)
      : down_(std::move(down)), frames_(frames < 0 ? 0 : frames), phase_(phase) {}

  void Push(const T& value) {
    if (stopped_) return;
    batch_.push_back(value);
    if (link_.Running()) return;
    due_frame_ = FrameCount() + 1 + frames_;
    auto self = this->shared_from_this();
    link_.Start(phase_, [self] { self->Tick(); });
  }
  void Complete() {
    if (stopped_) return;
    std::vector<T> batch = std::exchange(batch_, {});
    Stop();
    if (!batch.empty()) down_->OnNext(batch);
    down_->OnCompleted();
  }
  void Fail(std::exception_ptr error) {
    if (stopped_) return;
    Stop();
    down_->OnError(error);
  }
  void Stop() {
    stopped_ = true;
    batch_.clear();
    link_.Stop();
  }

 private:
  void Tick() {
    if (stopped_ || FrameCount() < due_frame_) return;
    // The batch is closed before it is delivered: a value pushed while it is
    // handled opens the next batch.
    link_.Stop();
    std::vector<T> batch = std::exchange(batch_, {});
    down_->OnNext(batch);
  }

  ObserverPtr<std::vector<T>> down_;
  int64_t frames_;
  Engine::Phase phase_;
  std::vector<T> batch_;
  int64_t due_frame_ = 0;
  LoopLink link_;
  bool stopped_ = false;
};

// Shared by the worker-side observer and the posted deliveries. `done` is the
// only member read off the main thread.
template <class T>
class ObserveOnMainThreadState final {
 public:
  explicit ObserveOnMainThreadState(ObserverPtr<T> down) : down_(std::move(down)) {}
  std::atomic<bool> done{false};
  // Main thread only.
  void DeliverNext(const T& value) {
    if (!done.load()) down_->OnNext(value);
  }
  void DeliverError(std::exception_ptr error) {
    if (!done.exchange(true)) down_->OnError(error);
  }
  void DeliverCompleted() {
    if (!done.exchange(true)) down_->OnCompleted();
  }

 private:
  ObserverPtr<T> down_;
};

template <class T>
class ThreadHopObserver final : public IObserver<T> {
 public:
  explicit ThreadHopObserver(std::shared_ptr<ObserveOnMainThreadState<T>> state) : state_(std::move(state)) {}
  void OnNext(const T& value) override {
    if (state_->done.load()) return;
    auto state = state_;
    MainThreadDispatcher::Post([state, value] { state->DeliverNext(value); });
  }
  void OnError(std::exception_ptr error) override {
    if (state_->done.load()) return;
    auto state = state_;
    MainThreadDispatcher::Post([state, error] { state->DeliverError(error); });
  }
  void OnCompleted() override {
    if (state_->done.load()) return;
    auto state = state_;
    MainThreadDispatcher::Post([state] { state->DeliverCompleted(); });
  }

 private:
  std::shared_ptr<ObserveOnMainThreadState<T>> state_;
};

}  // namespace detail

template <class T>
Observable<T> Observable<T>::Delay(double seconds, Scheduler scheduler) const {
  typename detail::TimedQueueSink<T>::Clock clock;
  clock.frames = false;
  clock.scheduler = scheduler;
  clock.phase = detail::PhaseOf(scheduler);
  clock.delay = seconds < 0 ? 0 : seconds;
  return detail::DelayBy(*this, clock);
}

template <class T>
Observable<T> Observable<T>::DelayFrame(int frames, FrameCountType type) const {
  typename detail::TimedQueueSink<T>::Clock clock;
  clock.frames = true;
  clock.phase = detail::PhaseOf(type);
  clock.delay = frames < 0 ? 0 : frames;
  return detail::DelayBy(*this, clock);
}

template <class T>
Observable<std::vector<T>> Observable<T>::BatchFrame(int frames, FrameCountType type) const {
  Observable<T> source = *this;
  const Engine::Phase phase = detail::PhaseOf(type);
  return Observable<std::vector<T>>([source, frames, phase](const ObserverPtr<std::vector<T>>& down) {
    auto sink = std::make_shared<detail::BatchFrameSink<T>>(down, frames, phase);
    Disposable upstream = source.Subscribe(MakeObserver<T>([sink](const T& value) { sink->Push(value); },
                                                           [sink](std::exception_ptr e) { sink->Fail(e); },
                                                           [sink] { sink->Complete(); }));
    std::weak_ptr<detail::BatchFrameSink<T>> weak = sink;
    return Disposable::Create([weak, upstream] {
      upstream.Dispose();
      if (auto s = weak.lock()) s->Stop();
    });
  });
}

template <class T>
Observable<T> Observable<T>::ObserveOnMainThread() const {
  std::shared_ptr<const SubscribeFunction> subscribe = subscribe_;
  return Observable<T>([subscribe](const ObserverPtr<T>& down) -> Disposable {
    MainThreadDispatcher::Initialize();
    if (!subscribe) return Disposable();
    auto state = std::make_shared<detail::ObserveOnMainThreadState<T>>(down);
    // The upstream is subscribed without the usual guard, whose state is not
    // meant for two threads; `done` takes its place.
    Disposable upstream = (*subscribe)(std::make_shared<detail::ThreadHopObserver<T>>(state));
    std::weak_ptr<detail::ObserveOnMainThreadState<T>> weak = state;
    return Disposable::Create([weak, upstream] {
      if (auto s = weak.lock()) s->done = true;
      upstream.Dispose();
    });
  });
}

}  // namespace Rx
