#pragma once
// A widget that shows a texture (a render texture too), or a part of it.
#include <memory>

#include "platform/engine/texture.h"
#include "platform/widgets/widget.h"

namespace Widgets {

class TextureWidget : public Widget {
 public:
  TextureWidget() = default;
  TextureWidget(const TextureWidget&) = default;

  std::shared_ptr<Engine::Texture> mainTexture() const { return mainTexture_; }
  void mainTexture(std::shared_ptr<Engine::Texture> texture);
  // The part of the texture shown, in parts of its size.
  Engine::Rect uvRect{0, 0, 1, 1};
  // The nine-slice border in the texture's pixels (left, bottom, right, top).
  Engine::Vector4 border{0, 0, 0, 0};

  // Takes the texture's size.
  void MakePixelPerfect() override;

 private:
  std::shared_ptr<Engine::Texture> mainTexture_;
};

}  // namespace Widgets
