#include "platform/widgets/event_delegate.h"

#include "platform/engine/log.h"

#include <algorithm>

namespace Widgets {

EventDelegateList::Handle EventDelegateList::Set(Callback callback, bool oneShot) {
  Clear();
  return callback ? Add(std::move(callback), oneShot) : 0;
}

EventDelegateList::Handle EventDelegateList::Add(Callback callback, bool oneShot) {
  if (!callback) return 0;
  const Handle h = next_++;
  entries_.push_back(Entry{h, std::make_shared<Callback>(std::move(callback)), oneShot});
  return h;
}

EventDelegateList::EventDelegateList(const EventDelegateList& other) : next_(other.next_) {
  entries_.reserve(other.entries_.size());
  for (const auto& e : other.entries_) entries_.push_back(Entry{e.handle, std::make_shared<Callback>(*e.callback), e.oneShot});
}

EventDelegateList& EventDelegateList::operator=(const EventDelegateList& other) {
  if (this != &other) *this = EventDelegateList(other);
  return *this;
}

bool EventDelegateList::SameHandlers(const EventDelegateList& other) const {
  if (entries_.size() != other.entries_.size()) return false;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].handle != other.entries_[i].handle || entries_[i].oneShot != other.entries_[i].oneShot) return false;
  }
  return true;
}

void EventDelegateList::Remove(Handle handle) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->handle == handle) {
      *it->callback = nullptr;  // a run in progress skips it
      entries_.erase(it);
      return;
    }
  }
}

void EventDelegateList::Clear() {
  for (auto& e : entries_) *e.callback = nullptr;
  entries_.clear();
}

void EventDelegateList::Execute() {
  // A snapshot, because handlers may change the list; one-shots leave it
  // before they run, so a handler that runs the list again does not rerun them.
  std::vector<Entry> snapshot = entries_;
  std::erase_if(entries_, [](const Entry& e) { return e.oneShot; });
  for (const auto& e : snapshot) {
    if (!*e.callback) continue;
    Callback run = *e.callback;  // the handler may remove itself while it runs
    if (e.oneShot) *e.callback = nullptr;
    // A handler's exception is logged and goes no further, so the handlers
    // after it still run and the control that ran the list is left usable.
    try {
      run();
    } catch (...) {
      Engine::LogSink::Write(Engine::LogLevel::Exception, Engine::CurrentExceptionText());
    }
  }
}

}  // namespace Widgets
