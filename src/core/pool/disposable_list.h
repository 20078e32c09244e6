#pragma once
// A list of disposables (subscriptions, timers) of one owner, ended together.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/rx/disposable.h"

namespace Zov::Utility::Dispose {

template <typename D>
class BasicDisposableList {
 public:
  using Ptr = std::shared_ptr<D>;

  // The entries, in the order added.
  std::vector<Ptr>& list() { return list_; }
  const std::vector<Ptr>& list() const { return list_; }

  // Appends `d` unless it is null or already in the list.
  BasicDisposableList& Add(Ptr d) {
    if (d && std::find(list_.begin(), list_.end(), d) == list_.end()) list_.push_back(std::move(d));
    return *this;
  }
  // Removes the first occurrence of `d`.
  BasicDisposableList& Remove(const Ptr& d) {
    if (!d) return *this;
    auto it = std::find(list_.begin(), list_.end(), d);
    if (it != list_.end()) list_.erase(it);
    return *this;
  }
  BasicDisposableList& operator+=(Ptr d) { return Add(std::move(d)); }
  BasicDisposableList& operator-=(const Ptr& d) { return Remove(d); }
  friend BasicDisposableList& operator+(BasicDisposableList& l, Ptr d) { return l.Add(std::move(d)); }
  friend BasicDisposableList& operator-(BasicDisposableList& l, const Ptr& d) { return l.Remove(d); }

  // Disposes every entry in the order added, then empties the list, which can
  // be filled again. An entry that throws ends the run: the exception reaches
  // the caller, the later entries are not disposed and the list keeps them all.
  void Dispose() {
    const std::vector<Ptr> entries = list_;  // an entry changing the list cannot break the walk
    for (const auto& d : entries) d->Dispose();
    list_.clear();
  }

 private:
  std::vector<Ptr> list_;
};

using DisposableList = BasicDisposableList<Rx::IDisposable>;

}  // namespace Zov::Utility::Dispose
