#pragma once
// What can be ended: a subscription, a timer, a resource held for an owner.
// Until the reactive layer's disposable is in place this is the one interface
// the owners' lists hold.
namespace Zov::Utility::Dispose {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Zov::Utility::Dispose
