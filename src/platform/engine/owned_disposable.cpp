#include "platform/engine/owned_disposable.h"

#include <exception>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/log.h"

namespace Engine {

namespace {

// Ends one item; an item whose end throws is logged, and the others still end.
template <class D>
void DisposeLogged(D& item) {
  try {
    item.Dispose();
  } catch (const std::exception& ex) {
    LogSink::Write(LogLevel::Exception, std::string("Unhandled exception while disposing: ") + ex.what());
  } catch (...) {
    LogSink::Write(LogLevel::Exception, "Unhandled exception while disposing");
  }
}

// What is bound to one component. Holders own their slots; the table only
// watches them, so a holder that goes takes its slot with it.
struct Bound {
  std::vector<std::weak_ptr<Rx::SerialDisposable>> slots;
  std::vector<Rx::Disposable> kept;
};

// Kept beside the components rather than in them, and never destroyed: a
// component freed during exit, after other statics went, still finds it.
std::unordered_map<const Component*, Bound>& Table() {
  static auto* table = new std::unordered_map<const Component*, Bound>();
  return *table;
}

// Whether the owner can take a new item; one being destroyed still can (its
// hooks may start one), and that one ends right after them.
bool Takes(const Component& owner) { return owner.IsAlive(); }

}  // namespace

OwnedDisposable& OwnedDisposable::operator=(OwnedDisposable&& other) noexcept {
  if (this != &other) {
    if (slot_) DisposeLogged(*slot_);
    slot_ = std::move(other.slot_);
  }
  return *this;
}

OwnedDisposable::~OwnedDisposable() {
  if (slot_) DisposeLogged(*slot_);
}

void OwnedDisposable::Set(Component& owner, Rx::Disposable item) {
  if (!Takes(owner)) {
    Dispose();
    DisposeLogged(item);
    return;
  }
  if (!slot_ || slot_->IsDisposed()) {
    slot_ = std::make_shared<Rx::SerialDisposable>();
    auto& slots = Table()[&owner].slots;
    std::erase_if(slots, [](const std::weak_ptr<Rx::SerialDisposable>& w) { return w.expired(); });
    slots.push_back(slot_);
  }
  slot_->Set(std::move(item));
}

void OwnedDisposable::Dispose() {
  if (slot_ && !slot_->IsDisposed()) slot_->Set(Rx::Disposable());
}

bool OwnedDisposable::IsHeld() const { return slot_ && !slot_->IsDisposed() && slot_->Get(); }

Rx::Disposable Keep(Component& owner, Rx::Disposable item) {
  if (!Takes(owner)) {
    DisposeLogged(item);
  } else {
    Table()[&owner].kept.push_back(item);
  }
  return item;
}

void detail::EndOwned(const Component* owner) {
  auto& table = Table();
  if (table.empty()) return;
  auto it = table.find(owner);
  if (it == table.end()) return;
  // Taken out first: an item's end may bind another to this owner, which,
  // the owner being destroyed, then ends at once.
  Bound bound = std::move(it->second);
  table.erase(it);
  for (auto& w : bound.slots) {
    if (auto slot = w.lock()) DisposeLogged(*slot);
  }
  for (auto& item : bound.kept) DisposeLogged(item);
}

}  // namespace Engine
