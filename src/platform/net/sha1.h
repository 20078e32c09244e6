#pragma once
// A running SHA-1 over bytes fed in pieces (OpenSSL's libcrypto): what checks
// a downloaded file against its manifest, fed as the bytes arrive so that the
// check reads nothing again.
#include <cstddef>
#include <memory>
#include <string>

namespace Engine::Net {

class Sha1 {
 public:
  Sha1();
  ~Sha1();
  Sha1(const Sha1&) = delete;
  Sha1& operator=(const Sha1&) = delete;

  void Update(const void* data, size_t size);
  // The digest of everything fed, as 40 upper-case hexadecimal digits; empty
  // when the library failed. Ends the running digest.
  std::string Final();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Engine::Net
