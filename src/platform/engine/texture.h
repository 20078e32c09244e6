#pragma once
// Textures as data: a size and a name, nothing drawn. A render texture is
// what a camera draws into; it is created (given its storage) and released.
#include <string>

namespace Engine {

class Texture {
 public:
  Texture() = default;
  Texture(int width, int height) : width_(width), height_(height) {}
  virtual ~Texture() = default;

  std::string name;
  virtual int width() const { return width_; }
  virtual int height() const { return height_; }

 protected:
  int width_ = 0;
  int height_ = 0;
};

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, RGB565 = 4, ARGB4444 = 5, Default = 7 };
// The colour space of a render texture's values: the project's, linear or sRGB.
enum class RenderTextureReadWrite { Default = 0, Linear = 1, sRGB = 2 };

class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default)
      : Texture(width, height), depth(depth), format(format) {}

  // The size can change only while the texture is not created.
  void width(int value) {
    if (!created_) width_ = value;
  }
  void height(int value) {
    if (!created_) height_ = value;
  }
  using Texture::height;
  using Texture::width;

  int depth = 24;  // bits of the depth buffer
  RenderTextureFormat format = RenderTextureFormat::Default;
  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default;
  bool useMipMap = false;
  bool autoGenerateMips = true;

  // Gives the texture its storage; true when it is created afterwards.
  bool Create() {
    if (width_ > 0 && height_ > 0) {
      created_ = true;
      ++creations_;
    }
    return created_;
  }
  void Release() { created_ = false; }
  bool IsCreated() const { return created_; }
  // How often the texture was created (tests read whether it was rebuilt).
  int creations() const { return creations_; }

 private:
  bool created_ = false;
  int creations_ = 0;
};

}  // namespace Engine
