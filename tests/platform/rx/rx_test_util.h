#pragma once
// Records what a stream delivers as text: values as themselves, "E:<what>"
// for an error and "C" for the end.
#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rx/observable.h"

namespace RxTest {

// The parts written one after another, as a stream would print them.
template <class... Parts>
std::string Cat(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

class Recorder {
 public:
  std::vector<std::string> events;

  template <class T>
  Rx::Disposable Attach(const Rx::Observable<T>& stream) {
    return stream.Subscribe(
        [this](const T& value) {
          std::ostringstream out;
          out << value;
          events.push_back(out.str());
        },
        [this](std::exception_ptr error) { events.push_back(Cat("E:", Rx::detail::Describe(error))); },
        [this] { events.push_back("C"); });
  }
};

// Lives as long as something captures it; tests watch it with a weak_ptr to
// show that a finished subscription let go of what it held.
struct Token {};

}  // namespace RxTest
