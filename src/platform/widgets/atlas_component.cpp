#include "platform/widgets/atlas_component.h"

#include "platform/engine/scene_object.h"

namespace Widgets {

void AtlasComponent::MarkAsChanged() {
  ++changeCount_;
  for (const Engine::Ref<Sprite>& sprite : Engine::FindObjectsOfType<Sprite>(true)) {
    if (sprite->atlas == atlas) sprite->Invalidate(false);
  }
}

bool FontSymbol::Validate(const Atlas& atlas) {
  const SpriteData* data = atlas.GetSprite(spriteName);
  valid_ = data != nullptr;
  width = data ? data->width : 0;
  height = data ? data->height : 0;
  return valid_;
}

}  // namespace Widgets
