#pragma once
// The socket handlers' web calls, recorded instead of sent: each call becomes
// one line ("Name:args:lock"), and the success callbacks are kept so that a
// test can finish a call successfully.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/x/record.h"

namespace ZovTest {

class RecordingWebCalls {
 public:
  struct Call {
    std::string line;
    std::function<void()> succeed;  // the call's success callback (if it has one)
    std::function<void(std::shared_ptr<Zov::X::XObject>)> succeedWithPackage;  // StoreProductInfo's
  };

  // Installs recording operations in Zov::Net::Socket::WebCalls().
  static std::shared_ptr<RecordingWebCalls> Install();

  std::vector<std::string> Lines() const;
  // Succeeds call `index` (its success callback, with `package` for StoreProductInfo).
  void Succeed(size_t index, std::shared_ptr<Zov::X::XObject> package = nullptr);

  std::vector<Call> calls;
};

}  // namespace ZovTest
