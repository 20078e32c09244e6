#pragma once
// Client-state objects (targets) and the change callbacks that follow them.
//
// A target updates itself from the records it accepts and answers whether it
// changed. `ITargetData<>` is the marker every target carries;
// `ITargetData<TSource>` accepts one record type, `ITargetData<T1, T2>` two.
// A target that accepts any number of record types derives from
// `TargetOf<A, B, ...>`, which also lists them for the containers that find
// their record types from the target (ManagedData<TTarget>).
//
// Every target class carries its dotted full name as `FullName`, because the
// store registers its container under that name.
#include <functional>
#include <memory>
#include <utility>

namespace Zov::Data {

template <class... T>
struct TypeList {};

template <class... TSource>
class ITargetData;

// The marker of every target.
template <>
class ITargetData<> {
 public:
  virtual ~ITargetData() = default;
};

// Applies one record; true when the target changed.
template <class TSource>
class ITargetData<TSource> : public virtual ITargetData<> {
 public:
  virtual bool UpdateBy(const std::shared_ptr<TSource>& source) = 0;
};

// Two record types, for the containers fed by two kinds of record.
template <class TSource1, class TSource2>
class ITargetData<TSource1, TSource2> : public ITargetData<TSource1>, public ITargetData<TSource2> {
 public:
  using ITargetData<TSource1>::UpdateBy;
  using ITargetData<TSource2>::UpdateBy;
};

// A target of several record types, listed in the order the target declares
// them: the one-parameter container registers one update event per type.
template <class... TSource>
class TargetOf : public ITargetData<TSource>... {
 public:
  using Sources = TypeList<TSource...>;
  using ITargetData<TSource>::UpdateBy...;
};

using ITargetDataPtr = std::shared_ptr<ITargetData<>>;

// A change callback. Callbacks are added and removed by identity (the shared
// object), so keep the pointer to remove it again.
template <class T>
using OnChange = std::function<void(const std::shared_ptr<T>&)>;
template <class T>
using Callback = std::shared_ptr<const OnChange<T>>;

template <class T, class F>
Callback<T> MakeCallback(F&& f) {
  return std::make_shared<const OnChange<T>>(std::forward<F>(f));
}

// The full type name of a target or record class.
template <class T>
constexpr const char* FullNameOf() {
  return T::FullName;
}

}  // namespace Zov::Data

namespace Zov::Data {

// A target that keeps the last record of one type and counts every record as
// a change: the least a client-state class does until its feature gives it
// more to do. A class overrides `UpdateBy` for the record types it handles
// itself.
template <class TSource>
class KeepsLast : public ITargetData<TSource> {
 public:
  bool UpdateBy(const std::shared_ptr<TSource>& source) override {
    last_ = source;
    return true;
  }
  const std::shared_ptr<TSource>& LastOf() const { return last_; }

 protected:
  std::shared_ptr<TSource> last_;
};

// KeepsLast for several record types, listed for the one-parameter container.
template <class... TSource>
class RecordKeeper : public KeepsLast<TSource>... {
 public:
  using Sources = TypeList<TSource...>;
  using KeepsLast<TSource>::UpdateBy...;

  // The last record of that type (null before the first).
  template <class T>
  const std::shared_ptr<T>& Last() const {
    return KeepsLast<T>::LastOf();
  }
};

}  // namespace Zov::Data
