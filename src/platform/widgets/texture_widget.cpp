/*
 * Swaps the shown texture, invalidating the widget only when the texture differs, and sizes the
 * widget to the part that uvRect shows.
 */
#include "platform/widgets/texture_widget.h"

#include <cmath>

#include "platform/engine/template.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<TextureWidget>().Inherits<Widget>().Field("uvRect", &TextureWidget::uvRect);
  return true;
}();
}  // namespace

void TextureWidget::mainTexture(std::shared_ptr<Engine::Texture> texture) {
  if (texture == mainTexture_) return;
  mainTexture_ = std::move(texture);
  Invalidate(false);
}

void TextureWidget::MakePixelPerfect() {
  Widget::MakePixelPerfect();
  if (!mainTexture_) return;
  // A 256 by 128 texture with a uvRect 0.5 wide and 1 high gives 128 by 128.
  SetDimensions(static_cast<int>(std::lround(static_cast<float>(mainTexture_->width()) * uvRect.width)),
                static_cast<int>(std::lround(static_cast<float>(mainTexture_->height()) * uvRect.height)));
}

}  // namespace Widgets
