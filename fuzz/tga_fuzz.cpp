// The TGA reader on any bytes: no crash, and an image it accepts encodes to
// a file that reads back to the same pixels.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "display/atlas/tga.h"
#include "platform/engine/texture2d.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Zov::Utility::Atlas::TGA;
  auto texture = TGA::DecodeTGA(std::string(reinterpret_cast<const char*>(data), size));
  if (texture) {
    auto file = TGA::EncodeToTGA(texture.get());
    auto back = file ? TGA::DecodeTGA(*file) : nullptr;
    if (!back || back->GetPixels32() != texture->GetPixels32()) abort();
  }
  return 0;
}
