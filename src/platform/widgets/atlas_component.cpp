#include "platform/widgets/atlas_component.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

namespace Widgets {

namespace {
// A template names one of the registered atlases (the icon atlases of the
// asset bundles are objects of such templates).
const bool kFields = [] {
  Engine::TemplateTypes::Register<AtlasComponent>().Custom(
      "atlas", [](AtlasComponent& a, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
        const std::string name = Engine::TemplateValueAs<std::string>(v, r);
        auto atlas = Atlas::Find(name);
        if (!atlas) throw Engine::TemplateError("no atlas named '" + name + "'");
        a.atlas = std::move(atlas);
      });
  return true;
}();
}  // namespace

AtlasComponent::~AtlasComponent() = default;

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
