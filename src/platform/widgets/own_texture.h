#pragma once
// The picture a texture widget was made with, recorded at its first use, for
// widgets that load pictures by name: a pooled slot given another name shows
// its own picture again until the new one is in, never the last name's.
#include <memory>

#include "platform/engine/texture.h"
#include "platform/widgets/texture_widget.h"

namespace Widgets {

class OwnTexture {
 public:
  // Records the widget's picture the first time a widget is given; later
  // calls keep that first record.
  void Keep(const Engine::Ref<TextureWidget>& widget) {
    if (taken_ || !widget) return;
    taken_ = true;
    texture_ = widget->mainTexture();
  }
  // Puts the recorded picture back on the widget; with none recorded yet
  // the widget still shows its own, which is recorded now.
  void Show(const Engine::Ref<TextureWidget>& widget) {
    if (!widget) return;
    if (!taken_) {
      Keep(widget);
      return;
    }
    widget->mainTexture(texture_);
  }

 private:
  bool taken_ = false;
  std::shared_ptr<Engine::Texture> texture_;
};

}  // namespace Widgets
