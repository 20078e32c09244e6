#pragma once
// TGA image files: uncompressed true colour, 32 bits a pixel (blue, green,
// red, alpha), top row first, no identification field, colour map or
// footer. The atlas tools write them; the reader takes what the writer
// writes and the other plain true-colour forms (24 bits, bottom-left
// origin) and refuses anything else with a reason.
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Zov::Utility::Atlas {

class TGA {
 public:
  static constexpr int kHeaderSize = 18;
  // Larger images are refused by the reader, whatever the header says, and
  // so are images of more pixels than a texture takes
  // (Engine::Texture2D::kMaxImagePixels), before anything is allocated.
  static constexpr int kMaxSide = 8192;

  // The whole file; none for a null texture or one without pixels. The
  // texture is not changed. Sides above 65535 keep only their low 16 bits in
  // the header (the pixel block stays whole).
  static std::optional<std::string> EncodeToTGA(const Engine::Texture2D* texture);
  // A texture of the file's pixels; none (and `error` set) for bytes that
  // are no such file.
  static std::shared_ptr<Engine::Texture2D> DecodeTGA(const std::string& bytes, std::string* error = nullptr);
};

}  // namespace Zov::Utility::Atlas
