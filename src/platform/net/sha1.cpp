/*
 * Computes a SHA-1 through OpenSSL's EVP calls. One flag carries a failure from the constructor
 * through each Update to Final, which then returns empty text instead of a digest.
 */
#include "platform/net/sha1.h"

#include <openssl/evp.h>

namespace Engine::Net {

struct Sha1::State {
  EVP_MD_CTX* ctx = nullptr;
  bool ok = false;
};

Sha1::Sha1() : state_(std::make_unique<State>()) {
  state_->ctx = EVP_MD_CTX_new();
  state_->ok = state_->ctx && EVP_DigestInit_ex(state_->ctx, EVP_sha1(), nullptr) == 1;
}

Sha1::~Sha1() { EVP_MD_CTX_free(state_->ctx); }

void Sha1::Update(const void* data, size_t size) {
  state_->ok = state_->ok && EVP_DigestUpdate(state_->ctx, data, size) == 1;
}

std::string Sha1::Final() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  const bool ok = state_->ok && EVP_DigestFinal_ex(state_->ctx, digest, &size) == 1;
  // Finalizing ends the context's digest, so the flag drops here: a later Update does nothing and
  // a second Final returns empty text.
  state_->ok = false;
  if (!ok) return {};
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(kDigits[digest[i] >> 4]);
    out.push_back(kDigits[digest[i] & 0x0F]);
  }
  return out;
}

}  // namespace Engine::Net
